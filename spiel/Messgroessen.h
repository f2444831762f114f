// The measures of the debrief: the figures of every company, and of the
// market, over the periods, one declared row each (name, label, unit, where
// the figure comes from, and the function that reads it). The charts, the
// ranking, the export and the tests all read this table, so a new measure is
// one row in Messgroessen.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/TSLParameter.h"
#include "model/TUNParameter.h"

// The records of one period as its computation left them: the game leader's
// record of the period's slot and its companies' records.
struct Periodenakte {
    const TSLParameter* Spielleitung = nullptr;
    std::array<const TUNParameter*, 6> Firmen{};
};

// The records of the periods 0 to Perioden.size() - 1 of a game.
struct Spielakten {
    int AnzahlUnternehmen = 0;
    std::vector<Periodenakte> Perioden;

    const TUNParameter& Firma(int periode, int unternehmen) const {
        return *Perioden[static_cast<std::size_t>(periode)].Firmen[static_cast<std::size_t>(unternehmen)];
    }
    const TSLParameter& Spielleitung(int periode) const {
        return *Perioden[static_cast<std::size_t>(periode)].Spielleitung;
    }
};

// Whose figure a measure is: each company's, or the market's (one value per
// period for all companies).
enum class Messbereich { Unternehmen, Markt };

// How a value is written: a decimal figure, a whole number (a count), or a
// school grade of the balance analysis (held as its number, "2+" as 1.7).
enum class Wertart { Betrag, Anzahl, Note };

// Which values the ranking counts as better; a measure that is neither (a
// price, a head count) cannot be weighted.
enum class Wertung { Keine, HoeherBesser, NiedrigerBesser };

struct Messgroesse {
    std::string_view Name;         // ASCII, for the weights and the file: "GewinnKumuliert"
    std::string_view Bezeichnung;  // the German label: "Jahresüberschuss nach Steuern, kumuliert"
    std::string_view Einheit;      // "Mio. DM"; empty for counts and grades
    std::string_view Quelle;       // where the figure comes from, in the lecturer's words
    Messbereich Bereich;
    Wertart Art;
    int Stellen;  // decimals shown (2 or 3) for a Betrag
    Wertung Besser;
    // The value of company unternehmen (ignored for the market) in period
    // periode, read from the records of the periods 0 to periode.
    double (*Wert)(const Spielakten& akten, int periode, int unternehmen);
};

// Every measure, the companies' first, in the order the charts, the PDF and
// the export show them.
std::span<const Messgroesse> Messgroessen();
// The position of m in Messgroessen().
std::size_t Messindex(const Messgroesse& m);
// The measure of that name, whatever the letter case; nullptr for none.
const Messgroesse* MessgroesseSuchen(std::string_view name);

// The label with its unit as a column head: "Preis (DM/m)", "Maschinen".
std::string Spaltenkopf(const Messgroesse& m);
// The value as the charts, their tables and the ranking show it, in German
// number format: decimal comma, thousands dot, the measure's decimals
// ("1.234,56"), a count as a whole number, a grade as its text ("2+").
std::string Anzeigetext(const Messgroesse& m, double wert);
// The value as a spreadsheet receives it: a figure exactly, with the fewest
// digits that read back to the same 32-bit float and a decimal comma
// ("5,7"; "n.def." for a value a damaged file left non-finite), a count as a
// whole number, a grade as its text.
std::string Exporttext(const Messgroesse& m, double wert);

// A number with stellen decimals (0 to 6) in German format, rounded half up
// as its shortest decimal form reads (1.625 gives "1,63"): "-1.234,5".
std::string Zahltext(double wert, int stellen);
// A grade of the balance analysis as a number: "1  " 1.0, "1- " 1.3,
// "2+" 1.7, "2  " 2.0, ..., "5-" 5.3, "6  " 6.0; 0 for any other text.
double Notenwert(std::string_view note);
// The grade text of such a number, without trailing blanks ("2+").
std::string Notentext(double wert);
