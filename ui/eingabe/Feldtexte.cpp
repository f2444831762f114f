// Lookup in a list of field texts.
#include "Feldtexte.h"

#include <algorithm>

const std::string* TextVon(const Feldtexte& texte, std::string_view feld) {
    auto it = std::find_if(texte.begin(), texte.end(), [&](const Feldtext& t) { return t.Feld == feld; });
    return it == texte.end() ? nullptr : &it->Text;
}
