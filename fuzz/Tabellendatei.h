// What the fuzz targets of the spreadsheet readers share: the checks of a
// sheet read, and the packages the XML under test is put into.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "spiel/Tabellenleser.h"
#include "spiel/Zipdatei.h"

inline void TabellePruefen(bool bedingung, const char* was) {
    if (!bedingung) {
        std::fprintf(stderr, "spreadsheet: %s\n", was);
        std::abort();
    }
}

// Besides not crashing: a refusal says why, and a sheet read stays within
// the bounds, each row with something in it, in ascending order.
inline void BogenPruefen(const Wertergebnis<Entscheidungsbogen>& gelesen) {
    if (!gelesen) {
        TabellePruefen(!gelesen.Text.empty(), "a refused file without the reason");
        return;
    }
    const auto& zeilen = gelesen.Wert().Zeilen;
    TabellePruefen(zeilen.size() <= MeisteTabellenzeilen, "more rows than the bound");
    int vorige = 0;
    for (const Bogenzeile& z : zeilen) {
        TabellePruefen(z.Zeilennummer > vorige, "rows out of order");
        vorige = z.Zeilennummer;
        TabellePruefen(!z.Zellen.empty() && z.Zellen.size() <= MeisteTabellenspalten, "a row empty or too wide");
        TabellePruefen(!z.Zellen.back().Leer(), "a row ends in an empty cell");
    }
}

inline std::string Paket(const std::vector<Zipeintrag>& eintraege) {
    Wertergebnis<std::string> bytes = ZipSchreiben(eintraege);
    TabellePruefen(static_cast<bool>(bytes), "a package could not be made");
    return bytes.Wert();
}
