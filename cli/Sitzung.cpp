// Continuing a saved simulation for one call, and the game's refusals.
#include "Sitzung.h"

#include <system_error>

#include "Befehlsfehler.h"

void OrdnerPruefen(const std::filesystem::path& ordner) {
    std::error_code ec;
    if (!std::filesystem::is_directory(ordner, ec))
        throw Befehlsfehler("den Simulationsordner '" + ordner.string() + "' gibt es nicht");
}

void OrdnerNehmen(Spiel& spiel, Ordnernutzung nutzung, std::string_view befehl) {
    Verlangen(spiel.OrdnerSperren(nutzung, "spindora-cli " + std::string(befehl)), befehl, StatusKernfehler);
}

void SpielFortsetzen(Spiel& spiel, Ordnernutzung nutzung, std::string_view befehl) {
    OrdnerPruefen(spiel.Ordner());
    if (const Erlaubnis e = spiel.DarfFortsetzen(); !e)
        throw Befehlsfehler(e.Text + "; eine neue beginnt mit: spindora-cli -C '" + spiel.Ordner().string() + "' new");
    OrdnerNehmen(spiel, nutzung, befehl);
    Verlangen(spiel.Fortsetzen(), befehl, StatusKernfehler);
}

void Erlaubt(const Erlaubnis& erlaubnis, const Spiel& spiel, std::string_view befehl, std::string_view sonst) {
    if (erlaubnis) return;
    const std::string_view hinweis =
        spiel.AktuellePhase() == Phase::Beendet
            ? "; möglich sind nur noch status, report, export, dump, handout, ranking, debrief, backups "
              "und restore"
            : sonst;
    throw Befehlsfehler(std::string(befehl) + ": " + erlaubnis.Text + std::string(hinweis));
}
