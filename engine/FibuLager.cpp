// Stocks of finished goods and material: the movements of the period and their
// valuation first in, first out.
#include <cmath>

#include "FibuSchritte.h"
#include "FibuZahlen.h"

namespace fibu {

using zahlen::d;
using zahlen::feld;

namespace {

// Unit value of what leaves a stock, first in, first out: the opening stock
// leaves first at its own unit value, whatever exceeds it at the unit value of
// the additions.
double Abgangswert(double anfangMenge, double abgangMenge, double anfangWert, double zugangWert) {
    // Nothing left the stock: the outflow has no unit value, 0 is shown
    // (its amount, unit value times quantity, is 0 either way).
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

// Less than one metre of cloth (one bobbin of material), in millions. The
// market model stands in 0.0000001 Mio. m for a capacity of zero, and selling
// output plus stock can leave a rounding residue of that size behind; neither
// is a quantity that a unit value could be spread over.
constexpr double einMeter = 0.000001;

// Unit value of the closing stock; an empty stock has the unit value 0, and so
// has a residue below one metre (its value, unit value times quantity, would
// otherwise be a quotient of two rounding errors).
double Endwert(double anfangWert, double anfangMenge, double zugangWert, double zugangMenge, double abgangWert,
               double abgangMenge, double endMenge) {
    if (std::fabs(endMenge) < einMeter) return 0.0;
    return (anfangWert * anfangMenge + zugangWert * zugangMenge - abgangWert * abgangMenge) / endMenge;
}

}  // namespace

void Lagerbewegungen(TUNParameter& un) {
    // Finished goods in Mio. m. The bought-in quantity is already part of the
    // quantity produced and is added once more here.
    un.FertigprodukteAnfang = un.Vorraete;
    un.FertigprodukteZugang = feld(d(un.Fertigungsmenge) + d(un.ZukaufMenge));
    un.FertigprodukteAbgang = un.Absatz;
    un.Vorraete = feld(d(un.FertigprodukteZugang) - d(un.FertigprodukteAbgang) + d(un.FertigprodukteAnfang));

    // Material in million bobbins, 0.1 per metre; purchases equal consumption,
    // so the material stock does not change.
    un.MaterialAnfang = un.Material;
    un.MaterialEinkauf = feld(0.1 * d(un.Fertigungsmenge));
    un.MaterialVerbrauch = feld(0.1 * d(un.Fertigungsmenge));
    un.Material = feld(d(un.MaterialEinkauf) - d(un.MaterialVerbrauch) + d(un.MaterialAnfang));
}

void FertigprodukteBewerten(TUNParameter& un, const TSLParameter& sl) {
    un.HerstellkostenAnfang = un.Herstella_pro_Stck;
    // Whole Pfennig, rounded up. Without production (nothing, or less than the
    // one metre that stands in for no capacity at all) the period's
    // expenditure cannot be spread over any metre: it stays an expense of the
    // period, and the additions are valued at the bought-in price alone.
    // Spread over a tenth of a metre it would value the stock at millions of
    // DM per metre.
    if (d(un.Fertigungsmenge) < einMeter) un.HerstellkostenZugang = feld(zahlen::ceil2(d(sl.ZukaufPreis)));
    else
        un.HerstellkostenZugang =
            feld(zahlen::ceil2(d(un.Herstellaufwand) / d(un.Fertigungsmenge) + d(sl.ZukaufPreis)));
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
