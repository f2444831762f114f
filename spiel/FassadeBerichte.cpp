// The game façade's reports: the slot they show, building one of a kind,
// the reports of a played period and the key figures.
#include "spiel/Spiel.h"

#include <algorithm>
#include <string>

#include "reports/Kennzahlen.h"
#include "spiel/Berichtsfabrik.h"
#include "spiel/FassadeInnen.h"

using namespace fassade;

// ------------------------------------------------------------------ reports

int Spiel::Berichtsslot() {
    if (!DarfBerichteZeigen()) return AktuellePeriode();
    return innen_->Sim.Berichtsslot();
}

int Spiel::PeriodeDerBerichte(int slot) const { return std::max(slot - 1, 0); }

std::unique_ptr<TBericht> Spiel::BerichtErzeugen(Berichtsart art, int unternehmen, int slot) {
    if (!DarfBerichteZeigen()) return nullptr;
    // A computation's carry copies the period's records into the report
    // slot, so building from either gives the same report. But right after a
    // close, or with a later period selected out of turn, the report slot is
    // the selected slot itself, and it takes what the game leader types for
    // its own period: a new price would stand beside the last period's
    // sales. The slot of the period before holds its own inputs only, with
    // its results once computed (a close only applies the next period's
    // defaults to its period block, which no report reads), so the reports
    // are built from there.
    innen_->Sim.Nachladen();
    if (slot >= 1 && slot <= 7)
        return ::BerichtDerPeriode(art, innen_->Sim.Slots, PeriodeDerBerichte(slot), unternehmen);
    return ::BerichtErzeugen(art, innen_->Sim.Slots, slot, unternehmen);
}

Erlaubnis Spiel::DarfBerichtDerPeriode(int periode) const {
    if (Erlaubnis e = SimulationLaeuft(); !e) return e;
    if (periode < 0 || periode > 6)
        return Nein("eine Periode " + std::to_string(periode) + " gibt es nicht (gespielt wird 0 bis 6)");
    const int letzte = Berichtsperiode();
    if (periode > letzte)
        return Nein(
            Periode(periode) + " ist noch nicht berechnet; Berichte gibt es " +
            (letzte == 0 ? std::string("für die Periode 0") : "für die Perioden 0 bis " + std::to_string(letzte)));
    return {};
}

int Spiel::LetzteBerechnetePeriode() const {
    const int r = PeriodeAnDerReihe();
    if (r >= 7) return 6;
    return innen_->Sim.AnDerReiheBerechnet() ? r : r - 1;
}

int Spiel::Berichtsperiode() const { return std::max(LetzteBerechnetePeriode(), 0); }

Kennzahlenwerte Spiel::Kennzahlen(int periode, int unternehmen) const {
    const TUNParameter& un = UNParameter(periode, unternehmen);
    Kennzahlenwerte k;
    bool nettoschuldNegativ = false;
    k.Eigenkapitalquote = kennzahlen::Eigenkapitalquote(un);
    k.NoteEigenkapitalquote = kennzahlen::NoteEigenkapitalquote(k.Eigenkapitalquote);
    k.Schuldentilgungsdauer = kennzahlen::Schuldentilgungsdauer(un, nettoschuldNegativ);
    k.NoteSchuldentilgungsdauer = kennzahlen::NoteSchuldentilgungsdauer(k.Schuldentilgungsdauer, nettoschuldNegativ);
    k.CashflowRate = kennzahlen::CashflowRate(un);
    k.NoteCashflowRate = kennzahlen::NoteCashflowRate(k.CashflowRate);
    k.Gesamtkapitalrentabilitaet = kennzahlen::Gesamtkapitalrentabilitaet(un);
    k.NoteGesamtkapitalrentabilitaet = kennzahlen::NoteGesamtkapitalrentabilitaet(k.Gesamtkapitalrentabilitaet);
    return k;
}

std::unique_ptr<TBericht> Spiel::BerichtDerPeriode(Berichtsart art, int unternehmen, int periode) const {
    if (!DarfBerichtDerPeriode(periode)) return nullptr;
    innen_->Sim.Nachladen();
    return ::BerichtDerPeriode(art, innen_->Sim.Slots, periode, unternehmen);
}

bool Spiel::MarktforschungBestellt(int periode, int unternehmen) const {
    // Any value but 0 is an order: the computation charges every one.
    return UNParameter(periode, unternehmen).Marktforschung != 0;
}
