// Sheets for import: a team sheet with one row per company and its decisions,
// or the game leader's sheet with one row per value of the period, every value
// checked as the dialog would take it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/Ergebnis.h"
#include "spiel/Werteingabe.h"

// A sheet's cells as a spreadsheet saved them.
struct Bogenzeile {
    int Zeilennummer;                 // line in the file where the row begins (1-based)
    std::vector<std::string> Zellen;  // UTF-8
};
struct Entscheidungsbogen {
    std::vector<Bogenzeile> Zeilen;
};

// The kind of sheet, by its first row: a column "Unternehmen" makes it a team
// sheet, columns "Feld" and "Wert" without it the game leader's sheet.
enum class Bogenart { Entscheidungen, Spielleitung };
Bogenart BogenartErkennen(const Entscheidungsbogen& bogen);

// One company's row, checked and converted.
struct Importzeile {
    int Zeilennummer;
    int Unternehmen;  // 1..n
    std::vector<Zuweisung> Werte;
};

// The value stored now for a company (1..n) and field, against which a cell
// is read (ZellwertUmwandeln).
using BisherigerWert = std::function<uint32_t(int unternehmen, const Eingabefeld& feld)>;

// A team sheet. The first row names the columns: "Unternehmen" for the
// company number and one column per decision field, by record name or
// dialog label; a column "Team", "Teamname" or "Name" is not read. Then every
// company 1 to anzahl exactly once. Refused, with a text naming the row and
// column ("Zeile 3, Spalte 2 ..."): an unknown, repeated or missing column,
// a value the dialog would refuse (ZellwertUmwandeln), a company number
// outside 1 to anzahl, a repeated or a missing company, and a value under an
// empty column head.
Wertergebnis<std::vector<Importzeile>> ImportzeilenLesen(const Entscheidungsbogen& tabelle, int anzahl,
                                                         const BisherigerWert& bisher);

// The game leader's sheet: the columns "Feld" (the value's record name, or
// empty where "Bezeichnung" names it) and "Wert", and "Bezeichnung" and
// "Einheit", which are not read otherwise; one row per value, each value at
// most once, any subset of the 47. Refused as for the team sheet: an unknown
// column, an unknown or repeated field, a value the dialog would refuse.
Wertergebnis<std::vector<Zuweisung>> SpielleitungsbogenLesen(const Entscheidungsbogen& tabelle,
                                                             const std::function<uint32_t(const Eingabefeld&)>& bisher);
