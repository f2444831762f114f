// Reading a team sheet: its columns mapped onto the decision fields, every
// row checked and converted before anything is stored.
#include "spiel/Importtabelle.h"

#include <cctype>
#include <optional>

namespace {

std::string Spaltenname(std::size_t spalte, const std::string& kopf) {
    return "Spalte " + std::to_string(spalte + 1) + " (\"" + kopf + "\")";
}

bool IstUnternehmensspalte(const std::string& kopf) {
    std::string k = kopf;
    while (!k.empty() && (k.back() == ':' || k.back() == ' ')) k.pop_back();
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k == "unternehmen";
}

}  // namespace

Ergebnis ImportzeilenLesen(const Entscheidungsbogen& tabelle, int anzahl, std::vector<Importzeile>& ergebnis) {
    if (tabelle.Zeilen.empty())
        return Ergebnis::Abgelehnt("die Datei ist leer, erwartet eine Kopfzeile mit den Spalten");
    const Bogenzeile& kopf = tabelle.Zeilen.front();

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
                return Ergebnis::Abgelehnt("Zeile " + std::to_string(kopf.Zeilennummer) + ", " + Spaltenname(s, name) +
                                           ": die Spalte Unternehmen steht doppelt da");
            unternehmensspalte = s;
            continue;
        }
        const Eingabefeld* feld = UNEingabe(name);
        if (!feld)
            return Ergebnis::Abgelehnt("Zeile " + std::to_string(kopf.Zeilennummer) + ", " + Spaltenname(s, name) +
                                       ": unbekannte Spalte; erwartet Unternehmen und Entscheidungsfelder (" +
                                       Namensliste(UNEingaben()) + " oder ihre Beschriftungen im Dialog)");
        for (std::size_t t = 0; t < s; ++t)
            if (spalten[t] == feld)
                return Ergebnis::Abgelehnt("Zeile " + std::to_string(kopf.Zeilennummer) + ", " + Spaltenname(s, name) +
                                           ": das Feld " + feld->Name + " steht schon in " +
                                           Spaltenname(t, kopf.Zellen[t]));
        spalten[s] = feld;
    }
    if (!unternehmensspalte)
        return Ergebnis::Abgelehnt("Zeile " + std::to_string(kopf.Zeilennummer) +
                                   ": die Spalte \"Unternehmen\" mit der Nummer des Unternehmens fehlt");

    std::vector<Importzeile> zeilen;
    std::vector<int> zeileVon(anzahl + 1, 0);
    for (std::size_t z = 1; z < tabelle.Zeilen.size(); ++z) {
        const Bogenzeile& zeile = tabelle.Zeilen[z];
        const std::string ort = "Zeile " + std::to_string(zeile.Zeilennummer);
        for (std::size_t s = kopf.Zellen.size(); s < zeile.Zellen.size(); ++s)
            if (!zeile.Zellen[s].empty())
                return Ergebnis::Abgelehnt(ort + ", Spalte " + std::to_string(s + 1) +
                                           ": ein Wert ohne Spaltenkopf ('" + zeile.Zellen[s] + "')");
        auto zelle = [&](std::size_t s) { return s < zeile.Zellen.size() ? zeile.Zellen[s] : std::string(); };

        Importzeile import{zeile.Zeilennummer, 0, {}};
        const std::string nummer = zelle(*unternehmensspalte);
        const std::string unternehmensort =
            ort + ", " + Spaltenname(*unternehmensspalte, kopf.Zellen[*unternehmensspalte]);
        if (nummer.empty()) return Ergebnis::Abgelehnt(unternehmensort + ": die Nummer des Unternehmens fehlt");
        if (Ergebnis e = NummerPruefen(nummer, 1, anzahl, unternehmensort + ": Unternehmen", import.Unternehmen); !e)
            return e;
        if (zeileVon[import.Unternehmen])
            return Ergebnis::Abgelehnt(unternehmensort + ": Unternehmen " + nummer + " steht schon in Zeile " +
                                       std::to_string(zeileVon[import.Unternehmen]));
        zeileVon[import.Unternehmen] = zeile.Zeilennummer;

        for (std::size_t s = 0; s < kopf.Zellen.size(); ++s) {
            if (leereSpalte[s]) {
                if (!zelle(s).empty())
                    return Ergebnis::Abgelehnt(ort + ", Spalte " + std::to_string(s + 1) +
                                               ": ein Wert ohne Spaltenkopf ('" + zelle(s) + "')");
                continue;
            }
            if (!spalten[s]) continue;
            std::string text = zelle(s);
            if (tabelle.Dezimalkomma)
                for (char& c : text)
                    if (c == ',') c = '.';
            uint32_t bits = 0;
            if (Ergebnis e = WertUmwandeln(*spalten[s], text, Eingabeform::Befehlszeile, bits); !e)
                return Ergebnis::Abgelehnt(ort + ", " + Spaltenname(s, kopf.Zellen[s]) + ": " + e.Text);
            import.Werte.push_back({spalten[s], bits});
        }
        zeilen.push_back(std::move(import));
    }
    for (int u = 1; u <= anzahl; ++u)
        if (!zeileVon[u])
            return Ergebnis::Abgelehnt("das Unternehmen " + std::to_string(u) +
                                       " fehlt; erwartet je Unternehmen 1 bis " + std::to_string(anzahl) +
                                       " genau eine Zeile");
    ergebnis = std::move(zeilen);
    return Ergebnis::Ok();
}
