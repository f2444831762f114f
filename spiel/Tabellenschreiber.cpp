// Writing a sheet: the CSV form, the choice of form, what the workbook
// writers share.
#include "spiel/Tabellenschreiber.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "spiel/TabellenschreiberInnen.h"

namespace {

// Turns a sheet into bytes: TabelleSchreiben passes the workbook forms on to XlsxSchreiben and
// OdsSchreiben and builds the CSV text here. In the CSV a cell is first given its form, as a
// number, as a ="..." formula or as plain text, and then goes through Csvzelle, which has to come
// last because the formula itself contains quotes. Zifferntext supplies the digits both for the
// CSV and for the column widths.
bool NimmtSpreadsheetAlsZahl(const Tabellenzelle& zelle) {
    const std::string_view text = zelle.Text;
    if (text.empty()) return false;
    if (zelle.Freitext && text.find_first_of("0123456789") != std::string_view::npos) return true;
    const char c = text.front();
    // Free text without a digit gets here too, so "-Team" still becomes a formula while "Team"
    // stays plain.
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '=' || c == '@' || c == '.' || c == ',';
}

// Quotes inside are doubled: the formula ="2-" leaves here as "=""2-""". Blanks at either end
// force quoting, since a reader may trim them from a bare field.
std::string Csvzelle(const std::string& text) {
    const bool zitieren = text.find_first_of(";\"\t\r\n") != std::string::npos ||
                          (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!zitieren) return text;
    std::string aus = "\"";
    for (char c : text) {
        if (c == '"') aus += '"';
        aus += c;
    }
    return aus + "\"";
}

std::string CsvText(const Tabellenblatt& blatt) {
    std::string text = "\xEF\xBB\xBF";
    for (const Tabellenreihe& zeile : blatt.Zeilen) {
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            if (i) text += ';';
            const Tabellenzelle& z = zeile[i];
            // A number keeps its sign without becoming a formula, and its decimal comma needs no
            // quotes because fields are separated by semicolons.
            if (z.Zahl) text += Csvzelle(CsvZahl(*z.Zahl, z.Stellen));
            else if (NimmtSpreadsheetAlsZahl(z)) text += Csvzelle(Textformel(z.Text));
            else text += Csvzelle(z.Text);
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace

std::string Textformel(std::string_view text) {
    std::string aus = "=\"";
    for (char c : text) {
        if (c == '"') aus += '"';
        aus += c;
    }
    return aus + "\"";
}

std::string Zifferntext(double zahl, int stellen) {
    // Without given decimals the longest fixed form has 309 digits before the point or about 324
    // behind it, so 400 characters hold it.
    char puffer[400];
    const auto ende = stellen < 0
                          ? std::to_chars(puffer, puffer + sizeof puffer, zahl, std::chars_format::fixed).ptr
                          : std::to_chars(puffer, puffer + sizeof puffer, zahl, std::chars_format::fixed, stellen).ptr;
    std::string text(puffer, ende);
    // Rounding can leave a sign on nothing: -0.004 with 2 decimals gives "-0.00", which becomes
    // "0.00". The comparison is the number of characters erased, 1 or 0.
    if (text == "-0" || text.find_first_not_of("-0.") == std::string::npos) text.erase(0, text.front() == '-');
    return text;
}

std::string CsvZahl(double zahl, int stellen) {
    std::string text = Zifferntext(zahl, stellen);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::vector<double> Spaltenbreiten(const Tabellenblatt& blatt) {
    std::vector<double> breiten;
    for (const Tabellenreihe& zeile : blatt.Zeilen)
        for (std::size_t s = 0; s < zeile.size(); ++s) {
            const std::string text = zeile[s].Zahl ? Zifferntext(*zeile[s].Zahl, zeile[s].Stellen) : zeile[s].Text;
            // UTF-8 continuation bytes are skipped, so "Bögen" counts 5 characters, not 6 bytes.
            const auto zeichen = std::count_if(text.begin(), text.end(),
                                               [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
            // Rows may differ in length; a column starts at 6 when the first row reaches it.
            if (breiten.size() <= s) breiten.resize(s + 1, 6);
            breiten[s] = std::max(breiten[s], std::min(60.0, static_cast<double>(zeichen) + 2));
        }
    return breiten;
}

Tabellenformat FormatVon(const std::filesystem::path& datei) {
    std::string endung = datei.extension().string();
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (endung == ".xlsx") return Tabellenformat::Xlsx;
    if (endung == ".ods") return Tabellenformat::Ods;
    return Tabellenformat::Csv;
}

std::string Endung(Tabellenformat format) {
    switch (format) {
        case Tabellenformat::Xlsx: return "xlsx";
        case Tabellenformat::Ods: return "ods";
        case Tabellenformat::Csv: break;
    }
    return "csv";
}

Wertergebnis<std::string> TabelleSchreiben(const Tabellenblatt& blatt, Tabellenformat format) {
    switch (format) {
        case Tabellenformat::Xlsx: return XlsxSchreiben(blatt);
        case Tabellenformat::Ods: return OdsSchreiben(blatt);
        case Tabellenformat::Csv: break;
    }
    return CsvText(blatt);
}
