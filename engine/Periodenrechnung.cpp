// The period driver.
#include "Periodenrechnung.h"

#include "model/TPerioden.h"

void PeriodeRechnen(TPerioden& /*slot*/, Meldungen& /*meldungen*/) {
    // Placeholder until the market model and the accounts exist: changes nothing.
}
