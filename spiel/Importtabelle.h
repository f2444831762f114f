// Sheets for import: a team sheet with one row per company and its decisions,
// or the game leader's sheet with one row per value of the period, every value
// checked as the dialog would take it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Ergebnis.h"
#include "spiel/Werteingabe.h"

// A cell as a spreadsheet saved it: text (all a CSV file has), or a number
// that a spreadsheet file (.xlsx, .ods) stored as a number.
struct Zellinhalt {
    std::string Text;            // UTF-8; for a number its shortest digits with a point ("5.9", "1")
    std::optional<double> Zahl;  // the number stored, where the cell holds one
    bool Prozent = false;        // the number is shown as a percentage (0.05 as "5 %")

    Zellinhalt() = default;
    Zellinhalt(std::string text) : Text(std::move(text)) {}
    Zellinhalt(const char* text) : Text(text) {}
    static Zellinhalt AusZahl(double zahl, bool prozent = false);
    bool Leer() const { return Text.empty() && !Zahl; }
    bool operator==(const Zellinhalt&) const = default;
};

// A sheet's cells as a spreadsheet saved them.
struct Bogenzeile {
    int Zeilennummer;                // line in the file (row of the table) where the row begins (1-based)
    std::vector<Zellinhalt> Zellen;  // from the first column on
};

// What the title line of a sheet the program wrote says it is for: the
// course (the simulation folder's name) and the period. Sheets written before
// the program wrote one have none.
struct Bogenkopf {
    std::string Kurs;  // UTF-8
    int Periode = 0;
};

struct Entscheidungsbogen {
    std::vector<Bogenzeile> Zeilen;      // the title line left out: the first row names the columns
    std::optional<Bogenkopf> Kopf = {};  // none: a sheet without a title line
};

// The title line the program writes above a sheet's column heads: "Entscheidungsbogen"
// (or "Spielleitungsbogen" for the game leader's), then "Kurs" and the course,
// "Periode" and the period, "Geschäftsjahr" and its year, and for one team's
// sheet "Unternehmen" and its number: cells a spreadsheet keeps as they are.
std::vector<std::string> Titelzeile(bool spielleitung, const Bogenkopf& kopf, std::optional<int> unternehmen = {});
// Takes a title line off the top of a sheet read from a file and keeps what
// it says in Kopf; a sheet without one stays as it is. Refused: a title line
// whose period is no number.
Ergebnis TitelzeileAbtrennen(Entscheidungsbogen& bogen);

// The kind of sheet, by its first row: a column "Unternehmen" makes it a team
// sheet, columns "Feld" and "Wert" without it the game leader's sheet.
enum class Bogenart { Entscheidungen, Spielleitung };
Bogenart BogenartErkennen(const Entscheidungsbogen& bogen);

// One company's row, checked and converted.
struct Importzeile {
    int Zeilennummer;
    int Unternehmen;  // 1..n
    std::vector<Zuweisung> Werte;
    std::string Team;  // the row's cell in the Team column (UTF-8, blanks around left out); empty: none given
};

// The value stored now for a company (1..n) and field, against which a cell
// is read (ZellwertUmwandeln).
using BisherigerWert = std::function<uint32_t(int unternehmen, const Eingabefeld& feld)>;

// A cell for the field: a number stored as a number by ZahlwertUmwandeln (a
// cell shown as a percentage counts by what it shows for a field in %: 0.05
// shown as 5 % is 5), a text by the one number rule with what the sheet's
// other text cells tell (umfeld).
Wertergebnis<uint32_t> ZelleUmwandeln(const Eingabefeld& feld, const Zellinhalt& zelle, uint32_t bisher,
                                      const Zahlumfeld& umfeld);

// A team sheet. The first row names the columns: "Unternehmen" for the
// company number, one column per decision field, by record name or dialog
// label, and a column "Team", "Teamname" or "Name" for the team's name. Then
// one row for each company the sheet holds, any of 1 to anzahl (a team's own
// sheet holds one). Refused, with a text naming the row and column ("Zeile 3,
// Spalte 2 ..."): an unknown, repeated or missing column, a value the dialog
// would refuse (ZelleUmwandeln), a company number outside 1 to anzahl, a
// company twice, a value under an empty column head, and a sheet without any
// company's row.
Wertergebnis<std::vector<Importzeile>> ImportzeilenLesen(const Entscheidungsbogen& tabelle, int anzahl,
                                                         const BisherigerWert& bisher);

// The game leader's sheet: the columns "Feld" (the value's record name, or
// empty where "Bezeichnung" names it) and "Wert", and "Bezeichnung" and
// "Einheit", which are not read otherwise; one row per value, each value at
// most once, any subset of the 47. Refused as for the team sheet: an unknown
// column, an unknown or repeated field, a value the dialog would refuse.
Wertergebnis<std::vector<Zuweisung>> SpielleitungsbogenLesen(const Entscheidungsbogen& tabelle,
                                                             const std::function<uint32_t(const Eingabefeld&)>& bisher);
