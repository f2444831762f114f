// The game leader's report "Auswertung ausgewählter Daten": eight figures per
// company cumulated over all played periods up to the period on show.
#pragma once

#include "reports/TSLZeilenbericht.h"

// The figures, from the history Periodenverlauf: interest, taxes, dividends
// and personnel costs (what went to banks, tax office, shareholders and
// staff), then turnover, sales, profit after taxes and machine purchases.
// A company's cumulated value is the single-precision sum over the period
// slots 1 .. n-1; the initial situation (slot 0) never enters. Below the
// companies come the average and the sum over them, then each company's
// cumulated values divided by the number of played periods (by 1 while none
// is played).
class TAuswertungBericht : public TSLZeilenbericht {
public:
    // m companies (1..6); n is the period number of the period on show.
    TAuswertungBericht(const TSLParameter& sl, const TPeriodenData& daten, int m, int n);
};
