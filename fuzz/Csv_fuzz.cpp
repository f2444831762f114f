// Fuzz target for the sheets: the sheet reader and the import checks of the
// game layer, for a team sheet and for the game leader's sheet, and the check
// that tells the two apart. The first byte of an input picks the number of
// companies (1 to 6), the rest is the file as import reads it. Besides not
// crashing: nothing throws, a refusal of the file says why, the team
// sheet gives at most one row per company, the game leader's sheet each field
// at most once and only when it is recognised as such, every value is
// finite, and every cell written again in quotes reads back the same.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "Saat.h"
#include "model/Feldtabelle.h"
#include "model/TSLParameter.h"
#include "model/TUNParameter.h"
#include "spiel/Bogendatei.h"
#include "spiel/CsvLeser.h"
#include "spiel/Importtabelle.h"

namespace {

void Pruefen(bool bedingung, const char* was) {
    if (!bedingung) {
        std::fprintf(stderr, "sheet: %s\n", was);
        std::abort();
    }
}

std::string Verdoppelt(const std::string& text) {
    std::string aus;
    for (char c : text) aus += c == '"' ? std::string("\"\"") : std::string(1, c);
    return aus;
}

// Every cell in double quotes (inner quotes doubled), with the separator the
// sheet was read with.
std::string Zitiert(const Entscheidungsbogen& bogen, char trenner) {
    std::string text;
    for (const Bogenzeile& zeile : bogen.Zeilen) {
        for (std::size_t s = 0; s < zeile.Zellen.size(); ++s) {
            if (s > 0) text += trenner;
            // A text that would read as a formula's value is written as that formula.
            const std::string& zelle = zeile.Zellen[s].Text;
            const std::string inhalt = zelle.starts_with("=") ? "=\"" + Verdoppelt(zelle) + "\"" : zelle;
            text += '"' + Verdoppelt(inhalt) + '"';
        }
        text += "\r\n";
    }
    return text;
}

bool GleicheZellen(const Entscheidungsbogen& a, const Entscheidungsbogen& b) {
    if (a.Zeilen.size() != b.Zeilen.size()) return false;
    for (std::size_t z = 0; z < a.Zeilen.size(); ++z)
        if (a.Zeilen[z].Zellen != b.Zeilen[z].Zellen) return false;
    return true;
}

void Importieren(const Entscheidungsbogen& bogen, int anzahl) {
    // Every stored value 0: no cell of a fuzzed sheet is the sheet's own text of it by chance alone.
    const auto bisher = [](int, const Eingabefeld&) { return 0u; };
    const Wertergebnis<std::vector<Importzeile>> gelesen = ImportzeilenLesen(bogen, anzahl, bisher);
    if (!gelesen) {
        Pruefen(!gelesen.Text.empty(), "a refused sheet without the reason");
        return;
    }
    const std::vector<Importzeile>& zeilen = gelesen.Wert();
    Pruefen(!zeilen.empty() && zeilen.size() <= static_cast<std::size_t>(anzahl), "no row, or more than companies");
    std::vector<bool> gesehen(static_cast<std::size_t>(anzahl) + 1, false);
    TUNParameter un;
    for (const Importzeile& z : zeilen) {
        Pruefen(z.Unternehmen >= 1 && z.Unternehmen <= anzahl && !gesehen[z.Unternehmen], "company twice or unknown");
        gesehen[z.Unternehmen] = true;
        for (const Zuweisung& w : z.Werte) {
            Pruefen(w.Feld != nullptr, "a value without its field");
            WertSetzen(un, *w.Feld, w.Bits);
        }
    }
    for (const Feldbeschreibung& f : UNFelder()) {
        if (f.Typ != Feldtyp::Gleitkomma) continue;
        for (std::size_t k = 0; k < f.Anzahl; ++k) {
            float x;
            std::memcpy(&x, FeldZeiger(static_cast<const TUNWerte&>(un), f, k), 4);
            Pruefen(std::isfinite(x), "an imported value is not finite");
        }
    }
}

void SpielleitungLesen(const Entscheidungsbogen& bogen) {
    const bool erkannt = BogenartErkennen(bogen) == Bogenart::Spielleitung;
    const auto bisher = [](const Eingabefeld&) { return 0u; };
    const Wertergebnis<std::vector<Zuweisung>> gelesen = SpielleitungsbogenLesen(bogen, bisher);
    if (!gelesen) {
        Pruefen(!gelesen.Text.empty(), "a refused game leader's sheet without the reason");
        return;
    }
    const std::vector<Zuweisung>& zuweisungen = gelesen.Wert();
    Pruefen(erkannt, "a game leader's sheet read that is not recognised as one");
    TSLParameter sl;
    std::vector<const Eingabefeld*> gesehen;
    for (const Zuweisung& z : zuweisungen) {
        Pruefen(z.Feld != nullptr, "a value without its field");
        Pruefen(std::find(gesehen.begin(), gesehen.end(), z.Feld) == gesehen.end(), "a field twice");
        gesehen.push_back(z.Feld);
        WertSetzen(sl, *z.Feld, z.Bits);
    }
    for (const Feldbeschreibung& f : SLBlockFelder()) {
        if (f.Typ != Feldtyp::Gleitkomma) continue;
        for (std::size_t k = 0; k < f.Anzahl; ++k) {
            float x;
            std::memcpy(&x, FeldZeiger(static_cast<const TSLBlock&>(sl), f, k), 4);
            Pruefen(std::isfinite(x), "a game leader's value is not finite");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    const int anzahl = 1 + daten[0] % 6;
    // As the import reads a sheet file, saved as UTF-16 or in Windows-1252.
    const std::string inhalt = BogenUtf8(std::string_view(reinterpret_cast<const char*>(daten) + 1, groesse - 1));
    const Wertergebnis<Entscheidungsbogen> gelesen = CsvLesen(inhalt);
    if (!gelesen) {
        Pruefen(!gelesen.Text.empty(), "a refused file without the reason");
        return 0;  // a quote never closed: the one refusal of the reader
    }
    const Entscheidungsbogen& bogen = gelesen.Wert();
    // A first row of one cell holds no separator to tell a tab or semicolon sheet by.
    const char trenner = CsvTrenner(inhalt);
    if (bogen.Zeilen.empty() || bogen.Zeilen.front().Zellen.size() > 1 || trenner == ',') {
        const std::string zitiert = Zitiert(bogen, trenner);
        Pruefen(CsvTrenner(zitiert) == trenner || bogen.Zeilen.empty(), "the separator changed");
        const Wertergebnis<Entscheidungsbogen> wieder = CsvLesen(zitiert);
        Pruefen(wieder && GleicheZellen(bogen, wieder.Wert()), "quoted cells read back differently");
    }
    Importieren(bogen, anzahl);
    SpielleitungLesen(bogen);
    return 0;
}

std::vector<std::string> FuzzSaat() {
    return {
        '\2' + std::string("Unternehmen;Preis;Werbung;Geplante Menge\n1;5,9;1,2;4,2\n2;5,5;0,9;4,4\n3;6,1;1,5;3,9\n"),
        '\2' + std::string("\xEF\xBB\xBF\"Unternehmen\";\"Preis:\";\"\xC3\x96kologie\";Technologie\r\n"
                           "3;\"6,05\";0,2;0,5\r\n1;5,95;0,1;0,4\r\n2;5,6;0,15;0,45\r\n"),
        '\1' + std::string("\"Kauf von Wertpapieren\",Unternehmen,\"Einstellungen (Personal)\",\"freiwil. "
                           "Sozialleistungen\"\n1.0,1,2,5\n0.5,2,0,6\n\n"),
        '\0' + std::string("Unternehmen,Preis,Vertrieb,Marktforschung,Investitionen\n1,6.4,31,1,2\n"),
        '\5' + std::string("Unternehmen,Preis\n1,5\n2,5\n3,5\n4,5\n5,5\n6,\"5\"\"\"\n"),
        '\3' + std::string("Unternehmen;\xD6kologie;;Menge\n1;0,1;;4\n2;0,2;x;4\n3;\"a\nb\";;4\n4;1;;\"4\n"),
        '\0' + std::string("\xEF\xBB\xBF"
                           "Bezeichnung;Wert;Einheit;Feld\r\nMarkt: Volumen;160;MDM;Marktvolumen\r\n"
                           ";0,25;MDM;aoAufwendungen[3]\r\n"),
        '\0' + std::string("Feld\tEinheit\nRHB\tDM/m\n"),
    };
}
