// Windows-1252 <-> UTF-8 for report texts and stored strings.
#include "reports/Zeichensatz.h"

#include <cstdint>

namespace {

// Code points of the bytes 0x80 to 0x9F; 0 marks an unassigned byte. All other
// bytes equal their Latin-1 code point.
constexpr char32_t kBereich80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The reverse of kBereich80: the index of the match is the distance from byte 0x80, so U+2026 at
// index 5 becomes 0x85. A code point found nowhere, such as U+0081, ends as '?'.
char NachCp1252(char32_t zeichen) {
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) return static_cast<char>(zeichen);
    for (int i = 0; i < 32; ++i) {
        if (kBereich80[i] != 0 && kBereich80[i] == zeichen) return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Three bytes are enough, because the largest value Cp1252NachUtf8 passes is U+FFFD. U+20AC
// becomes E2 82 AC.
void Utf8Anhaengen(std::string& ziel, char32_t z) {
    if (z < 0x80) {
        ziel += static_cast<char>(z);
    } else if (z < 0x800) {
        ziel += static_cast<char>(0xC0 | (z >> 6));
        ziel += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        ziel += static_cast<char>(0xE0 | (z >> 12));
        ziel += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (z & 0x3F));
    }
}

}  // namespace

std::string Utf8NachCp1252(std::string_view utf8) {
    std::string ergebnis;
    ergebnis.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        int folge = 0;
        char32_t z = 0;
        if (b < 0x80) {
            z = b;
        } else if ((b & 0xE0) == 0xC0) {
            folge = 1;
            z = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            folge = 2;
            z = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            folge = 3;
            z = b & 0x07;
        } else {
            // A continuation byte without a lead byte, or a byte from 0xF8 up, cannot start a
            // character.
            ergebnis += '?';
            ++i;
            continue;
        }
        // The last continuation byte is at i + folge, so a sequence cut off by the end of the text
        // is rejected before anything beyond it is read.
        bool gueltig = i + static_cast<std::size_t>(folge) < utf8.size();
        for (int k = 1; gueltig && k <= folge; ++k) {
            const auto f = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((f & 0xC0) != 0x80) {
                gueltig = false;
            } else {
                // Six more bits per continuation byte: for C3 A4, z goes from 0x03 to 0xE4.
                z = (z << 6) | (f & 0x3F);
            }
        }
        if (!gueltig) {
            ergebnis += '?';
            // Steps over the lead byte alone, so that the bytes after it are examined afresh: C3
            // 41 gives "?A", with the letter kept.
            ++i;
            continue;
        }
        ergebnis += NachCp1252(z);
        i += static_cast<std::size_t>(folge) + 1;
    }
    return ergebnis;
}

std::string Cp1252NachUtf8(std::string_view cp1252) {
    std::string ergebnis;
    ergebnis.reserve(cp1252.size() + cp1252.size() / 8);
    for (char c : cp1252) {
        // char may be signed; without the cast, bytes from 0x80 up could be negative and miss the
        // range test.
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
