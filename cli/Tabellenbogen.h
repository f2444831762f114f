// Sheets for spreadsheets in the form German spreadsheet programs open
// directly: UTF-8 with a byte-order mark, cells separated by semicolons,
// numbers with a decimal comma, CRLF line ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

using Tabellenzeile = std::vector<std::string>;

// The rows as the file's bytes. A cell holding a semicolon, a tab, a quote, a line
// break or blanks at its ends is quoted (quotes doubled), so that it reads
// back as it was written.
std::string BogenText(const std::vector<Tabellenzeile>& zeilen);
