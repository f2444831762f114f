// The company report "Gewinn- und Verlustrechnung / Ergebnisverwendung": profit
// and loss statement (total-cost format) and appropriation of the result, in
// million DM.
#pragma once

#include <array>
#include <string>

#include "reports/TBericht.h"

// Formats the fields the financial accounting filled; computes only the
// research total of row 20 (ecology plus technology, single precision).
// Values: FormatZahl(x, 3) padded to 7 digits. 67 rows; row 66 stays empty.
// Its thick rule is a run of 84 asterisks.
class TGundVBericht : public TUNBerichte {
public:
    TGundVBericht(const TUNParameter& un, const TPeriodenData& daten);

    // Each row: Zeile followed directly by Wert.
    std::string GetText() const override;
    void Print(Zeichenflaeche& dc) override;

    static constexpr std::size_t kZeilen = 67;
    std::array<std::string, kZeilen + 1> Zeile;
    std::array<std::string, kZeilen> Wert;
};
