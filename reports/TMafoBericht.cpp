// The lines of the market research report and their printout.
#include "reports/TMafoBericht.h"

#include <algorithm>

namespace {
// The rows of the period history the report shows, in its column order:
// price, sales, market share, turnover, quality grade.
constexpr int kVerlaufszeilen[] = {Verlaufszeile::Preis, Verlaufszeile::Absatz, Verlaufszeile::MarktanteilMenge,
                                   Verlaufszeile::Umsatzerloese, Verlaufszeile::Note};
}  // namespace

TMafoBericht::TMafoBericht(const TSLParameter& sl, const TPeriodenData& daten, int m, int n) : TSLBerichte(sl, daten) {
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
    // A whole line is set field by field right-aligned at the seven positions:
    // the year label ends at the first, the company number at the second, the
    // quality grade at the last.
    FeldzeilenMalen(dc, Zeile, 280, {1750, 1400, 1150, 900, 650, 400, 150});
}
