// The commands that write sheets for spreadsheets: sheet, the decision sheet
// of the current period (or the game leader's), and export, the history of
// the game.
#include <charconv>
#include <cmath>

#include "Ausgabedatei.h"
#include "Befehle.h"
#include "Befehlsfehler.h"
#include "Sitzung.h"
#include "Tabellenbogen.h"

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

// A float of the records exactly, with the fewest digits that read back to it.
std::string Zahl(float wert) {
    if (!std::isfinite(wert)) return "n.def.";
    char puffer[128];
    return MitDezimalkomma(
        std::string(puffer, std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed).ptr));
}

// A grade as the report prints it, without its trailing blanks.
std::string Note(std::string note) {
    note.erase(note.find_last_not_of(' ') + 1);
    return note;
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

    std::vector<Tabellenzeile> zeilen = {{"Periode",
                                          "Geschäftsjahr",
                                          "Unternehmen",
                                          "Preis (DM/m)",
                                          "Absatz (Mio. m)",
                                          "Marktanteil Menge (%)",
                                          "Marktanteil Wert (%)",
                                          "Umsatz (Mio. DM)",
                                          "Jahresüberschuss vor Steuern (Mio. DM)",
                                          "Jahresüberschuss nach Steuern (Mio. DM)",
                                          "Kasse (Mio. DM)",
                                          "Eigenkapital (Mio. DM)",
                                          "Bilanzsumme (Mio. DM)",
                                          "Eigenkapitalquote (%)",
                                          "Note Eigenkapitalquote",
                                          "Schuldentilgungsdauer (Jahre)",
                                          "Note Schuldentilgungsdauer",
                                          "Cash-flow-Rate (%)",
                                          "Note Cash-flow-Rate",
                                          "Gesamtkapitalrentabilität (%)",
                                          "Note Gesamtkapitalrentabilität",
                                          "Fertigungspersonal",
                                          "Vertriebspersonal",
                                          "Verwaltungspersonal",
                                          "Maschinen"}};
    for (int k = 0; k <= spiel.LetzteBerechnetePeriode(); ++k)
        for (int u = 0; u < spiel.AnzahlUnternehmen(); ++u) {
            const TUNParameter& un = spiel.UNParameter(k, u);
            const Kennzahlenwerte z = spiel.Kennzahlen(k, u);
            zeilen.push_back({std::to_string(k),
                              std::to_string(2000 + k),
                              std::to_string(u + 1),
                              Zahl(un.Preis),
                              Zahl(un.Absatz),
                              Zahl(un.MarktanteilMenge),
                              Zahl(un.MarktanteilWert),
                              Zahl(un.Umsatzerloese),
                              Zahl(un.JahresueberschussVorSteuern),
                              Zahl(un.JahresueberschussNachSteuern),
                              Zahl(un.Kasse),
                              Zahl(un.Eigenkapital),
                              Zahl(un.Bilanzsumme),
                              Zahl(z.Eigenkapitalquote),
                              Note(z.NoteEigenkapitalquote),
                              Zahl(z.Schuldentilgungsdauer),
                              Note(z.NoteSchuldentilgungsdauer),
                              Zahl(z.CashflowRate),
                              Note(z.NoteCashflowRate),
                              Zahl(z.Gesamtkapitalrentabilitaet),
                              Note(z.NoteGesamtkapitalrentabilitaet),
                              std::to_string(un.Fertigungspersonal),
                              std::to_string(un.Vertriebspersonal),
                              std::to_string(un.Verwaltungspersonal),
                              std::to_string(un.VorhandeneMaschinen)});
        }
    Schreiben(args, BogenText(zeilen), "export");
    return StatusErfolg;
}
