// Choosing the period of the reports, and the notes on them.
#include "Berichtsperiode.h"

#include "Sitzung.h"
#include "StderrMeldungen.h"

int BerichtsperiodeWaehlen(const Spiel& spiel, const Befehlsargumente& args, std::string_view befehl) {
    const std::string was = std::string(befehl) + ": Periode";
    // A given --period must lie between 0 and 6; whether the game has reports of it is decided by
    // the next line, which also covers the default.
    const int periode = args.Hat("--period") ? NummerLesen(*args.Wert("--period"), 0, 6, was) : spiel.Berichtsperiode();
    Erlaubt(spiel.DarfBerichtDerPeriode(periode), spiel, befehl);
    return periode;
}

void Hinweisen(const std::string& text) { AufStandardfehler("Hinweis: " + text + "."); }

void VeralteteErgebnisseHinweisen(const Spiel& spiel, int periode, std::string_view was) {
    // Silent for periods other than the one whose turn it is, and when nothing changed since its
    // computation.
    if (periode != spiel.PeriodeAnDerReihe() || !spiel.SeitBerechnungGeaendert()) return;
    Hinweisen("die Eingaben der Periode " + std::to_string(periode) + " wurden nach der Berechnung geändert; " +
              std::string(was) + " die Ergebnisse der letzten Berechnung");
}
