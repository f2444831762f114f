// The cost type report "Kostenartenrechnung".
#pragma once

#include "reports/TKostenblattBericht.h"

// Every cost type of the period in million DM (value column 1), repeated in
// the overhead column 3 ("Gemeink.") or the direct-cost column 4 ("Einzelk."),
// and the three totals at the bottom. Computes nothing: the fields come from
// the cost accounting of the period; rows 39 to 63 stay empty.
class TKostenBericht : public TKostenblattBericht {
public:
    TKostenBericht(const TUNParameter& un, const TPeriodenData& daten);
};
