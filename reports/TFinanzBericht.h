// The company report "Finanzbericht und Bilanz": cash flow of the period and the
// balance sheet at its end, in million DM.
#pragma once

#include <array>
#include <string>

#include "reports/TBericht.h"

// Formats the fields the financial accounting filled; computes only the
// receipts without the credit taken up (row 10), the payments without the
// credit repaid (row 29) and their balance plus the repayment (row 32), each
// step in single precision. Amounts: FormatZahl(x, 3) padded to 6 digits.
// 63 rows; rows 61 and 62 stay empty.
class TFinanzBericht : public TUNBerichte {
public:
    TFinanzBericht(const TUNParameter& un, const TPeriodenData& daten);

    // A row without a liabilities label is Zeile + BetragRechts; a balance-sheet
    // row is Zeile, tab, BetragLinks, Passiva, tab, BetragRechts.
    std::string GetText() const override;
    void Print(Zeichenflaeche& dc) override;

    static constexpr std::size_t kZeilen = 63;
    std::array<std::string, kZeilen + 1> Zeile;
    std::array<std::string, kZeilen> Passiva;
    std::array<std::string, kZeilen> BetragLinks;
    std::array<std::string, kZeilen> BetragRechts;
};
