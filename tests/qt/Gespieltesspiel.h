// A game played for the debrief's tests: n companies, the initial situation
// kept, then the periods 1 to perioden each with decisions of its own for
// every company (prices, advertising and quantities apart), computed and
// closed.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "spiel/Spiel.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"

// A decimal as the command line types it.
inline std::string Dezimal(double wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", wert);
    return text;
}

// Company u's decisions for period p: the cheaper companies advertise less.
inline std::vector<Texteingabe> Entscheidungen(int p, int u) {
    return {{"Preis", Dezimal(5.4 + 0.2 * u + 0.05 * p)},
            {"Werbung", Dezimal(0.8 + 0.15 * u + 0.1 * (p % 2))},
            {"Menge", Dezimal(4.0 + 0.15 * u - 0.05 * p)},
            {"Vertrieb", std::to_string(28 + u + p % 3)}};
}

struct Gespieltesspiel {
    TempOrdner Ordner;
    Meldungsrekorder Meldungen;
    Spiel Sp{Ordner.Pfad(), IniOrte(std::vector{Ordner.Pfad()}), Meldungen};

    Gespieltesspiel(int n, int perioden) {
        Sp.Neu({n, "Dr. Muster", "Aula", true});
        for (int p = 1; p <= perioden; ++p) {
            for (int u = 0; u < n; ++u) Sp.UNEingabenSetzen(u, Entscheidungen(p, u));
            Sp.Berechnen();
            Sp.Abschliessen();
        }
    }

    // A what-if copy in ziel with one decision of company u in closed
    // period k typed otherwise.
    bool Zweig(const std::filesystem::path& ziel, int k, int u, const Texteingabe& wert) {
        Korrektur korrektur;
        korrektur.Periode = k;
        korrektur.Unternehmen = u;
        korrektur.Eingaben = {wert};
        return static_cast<bool>(Sp.WasWaereWenn(korrektur, ziel, false, "test"));
    }
};
