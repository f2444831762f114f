// Continuing a saved simulation: the start data, the slots' files, and what
// the files do not say (a finished game, a period never computed, the slots'
// marks, the opening state of the computed period).
#include "spiel/Simulation.h"

#include <optional>

#include "persistence/Datendateien.h"
#include "spiel/Sicherungen.h"

bool Simulation::SimulationFortsetzen(const Fortschritt& fortschritt, bool nurSpielstand) {
    ungelesen_ = {};
    eingabenUngelesen_ = false;
    return Schritt([&] { return Fortsetzen(fortschritt, nurSpielstand); });
}

bool Simulation::Fortsetzen(const Fortschritt& fortschritt, bool nurSpielstand) {
    allesGelesen_ = false;
    pruefstelle_.Vergessen();
    const std::optional<TPeriodenData> start = StartdatenLesenUndPruefen();
    if (!start) return false;
    SimulationAktiv = true;
    if (!PeriodenAnlegen(*start, fortschritt)) {
        SimulationAktiv = false;
        return false;
    }
    allesGelesen_ = GespeicherteSlotsLaden(*start, nurSpielstand);
    BeendetesSpielWiederherstellen();
    eingaben_ = {};
    eingabenUngelesen_ = true;
    if (!nurSpielstand) EingabenLesen();
    NieBerechnetePeriodeOeffnen();
    SlotkennungenWiederherstellen();
    SchnappschussUebernehmen();
    return true;
}

std::optional<TPeriodenData> Simulation::StartdatenLesenUndPruefen() {
    TPeriodenData start;
    if (!StartdatenLesen(ordner_, start, meldungen_, &pruefstelle_)) return std::nullopt;
    // Start data that no save can have written would address slots that do not
    // exist: they count as unreadable.
    const int aktuell = start.Periodennummer - 1 - (start.Abgeschlossen ? 0 : 1);
    const int letzter = start.Abgeschlossen ? aktuell : aktuell + 1;
    if (start.AnzahlUnternehmen < 1 || start.AnzahlUnternehmen > 6 || aktuell < 0 || letzter > 7) {
        meldungen_.Zeigen("Lesefehler in Startdatei.", "Fehler", Symbol::Fehler);
        return std::nullopt;
    }
    return start;
}

void Simulation::EingabenLesen() const {
    if (!eingabenUngelesen_) return;
    eingabenUngelesen_ = false;
    // The kept inputs of the closed periods, which only a correction needs; a
    // game closed by an earlier version has none, but the backup before each
    // close holds them.
    for (int k = 0; k < 7; ++k) {
        std::optional<TSLParameter>& eingaben = eingaben_[static_cast<std::size_t>(k)];
        eingaben = k < anDerReihe_ ? EingabenDateiLesen(ordner_, k, &pruefstelle_) : std::nullopt;
        if (!eingaben && k < anDerReihe_) {
            Nachladen();  // the slot's record is the yardstick of the backup's
            eingaben = EingabenAusSicherung(ordner_, k, Slots[k]->GetSLParameter());
        }
    }
}

bool Simulation::Nachladen(int k) const {
    if (k < 0 || k > 7 || !ungelesen_[static_cast<std::size_t>(k)]) return false;
    ungelesen_[static_cast<std::size_t>(k)] = false;
    allesGelesen_ = Slots[k]->SlotdateienLaden(ordner_, k, SchrittOrte(), meldungen_, &pruefstelle_) && allesGelesen_;
    return true;
}

bool Simulation::Nachladen() const {
    bool gelesen = false;
    for (int k = 0; k < 8; ++k) gelesen = Nachladen(k) || gelesen;
    if (eingabenUngelesen_) {
        gelesen = true;
        EingabenLesen();
    }
    return gelesen;
}

