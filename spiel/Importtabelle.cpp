// Reading a sheet: its title line, its columns mapped onto the input fields,
// every row checked and converted before anything is stored.
#include "spiel/Importtabelle.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "model/Zeichensatz.h"
#include "spiel/Periodennamen.h"

namespace {

// Turns the cells of a sheet into checked field values, or into a refusal that names the place of
// the fault. TitelzeileAbtrennen has to run first, because BogenartErkennen and both readers take
// the first remaining row as the column heads. A reader maps the heads to columns, gathers the
// text cells of its value columns into one Zahlumfeld, and then converts cell by cell through
// ZelleUmwandeln. It stops at the first fault and returns no partial list. The values held so far
// come in through the bisher callback.
std::string Spaltenname(std::size_t spalte, const Zellinhalt& kopf) {
    return "Spalte " + std::to_string(spalte + 1) + " (\"" + kopf.Text + "\")";
}

// A column head without the colon and blanks at its end, in small letters.
std::string Kopfform(std::string_view kopf) {
    while (!kopf.empty() && (kopf.back() == ':' || kopf.back() == ' ')) kopf.remove_suffix(1);
    // Blanks before the head stay: "Kurs : " becomes "kurs", but " Kurs" keeps its blank and
    // matches nothing.
    return Kleinschreibung(kopf);
}

bool IstUnternehmensspalte(const Zellinhalt& kopf) { return Kopfform(kopf.Text) == "unternehmen"; }

// Teams write their name beside the company number.
bool IstNamensspalte(const Zellinhalt& kopf) {
    const std::string k = Kopfform(kopf.Text);
    return k == "team" || k == "teamname" || k == "name";
}

// The name must be given in small letters, since only the heads go through Kopfform. With repeated
// heads the leftmost column wins.
std::optional<std::size_t> Spalte(const Bogenzeile& kopf, std::string_view name) {
    for (std::size_t s = 0; s < kopf.Zellen.size(); ++s)
        if (Kopfform(kopf.Zellen[s].Text) == name) return s;
    return std::nullopt;
}

// Rows may be shorter than the head, so a column past the row's end reads as an empty cell. That
// cell is static because the caller gets a reference that must outlive the call.
const Zellinhalt& Zelle(const Bogenzeile& zeile, std::size_t s) {
    static const Zellinhalt leer;
    return s < zeile.Zellen.size() ? zeile.Zellen[s] : leer;
}

// The index s must lie within the head row; it is used unchecked to quote the head.
Ergebnis Kopfzeilenfehler(const Bogenzeile& kopf, std::size_t s, const std::string& text) {
    return Ergebnis::Abgelehnt("Zeile " + std::to_string(kopf.Zeilennummer) + ", " + Spaltenname(s, kopf.Zellen[s]) +
                               ": " + text);
}

// Cells beyond the head, or under an empty head, must be empty.
Ergebnis OhneKopfPruefen(const Bogenzeile& kopf, const Bogenzeile& zeile) {
    // Runs over the row's cells, not the head's, so that a value to the right of the last head is
    // found too. The size test must stay before the access to kopf.Zellen[s], which it guards.
    for (std::size_t s = 0; s < zeile.Zellen.size(); ++s)
        if ((s >= kopf.Zellen.size() || kopf.Zellen[s].Leer()) && !zeile.Zellen[s].Leer())
            return Ergebnis::Abgelehnt("Zeile " + std::to_string(zeile.Zeilennummer) + ", Spalte " +
                                       std::to_string(s + 1) + ": ein Wert ohne Spaltenkopf ('" + zeile.Zellen[s].Text +
                                       "')");
    return Ergebnis::Ok();
}

// What the text cells of a column tell about the sheet's numbers.
void TexteSammeln(std::vector<std::string>& texte, const Zellinhalt& zelle) {
    if (!zelle.Zahl) texte.push_back(zelle.Text);
}

// Text of blanks alone returns early, because substr would throw at position npos. For " 3 " both
// searches give 1, so the length is 1 - 1 + 1 = 1 and "3" remains.
std::string Beschnitten(std::string text) {
    const std::size_t anfang = text.find_first_not_of(" \t");
    if (anfang == std::string::npos) return {};
    return text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
}

// These texts both write the title line and recognise it on reading, so changing one means that
// sheets already written no longer count as having a title line.
const char* const titelEntscheidungen = "Entscheidungsbogen";
const char* const titelSpielleitung = "Spielleitungsbogen";

}  // namespace

