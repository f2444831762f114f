// Reads the table of a spreadsheet saved as text: tab, semicolon or comma as
// the separator, cells in double quotes, CRLF or LF line ends, a UTF-8 byte
// order mark at the start.
#pragma once

#include <string_view>

#include "model/Ergebnis.h"
#include "spiel/Importtabelle.h"

// The separator is the tab when the first line holds one outside quotes, else
// the semicolon when it holds one, else the comma. A quoted cell may hold
// separators (so a decimal comma beside comma separators), line ends and doubled
// quotes (""); blanks around an unquoted cell are removed, rows whose cells
// are all empty left out. A cell that is the formula ="text" reads as its
// text, as a spreadsheet shows it (spiel/Tabellenschreiber.h writes grades
// so). A quote that is never closed is refused, naming
// the line where it opens.
Wertergebnis<Entscheidungsbogen> CsvLesen(std::string_view inhalt);

// The separator CsvLesen takes for inhalt.
char CsvTrenner(std::string_view inhalt);
