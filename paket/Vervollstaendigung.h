// The bash completion of spindora-cli, made from the program's description:
// its commands, the options each takes, and for the operands and values by
// their placeholders: ART the report kinds with their German names,
// FELD=WERT the input fields (the game leader's after --leader), NAME the
// backups found in the folder (-C) at completion time, DATEI files, ORDNER
// folders, BEFEHL the commands, N the companies 1 to 6.
#pragma once

#include <string>

#include "Programmtexte.h"

std::string Vervollstaendigung(const Programmtexte& texte);