// Without a precision, to_chars writes the shortest digits that read back as the same double, with
// a point in every locale. A stored 1 thus gets the text "1", which lets the company number and
// the period be read from Text whether the cell held text or a number.
Zellinhalt Zellinhalt::AusZahl(double zahl, bool prozent) {
    char puffer[64];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, zahl).ptr;
    Zellinhalt z(std::string(puffer, ende));
    z.Zahl = zahl;
    z.Prozent = prozent;
    return z;
}

// After the kind of sheet the cells come in pairs of name and value, the layout
// TitelzeileAbtrennen looks for.
std::vector<std::string> Titelzeile(bool spielleitung, const Bogenkopf& kopf, std::optional<int> unternehmen) {
    std::vector<std::string> zeile = {spielleitung ? titelSpielleitung : titelEntscheidungen,
                                      "Kurs",
                                      kopf.Kurs,
                                      "Periode",
                                      std::to_string(kopf.Periode),
                                      "Geschäftsjahr",
                                      std::to_string(GeschaeftsjahrDerPeriode(kopf.Periode))};
    if (unternehmen) zeile.insert(zeile.end(), {"Unternehmen", std::to_string(*unternehmen)});
    return zeile;
}

Ergebnis TitelzeileAbtrennen(Entscheidungsbogen& bogen) {
    // An empty sheet is no fault here; the readers refuse it with their own message.
    if (bogen.Zeilen.empty() || bogen.Zeilen.front().Zellen.empty()) return Ergebnis::Ok();
    const Bogenzeile& titel = bogen.Zeilen.front();
    const std::string art = Kopfform(titel.Zellen.front().Text);
    // Any other first cell means there is no title line: the row stays as the column heads and
    // Kopf is left untouched.
    if (art != Kleinschreibung(titelEntscheidungen) && art != Kleinschreibung(titelSpielleitung)) return Ergebnis::Ok();
    Bogenkopf kopf;
    bool periode = false;
    // Moves on by one cell, not by pairs, so a name is found even if an extra cell shifts what
    // follows. The bound s + 1 keeps a name in the last cell from reading a value past the end.
    for (std::size_t s = 1; s + 1 < titel.Zellen.size(); ++s) {
        const std::string name = Kopfform(titel.Zellen[s].Text);
        const Zellinhalt& wert = titel.Zellen[s + 1];
        if (name == "kurs") {
            kopf.Kurs = Beschnitten(wert.Text);
        } else if (name == "periode") {
            const Wertergebnis<int> k = NummerPruefen(Beschnitten(wert.Text), 0, 6, "die Periode");
            if (!k)
                return Ergebnis::Abgelehnt("Zeile " + std::to_string(titel.Zeilennummer) + " (Titelzeile): " + k.Text);
            kopf.Periode = k.Wert();
            periode = true;
        }
    }
    // Kopf.Periode starts at 0, which is also a valid period, so a separate flag has to tell a
    // missing period from period 0.
    if (!periode)
        return Ergebnis::Abgelehnt("Zeile " + std::to_string(titel.Zeilennummer) +
                                   " (Titelzeile): die Periode fehlt; erwartet \"Periode\" und ihre Nummer");
    // The sheet is changed only after all checks, so a refusal leaves it whole. The erase moves
    // the column heads to the front, and titel must not be used after it.
    bogen.Kopf = std::move(kopf);
    bogen.Zeilen.erase(bogen.Zeilen.begin());
    return Ergebnis::Ok();
}

