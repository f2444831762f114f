// The contribution margin report "Deckungsbeitragsrechnung".
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "reports/TBericht.h"

// The figures the report computes from the cost types of the period; nothing
// of them is stored back into the record. Every part and every sum is a
// 32-bit float, each formula is evaluated in double. A per-metre value whose
// production quantity reads 0,000 and a break-even quantity whose
// contribution per metre reads 0,00 are shown as 0: the divisions are
// undefined there, or would divide by a rounding leftover (ZeigtNull).
struct Deckungsbeitrag {
    float VariableKosten = 0;      // VK, million DM
    float FixeKosten = 0;          // FK, million DM
    float Beitrag = 0;             // DB = turnover - VK, million DM
    float VariableKostenProM = 0;  // VK / production quantity, DM per metre
    float BeitragProM = 0;         // DB / production quantity, DM per metre
    float Betriebsgewinn = 0;      // DB - FK, million DM
    float Gewinnschwelle = 0;      // FK / (DB per metre), million metres
};

// Splits each cost type into a variable and a fixed part with fixed shares
// (wages 60/40, social benefits and other personnel costs 30/70, business
// costs, advertising and R&D 40/60, taxes 60/40; material, bought-in goods and
// other variable costs wholly variable; salaries, depreciation, interest and
// other fixed costs wholly fixed), and from the sums the contribution margin
// in total and per metre, the operating profit and the break-even quantity.
// Rows 0 to 43 are all filled; the window shows each row as label, tab,
// column 1, tab, column 2, tab, column 3. Every number is padded to 6 digits.
class TDBeitragBericht : public TUNBerichte {
public:
    static constexpr std::size_t kZeilen = 44;

    TDBeitragBericht(const TUNParameter& un, const TPeriodenData& daten);
    std::string GetText() const override;
    void Print(Zeichenflaeche& dc) override;

    std::array<std::string, kZeilen + 1> Zeile;  // the extra slot lets a title box on the last row look ahead
    std::array<std::string, kZeilen> Spalte1;    // split text; quantity (Mio. m)
    std::array<std::string, kZeilen> Spalte2;    // variable part; value per metre (DM/m)
    std::array<std::string, kZeilen> Spalte3;    // fixed part; amount (Mio. DM)

    Deckungsbeitrag Werte;
};
