// What is left below one metre of cloth: the sales limit, the sell-out and the
// closing stock of finished goods, shared by the market model and the stock
// step of the financial accounting, with every rule for such residues.
#pragma once

#include <algorithm>

#include "FibuZahlen.h"
#include "model/TUNParameter.h"

namespace restmengen {

// Quantities are 32-bit floats in Mio. m, exact to about seven digits. Below
// one metre (0.000001 Mio. m) a quantity is no cloth that anybody made, kept
// or sold, but the rounding of larger figures or a stand-in. The rules:
//
// - Zero capacity (no machine left or nobody to run them: all sold, all
//   dismissed, no working hours): nothing is produced. The capacity of zero
//   becomes the tiny one of 0.0000001 Mio. m only so that the overtime
//   quotient stays defined; producing it instead would spread the whole
//   period's production cost over a tenth of a metre and value the stock at
//   millions of DM per metre.
// - Output below one metre: the period's expenditure cannot be spread over
//   any metre; it stays an expense of the period, and the additions are valued
//   at the bought-in price alone.
// - Outflow without sales: it has no unit value, 0 is shown (its amount, unit
//   value times quantity, is 0 either way).
// - Sales limit: a company sells at most its output plus its opening stock,
//   and never less than nothing. A company that sells nothing has sales 0 and
//   market share 0.
// - Sell-out: sales that reach the limit are stored as the float nearest to
//   output plus opening stock, up to half a float step above or below their
//   exact sum (less than a metre up to 32 Mio. m, more beyond). The stock
//   takes the sum itself as what left: nothing of the output and the opening
//   stock remains, only the bought-in quantity that the stock takes in once
//   more. A sell-out without one leaves exactly 0, never a rounding remainder
//   and never less than 0.
// - Closing stock below one metre, or below 0: it is no stock. Its quantity is
//   0, it has no unit value, and the balance sheet carries nothing for it.
// - Valuation of a stock left empty, or with only the bought-in quantity of a
//   sell-out: what remains keeps the unit value of the additions (0 if
//   nothing remains) and is on the balance sheet at that value; the stock
//   change in the profit and loss statement is that value less the opening
//   stock's value, just what the balance sheet gained or lost; the outflow
//   takes all the rest of the value of the opening stock and the additions,
//   so its unit value is that rest over the sales (0 without sales), and the
//   stock report's values add up. A residue's value is thus in neither
//   statement, and the two agree. First in, first out, a residue would keep
//   the value of its quantity at the additions' unit value, which after an
//   output of a few metres is millions of DM per metre: the profit and loss
//   statement would book it while the balance sheet, which cannot give a
//   residue a unit value, showed nothing.
constexpr double einMeter = 0.000001;

// What the sales limit lets a company sell, Mio. m.
inline double Lieferbar(float fertigungsmenge, float vorraete) {
    return std::max(0.0, zahlen::d(fertigungsmenge) + zahlen::d(vorraete));
}

// The sales reached the sales limit: they are its stored figure for the
// output plus the opening stock (FertigprodukteAnfang) of the period.
inline bool Ausverkauft(const TUNParameter& un) {
    return un.FertigprodukteAbgang >= zahlen::feld(Lieferbar(un.Fertigungsmenge, un.FertigprodukteAnfang));
}

// The closing stock of finished goods from the period's movements.
inline float Endbestand(const TUNParameter& un) {
    const float rest = Ausverkauft(un)
                           ? un.ZukaufMenge
                           : zahlen::feld(zahlen::d(un.FertigprodukteZugang) - zahlen::d(un.FertigprodukteAbgang) +
                                          zahlen::d(un.FertigprodukteAnfang));
    return rest >= einMeter ? rest : 0.0f;
}

// The stock is left empty, or with only the bought-in quantity of a sell-out.
inline bool Geraeumt(const TUNParameter& un) { return un.Vorraete == 0.0f || Ausverkauft(un); }

}  // namespace restmengen
