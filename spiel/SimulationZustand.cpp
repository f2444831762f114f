// The simulation's state: constructing it, the steps with the state kept to
// put back after a step whose files did not land, the selection and the
// carry of one slot into the next.
#include "spiel/Simulation.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "spiel/Sicherungen.h"

Simulation::Simulation(std::filesystem::path ordner, IniOrte orte, Meldungen& meldungen)
    : ordner_(std::move(ordner)),
      orte_(std::move(orte)),
      meldungen_(meldungen),
      pruefstelle_(ordner_),
      satz_(ordner_, IstSpielname, &pruefstelle_) {}

// ------------------------------------------------------------------ steps

Simulation::Zustand Simulation::Merken() const {
    Zustand z{{},
              AktuellePeriode,
              AnzahlUnternehmen,
              AktuellesUnternehmen,
              anDerReihe_,
              PeriodeAbgeschlossen,
              PeriodeBerechnet,
              Geaendert,
              SimulationAktiv,
              SeitBerechnungGeaendert,
              allesGelesen_,
              {},
              eingaben_};
    for (std::size_t k = 0; k < Slots.size(); ++k) {
        if (Slots[k]) z.Slots[k] = std::make_unique<TPerioden>(*Slots[k]);
        z.Stand[k] = {stand_[k].Berechnet, SchnappschussKopie(stand_[k].Eroeffnung), stand_[k].Veraltet};
    }
    return z;
}

void Simulation::Zuruecksetzen(Zustand&& z) {
    Slots = std::move(z.Slots);
    AktuellePeriode = z.AktuellePeriode;
    AnzahlUnternehmen = z.AnzahlUnternehmen;
    AktuellesUnternehmen = z.AktuellesUnternehmen;
    anDerReihe_ = z.AnDerReihe;
    PeriodeAbgeschlossen = z.PeriodeAbgeschlossen;
    PeriodeBerechnet = z.PeriodeBerechnet;
    Geaendert = z.Geaendert;
    SimulationAktiv = z.SimulationAktiv;
    SeitBerechnungGeaendert = z.SeitBerechnungGeaendert;
    allesGelesen_ = z.AllesGelesen;
    stand_ = std::move(z.Stand);
    eingaben_ = std::move(z.Eingaben);
}

bool Simulation::Schritt(const std::function<bool()>& aktion) {
    if (schrittTiefe_ > 0) return aktion();
    // A step an interruption left behind lands or goes before anything is
    // read, so that every step (a continuation, a backup the step takes) sees
    // the files as the state before or after it, never a mixture.
    if (!AenderungenVollenden(ordner_, IstSpielname).Zeigen(meldungen_)) return false;
    // A file read only now that cannot be read would be overwritten with
    // what the work record held: such a game is not changed (its reads have
    // said why), as after a continuation that could not read everything.
    if (Nachladen() && !allesGelesen_) return false;
    Zustand vorher = Merken();
    unvollendet_ = unveraendert_ = false;
    schrittOrte_ = orte_.FuerEinenSchritt();
    // The step ends here even when aktion throws: nothing of it lands then,
    // and the simulation in memory is put back.
    struct Ende {
        Simulation& sim;
        ~Ende() {
            sim.schrittTiefe_ = 0;
            sim.schrittOrte_.reset();
        }
    } ende{*this};
    ++schrittTiefe_;
    bool gelungen;
    try {
        gelungen = aktion();
    } catch (...) {
        // As when the files do not land: memory goes back to the folder's state.
        satz_ = Aenderungssatz(ordner_, IstSpielname, &pruefstelle_);
        Zuruecksetzen(std::move(vorher));
        throw;
    }
    if (satz_.Festschreiben().Zeigen(meldungen_)) {
        // Landed: what its finish could not do is said, and done at the next start.
        unvollendet_ = satz_.Nachlauf().has_value();
        unveraendert_ = satz_.Unveraendert();
        // What was read and the check record may have been replaced.
        if (!unveraendert_) pruefstelle_.Vergessen();
        if (const auto& nachlauf = satz_.Nachlauf()) meldungen_.Zeigen(nachlauf->Text, nachlauf->Titel, nachlauf->Icon);
        return gelungen;
    }
    Zuruecksetzen(std::move(vorher));
    return false;
}

Aenderungssatz& Simulation::LaufenderSatz() {
    if (schrittTiefe_ == 0) throw std::logic_error("no step is running");
    return satz_;
}

// ------------------------------------------------------------------ selection

void Simulation::AuswahlLesen(int periode, int unternehmen) {
    // After period 6 is closed no period button is checked, and the close has
    // made slot 7 current already.
    Nachladen();
    if (periode >= anDerReihe_ && periode <= 6) AktuellePeriode = periode;
    if (unternehmen >= 0 && unternehmen < AnzahlUnternehmen) AktuellesUnternehmen = unternehmen;
    AuswahlzustandSetzen();
}

const TSLParameter* Simulation::Spielleitungseingaben(int k) const {
    Nachladen();
    if (k < 0 || k > 6 || !eingaben_[static_cast<std::size_t>(k)]) return nullptr;
    return &*eingaben_[static_cast<std::size_t>(k)];
}

void Simulation::Tragen(int ziel, bool mitDefaults) {
    // The carry's copy is not to be overwritten by the file later.
    Nachladen(ziel - 1);
    Nachladen(ziel);
    Uebernehmen(*Slots[ziel], *Slots[ziel - 1], mitDefaults, SchrittOrte());
    stand_[ziel] = {};
    AuswahlzustandSetzen();
}

void Simulation::AuswahlzustandSetzen() {
    const int q = AktuellePeriode;
    const bool offen = q >= anDerReihe_ && q >= 0 && q <= 6;
    PeriodeBerechnet = offen && stand_[q].Berechnet;
    SeitBerechnungGeaendert = PeriodeBerechnet && stand_[q].Veraltet;
}
