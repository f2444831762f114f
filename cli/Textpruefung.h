// Texts from the command line that go into the files: UTF-8 in, Windows-1252
// out, and nothing may be lost on the way; and telling UTF-8 from other bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The Windows-1252 bytes of utf8, or nothing when utf8 is not valid UTF-8 or
// holds a character Windows-1252 cannot represent; then unzulaessig describes
// the character or the bad byte.
std::optional<std::string> Cp1252Verlustfrei(std::string_view utf8, std::string& unzulaessig);

// Whether text is well-formed UTF-8 (plain ASCII is).
bool IstUtf8(std::string_view text);
