// A sheet file as a spreadsheet saves it, read for the import: its bytes
// (bounded, as every file the program reads), its kind (CSV text in whichever
// encoding the spreadsheet chose, or an .xlsx or .ods workbook, told by the
// bytes, not by the name), its table and its title line. The desktop
// program, the command line and a web form read sheets through here.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/Ergebnis.h"
#include "spiel/Importtabelle.h"

// The bytes of a sheet file as UTF-8. "Unicode text" is UTF-16 with a
// byte-order mark (spiel/Utf16.h); a German spreadsheet saves its CSV in
// Windows-1252 unless told to use UTF-8, and such a sheet is not UTF-8 once
// it holds an umlaut ("Ökologie:"); UTF-8 stays as it is.
std::string BogenUtf8(std::string_view bytes);

// The table of a sheet file's bytes: a zip archive as an .ods or .xlsx
// workbook (spiel/Tabellenleser.h), anything else as CSV text
// (spiel/CsvLeser.h); a title line the program wrote is taken off into Kopf
// (TitelzeileAbtrennen). Refused with what the readers refuse, and a zip
// archive that is neither workbook.
Wertergebnis<Entscheidungsbogen> BogenLesen(std::string_view bytes);

// The table of the sheet file datei (BogenLesen). Refused: a file that cannot
// be read, or anything else at the name, and one larger than any reader takes
// in ("'...' kann nicht gelesen werden: " and why, model/Dateilesen.h), and
// what BogenLesen refuses, with the file's name in front.
Wertergebnis<Entscheidungsbogen> BogendateiLesen(const std::filesystem::path& datei);
