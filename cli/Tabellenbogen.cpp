// Writing a sheet.
#include "Tabellenbogen.h"

#include <algorithm>

namespace {

// Builds the whole sheet in memory, row by row, passing each cell through Zelle, which leaves
// plain text as it is and quotes the rest.
std::string Zelle(const std::string& text) {
    const bool zitieren = text.find_first_of(";\"\t\r\n") != std::string::npos ||
                          (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!zitieren) return text;
    std::string aus = "\"";
    for (char c : text) {
        // The cell 5" becomes "5""" with its outer quotes.
        if (c == '"') aus += '"';
        aus += c;
    }
    return aus + "\"";
}

}  // namespace

std::string BogenText(const std::vector<Tabellenzeile>& zeilen) {
    // The mark is there even without rows.
    std::string text = "\xEF\xBB\xBF";
    for (const Tabellenzeile& zeile : zeilen) {
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            if (i) text += ';';
            text += Zelle(zeile[i]);
        }
        text += "\r\n";
    }
    return text;
}
