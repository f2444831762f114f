// The handout for the teams: for each company one PDF of its reports, one
// per page in the print order (the market research page only when the
// company ordered it), and one PDF of the game leader's three reports; the
// file names say course, company and business year.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "druck/PdfBerichte.h"
#include "reports/TBericht.h"

// The reports of the report slot.
class Handoutquelle {
public:
    virtual ~Handoutquelle() = default;
    // Report kind art (0..9 in the order of the report list) for company
    // unternehmen (0-based; ignored for the game leader's kinds).
    virtual std::unique_ptr<TBericht> BerichtBauen(int art, int unternehmen) = 0;
    virtual bool MarktforschungBestellt(int unternehmen) = 0;
};

struct Handoutangaben {
    std::string Kurs;  // the course's name (UTF-8), made safe for file names
    int Geschaeftsjahr = 2000;
    int AnzahlUnternehmen = 1;
    std::optional<int> Unternehmen;  // only this company (0-based), otherwise all
};

// The files the handout consists of, in the order they are written: the
// companies' files, then the game leader's.
std::vector<std::filesystem::path> HandoutDateien(const std::filesystem::path& ordner, const Handoutangaben& angaben);

struct Handoutergebnis {
    bool Erfolg = true;
    std::string Text;  // UTF-8; what went wrong
    std::vector<std::filesystem::path> Geschrieben;
    std::vector<std::filesystem::path> Vorhanden;  // the files that stood in the way
};

// Writes the handout into ordner (which must exist), each file by the rule of
// output files (model/Dateiausgabe.h). Files of that name that are there
// already are replaced only when ersetzen is set; otherwise nothing is
// written, and Vorhanden and the text name them. A link, a folder or a pipe
// at one of the names is refused, with or without ersetzen, before anything
// is written.
Handoutergebnis HandoutSchreiben(const std::filesystem::path& ordner, const Handoutangaben& angaben,
                                 Handoutquelle& quelle, bool ersetzen);

// The course name as part of a file name: letters, digits, '-', '_' and '.'
// stay, anything else (a slash, a blank, a control character) becomes '_';
// never empty, never starting with '.' or '-'.
std::string Dateinamenteil(const std::string& utf8);
