// The cost centre and cost unit report "Kostenstellen- und
// Kostenträgerrechnung".
#pragma once

#include "reports/TKostenblattBericht.h"

// First block, the overhead distribution sheet: each overhead cost type with
// its total (column 1) and its shares in the six cost centres (columns 2 to 7:
// F & E, Vorwerk, Weberei, Lager, Verwaltung, Vertrieb), the primary totals,
// the two allocation steps of the auxiliary centres, the final totals, the
// allocation bases and the overhead rates. Second block, the cost-unit sheet
// per metre of grey cloth up to the full cost per metre. Computes nothing: all
// values are fields of the cost accounting. Amounts of the first block are in
// million DM with three decimals, the rates and every value of the second
// block (DM per metre, percent) with two; rows 55 to 63 stay empty.
class TKostenSt_TrBericht : public TKostenblattBericht {
public:
    TKostenSt_TrBericht(const TUNParameter& un, const TPeriodenData& daten);
};
