// Reads the table of a spreadsheet saved as CSV: comma or semicolon as the
// separator, cells in double quotes, CRLF or LF line ends, a UTF-8 byte order
// mark at the start.
#pragma once

#include <string_view>

#include "spiel/Importtabelle.h"

// The separator is the semicolon when the first line holds one outside quotes,
// else the comma; with semicolons the sheet writes a decimal comma, as German
// spreadsheets do. A quoted cell may hold separators, line ends and doubled
// quotes (""); blanks around an unquoted cell are removed, rows whose cells
// are all empty left out. A quote that is never closed is refused
// (Befehlsfehler naming the line).
Entscheidungsbogen CsvLesen(std::string_view inhalt);
