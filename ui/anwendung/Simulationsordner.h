// Where the desktop program keeps its simulation: the folder named on the
// command line, else the one used last, else "Spindora" in the user's
// documents folder. Never the working directory by itself: a program started
// from a menu has the home folder there and must not spread files in it.
#pragma once

#include <QString>

// The folder to open; angegeben (from the command line, relative to the
// working directory) wins. The folder need not exist yet.
QString AnfangsOrdner(const QString& angegeben);

// Remembers the folder of a simulation that was started or continued.
void OrdnerMerken(const QString& ordner);
