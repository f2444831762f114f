// Computing the selected period from its opening state.
#include "spiel/Simulation.h"

#include "persistence/Datendateien.h"

bool Simulation::PeriodeBerechnen() {
    return Schritt([this] { return Berechnen(); });
}

bool Simulation::Berechnen() {
    const int q = AktuellePeriode;
    if (q < 0 || q > 6 || !Slots[q]) return false;
    Rechenstand& stand = stand_[q];
    const bool inDerReihe = q == anDerReihe_;
    if (stand.Berechnet && !stand.Eroeffnung) {
        // The records hold computed figures, and a computation from them would
        // pass them off as the period's results: refused, nothing changes.
        SchnappschussFehltMelden();
        return false;
    }
    if (stand.Berechnet) {
        // A further computation starts again from the opening state this run
        // knows. For the period in turn temp.dat holds it too, for a later
        // continuation: it is only checked, and written again with the step
        // when it no longer holds it (unless this step has only just written
        // it and the folder does not hold it yet).
        if (inDerReihe && !satz_.Vorgemerkt(Schnappschussdatei) &&
            !Slots[q]->SchnappschussPruefen(ordner_, *stand.Eroeffnung, meldungen_, &pruefstelle_))
            SchnappschussVormerken(satz_, *stand.Eroeffnung);
        Slots[q]->Einsetzen(*stand.Eroeffnung);
    } else {
        stand.Eroeffnung = Slots[q]->Abbild();
        // temp.dat holds the opening state of the period being played; a
        // period computed out of turn keeps its own in memory only, so that
        // it never replaces the other one's. If the snapshot cannot be
        // written, the step does not land and the period stays uncomputed:
        // a computation without its opening state on disk could not be
        // repeated after a continuation.
        if (inDerReihe) SchnappschussVormerken(satz_, *stand.Eroeffnung);
    }
    Slots[q]->Berechnen(meldungen_);
    stand.Berechnet = true;
    stand.Veraltet = false;
    if (inDerReihe) PeriodeAbgeschlossen = false;
    Geaendert = true;
    AuswahlzustandSetzen();
    return true;
}
