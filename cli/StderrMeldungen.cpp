// The core's messages on standard error.
#include "StderrMeldungen.h"

#include <cstdio>

#include "model/Zeichensatz.h"

// Joins a message and its line end into one string before writing it to standard error; the core's
// messages come here through Zeigen.
void AufStandardfehler(std::string_view text) {
    const std::string zeile = Steuerzeichenfrei(text, true) + "\n";
    std::fwrite(zeile.data(), 1, zeile.size(), stderr);
    std::fflush(stderr);
}

Antwort StderrMeldungen::Zeigen(const std::string& text, const std::string& titel, Symbol, Knoepfe knoepfe) {
    AufStandardfehler(titel + ": " + text);
    // Both question forms count as agreed to.
    return knoepfe == Knoepfe::JaNein || knoepfe == Knoepfe::JaNeinAbbrechen ? Antwort::Ja : Antwort::Ok;
}
