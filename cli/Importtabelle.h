// A team sheet for import: one row per company with its decisions, every
// value checked as the decision dialog would take it.
#pragma once

#include <vector>

#include "CsvLeser.h"
#include "Werteingabe.h"

// One company's row, checked and converted.
struct Importzeile {
    int Zeilennummer;
    int Unternehmen;  // 1..n
    std::vector<Zuweisung> Werte;
};

// The first row names the columns: "Unternehmen" for the company number and
// one column per decision field, by record name or dialog label. Then every
// company 1 to anzahl exactly once. Befehlsfehler naming the row and column for
// an unknown, repeated or missing column, a value the dialog would refuse
// (with semicolons as separators a decimal comma counts as the point), a
// company number outside 1 to anzahl, a repeated or a missing company, and a
// value under an empty column head.
std::vector<Importzeile> ImportzeilenLesen(const CsvTabelle& tabelle, int anzahl);
