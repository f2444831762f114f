// What each fuzz target provides besides its entry point: the seed inputs the
// replay program runs (with variants) and writes out as the fuzzer's starting
// corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse);

std::vector<std::string> FuzzSaat();
