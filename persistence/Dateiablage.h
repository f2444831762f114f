// Reading a data file whole, with a bound on what a foreign file can make the
// readers take in. (Writing goes through Aenderungssatz.)
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// The largest file the readers take in. The biggest data file, temp.dat with
// six companies, holds about 11 KB; anything beyond this limit is cut off and
// then fails to read like any truncated file, so a foreign file cannot make
// the reader allocate much.
inline constexpr std::size_t GroessteDatei = 1 << 20;

// The bytes of a regular file (at most GroessteDatei of them), or nothing when
// it is missing, is not a regular file or cannot be read.
std::optional<std::string> DateiLesen(const std::filesystem::path& datei);
