// The workbook libraries behind one table of functions. libzip (which pulls
// in libcrypto) and libxlsxwriter cost a call of the command line several
// times its whole start when the dynamic linker has to load and relocate
// them, yet only a call that reads or writes an .xlsx or .ods file needs
// them. So they sit in a module of our own, spindora-mappen.so, linked
// against them and loaded on the first use of a workbook: beside the
// program, where the installation puts it relative to the program, or
// through the program's run path (the build tree).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/Ergebnis.h"
#include "spiel/Tabellenschreiber.h"
#include "spiel/Zipdatei.h"

// An archive opened in the module, for Zipleser.
struct Zipgriff;

struct Mappenfunktionen {
    // The size of this table as the module was built: a module of another
    // build of the program is refused rather than called wrongly.
    std::size_t Groesse = sizeof(Mappenfunktionen);
    // Zipleser's work (Zipdatei.h says what is refused); the handle is closed
    // with ZipSchliessen.
    Wertergebnis<Zipgriff*> (*ZipOeffnen)(std::string_view bytes) = nullptr;
    void (*ZipSchliessen)(Zipgriff* griff) = nullptr;
    bool (*ZipHat)(const Zipgriff* griff, std::string_view name) = nullptr;
    Wertergebnis<std::string> (*ZipLesen)(Zipgriff* griff, std::string_view name) = nullptr;
    Wertergebnis<std::string> (*ZipSchreiben)(const std::vector<Zipeintrag>& eintraege) = nullptr;
    // The sheet as an .xlsx workbook into the file datei (libxlsxwriter
    // writes to files only), its temporary files in the folder hilfsordner,
    // the columns as wide as breiten says; false when it cannot be written.
    bool (*XlsxDateiSchreiben)(const Tabellenblatt& blatt, const std::vector<double>& breiten,
                               const std::filesystem::path& datei, const std::filesystem::path& hilfsordner) = nullptr;
};

// The module's file name, and the function it gives its table through.
inline constexpr const char* Mappenmoduldatei = "spindora-mappen.so";
inline constexpr const char* Mappentabelle = "SpindoraMappenfunktionen";

// The table, the module loaded on the first call. Refused, with a German
// text naming the module, when it is not there or not of this build.
Wertergebnis<const Mappenfunktionen*> Mappenmodul();
