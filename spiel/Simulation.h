// The whole simulation: eight period slots and the state of play.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>

#include "model/IniOrte.h"
#include "model/Meldungen.h"
#include "spiel/TPerioden.h"

// Receives the progress in percent while the slots are created.
using Fortschritt = std::function<void(int prozent)>;

class Simulation {
public:
    // The simulation lives in ordner (all data files by their bare names in
    // it); INI files are looked up through orte.
    Simulation(std::filesystem::path ordner, IniOrte orte, Meldungen& meldungen);
    explicit Simulation(Meldungen& meldungen);  // working directory, INI files from there and the user's config

    std::array<std::unique_ptr<TPerioden>, 8> Slots;
    int AktuellePeriode = 0;
    int AnzahlUnternehmen = 0;
    int AktuellesUnternehmen = 0;
    bool PeriodeAbgeschlossen = false;
    bool PeriodeBerechnet = false;
    bool Geaendert = false;
    bool SimulationAktiv = false;

    bool PeriodenAnlegen(const TPeriodenData& data, const Fortschritt& fortschritt = {});
    void NeueSimulation(TPeriodenData data, bool ausgangsloesungBeibehalten, const Fortschritt& fortschritt = {});
    bool SimulationFortsetzen(const Fortschritt& fortschritt = {});
    void PeriodeBerechnen();
    void PeriodeAbschliessen();
    void Speichern();
    int Berichtsslot();

    const std::filesystem::path& Ordner() const { return ordner_; }
    const IniOrte& Orte() const { return orte_; }

private:
    std::filesystem::path ordner_;
    IniOrte orte_;
    Meldungen& meldungen_;
    // Set when the current period's snapshot in temp.dat is known to belong to
    // this simulation; otherwise the next computation takes a fresh one.
    bool schnappschussGueltig_ = false;
    // Set at a continuation of a period that was computed before but whose
    // snapshot is missing or not this simulation's: its records are computed
    // ones, so a further computation can only go on with them, and says so.
    bool schnappschussVerloren_ = false;
    // Whether temp.dat is this simulation's snapshot of the current period.
    bool PeriodeWarBerechnet();
    bool SchnappschussPasst();
};
