// The order in which saving a simulation writes its files: per slot the
// companies in index order, then the game leader, and the start data last;
// and that the save lands whole or not at all.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "spiel/Simulation.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> Folge = {"untern00.dat", "untern10.dat", "leitung0.dat", "untern01.dat",
                                        "untern11.dat", "leitung1.dat", "start.dat"};

// Period 0 open and not closed: the save carries slot 0 into slot 1 and
// writes slots 0 and 1. Returns the messages shown.
std::vector<Meldung> Speichern(const fs::path& ordner) {
    Meldungsrekorder m;
    Simulation sim(ordner, IniOrte(), m);
    EXPECT_TRUE(sim.PeriodenAnlegen(TPeriodenData{1, 0, 2, false, "Dozent", "Ort"}));
    sim.AnzahlUnternehmen = 2;
    sim.SimulationAktiv = true;
    sim.Speichern();
    return m.Liste;
}

std::map<std::string, bool> Vorhanden(const fs::path& ordner) {
    std::map<std::string, bool> da;
    for (const auto& n : Folge) da[n] = fs::is_regular_file(ordner / n);
    return da;
}

}  // namespace

// A folder at the place of two files in turn: the save stops at the one that
// comes first (so the files are written in the order above), writes none of
// its files, and names that file once.
TEST(Sicherungsfolge, ZweiSlotsZweiFirmen) {
    const std::map<std::string, std::string> meldung = {{"untern", "Unternehmensdaten können nicht gesichert werden."},
                                                        {"leitun", "Spielleitungsdaten können nicht gesichert werden."},
                                                        {"start.", "Startdaten können nicht gesichert werden."}};
    for (std::size_t k = 0; k + 1 < Folge.size(); ++k) {
        SCOPED_TRACE(Folge[k]);
        TempOrdner ordner;
        for (const std::string& n : {Folge[k], Folge[k + 1]}) {
            fs::create_directory(ordner / n);
            ordner.Schreiben(n + "/drin", "x");
        }
        const std::vector<Meldung> m = Speichern(ordner.Pfad());
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].Text,
                  meldung.at(Folge[k].substr(0, 6)) + "\n" + Folge[k] + ": an dieser Stelle steht ein Ordner");
        for (const auto& [name, da] : Vorhanden(ordner.Pfad())) EXPECT_FALSE(da) << name;
    }
    TempOrdner ordner;
    EXPECT_TRUE(Speichern(ordner.Pfad()).empty());
    for (const auto& [name, da] : Vorhanden(ordner.Pfad())) EXPECT_TRUE(da) << name;
}
