// Reading a sheet: its columns mapped onto the input fields, every row
// checked and converted before anything is stored.
#include "spiel/Importtabelle.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "model/Zeichensatz.h"

namespace {

std::string Spaltenname(std::size_t spalte, const std::string& kopf) {
    return "Spalte " + std::to_string(spalte + 1) + " (\"" + kopf + "\")";
}

// A column head without the colon and blanks at its end, in small letters.
std::string Kopfform(std::string_view kopf) {
    while (!kopf.empty() && (kopf.back() == ':' || kopf.back() == ' ')) kopf.remove_suffix(1);
    return Kleinschreibung(kopf);
}

bool IstUnternehmensspalte(const std::string& kopf) { return Kopfform(kopf) == "unternehmen"; }

// Teams write their name beside the company number; it is theirs, not the game's.
bool IstNamensspalte(const std::string& kopf) {
    const std::string k = Kopfform(kopf);
    return k == "team" || k == "teamname" || k == "name";
}

std::optional<std::size_t> Spalte(const Bogenzeile& kopf, std::string_view name) {
    for (std::size_t s = 0; s < kopf.Zellen.size(); ++s)
        if (Kopfform(kopf.Zellen[s]) == name) return s;
    return std::nullopt;
}

std::string Zelle(const Bogenzeile& zeile, std::size_t s) { return s < zeile.Zellen.size() ? zeile.Zellen[s] : ""; }

Ergebnis Kopfzeilenfehler(const Bogenzeile& kopf, std::size_t s, const std::string& text) {
    return Ergebnis::Abgelehnt("Zeile " + std::to_string(kopf.Zeilennummer) + ", " + Spaltenname(s, kopf.Zellen[s]) +
                               ": " + text);
}

// Cells beyond the head, or under an empty head, must be empty.
Ergebnis OhneKopfPruefen(const Bogenzeile& kopf, const Bogenzeile& zeile) {
    for (std::size_t s = 0; s < zeile.Zellen.size(); ++s)
        if ((s >= kopf.Zellen.size() || kopf.Zellen[s].empty()) && !zeile.Zellen[s].empty())
            return Ergebnis::Abgelehnt("Zeile " + std::to_string(zeile.Zeilennummer) + ", Spalte " +
                                       std::to_string(s + 1) + ": ein Wert ohne Spaltenkopf ('" + zeile.Zellen[s] +
                                       "')");
    return Ergebnis::Ok();
}

}  // namespace

Bogenart BogenartErkennen(const Entscheidungsbogen& bogen) {
    if (bogen.Zeilen.empty()) return Bogenart::Entscheidungen;
    const Bogenzeile& kopf = bogen.Zeilen.front();
    const bool unternehmen = std::any_of(kopf.Zellen.begin(), kopf.Zellen.end(), IstUnternehmensspalte);
    return !unternehmen && Spalte(kopf, "feld") && Spalte(kopf, "wert") ? Bogenart::Spielleitung
                                                                        : Bogenart::Entscheidungen;
}

Wertergebnis<std::vector<Importzeile>> ImportzeilenLesen(const Entscheidungsbogen& tabelle, int anzahl,
                                                         const BisherigerWert& bisher) {
    if (tabelle.Zeilen.empty())
        return Ergebnis::Abgelehnt("die Datei ist leer, erwartet eine Kopfzeile mit den Spalten");
    const Bogenzeile& kopf = tabelle.Zeilen.front();

    // The columns: one for the company number, one per decision field.
    std::optional<std::size_t> unternehmensspalte;
    std::vector<const Eingabefeld*> spalten(kopf.Zellen.size(), nullptr);
    for (std::size_t s = 0; s < kopf.Zellen.size(); ++s) {
        const std::string& name = kopf.Zellen[s];
        if (name.empty() || IstNamensspalte(name)) continue;
        if (IstUnternehmensspalte(name)) {
            if (unternehmensspalte) return Kopfzeilenfehler(kopf, s, "die Spalte Unternehmen steht doppelt da");
            unternehmensspalte = s;
            continue;
        }
        const Eingabefeld* feld = UNEingabe(name);
        if (!feld)
            return Kopfzeilenfehler(kopf, s,
                                    "unbekannte Spalte; erwartet Unternehmen, Team und Entscheidungsfelder (" +
                                        Namensliste(UNEingaben()) + " oder ihre Beschriftungen im Dialog)");
        for (std::size_t t = 0; t < s; ++t)
            if (spalten[t] == feld)
                return Kopfzeilenfehler(kopf, s,
                                        "das Feld " + feld->Name + " steht schon in " + Spaltenname(t, kopf.Zellen[t]));
        spalten[s] = feld;
    }
    if (!unternehmensspalte)
        return Ergebnis::Abgelehnt("Zeile " + std::to_string(kopf.Zeilennummer) +
                                   ": die Spalte \"Unternehmen\" mit der Nummer des Unternehmens fehlt");

    // The cells of the decisions tell together how the sheet writes numbers.
    std::vector<std::string> werte;
    for (std::size_t z = 1; z < tabelle.Zeilen.size(); ++z)
        for (std::size_t s = 0; s < kopf.Zellen.size(); ++s)
            if (spalten[s]) werte.push_back(Zelle(tabelle.Zeilen[z], s));
    const Zahlumfeld umfeld = ZahlumfeldVon(werte);

    std::vector<Importzeile> zeilen;
    std::vector<int> zeileVon(anzahl + 1, 0);
    for (std::size_t z = 1; z < tabelle.Zeilen.size(); ++z) {
        const Bogenzeile& zeile = tabelle.Zeilen[z];
        const std::string ort = "Zeile " + std::to_string(zeile.Zeilennummer);
        if (Ergebnis e = OhneKopfPruefen(kopf, zeile); !e) return e;

        Importzeile import{zeile.Zeilennummer, 0, {}};
        const std::string nummer = Zelle(zeile, *unternehmensspalte);
        const std::string unternehmensort =
            ort + ", " + Spaltenname(*unternehmensspalte, kopf.Zellen[*unternehmensspalte]);
        if (nummer.empty()) return Ergebnis::Abgelehnt(unternehmensort + ": die Nummer des Unternehmens fehlt");
        const Wertergebnis<int> unternehmen = NummerPruefen(nummer, 1, anzahl, unternehmensort + ": Unternehmen");
        if (!unternehmen) return unternehmen;
        import.Unternehmen = unternehmen.Wert();
        if (zeileVon[import.Unternehmen])
            return Ergebnis::Abgelehnt(unternehmensort + ": Unternehmen " + nummer + " steht schon in Zeile " +
                                       std::to_string(zeileVon[import.Unternehmen]));
        zeileVon[import.Unternehmen] = zeile.Zeilennummer;

        for (std::size_t s = 0; s < kopf.Zellen.size(); ++s) {
            if (!spalten[s]) continue;
            const Wertergebnis<uint32_t> bits =
                ZellwertUmwandeln(*spalten[s], Zelle(zeile, s), bisher(import.Unternehmen, *spalten[s]), umfeld);
            if (!bits) return Ergebnis::Abgelehnt(ort + ", " + Spaltenname(s, kopf.Zellen[s]) + ": " + bits.Text);
            import.Werte.push_back({spalten[s], bits.Wert()});
        }
        zeilen.push_back(std::move(import));
    }
    for (int u = 1; u <= anzahl; ++u)
        if (!zeileVon[u])
            return Ergebnis::Abgelehnt("das Unternehmen " + std::to_string(u) +
                                       " fehlt; erwartet je Unternehmen 1 bis " + std::to_string(anzahl) +
                                       " genau eine Zeile");
    return zeilen;
}

