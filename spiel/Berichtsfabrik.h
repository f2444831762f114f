// Builds a report of a kind from the period slots, with the arguments the
// main dialog passes.
#pragma once

#include <array>
#include <memory>

#include "reports/TBericht.h"
#include "spiel/Berichtsarten.h"
#include "spiel/TPerioden.h"

// What the builder of a kind's row takes (spiel/Berichtsarten.cpp).
struct Berichtsgrundlage {
    const std::array<std::unique_ptr<TPerioden>, 8>& Slots;  // every slot in period order; a missing one is null
    const TPerioden& Slot;                                   // the slot whose records the report shows
    const TPeriodenData& Kopf;                               // the start data that head it
    int Periodenzahl;                                        // the period number the game leader's reports count to
    const TUNParameter* Firma;  // the company's record of Slot; nullptr when Slot has no such company
};

// Builds report art from slot b of slots (the report slot of the simulation),
// with slot b's start data and b as the period number. The builder of the
// kind's row takes what its report reads: the company reports the company
// record GetUNParameter(unternehmen) of slot b; the market research report and
// the game leader's GetSLParameter() of slot b and the number of companies of
// slot b; the balance analysis also all slots. Returns nullptr for a value
// of art that names no kind, a missing slot or a company index outside the
// slot's companies. The report refers to the records of the slots and must
// be deleted before them.
std::unique_ptr<TBericht> BerichtErzeugen(Berichtsart art, std::array<std::unique_ptr<TPerioden>, 8>& slots, int b,
                                          int unternehmen);

// Builds report art of period 0..6 as it read right after that period was
// computed. The main dialog then showed slot periode + 1, which had just
// received a copy of slot periode; that copy is gone once the next period is
// computed, but slot periode itself keeps its computed records: closing it
// only applies the next period's game-leader defaults to its period block,
// which no report reads (they read its tables and the company records). So
// the report is built from slot periode, with the start data of slot
// periode + 1 for the header and periode + 1 as the period number, exactly
// the arguments of that moment. nullptr as for BerichtErzeugen.
std::unique_ptr<TBericht> BerichtDerPeriode(Berichtsart art, const std::array<std::unique_ptr<TPerioden>, 8>& slots,
                                            int periode, int unternehmen);
