// The company report "Markt- / Personal- / Lager- / Fertigungsbericht": market
// result, staff movement, stock movements with their values, production.
#pragma once

#include <array>
#include <string>

#include "reports/TBericht.h"

// Formats the fields the market model and the production step filled;
// computes only the stock values (unit value times quantity of the same row,
// single precision, three decimals). Columns are shown as Spalte3, Spalte2,
// Spalte1 from left to right; rows with one value use Spalte3. 61 rows; rows 57
// to 60 stay empty.
class TLagerBericht : public TUNBerichte {
public:
    TLagerBericht(const TUNParameter& un, const TPeriodenData& daten);

    // Each row: Zeile, Spalte3, tab, Spalte2, tab, Spalte1.
    std::string GetText() const override;
    void Print(Zeichenflaeche& dc) override;

    static constexpr std::size_t kZeilen = 61;
    std::array<std::string, kZeilen + 1> Zeile;
    std::array<std::string, kZeilen> Spalte1;
    std::array<std::string, kZeilen> Spalte2;
    std::array<std::string, kZeilen> Spalte3;
};
