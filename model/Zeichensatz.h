// Conversion between the Windows-1252 bytes of the report and file texts and
// UTF-8 (the source code, the command line, the message interface), the
// lossless check for texts that go from the command line into the files, and
// the decoding and lower-casing of UTF-8 that the name comparisons share.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/Ergebnis.h"

// Characters that Windows-1252 cannot hold, and malformed UTF-8 sequences,
// become '?'.
std::string Utf8NachCp1252(std::string_view utf8);

// Every byte maps; the five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// become U+FFFD.
std::string Cp1252NachUtf8(std::string_view cp1252);

// The Windows-1252 bytes of utf8; refused when utf8 is not valid UTF-8 or
// holds a character Windows-1252 cannot represent, and the refusal describes
// the character or the bad byte.
Wertergebnis<std::string> Cp1252Verlustfrei(std::string_view utf8);

// One character of UTF-8 text: its code point and the length of its sequence.
struct Utf8Zeichen {
    char32_t Zeichen;
    std::size_t Laenge;
};
// The character whose sequence starts at text[i]; nothing when there is no
// well-formed one (a byte that starts none, a sequence cut short, an overlong
// form, a surrogate, a code point beyond U+10FFFF). The one decoder of UTF-8.
std::optional<Utf8Zeichen> Utf8ZeichenLesen(std::string_view text, std::size_t i);

// Appends the UTF-8 sequence of the code point z (below U+110000).
void Utf8Anhaengen(std::string& ziel, char32_t z);

// Whether text is well-formed UTF-8 (plain ASCII is).
bool IstUtf8(std::string_view text);

// UTF-8 text with the capitals that Windows-1252 has (A to Z, À to Þ but ×,
// Š, Œ, Ž, Ÿ) in lower case, independent of the locale, so that names typed
// or read in another case compare equal; bytes that are not well-formed UTF-8
// stay as they are.
std::string Kleinschreibung(std::string_view utf8);

// Text from outside (a cell of a sheet, a file name, a name in the lock file)
// as it may be shown on a terminal or in a message: every control character
// (C0, DEL, C1), every character that reorders the text around it (the
// bidirectional overrides and isolates) and every byte that is not
// well-formed UTF-8 is written as an escape ("\x1B", "\u009B", "\u202E"), so
// that the text can neither move the cursor, change colours, ring the bell
// nor rewrite the line it stands in. With zeilenBehalten a line feed stays
// (for whole messages, whose lines are the program's own). The rest is left
// as it is, backslashes too.
std::string Steuerzeichenfrei(std::string_view text, bool zeilenBehalten = false);
