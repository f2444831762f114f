// Cost accounting of one company: the steps in their order.
#include "TKostenrechnung.h"

#include "KoreSchritte.h"

void TKostenrechnung::Berechnen(TUNParameter& un, const TSLParameter& sl, int /*periodenindex*/, int /*anzahl*/,
                                Meldungen& /*meldungen*/) {
    // The cost-accounting tables sum all eight purchase years, so the period
    // index is not needed; nothing is reported.
    const kore::Kapital kapital = kore::Kostenarten(un, sl);
    kore::Kostenstellen(un, kapital);
    kore::Kostentraeger(un);
}
