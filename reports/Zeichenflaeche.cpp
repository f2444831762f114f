// The tabbed-text rule of the drawing surface.
#include "reports/Zeichenflaeche.h"

// Cuts a text at its tabs and works out where each piece starts, in one walk that serves two uses:
// TabTextAusgeben passes a callback that paints each piece, TabTextEnde one that does nothing and
// keeps only the returned end.
template <typename Stueck>
int Zeichenflaeche::TabStuecke(int x, std::string_view text, std::span<const int> stopps, Stueck&& stueck) const {
    int standardweite = 8 * MittlereZeichenbreite();
    if (stopps.size() == 1) {
        standardweite = stopps[0];
        stopps = {};
    }
    // The width is a divisor below, so zero must not reach it.
    if (standardweite <= 0) standardweite = 1;
    std::size_t naechster = 0;
    std::size_t anfang = 0;
    int letztesEnde = x;
    while (true) {
        const std::size_t tab = text.find('\t', anfang);
        const std::string_view teil =
            text.substr(anfang, tab == std::string_view::npos ? std::string_view::npos : tab - anfang);
        const int ende = x + (teil.empty() ? 0 : Textbreite(teil));
        if (!teil.empty()) {
            stueck(x, teil);
            letztesEnde = ende;
        }
        if (tab == std::string_view::npos) break;
        while (naechster < stopps.size() && stopps[naechster] <= ende) ++naechster;
        if (naechster < stopps.size()) {
            x = stopps[naechster];
        } else {
            // With a width of 80, an end of 79 gives 80 and an end of 80 gives 160. Division
            // truncates toward zero, so -10 would skip the stop at 0.
            x = ende < 0 ? 0 : (ende / standardweite + 1) * standardweite;
        }
        anfang = tab + 1;
    }
    return letztesEnde;
}

void Zeichenflaeche::TabTextAusgeben(int x, int y, std::string_view text, std::span<const int> stopps) {
    TabStuecke(x, text, stopps, [&](int beginn, std::string_view teil) { TextAusgeben(beginn, y, teil); });
}

int Zeichenflaeche::TabTextEnde(int x, std::string_view text, std::span<const int> stopps) const {
    return TabStuecke(x, text, stopps, [](int, std::string_view) {});
}
