// The commands that enter inputs of the current period: set and import.
#include <fstream>
#include <sstream>

#include "Befehle.h"
#include "Befehlsfehler.h"
#include "CsvLeser.h"
#include "Importtabelle.h"
#include "Sitzung.h"
#include "Werteingabe.h"
#include "model/Zeichensatz.h"

namespace {

// FELD=WERT for every operand; all are checked and converted before the
// simulation is touched.
std::vector<Zuweisung> ZuweisungenLesen(const std::vector<std::string>& operanden, bool spielleitung) {
    if (operanden.empty())
        throw Befehlsfehler("set: keine Eingabe angegeben, erwartet FELD=WERT (siehe spindora-cli help set)");
    std::vector<Zuweisung> zuweisungen;
    for (const std::string& op : operanden) {
        const std::size_t gleich = op.find('=');
        if (gleich == std::string::npos)
            throw Befehlsfehler("set: '" + op + "' ist keine Zuweisung, erwartet FELD=WERT");
        const std::string name = op.substr(0, gleich);
        const Eingabefeld* feld = spielleitung ? SLEingabe(name) : UNEingabe(name);
        if (!feld)
            throw Befehlsfehler("set: unbekanntes Feld '" + name + "'; erlaubt sind " +
                                Namensliste(spielleitung ? SLEingaben() : UNEingaben()));
        for (const Zuweisung& z : zuweisungen)
            if (z.Feld == feld) throw Befehlsfehler("set: das Feld " + feld->Name + " ist doppelt angegeben");
        zuweisungen.push_back({feld, WertUmwandeln(*feld, op.substr(gleich + 1), "set: Feld " + feld->Name)});
    }
    return zuweisungen;
}

std::string DateiLesen(const std::filesystem::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) throw Befehlsfehler("import: die Datei '" + pfad.string() + "' kann nicht gelesen werden");
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    if (datei.bad()) throw Befehlsfehler("import: die Datei '" + pfad.string() + "' kann nicht gelesen werden");
    return inhalt.str();
}

}  // namespace

int BefehlSetzen(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {{"--company", true}, {"--leader", false}});
    if (HilfeGezeigt(args, "set")) return StatusErfolg;
    const bool spielleitung = args.Hat("--leader");
    if (spielleitung == args.Hat("--company")) throw Befehlsfehler("set: erwartet entweder --company N oder --leader");
    const std::vector<Zuweisung> zuweisungen = ZuweisungenLesen(args.Operanden, spielleitung);

    Sitzung s(aufruf.Ordner, meldungen);
    s.NichtBeendetPruefen("set");
    TPerioden& slot = s.AktuellerSlot();
    if (spielleitung) {
        TSLParameter& sl = slot.GetSLParameter();
        for (const Zuweisung& z : zuweisungen) WertSetzen(sl, *z.Feld, z.Bits);
    } else {
        const int nummer = NummerLesen(*args.Wert("--company"), 1, s.Sim.AnzahlUnternehmen, "set: Unternehmen");
        TUNParameter& un = slot.GetUNParameter(nummer - 1);
        for (const Zuweisung& z : zuweisungen) WertSetzen(un, *z.Feld, z.Bits);
    }
    s.Speichern();
    return Bestaetigen(meldungen, std::to_string(zuweisungen.size()) + " Wert(e) für Periode " +
                                      std::to_string(s.Sim.AktuellePeriode) + " gesetzt.");
}

int BefehlImport(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {});
    if (HilfeGezeigt(args, "import")) return StatusErfolg;
    if (args.Operanden.size() != 1)
        throw Befehlsfehler("import: erwartet genau eine CSV-Datei (siehe spindora-cli help import)");
    std::string inhalt = DateiLesen(args.Operanden.front());
    // A German spreadsheet saves its CSV in Windows-1252 unless told to use
    // UTF-8; such a sheet is not UTF-8 once it holds an umlaut ("Ökologie:").
    if (!IstUtf8(inhalt)) inhalt = Cp1252NachUtf8(inhalt);
    const CsvTabelle tabelle = CsvLesen(inhalt);

    Sitzung s(aufruf.Ordner, meldungen);
    s.NichtBeendetPruefen("import");
    const std::vector<Importzeile> zeilen = ImportzeilenLesen(tabelle, s.Sim.AnzahlUnternehmen);
    TPerioden& slot = s.AktuellerSlot();
    for (const Importzeile& z : zeilen) {
        TUNParameter& un = slot.GetUNParameter(z.Unternehmen - 1);
        for (const Zuweisung& w : z.Werte) WertSetzen(un, *w.Feld, w.Bits);
    }
    s.Speichern();
    return Bestaetigen(meldungen, "Entscheidungen von " + std::to_string(zeilen.size()) + " Unternehmen für Periode " +
                                      std::to_string(s.Sim.AktuellePeriode) + " übernommen.");
}