// Whatever is not clearly the game leader's sheet counts as a team sheet, also an empty one;
// ImportzeilenLesen then gives the refusal that names what is wrong.
Bogenart BogenartErkennen(const Entscheidungsbogen& bogen) {
    if (bogen.Zeilen.empty()) return Bogenart::Entscheidungen;
    const Bogenzeile& kopf = bogen.Zeilen.front();
    const bool unternehmen = std::any_of(kopf.Zellen.begin(), kopf.Zellen.end(), IstUnternehmensspalte);
    return !unternehmen && Spalte(kopf, "feld") && Spalte(kopf, "wert") ? Bogenart::Spielleitung
                                                                        : Bogenart::Entscheidungen;
}

Wertergebnis<uint32_t> ZelleUmwandeln(const Eingabefeld& feld, const Zellinhalt& zelle, uint32_t bisher,
                                      const Zahlumfeld& umfeld) {
    if (!zelle.Zahl) return ZellwertUmwandeln(feld, zelle.Text, bisher, umfeld);
    double zahl = *zelle.Zahl;
    // Both conditions are needed: a plain 5 in a % field is already 5, and a percentage cell for a
    // field in another unit keeps its stored number.
    if (zelle.Prozent && feld.Einheit == "%") {
        // Shifted by two decimal places in its digits, so that 0.055 shown as
        // 5.5 % is 5.5, not the 5.500000000000001 of a product.
        char puffer[64];
        // Fifteen significant digits are few enough to round away the error of the multiplication
        // in the last binary places; from_chars then reads the rounded digits back into zahl.
        const auto ende = std::to_chars(puffer, puffer + sizeof puffer, zahl * 100, std::chars_format::general, 15).ptr;
        std::from_chars(puffer, ende, zahl);
    }
    return ZahlwertUmwandeln(feld, zahl, bisher);
}

