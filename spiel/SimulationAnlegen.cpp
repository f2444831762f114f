// Creating the period slots and starting a new simulation.
#include "spiel/Simulation.h"

#include <exception>
#include <utility>

#include "persistence/Datendateien.h"

bool Simulation::PeriodenAnlegen(const TPeriodenData& data, const Fortschritt& fortschritt) {
    // Inside a new simulation's or a continuation's step it runs as part of
    // that step.
    return Schritt([&] {
        try {
            for (int k = 0; k < 8; ++k) {
                // k * 100 / 8 rounded half up: 0, 13, 25, 38, 50, 63, 75, 88.
                if (fortschritt) fortschritt((k * 100 + 4) / 8);
                TPeriodenData d = data;
                d.Periodennummer = static_cast<int16_t>(k + 1);
                Slots[k] = std::make_unique<TPerioden>(d, SchrittOrte());
            }
        } catch (const std::exception& e) {
            for (auto& slot : Slots) slot.reset();
            meldungen_.Zeigen(e.what(), "Exception in bool SpindoraDlgClient::PeriodenAnlegen()", Symbol::Fehler);
            return false;
        }
        stand_ = {};
        eingaben_ = {};
        return true;
    });
}

bool Simulation::NeueSimulation(TPeriodenData data, bool ausgangsloesungBeibehalten, const Fortschritt& fortschritt) {
    return Schritt([&] { return NeuAnlegen(std::move(data), ausgangsloesungBeibehalten, fortschritt); });
}

bool Simulation::NeuAnlegen(TPeriodenData data, bool ausgangsloesungBeibehalten, const Fortschritt& fortschritt) {
    SimulationAktiv = true;
    data.Reserviert = 0;
    if (!PeriodenAnlegen(data, fortschritt)) {
        SimulationAktiv = false;
        return false;
    }
    // The earlier simulation's files go with the step, its snapshot temp.dat
    // included.
    AlteDateienEntfernen(satz_);
    AnzahlUnternehmen = Slots[0]->Anzahl();
    AktuellePeriode = anDerReihe_ = 0;
    AktuellesUnternehmen = 0;
    PeriodeAbgeschlossen = Geaendert = false;
    AuswahlzustandSetzen();
    if (!ausgangsloesungBeibehalten) return true;
    const bool berechnet = PeriodeBerechnen();
    return PeriodeAbschliessen() && berechnet;
}
