// Fuzz target for the weights file of the ranking. Besides not crashing: a
// file that is taken gives weights that pass the checks of typed weights,
// and what the program writes for them reads back to the same weights; a
// refused file is refused with a reason.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Saat.h"
#include "spiel/Rangfolgegewichte.h"

namespace {

void Pruefen(bool bedingung, const char* was) {
    if (!bedingung) {
        std::fprintf(stderr, "weights file: %s\n", was);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    const Wertergebnis<Rangfolgegewichte> g = GewichtsdateiLesen(text);
    if (!g) {
        Pruefen(!g.Text.empty(), "a file refused without a reason");
        return 0;
    }
    Pruefen(static_cast<bool>(GewichtePruefen(g.Wert())), "weights taken that the checks refuse");
    const Wertergebnis<Rangfolgegewichte> zurueck = GewichtsdateiLesen(Gewichtsdateitext(g.Wert()));
    Pruefen(static_cast<bool>(zurueck), "the written file is refused");
    Pruefen(zurueck.Wert() == g.Wert(), "the written file reads back to other weights");
    return 0;
}

std::vector<std::string> FuzzSaat() {
    Rangfolgegewichte ausgeschlossen = Vorgabegewichte();
    ausgeschlossen.NegativesEigenkapitalAusschliessen = true;
    return {Gewichtsdateitext(Vorgabegewichte()),
            Gewichtsdateitext(ausgeschlossen),
            "# eigene\r\nUmsatz = 2.5\r\nnoteeigenkapitalquote=0,125\r\nNegativesEigenkapital=einreihen\r\n",
            "Umsatz=1\nUmsatz=2\n",
            "Preis=1\n",
            "Umsatz=1000.000\nAbsatz=0.001\n"};
}
