// The insides of the game façade (spiel/Spiel.h): the simulation, the folder
// lock and what the façade remembers between commands, for the files that
// implement it (spiel/Fassade*.cpp) and nobody else, so that a front end
// compiles neither the engine nor the data files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/Ergebnis.h"
#include "model/IniOrte.h"
#include "model/Meldungen.h"
#include "persistence/Ordnersperre.h"
#include "spiel/Simulation.h"
#include "spiel/Spiel.h"
#include "spiel/TPerioden.h"
#include "spiel/Teams.h"

struct Spiel::Innen {
    Innen(std::filesystem::path ordner, IniOrte orte, Meldungen& melder)
        : Melder(melder), Sim(std::move(ordner), std::move(orte), melder) {}

    Meldungen& Melder;
    // Declared before the simulation, so that it is released last.
    std::optional<Ordnersperre> Sperre;
    Simulation Sim;
    std::string LetzteSicherung;
    // The continuation could not read every file of the game.
    bool Unvollstaendig = false;
    // The teams as an import left them (names from a sheet's Team column,
    // the sheets that came in), written with the next save, as the inputs
    // taken with them are.
    std::optional<Teams> TeamsOffen;

    // The slot with its records; std::out_of_range without a simulation or
    // for a slot that does not exist.
    const TPerioden& Slot(int slot) const;
    TPerioden& Slot(int slot);

    // Puts a backup of the folder's files under grundname into the running
    // step (none when the folder holds no game) and remembers its name. A
    // file that cannot be read is shown through Meldungen with was, and false
    // returned; was is also what the step reports when the backup cannot be
    // written.
    bool Sichern(std::string_view grundname, const std::string& was);

    // After a continuation: the files of the game that no longer hold what
    // the check record of the folder says (persistence/Pruefsummen.h) are
    // shown in one message, with the last backup to fall back on. The game
    // is opened all the same.
    void PruefsummenMelden(bool auchUngelesene);
};

// Small helpers of the façade's files.
namespace fassade {

inline Erlaubnis Nein(std::string grund) { return Ergebnis::Abgelehnt(std::move(grund)); }

// An operation of the simulation reports its failures through Meldungen.
inline Ergebnis Ausgang(bool gelungen) { return gelungen ? Ergebnis::Ok() : Ergebnis::Gemeldet(); }

inline std::string Periode(int k) { return "die Periode " + std::to_string(k); }

// The backup of the game a new simulation replaces.
inline constexpr std::string_view VorNeubeginn = "vor-Neubeginn";

}  // namespace fassade
