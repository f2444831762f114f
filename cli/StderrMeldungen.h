// The core's messages on standard error, one "CAPTION: TEXT" per message.
#pragma once

#include <string_view>

#include "model/Meldungen.h"

// Writes every message to standard error and answers with the first button
// (nobody can be asked in a script). Whether a call failed is told by the
// game's results, not by the messages.
// One message on standard error and a line end, as a terminal may show it:
// the lines are kept, every other control character a text from outside may
// carry (a cell of a sheet, a file name) is written escaped (Steuerzeichenfrei).
void AufStandardfehler(std::string_view text);

class StderrMeldungen final : public Meldungen {
public:
    Antwort Zeigen(const std::string& text, const std::string& titel, Symbol symbol,
                   Knoepfe knoepfe = Knoepfe::Ok) override;
};
