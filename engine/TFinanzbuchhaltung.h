// Financial accounting of one company: stocks, machines, buildings, staff,
// profit and loss, appropriation of profit, finance plan and balance sheet.
#pragma once

#include "TRechnungswesen.h"

class TFinanzbuchhaltung : public TRechnungswesen {
public:
    void Berechnen(TUNParameter& un, const TSLParameter& sl, int periodenindex, int anzahl,
                   Meldungen& meldungen) override;
};
