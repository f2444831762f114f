// Windows-1252 <-> UTF-8 for report texts and stored strings, lossless
// conversion of command-line texts, and the one UTF-8 decoder and lower-casing.
#include "model/Zeichensatz.h"

#include <cstdint>
#include <cstdio>

namespace {

// Code points of the bytes 0x80 to 0x9F; 0 marks an unassigned byte. All other
// bytes equal their Latin-1 code point.
constexpr char32_t kBereich80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Returns the single byte for a code point, or '?' when Windows-1252 has none. A genuine '?' gives
// the same result, so a caller that must notice a loss has to compare, as Cp1252Verlustfrei does.
char NachCp1252(char32_t zeichen) {
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) return static_cast<char>(zeichen);
    // Searches the table backwards: U+20AC is found at index 0 and gives 0x80, U+0178 at index 31
    // and gives 0x9F. The control characters U+0080 to U+009F are not in the table and end up as
    // '?'.
    for (int i = 0; i < 32; ++i) {
        if (kBereich80[i] != 0 && kBereich80[i] == zeichen) return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Lower case of the letters that have one in Windows-1252: A to Z, the
// Latin-1 capitals (À to Þ, without ×) and Š, Œ, Ž, Ÿ.
char32_t Klein(char32_t z) {
    // Capital and small letter lie 0x20 apart here, as Ä (0xC4) and ä (0xE4); 0xD7 is the
    // multiplication sign and would otherwise turn into the division sign.
    if ((z >= U'A' && z <= U'Z') || (z >= 0xC0 && z <= 0xDE && z != 0xD7)) return z + 0x20;
    // These three have their small letter at the next code point, for example Š at U+0160 and š at
    // U+0161.
    if (z == 0x0160 || z == 0x0152 || z == 0x017D) return z + 1;
    if (z == 0x0178) return 0xFF;
    return z;
}

}  // namespace

// Appends one to four bytes depending on the size of the code point: U+20AC becomes E2 82 AC. The
// value is not checked, so callers must pass a real character, not a surrogate or a number above
// U+10FFFF.
void Utf8Anhaengen(std::string& ziel, char32_t z) {
    if (z < 0x80) {
        ziel += static_cast<char>(z);
    } else if (z < 0x800) {
        ziel += static_cast<char>(0xC0 | (z >> 6));
        ziel += static_cast<char>(0x80 | (z & 0x3F));
    } else if (z < 0x10000) {
        ziel += static_cast<char>(0xE0 | (z >> 12));
        ziel += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        ziel += static_cast<char>(0xF0 | (z >> 18));
        ziel += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
        ziel += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (z & 0x3F));
    }
}

// Decodes the character that starts at byte i and reports how many bytes it takes. No value means
// the end of the text or a malformed sequence; the caller then decides how to go on, and the loops
// here that continue step over one byte.
std::optional<Utf8Zeichen> Utf8ZeichenLesen(std::string_view text, std::size_t i) {
    if (i >= text.size()) return std::nullopt;
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t laenge;
    char32_t z;
    if (b < 0x80) return Utf8Zeichen{b, 1};
    // The lead byte gives the length and the top bits. 0xC0 and 0xC1 could only begin overlong
    // forms, and lead bytes from 0xF5 lie beyond U+10FFFF, so both are refused along with stray
    // continuation bytes.
    if (b >= 0xC2 && b <= 0xDF) laenge = 2, z = b & 0x1Fu;
    else if (b >= 0xE0 && b <= 0xEF) laenge = 3, z = b & 0x0Fu;
    else if (b >= 0xF0 && b <= 0xF4) laenge = 4, z = b & 0x07u;
    else return std::nullopt;
    // Must come before the loop, which reads up to laenge - 1 bytes past i; a sequence cut off at
    // the end of the text is malformed.
    if (i + laenge > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < laenge; ++k) {
        const auto f = static_cast<unsigned char>(text[i + k]);
        if ((f & 0xC0u) != 0x80u) return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC grows from 0x2 over 0x82 to 0x20AC.
        z = (z << 6) | (f & 0x3Fu);
    }
    // Overlong forms, surrogates and what lies beyond U+10FFFF are no characters.
    if ((laenge == 3 && z < 0x800) || (laenge == 4 && (z < 0x10000 || z > 0x10FFFF)) || (z >= 0xD800 && z <= 0xDFFF))
        return std::nullopt;
    return Utf8Zeichen{z, laenge};
}

// Yields one byte per character and one '?' per undecodable byte, so the result is never longer
// than the input and the reservation suffices.
std::string Utf8NachCp1252(std::string_view utf8) {
    std::string ergebnis;
    ergebnis.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::optional<Utf8Zeichen> z = Utf8ZeichenLesen(utf8, i);
        ergebnis += z ? NachCp1252(z->Zeichen) : '?';
        i += z ? z->Laenge : 1;
    }
    return ergebnis;
}

