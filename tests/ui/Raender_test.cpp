// The desktop program at the edges of its folder: a damaged change record is
// set aside only when the game leader says so, a game whose files no longer
// match their check record is opened with a warning that names them and the
// last backup, and "Speichern" killed at any rename or sync leaves the folder
// as it was before or after, never between.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Prozess.h"
#include "Spielleiter.h"
#include "ui/hauptdialog/Befehle.h"

#ifdef SPINDORA_CLI

namespace fs = std::filesystem;

namespace {

using Stand = std::map<std::string, std::string>;

// A call of the command line on ordner; its exit status.
int Cli(const fs::path& ordner, std::vector<std::string> argumente, std::string* fehler = nullptr) {
    TempOrdner protokolle;
    std::vector<std::string> aufruf = {SPINDORA_CLI, "-C", ordner.string()};
    aufruf.insert(aufruf.end(), argumente.begin(), argumente.end());
    Prozess p(aufruf, protokolle);
    const int status = p.Ende();
    if (fehler) *fehler = p.Fehler();
    return status;
}

const Meldung* Mit(const Meldungsrekorder& m, const std::string& titel, const std::string& teil) {
    for (const Meldung& x : m.Liste)
        if (x.Titel == titel && x.Text.find(teil) != std::string::npos) return &x;
    return nullptr;
}

}  // namespace

// A change record that cannot be read is never acted on: the desktop program
// asks whether to set it aside. Yes keeps it under another name and opens the
// game as its files stand; no leaves the folder as it is, and free.
TEST(Raender, BeschaedigterAenderungssatzNurAufNachfrageBeiseite) {
    const std::string kaputt = "Spindora-Aenderungssatz 1\nfestgeschrieben\nentfernen ../x\nende 1\n";
    for (const bool ja : {true, false}) {
        SCOPED_TRACE(ja ? "ja" : "nein");
        TempOrdner kurs;
        ASSERT_EQ(Cli(kurs.Pfad(), {"new", "--companies", "3"}), 0);
        std::ofstream(kurs / "aenderungssatz.txt", std::ios::binary) << kaputt;
        const Stand vorher = Ordnerdateien(kurs.Pfad());

        Spielleiter s(kurs.Pfad());
        s.meldungen.Antworten = {Antwort::Ja, ja ? Antwort::Ja : Antwort::Nein};
        s.Fortsetzen();
        const Meldung* frage = Mit(s.meldungen, "Frage", "aenderungssatz.txt: die Datei ist beschädigt");
        ASSERT_NE(frage, nullptr);
        EXPECT_EQ(frage->Buttons, Knoepfe::JaNein);
        EXPECT_NE(frage->Text.find("aenderungssatz-beschaedigt.txt"), std::string::npos);
        EXPECT_EQ(Mit(s.meldungen, "Information", "Start"), nullptr) << "no advice that would then be refused";
        if (ja) {
            EXPECT_EQ(s.Spielstand().AktuellePhase(), Phase::PeriodeOffen);
            EXPECT_FALSE(fs::exists(kurs / "aenderungssatz.txt"));
            EXPECT_EQ(Inhalt(kurs / "aenderungssatz-beschaedigt.txt"), kaputt);
        } else {
            EXPECT_EQ(s.Spielstand().AktuellePhase(), Phase::KeineSimulation);
            EXPECT_TRUE(Ordnerdateien(kurs.Pfad()) == vorher);
            // The folder is free again: the command line meets the record, not the program.
            std::string fehler;
            EXPECT_EQ(Cli(kurs.Pfad(), {"status"}, &fehler), 1);
            EXPECT_NE(fehler.find("die Datei ist beschädigt"), std::string::npos) << fehler;
        }
    }
}

// Two bytes of a company file changed behind the program's back: the game
// opens, and a warning names the file and the last backup.
TEST(Raender, VeraenderteDateiBeimOeffnenGemeldet) {
    TempOrdner kurs;
    for (const std::vector<std::string>& aufruf :
         {std::vector<std::string>{"new", "--companies", "3"}, {"compute"}, {"close"}})
        ASSERT_EQ(Cli(kurs.Pfad(), aufruf), 0) << aufruf.front();
    std::string datei = Inhalt(kurs / "untern11.dat");
    datei[400] = static_cast<char>(datei[400] ^ 0x40);
    datei[401] = static_cast<char>(datei[401] ^ 0x01);
    std::ofstream(kurs / "untern11.dat", std::ios::binary) << datei;
    const Stand vorher = Ordnerdateien(kurs.Pfad());

    Spielleiter s(kurs.Pfad());
    s.Fortsetzen();
    EXPECT_EQ(s.Spielstand().AktuellePhase(), Phase::PeriodeOffen);
    const Meldung* warnung = Mit(s.meldungen, "Dateifehler", "untern11.dat");
    ASSERT_NE(warnung, nullptr);
    EXPECT_EQ(warnung->Icon, Symbol::Ausrufezeichen);
    EXPECT_NE(warnung->Text.find("'vor-Abschluss-Periode-1'"), std::string::npos) << warnung->Text;
    EXPECT_TRUE(Ordnerdateien(kurs.Pfad()) == vorher) << "opening changes no file";
}