// Works in three passes: the heads, the way the sheet writes numbers, then the rows. The count
// anzahl must not be negative, as it sizes the table of companies seen.
Wertergebnis<std::vector<Importzeile>> ImportzeilenLesen(const Entscheidungsbogen& tabelle, int anzahl,
                                                         const BisherigerWert& bisher) {
    if (tabelle.Zeilen.empty())
        return Ergebnis::Abgelehnt("die Datei ist leer, erwartet eine Kopfzeile mit den Spalten");
    const Bogenzeile& kopf = tabelle.Zeilen.front();

    // The columns: one for the company number, one for the team's name, one
    // per decision field.
    std::optional<std::size_t> unternehmensspalte, namensspalte;
    // Runs parallel to the head cells, so one index s serves the head, the field and the row's
    // cell. It stays null for columns that hold no decision.
    std::vector<const Eingabefeld*> spalten(kopf.Zellen.size(), nullptr);
    for (std::size_t s = 0; s < kopf.Zellen.size(); ++s) {
        const Zellinhalt& name = kopf.Zellen[s];
        // An empty head is allowed as long as nothing stands below it, which OhneKopfPruefen
        // checks for each row.
        if (name.Leer()) continue;
        if (IstNamensspalte(name)) {
            if (namensspalte) return Kopfzeilenfehler(kopf, s, "die Spalte des Teamnamens steht doppelt da");
            namensspalte = s;
            continue;
        }
        if (IstUnternehmensspalte(name)) {
            if (unternehmensspalte) return Kopfzeilenfehler(kopf, s, "die Spalte Unternehmen steht doppelt da");
            unternehmensspalte = s;
            continue;
        }
        const Eingabefeld* feld = UNEingabe(name.Text);
        if (!feld)
            return Kopfzeilenfehler(kopf, s,
                                    "unbekannte Spalte; erwartet Unternehmen, Team und Entscheidungsfelder (" +
                                        Namensliste(UNEingaben()) + " oder ihre Beschriftungen im Dialog)");
        // Compares the fields, not the head texts, because a record name and a dialog label can
        // both lead to the same field.
        for (std::size_t t = 0; t < s; ++t)
            if (spalten[t] == feld)
                return Kopfzeilenfehler(kopf, s,
                                        "das Feld " + feld->Name + " steht schon in " + Spaltenname(t, kopf.Zellen[t]));
        spalten[s] = feld;
    }
    if (!unternehmensspalte)
        return Ergebnis::Abgelehnt("Zeile " + std::to_string(kopf.Zeilennummer) +
                                   ": die Spalte \"Unternehmen\" mit der Nummer des Unternehmens fehlt");

    // The text cells of the decisions tell together how the sheet writes numbers.
    std::vector<std::string> texte;
    // Goes through all rows before any cell is converted, so that the first company's numbers are
    // read by the same rule as the last one's. Short rows are not yet checked here; Zelle fills
    // them up.
    for (std::size_t z = 1; z < tabelle.Zeilen.size(); ++z)
        for (std::size_t s = 0; s < kopf.Zellen.size(); ++s)
            if (spalten[s]) TexteSammeln(texte, Zelle(tabelle.Zeilen[z], s));
    const Zahlumfeld umfeld = ZahlumfeldVon(texte);

    std::vector<Importzeile> zeilen;
    // Indexed by company number, so entry 0 stays unused: 4 companies need 5 entries. It holds the
    // line where the company was found, and 0 can mean "not yet" because lines count from 1.
    std::vector<int> zeileVon(static_cast<std::size_t>(anzahl) + 1, 0);
    for (std::size_t z = 1; z < tabelle.Zeilen.size(); ++z) {
        const Bogenzeile& zeile = tabelle.Zeilen[z];
        const std::string ort = "Zeile " + std::to_string(zeile.Zeilennummer);
        if (Ergebnis e = OhneKopfPruefen(kopf, zeile); !e) return e;

        Importzeile import{zeile.Zeilennummer, 0, {}, {}};
        const std::string nummer = Beschnitten(Zelle(zeile, *unternehmensspalte).Text);
        const std::string unternehmensort =
            ort + ", " + Spaltenname(*unternehmensspalte, kopf.Zellen[*unternehmensspalte]);
        // A row without a number is not skipped but ends the import, as its decisions would belong
        // to nobody.
        if (nummer.empty()) return Ergebnis::Abgelehnt(unternehmensort + ": die Nummer des Unternehmens fehlt");
        // The place is passed along as part of the name, so the refusal can be returned as it is.
        const Wertergebnis<int> unternehmen = NummerPruefen(nummer, 1, anzahl, unternehmensort + ": Unternehmen");
        if (!unternehmen) return unternehmen;
        import.Unternehmen = unternehmen.Wert();
        if (zeileVon[static_cast<std::size_t>(import.Unternehmen)])
            return Ergebnis::Abgelehnt(unternehmensort + ": Unternehmen " + nummer + " steht schon in Zeile " +
                                       std::to_string(zeileVon[static_cast<std::size_t>(import.Unternehmen)]));
        zeileVon[static_cast<std::size_t>(import.Unternehmen)] = zeile.Zeilennummer;
        if (namensspalte) import.Team = Beschnitten(Zelle(zeile, *namensspalte).Text);

        for (std::size_t s = 0; s < kopf.Zellen.size(); ++s) {
            if (!spalten[s]) continue;
            // Empty cells are converted too, so each decision column adds one entry to Werte, in
            // the order of the columns.
            const Wertergebnis<uint32_t> bits =
                ZelleUmwandeln(*spalten[s], Zelle(zeile, s), bisher(import.Unternehmen, *spalten[s]), umfeld);
            if (!bits) return Ergebnis::Abgelehnt(ort + ", " + Spaltenname(s, kopf.Zellen[s]) + ": " + bits.Text);
            import.Werte.push_back({spalten[s], bits.Wert()});
        }
        zeilen.push_back(std::move(import));
    }
    if (zeilen.empty())
        return Ergebnis::Abgelehnt(
            "der Bogen hat keine Zeile eines Unternehmens; erwartet unter der Kopfzeile je "
            "Unternehmen (1 bis " +
            std::to_string(anzahl) + ") eine Zeile");
    return zeilen;
}

