// A computed default game for the painting and window tests: four companies,
// the initial situation kept (computed and closed), period 1 computed;
// reports are built from the report slot, as the main dialog builds them.
#pragma once

#include <memory>
#include <vector>

#include "spiel/Spiel.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"
#include "support/Zeichenrekorder.h"

struct Berechnetesspiel {
    TempOrdner Ordner;
    Meldungsrekorder Meldungen;
    Spiel Sp{Ordner.Pfad(), IniOrte(std::vector{Ordner.Pfad()}), Meldungen};

    Berechnetesspiel() {
        Sp.Neu({4, "Dr. Muster", "Aula", true});
        Sp.Berechnen();
    }

    // Report kind art for company unternehmen (0-based), with the tests'
    // fixed clock in its page frame.
    std::unique_ptr<TBericht> Bericht(Berichtsart art, int unternehmen = 0) {
        auto bericht = Sp.BerichtErzeugen(art, unternehmen, Sp.Berichtsslot());
        if (bericht) bericht->Uhr = FesteZeit;
        return bericht;
    }
    std::unique_ptr<TBericht> Bericht(std::string_view name, int unternehmen = 0) {
        const auto art = BerichtsartSuchen(name);
        return art ? Bericht(*art, unternehmen) : nullptr;
    }
};
