// The hand-in in the classroom on the command line: serve runs the teams'
// web server until Ctrl+C, codes lists the teams' codes or prints their slips,
// submissions lists what was handed in, accept takes it into the inputs. The
// server and the slips need Qt: they run in the command line's part with Qt
// (cli/Qtteil.h, cli/Abgabeteil.cpp).
#include "BefehleAbgabe.h"

#include <cstdio>

#include "Befehle.h"
#include "Befehlsfehler.h"
#include "Qtteil.h"
#include "Sitzung.h"
#include "model/Zeichensatz.h"
#include "spiel/Unternehmensname.h"

// Carries out the hand-in commands on the command line. Each one parses its options, answers
// --help and rejects operands before a game is opened, so a wrong call touches no folder. serve,
// and codes with -o, then pass the same arguments to the Qt part, which opens the game itself; the
// others open a Spiel here and print text. CodesHolen and Standzeile are used on both sides, which
// keeps codes and status lines alike.
int AbgabeportLesen(const Befehlsargumente& args, std::string_view befehl) {
    const auto p = args.Wert("--port");
    return p ? NummerLesen(*p, 0, 65535, std::string(befehl) + ": Port") : Standardport;
}

namespace {

// "Preis 5,7 -> 5,9; Vertrieb 30 -> 31"
std::string Unterschiede(const Abgabe& a) {
    std::string text;
    for (const Abgabeunterschied& u : a.Unterschiede)
        text += (text.empty() ? "" : "; ") + u.Feld->Name + " " + u.Bisher + " -> " + u.Abgegeben;
    // No differences means the submission equals the saved inputs.
    return text.empty() ? "wie die gespeicherten Eingaben" : text;
}

}  // namespace

std::string Standzeile(const Abgabe& a, std::string_view teamname) {
    std::string text = Steuerzeichenfrei(Unternehmensanzeige(a.Unternehmen, teamname)) + ": ";
    // The order of these tests decides the wording. A waiting submission is shown even if the
    // count is 0.
    if (a.Stand.Abgaben == 0 && !a.Wartet) return text + "nichts abgegeben";
    text += "abgegeben um " + a.Stand.Zuletzt +
            (a.Stand.Abgaben > 1 ? " (" + std::to_string(a.Stand.Abgaben) + " Abgaben)" : "");
    // A company that hands in again after an acceptance has both Uebernommen and Wartet set; it
    // must show as waiting, so this case requires that nothing waits.
    if (!a.Stand.Uebernommen.empty() && !a.Wartet) return text + ", übernommen um " + a.Stand.Uebernommen;
    // Tested before Wartet, so a damaged file is named as such and its differences are not listed.
    if (a.Unlesbar) return text + ", die Abgabedatei ist beschädigt";
    if (a.Wartet) return text + ", wartet: " + Unterschiede(a);
    return text;
}

int BefehlServe(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {{"--port", true}, {"--address", true}});
    if (HilfeGezeigt(args, "serve")) return StatusErfolg;
    KeineOperanden(args, "serve");
    // The result is dropped on purpose: a bad port ends the call before the Qt part is prepared,
    // and Bedienen reads the value again.
    AbgabeportLesen(args, "serve");
    QtTeilBereitstellen(aufruf);
    return Bedienen(aufruf, args, meldungen);
}

int BefehlCodes(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(
        aufruf, {{"-o", true}, {"--force", false}, {"--renew", false}, {"--port", true}, {"--address", true}});
    if (HilfeGezeigt(args, "codes")) return StatusErfolg;
    KeineOperanden(args, "codes");
    AbgabeportLesen(args, "codes");
    // The slips are a PDF file.
    if (args.Hat("-o")) {
        // This branch returns before the Spiel below is constructed, since CodezettelAusgeben
        // opens the same folder on its own.
        QtTeilBereitstellen(aufruf);
        return CodezettelAusgeben(aufruf, args, meldungen);
    }
    Spiel spiel(aufruf.Ordner, meldungen);
    const Teamcodes codes = CodesHolen(spiel, args);
    std::string text;
    // The team's name after its code, where names differ in width.
    for (std::size_t u = 0; u < codes.Codes.size(); ++u) {
        // Companies count from 0 inside and from 1 in the output, so u = 0 prints as "1"; a team
        // without a name gets no trailing blanks.
        const std::string name = spiel.Teamname(static_cast<int>(u));
        text +=
            std::to_string(u + 1) + "  " + codes.Codes[u] + (name.empty() ? "" : "  " + Steuerzeichenfrei(name)) + "\n";
    }
    Ausgeben(text);
    return StatusErfolg;
}

