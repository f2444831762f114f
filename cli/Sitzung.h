// One call's access to the simulation saved in a folder: continuing it from
// its files, and the refusals of the game as the command line words them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "spiel/Spiel.h"

// Continues the simulation saved in the folder of spiel, for the command
// befehl that uses the folder as nutzung says. Befehlsfehler with status 2
// when the folder or its start.dat is missing (checked before the core is
// asked, so nothing is shown by the core); with status 1 and Gemeldet when
// another program holds the folder or the core reported a failure while
// loading (its messages are on standard error already; a continuation that
// fails altogether adds the main dialog's "Information" about it). Loading
// changes nothing on disk but what an interrupted step left to be finished
// or discarded. umfang says what is read at once (Spiel::Fortsetzen).
void SpielFortsetzen(Spiel& spiel, Ordnernutzung nutzung, std::string_view befehl,
                     Spiel::Lesumfang umfang = Spiel::Lesumfang::Alles);

// Takes the folder of spiel for the command befehl (Spiel::OrdnerSperren);
// Befehlsfehler with status 1 and Gemeldet when another program holds it
// (for every command, so that a script tells "busy, try later" from a wrong
// request, status 2), and when what an interruption left cannot be put right
// (the message on standard error, for a damaged change record with the
// repair command).
void OrdnerNehmen(Spiel& spiel, Ordnernutzung nutzung, std::string_view befehl);

// The commands that still work once the game is over, for the messages.
extern const char* const NachDemSpiel;

// Befehlsfehler (status 2) when the action is not allowed now: "BEFEHL: " and
// the game's reason; once the game is over with what remains possible, else
// with sonst.
void Erlaubt(const Erlaubnis& erlaubnis, const Spiel& spiel, std::string_view befehl, std::string_view sonst = {});

// Befehlsfehler (status 2) when ordner does not exist or is no folder.
void OrdnerPruefen(const std::filesystem::path& ordner);