// Here each row names its own field, so bisher needs no company and the check for doubles runs
// over rows instead of columns.
Wertergebnis<std::vector<Zuweisung>> SpielleitungsbogenLesen(
    const Entscheidungsbogen& tabelle, const std::function<uint32_t(const Eingabefeld&)>& bisher) {
    if (tabelle.Zeilen.empty())
        return Ergebnis::Abgelehnt("die Datei ist leer, erwartet eine Kopfzeile mit den Spalten");
    const Bogenzeile& kopf = tabelle.Zeilen.front();
    for (std::size_t s = 0; s < kopf.Zellen.size(); ++s) {
        const std::string k = Kopfform(kopf.Zellen[s].Text);
        if (!k.empty() && k != "feld" && k != "wert" && k != "bezeichnung" && k != "einheit")
            return Kopfzeilenfehler(kopf, s, "unbekannte Spalte; erwartet Bezeichnung, Wert, Einheit und Feld");
        // Empty heads are exempt, so several columns may go without one.
        for (std::size_t t = 0; t < s && !k.empty(); ++t)
            if (Kopfform(kopf.Zellen[t].Text) == k) return Kopfzeilenfehler(kopf, s, "die Spalte steht doppelt da");
    }
    // BogenartErkennen finds both before the façade calls this; other callers
    // may hand any sheet.
    const std::optional<std::size_t> feld = Spalte(kopf, "feld"), wert = Spalte(kopf, "wert");
    // Feld is tested first, so it is the one named when both are missing. The dereferences below
    // rely on this loop having returned otherwise.
    for (const auto& [spalte, name] : {std::pair{feld, "Feld"}, std::pair{wert, "Wert"}})
        if (!spalte)
            return Ergebnis::Abgelehnt("Zeile " + std::to_string(kopf.Zeilennummer) + ": die Spalte \"" + name +
                                       "\" fehlt");
    const std::size_t feldspalte = *feld, wertspalte = *wert;
    const std::optional<std::size_t> bezeichnungsspalte = Spalte(kopf, "bezeichnung");

    std::vector<std::string> texte;
    // Gathers the value column alone; names and units say nothing about how numbers are written.
    for (std::size_t z = 1; z < tabelle.Zeilen.size(); ++z) TexteSammeln(texte, Zelle(tabelle.Zeilen[z], wertspalte));
    const Zahlumfeld umfeld = ZahlumfeldVon(texte);

    std::vector<Zuweisung> zuweisungen;
    std::vector<int> zeileVon(SLEingaben().size(), 0);
    for (std::size_t z = 1; z < tabelle.Zeilen.size(); ++z) {
        const Bogenzeile& zeile = tabelle.Zeilen[z];
        const std::string ort = "Zeile " + std::to_string(zeile.Zeilennummer);
        if (Ergebnis e = OhneKopfPruefen(kopf, zeile); !e) return e;
        std::string name = Zelle(zeile, feldspalte).Text;
        // The label stands in only for an entirely empty Feld cell. A wrong record name is refused
        // even if the label beside it is right.
        if (name.empty() && bezeichnungsspalte) name = Zelle(zeile, *bezeichnungsspalte).Text;
        const Eingabefeld* feld = SLEingabe(name);
        if (!feld)
            return Ergebnis::Abgelehnt(ort + ", " + Spaltenname(feldspalte, kopf.Zellen[feldspalte]) +
                                       ": unbekanntes Feld '" + name + "'; erlaubt sind " + Namensliste(SLEingaben()));
        // The subtraction needs SLEingabe to point into the very array that SLEingaben returns;
        // the third field there gives 2.
        const std::size_t nummer = static_cast<std::size_t>(feld - SLEingaben().data());
        if (zeileVon[nummer])
            return Ergebnis::Abgelehnt(ort + ": das Feld " + feld->Name + " steht schon in Zeile " +
                                       std::to_string(zeileVon[nummer]));
        zeileVon[nummer] = zeile.Zeilennummer;
        const Wertergebnis<uint32_t> bits = ZelleUmwandeln(*feld, Zelle(zeile, wertspalte), bisher(*feld), umfeld);
        if (!bits)
            return Ergebnis::Abgelehnt(ort + ", " + Spaltenname(wertspalte, kopf.Zellen[wertspalte]) + ", Feld " +
                                       feld->Name + ": " + bits.Text);
        zuweisungen.push_back({feld, bits.Wert()});
    }
    // A sheet with heads but no rows gives an empty list, not a refusal as the team sheet does.
    return zuweisungen;
}
