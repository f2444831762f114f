// Number texts of the reports: exact rounding of single-precision values and
// padding by the Helvetica width table.
#include "reports/Zahlenformat.h"

#include <bit>
#include <cmath>
#include <string>

int Textbreite1000(std::string_view text) {
    int breite = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            breite += 556;
        } else if (c == ' ' || c == ',' || c == '.') {
            breite += 278;
        } else if (c == '-') {
            breite += 333;
        } else {
            breite += 556;
        }
    }
    return breite;
}

namespace {

// Decimal digits of an unsigned 128-bit number (a float's integer value can
// reach 2^128 - 2^104).
std::string Dezimal(unsigned __int128 wert) {
    std::string ziffern;
    do {
        ziffern.insert(ziffern.begin(), static_cast<char>('0' + static_cast<int>(wert % 10)));
        wert /= 10;
    } while (wert != 0);
    return ziffern;
}

}  // namespace

std::string FormatZahl(float x, int stellen) {
    if (stellen != 2) stellen = 3;
    if (!std::isfinite(x)) return std::isinf(x) && x < 0 ? "-n.def." : " n.def.";

    std::string text = x < 0 ? "-" : " ";
    // The magnitude as m * 2^e with integer m, taken from the bits so that no
    // step rounds: rounding to decimals must see the value the float holds.
    const uint32_t bits = std::bit_cast<uint32_t>(x) & 0x7FFFFFFFu;
    const uint32_t exponentbits = bits >> 23;
    uint64_t m = bits & 0x7FFFFFu;
    int e = -149;
    if (exponentbits != 0) {
        m |= 0x800000u;
        e = static_cast<int>(exponentbits) - 150;
    }
    const uint64_t skala = stellen == 2 ? 100 : 1000;

    std::string ganz;
    uint64_t bruch = 0;
    if (e >= 0) {
        // A whole number: no fraction to round.
        ganz = Dezimal(static_cast<unsigned __int128>(m) << e);
    } else {
        // q = m * 10^stellen / 2^k, rounded half up; m * 1000 < 2^34, so for
        // k above 35 the value is far below half a unit of the last decimal.
        const int k = -e;
        uint64_t q = 0;
        if (k <= 40) {
            const uint64_t z = m * skala;
            q = z >> k;
            const uint64_t rest = z & ((uint64_t{1} << k) - 1);
            if (rest >= (uint64_t{1} << (k - 1))) ++q;  // halves up
        }
        ganz = std::to_string(q / skala);
        bruch = q % skala;
    }
    text += ganz;
    text += ',';
    std::string nachkomma = std::to_string(bruch);
    text.append(static_cast<std::size_t>(stellen) - nachkomma.size(), '0');
    text += nachkomma;
    return text;
}

bool ZeigtNull(float x, int stellen) {
    return std::isfinite(x) && FormatZahl(x, stellen).find_first_not_of(" -0,") == std::string::npos;
}

std::string Auffuellen(std::string text, int n) {
    const int soll = 556 * n;
    while (Textbreite1000(text) < soll) text.insert(text.begin(), ' ');
    return text;
}

std::string GanzzahlText(uint32_t wert, int n) { return Auffuellen(std::to_string(wert), n); }