Teamcodes CodesHolen(Spiel& spiel, const Befehlsargumente& args) {
    // Codes are made, or renewed, with the game.
    SpielFortsetzen(spiel, Ordnernutzung::Aendern, "codes");
    // Renewal comes before the fetch, so the codes returned are the new ones.
    if (args.Hat("--renew")) Verlangen(spiel.TeamcodesErneuern(), "codes", StatusKernfehler);
    const Wertergebnis<Teamcodes> codes = spiel.TeamcodesHolen();
    Verlangen(codes, "codes", StatusKernfehler);
    return codes.Wert();
}

int BefehlAbgaben(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {{"--log", false}});
    if (HilfeGezeigt(args, "submissions")) return StatusErfolg;
    KeineOperanden(args, "submissions");
    Spiel spiel(aufruf.Ordner, meldungen);
    // Listing opens the folder for reading only, unlike codes and accept.
    SpielFortsetzen(spiel, Ordnernutzung::Lesen, "submissions");
    Erlaubt(spiel.DarfAbgabeAnnehmen(), spiel, "submissions");
    const int q = spiel.PeriodeAnDerReihe();
    if (args.Hat("--log")) {
        Ausgeben(spiel.Abgabeprotokoll(q));
        return StatusErfolg;
    }
    std::string text = "Abgaben für Periode " + std::to_string(q) + ":\n";
    for (const Abgabe& a : spiel.Abgaben()) text += Standzeile(a, spiel.Teamname(a.Unternehmen)) + "\n";
    Ausgeben(text);
    return StatusErfolg;
}

int BefehlAnnehmen(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {{"--company", true}});
    if (HilfeGezeigt(args, "accept")) return StatusErfolg;
    KeineOperanden(args, "accept");
    // A first check against the fixed maximum, possible before the game is open; the real number
    // of companies is checked below.
    if (const auto n = args.Wert("--company")) NummerLesen(*n, 1, HoechstzahlUnternehmen, "accept: Unternehmen");
    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel, Ordnernutzung::Aendern, "accept");
    Erlaubt(spiel.DarfEingeben(), spiel, "accept");
    std::vector<int> firmen;
    if (const auto n = args.Wert("--company"))
        firmen.push_back(NummerLesen(*n, 1, spiel.AnzahlUnternehmen(), "accept: Unternehmen") - 1);
    // With --company this is 1. Otherwise firmen stays empty, which stands for all waiting
    // submissions, and the loop adds 1 for each: two waiting among five companies give 2. It is
    // counted before the acceptance, while Wartet still shows the state it starts from.
    std::size_t anzahl = firmen.size();
    if (firmen.empty())
        for (const Abgabe& a : spiel.Abgaben()) anzahl += a.Wartet;
    const Wertergebnis<Warnungen> e = spiel.AbgabenUebernehmen(firmen);
    // Only a failure nobody has reported yet ends here; one already reported goes on to
    // Bestaetigen, which sets the exit status without a second message from this line.
    if (!e.Erfolg && !e.SchonGemeldet) Verlangen(e, "accept");
    if (e) Warnen(e.Wert(), "accept");
    std::string text = "Abgaben von " + std::to_string(anzahl) + " Unternehmen für Periode " +
                       std::to_string(spiel.PeriodeAnDerReihe()) + " übernommen.";
    if (spiel.SeitBerechnungGeaendert())
        text += "\nDie Periode ist seit ihrer Berechnung geändert; compute berechnet sie neu.";
    // The text is built even after a failure; Bestaetigen prints it only if e succeeded.
    return Bestaetigen(spiel, e, text);
}
