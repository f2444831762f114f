// Common base of a company's financial and cost accounting.
#pragma once

#include "model/Meldungen.h"
#include "model/TSLParameter.h"
#include "model/TUNParameter.h"

// Holds no state between computations: each call of Berechnen reads the
// company's and the game leader's record and writes its results into the
// company's record.
class TRechnungswesen {
public:
    virtual ~TRechnungswesen() = default;
    // periodenindex: slot index 0..7 of the computation (Periodennummer - 1);
    // anzahl: companies n.
    virtual void Berechnen(TUNParameter& un, const TSLParameter& sl, int periodenindex, int anzahl,
                           Meldungen& meldungen) = 0;
};
