// Laying cells out in columns.
#include "Spaltentext.h"

#include <algorithm>

namespace {

// Measures the widest cell of each column in a first pass over all rows, then pads and joins the
// cells in a second, so rows may differ in length.
std::size_t Zeichen(const std::string& text) {
    std::size_t n = 0;
    // Continuation bytes (binary 10xxxxxx) are skipped, so a two-byte "ü" counts once.
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

std::string Spaltentext(const std::vector<std::vector<std::string>>& zeilen, const std::vector<bool>& rechts) {
    std::vector<std::size_t> breite;
    for (const auto& z : zeilen)
        for (std::size_t i = 0; i < z.size(); ++i) {
            if (breite.size() <= i) breite.push_back(0);
            breite[i] = std::max(breite[i], Zeichen(z[i]));
        }
    std::string text;
    for (const auto& z : zeilen) {
        std::string zeile = " ";
        for (std::size_t i = 0; i < z.size(); ++i) {
            const std::string fuellung(breite[i] - Zeichen(z[i]), ' ');
            const bool r = i < rechts.size() && rechts[i];
            zeile += " " + (r ? fuellung + z[i] : z[i] + fuellung) + (i + 1 < z.size() ? " " : "");
        }
        // For a row without cells find_last_not_of returns npos, npos + 1 is 0, and the line
        // becomes empty.
        zeile.erase(zeile.find_last_not_of(' ') + 1);
        text += zeile + "\n";
    }
    return text;
}
