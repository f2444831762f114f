// Conversion between UTF-8 and Windows-1252.
#include "Textkodierung.h"

#include <cstdint>
#include <cstdio>

namespace {

// The characters of the bytes 0x80 to 0x9F; 0 marks a byte without character.
constexpr char32_t obereSteuerzeile[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Appends a code point as one to three UTF-8 bytes: 0x20AC becomes E2 82 AC. Three are enough
// because ZeichenVon yields nothing above 0x2122.
void Anhaengen(std::string& aus, char32_t c) {
    if (c < 0x80) {
        aus += static_cast<char>(c);
    } else if (c < 0x800) {
        aus += static_cast<char>(0xC0 | (c >> 6));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        aus += static_cast<char>(0xE0 | (c >> 12));
        aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t ZeichenVon(unsigned char b) {
    if (b >= 0x80 && b < 0xA0) {
        char32_t c = obereSteuerzeile[b - 0x80];
        // A byte without a character keeps its own number, so 0x81 becomes U+0081 and decoding
        // cannot fail. ByteVon does not take that code point back.
        return c ? c : b;
    }
    return b;
}

std::optional<unsigned char> ByteVon(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    // The zero entries cannot match, since code point 0 has already returned above.
    for (int i = 0; i < 32; ++i)
        if (obereSteuerzeile[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

}  // namespace

std::string Cp1252NachUtf8(std::string_view text) {
    std::string aus;
    aus.reserve(text.size() + text.size() / 8);
    for (char ch : text) Anhaengen(aus, ZeichenVon(static_cast<unsigned char>(ch)));
    return aus;
}

// Decodes, validates and converts one character at a time. The first failure ends the call, and
// only then is unzulaessig set: to a description for malformed bytes, or to the character itself
// when Windows-1252 lacks it.
std::optional<std::string> Utf8NachCp1252(std::string_view text, std::string& unzulaessig) {
    std::string aus;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        // The leading bits give the sequence length; 0 marks a byte that cannot start one, such as
        // a stray continuation byte.
        std::size_t laenge = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        // The length test keeps the loop below from reading past the end when the text stops
        // inside a character.
        bool gueltig = laenge != 0 && i + laenge <= text.size();
        char32_t c = laenge == 1 ? b : laenge == 2 ? (b & 0x1F) : laenge == 3 ? (b & 0x0F) : (b & 0x07);
        for (std::size_t k = 1; gueltig && k < laenge; ++k) {
            const unsigned char f = static_cast<unsigned char>(text[i + k]);
            if ((f & 0xC0) != 0x80) gueltig = false;
            c = (c << 6) | (f & 0x3F);
        }
        // Overlong forms and surrogates are not UTF-8.
        static constexpr char32_t kleinster[5] = {0, 0, 0x80, 0x800, 0x10000};
        // The bytes C0 AF decode to 0x2F, below the minimum of 0x80 for two bytes, and are
        // refused.
        if (gueltig && (c < kleinster[laenge] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) gueltig = false;
        if (!gueltig) {
            char beschreibung[48];
            std::snprintf(beschreibung, sizeof beschreibung, "ungültiges UTF-8 (Byte 0x%02X)", b);
            unzulaessig = beschreibung;
            return std::nullopt;
        }
        const std::optional<unsigned char> byte = ByteVon(c);
        if (!byte) {
            unzulaessig = std::string(text.substr(i, laenge));
            return std::nullopt;
        }
        aus += static_cast<char>(*byte);
        i += laenge;
    }
    return aus;
}
