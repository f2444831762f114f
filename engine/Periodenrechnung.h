// The period driver: the market model over all companies, then each company's
// accounts, then the game leader's tables.
#pragma once

#include "Periodensicht.h"
#include "model/Meldungen.h"

// Computes the period of the slot the view shows: the market model, then for
// each company in index order its financial and cost accounting
// (UnternehmenRechnen) and its rows of Periodenverlauf and Firmendaten.
void PeriodeRechnen(const Periodensicht& periode, Meldungen& meldungen);

// One company's accounts: the financial accounting, then the cost
// accounting, both with the company's period index.
void UnternehmenRechnen(const Firmensicht& firma, const TSLParameter& sl, int anzahl, Meldungen& meldungen);
