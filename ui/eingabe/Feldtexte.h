// The texts of a parameter dialog's controls, keyed by the record field they
// show: the dialogs are filled from such texts and hand them back, and the
// game layer does every conversion.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Feldtext {
    std::string Feld;  // record name, for an array element "aoErtraege[3]" (company 3)
    std::string Text;  // UTF-8
};

using Feldtexte = std::vector<Feldtext>;

// The text given for feld, or nullptr.
const std::string* TextVon(const Feldtexte& texte, std::string_view feld);
