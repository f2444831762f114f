// Rows of cells as lines of text for a terminal, in columns.
#pragma once

#include <string>
#include <vector>

// Each line indented by two blanks, each column two blanks wider than its
// widest cell (counted in characters of UTF-8), the cells of the columns
// marked in rechts aligned to the right, no blank at a line's end.
std::string Spaltentext(const std::vector<std::vector<std::string>>& zeilen, const std::vector<bool>& rechts = {});
