// Files a command writes at the user's request (-o FILE), by the one rule of
// output files (model/Dateiausgabe.h): a new file or, with --force, an
// existing one replaced whole; a device or the program's own standard output
// written into; a link or anything else refused.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Befehlsfehler with status 2 when pfad cannot take the output as the call
// asks (a file that exists and ersetzen is false, a link, a folder, a pipe):
// nothing is written then, and the message names what stands there.
void AusgabezielPruefenOderAbbrechen(const std::filesystem::path& pfad, std::string_view befehl, bool ersetzen);

// Checks as above, then writes; Befehlsfehler with status 1 when the file
// cannot be written.
void InDateiSchreiben(const std::filesystem::path& pfad, std::string_view inhalt, std::string_view befehl,
                      bool ersetzen);
