// Conversion between the Windows-1252 bytes of the report and file texts and
// UTF-8 (the source code, the command line, the message interface), and the
// lossless check for texts that go from the command line into the files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Characters that Windows-1252 cannot hold, and malformed UTF-8 sequences,
// become '?'.
std::string Utf8NachCp1252(std::string_view utf8);

// Every byte maps; the five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// become U+FFFD.
std::string Cp1252NachUtf8(std::string_view cp1252);

// The Windows-1252 bytes of utf8, or nothing when utf8 is not valid UTF-8 or
// holds a character Windows-1252 cannot represent; then unzulaessig describes
// the character or the bad byte.
std::optional<std::string> Cp1252Verlustfrei(std::string_view utf8, std::string& unzulaessig);

// Whether text is well-formed UTF-8 (plain ASCII is).
bool IstUtf8(std::string_view text);
