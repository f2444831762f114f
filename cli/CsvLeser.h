// Reads the table of a spreadsheet saved as CSV: comma or semicolon as the
// separator, cells in double quotes, CRLF or LF line ends, a UTF-8 byte order
// mark at the start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CsvZeile {
    int Zeilennummer;                 // line in the file where the row begins (1-based)
    std::vector<std::string> Zellen;  // blanks around unquoted cells removed
};

struct CsvTabelle {
    char Trenner = ',';
    std::vector<CsvZeile> Zeilen;  // rows whose cells are all empty are left out
};

// The separator is the semicolon when the first line holds one outside quotes,
// else the comma. A quoted cell may hold separators, line ends and doubled
// quotes (""). A quote that is never closed is refused (Befehlsfehler naming
// the line).
CsvTabelle CsvLesen(std::string_view inhalt);
