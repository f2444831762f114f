// Whole-file reading and replacing for the data files: a file is always
// written in one piece, so a failed save never destroys the previous one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The largest file the readers take in. The biggest data file, temp.dat with
// six companies, holds about 11 KB; anything beyond this limit is cut off and
// then fails to read like any truncated file, so a foreign file cannot make
// the reader allocate much.
inline constexpr std::size_t GroessteDatei = 1 << 20;

// The bytes of a regular file (at most GroessteDatei of them), or nothing when
// it is missing, is not a regular file or cannot be read.
std::optional<std::string> DateiLesen(const std::filesystem::path& datei);

// Writes inhalt under a temporary name beside ziel, flushes it to the disk and
// only then renames it over ziel. Returns false when any step fails; the
// temporary file is then removed and ziel is left exactly as it was.
bool DateiErsetzen(const std::filesystem::path& ziel, std::string_view inhalt);

// The name of the temporary file DateiErsetzen writes for ziel.
std::filesystem::path Zwischendatei(const std::filesystem::path& ziel);
