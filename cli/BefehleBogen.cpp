// The commands that write sheets for spreadsheets: sheet, the decision sheet
// of the current period (or the game leader's), and export, the history of
// the game in the debrief's measures.

#include "Ausgabedatei.h"
#include "Befehle.h"
#include "Befehlsfehler.h"
#include "Sitzung.h"
#include "Tabellenbogen.h"
#include "spiel/Verlauf.h"

namespace {

// A value as the sheet holds it: a decimal with its decimal comma.
std::string Zelle(const Eingabefeld& feld, const std::string& text) {
    const bool dezimal = feld.Art == Eingabeart::Dezimal || feld.Art == Eingabeart::Elastizitaet;
    return dezimal && text != "n.def." ? MitDezimalkomma(text) : text;
}

void Schreiben(const Befehlsargumente& args, const std::string& text, std::string_view befehl) {
    if (const auto datei = args.Wert("-o")) InDateiSchreiben(*datei, text, befehl, args.Hat("--force"));
    else Ausgeben(text);
}

}  // namespace

int BefehlBogen(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args =
        BefehlsargumenteLesen(aufruf, {{"--leader", false}, {"-o", true}, {"--force", false}});
    if (HilfeGezeigt(args, "sheet")) return StatusErfolg;
    KeineOperanden(args, "sheet");
    if (const auto datei = args.Wert("-o")) AusgabezielPruefenOderAbbrechen(*datei, "sheet", args.Hat("--force"));
    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel, Ordnernutzung::Lesen, "sheet");
    Erlaubt(spiel.DarfEingeben(), spiel, "sheet");
    const int n = spiel.AnzahlUnternehmen();

    std::vector<Tabellenzeile> zeilen;
    if (args.Hat("--leader")) {
        zeilen.push_back({"Bezeichnung", "Wert", "Einheit", "Feld"});
        for (const Eingabefeld& f : SLEingaben()) {
            // The extraordinary items of companies that do not take part stay out.
            if (f.Feld->Anzahl > 1 && static_cast<int>(f.Index) >= n) continue;
            zeilen.push_back({f.Bezeichnung, Zelle(f, spiel.SLBogentext(f)), f.Einheit, f.Name});
        }
    } else {
        // The teams decide what the dialog lets the game leader change: not the
        // bought-in goods and the working time it shows disabled. The column
        // Team is theirs; import does not read it.
        Tabellenzeile kopf{"Unternehmen", "Team"};
        for (const Eingabefeld& f : UNEingaben())
            if (!f.Gesperrt) kopf.push_back(f.Beschriftung);
        zeilen.push_back(kopf);
        for (int u = 0; u < n; ++u) {
            Tabellenzeile zeile{std::to_string(u + 1), ""};
            for (const Eingabefeld& f : UNEingaben())
                if (!f.Gesperrt) zeile.push_back(Zelle(f, spiel.UNBogentext(u, f)));
            zeilen.push_back(zeile);
        }
    }
    Schreiben(args, BogenText(zeilen), "sheet");
    return StatusErfolg;
}

int BefehlVerlauf(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {{"-o", true}, {"--force", false}});
    if (HilfeGezeigt(args, "export")) return StatusErfolg;
    KeineOperanden(args, "export");
    if (const auto datei = args.Wert("-o")) AusgabezielPruefenOderAbbrechen(*datei, "export", args.Hat("--force"));
    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel, Ordnernutzung::Lesen, "export");

    // A row per period and company with every measure of the debrief, the
    // market's repeated in each row of its period.
    Tabellenzeile kopf{"Periode", "Geschäftsjahr", "Unternehmen"};
    for (const Messgroesse& m : Messgroessen()) kopf.push_back(Spaltenkopf(m));
    std::vector<Tabellenzeile> zeilen{kopf};
    if (const std::optional<Verlauf> v = VerlaufLesen(spiel))
        for (int k = 0; k <= v->LetztePeriode(); ++k)
            for (int u = 0; u < v->AnzahlUnternehmen(); ++u) {
                Tabellenzeile zeile{std::to_string(k), std::to_string(2000 + k), std::to_string(u + 1)};
                for (const Messgroesse& m : Messgroessen()) zeile.push_back(Exporttext(m, v->Wert(m, k, u)));
                zeilen.push_back(zeile);
            }
    Schreiben(args, BogenText(zeilen), "export");
    return StatusErfolg;
}
