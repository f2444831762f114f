// The program's description for tools.
#include "Selbstbeschreibung.h"

#include <algorithm>
#include <vector>

#include "Befehlsfehler.h"
#include "Hilfe.h"
#include "spiel/Berichtsarten.h"
#include "spiel/Eingabefelder.h"
#include "spiel/Sicherung.h"

namespace {

// Splits a call at blanks, brackets, parentheses and bars: "report ART [--company N]" gives
// report, ART, --company, N. The blank appended to the call closes the last word, and neighbouring
// separators produce no empty words.
std::vector<std::string> Woerter(std::string_view aufruf) {
    std::vector<std::string> woerter;
    std::string wort;
    for (char c : std::string(aufruf) + " ") {
        if (c == ' ' || c == '[' || c == ']' || c == '(' || c == ')' || c == '|') {
            if (!wort.empty()) woerter.push_back(wort);
            wort.clear();
        } else {
            wort += c;
        }
    }
    return woerter;
}

// A word in capitals ("DATEI", "FELD=WERT"); a list of them may go on with
// a comma and dots ("NAME=W,...").
bool IstPlatzhalter(const std::string& wort) {
    // The first letter must be A to Z, which rules out options and command names. The test for
    // 0x80 lets the bytes of UTF-8 umlauts through further on.
    return !wort.empty() && wort.front() >= 'A' && wort.front() <= 'Z' &&
           std::all_of(wort.begin(), wort.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || c == '=' || c == ',' || c == '.' || c & 0x80; });
}

// Joins fields with tabs. The first must not be empty, because the separator depends on the text
// so far; a later empty field keeps its tab, so the column count holds.
std::string Zeile(std::initializer_list<std::string_view> felder) {
    std::string zeile;
    for (std::string_view f : felder) zeile += (zeile.empty() ? "" : "\t") + std::string(f);
    return zeile + "\n";
}

// The options the command takes, asked of the command itself; none when it
// ends otherwise (help takes none).
std::vector<Option> Optionen(std::string_view befehl, const std::function<int(Aufruf&)>& ausfuehren) {
    Aufruf frage;
    // The length is given because a plain literal would end at the zero byte and yield an empty
    // string.
    frage.Ordner = std::string("\0", 1);
    frage.Befehl = befehl;
    frage.Argumente = {kOptionenfrage};
    try {
        ausfuehren(frage);
    } catch (const Optionenliste& liste) {
        // The command answers by throwing its list, so its return value is not used.
        return liste.Optionen;
    } catch (const Befehlsfehler&) {}
    return {};
}

}  // namespace

std::string Selbstbeschreibung(const std::function<int(Aufruf&)>& ausfuehren) {
    std::string text = Zeile({"spindora-cli", "1", "die Unternehmenssimulation auf der Kommandozeile"});
    text += Zeile({"option", "-", "-C", "ORDNER"}) + Zeile({"option", "-", "--help", ""}) +
            Zeile({"option", "-", "--version", ""});
    for (const Befehlseintrag& b : Befehlsliste()) {
        text += Zeile({"befehl", b.Befehl, b.Kurz, b.Aufruf});
        const std::vector<std::string> woerter = Woerter(b.Aufruf);
        const std::vector<Option> optionen = Optionen(b.Befehl, ausfuehren);
        // Marks the words of the call already accounted for; placeholders left over at the end are
        // operands.
        std::vector<bool> belegt(woerter.size(), false);
        belegt[0] = true;  // the command itself
        for (const Option& o : optionen) {
            if (o.Abgeschafft) continue;
            std::string wert;
            const auto stelle = std::find(woerter.begin(), woerter.end(), o.Name);
            if (stelle != woerter.end()) belegt[stelle - woerter.begin()] = true;
            if (o.MitWert) {
                wert = "WERT";
                // The word after the option counts as its value only if it is a placeholder;
                // otherwise "WERT" stays. For "report ART [--company N]", --company takes N and
                // both are marked, which leaves ART as the operand.
                if (stelle != woerter.end() && stelle + 1 != woerter.end() && IstPlatzhalter(*(stelle + 1))) {
                    wert = *(stelle + 1);
                    belegt[stelle + 1 - woerter.begin()] = true;
                }
            }
            text += Zeile({"option", b.Befehl, o.Name, wert});
        }
        // Runs after all options, since only then is it known which placeholders belong to one.
        for (std::size_t i = 0; i < woerter.size(); ++i)
            if (!belegt[i] && IstPlatzhalter(woerter[i])) text += Zeile({"operand", b.Befehl, woerter[i]});
    }
    for (const Berichtsartzeile& z : Berichtsarten()) {
        std::string beinamen;
        for (std::string_view n : z.Beinamen) beinamen += (beinamen.empty() ? "" : " ") + std::string(n);
        text += Zeile({"bericht", z.Name, z.Fenster.Titel,
                       IstUnternehmensbericht(z.Art) ? "unternehmen" : "spielleitung", beinamen});
    }
    for (const Eingabefeld& f : UNEingaben()) text += Zeile({"feld", "un", f.Name});
    for (const Eingabefeld& f : SLEingaben()) text += Zeile({"feld", "sl", f.Name});
    text += Zeile({"sicherungen", Sicherungsordner});
    return text;
}
