// The commands that enter inputs of the current period: set and import.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "Befehle.h"
#include "Befehlsfehler.h"
#include "CsvLeser.h"
#include "Hilfe.h"
#include "Sitzung.h"
#include "Werteingabe.h"

namespace {

struct Zuweisung {
    const Eingabefeld* Feld;
    uint32_t Bits;
};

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

std::string Spaltenname(std::size_t spalte, const std::string& kopf) {
    return "Spalte " + std::to_string(spalte + 1) + " (\"" + kopf + "\")";
}

// One company's row of a team sheet, checked and converted.
struct Importzeile {
    int Zeilennummer;
    int Unternehmen;  // 1..n
    std::vector<Zuweisung> Werte;
};

bool IstUnternehmensspalte(const std::string& kopf) {
    std::string k = kopf;
    while (!k.empty() && (k.back() == ':' || k.back() == ' ')) k.pop_back();
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k == "unternehmen";
}

std::vector<Importzeile> TabelleLesen(const CsvTabelle& tabelle, int anzahl) {
    if (tabelle.Zeilen.empty()) throw Befehlsfehler("import: die Datei ist leer, erwartet eine Kopfzeile mit den Spalten");
    const CsvZeile& kopf = tabelle.Zeilen.front();

    // The columns: one for the company number, one per decision field.
    std::optional<std::size_t> unternehmensspalte;
    std::vector<const Eingabefeld*> spalten(kopf.Zellen.size(), nullptr);
    std::vector<bool> leereSpalte(kopf.Zellen.size(), false);
    for (std::size_t s = 0; s < kopf.Zellen.size(); ++s) {
        const std::string& name = kopf.Zellen[s];
        if (name.empty()) {
            leereSpalte[s] = true;  // allowed only while the column holds nothing
            continue;
        }
        if (IstUnternehmensspalte(name)) {
            if (unternehmensspalte)
                throw Befehlsfehler("import: Zeile " + std::to_string(kopf.Zeilennummer) + ", " + Spaltenname(s, name) +
                                    ": die Spalte Unternehmen steht doppelt da");
            unternehmensspalte = s;
            continue;
        }
        const Eingabefeld* feld = UNEingabe(name);
        if (!feld)
            throw Befehlsfehler("import: Zeile " + std::to_string(kopf.Zeilennummer) + ", " + Spaltenname(s, name) +
                                ": unbekannte Spalte; erwartet Unternehmen und Entscheidungsfelder (" +
                                Namensliste(UNEingaben()) + " oder ihre Beschriftungen im Dialog)");
        for (std::size_t t = 0; t < s; ++t)
            if (spalten[t] == feld)
                throw Befehlsfehler("import: Zeile " + std::to_string(kopf.Zeilennummer) + ", " + Spaltenname(s, name) +
                                    ": das Feld " + feld->Name + " steht schon in " + Spaltenname(t, kopf.Zellen[t]));
        spalten[s] = feld;
    }
    if (!unternehmensspalte)
        throw Befehlsfehler("import: Zeile " + std::to_string(kopf.Zeilennummer) +
                            ": die Spalte \"Unternehmen\" mit der Nummer des Unternehmens fehlt");

    std::vector<Importzeile> zeilen;
    std::vector<int> zeileVon(anzahl + 1, 0);
    for (std::size_t z = 1; z < tabelle.Zeilen.size(); ++z) {
        const CsvZeile& zeile = tabelle.Zeilen[z];
        const std::string ort = "import: Zeile " + std::to_string(zeile.Zeilennummer);
        for (std::size_t s = kopf.Zellen.size(); s < zeile.Zellen.size(); ++s)
            if (!zeile.Zellen[s].empty())
                throw Befehlsfehler(ort + ", Spalte " + std::to_string(s + 1) + ": ein Wert ohne Spaltenkopf ('" +
                                    zeile.Zellen[s] + "')");
        auto zelle = [&](std::size_t s) { return s < zeile.Zellen.size() ? zeile.Zellen[s] : std::string(); };

        Importzeile import{zeile.Zeilennummer, 0, {}};
        const std::string nummer = zelle(*unternehmensspalte);
        const std::string unternehmensort = ort + ", " + Spaltenname(*unternehmensspalte, kopf.Zellen[*unternehmensspalte]);
        if (nummer.empty()) throw Befehlsfehler(unternehmensort + ": die Nummer des Unternehmens fehlt");
        import.Unternehmen = NummerLesen(nummer, 1, anzahl, unternehmensort + ": Unternehmen");
        if (zeileVon[import.Unternehmen])
            throw Befehlsfehler(unternehmensort + ": Unternehmen " + nummer + " steht schon in Zeile " +
                                std::to_string(zeileVon[import.Unternehmen]));
        zeileVon[import.Unternehmen] = zeile.Zeilennummer;

        for (std::size_t s = 0; s < kopf.Zellen.size(); ++s) {
            if (leereSpalte[s]) {
                if (!zelle(s).empty())
                    throw Befehlsfehler(ort + ", Spalte " + std::to_string(s + 1) + ": ein Wert ohne Spaltenkopf ('" +
                                        zelle(s) + "')");
                continue;
            }
            if (!spalten[s]) continue;
            std::string text = zelle(s);
            // German spreadsheets separate with semicolons and write a decimal comma.
            if (tabelle.Trenner == ';')
                for (char& c : text)
                    if (c == ',') c = '.';
            import.Werte.push_back({spalten[s], WertUmwandeln(*spalten[s], text, ort + ", " + Spaltenname(s, kopf.Zellen[s]))});
        }
        zeilen.push_back(std::move(import));
    }
    for (int u = 1; u <= anzahl; ++u)
        if (!zeileVon[u])
            throw Befehlsfehler("import: das Unternehmen " + std::to_string(u) + " fehlt; erwartet je Unternehmen 1 bis " +
                                std::to_string(anzahl) + " genau eine Zeile");
    return zeilen;
}

}  // namespace

