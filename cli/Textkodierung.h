// Conversion between the UTF-8 of the command line and the Windows-1252 bytes
// that the records and the report texts hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows-1252 bytes to UTF-8. The five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of
// the same number, as Windows itself maps them.
std::string Cp1252NachUtf8(std::string_view text);

// UTF-8 to Windows-1252. Returns nothing when the text is not valid UTF-8 or
// holds a character Windows-1252 cannot represent; then unzulaessig receives
// that character (as UTF-8) or a description of the bad bytes.
std::optional<std::string> Utf8NachCp1252(std::string_view text, std::string& unzulaessig);
