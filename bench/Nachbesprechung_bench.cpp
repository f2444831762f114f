// Time of the debrief of a whole game of six companies and six periods, as
// spindora-cli debrief makes it: the game continued from its folder, the
// figures of every period read, the ranking, and the PDF of all pages
// written. The counter PDF_Bytes gives the size of the file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "druck/Malumgebung.h"
#include "druck/Nachbesprechungsseiten.h"
#include "spiel/Spiel.h"

namespace fs = std::filesystem;

namespace {

std::string Dezimal(double wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", wert);
    return text;
}

// A folder with a finished game, decisions apart for every company.
fs::path GespieltesSpiel() {
    const fs::path ordner = fs::temp_directory_path() / ("spindora-bench-nachbesprechung-" + std::to_string(getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    StilleMeldungen meldungen;
    Spiel spiel(ordner, IniOrte({ordner}), meldungen);
    spiel.Neu({6, "Dr. Muster", "Aula", true});
    for (int p = 1; p <= 6; ++p) {
        for (int u = 0; u < 6; ++u)
            spiel.UNEingabenSetzen(u, std::vector<Texteingabe>{{"Preis", Dezimal(5.4 + 0.12 * u + 0.05 * p)},
                                                               {"Werbung", Dezimal(0.8 + 0.1 * u)},
                                                               {"Menge", Dezimal(4.0 + 0.1 * u - 0.05 * p)}});
        spiel.Berechnen();
        spiel.Abschliessen();
    }
    return ordner;
}

void Debrief(benchmark::State& state) {
    const Malumgebung umgebung;
    const fs::path ordner = GespieltesSpiel();
    const fs::path datei = ordner / "nachbesprechung.pdf";
    StilleMeldungen meldungen;
    for (auto _ : state) {
        Spiel spiel(ordner, IniOrte({ordner}), meldungen);
        spiel.Fortsetzen();
        const std::optional<Verlauf> v = VerlaufLesen(spiel);
        const Nachbesprechung n{*v, RangfolgeBerechnen(*v, v->LetztePeriode(), spiel.RangfolgeGewichte().Gewichte), "",
                                "01.01.2006"};
        if (!NachbesprechungSchreiben(datei, n, true)) state.SkipWithError("the PDF was not written");
    }
    state.counters["PDF_Bytes"] = static_cast<double>(fs::file_size(datei));
    fs::remove_all(ordner);
}
BENCHMARK(Debrief)->Unit(benchmark::kMillisecond);

}  // namespace
