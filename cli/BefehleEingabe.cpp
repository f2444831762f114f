// The commands that enter inputs of the current period: set and import.
#include <fstream>
#include <sstream>

#include "Befehle.h"
#include "Befehlsfehler.h"
#include "CsvLeser.h"
#include "Sitzung.h"
#include "model/Zeichensatz.h"

namespace {

// FELD=WERT for every operand; all are checked and converted before the
// simulation is touched, in the order they stand.
std::vector<Texteingabe> EingabenLesen(const std::vector<std::string>& operanden, bool spielleitung) {
    // Without this check an empty list would pass the loop and the final check, and the command
    // would save without having set anything.
    if (operanden.empty())
        throw Befehlsfehler("set: keine Eingabe angegeben, erwartet FELD=WERT (siehe spindora-cli help set)");
    // Tries the conversion only for its error. The converted values are dropped, and the caller
    // passes the texts on to the game.
    auto pruefen = [spielleitung](const std::vector<Texteingabe>& eingaben) {
        std::vector<Zuweisung> zuweisungen;
        const Ergebnis e = spielleitung ? SLZuweisungenLesen(eingaben, Eingabeform::Befehlszeile, zuweisungen)
                                        : UNZuweisungenLesen(eingaben, Eingabeform::Befehlszeile, zuweisungen);
        if (!e) throw Befehlsfehler("set: " + e.Text);
    };
    std::vector<Texteingabe> eingaben;
    for (const std::string& op : operanden) {
        const std::size_t gleich = op.find('=');
        if (gleich == std::string::npos) {
            pruefen(eingaben);  // a wrong value before it is named first
            throw Befehlsfehler("set: '" + op + "' ist keine Zuweisung, erwartet FELD=WERT");
        }
        // The split is at the first '=', so "A=B=C" gives the name "A" and the value "B=C". "A="
        // gives an empty value, which is left to the check below.
        eingaben.push_back({op.substr(0, gleich), op.substr(gleich + 1)});
    }
    pruefen(eingaben);
    return eingaben;
}

std::string DateiLesen(const std::filesystem::path& pfad) {
    // Binary mode keeps the bytes as they are, since the caller still has to find out their
    // encoding.
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) throw Befehlsfehler("import: die Datei '" + pfad.string() + "' kann nicht gelesen werden");
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    if (datei.bad()) throw Befehlsfehler("import: die Datei '" + pfad.string() + "' kann nicht gelesen werden");
    return inhalt.str();
}

}  // namespace

// Checks what can be checked without a game first, then opens it, sets the values and saves. The
// order matters: a mistyped field or value ends the command before the folder is touched.
int BefehlSetzen(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {{"--company", true}, {"--leader", false}});
    if (HilfeGezeigt(args, "set")) return StatusErfolg;
    const bool spielleitung = args.Hat("--leader");
    // Equal means both options or neither, and both cases are refused. After this line --company
    // is present whenever spielleitung is false, which the dereference further down relies on.
    if (spielleitung == args.Hat("--company")) throw Befehlsfehler("set: erwartet entweder --company N oder --leader");
    const std::vector<Texteingabe> eingaben = EingabenLesen(args.Operanden, spielleitung);

    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel);
    Erlaubt(spiel.DarfEingeben(), spiel, "set");
    Ergebnis gesetzt;
    if (spielleitung) {
        gesetzt = spiel.SLEingabenSetzen(eingaben);
    } else {
        // The upper limit is the number of companies in this game, so the number can be checked
        // only once the game is open. The game itself counts companies from 0.
        const int nummer = NummerLesen(*args.Wert("--company"), 1, spiel.AnzahlUnternehmen(), "set: Unternehmen");
        gesetzt = spiel.UNEingabenSetzen(nummer - 1, eingaben);
    }
    // Has to stand before Speichern, so that refused inputs end the command without a save.
    if (!gesetzt) throw Befehlsfehler("set: " + gesetzt.Text);
    return Bestaetigen(static_cast<bool>(spiel.Speichern()), std::to_string(eingaben.size()) + " Wert(e) für Periode " +
                                                                 std::to_string(spiel.AktuellePeriode()) + " gesetzt.");
}

// Reads, decodes and parses the whole file before opening the game, so an unreadable or malformed
// sheet leaves the simulation alone.
int BefehlImport(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {});
    if (HilfeGezeigt(args, "import")) return StatusErfolg;
    if (args.Operanden.size() != 1)
        throw Befehlsfehler("import: erwartet genau eine CSV-Datei (siehe spindora-cli help import)");
    std::string inhalt = DateiLesen(args.Operanden.front());
    // A German spreadsheet saves its CSV in Windows-1252 unless told to use
    // UTF-8; such a sheet is not UTF-8 once it holds an umlaut ("Ökologie:").
    if (!IstUtf8(inhalt)) inhalt = Cp1252NachUtf8(inhalt);
    const Entscheidungsbogen bogen = CsvLesen(inhalt);

    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel);
    Erlaubt(spiel.DarfEingeben(), spiel, "import");
    // The sheet is taken over in memory first; an error ends the command here, before Speichern is
    // reached.
    if (const Ergebnis e = spiel.BogenUebernehmen(bogen); !e) throw Befehlsfehler("import: " + e.Text);
    // The sheet holds every company exactly once.
    return Bestaetigen(static_cast<bool>(spiel.Speichern()),
                       "Entscheidungen von " + std::to_string(spiel.AnzahlUnternehmen()) + " Unternehmen für Periode " +
                           std::to_string(spiel.AktuellePeriode()) + " übernommen.");
}
