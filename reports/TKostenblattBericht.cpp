// Window text and printout shared by the two cost accounting reports.
#include "reports/TKostenblattBericht.h"

#include <vector>

TKostenblattBericht::TKostenblattBericht(const TUNParameter& un, const TPeriodenData& daten) : TUNBerichte(un, daten) {
    MarkerSetzen(143, 82, 1, 96);
}

std::string TKostenblattBericht::GetText() const { return TextAusSpalten(kZeilen, "", Zeile, Wert); }

void TKostenblattBericht::Print(Zeichenflaeche& dc) {
    TUNBerichte::Print(dc);
    // Labels: stops for the operator and the text; values: seven columns
    // ending 180 design units apart, the last at the right margin.
    static const Zeilenlayout layout{280, 12, {{310, false}, {360, false}}, {{1230, 1050, 870, 690, 510, 330, 150}}};
    ZeilenMalen(
        dc, layout, kZeilen, [this](std::size_t i) { return Zeile[i]; },
        [this](std::size_t i) { return std::vector<std::string_view>{Wert[i]}; });
}
