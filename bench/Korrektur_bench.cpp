// Time of a correction of period 1 in a game of six companies closed through
// period 6: the periods 1 to 6 computed twice (the check without the change,
// then with it) and the list of what changed, once as a preview in memory
// and once saved with its backup into a folder on the disk, as revise does.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "spiel/Spiel.h"

namespace {

namespace fs = std::filesystem;

fs::path NeuerOrdner() {
    std::string muster = (fs::temp_directory_path() / "spindora-bench-XXXXXX").string();
    if (!mkdtemp(muster.data())) throw std::runtime_error("mkdtemp failed");
    return muster;
}

// A game in a fresh temporary folder, removed with it.
struct Spielordner {
    Spielordner() {
        Startangaben angaben;
        angaben.AnzahlUnternehmen = 6;
        if (!S.Neu(angaben)) throw std::runtime_error("new game");
        for (int p = 1; p <= 6; ++p) {
            for (int i = 0; i < 6; ++i) {
                const std::vector<Texteingabe> preis{{"Preis", "5." + std::to_string(5 + i)}};
                if (!S.UNEingabenSetzen(i, preis)) throw std::runtime_error("inputs");
            }
            if (!S.Berechnen() || !S.Abschliessen()) throw std::runtime_error("period " + std::to_string(p));
        }
    }
    ~Spielordner() {
        std::error_code ec;
        fs::remove_all(Pfad, ec);
    }
    fs::path Pfad = NeuerOrdner();
    StilleMeldungen Meldungen;
    Spiel S{Pfad, IniOrte(std::vector<fs::path>{}), Meldungen};
};

// The price of company 1 in period 1, another one each round, so that every
// round changes the game.
Korrektur Preis(int runde) {
    Korrektur k;
    k.Periode = 1;
    k.Unternehmen = 0;
    k.Eingaben = {{"Preis", runde % 2 ? "5.9" : "6.1"}};
    return k;
}

void KorrekturVorschau(benchmark::State& state) {
    Spielordner spiel;
    int runde = 0;
    for (auto _ : state) {
        const Wertergebnis<Korrekturbericht> r = spiel.S.Korrigieren(Preis(++runde), true);
        if (!r) state.SkipWithError(r.Text.c_str());
        benchmark::DoNotOptimize(r.Wert().GeaenderteWerte);
    }
}
BENCHMARK(KorrekturVorschau)->Unit(benchmark::kMillisecond);

void KorrekturGespeichert(benchmark::State& state) {
    Spielordner spiel;
    int runde = 0;
    for (auto _ : state) {
        const Wertergebnis<Korrekturbericht> r = spiel.S.Korrigieren(Preis(++runde));
        if (!r) state.SkipWithError(r.Text.c_str());
        // The backups of the rounds before are not part of the next one.
        state.PauseTiming();
        std::error_code ec;
        fs::remove_all(spiel.Pfad / "Sicherungen", ec);
        state.ResumeTiming();
    }
}
BENCHMARK(KorrekturGespeichert)->Unit(benchmark::kMillisecond);

}  // namespace
