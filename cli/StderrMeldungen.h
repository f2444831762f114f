// The core's messages on standard error, one "CAPTION: TEXT" per message.
#pragma once

#include "model/Meldungen.h"

// Writes every message to standard error and answers with the first button
// (nobody can be asked in a script). Whether a call failed is told by the
// game's results, not by the messages.
class StderrMeldungen final : public Meldungen {
public:
    Antwort Zeigen(const std::string& text, const std::string& titel, Symbol symbol,
                   Knoepfe knoepfe = Knoepfe::Ok) override;
};
