// A report's window text laid out for a terminal with a fixed-width font.
#pragma once

#include <span>
#include <string>
#include <string_view>

// The window text (Windows-1252, CRLF) as the report window would show it with
// its tab stops (dialog units), put into character cells: each tab stop
// becomes a column at a quarter of its dialog units, widened where a column's
// content needs it; a number padded with blanks for the proportional font is
// set right-aligned in as many cells as it was padded to digits; the rules
// ("----", "====", "xxxx", "****") span the report's width. Columns are drawn
// closer together, in proportion, when that keeps the report within 100
// cells. Lines end in "\n", without trailing blanks; trailing blank lines are
// left out. The text stays Windows-1252.
std::string Terminaltext(std::string_view fenstertext, std::span<const int> tabstopps);
