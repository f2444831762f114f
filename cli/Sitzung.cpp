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
    if (!Sim.SimulationFortsetzen() || meldungen.FehlerGemeldet())
        throw Befehlsfehler("", StatusKernfehler);
    if (Sim.AktuellePeriode < 0 || Sim.AktuellePeriode > 7 || !Sim.Slots[Sim.AktuellePeriode])
        throw Befehlsfehler("die gespeicherte Simulation nennt keine gültige Periode", StatusKernfehler);
    ZustandDesProgrammlaufsHerstellen();
}

void Sitzung::ZustandDesProgrammlaufsHerstellen() {
    // The start data hold one copy of the slots' start data, so a continuation
    // gives every slot the same flags. In the program run that saved them,
    // slots 1 up to the current one were filled by closing the period before
    // (Abgeschlossen), the rest were not, and no slot carries the saved mark
    // Reserviert (only the file does). Closing period 6 writes the start data
    // from slot 6's own record, so its flag must be right.
    const int q = Sim.AktuellePeriode;
    for (int k = 0; k < 8; ++k) {
        if (!Sim.Slots[k]) continue;
        TPeriodenData& d = Sim.Slots[k]->Daten;
        d.Reserviert = 0;
        d.Abgeschlossen = k >= 1 && k <= q;
    }

    // A new simulation whose initial situation is to be modified is saved
    // with period 0 open, which the start data cannot tell from period 0
    // computed (a finished game the continuation recognises itself). Only a
    // computation writes the snapshot, and a new simulation removes the old
    // one: without temp.dat period 0 has not been computed, and closing it
    // must be refused as in the program run that saved it.
    std::error_code ec;
    if (Sim.AktuellePeriode == 0 && Sim.PeriodeBerechnet && !std::filesystem::exists(Sim.Ordner() / Schnappschussdatei, ec))
        Sim.PeriodeBerechnet = false;
}

bool Sitzung::Beendet() const { return Sim.AktuellePeriode >= 7; }

void Sitzung::NichtBeendetPruefen(std::string_view befehl) const {
    if (Beendet())
        throw Befehlsfehler(std::string(befehl) +
                            ": die Periode 6 ist abgeschlossen, das Spiel ist beendet; möglich sind nur noch "
                            "status, dump und report");
}
