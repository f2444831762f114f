// The period whose reports a reading command shows, and the notes a lecturer
// handing them out should see.
#pragma once

#include <string>
#include <string_view>

#include "Argumente.h"
#include "spiel/Spiel.h"

// --period K, or the latest period with results; Befehlsfehler (status 2)
// when the game has no reports of that period (yet).
int BerichtsperiodeWaehlen(const Spiel& spiel, const Befehlsargumente& args, std::string_view befehl);

// "Hinweis: TEXT." on standard error.
void Hinweisen(const std::string& text);

// The inputs of the period were changed after its computation, so its
// reports show results that no longer belong to them; was says which
// ("der Bericht zeigt", "die Berichte zeigen").
void VeralteteErgebnisseHinweisen(const Spiel& spiel, int periode, std::string_view was);
