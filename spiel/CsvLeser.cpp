// The CSV reader.
#include "spiel/CsvLeser.h"

#include <optional>
#include <string>

#include <algorithm>
#include <string>

// The separator of the first line: a tab ("Unicode text" and tab-separated
// sheets), else a semicolon (German spreadsheets), else the comma.
char CsvTrenner(std::string_view inhalt) {
    if (inhalt.substr(0, 3) == "\xEF\xBB\xBF") inhalt.remove_prefix(3);
    bool inAnfuehrung = false, semikolon = false;
    for (char c : inhalt) {
        if (c == '"') inAnfuehrung = !inAnfuehrung;
        else if (!inAnfuehrung && (c == '\n' || c == '\r')) break;
        else if (!inAnfuehrung && c == '\t') return '\t';
        else if (!inAnfuehrung && c == ';') semikolon = true;
    }
    return semikolon ? ';' : ',';
}

namespace {

// A cell written as the formula ="text" (quotes inside doubled), as a sheet
// keeps a text that a spreadsheet would otherwise take for a number (a grade
// "2-"): the text. Anything else is nothing.
std::optional<std::string> Formeltext(std::string_view zelle) {
    if (zelle.size() < 3 || !zelle.starts_with("=\"") || zelle.back() != '"') return std::nullopt;
    const std::string_view innen = zelle.substr(2, zelle.size() - 3);
    std::string text;
    for (std::size_t i = 0; i < innen.size(); ++i) {
        if (innen[i] == '"') {
            if (i + 1 >= innen.size() || innen[i + 1] != '"') return std::nullopt;
            ++i;
        }
        text += innen[i];
    }
    return text;
}

std::string Getrimmt(const std::string& s) {
    std::size_t a = 0, e = s.size();
    while (a < e && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (e > a && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(a, e - a);
}

}  // namespace

Wertergebnis<Entscheidungsbogen> CsvLesen(std::string_view inhalt) {
    if (inhalt.substr(0, 3) == "\xEF\xBB\xBF") inhalt.remove_prefix(3);
    Entscheidungsbogen tabelle;
    const char trenner = CsvTrenner(inhalt);

    Bogenzeile zeile{1, {}};
    std::string zelle;
    bool zitiert = false;  // the current cell was quoted: keep its blanks
    bool inAnfuehrung = false;
    int nummer = 1;
    int anfuehrungsbeginn = 0;

    auto zelleAbschliessen = [&] {
        std::string text = zitiert ? zelle : Getrimmt(zelle);
        if (std::optional<std::string> wert = Formeltext(text)) text = std::move(*wert);
        zeile.Zellen.push_back(std::move(text));
        zelle.clear();
        zitiert = false;
    };
    auto zeileAbschliessen = [&] {
        zelleAbschliessen();
        const bool leer =
            std::all_of(zeile.Zellen.begin(), zeile.Zellen.end(), [](const Zellinhalt& z) { return z.Leer(); });
        if (!leer) tabelle.Zeilen.push_back(std::move(zeile));
        zeile = Bogenzeile{nummer, {}};
    };

    for (std::size_t i = 0; i < inhalt.size(); ++i) {
        const char c = inhalt[i];
        if (inAnfuehrung) {
            if (c == '"') {
                if (i + 1 < inhalt.size() && inhalt[i + 1] == '"') {
                    zelle += '"';
                    ++i;
                } else {
                    inAnfuehrung = false;
                }
            } else {
                if (c == '\n') ++nummer;
                zelle += c;
            }
        } else if (c == '"') {
            // A quote opens a quoted cell only at its start (blanks before it are dropped).
            if (Getrimmt(zelle).empty()) {
                zelle.clear();
                zitiert = true;
                inAnfuehrung = true;
                anfuehrungsbeginn = nummer;
            } else {
                zelle += c;
            }
        } else if (c == trenner) {
            zelleAbschliessen();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < inhalt.size() && inhalt[i + 1] == '\n') ++i;
            ++nummer;
            zeileAbschliessen();
        } else {
            // Text after a closing quote belongs to the cell as it stands.
            zelle += c;
        }
    }
    if (inAnfuehrung)
        return Ergebnis::Abgelehnt("Zeile " + std::to_string(anfuehrungsbeginn) +
                                   ": das Anführungszeichen einer Zelle wird nicht geschlossen");
    if (!zelle.empty() || !zeile.Zellen.empty() || zitiert) zeileAbschliessen();
    return tabelle;
}
