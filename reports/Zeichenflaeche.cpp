// The tabbed-text rule of the drawing surface.
#include "reports/Zeichenflaeche.h"

// Paints the text piece by piece from left to right, measuring each piece to find where the next
// tab leads.
void Zeichenflaeche::TabTextAusgeben(int x, int y, std::string_view text, std::span<const int> stopps) {
    int standardweite = 8 * MittlereZeichenbreite();
    if (stopps.size() == 1) {
        standardweite = stopps[0];
        stopps = {};
    }
    // Keeps the division below from hitting zero, for instance with a single stop of 0.
    if (standardweite <= 0) standardweite = 1;
    std::size_t naechster = 0;
    std::size_t anfang = 0;
    while (true) {
        const std::size_t tab = text.find('\t', anfang);
        const std::string_view stueck =
            text.substr(anfang, tab == std::string_view::npos ? std::string_view::npos : tab - anfang);
        if (!stueck.empty()) TextAusgeben(x, y, stueck);
        const int ende = x + (stueck.empty() ? 0 : Textbreite(stueck));
        if (tab == std::string_view::npos) break;
        while (naechster < stopps.size() && stopps[naechster] <= ende) ++naechster;
        if (naechster < stopps.size()) {
            x = stopps[naechster];
        } else {
            // Lands strictly right of ende: with width 40, 39 gives 40 and 40 gives 80. Negative
            // ends go to 0, which truncating division could skip.
            x = ende < 0 ? 0 : (ende / standardweite + 1) * standardweite;
        }
        anfang = tab + 1;
    }
}
