// A step writes only what it changes: a file whose new bytes are those it
// holds is left in place (the same file, not a copy of it), a step that
// changes nothing writes nothing and says so, and the check record still
// lists every file as it is (coreutils' sha256sum agrees).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>

#include "CliAufruf.h"
#include "support/Pdfwerkzeuge.h"
#include "support/TempOrdner.h"

namespace {

namespace fs = std::filesystem;

// Every file below the folder by name: its inode, which a file replaced by
// a step does not keep.
std::map<std::string, ino_t> Knoten(const fs::path& ordner) {
    std::map<std::string, ino_t> knoten;
    for (const auto& e : fs::recursive_directory_iterator(ordner)) {
        struct stat st;
        if (e.is_regular_file() && ::lstat(e.path().c_str(), &st) == 0)
            knoten[fs::relative(e.path(), ordner).string()] = st.st_ino;
    }
    knoten.erase(".spindora-sperre");  // every call names itself in the lock
    return knoten;
}

std::map<std::string, std::string> Dateien(const fs::path& ordner) {
    auto dateien = Ordnerbaum(ordner);
    dateien.erase(".spindora-sperre");
    return dateien;
}

void PruefsummenStimmen(const fs::path& ordner) {
    EXPECT_EQ(Ausfuehren("/bin/sh", {"-c", "cd '" + ordner.string() +
                                               "' && sha256sum --quiet -c pruefsummen.sha256 2>&1; echo ende $?"}),
              "ende 0\n");
}

}  // namespace

TEST(Schrittkosten, NurWasSichAendertWirdGeschrieben) {
    TempOrdner sim;
    ASSERT_EQ(Cli(sim.Pfad(), {"new", "--companies", "3"}).Status, 0);
    ASSERT_EQ(Cli(sim.Pfad(), {"compute"}).Status, 0);
    struct Fall {
        const char* name;
        std::vector<std::string> argumente;
        bool aendert;
    };
    for (const Fall& f : {Fall{"recompute with the same inputs", {"compute"}, false},
                          Fall{"the price it has", {"set", "--company", "2", "Preis=5.7"}, false},
                          Fall{"a new price", {"set", "--company", "2", "Preis=6.2"}, true},
                          Fall{"recompute after it", {"compute"}, true}, Fall{"and again", {"compute"}, false}}) {
        SCOPED_TRACE(f.name);
        const auto inhalt = Dateien(sim.Pfad());
        const auto knoten = Knoten(sim.Pfad());
        const CliErgebnis e = Cli(sim.Pfad(), f.argumente);
        ASSERT_EQ(e.Status, 0) << e.Fehler;
        const auto danach = Dateien(sim.Pfad());
        const auto knotenDanach = Knoten(sim.Pfad());
        EXPECT_EQ(danach != inhalt, f.aendert);
        // A file whose bytes stay is the same file; one whose bytes change
        // is a new one.
        for (const auto& [name, bytes] : danach) {
            if (!inhalt.count(name)) continue;
            EXPECT_EQ(knotenDanach.at(name) == knoten.at(name), bytes == inhalt.at(name)) << name;
        }
        const bool gesagt =
            e.Fehler.find("Hinweis: nichts geändert: die Dateien des Spiels stehen schon so.\n") != std::string::npos;
        EXPECT_EQ(gesagt, !f.aendert) << e.Fehler;
        PruefsummenStimmen(sim.Pfad());
    }
}
