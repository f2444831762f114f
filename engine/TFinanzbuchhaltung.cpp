// Financial accounting of one company: the steps in their order.
//
// Contract: reads the company's record as the market model left it (quantity
// produced and sold, turnover rate) with the opening balance carried from the
// last period, and overwrites every result and closing value in it. Every
// result is stored into its float field before a later step reads it; the
// arithmetic of one formula is in double. Nothing is reported but the balance
// warning, after which the computation ends normally. Whatever the inputs,
// the computation ends and stores no infinity and no NaN:
// - a sale of more machines than owned sells all there are;
// - dismissing more workers than there are dismisses (and pays for) all;
// - a turnover rate below 0 loses nobody, one above 100 % everybody;
// - without production staff the staff utilisation is 0;
// - a life, capacity or salary of 0 gives no depreciation, no extension and
//   no administration staff;
// - nothing sold or consumed: the unit value of the outflow is 0; nothing
//   produced (less than one metre, as the market model leaves it without
//   capacity): the additions are valued at the bought-in price alone;
// - a closing stock below one metre (a rounding residue after selling out)
//   has the unit value 0.
#include "TFinanzbuchhaltung.h"

#include <algorithm>

#include "FibuSchritte.h"

void TFinanzbuchhaltung::Berechnen(TUNParameter& un, const TSLParameter& sl, int periodenindex, int /*anzahl*/,
                                   Meldungen& meldungen) {
    // The period index selects the purchase year in the eight-element tables.
    periodenindex = std::clamp(periodenindex, 0, 7);

    // Revenue first: the administration building and staff depend on it.
    fibu::UmsatzBuchen(un);
    // The physical side: stock, machines, buildings, personnel.
    fibu::Lagerbewegungen(un);
    fibu::Maschinen(un, sl, periodenindex);
    fibu::Gebaeude(un, sl, periodenindex);
    fibu::Personal(un, sl);
    // Expenses.
    fibu::MaterialaufwandBuchen(un, sl);
    fibu::Abschreibungen(un, sl, periodenindex);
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
