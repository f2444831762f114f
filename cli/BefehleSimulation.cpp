// The commands of the simulation's lifecycle: new, status, compute, close.
#include <cstdio>
#include <system_error>

#include "Befehle.h"
#include "Befehlsfehler.h"
#include "Berichtsperiode.h"
#include "Hilfe.h"
#include "Sitzung.h"
#include "model/Zeichensatz.h"

namespace {

// The name checked as the setup dialog's edit and the files take it; the
// game keeps it in UTF-8 until it starts.
std::string Starttext(std::string_view utf8, std::string_view option) {
    // An option left out arrives as empty text and goes through the same check. A refusal ends the
    // command with the option's name before its text; otherwise the bytes are returned unchanged.
    Verlangen(NamenstextPruefen(utf8), option);
    return std::string(utf8);
}

// The wording of the status line. A game without simulation reads as "offen" like an open period,
// because both phases leave the switch for the last return.
std::string Zustand(const Spiel& spiel) {
    switch (spiel.AktuellePhase()) {
        case Phase::Beendet: return "beendet (Periode 6 abgeschlossen)";
        case Phase::PeriodeBerechnet:
            return spiel.SeitBerechnungGeaendert() ? "berechnet, Eingaben seit der Berechnung geändert" : "berechnet";
        case Phase::PeriodeOffen:
        case Phase::KeineSimulation: break;
    }
    return "offen";
}

// A second line naming the backup the command took, if it took one.
std::string Sicherungshinweis(const Spiel& spiel, const std::string& was) {
    // An empty name means no backup was taken. The result starts with its own line end, so callers
    // append it straight to their sentence.
    if (spiel.LetzteSicherung().empty()) return {};
    return "\n" + was + " liegt in " + Sicherungsordner + "/" + spiel.LetzteSicherung() + ".";
}

}  // namespace

void KeineOperanden(const Befehlsargumente& args, std::string_view befehl) {
    if (!args.Operanden.empty())
        throw Befehlsfehler(std::string(befehl) + ": unerwartetes Argument '" + args.Operanden.front() +
                            "' (siehe spindora-cli help " + std::string(befehl) + ")");
}

// Returns whether --help was given, so that a command can leave with StatusErfolg before it checks
// operands or touches the folder.
bool HilfeGezeigt(const Befehlsargumente& args, std::string_view befehl) {
    if (args.Hilfe) Ausgeben(Befehlshilfe(befehl));
    return args.Hilfe;
}

namespace {

bool Geschrieben(std::string_view bytes) {
    // stdout is buffered, so a full count from fwrite proves little by itself; a full disk may
    // show up at the flush. Both have to succeed.
    const std::size_t geschrieben = std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return std::fflush(stdout) == 0 && geschrieben == bytes.size();
}

}  // namespace

void Ausgeben(std::string_view bytes) {
    if (!Geschrieben(bytes)) throw Befehlsfehler("die Standardausgabe kann nicht geschrieben werden", StatusKernfehler);
}

void Warnen(std::span<const std::string> warnungen, std::string_view befehl) {
    for (const std::string& w : warnungen) AufStandardfehler(std::string(befehl) + ": Warnung: " + w);
}

int Bestaetigen(const Spiel& spiel, const Ergebnis& ausgang, const std::string& bestaetigung) {
    // Comes first because a step that failed must not be confirmed. Befehlsfehler carries the
    // outcome unchanged, so one already reported keeps its mark.
    if (!ausgang) throw Befehlsfehler(ausgang, StatusKernfehler);
    // Geschrieben instead of Ausgeben, because Ausgeben would throw with status 1, which stands
    // for a failure of the core, while here the step is already saved. Hence status 3 and the
    // confirmation on standard error.
    if (!Geschrieben(bestaetigung + "\n")) {
        AufStandardfehler(
            "spindora-cli: die Standardausgabe kann nicht geschrieben werden; der Schritt ist trotzdem "
            "gespeichert: " +
            bestaetigung);
        return StatusGelandet;
    }
    // A step that finds every file as it would write it writes nothing.
    if (spiel.SchrittUnveraendert()) Hinweisen("nichts geändert: die Dateien des Spiels stehen schon so");
    // The confirmation has been printed by now; an unfinished step still changes the status from 0
    // to 3.
    return spiel.SchrittUnvollendet() ? StatusGelandet : StatusErfolg;
}

