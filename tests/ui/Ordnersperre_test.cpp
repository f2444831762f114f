// The desktop program and spindora-cli on one folder, as two processes: the
// desktop program holds the folder for its whole run once a simulation is
// started, so the command line is turned away, naming it; and a changing
// command-line call keeps the desktop program out until it has ended.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Prozess.h"
#include "Spielleiter.h"
#include "ui/hauptdialog/Befehle.h"

#ifdef SPINDORA_CLI

namespace fs = std::filesystem;

namespace {

std::string Rechner() {
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

std::vector<std::string> Cli(const fs::path& ordner, std::vector<std::string> argumente) {
    std::vector<std::string> aufruf = {SPINDORA_CLI, "-C", ordner.string()};
    aufruf.insert(aufruf.end(), argumente.begin(), argumente.end());
    return aufruf;
}

// The refusal another program gets while holder has the folder.
std::string Abweisung(const fs::path& ordner, const std::string& inhaber) {
    return "Der Simulationsordner '" + ordner.string() + "' wird gerade von einem anderen Programm benutzt (" +
           inhaber + " auf " + Rechner() + "). Erst wenn es beendet ist, kann dieses Programm den Ordner öffnen.";
}

}  // namespace

TEST(Ordnersperre, DieKommandozeileWartetAufDasDesktopprogramm) {
    TempOrdner kurs, protokolle;
    Spielleiter s(kurs.Pfad());
    s.Neu(3, true);
    ASSERT_EQ(s.Spielstand().AktuellePhase(), Phase::PeriodeOffen);
    const auto vorher = Ordnerdateien(kurs.Pfad());

    const struct {
        const char* Name;
        std::vector<std::string> Aufruf;
    } aufrufe[] = {
        {"an input", {"set", "--company", "1", "Preis=6"}},
        {"a reading call", {"status"}},
    };
    const std::string abweisung =
        "Fehler: " + Abweisung(kurs.Pfad(), "spindora, Prozess " + std::to_string(::getpid())) + "\n";
    for (const auto& a : aufrufe) {
        SCOPED_TRACE(a.Name);
        Prozess cli(Cli(kurs.Pfad(), a.Aufruf), protokolle);
        EXPECT_EQ(cli.Ende(), 1);
        EXPECT_EQ(cli.Fehler(), abweisung);
        EXPECT_EQ(cli.Aus(), "");
        EXPECT_EQ(Ordnerdateien(kurs.Pfad()), vorher) << "the refused call changed the folder";
    }

    // The end of the desktop program lets the command line in.
    s.Beenden();
    Prozess cli(Cli(kurs.Pfad(), {"set", "--company", "1", "Preis=6"}), protokolle);
    EXPECT_EQ(cli.Ende(), 0) << cli.Fehler();
}

TEST(Ordnersperre, DasDesktopprogrammWartetAufDieKommandozeile) {
    TempOrdner kurs, protokolle;
    {
        Prozess neu(Cli(kurs.Pfad(), {"new", "--companies", "3"}), protokolle);
        ASSERT_EQ(neu.Ende(), 0) << neu.Fehler();
    }
    // A compute stopped right after its first rename: it holds the folder,
    // its step half done. The tracer's log says when it has stopped.
    const fs::path spur = protokolle / "spur";
    Prozess rechnen({"/usr/bin/strace", "-f", "-qq", "-o", spur.string(), "-e", "trace=rename", "-e",
                     "inject=rename:signal=SIGSTOP:when=1", SPINDORA_CLI, "-C", kurs.Pfad().string(), "compute"},
                    protokolle);
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Inhalt(spur).find("--- stopped by SIGSTOP ---") == std::string::npos && rechnen.Laeuft() &&
           std::chrono::steady_clock::now() < frist)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_NE(Inhalt(spur).find("--- stopped by SIGSTOP ---"), std::string::npos) << rechnen.Fehler();
    const std::string inhaber = Inhalt(kurs / ".spindora-sperre");
    const std::string kopf = "spindora-cli compute\n";
    ASSERT_EQ(inhaber.substr(0, kopf.size()), kopf);
    const pid_t cli = std::stoi(inhaber.substr(kopf.size()));
    const auto halb = Ordnerdateien(kurs.Pfad());

    Spielleiter s(kurs.Pfad());
    s.Fortsetzen();
    ASSERT_TRUE(s.AlleSchritteGetan());
    ASSERT_EQ(s.meldungen.Liste.size(), 2u);  // the setup dialog's question, then the refusal
    const Meldung& m = s.meldungen.Liste.back();
    EXPECT_EQ(m.Text, Abweisung(kurs.Pfad(), "spindora-cli compute, Prozess " + std::to_string(cli)));
    EXPECT_EQ(m.Titel, "Fehler");
    EXPECT_EQ(m.Icon, Symbol::Fehler);
    EXPECT_EQ(s.Spielstand().AktuellePhase(), Phase::KeineSimulation);
    EXPECT_TRUE(s.Dialog().Steuerelement(befehl::Start)->isEnabled());
    EXPECT_EQ(Ordnerdateien(kurs.Pfad()), halb) << "the refused program changed the folder";

    // The compute goes on and ends; then the desktop program continues its
    // result.
    ::kill(cli, SIGCONT);
    EXPECT_EQ(rechnen.Ende(), 0) << rechnen.Fehler();
    s.meldungen.Liste.clear();
    s.Fortsetzen();
    EXPECT_EQ(s.Spielstand().AktuellePhase(), Phase::PeriodeBerechnet);
    ASSERT_EQ(s.meldungen.Liste.size(), 1u);
    EXPECT_EQ(s.meldungen.Liste[0].Titel, "Warnung");
}

#endif  // SPINDORA_CLI
