// The period driver: the market model over all companies, then each company's
// accounts, then the game leader's tables.
#pragma once

#include "model/Meldungen.h"

class TPerioden;

void PeriodeRechnen(TPerioden& slot, Meldungen& meldungen);