int BefehlNeu(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(
        aufruf, {{"--companies", true}, {"--modify", false}, {"--dozent", true}, {"--ort", true}, {"--force", false}});
    if (HilfeGezeigt(args, "new")) return StatusErfolg;
    KeineOperanden(args, "new");

    Startangaben angaben;
    // Without --companies the number preset in Startangaben stays.
    if (const auto n = args.Wert("--companies"))
        angaben.AnzahlUnternehmen = NummerLesen(*n, 1, HoechstzahlUnternehmen, "new: --companies");
    angaben.Dozent = Starttext(args.Wert("--dozent").value_or(""), "--dozent");
    angaben.Veranstaltungsort = Starttext(args.Wert("--ort").value_or(""), "--ort");
    // The option is the reverse of the field: without --modify the predefined starting solution is
    // kept.
    angaben.AusgangsloesungBeibehalten = !args.Hat("--modify");
    angaben.VorhandenesSpielErsetzen = args.Hat("--force");

    // The overload with an error code does not throw; whether the folder can be used is left to
    // OrdnerPruefen.
    std::error_code ec;
    std::filesystem::create_directories(aufruf.Ordner, ec);
    OrdnerPruefen(aufruf.Ordner);

    Spiel spiel(aufruf.Ordner, meldungen);
    OrdnerNehmen(spiel, Ordnernutzung::Aendern, "new");
    if (const Erlaubnis e = spiel.DarfNeuBeginnen(angaben); !e)
        throw Befehlsfehler("new: " + e.Text + "; mit --force wird es in die Sicherungen gelegt und ersetzt");
    // The old game goes (into the backups) and the new one is saved in one
    // step: a new game that fails to be saved leaves the old one in the folder.
    Ergebnis neu;
    // neu lives outside the lambda so that a refusal by Neu can be told from a failed save
    // afterwards. When Neu fails, Speichern is skipped and the step gets that same outcome.
    const Ergebnis gespeichert = spiel.InEinemSchritt([&] {
        neu = spiel.Neu(angaben);
        return neu ? spiel.Speichern() : neu;
    });
    // A refusal not yet shown ends with status 2 and the prefix "new"; one shown already passes on
    // to Bestaetigen, which throws it with status 1.
    if (!neu && !neu.SchonGemeldet) throw Befehlsfehler("new: " + neu.Text);
    return Bestaetigen(spiel, gespeichert,
                       "Neue Simulation mit " + std::to_string(angaben.AnzahlUnternehmen) + " Unternehmen; Periode " +
                           std::to_string(spiel.AktuellePeriode()) + " ist offen." +
                           Sicherungshinweis(spiel, "Das vorige Spiel"));
}

int BefehlStatus(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {});
    if (HilfeGezeigt(args, "status")) return StatusErfolg;
    KeineOperanden(args, "status");
    Spiel spiel(aufruf.Ordner, meldungen);
    // The state of play alone: the start data and the current period's files.
    SpielFortsetzen(spiel, Ordnernutzung::Lesen, "status", Spiel::Lesumfang::Spielstand);
    const TPeriodenData& d = spiel.Startdaten(spiel.AktuellePeriode());
    std::string text;
    text += "Periode: " + std::to_string(spiel.GezeigtePeriode()) + "\n";
    text += "Zustand: " + Zustand(spiel) + "\n";
    text += "Unternehmen: " + std::to_string(spiel.AnzahlUnternehmen()) + "\n";
    // The names come from start.dat, which anything may have written.
    text += "Dozent: " + Steuerzeichenfrei(Cp1252NachUtf8(d.Dozent)) + "\n";
    text += "Veranstaltungsort: " + Steuerzeichenfrei(Cp1252NachUtf8(d.Veranstaltungsort)) + "\n";
    // Teams without a name are skipped, and the numbers count from 1: names for companies 1 and 3
    // alone give "1 Alpha; 3 Gamma".
    std::string teams;
    for (int u = 0; u < spiel.AnzahlUnternehmen(); ++u)
        if (const std::string name = spiel.Teamname(u); !name.empty())
            teams += (teams.empty() ? "" : "; ") + std::to_string(u + 1) + " " + Steuerzeichenfrei(name);
    text += "Teams: " + (teams.empty() ? std::string("ohne Namen") : teams) + "\n";
    if (spiel.DarfEingeben()) text += "Noch ohne Bogen: " + Unternehmensliste(spiel.FehlendeBoegen()) + "\n";
    Ausgeben(text);
    return StatusErfolg;
}

int BefehlBerechnen(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {});
    if (HilfeGezeigt(args, "compute")) return StatusErfolg;
    KeineOperanden(args, "compute");
    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel, Ordnernutzung::Aendern, "compute");
    // A refused computation shows what the core adds to its reason (a
    // snapshot that cannot be opened).
    if (const Erlaubnis e = spiel.DarfBerechnen(); !e) {
        // Called for what it reports, its result is dropped; Erlaubt then takes the reason from e.
        spiel.Berechnen();
        Erlaubt(e, spiel, "compute");
    }
    const int periode = spiel.AktuellePeriode();
    // The snapshot, the computed records and the start data land together.
    Ergebnis berechnet;
    const Ergebnis gespeichert = spiel.InEinemSchritt([&] {
        berechnet = spiel.Berechnen();
        return spiel.Speichern();
    });
    // A failed computation outweighs the outcome of the save, so its reason is the one shown.
    return Bestaetigen(spiel, berechnet ? gespeichert : berechnet,
                       "Periode " + std::to_string(periode) + " berechnet.");
}

int BefehlAbschliessen(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {});
    if (HilfeGezeigt(args, "close")) return StatusErfolg;
    KeineOperanden(args, "close");
    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel, Ordnernutzung::Aendern, "close");
    Erlaubt(spiel.DarfAbschliessen(), spiel, "close", "; erst 'compute', dann 'close'");
    // Read before the step, since closing moves the game on: after closing period 3 the message
    // names 3 as closed and takes the open period from a fresh call.
    const int periode = spiel.AktuellePeriode();
    Ergebnis abgeschlossen;
    const Ergebnis gespeichert = spiel.InEinemSchritt([&] {
        abgeschlossen = spiel.Abschliessen();
        return spiel.Speichern();
    });
    return Bestaetigen(spiel, abgeschlossen ? gespeichert : abgeschlossen,
                       "Periode " + std::to_string(periode) + " abgeschlossen; " +
                           (spiel.AktuellePhase() == Phase::Beendet
                                ? "das Spiel ist beendet; möglich sind noch " + std::string(NachDemSpiel) + "."
                                : "Periode " + std::to_string(spiel.AktuellePeriode()) + " ist offen.") +
                           Sicherungshinweis(spiel, "Der Stand davor"));
}
