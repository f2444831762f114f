// Fixed assets: purchase and sale of weaving machines with their book values,
// the building extensions that become necessary, and the book depreciation.
#include <algorithm>

#include "FibuSchritte.h"
#include "FibuZahlen.h"
#include "Maschinenverkauf.h"

namespace fibu {

using zahlen::d;
using zahlen::feld;

namespace {

// Extensions needed to cover a shortfall x (in capacities of one extension),
// rounded up to a whole number: exactly two capacities short buys two.
uint32_t Aufgerundet(double x) {
    const double t = zahlen::trunc(x);
    return anzahl(x != t ? t + 1.0 : t);
}

}  // namespace

void Maschinen(TUNParameter& un, const TSLParameter& sl, int periodenindex) {
    un.AoAufwand = 0.0f;

    // Purchase: this period's vintage, depreciated over the machine's life in
    // whole DM per year.
    un.KaufMaschinen = feld(produkt(un.Investitionen, sl.nFertAnschaffungsKosten) * 0.000001);
    un.NeueMaschinen[periodenindex] = summe(un.NeueMaschinen[periodenindex], un.Investitionen);
    un.AfaNeueMaschinen[periodenindex] = feld(d(quotient(sl.nFertAnschaffungsKosten, sl.nFertLaufzeit)));

    // Sale at nFertResterloese percent of the book value; the loss against the
    // book value is extraordinary expense. The existing plant goes first, then
    // the new machines from the oldest vintage on (this period's purchases
    // included). A sale of more machines than the company owns sells all it
    // owns and stops there.
    un.VerkaufMaschinen = 0.0f;
    if (un.Desinvestitionen > 0) {
        const Maschinenverkauf verkauf =
            VerkaufAufteilen(un.Anlagen, tabellensumme(un.NeueMaschinen, periodenindex), un.Desinvestitionen);
        const double resterloes = d(sl.nFertResterloese);
        if (verkauf.Alt > 0) {
            // Book value of an old machine: two years written off before the
            // first played period, one more each period. Signed, so that a life
            // shorter than the game shows a negative book value instead of
            // wrapping.
            const double afa = d(quotient(sl.aMaschinen(), sl.aMLaufzeit()));
            const double w = d(sl.aMaschinen()) - d(periodenindex + 2) * afa;
            const double alt = d(verkauf.Alt);
            un.Anlagen -= verkauf.Alt;
            un.VerkaufMaschinen = feld(alt * w * resterloes * 0.01 * 0.000001);
            un.Maschinen = feld(d(un.Maschinen) - alt * w * 0.000001);
            un.AoAufwand = feld(alt * w * (1.0 - resterloes * 0.01) * 0.000001);
        }
        uint64_t rest = verkauf.Neu;
        for (int k = 0; k <= periodenindex && rest > 0; ++k) {
            const double w = d(sl.nFertAnschaffungsKosten) - d(periodenindex - k + 1) * d(un.AfaNeueMaschinen[k]);
            const uint32_t verkauft = static_cast<uint32_t>(std::min<uint64_t>(un.NeueMaschinen[k], rest));
            un.NeueMaschinen[k] -= verkauft;
            rest -= verkauft;
            const double n = d(verkauft);
            un.VerkaufMaschinen = feld(d(un.VerkaufMaschinen) + n * w * resterloes * 0.01 * 0.000001);
            un.Maschinen = feld(d(un.Maschinen) - n * w * 0.000001);
            un.AoAufwand = feld(d(un.AoAufwand) + n * w * (1.0 - resterloes * 0.01) * 0.000001);
        }
    }

    const uint64_t neue = tabellensumme(un.NeueMaschinen, periodenindex);
    un.VorhandeneMaschinen = summe(un.Anlagen, neue);

    // Capacity in metres per year.
    const double tage = d(sl.TageProJahr);
    const double stunden = d(un.StundenProTag);
    double K = d(un.Anlagen) * d(sl.aMKap()) * tage * stunden;
    for (int k = 0; k <= periodenindex; ++k) K += d(un.NeueMaschinen[k]) * d(sl.nFertKapazitaet) * tage * stunden;
    // Without capacity the utilisation is a tiny value that the personnel step
    // rounds up to 1 %.
    un.Maschinenauslastung = K != 0.0 ? feld(d(un.Fertigungsmenge) * 1000000.0 / K * 100.0) : feld(0.000001);
}

void Gebaeude(TUNParameter& un, const TSLParameter& sl, int periodenindex) {
    un.KaufGebaeude = 0.0f;
    // A capacity of 0 per extension (as the game leader may enter it) cannot
    // cover any shortfall: no extension is bought then.

    // Storage, against the finished-goods stock. One extension more than the
    // quotient is bought, so a shortfall of exactly two capacities buys three.
    const double cS = produkt(un.LagerGebaeude + tabellensumme(un.Lageranbauten, periodenindex), sl.KaLageranbauten);
    if (cS < d(un.Vorraete) && sl.KaLageranbauten > 0) {
        const uint32_t a = anzahl(zahlen::trunc((d(un.Vorraete) - cS) / d(sl.KaLageranbauten) + 1.0));
        un.Lageranbauten[periodenindex] = summe(un.Lageranbauten[periodenindex], a);
        un.KaufGebaeude = feld(produkt(sl.AkLageranbauten, a) * 0.000001);
        un.AfaLageranbauten[periodenindex] = feld(d(quotient(sl.AkLageranbauten, sl.ZeitLageranbauten)));
    }

    // Production building, against the machines owned.
    const uint64_t maschinen = uint64_t{un.Anlagen} + tabellensumme(un.NeueMaschinen, periodenindex);
    double cF = 0.0;
    for (int k = 0; k <= periodenindex; ++k) cF += produkt(un.Fertigungsanbauten[k], sl.KaFertigungsgebaeude);
    cF += produkt(un.FertigungsGebaeude, sl.aFertKap());
    if (d(maschinen) > cF && sl.KaFertigungsgebaeude > 0) {
        const uint32_t a = Aufgerundet((d(maschinen) - cF) / d(sl.KaFertigungsgebaeude));
        un.Fertigungsanbauten[periodenindex] = summe(un.Fertigungsanbauten[periodenindex], a);
        un.KaufGebaeude = feld(d(un.KaufGebaeude) + produkt(sl.AkFertigungsgebaeude, a) * 0.000001);
        un.AfaFertigungsanbauten[periodenindex] = feld(d(quotient(sl.AkFertigungsgebaeude, sl.ZeitFertigungsgebaeude)));
    }

    // Administration building, against the revenue in MDM.
    const double cV = produkt(un.VerwaltungsGebaeude, sl.aVerwKap()) +
                      produkt(tabellensumme(un.Verwaltungsanbauten, periodenindex), sl.KaVerwaltungsgebaeude);
    if (cV < d(un.Umsatzerloese) && sl.KaVerwaltungsgebaeude > 0) {
        const uint32_t a = Aufgerundet((d(un.Umsatzerloese) - cV) / d(sl.KaVerwaltungsgebaeude));
        un.Verwaltungsanbauten[periodenindex] = summe(un.Verwaltungsanbauten[periodenindex], a);
        un.KaufGebaeude = feld(d(un.KaufGebaeude) + produkt(sl.AkVerwaltungsgebaeude, a) * 0.000001);
        un.AfaVerwaltungsanbauten[periodenindex] =
            feld(d(quotient(sl.AkVerwaltungsgebaeude, sl.ZeitVerwaltungsgebaeude)));
    }
}

void Abschreibungen(TUNParameter& un, const TSLParameter& sl, int periodenindex) {
    // The existing storage building is depreciated by a quotient of floats,
    // the other two by whole DM (integer division). A life of 0 entered by the
    // game leader writes nothing off instead of dividing by zero.
    const double lager = sl.aLagerLaufzeit() != 0 ? d(sl.aLagerGebaeude()) / d(sl.aLagerLaufzeit()) : 0.0;
    double gebaeude = lager * d(un.LagerGebaeude) +
                      produkt(quotient(sl.aFertGebauede(), sl.aFertLaufzeit()), un.FertigungsGebaeude) +
                      produkt(quotient(sl.aVerwGebaeude(), sl.aVerwLaufzeit()), un.VerwaltungsGebaeude);
    for (int k = 0; k <= periodenindex; ++k) gebaeude += d(un.Lageranbauten[k]) * d(un.AfaLageranbauten[k]);
    for (int k = 0; k <= periodenindex; ++k) gebaeude += d(un.Fertigungsanbauten[k]) * d(un.AfaFertigungsanbauten[k]);
    for (int k = 0; k <= periodenindex; ++k) gebaeude += d(un.Verwaltungsanbauten[k]) * d(un.AfaVerwaltungsanbauten[k]);
    un.AbschreibungGebaeude = feld(gebaeude * 0.000001);

    // Machines sold this period are no longer counted. The preparation plant
    // (warping and sizing machines) is written off over the weaving machines'
    // life; its cost is a signed sum, divided as signed integers (nothing
    // without a life).
    double maschinen = produkt(quotient(sl.aMaschinen(), sl.aMLaufzeit()), un.Anlagen);
    for (int k = 0; k <= periodenindex; ++k) maschinen += d(un.NeueMaschinen[k]) * d(un.AfaNeueMaschinen[k]);
    const int64_t vorwerk = int64_t{sl.aZettelAnschKosten()} + int64_t{sl.aSchlichtAnschKosten()};
    maschinen += sl.aMLaufzeit() != 0 ? d(vorwerk / int64_t{sl.aMLaufzeit()}) : 0.0;
    un.AbschreibungMaschinen = feld(maschinen * 0.000001);
}

}  // namespace fibu