bool Simulation::GespeicherteSlotsLaden(const TPeriodenData& start, bool nurSpielstand) {
    // After a close the start data name the slot of the new current period;
    // after a computation without close they name the slot after it, which
    // the save filled with a copy of the computed period.
    PeriodeAbgeschlossen = start.Abgeschlossen;
    AktuellePeriode = anDerReihe_ = start.Periodennummer - 1 - (PeriodeAbgeschlossen ? 0 : 1);
    const int letzter = PeriodeAbgeschlossen ? AktuellePeriode : AktuellePeriode + 1;
    bool alle = true;
    for (int k = 0; k <= letzter; ++k) {
        if (nurSpielstand && k != AktuellePeriode) ungelesen_[static_cast<std::size_t>(k)] = true;
        else alle = Slots[k]->SlotdateienLaden(ordner_, k, SchrittOrte(), meldungen_, &pruefstelle_) && alle;
    }
    AnzahlUnternehmen = start.AnzahlUnternehmen;
    AktuellesUnternehmen = 0;
    stand_[AktuellePeriode].Berechnet = !PeriodeAbgeschlossen;
    Geaendert = false;
    AuswahlzustandSetzen();
    return alle;
}

void Simulation::BeendetesSpielWiederherstellen() {
    // A finished simulation is saved with slot 6 as the last slot, like an open
    // period 6. Closing period 6 applied the (empty) defaults of slot number 8
    // to slot 6's game-leader record, so its IniNummer 8 tells the two apart;
    // the finished state is restored by carrying slot 6 into slot 7 again.
    if (PeriodeAbgeschlossen && AktuellePeriode == 6 && Slots[6]->GetSLParameter().IniNummer == 8) {
        Tragen(7, true);
        AktuellePeriode = anDerReihe_ = 7;
        AuswahlzustandSetzen();
    }
}

void Simulation::NieBerechnetePeriodeOeffnen() {
    // Start data that are not closed also stand for period 0 saved before it
    // was ever computed (a new simulation whose initial situation is to be
    // modified). That period is continued as it was saved: open, so it cannot
    // be closed uncomputed, and its first computation snapshots the loaded
    // records, which are its opening state.
    if (PeriodeBerechnet && !PeriodeWarBerechnet()) {
        stand_[AktuellePeriode].Berechnet = false;
        AuswahlzustandSetzen();
    }
}

void Simulation::SlotkennungenWiederherstellen() {
    // The start data are one record, so every slot was created with the same
    // flags. In the run that saved them, slots 1 up to the current one were
    // filled by closing the period before, the others were not, and only the
    // file carries the saved mark Reserviert. Restoring that makes a later
    // save (and the start data it writes from its last slot) the same as in
    // one uninterrupted run.
    for (int k = 0; k < 8; ++k) {
        if (!Slots[k]) continue;
        Slots[k]->Daten.Reserviert = 0;
        Slots[k]->Daten.Abgeschlossen = k >= 1 && k <= AktuellePeriode;
    }
}

void Simulation::SchnappschussUebernehmen() {
    // temp.dat may be left from another simulation. Only a snapshot that is
    // recognisably this simulation's opening state of the computed period q
    // may be restored; without one the period cannot be computed again (see
    // EroeffnungFehlt), and a missing file is reported when that is tried.
    if (!PeriodeBerechnet) return;
    Rechenstand& stand = stand_[AktuellePeriode];
    stand.Eroeffnung = EigenerSchnappschuss();
    // Each call of the command line is a program run of its own, so an input
    // changed after the computation is found again here: computing from the
    // opening state with the inputs as saved must give the saved results.
    stand.Veraltet = stand.Eroeffnung && ErgebnisseVeraltet(AktuellePeriode);
    AuswahlzustandSetzen();
}

bool Simulation::PeriodeWarBerechnet() {
    // Every computation of period q writes the companies' history rows of
    // slot q; nothing else does. Rows that are all zero mean the period was
    // saved before it was ever computed: its records are then the opening
    // state, and any temp.dat (left by another simulation or period) is not.
    const int q = AktuellePeriode;
    const auto& verlauf = Slots[q]->GetSLParameter().Periodenverlauf[q];
    bool berechnet = false;
    for (const auto& zeile : verlauf)
        for (float wert : zeile) berechnet = berechnet || wert != 0.0f;
    return berechnet;
}
