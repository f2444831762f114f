// One call's access to the simulation saved in a folder: continue it from its
// files, and save it at the end as the program's end does.
#pragma once

#include <filesystem>

#include "StderrMeldungen.h"
#include "spiel/Simulation.h"

class Sitzung {
public:
    // Continues the simulation saved in ordner (SimulationFortsetzen).
    // Befehlsfehler with status 2 when the folder or its start.dat is missing
    // (checked before the core is asked, so nothing is shown by the core);
    // with status 1 and no text when the core reported a failure while loading
    // (its messages are on standard error already; a continuation that fails
    // altogether adds the main dialog's "Information" about it). Loading
    // changes nothing on disk.
    Sitzung(const std::filesystem::path& ordner, StderrMeldungen& meldungen);

    Simulation Sim;

    // Period 6 has been closed: only reports and the export remain.
    bool Beendet() const;
    // The slot of the current period.
    TPerioden& AktuellerSlot() { return *Sim.Slots[Sim.AktuellePeriode]; }

    // Befehlsfehler (status 2) when the game is over, naming the command.
    void NichtBeendetPruefen(std::string_view befehl) const;

    // Saves as the program does when it ends (Speichern).
    void Speichern() { Sim.Speichern(); }
};

// Befehlsfehler (status 2) when ordner does not exist or is no folder.
void OrdnerPruefen(const std::filesystem::path& ordner);