Wertergebnis<std::vector<Zuweisung>> SpielleitungsbogenLesen(
    const Entscheidungsbogen& tabelle, const std::function<uint32_t(const Eingabefeld&)>& bisher) {
    if (tabelle.Zeilen.empty())
        return Ergebnis::Abgelehnt("die Datei ist leer, erwartet eine Kopfzeile mit den Spalten");
    const Bogenzeile& kopf = tabelle.Zeilen.front();
    for (std::size_t s = 0; s < kopf.Zellen.size(); ++s) {
        const std::string k = Kopfform(kopf.Zellen[s]);
        if (!k.empty() && k != "feld" && k != "wert" && k != "bezeichnung" && k != "einheit")
            return Kopfzeilenfehler(kopf, s, "unbekannte Spalte; erwartet Bezeichnung, Wert, Einheit und Feld");
        for (std::size_t t = 0; t < s && !k.empty(); ++t)
            if (Kopfform(kopf.Zellen[t]) == k) return Kopfzeilenfehler(kopf, s, "die Spalte steht doppelt da");
    }
    // BogenartErkennen finds both before the façade calls this; other callers
    // may hand any sheet.
    const std::optional<std::size_t> feld = Spalte(kopf, "feld"), wert = Spalte(kopf, "wert");
    for (const auto& [spalte, name] : {std::pair{feld, "Feld"}, std::pair{wert, "Wert"}})
        if (!spalte)
            return Ergebnis::Abgelehnt("Zeile " + std::to_string(kopf.Zeilennummer) + ": die Spalte \"" + name +
                                       "\" fehlt");
    const std::size_t feldspalte = *feld, wertspalte = *wert;
    const std::optional<std::size_t> bezeichnungsspalte = Spalte(kopf, "bezeichnung");

    std::vector<std::string> werte;
    for (std::size_t z = 1; z < tabelle.Zeilen.size(); ++z) werte.push_back(Zelle(tabelle.Zeilen[z], wertspalte));
    const Zahlumfeld umfeld = ZahlumfeldVon(werte);

    std::vector<Zuweisung> zuweisungen;
    std::vector<int> zeileVon(SLEingaben().size(), 0);
    for (std::size_t z = 1; z < tabelle.Zeilen.size(); ++z) {
        const Bogenzeile& zeile = tabelle.Zeilen[z];
        const std::string ort = "Zeile " + std::to_string(zeile.Zeilennummer);
        if (Ergebnis e = OhneKopfPruefen(kopf, zeile); !e) return e;
        std::string name = Zelle(zeile, feldspalte);
        if (name.empty() && bezeichnungsspalte) name = Zelle(zeile, *bezeichnungsspalte);
        const Eingabefeld* feld = SLEingabe(name);
        if (!feld)
            return Ergebnis::Abgelehnt(ort + ", " + Spaltenname(feldspalte, kopf.Zellen[feldspalte]) +
                                       ": unbekanntes Feld '" + name + "'; erlaubt sind " + Namensliste(SLEingaben()));
        const std::size_t nummer = static_cast<std::size_t>(feld - SLEingaben().data());
        if (zeileVon[nummer])
            return Ergebnis::Abgelehnt(ort + ": das Feld " + feld->Name + " steht schon in Zeile " +
                                       std::to_string(zeileVon[nummer]));
        zeileVon[nummer] = zeile.Zeilennummer;
        const Wertergebnis<uint32_t> bits = ZellwertUmwandeln(*feld, Zelle(zeile, wertspalte), bisher(*feld), umfeld);
        if (!bits)
            return Ergebnis::Abgelehnt(ort + ", " + Spaltenname(wertspalte, kopf.Zellen[wertspalte]) + ", Feld " +
                                       feld->Name + ": " + bits.Text);
        zuweisungen.push_back({feld, bits.Wert()});
    }
    return zuweisungen;
}
