// Sheets written for spreadsheet programs, in the three forms the import
// reads back: CSV text in the form German spreadsheets open directly (UTF-8
// with a byte-order mark, semicolons, decimal commas, CRLF), and .xlsx and
// .ods workbooks with typed cells (a number as a number shown with its
// decimals, a text as text), the head row in bold, column widths to fit.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Ergebnis.h"

struct Tabellenzelle {
    std::string Text;            // a text cell (UTF-8), when Zahl is empty
    std::optional<double> Zahl;  // a number cell
    int Stellen = -1;            // decimals it shows; -1: as many as the number has
    // A text people typed (a team's name, the course), not one of the
    // program's own labels: anything with a digit in it may be what a
    // spreadsheet's CSV import takes for a number or a date ("(5)" for -5,
    // "€ 5", "Jan. 2").
    bool Freitext = false;

    static Tabellenzelle AlsText(std::string text) { return {std::move(text), std::nullopt, -1, false}; }
    static Tabellenzelle AlsFreitext(std::string text) { return {std::move(text), std::nullopt, -1, true}; }
    static Tabellenzelle AlsZahl(double zahl, int stellen = -1) { return {{}, zahl, stellen, false}; }
};

using Tabellenreihe = std::vector<Tabellenzelle>;

struct Tabellenblatt {
    std::string Name;  // the sheet's tab in a workbook
    std::vector<Tabellenreihe> Zeilen;
    std::size_t Kopfzeile = 0;  // the row of the column heads (bold, the rows below scroll under it)
};

enum class Tabellenformat { Csv, Xlsx, Ods };

// The form a file's name asks for: ".xlsx" and ".ods" (any letter case) their
// workbooks, anything else CSV.
Tabellenformat FormatVon(const std::filesystem::path& datei);
// "csv", "xlsx", "ods": the file name's extension of the form.
std::string Endung(Tabellenformat format);

// The bytes of the sheet in the form. In CSV a number shows its decimals with
// the decimal comma ("4,000"); a text a spreadsheet would take for a number
// or a formula (a grade "2-", a name beginning with "=", a free text with a
// digit) is written as the formula ="2-", which a spreadsheet's import keeps
// as the text (and the import here reads back as it). Refused when a workbook cannot be made.
Wertergebnis<std::string> TabelleSchreiben(const Tabellenblatt& blatt, Tabellenformat format);

// The CSV form of a number with stellen decimals (-1: the fewest that give it
// back), with the decimal comma.
std::string CsvZahl(double zahl, int stellen);
