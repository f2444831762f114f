// The core's messages on standard error.
#include "StderrMeldungen.h"

#include <cstdio>

// Prints and flushes each message at once, then answers Ja to yes/no questions and Ok to
// everything else.
Antwort StderrMeldungen::Zeigen(const std::string& text, const std::string& titel, Symbol, Knoepfe knoepfe) {
    std::fprintf(stderr, "%s: %s\n", titel.c_str(), text.c_str());
    std::fflush(stderr);
    return knoepfe == Knoepfe::JaNein || knoepfe == Knoepfe::JaNeinAbbrechen ? Antwort::Ja : Antwort::Ok;
}
