// Balance sheet at the end of the period and the check that it balances.
#include <cmath>

#include "FibuSchritte.h"
#include "FibuZahlen.h"

namespace fibu {

using zahlen::d;
using zahlen::feld;

void Bilanz(TUNParameter& un, Meldungen& meldungen) {
    // Fixed assets; the machines are already reduced by the book value of the
    // machines sold.
    un.Gebaeude = feld(d(un.KaufGebaeude) - d(un.AbschreibungGebaeude) + d(un.Gebaeude));
    un.Maschinen = feld(d(un.KaufMaschinen) - d(un.AbschreibungMaschinen) + d(un.Maschinen));
    un.Anlagevermoegen = feld(d(un.Gebaeude) + d(un.Maschinen));

    // Current assets: the finished goods at their unit value (the material
    // stock is not shown), the securities bought this period, the cash. A cash
    // balance below 0.00001 MDM is shown as 0.
    un.BilanzVorraete = feld(d(un.Vorraete) * d(un.Herstella_pro_Stck));
    un.BilanzWertpapiere = un.Wertpapiere;
    un.Kasse = feld(d(un.SummeEinzahlungen) - d(un.SummeAuszahlungen) + d(un.Kasse));
    if (un.Kasse < 0.00001) un.Kasse = 0.0f;
    un.Umlaufvermoegen = feld(d(un.BilanzVorraete) + d(un.BilanzWertpapiere) + d(un.Kasse));

    // Equity before the appropriation of this period's profit: this period's
    // net income, last period's carry-forward, the reserves with last period's
    // allocation.
    un.Gewinnruecklagen = feld(d(un.EinstellungRuecklagenVorjahr) + d(un.Gewinnruecklagen));
    un.Jahresueberschuss = un.JahresueberschussNachSteuern;
    un.Gewinnvortrag = un.GewinnvortragVorjahr;
    un.Eigenkapital = feld(d(un.GezeichnetesKapital) + d(un.Kapitalruecklage) + d(un.Gewinnruecklagen) +
                           d(un.Jahresueberschuss) + d(un.Gewinnvortrag));
    un.Fremdkapital = feld(d(un.LKredit) + d(un.KKredit));
    un.Bilanzsumme =
        feld(d(un.Gebaeude) + d(un.Maschinen) + d(un.BilanzVorraete) + d(un.BilanzWertpapiere) + d(un.Kasse));

    // The check warns and goes on; every company is checked.
    const double passiva = d(un.GezeichnetesKapital) + d(un.Kapitalruecklage) + d(un.Gewinnruecklagen) +
                           d(un.Jahresueberschuss) + d(un.Gewinnvortrag) + d(un.LKredit) + d(un.KKredit);
    if (std::fabs(d(un.Bilanzsumme) - passiva) > 0.009)
        meldungen.Zeigen("Bilanzsumme Aktiva weicht von Bilanzsumme Passiva ab!", "WARNUNG!", Symbol::Ausrufezeichen,
                         Knoepfe::Ok);
}

}  // namespace fibu
