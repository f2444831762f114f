// Windows-1252 <-> UTF-8 for report texts and stored strings; lossless conversion of command-line texts.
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

char NachCp1252(char32_t zeichen) {
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) return static_cast<char>(zeichen);
    for (int i = 0; i < 32; ++i) {
        if (kBereich80[i] != 0 && kBereich80[i] == zeichen) return static_cast<char>(0x80 + i);
    }
    return '?';
}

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

// The length of the UTF-8 sequence that starts with b; 0 for a byte that
// cannot start one.
std::size_t Sequenzlaenge(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b >> 5) == 0x6) return 2;
    if ((b >> 4) == 0xE) return 3;
    if ((b >> 3) == 0x1E) return 4;
    return 0;
}

// The length of the well-formed sequence at utf8[i]; 0 when there is none.
std::size_t GueltigeSequenz(std::string_view utf8, std::size_t i) {
    const std::size_t laenge = Sequenzlaenge(static_cast<unsigned char>(utf8[i]));
    if (laenge == 0 || i + laenge > utf8.size()) return 0;
    for (std::size_t k = 1; k < laenge; ++k)
        if ((static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) return 0;
    return laenge;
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
            ergebnis += '?';
            ++i;
            continue;
        }
        bool gueltig = i + static_cast<std::size_t>(folge) < utf8.size();
        for (int k = 1; gueltig && k <= folge; ++k) {
            const auto f = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((f & 0xC0) != 0x80) {
                gueltig = false;
            } else {
                z = (z << 6) | (f & 0x3F);
            }
        }
        if (!gueltig) {
            ergebnis += '?';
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

bool IstUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t laenge = GueltigeSequenz(text, i);
        if (laenge == 0) return false;
        i += laenge;
    }
    return true;
}

std::optional<std::string> Cp1252Verlustfrei(std::string_view utf8, std::string& unzulaessig) {
    // Character by character: a character is kept when it comes back unchanged
    // from Windows-1252 (the conversion turns what it cannot hold into '?').
    std::string aus;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        const std::size_t laenge = GueltigeSequenz(utf8, i);
        if (laenge == 0) {
            char beschreibung[40];
            std::snprintf(beschreibung, sizeof beschreibung, "ungültiges UTF-8 (Byte 0x%02X)", b);
            unzulaessig = beschreibung;
            return std::nullopt;
        }
        const std::string_view zeichen = utf8.substr(i, laenge);
        const std::string byte = Utf8NachCp1252(zeichen);
        if (byte.size() != 1 || Cp1252NachUtf8(byte) != zeichen) {
            unzulaessig = "das Zeichen '" + std::string(zeichen) + "' gibt es in Windows-1252 nicht";
            return std::nullopt;
        }
        aus += byte;
        i += laenge;
    }
    return aus;
}