int BefehlSetzen(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {{"--company", true}, {"--leader", false}});
    if (args.Hilfe) {
        Ausgeben(Befehlshilfe("set"));
        return StatusErfolg;
    }
    const bool spielleitung = args.Hat("--leader");
    if (spielleitung == args.Hat("--company"))
        throw Befehlsfehler("set: erwartet entweder --company N oder --leader");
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
    std::printf("%zu Wert(e) für Periode %d gesetzt.\n", zuweisungen.size(), s.Sim.AktuellePeriode);
    std::fflush(stdout);
    return Endstatus(meldungen);
}

int BefehlImport(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {});
    if (args.Hilfe) {
        Ausgeben(Befehlshilfe("import"));
        return StatusErfolg;
    }
    if (args.Operanden.size() != 1)
        throw Befehlsfehler("import: erwartet genau eine CSV-Datei (siehe spindora-cli help import)");
    const CsvTabelle tabelle = CsvLesen(DateiLesen(args.Operanden.front()));

    Sitzung s(aufruf.Ordner, meldungen);
    s.NichtBeendetPruefen("import");
    const std::vector<Importzeile> zeilen = TabelleLesen(tabelle, s.Sim.AnzahlUnternehmen);
    TPerioden& slot = s.AktuellerSlot();
    for (const Importzeile& z : zeilen) {
        TUNParameter& un = slot.GetUNParameter(z.Unternehmen - 1);
        for (const Zuweisung& w : z.Werte) WertSetzen(un, *w.Feld, w.Bits);
    }
    s.Speichern();
    std::printf("Entscheidungen von %zu Unternehmen für Periode %d übernommen.\n", zeilen.size(), s.Sim.AktuellePeriode);
    std::fflush(stdout);
    return Endstatus(meldungen);
}
