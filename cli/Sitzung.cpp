// Continuing a saved simulation for one call, and the game's refusals.
#include "Sitzung.h"

#include <system_error>

#include "Befehlsfehler.h"
#include "StderrMeldungen.h"

// Guards the commands that work on a saved simulation, turning each refusal into a Befehlsfehler.
// SpielFortsetzen checks the folder, then the permission, then loads, so the first obstacle is the
// one reported.
void OrdnerPruefen(const std::filesystem::path& ordner) {
    std::error_code ec;
    // With the error_code overload a failing query returns false instead of throwing, so it ends
    // in the same refusal.
    if (!std::filesystem::is_directory(ordner, ec))
        throw Befehlsfehler("den Simulationsordner '" + ordner.string() + "' gibt es nicht");
}

void OrdnerNehmen(Spiel& spiel, Ordnernutzung nutzung, std::string_view befehl) {
    const Ergebnis genommen = spiel.OrdnerSperren(nutzung, "spindora-cli " + std::string(befehl));
    // Another program holds it: refused with its message.
    if (!genommen && genommen.SchonGemeldet) throw Befehlsfehler(genommen, StatusKernfehler);
    if (genommen) return;
    // The folder could not be put right: said before anything else, with
    // what to do about a damaged change record.
    AufStandardfehler(genommen.Titel + ": " + genommen.Text);
    if (spiel.SatzBeschaedigt())
        AufStandardfehler("spindora-cli: die Dateien des Spiels bleiben, wie sie sind. Mit spindora-cli -C '" +
                          spiel.Ordner().string() +
                          "' repair wird der beschädigte Änderungssatz beiseitegelegt (er bleibt als "
                          "aenderungssatz-beschaedigt.txt erhalten); danach öffnet sich das Spiel so, wie seine "
                          "Dateien es beschreiben.");
    throw Befehlsfehler(Ergebnis::Gemeldet(), StatusKernfehler);
}

void SpielFortsetzen(Spiel& spiel, Ordnernutzung nutzung, std::string_view befehl, Spiel::Lesumfang umfang) {
    OrdnerPruefen(spiel.Ordner());
    const auto keinSpiel = [&](const Erlaubnis& e) {
        return Befehlsfehler(e.Text + "; eine neue beginnt mit: spindora-cli -C '" + spiel.Ordner().string() + "' new");
    };
    if (const Erlaubnis e = spiel.DarfFortsetzen(); !e) throw keinSpiel(e);
    // Taking the folder puts right what an interruption left, reader or not;
    // only then does the folder say whether it holds a game (an interrupted
    // new may just have put its start data in place, or lost them).
    OrdnerNehmen(spiel, nutzung, befehl);
    if (const Erlaubnis e = spiel.DarfFortsetzen(); !e) throw keinSpiel(e);
    Verlangen(spiel.Fortsetzen({}, umfang), befehl, StatusKernfehler);
}

const char* const NachDemSpiel = "status, report, export, dump, handout, ranking, debrief, teams, backups und restore";

void Erlaubt(const Erlaubnis& erlaubnis, const Spiel& spiel, std::string_view befehl, std::string_view sonst) {
    if (erlaubnis) return;
    const std::string hinweis = spiel.AktuellePhase() == Phase::Beendet
                                    ? "; möglich sind nur noch " + std::string(NachDemSpiel)
                                    : std::string(sonst);
    throw Befehlsfehler(std::string(befehl) + ": " + erlaubnis.Text + hinweis);
}
