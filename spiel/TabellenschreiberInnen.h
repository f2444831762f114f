// What the writers of spiel/Tabellenschreiber.h share, for their own files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/Ergebnis.h"
#include "spiel/Tabellenschreiber.h"

// The workbooks.
Wertergebnis<std::string> XlsxSchreiben(const Tabellenblatt& blatt);
Wertergebnis<std::string> OdsSchreiben(const Tabellenblatt& blatt);

// The number with stellen decimals and a point (-1: the fewest digits that
// give it back), without an exponent; no "-0".
std::string Zifferntext(double zahl, int stellen);
// The formula ="text" (quotes doubled) whose value is the text.
std::string Textformel(std::string_view text);
// Each column's width in characters: its longest text, within 6 and 60.
std::vector<double> Spaltenbreiten(const Tabellenblatt& blatt);
