// Financial accounting of one company.
#include "TFinanzbuchhaltung.h"

void TFinanzbuchhaltung::Berechnen(TUNParameter&, const TSLParameter&, int, int, Meldungen&) {}
