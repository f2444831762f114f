// Period slots.
#include "TPerioden.h"

#include "engine/Periodenrechnung.h"

// Builds the records of one period slot and runs its computation. The slot's start data decides
// how many companies exist and which period number is stamped on a record whenever it is handed
// out. For each company the financial accounts are computed before the cost accounts, both with
// the same zero-based index.
void TUnternehmen::Berechnen(const TSLParameter& sl, int periodennummer, int anzahl, Meldungen& meldungen) {
    Periodenindex = periodennummer - 1;
    Finanzbuchhaltung.Berechnen(Parameter, sl, Periodenindex, anzahl, meldungen);
    Kostenrechnung.Berechnen(Parameter, sl, Periodenindex, anzahl, meldungen);
}

TPerioden::TPerioden(const TPeriodenData& dat, const IniOrte& orte) : Daten(dat) {
    Spielleitung = std::make_unique<TSpielleitung>(orte);
    // With four companies only indexes 0 to 3 get a record, so GetUNParameter needs an index below
    // the company count.
    for (int i = 0; i < Daten.AnzahlUnternehmen && i < 6; ++i) Firmen[i] = std::make_unique<TUnternehmen>(orte);
}

TUNParameter& TPerioden::GetUNParameter(int i) {
    TUNParameter& p = Firmen[i]->Parameter;
    // SetPeriode takes the 1-based slot number and stores one less: Periodennummer 3 gives Periode
    // 2.
    p.SetPeriode(Daten.Periodennummer);
    p.Unternehmen = static_cast<int16_t>(i);
    return p;
}

TSLParameter& TPerioden::GetSLParameter() {
    TSLParameter& p = Spielleitung->Parameter;
    p.SetPeriode(Daten.Periodennummer);
    return p;
}

void TPerioden::Berechnen(Meldungen& meldungen) { PeriodeRechnen(*this, meldungen); }

void TPerioden::sichern(const std::filesystem::path&, Meldungen&) {}
void TPerioden::laden(const std::filesystem::path&, int, const IniOrte&, Meldungen&) {}
void TPerioden::Save(const std::filesystem::path&, Meldungen&) {}
void TPerioden::Restore(const std::filesystem::path&, Meldungen&) {}

void Uebernehmen(TPerioden&, TPerioden&, bool, const IniOrte&) {}
