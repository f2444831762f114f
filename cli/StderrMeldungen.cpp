// The core's messages on standard error.
#include "StderrMeldungen.h"

#include <cstdio>

Antwort StderrMeldungen::Zeigen(const std::string& text, const std::string& titel, Symbol symbol, Knoepfe knoepfe) {
    std::fprintf(stderr, "%s: %s\n", titel.c_str(), text.c_str());
    std::fflush(stderr);
    // File problems come with a stop sign or an exclamation mark under the
    // captions "Dateifehler" and "Fehler"; the balance warning ("WARNUNG!")
    // and information are no failure of the call.
    if (symbol == Symbol::Fehler || titel == "Dateifehler" || titel == "Fehler") fehler_ = true;
    return knoepfe == Knoepfe::JaNein || knoepfe == Knoepfe::JaNeinAbbrechen ? Antwort::Ja : Antwort::Ok;
}
