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
    // The start data cannot tell "period 5 closed" from "period 6 closed": both
    // name slot 6 as filled by a close. Closing period 6 gave slot 6's
    // game-leader record the defaults of slot number 8 on its way into slot 7,
    // so IniNummer 8 there means the game is over. The program would then be
    // at period 7 with slot 7 holding the carry; rebuild exactly that, so that
    // the report slot and the refusal to compute again are the same as in one
    // run (slot 6 already holds those defaults, applying them again changes
    // nothing).
    if (Sim.AktuellePeriode == 6 && Sim.PeriodeAbgeschlossen && Sim.Slots[6] && Sim.Slots[7] &&
        Sim.Slots[6]->Spielleitung->Parameter.IniNummer == 8) {
        Uebernehmen(*Sim.Slots[7], *Sim.Slots[6], true, Sim.Orte());
        Sim.AktuellePeriode = 7;
    }
    // A new simulation whose initial situation is to be modified is saved
    // with period 0 open, which the start data cannot tell from period 0
    // computed. Only a computation writes the snapshot, and a new simulation
    // removes the old one: without temp.dat period 0 has not been computed.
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
