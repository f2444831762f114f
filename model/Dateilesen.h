// Reading a file whole, with a bound on what a foreign file can make a reader
// take in: the data files and the INI files. (Data files are written through
// persistence/Aenderungssatz.)
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// The largest file the readers take in. The biggest data file, temp.dat with
// six companies, holds about 11 KB, an INI file a few; anything beyond this
// limit is cut off (a data file then fails to read like any truncated one), so
// a foreign file cannot make a reader allocate much.
inline constexpr std::size_t GroessteDatei = 1 << 20;

// The bytes of a regular file (at most GroessteDatei of them), or nothing when
// it is missing, is not a regular file or cannot be read.
std::optional<std::string> DateiLesen(const std::filesystem::path& datei);
