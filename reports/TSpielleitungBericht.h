// The game leader's overview "Spielleitungsbericht": all companies of the
// period on show side by side in four tables.
#pragma once

#include "reports/TSLZeilenbericht.h"

// Tables: market and marketing; stock, production and personnel; results;
// balance sheet and quality. Each ends with the average over the companies,
// the first two also with the sum. Values come from the game leader's company
// snapshot Firmendaten and from the history Periodenverlauf of the period on
// show. Averages are the single-precision column sums divided by the number
// of companies; counts print their averages and sums cut toward zero.
class TSpielleitungBericht : public TSLZeilenbericht {
public:
    // m companies (1..6); n is the period number of the period on show, whose
    // history slot is n - 1 (kept inside 0..7).
    TSpielleitungBericht(const TSLParameter& sl, const TPeriodenData& daten, int m, int n);
};
