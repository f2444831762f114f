// The program's description for tools, printed by the hidden option
// --describe: its commands with their calls and the options each really
// takes, the report kinds, the input fields and the folder of the backups,
// one item per line. The manual page and the shell completion are made from
// it when the program is built, so that a new command or option needs nothing
// more than its own code and help text.
//
// Lines of fields separated by tabs; the first field names the item:
//   spindora-cli  1  TITEL                   the format's version; the program's one-line title
//   option  -  NAME  WERT                    an option before the command (WERT: its placeholder, or empty)
//   befehl  BEFEHL  KURZ  AUFRUF             a command with its description and call, as help shows them
//   option  BEFEHL  NAME  WERT               an option the command takes (a retired one aside); WERT the
//                                            placeholder its call shows after it ("N", "DATEI"), or
//                                            "WERT" where it shows none
//   operand  BEFEHL  PLATZHALTER             an operand of the call ("ART", "FELD=WERT", "NAME", "DATEI")
//   bericht  NAME  TITEL  WEM  BEINAMEN      a report kind, its window's caption, "unternehmen" or
//                                            "spielleitung", its other names separated by blanks
//   feld  un|sl  NAME                        an input field of the companies or of the game leader
//   sicherungen  ORDNER                      the folder of a game's backups, one folder per backup
#pragma once

#include <functional>
#include <string>

#include "Argumente.h"

// ausfuehren runs one command as the program's main does; it is called once
// per command with kOptionenfrage as its argument and a folder that cannot
// exist, and each command answers with its Optionenliste before it reads
// anything.
std::string Selbstbeschreibung(const std::function<int(Aufruf&)>& ausfuehren);
