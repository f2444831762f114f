// The folder lock: one program that changes a folder, or any number that only
// read it; a refused program learns who has the folder and changes nothing.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "persistence/Ordnersperre.h"
#include "support/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

std::string Rechner() {
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

std::string Sperrinhalt(const TempOrdner& ordner) {
    std::ifstream f(ordner / Sperrdatei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string Belegt(const TempOrdner& ordner, const std::string& wer) {
    return "Der Simulationsordner '" + ordner.Pfad().string() + "' wird gerade von einem anderen Programm benutzt" +
           wer + ". Erst wenn es beendet ist, kann dieses Programm den Ordner öffnen.";
}

// The message of a refused lock; empty if it was granted.
std::string Verweigerung(const Wertergebnis<Ordnersperre>& versuch) {
    if (!versuch) {
        EXPECT_EQ(versuch.Titel, "Fehler");
        return versuch.Text;
    }
    return "";
}

}  // namespace

// Every pair of accesses: the second is refused unless both only read, and
// the refusal names the first, reader or not. Two locks in one process are as
// separate as two programs (flock belongs to the open file).
TEST(Ordnersperre, ZweiZugriffe) {
    const std::string pid = std::to_string(getpid());
    const std::string ich = " (test erster, Prozess " + pid + " auf " + Rechner() + ")";
    const struct {
        const char* Name;
        Zugriff Erster, Zweiter;
        std::optional<std::string> Wer;  // who the refusal names; nothing when the second gets the folder too
    } faelle[] = {
        {"aendern, aendern", Zugriff::Aendern, Zugriff::Aendern, ich},
        {"aendern, lesen", Zugriff::Aendern, Zugriff::Lesen, ich},
        {"lesen, aendern", Zugriff::Lesen, Zugriff::Aendern, ich},
        {"lesen, lesen", Zugriff::Lesen, Zugriff::Lesen, std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        TempOrdner ordner;
        auto erster = Ordnersperre::Nehmen(ordner.Pfad(), f.Erster, "test erster");
        ASSERT_EQ(Verweigerung(erster), "");
        const std::string inhalt = Sperrinhalt(ordner);
        EXPECT_EQ(inhalt, "test erster\n" + pid + "\n" + Rechner() + "\n");
        auto zweiter = Ordnersperre::Nehmen(ordner.Pfad(), f.Zweiter, "test zweiter");
        EXPECT_EQ(Verweigerung(zweiter), f.Wer ? Belegt(ordner, *f.Wer) : "");
        // A refused program writes nothing; a second reader adds its name.
        EXPECT_EQ(Sperrinhalt(ordner), f.Wer ? inhalt : inhalt + "test zweiter\n" + pid + "\n" + Rechner() + "\n");
    }
}

// Readers are named, each of them, as long as each holds the folder.
TEST(Ordnersperre, MehrereLeserBenannt) {
    TempOrdner ordner;
    const std::string wo = ", Prozess " + std::to_string(getpid()) + " auf " + Rechner();
    std::optional<Wertergebnis<Ordnersperre>> eins, zwei;
    eins.emplace(Ordnersperre::Nehmen(ordner.Pfad(), Zugriff::Lesen, "spindora-cli status"));
    zwei.emplace(Ordnersperre::Nehmen(ordner.Pfad(), Zugriff::Lesen, "spindora-cli report"));
    ASSERT_EQ(Verweigerung(*eins), "");
    ASSERT_EQ(Verweigerung(*zwei), "");
    EXPECT_EQ(Verweigerung(Ordnersperre::Nehmen(ordner.Pfad(), Zugriff::Aendern, "x")),
              Belegt(ordner, " (spindora-cli status" + wo + "; spindora-cli report" + wo + ")"));
    eins.reset();
    EXPECT_EQ(Verweigerung(Ordnersperre::Nehmen(ordner.Pfad(), Zugriff::Aendern, "x")),
              Belegt(ordner, " (spindora-cli report" + wo + ")"));
    zwei.reset();
    EXPECT_EQ(Sperrinhalt(ordner), "");
}

// Whatever else stands at the lock file's name is refused at once, named,
// never waited on: a pipe would make a plain open wait for a writer for ever.
TEST(Ordnersperre, KeineDateiAnDerStelle) {
    const struct {
        const char* Name;
        std::function<void(const fs::path&)> Anlegen;
        std::string Grund;
    } faelle[] = {
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "das ist eine benannte Pipe (FIFO), keine Datei"},
        {"Ordner", [](const fs::path& p) { fs::create_directory(p); }, "das ist ein Ordner, keine Datei"},
        {"Verweis", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
         "das ist ein symbolischer Verweis, keine Datei"},
    };
    for (const auto& f : faelle)
        for (const Zugriff zugriff : {Zugriff::Lesen, Zugriff::Aendern}) {
            SCOPED_TRACE(std::string(f.Name) + (zugriff == Zugriff::Lesen ? ", lesen" : ", aendern"));
            TempOrdner ordner;
            f.Anlegen(ordner / Sperrdatei);
            EXPECT_EQ(Verweigerung(Ordnersperre::Nehmen(ordner.Pfad(), zugriff, "x")),
                      "Der Simulationsordner '" + ordner.Pfad().string() + "' kann nicht gesperrt werden.\n" +
                          Sperrdatei + ": " + f.Grund);
        }
}

TEST(Ordnersperre, FreigabeUndInhaber) {
    TempOrdner ordner;
    {
        auto sperre = Ordnersperre::Nehmen(ordner.Pfad(), Zugriff::Aendern, "spindora-cli\ncompute");
        ASSERT_EQ(Verweigerung(sperre), "");
        EXPECT_EQ(Sperrinhalt(ordner), "spindora-clicompute\n" + std::to_string(getpid()) + "\n" + Rechner() + "\n");
        auto verschoben = std::move(sperre).Wert();
        EXPECT_NE(Verweigerung(Ordnersperre::Nehmen(ordner.Pfad(), Zugriff::Lesen, "x")), "");
    }
    EXPECT_EQ(Sperrinhalt(ordner), "") << "nobody is named after the release";
    EXPECT_EQ(Verweigerung(Ordnersperre::Nehmen(ordner.Pfad(), Zugriff::Aendern, "x")), "");

    // A name left by a holder of this computer that has ended is not shown,
    // and the next holder drops it; a name from outside is shown with its
    // control characters escaped.
    std::ofstream(ordner / Sperrdatei) << "spindora-cli set\n999999999\n" << Rechner() << "\n";
    {
        auto leser = Ordnersperre::Nehmen(ordner.Pfad(), Zugriff::Lesen, "x");
        EXPECT_EQ(Verweigerung(Ordnersperre::Nehmen(ordner.Pfad(), Zugriff::Aendern, "y")),
                  Belegt(ordner, " (x, Prozess " + std::to_string(getpid()) + " auf " + Rechner() + ")"));
    }
    std::ofstream(ordner / Sperrdatei) << "\x1b[2Jfremd\x07\n42\nanderswo\x1b]0;\n";
    auto leser = Ordnersperre::Nehmen(ordner.Pfad(), Zugriff::Lesen, "x");
    EXPECT_EQ(Verweigerung(Ordnersperre::Nehmen(ordner.Pfad(), Zugriff::Aendern, "y")),
              Belegt(ordner, " (\\x1B[2Jfremd\\x07, Prozess 42 auf anderswo\\x1B]0;; x, Prozess " +
                                 std::to_string(getpid()) + " auf " + Rechner() + ")"));
}

// Held by another process, which then dies without releasing it: the system
// releases the lock, so the folder is free again at once.
TEST(Ordnersperre, ZweiProzesse) {
    TempOrdner ordner;
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        auto sperre = Ordnersperre::Nehmen(ordner.Pfad(), Zugriff::Aendern, "kind");
        const char bereit = sperre ? 'j' : 'n';
        if (write(rohr[1], &bereit, 1) != 1) _exit(2);
        pause();
        _exit(0);
    }
    close(rohr[1]);
    char bereit = 0;
    ASSERT_EQ(read(rohr[0], &bereit, 1), 1);
    close(rohr[0]);
    EXPECT_EQ(bereit, 'j');
    EXPECT_EQ(Verweigerung(Ordnersperre::Nehmen(ordner.Pfad(), Zugriff::Aendern, "ich")),
              Belegt(ordner, " (kind, Prozess " + std::to_string(kind) + " auf " + Rechner() + ")"));
    kill(kind, SIGKILL);
    waitpid(kind, nullptr, 0);
    EXPECT_EQ(Verweigerung(Ordnersperre::Nehmen(ordner.Pfad(), Zugriff::Aendern, "ich")), "");
}

TEST(Ordnersperre, OhneOrdner) {
    TempOrdner ordner;
    EXPECT_EQ(Verweigerung(Ordnersperre::Nehmen(ordner / "fehlt", Zugriff::Aendern, "x")),
              "Der Simulationsordner '" + (ordner / "fehlt").string() +
                  "' kann nicht gesperrt werden.\n.spindora-sperre: der Ordner fehlt");
}
