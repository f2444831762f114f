// The reports of the report slot for the main dialog's current company, and
// what their windows show above and below the text: where the report
// windows and the print job take their reports from.
#pragma once

#include <memory>

#include "model/TPeriodenData.h"
#include "model/TUNParameter.h"
#include "reports/TBericht.h"
#include "spiel/Berichtsarten.h"

class Berichtsquelle {
public:
    virtual ~Berichtsquelle() = default;
    // The current company's record and the start data of the report slot.
    virtual const TUNParameter& Firma() = 0;
    virtual const TPeriodenData& Startdaten() = 0;
    // nullptr when there is nothing to build the report from.
    virtual std::unique_ptr<TBericht> BerichtBauen(Berichtsart art) = 0;
    // Whether the current company ordered the market research report.
    virtual bool MarktforschungBestellt() = 0;
};
