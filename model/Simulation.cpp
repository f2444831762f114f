// The simulation's lifecycle.
#include "Simulation.h"

// Sets up a simulation from its folder, the folders searched for INI defaults and the front end's
// message interface.
Simulation::Simulation(std::filesystem::path ordner, IniOrte orte, Meldungen& meldungen)
    : ordner_(std::move(ordner)), orte_(std::move(orte)), meldungen_(meldungen) {}

// Uses the process's current directory both as the simulation folder and as the first place
// searched for INI files.
Simulation::Simulation(Meldungen& meldungen)
    : Simulation(std::filesystem::current_path(), IniOrte::FuerSimulation(std::filesystem::current_path()), meldungen) {}

bool Simulation::PeriodenAnlegen(const TPeriodenData&, const Fortschritt&) { return true; }
void Simulation::NeueSimulation(TPeriodenData, bool, const Fortschritt&) {}
bool Simulation::SimulationFortsetzen(const Fortschritt&) { return false; }
void Simulation::PeriodeBerechnen() {}
void Simulation::PeriodeAbschliessen() {}
void Simulation::Speichern() {}
int Simulation::Berichtsslot() { return AktuellePeriode; }
