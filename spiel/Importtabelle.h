// A team sheet for import: one row per company with its decisions, every
// value checked as the decision dialog would take it.
#pragma once

#include <string>
#include <vector>

#include "model/Meldungen.h"
#include "spiel/Werteingabe.h"

// A sheet's cells as a spreadsheet saved them.
struct Bogenzeile {
    int Zeilennummer;                 // line in the file where the row begins (1-based)
    std::vector<std::string> Zellen;  // UTF-8
};
struct Entscheidungsbogen {
    // Cells write decimals with a comma (a German sheet that separates its
    // cells with semicolons).
    bool Dezimalkomma = false;
    std::vector<Bogenzeile> Zeilen;
};

// One company's row, checked and converted.
struct Importzeile {
    int Zeilennummer;
    int Unternehmen;  // 1..n
    std::vector<Zuweisung> Werte;
};

// The first row names the columns: "Unternehmen" for the company number and
// one column per decision field, by record name or dialog label. Then every
// company 1 to anzahl exactly once. Refused, with a text naming the row and
// column ("Zeile 3, Spalte 2 ..."): an unknown, repeated or missing
// column, a value the dialog would refuse (a decimal comma counts as the
// point where the sheet writes them), a company number outside 1 to anzahl, a
// repeated or a missing company, and a value under an empty column head.
// Nothing is returned on a refusal.
Ergebnis ImportzeilenLesen(const Entscheidungsbogen& tabelle, int anzahl, std::vector<Importzeile>& zeilen);
