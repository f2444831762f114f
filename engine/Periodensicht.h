// What the engine sees of one period slot: its number, its companies with
// their records and accounting objects, the game leader's record, and the
// market model's working values. The slot fills it for each computation; the
// engine never sees the slot itself.
#pragma once

#include <array>

#include "TRechnungswesen.h"
#include "model/TSLParameter.h"
#include "model/TUNParameter.h"

// The market model's working values, one per company (index 0..5), valid
// only during a computation; only Note outlives it, through Periodenverlauf.
struct Marktwerte {
    float Nachfragewert[6]{};     // demand value in MDM; at the end the revenue
    float Werbeeffekt[6]{};       // demand value added by advertising
    float Qualitaetseffekt[6]{};  // demand value added by research
    float Vertriebseffekt[6]{};   // demand value added by the sales force
    float Note[6]{};              // quality grade 1..5, shifted by -0.7..+0.7
    float Gesamtabsatz = 0;       // the companies' quantities together
};

// One company of the computation, with the period index (the slot's
// Periodennummer - 1) that its company keeps and both accountings compute
// with.
struct Firmensicht {
    TUNParameter* Parameter = nullptr;
    TRechnungswesen* Finanzbuchhaltung = nullptr;
    TRechnungswesen* Kostenrechnung = nullptr;
    int Periodenindex = 0;
};

// The records are handed over stamped with the slot's period and, for a
// company, its index (the extraordinary items are looked up by it).
struct Periodensicht {
    int Periodennummer = 1;  // the slot's index + 1, 1..8
    int Anzahl = 0;          // companies n; the first n entries of Firmen are set
    TSLParameter* Spielleitung = nullptr;
    std::array<Firmensicht, 6> Firmen{};
    Marktwerte* Markt = nullptr;
};
