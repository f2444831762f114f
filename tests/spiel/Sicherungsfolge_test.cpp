// The order in which saving a simulation writes its files: per slot the
// companies in index order, then the game leader, and the start data last.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "spiel/Simulation.h"
#include "support/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

// At each message notes which of the watched files exist at that moment.
class Ordnerblick final : public Meldungen {
public:
    Ordnerblick(fs::path ordner, std::vector<std::string> namen)
        : ordner_(std::move(ordner)), namen_(std::move(namen)) {}
    std::vector<std::set<std::string>> Bestaende;

    Antwort Zeigen(const std::string&, const std::string&, Symbol, Knoepfe) override {
        std::set<std::string> da;
        for (const auto& n : namen_)
            if (fs::is_regular_file(ordner_ / n)) da.insert(n);
        Bestaende.push_back(da);
        return Antwort::Ok;
    }

private:
    fs::path ordner_;
    std::vector<std::string> namen_;
};

}  // namespace

// With one file blocked by a folder at its name, the files already written
// when its failure is reported are exactly those that come before it.
TEST(Sicherungsfolge, ZweiSlotsZweiFirmen) {
    const std::vector<std::string> folge = {"untern00.dat", "untern10.dat", "leitung0.dat", "untern01.dat",
                                            "untern11.dat", "leitung1.dat", "start.dat"};
    for (std::size_t k = 0; k < folge.size(); ++k) {
        SCOPED_TRACE(folge[k]);
        TempOrdner ordner;
        fs::create_directory(ordner / folge[k]);
        ordner.Schreiben(folge[k] + "/drin", "x");
        Ordnerblick blick(ordner.Pfad(), folge);
        Simulation sim(ordner.Pfad(), IniOrte(), blick);
        ASSERT_TRUE(sim.PeriodenAnlegen(TPeriodenData{1, 0, 2, false, "Dozent", "Ort"}));
        sim.AnzahlUnternehmen = 2;
        sim.SimulationAktiv = true;
        // Period 0 open and not closed: the save carries slot 0 into slot 1
        // and writes slots 0 and 1.
        sim.Speichern();
        ASSERT_EQ(blick.Bestaende.size(), 1u);
        const std::set<std::string> davor(folge.begin(), folge.begin() + static_cast<std::ptrdiff_t>(k));
        EXPECT_EQ(blick.Bestaende[0], davor);
        // The rest of the save still goes on after the failure.
        for (std::size_t j = k + 1; j < folge.size(); ++j)
            EXPECT_TRUE(fs::is_regular_file(ordner / folge[j])) << folge[j];
    }
}
