// Time of one period computation of six companies, and of a whole game of
// seven computations and closes, all in memory.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "spiel/TPerioden.h"

namespace {

TPeriodenData Startdaten(int periodennummer) {
    TPeriodenData d;
    d.AnzahlUnternehmen = 6;
    d.Periodennummer = static_cast<int16_t>(periodennummer);
    return d;
}

// One period of six companies with the built-in defaults; each round restores
// the opening records first (as the period set does before a repeated
// computation), which is part of the measured time.
void EinePeriode(benchmark::State& state) {
    const IniOrte orte;
    TPerioden slot(Startdaten(1), orte);
    const TSLParameter sl0 = slot.Spielleitung->Parameter;
    std::vector<TUNParameter> un0;
    for (int i = 0; i < 6; ++i) un0.push_back(slot.Firmen[i]->Parameter);
    StilleMeldungen meldungen;
    for (auto _ : state) {
        slot.Spielleitung->Parameter = sl0;
        for (int i = 0; i < 6; ++i) slot.Firmen[i]->Parameter = un0[i];
        slot.Berechnen(meldungen);
        benchmark::DoNotOptimize(slot.Firmen[5]->Parameter.SelbstkostenProM);
    }
}
BENCHMARK(EinePeriode);

// A whole game: the eight slots are created with their defaults, then the
// initial situation and periods 1 to 6 are computed and each is closed into
// the next slot.
void GanzesSpiel(benchmark::State& state) {
    const IniOrte orte;
    StilleMeldungen meldungen;
    for (auto _ : state) {
        std::array<std::unique_ptr<TPerioden>, 8> slots;
        for (int s = 0; s < 8; ++s) slots[s] = std::make_unique<TPerioden>(Startdaten(s + 1), orte);
        for (int s = 0; s < 7; ++s) {
            slots[s]->Berechnen(meldungen);
            Uebernehmen(*slots[s + 1], *slots[s], true, orte);
        }
        benchmark::DoNotOptimize(slots[7]->Firmen[0]->Parameter.Kasse);
    }
}
BENCHMARK(GanzesSpiel);

}  // namespace
