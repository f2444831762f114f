// A computed default game for the painting tests: four companies, the initial
// situation kept (computed and closed), period 1 computed; reports are built
// from the report slot as the main dialog builds them.
#pragma once

#include <memory>
#include <string_view>

#include "model/Simulation.h"
#include "reports/Berichtsfabrik.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"
#include "support/Zeichenrekorder.h"

struct Spielstand {
    TempOrdner Ordner;
    Meldungsrekorder Meldungen;
    Simulation Sim{Ordner.Pfad(), IniOrte(std::vector{Ordner.Pfad()}), Meldungen};

    Spielstand() {
        TPeriodenData start;
        start.AnzahlUnternehmen = 4;
        start.Dozent = "Dr. Muster";
        start.Veranstaltungsort = "Aula";
        Sim.NeueSimulation(start, true);
        Sim.PeriodeBerechnen();
    }

    // Report kind art for company unternehmen (0-based), with the tests'
    // fixed clock in its page frame.
    std::unique_ptr<TBericht> Bericht(std::string_view art, int unternehmen = 0) {
        auto bericht = BerichtErzeugen(art, Sim.Slots, Sim.Berichtsslot(), unternehmen);
        if (bericht) bericht->Uhr = FesteZeit;
        return bericht;
    }
};