// One run of "Speichern": the test program itself, as a process of its own,
// continues the game in the folder the variable names, changes a price, saves
// and ends without a further save. Skipped in the ordinary run.
TEST(Raender, SpeichernImKindprozess) {
    const char* ordner = std::getenv("SPINDORA_SPEICHERN_ORDNER");
    if (!ordner) GTEST_SKIP() << "run by SpeichernGeschnitten";
    Spielleiter s(ordner);
    s.Fortsetzen();
    ASSERT_EQ(s.Spielstand().AktuellePhase(), Phase::PeriodeOffen);
    s.Entscheidungen(2, {{"Preis", QStringLiteral("6,15")}});
    s.Klick(befehl::Speichern);
    std::fflush(nullptr);
    ::_exit(s.Spielstand().Geaendert() ? 1 : 0);
}

// "Speichern" of the desktop program killed at each of its renames and syncs
// in the folder: the folder then holds the state before the save or the one
// after it, opens, and saving again reaches the state after it.
TEST(Raender, SpeichernGeschnitten) {
    TempOrdner vorlage, arbeit;
    const fs::path spiel = vorlage / "kurs";
    fs::create_directory(spiel);
    ASSERT_EQ(Cli(spiel, {"new", "--companies", "3"}), 0);
    const Stand vorher = Ordnerdateien(spiel);
    const std::string programm = fs::read_symlink("/proc/self/exe").string();
    std::atomic<int> nummer{0};
    const auto kopie = [&] {
        const fs::path ziel = arbeit / ("kopie" + std::to_string(nummer++));
        fs::copy(spiel, ziel, fs::copy_options::recursive);
        return ziel;
    };
    // The save, under the tracer given in front.
    const auto speichern = [&](const fs::path& ordner, std::vector<std::string> vorne) {
        TempOrdner protokolle;
        vorne.insert(vorne.end(), {programm, "--gtest_filter=Raender.SpeichernImKindprozess"});
        Prozess p(vorne, protokolle, {"SPINDORA_SPEICHERN_ORDNER=" + ordner.string()});
        return p.Ende();
    };

    // The uncut save: its renames and syncs on the folder's files.
    const fs::path ungeschnitten = kopie();
    const fs::path spur = arbeit / "spur";
    ASSERT_EQ(speichern(ungeschnitten, {"/usr/bin/strace", "-f", "-qq", "-y", "-o", spur.string(), "-e",
                                        "trace=rename,fsync,fdatasync"}),
              0);
    const Stand nachher = Ordnerdateien(ungeschnitten);
    ASSERT_TRUE(nachher != vorher);
    std::map<std::string, int> anzahl;
    std::set<std::string> namen;
    const std::string innen = ungeschnitten.string();
    std::istringstream zeilen(Inhalt(spur));
    for (std::string z; std::getline(zeilen, z);) {
        for (const std::string art : {"rename(", "fsync(", "fdatasync("}) {
            const std::size_t stelle = z.find(" " + art);
            if (stelle == std::string::npos || z.find(innen, stelle) == std::string::npos) continue;
            ++anzahl[art.substr(0, art.size() - 1)];
            for (std::size_t p = z.find(innen, stelle); p != std::string::npos; p = z.find(innen, p + 1)) {
                const std::size_t ende = z.find_first_of("\">", p);
                const std::string pfad = z.substr(p, ende - p);
                namen.insert(pfad.size() > innen.size() ? pfad.substr(innen.size() + 1) : "");
            }
        }
    }
    // The record, and the files the price changes (the check record among
    // them); the files it leaves as they are are not written. One sync of
    // each of them, and two of the folder: the commit and the finish.
    ASSERT_GE(anzahl["rename"], 3);
    ASSERT_EQ(anzahl["fsync"], anzahl["rename"] + 2);

    std::vector<std::function<void()>> faelle;
    for (const auto& [art, n] : anzahl)
        for (int k = 1; k <= n; ++k)
            faelle.push_back([&, art = art, k] {
                const std::string wo = "killed at " + art + " " + std::to_string(k);
                const fs::path ordner = kopie();
                std::vector<std::string> vorne{"/usr/bin/strace", "-f", "-qq", "-o", "/dev/null"};
                for (const std::string& name : namen) {
                    vorne.push_back("-P");
                    vorne.push_back(name.empty() ? ordner.string() : (ordner / name).string());
                }
                vorne.insert(vorne.end(), {"-e", "trace=" + art, "-e",
                                           "inject=" + art + ":signal=SIGKILL:when=" + std::to_string(k)});
                EXPECT_EQ(speichern(ordner, vorne), 128 + SIGKILL) << wo;
                EXPECT_EQ(Cli(ordner, {"status"}), 0) << wo << ": the folder does not open";
                const Stand stand = Ordnerdateien(ordner);
                EXPECT_TRUE(stand == vorher || stand == nachher) << wo << ": neither before nor after";
                if (stand != vorher) return;
                EXPECT_EQ(speichern(ordner, {}), 0) << wo << ": again";
                EXPECT_TRUE(Ordnerdateien(ordner) == nachher) << wo << ": again";
            });
    // A few at a time: each is a whole program under a tracer.
    std::atomic<std::size_t> naechster{0};
    std::vector<std::thread> faeden;
    for (int t = 0; t < 4; ++t)
        faeden.emplace_back([&] {
            for (std::size_t i = naechster++; i < faelle.size(); i = naechster++) faelle[i]();
        });
    for (std::thread& f : faeden) f.join();
    std::printf("%d renames, %d syncs cut\n", anzahl["rename"], anzahl["fsync"] + anzahl["fdatasync"]);
}

#endif  // SPINDORA_CLI
