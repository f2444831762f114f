// Stocks of finished goods and material: the movements of the period and their
// valuation first in, first out.
#include <cmath>

#include "FibuSchritte.h"
#include "FibuZahlen.h"
#include "Restmengen.h"

namespace fibu {

using zahlen::d;
using zahlen::feld;

namespace {

// Unit value of what leaves a stock, first in, first out: the opening stock
// leaves first at its own unit value, whatever exceeds it at the unit value of
// the additions.
double Abgangswert(double anfangMenge, double abgangMenge, double anfangWert, double zugangWert) {
    // Outflow without sales (Restmengen.h).
    if (abgangMenge == 0.0) return 0.0;
    double a, z;
    if (anfangMenge - abgangMenge >= 0.0) {
        a = abgangMenge;
        z = 0.0;
    } else {
        a = anfangMenge;
        z = abgangMenge - anfangMenge;
    }
    return (a * anfangWert + z * zugangWert) / abgangMenge;
}

// Unit value of the closing stock; an empty stock has the unit value 0, and so
// has a residue below one metre of cloth or one bobbin of material (its value,
// unit value times quantity, would otherwise be a quotient of two rounding
// errors). The stock of finished goods comes here without one (Restmengen.h).
double Endwert(double anfangWert, double anfangMenge, double zugangWert, double zugangMenge, double abgangWert,
               double abgangMenge, double endMenge) {
    if (std::fabs(endMenge) < restmengen::einMeter) return 0.0;
    return (anfangWert * anfangMenge + zugangWert * zugangMenge - abgangWert * abgangMenge) / endMenge;
}

}  // namespace

void Lagerbewegungen(TUNParameter& un) {
    // Finished goods in Mio. m. The bought-in quantity is already part of the
    // quantity produced and is added once more here.
    un.FertigprodukteAnfang = un.Vorraete;
    un.FertigprodukteZugang = feld(d(un.Fertigungsmenge) + d(un.ZukaufMenge));
    un.FertigprodukteAbgang = un.Absatz;
    // What is left, without the residues of a sell-out or below one metre
    // (Restmengen.h).
    un.Vorraete = restmengen::Endbestand(un);

    // Material in million bobbins, 0.1 per metre; purchases equal consumption,
    // so the material stock does not change.
    un.MaterialAnfang = un.Material;
    un.MaterialEinkauf = feld(0.1 * d(un.Fertigungsmenge));
    un.MaterialVerbrauch = feld(0.1 * d(un.Fertigungsmenge));
    un.Material = feld(d(un.MaterialEinkauf) - d(un.MaterialVerbrauch) + d(un.MaterialAnfang));
}

void FertigprodukteBewerten(TUNParameter& un, const TSLParameter& sl) {
    un.HerstellkostenAnfang = un.Herstella_pro_Stck;
    // Whole Pfennig, rounded up; an output below one metre adds at the
    // bought-in price alone (Restmengen.h).
    if (d(un.Fertigungsmenge) < restmengen::einMeter) un.HerstellkostenZugang = feld(zahlen::ceil2(d(sl.ZukaufPreis)));
    else
        un.HerstellkostenZugang =
            feld(zahlen::ceil2(d(un.Herstellaufwand) / d(un.Fertigungsmenge) + d(sl.ZukaufPreis)));
    if (restmengen::Geraeumt(un)) {
        // Left empty, or with only the bought-in quantity of a sell-out: what
        // remains keeps the additions' unit value, the stock change is what
        // the balance sheet gains or loses, the outflow takes the rest
        // (Restmengen.h).
        const bool bleibt = un.Vorraete > 0.0f;
        const float endwertProMeter = bleibt ? un.HerstellkostenZugang : 0.0f;
        const double anfangswert = d(un.HerstellkostenAnfang) * d(un.FertigprodukteAnfang);
        const double endwert = bleibt ? d(endwertProMeter) * d(un.Vorraete) : 0.0;
        const double abgangswert = anfangswert + d(un.HerstellkostenZugang) * d(un.FertigprodukteZugang) - endwert;
        un.HerstellkostenAbgang =
            un.FertigprodukteAbgang != 0.0f ? feld(abgangswert / d(un.FertigprodukteAbgang)) : 0.0f;
        un.Herstella_pro_Stck = endwertProMeter;
        un.Bestandsveraenderungen = feld(endwert - anfangswert);
        return;
    }
    un.HerstellkostenAbgang = feld(Abgangswert(d(un.FertigprodukteAnfang), d(un.FertigprodukteAbgang),
                                               d(un.HerstellkostenAnfang), d(un.HerstellkostenZugang)));
    un.Herstella_pro_Stck = feld(Endwert(d(un.HerstellkostenAnfang), d(un.FertigprodukteAnfang),
                                         d(un.HerstellkostenZugang), d(un.FertigprodukteZugang),
                                         d(un.HerstellkostenAbgang), d(un.FertigprodukteAbgang), d(un.Vorraete)));
    un.Bestandsveraenderungen = feld(d(un.HerstellkostenZugang) * d(un.FertigprodukteZugang) -
                                     d(un.HerstellkostenAbgang) * d(un.FertigprodukteAbgang));
}

void MaterialBewerten(TUNParameter& un, const TSLParameter& sl) {
    un.MaterialpreisAnfang = un.MaterialpreisEnde;
    un.MaterialpreisEinkauf = sl.RHB;
    un.MaterialpreisVerbrauch = feld(Abgangswert(d(un.MaterialAnfang), d(un.MaterialVerbrauch),
                                                 d(un.MaterialpreisAnfang), d(un.MaterialpreisEinkauf)));
    un.MaterialpreisEnde =
        feld(Endwert(d(un.MaterialpreisAnfang), d(un.MaterialAnfang), d(un.MaterialpreisEinkauf), d(un.MaterialEinkauf),
                     d(un.MaterialpreisVerbrauch), d(un.MaterialVerbrauch), d(un.Material)));
    un.Bestandsveraenderungen =
        feld(d(un.Bestandsveraenderungen) + (d(un.MaterialpreisEinkauf) * d(un.MaterialEinkauf) -
                                             d(un.MaterialpreisVerbrauch) * d(un.MaterialVerbrauch)));
}

}  // namespace fibu
