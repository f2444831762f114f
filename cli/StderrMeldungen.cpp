// The core's messages on standard error.
#include "StderrMeldungen.h"

#include <cstdio>

Antwort StderrMeldungen::Zeigen(const std::string& text, const std::string& titel, Symbol symbol, Knoepfe knoepfe) {
    std::fprintf(stderr, "%s: %s\n", titel.c_str(), text.c_str());
    std::fflush(stderr);
    if (symbol == Symbol::Fehler) fehler_ = true;
    return knoepfe == Knoepfe::JaNein || knoepfe == Knoepfe::JaNeinAbbrechen ? Antwort::Ja : Antwort::Ok;
}