// An unassigned byte such as 0x81 becomes U+FFFD, which does not convert back to that byte.
std::string Cp1252NachUtf8(std::string_view cp1252) {
    std::string ergebnis;
    // Only an estimate with room for some umlauts; a byte can grow to three, as 0x80 does, and the
    // string then enlarges itself.
    ergebnis.reserve(cp1252.size() + cp1252.size() / 8);
    for (char c : cp1252) {
        const auto b = static_cast<unsigned char>(c);
        char32_t z = b;
        if (b >= 0x80 && b < 0xA0) {
            z = kBereich80[b - 0x80];
            if (z == 0) z = 0xFFFD;
        }
        Utf8Anhaengen(ergebnis, z);
    }
    return ergebnis;
}

// Stops at the first malformed sequence. Empty and pure ASCII texts count as UTF-8.
bool IstUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // Most texts are ASCII: no need to decode those bytes.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::optional<Utf8Zeichen> z = Utf8ZeichenLesen(text, i);
        if (!z) return false;
        i += z->Laenge;
    }
    return true;
}

// Letters outside the set of Klein, such as Greek ones, stay as they are, and undecodable bytes
// are copied unchanged. Each replaced letter has a small form of equal byte length, so byte
// positions in the result match those in the input.
std::string Kleinschreibung(std::string_view utf8) {
    std::string ergebnis;
    ergebnis.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char c = utf8[i];
        // Most names are ASCII: no need to decode those.
        if (static_cast<unsigned char>(c) < 0x80) {
            ergebnis += c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
            ++i;
            continue;
        }
        const std::optional<Utf8Zeichen> z = Utf8ZeichenLesen(utf8, i);
        if (z) Utf8Anhaengen(ergebnis, Klein(z->Zeichen));
        else ergebnis += c;
        i += z ? z->Laenge : 1;
    }
    return ergebnis;
}

// Returns the converted bytes, or a rejection naming the first byte or character that cannot be
// kept; no partial result is handed out.
Wertergebnis<std::string> Cp1252Verlustfrei(std::string_view utf8) {
    // Character by character: a character is kept when it comes back unchanged
    // from Windows-1252 (the conversion turns what it cannot hold into '?').
    std::string aus;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::optional<Utf8Zeichen> z = Utf8ZeichenLesen(utf8, i);
        if (!z) {
            char beschreibung[40];
            std::snprintf(beschreibung, sizeof beschreibung, "ungültiges UTF-8 (Byte 0x%02X)",
                          static_cast<unsigned char>(utf8[i]));
            return Ergebnis::Abgelehnt(beschreibung);
        }
        const std::string_view zeichen = utf8.substr(i, z->Laenge);
        const std::string byte = Utf8NachCp1252(zeichen);
        // Comparing the round trip tells a real '?' from a substituted one: '?' comes back as
        // itself, while Ω comes back as '?' and is rejected.
        if (byte.size() != 1 || Cp1252NachUtf8(byte) != zeichen)
            return Ergebnis::Abgelehnt("das Zeichen '" + std::string(zeichen) + "' gibt es in Windows-1252 nicht");
        aus += byte;
        i += z->Laenge;
    }
    return aus;
}

namespace {

// The Unicode embedding, override and isolate controls, which make a text appear in another order
// than it is stored.
bool Umordnend(char32_t z) { return (z >= 0x202A && z <= 0x202E) || (z >= 0x2066 && z <= 0x2069); }

// Appends the prefix and exactly stellen upper-case digits, highest first; 0x1B with two digits
// gives 1B. Higher digits would be dropped, so stellen must fit the value.
void Hexanhaengen(std::string& aus, const char* vorsatz, unsigned long wert, int stellen) {
    static constexpr char ziffern[] = "0123456789ABCDEF";
    aus += vorsatz;
    for (int s = stellen - 1; s >= 0; --s) aus += ziffern[(wert >> (4 * s)) & 0xF];
}

}  // namespace

// Makes control characters visible as escapes and leaves other characters unchanged. A backslash
// already in the text is not doubled, so the result is for reading and cannot be turned back
// unambiguously.
std::string Steuerzeichenfrei(std::string_view text, bool zeilenBehalten) {
    std::string aus;
    aus.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<Utf8Zeichen> z = Utf8ZeichenLesen(text, i);
        if (!z) {
            Hexanhaengen(aus, "\\x", static_cast<unsigned char>(text[i]), 2);
            ++i;
            continue;
        }
        const char32_t c = z->Zeichen;
        // Has to precede the test for control characters, which would escape the line feed too.
        // Tabs and carriage returns are escaped even when lines are kept.
        if (c == '\n' && zeilenBehalten) aus += '\n';
        else if (c < 0x20 || c == 0x7F) Hexanhaengen(aus, "\\x", c, 2);
        else if ((c >= 0x80 && c < 0xA0) || Umordnend(c)) Hexanhaengen(aus, "\\u", c, 4);
        else aus.append(text.substr(i, z->Laenge));
        i += z->Laenge;
    }
    return aus;
}
