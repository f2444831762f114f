// The market research report "Marktforschungsbericht".
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "reports/TBericht.h"

// For every played period up to the period on show, per company: price,
// sales, market share, turnover and quality grade, read from the period
// history of the game leader's record. Handed to a company that ordered it,
// but built from the game leader's data like the game-leader reports.
//
// Built with the number of companies m (1 to 6) and the period number n of
// the period on show: the period slots 1 to n - 1 are listed (the initial
// situation is not), each as one line per company, the year label on the
// first, and a rule. Values outside the tables (m beyond 6, n beyond 8) are
// held to what the tables hold. The window shows lines 0 to 56.
class TMafoBericht : public TSLBerichte {
public:
    static constexpr std::size_t kZeilen = 57;

    TMafoBericht(const TSLParameter& sl, const TPeriodenData& daten, int m, int n);
    std::string GetText() const override;
    void Print(Zeichenflaeche& dc) override;

    std::array<std::string, kZeilen + 1> Zeile;
};
