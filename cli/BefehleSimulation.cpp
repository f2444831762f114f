// The commands of the simulation's lifecycle: new, status, compute, close.
#include <cstdio>
#include <system_error>

#include "Befehle.h"
#include "Befehlsfehler.h"
#include "Hilfe.h"
#include "Sitzung.h"
#include "model/Zeichensatz.h"

namespace {

// The setup dialog's edits for lecturer and venue hold at most 49 characters.
constexpr std::size_t namensgrenze = 49;

std::string StartText(std::string_view utf8, std::string_view option) {
    std::string unzulaessig;
    const std::optional<std::string> text = Cp1252Verlustfrei(utf8, unzulaessig);
    if (!text)
        throw Befehlsfehler(std::string(option) + ": " + unzulaessig +
                            " (die Dateien halten nur Windows-1252-Zeichen)");
    for (char c : *text) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            throw Befehlsfehler(std::string(option) + ": Steuerzeichen (etwa Zeilenumbrüche) sind nicht möglich");
    }
    if (text->size() > namensgrenze)
        throw Befehlsfehler(std::string(option) + ": höchstens " + std::to_string(namensgrenze) + " Zeichen, nicht " +
                            std::to_string(text->size()));
    return *text;
}

void KeineOperanden(const Befehlsargumente& args, std::string_view befehl) {
    if (!args.Operanden.empty())
        throw Befehlsfehler(std::string(befehl) + ": unerwartetes Argument '" + args.Operanden.front() +
                            "' (siehe spindora-cli help " + std::string(befehl) + ")");
}

std::string Zustand(const Sitzung& s) {
    if (s.Beendet()) return "beendet (Periode 6 abgeschlossen)";
    return s.Sim.PeriodeBerechnet ? "berechnet" : "offen";
}

}  // namespace

bool HilfeGezeigt(const Befehlsargumente& args, std::string_view befehl) {
    if (args.Hilfe) Ausgeben(Befehlshilfe(befehl));
    return args.Hilfe;
}

void Ausgeben(std::string_view bytes) {
    const std::size_t geschrieben = std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    if (std::fflush(stdout) != 0 || geschrieben != bytes.size())
        throw Befehlsfehler("die Standardausgabe kann nicht geschrieben werden", StatusKernfehler);
}

int Bestaetigen(const StderrMeldungen& meldungen, const std::string& bestaetigung) {
    if (meldungen.FehlerGemeldet()) return StatusKernfehler;
    Ausgeben(bestaetigung + "\n");
    return StatusErfolg;
}

int BefehlNeu(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(
        aufruf, {{"--companies", true}, {"--modify", false}, {"--dozent", true}, {"--ort", true}});
    if (HilfeGezeigt(args, "new")) return StatusErfolg;
    KeineOperanden(args, "new");

    TPeriodenData daten;
    daten.AnzahlUnternehmen = static_cast<int16_t>(
        args.Hat("--companies") ? NummerLesen(*args.Wert("--companies"), 1, 6, "new: --companies") : 6);
    daten.Dozent = StartText(args.Wert("--dozent").value_or(""), "--dozent");
    daten.Veranstaltungsort = StartText(args.Wert("--ort").value_or(""), "--ort");
    const bool beibehalten = !args.Hat("--modify");

    std::error_code ec;
    std::filesystem::create_directories(aufruf.Ordner, ec);
    OrdnerPruefen(aufruf.Ordner);

    Simulation sim(aufruf.Ordner, IniOrte::FuerSimulation(aufruf.Ordner), meldungen);
    sim.NeueSimulation(daten, beibehalten);
    sim.Speichern();
    return Bestaetigen(meldungen, "Neue Simulation mit " + std::to_string(daten.AnzahlUnternehmen) +
                                      " Unternehmen; Periode " + std::to_string(sim.AktuellePeriode) + " ist offen.");
}

int BefehlStatus(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {});
    if (HilfeGezeigt(args, "status")) return StatusErfolg;
    KeineOperanden(args, "status");
    Sitzung s(aufruf.Ordner, meldungen);
    const TPeriodenData& d = s.AktuellerSlot().Daten;
    std::string text;
    text += "Periode: " + std::to_string(s.Beendet() ? 6 : s.Sim.AktuellePeriode) + "\n";
    text += "Zustand: " + Zustand(s) + "\n";
    text += "Unternehmen: " + std::to_string(s.Sim.AnzahlUnternehmen) + "\n";
    text += "Dozent: " + Cp1252NachUtf8(d.Dozent) + "\n";
    text += "Veranstaltungsort: " + Cp1252NachUtf8(d.Veranstaltungsort) + "\n";
    Ausgeben(text);
    return Endstatus(meldungen);
}

int BefehlBerechnen(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {});
    if (HilfeGezeigt(args, "compute")) return StatusErfolg;
    KeineOperanden(args, "compute");
    Sitzung s(aufruf.Ordner, meldungen);
    s.NichtBeendetPruefen("compute");
    const int periode = s.Sim.AktuellePeriode;
    s.Sim.PeriodeBerechnen();
    s.Speichern();
    return Bestaetigen(meldungen, "Periode " + std::to_string(periode) + " berechnet.");
}

int BefehlAbschliessen(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {});
    if (HilfeGezeigt(args, "close")) return StatusErfolg;
    KeineOperanden(args, "close");
    Sitzung s(aufruf.Ordner, meldungen);
    s.NichtBeendetPruefen("close");
    const int periode = s.Sim.AktuellePeriode;
    if (!s.Sim.PeriodeBerechnet)
        throw Befehlsfehler("close: die Periode " + std::to_string(periode) +
                            " ist nicht berechnet; erst 'compute', dann 'close'");
    s.Sim.PeriodeAbschliessen();
    s.Speichern();
    return Bestaetigen(meldungen,
                       "Periode " + std::to_string(periode) + " abgeschlossen; " +
                           (s.Beendet() ? std::string("das Spiel ist beendet.")
                                        : "Periode " + std::to_string(s.Sim.AktuellePeriode) + " ist offen."));
}
