// Sheets that a spreadsheet saved as "Unicode text": UTF-16 with a byte-order
// mark, little- or big-endian.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text as UTF-8 when the bytes begin with a UTF-16 byte-order mark
// (FF FE little-endian, FE FF big-endian), the mark left out; std::nullopt
// for any other bytes. An unpaired surrogate or a last odd byte becomes
// U+FFFD, so a damaged file is refused later by the cell it spoils.
std::optional<std::string> Utf16NachUtf8(std::string_view bytes);
