// Conversion between the Windows-1252 bytes of the report and file texts and
// UTF-8 (the source code, the command line, the message interface).
#pragma once

#include <string>
#include <string_view>

// Characters that Windows-1252 cannot hold, and malformed UTF-8 sequences,
// become '?'.
std::string Utf8NachCp1252(std::string_view utf8);

// Every byte maps; the five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// become U+FFFD.
std::string Cp1252NachUtf8(std::string_view cp1252);
