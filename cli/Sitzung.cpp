// Continuing a saved simulation for one call.
#include "Sitzung.h"

#include <system_error>

#include "Befehlsfehler.h"
#include "persistence/Datendateien.h"

void OrdnerPruefen(const std::filesystem::path& ordner) {
    std::error_code ec;
    if (!std::filesystem::is_directory(ordner, ec))
        throw Befehlsfehler("den Simulationsordner '" + ordner.string() + "' gibt es nicht");
}

namespace {

const std::filesystem::path& GeprueftesOrdner(const std::filesystem::path& ordner) {
    OrdnerPruefen(ordner);
    std::error_code ec;
    if (!std::filesystem::exists(ordner / Startdatei, ec))
        throw Befehlsfehler("im Ordner '" + ordner.string() + "' gibt es keine Simulation (" + Startdatei +
                            " fehlt); eine neue beginnt mit: spindora-cli -C '" + ordner.string() + "' new");
    return ordner;
}

}  // namespace

Sitzung::Sitzung(const std::filesystem::path& ordner, StderrMeldungen& meldungen)
    : Sim(GeprueftesOrdner(ordner), IniOrte::FuerSimulation(ordner), meldungen) {
    if (!Sim.SimulationFortsetzen()) {
        // What the main dialog says when the continuation of its start fails.
        meldungen.Zeigen(
            "Es gab ein Problem beim laden einer alten Simulation.\nBetätigen sie den 'Start'-Schalter "
            "erneut und legen Sie eine neue Simulation an",
            "Information", Symbol::Information);
        throw Befehlsfehler("", StatusKernfehler);
    }
    if (meldungen.FehlerGemeldet()) throw Befehlsfehler("", StatusKernfehler);
    if (Sim.AktuellePeriode < 0 || Sim.AktuellePeriode > 7 || !Sim.Slots[Sim.AktuellePeriode])
        throw Befehlsfehler("die gespeicherte Simulation nennt keine gültige Periode", StatusKernfehler);
}

bool Sitzung::Beendet() const { return Sim.AktuellePeriode >= 7; }

void Sitzung::NichtBeendetPruefen(std::string_view befehl) const {
    if (Beendet())
        throw Befehlsfehler(std::string(befehl) +
                            ": die Periode 6 ist abgeschlossen, das Spiel ist beendet; möglich sind nur noch "
                            "status, dump und report");
}
