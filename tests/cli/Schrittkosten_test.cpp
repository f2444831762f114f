// A step writes only what it changes: a file whose new bytes are those it
// holds is left in place (the same file, not a copy of it), a step that
// changes nothing writes nothing and says so, and the check record still
// lists every file as it is (coreutils' sha256sum agrees).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <set>
#include <sstream>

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

// The syncs of a step, under strace: each file it writes once (under its
// temporary name), the record once, links none, the game's folder twice (the
// commit and the finish) and any other folder once (the finish), whatever
// the step.
TEST(Schrittkosten, EinSyncJeDateiZweiJeOrdner) {
    TempOrdner sim, spuren;
    ASSERT_EQ(Cli(sim.Pfad(), {"new", "--companies", "2"}).Status, 0);
    int nummer = 0;
    for (const std::vector<std::string>& schritt : {std::vector<std::string>{"compute"},
                                                    {"set", "--company", "1", "Preis=6"},
                                                    {"compute"},
                                                    {"close"},
                                                    {"restore", "vor-Abschluss-Periode-1"}}) {
        SCOPED_TRACE(schritt.front());
        const fs::path spur = spuren / ("spur" + std::to_string(nummer++));
        const CliErgebnis e = CliUnter(
            {"/usr/bin/strace", "-f", "-qq", "-y", "-o", spur.string(), "-e", "trace=fsync,fdatasync,rename,link"},
            sim.Pfad(), schritt);
        ASSERT_EQ(e.Status, 0) << e.Fehler;
        std::map<std::string, int> syncs;
        std::set<std::string> umbenannt, verknuepft;
        const std::string innen = fs::canonical(sim.Pfad()).string();
        std::istringstream zeilen(DateiInhalt(spur));
        for (std::string z; std::getline(zeilen, z);) {
            std::vector<std::string> pfade;
            for (std::size_t p = z.find(innen); p != std::string::npos; p = z.find(innen, p + 1))
                pfade.push_back(z.substr(p, z.find_first_of("\">", p) - p));
            if (pfade.empty()) continue;
            if (z.find(" fsync(") != std::string::npos || z.find(" fdatasync(") != std::string::npos)
                ++syncs[pfade.front()];
            else if (z.find(" rename(") != std::string::npos) umbenannt.insert(pfade.front());
            else if (z.find(" link(") != std::string::npos && pfade.size() == 2) verknuepft.insert(pfade.back());
        }
        for (const auto& [pfad, n] : syncs) {
            SCOPED_TRACE(pfad);
            if (fs::is_directory(pfad)) EXPECT_EQ(n, pfad == innen ? 2 : 1);
            else EXPECT_EQ(n, 1);
        }
        // Every file put in place was synced, but a link.
        for (const std::string& t : umbenannt) EXPECT_EQ(syncs.count(t), verknuepft.count(t) ? 0u : 1u) << t;
        EXPECT_EQ(syncs[innen], 2);
    }
}

// The data files a command opens for reading, under strace: each at most
// once, whatever the command (the continuation reads it, the check of the
// check record takes the same bytes, and a step compares its new bytes with
// them by their hash instead of reading the file again); status reads only
// what the state of play needs: the start data, the current period's records
// and, as it is computed, its opening state.
TEST(Schrittkosten, JedeDateiHoechstensEinmalGelesen) {
    TempOrdner sim, spuren;
    // Period 2 computed: the files of slots 0 to 3 (3 the computed period's
    // copy), the kept inputs of periods 0 and 1, temp.dat.
    ASSERT_EQ(Cli(sim.Pfad(), {"new", "--companies", "2"}).Status, 0);
    ASSERT_EQ(Cli(sim.Pfad(), {"compute"}).Status, 0);
    ASSERT_EQ(Cli(sim.Pfad(), {"close"}).Status, 0);
    ASSERT_EQ(Cli(sim.Pfad(), {"compute"}).Status, 0);
    const std::string innen = fs::canonical(sim.Pfad()).string() + "/";
    const struct {
        std::vector<std::string> Befehl;
        std::set<std::string> Genau;  // empty: not fixed here
    } faelle[] = {
        {{"status"}, {"start.dat", "leitung2.dat", "untern02.dat", "untern12.dat", "temp.dat"}},
        {{"report", "guv", "--period", "0"}, {}},
        {{"set", "--company", "1", "Preis=6"}, {}},
        {{"compute"}, {}},
        {{"close"}, {}},
    };
    int nummer = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Befehl.front());
        const fs::path spur = spuren / ("spur" + std::to_string(nummer++));
        const CliErgebnis e = CliUnter({"/usr/bin/strace", "-f", "-qq", "-o", spur.string(), "-e", "trace=open,openat"},
                                       sim.Pfad(), f.Befehl);
        ASSERT_EQ(e.Status, 0) << e.Fehler;
        std::map<std::string, int> gelesen;
        std::istringstream zeilen(DateiInhalt(spur));
        for (std::string z; std::getline(zeilen, z);) {
            const std::size_t p = z.find(innen);
            if (p == std::string::npos || z.find("O_RDONLY") == std::string::npos ||
                z.find("= -1") != std::string::npos)
                continue;
            const std::string name = z.substr(p + innen.size(), z.find('"', p) - p - innen.size());
            if (name.ends_with(".dat")) ++gelesen[name];
        }
        EXPECT_GE(gelesen.size(), 4u);  // start data, the records of a slot
        for (const auto& [name, n] : gelesen) EXPECT_EQ(n, 1) << name;
        if (f.Genau.empty()) continue;
        std::set<std::string> namen;
        for (const auto& [name, n] : gelesen) namen.insert(name);
        EXPECT_EQ(namen, f.Genau);
    }
    // A finished game: its last slot, which the continuation carries into
    // slot 7, and nothing else.
    for (int p = 3; p <= 6; ++p) {
        ASSERT_EQ(Cli(sim.Pfad(), {"compute"}).Status, 0);
        ASSERT_EQ(Cli(sim.Pfad(), {"close"}).Status, 0);
    }
    const fs::path spur = spuren / "beendet";
    const CliErgebnis e = CliUnter({"/usr/bin/strace", "-f", "-qq", "-o", spur.string(), "-e", "trace=open,openat"},
                                   sim.Pfad(), {"status"});
    ASSERT_EQ(e.Status, 0) << e.Fehler;
    EXPECT_NE(e.Aus.find("beendet"), std::string::npos) << e.Aus;
    std::set<std::string> namen;
    std::istringstream zeilen(DateiInhalt(spur));
    for (std::string z; std::getline(zeilen, z);) {
        const std::size_t p = z.find(innen);
        if (p == std::string::npos || z.find("O_RDONLY") == std::string::npos || z.find("= -1") != std::string::npos)
            continue;
        const std::string name = z.substr(p + innen.size(), z.find('"', p) - p - innen.size());
        if (name.ends_with(".dat")) namen.insert(name);
    }
    EXPECT_EQ(namen, (std::set<std::string>{"start.dat", "leitung6.dat", "untern06.dat", "untern16.dat"}));
}
