// Closing a period, saving the game, and the slot the reports show.
#include "spiel/Simulation.h"

#include "persistence/Datendateien.h"

bool Simulation::PeriodeAbschliessen() {
    return Schritt([this] {
        const int q = AktuellePeriode;
        if (q < 0 || q > 6 || !Slots[q]) return false;
        PeriodeAbgeschlossen = true;
        Geaendert = true;
        // The carry puts the next period's defaults into this period's
        // game-leader record: its inputs are kept beside it, so that the
        // period can be computed again from them (a correction).
        eingaben_[q] = Slots[q]->GetSLParameter();
        EingabenDateiVormerken(satz_, *eingaben_[q], q);
        Tragen(q + 1, true);
        stand_[q] = {};  // a closed period is never computed again
        AktuellePeriode = anDerReihe_ = q + 1;
        AuswahlzustandSetzen();
        return Speichern();
    });
}

bool Simulation::Speichern() {
    return Schritt([this] {
        SpeichernIn(satz_);
        return true;
    });
}

void Simulation::SpeichernIn(Aenderungssatz& satz) {
    // The files describe the game as it stands, whatever period is
    // selected: the start data name the period in turn, so that a
    // continuation resumes there and not at a period looked at or
    // computed out of turn.
    const int p = anDerReihe_;
    if (p < 0 || p > 7 || !Slots[p]) return;  // no simulation: nothing to save
    int letzter = p;
    if (!PeriodeAbgeschlossen && p < 7) {
        Tragen(p + 1, false);
        letzter = p + 1;
    }
    // After period 6 is closed, slot 6 is the last one saved. A computed
    // but unclosed period 6 saves slot 7 as well: its start data then name
    // slot 7 unclosed, so a continuation finds period 6 computed, as for
    // any other period, instead of taking its computed records for an
    // opening state.
    if (PeriodeAbgeschlossen && letzter >= 7) {
        letzter = 6;
        // Slot 7's files only ever stood for that computed period 6; once
        // it is closed they are stale, and a game finished with or without
        // a save in between leaves the same files.
        SlotdateienEntfernen(satz, 7);
    }
    for (int k = 0; k <= letzter; ++k) Slots[k]->SlotdateienVormerken(satz);
    TPeriodenData start = Slots[letzter]->Daten;
    start.Reserviert = 1;
    StartdatenVormerken(satz, start);
    // If the files do not land, the step puts this back: "&Speichern"
    // stays offered.
    Geaendert = false;
}

int Simulation::Berichtsslot() {
    Nachladen();
    const int q = AktuellePeriode;
    // Without slots (no simulation started) there is nothing to carry.
    if (q < 0 || q >= 7 || !Slots[q] || !Slots[q + 1]) return q;
    // Right after a close the current slot holds the closed period's results;
    // a period selected out of turn and not computed shows its own records,
    // which a carry would only copy.
    if (q == anDerReihe_ ? PeriodeAbgeschlossen : !stand_[q].Berechnet) return q;
    Tragen(q + 1, false);
    return q + 1;
}
