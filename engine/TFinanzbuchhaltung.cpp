// Financial accounting of one company: the steps in their order.
#include "TFinanzbuchhaltung.h"

#include <algorithm>

#include "FibuSchritte.h"

void TFinanzbuchhaltung::Berechnen(TUNParameter& un, const TSLParameter& sl, int periode, int /*anzahl*/,
                                   Meldungen& meldungen) {
    // The period index selects the purchase year in the eight-element tables.
    const int P = std::clamp(periode, 0, 7);

    // Revenue first: the administration building and staff depend on it.
    fibu::UmsatzBuchen(un);
    // The physical side: stock, machines, buildings, personnel.
    fibu::Lagerbewegungen(un);
    fibu::Maschinen(un, sl, P);
    fibu::Gebaeude(un, sl, P);
    fibu::Personal(un, sl);
    // Expenses.
    fibu::MaterialaufwandBuchen(un, sl);
    fibu::Abschreibungen(un, sl, P);
    fibu::PersonalaufwandBuchen(un, sl);
    fibu::UebrigeAufwendungen(un, sl);
    // Profit and loss statement and appropriation of profit.
    fibu::HerstellaufwandBuchen(un);
    fibu::FertigprodukteBewerten(un, sl);
    fibu::MaterialBewerten(un, sl);
    fibu::ErgebnisRechnen(un, sl);
    fibu::Gewinnverwendung(un);
    // Cash and balance sheet.
    fibu::Finanzplan(un, sl);
    fibu::Bilanz(un, meldungen);
}
