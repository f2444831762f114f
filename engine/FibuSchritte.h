// The steps of a company's financial accounting, in the order in which
// TFinanzbuchhaltung::Berechnen calls them. Each step reads the company's and
// the game leader's record and writes its results into the company's record;
// a later step reads only what an earlier one has stored into its float field.
// periodenindex is the slot index 0..7 of the computation (Periodennummer - 1);
// it selects the purchase year in the per-period tables of machines and
// building extensions.
#pragma once

#include "model/Meldungen.h"
#include "model/TSLParameter.h"
#include "model/TUNParameter.h"

namespace fibu {

// Revenue and the physical side of the period (FibuGuV.cpp, FibuLager.cpp,
// FibuAnlagen.cpp, FibuPersonal.cpp).
void UmsatzBuchen(TUNParameter& un);
void Lagerbewegungen(TUNParameter& un);
void Maschinen(TUNParameter& un, const TSLParameter& sl, int periodenindex);
void Gebaeude(TUNParameter& un, const TSLParameter& sl, int periodenindex);
void Personal(TUNParameter& un, const TSLParameter& sl);

// Expenses (FibuGuV.cpp, FibuAnlagen.cpp, FibuPersonal.cpp).
void MaterialaufwandBuchen(TUNParameter& un, const TSLParameter& sl);
void Abschreibungen(TUNParameter& un, const TSLParameter& sl, int periodenindex);
void PersonalaufwandBuchen(TUNParameter& un, const TSLParameter& sl);
// Other operating expenses, advertising, research, sales and administration,
// interest on the opening balance and the extraordinary items of the company
// with index un.Unternehmen (no extraordinary items for an index outside 0..5).
void UebrigeAufwendungen(TUNParameter& un, const TSLParameter& sl);

// Profit and loss statement and appropriation of profit (FibuGuV.cpp,
// valuation of the stocks in FibuLager.cpp).
void HerstellaufwandBuchen(TUNParameter& un);
void FertigprodukteBewerten(TUNParameter& un, const TSLParameter& sl);
void MaterialBewerten(TUNParameter& un, const TSLParameter& sl);
void ErgebnisRechnen(TUNParameter& un, const TSLParameter& sl);
void Gewinnverwendung(TUNParameter& un);

// Finance plan with automatic short-term credit (FibuFinanzplan.cpp).
void Finanzplan(TUNParameter& un, const TSLParameter& sl);

// Balance sheet and its check (FibuBilanz.cpp): warns through meldungen when
// assets and liabilities differ by more than 0.009 MDM, and goes on.
void Bilanz(TUNParameter& un, Meldungen& meldungen);

}  // namespace fibu
