// The handout for the teams: for each company one PDF of its reports, one
// per page in the print order (the market research page only when the
// company ordered it), and one PDF of the game leader's three reports; the
// file names say course, company and business year.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "druck/PdfBerichte.h"
#include "model/Ergebnis.h"
#include "reports/TBericht.h"
#include "spiel/Spielberichte.h"

// The files the handout consists of, in the order they are written: the
// companies' files, then the game leader's.
std::vector<std::filesystem::path> HandoutDateien(const std::filesystem::path& ordner, const Handoutangaben& angaben);

// The outcome, and the files: those written (before a failure, too) and
// those that stood in the way.
struct Handoutergebnis : Ergebnis {
    std::vector<std::filesystem::path> Geschrieben;
    std::vector<std::filesystem::path> Vorhanden;
};

// Writes the handout into ordner (which must exist), each file by the rule of
// output files (model/Dateiausgabe.h). Files of that name that are there
// already are replaced only when ersetzen is set; otherwise nothing is
// written, and Vorhanden and the text name them. A link, a folder or a pipe
// at one of the names is refused, with or without ersetzen, before anything
// is written.
Handoutergebnis HandoutSchreiben(const std::filesystem::path& ordner, const Handoutangaben& angaben,
                                 Handoutquelle& quelle, bool ersetzen);

// A PDF document's title, as a viewer shows it: course, the report's name
// (where the file holds one report), the company (for a company's reports)
// and the business year, joined by " - " ("kurs1 - Finanzbericht und Bilanz -
// Unternehmen 2 - Geschäftsjahr 2001"). UTF-8.
std::string Dokumenttitel(const Handoutangaben& angaben, std::string_view bericht, std::optional<int> unternehmen);

// The course name as part of a file name: letters, digits, '-', '_' and '.'
// stay, anything else (a slash, a blank, a control character) becomes '_';
// never empty, never starting with '.' or '-'.
std::string Dateinamenteil(const std::string& utf8);
