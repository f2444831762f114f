// The core's messages on standard error, one "CAPTION: TEXT" per message.
#pragma once

#include "model/Meldungen.h"

// Writes every message to standard error and answers with the first button
// (nobody can be asked in a script). Remembers whether a failure was shown (a
// stop sign, or the caption "Dateifehler" or "Fehler"), which makes the call
// end with exit status 1.
class StderrMeldungen final : public Meldungen {
public:
    Antwort Zeigen(const std::string& text, const std::string& titel, Symbol symbol,
                   Knoepfe knoepfe = Knoepfe::Ok) override;

    bool FehlerGemeldet() const { return fehler_; }

private:
    bool fehler_ = false;
};
