// Cost accounting of one company.
#include "TKostenrechnung.h"

void TKostenrechnung::Berechnen(TUNParameter&, const TSLParameter&, int, int, Meldungen&) {}
