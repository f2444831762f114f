// The first sheet of a spreadsheet file (.xlsx, .ods) as the rows of a sheet
// for the import: each cell as the spreadsheet stored it, a number as a
// number (and whether it is shown as a percentage), a text as text, a
// formula by the value it last computed, so that no decimal separator is
// guessed. A file from outside is untrusted: its archive is read within the
// bounds of spiel/Zipdatei.h, its XML refuses a document type, and what a
// sheet may hold is bounded below. Rows whose cells are all empty are left
// out, as in a CSV file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/Ergebnis.h"
#include "spiel/Importtabelle.h"

// More rows with something in them, and more columns, than any sheet of a
// game has (a team sheet has seven rows, the game leader's 49).
inline constexpr std::size_t MeisteTabellenzeilen = 1000;
inline constexpr std::size_t MeisteTabellenspalten = 200;

Wertergebnis<Entscheidungsbogen> XlsxLesen(std::string_view bytes);
Wertergebnis<Entscheidungsbogen> OdsLesen(std::string_view bytes);

// Collects the cells of a sheet as a reader finds them, row by row, within
// the bounds above (for the readers of this header).
class Blattsammler {
public:
    // A new row numbered zeile (1-based; rows come in ascending order).
    void Zeile(int zeile);
    // The cell at spalte (0-based) of the current row. Refused beyond the
    // bounds, when the cell is not empty.
    Ergebnis Zelle(std::size_t spalte, Zellinhalt zelle);
    Entscheidungsbogen Fertig();

private:
    void Abschliessen();
    Entscheidungsbogen bogen_;
    Bogenzeile zeile_{0, {}};
};
