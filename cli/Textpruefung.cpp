// Lossless conversion of command-line texts to Windows-1252.
#include "Textpruefung.h"

#include <cstdio>

#include "reports/Zeichensatz.h"

namespace {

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
