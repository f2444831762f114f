// Cost accounting of one company: cost types, cost centres, overhead rates and
// cost per metre.
#pragma once

#include "TRechnungswesen.h"

class TKostenrechnung : public TRechnungswesen {
public:
    void Berechnen(TUNParameter& un, const TSLParameter& sl, int periodenindex, int anzahl,
                   Meldungen& meldungen) override;
};
