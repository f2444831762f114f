// The lines of the market research report and their printout.
#include "reports/TMafoBericht.h"

#include <algorithm>
#include <vector>

namespace {
// The rows of the period history the report shows, in its column order:
// price, sales, market share, turnover, quality grade.
constexpr int kVerlaufszeilen[] = {0, 1, 2, 3, 5};
}  // namespace

TMafoBericht::TMafoBericht(const TSLParameter& sl, const TPeriodenData& daten, int m, int n)
    : TSLBerichte(sl, daten) {
    MarkerSetzen(119, 68, 1, 79);

    // At most 7 heading lines and 7 blocks of 7 lines: the column always has room.
    std::size_t z = 0;
    const auto neu = [&](std::string text) { Zeile[z++] = std::move(text); };

    neu(Titelrahmen);
    neu("\t\t" + T("Marktforschungsbericht"));
    neu(Titelrahmen);
    neu(Leerzeile);
    neu(T("Geschäfts-\tUnterneh-\tPreis\tAbsatz\tMarktanteil\tUmsatz\tQualität"));
    neu("jahr\tmen (Nr.)\t(DM)\t(Mio. m)\t(%)\t(Mio. DM)\t(Note)");
    neu(Doppelstrich);

    const int firmen = std::clamp(m, 0, 6);
    const int perioden = std::clamp(n, 0, 8);
    for (int k = 1; k < perioden; ++k) {
        for (int c = 0; c < firmen; ++c) {
            // The year label shares its line with the first company.
            std::string text = c == 0 ? "Jahr 200" + std::to_string(k) : std::string();
            text += "\t" + GanzzahlText(static_cast<uint32_t>(c + 1), 6);
            for (int r : kVerlaufszeilen) text += "\t" + Betrag(sl.Periodenverlauf[k][r][c], 2, 6);
            neu(text);
        }
        neu(Strich);
    }
}

std::string TMafoBericht::GetText() const { return TextAusSpalten(kZeilen, "", Zeile); }

void TMafoBericht::Print(Zeichenflaeche& dc) {
    TSLBerichte::Print(dc);

    // A whole line is set field by field right-aligned at the seven positions
    // (the year label ends at the first, the quality grade at the last), so the
    // painter gets it as the value text behind a leading tab. As the label it
    // sees only what its marker check needs: the marker texts, and the title
    // row a title box looks ahead to.
    std::vector<std::string> beschriftung(Zeile.size());
    std::vector<std::string> werte(Zeile.size());
    const auto istMarker = [this](const std::string& z) {
        return z == Strich || z == Doppelstrich || z == Balken || z == Titelrahmen;
    };
    for (std::size_t i = 0; i < kZeilen; ++i) {
        if (!istMarker(Zeile[i])) {
            if (!Zeile[i].empty()) werte[i] = "\t" + Zeile[i];
            continue;
        }
        beschriftung[i] = Zeile[i];
        if (Zeile[i] == Titelrahmen) {
            beschriftung[i + 1] = Zeile[i + 1];
            i += 2;  // the box paints the title and passes over the closing marker
        }
    }

    Zeilenlayout layout;
    layout.y0 = 280;
    layout.Wertpositionen = {{1750, 1400, 1150, 900, 650, 400, 150}};
    ZeilenMalen(
        dc, layout, kZeilen, [&](std::size_t i) { return beschriftung[i]; },
        [&](std::size_t i) { return std::vector<std::string_view>{werte[i]}; });
}
