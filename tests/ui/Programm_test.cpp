// The built program as a process under the offscreen platform: at its start
// it writes its desktop entry into an empty data folder, it ends through its
// closing question, and "-UNREG" removes the entry again.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

// One run of the program with its own data, configuration and working
// folders, standard input and output (with standard error) connected to the
// test; with the offscreen platform, or with no screen at all.
class Lauf {
public:
    Lauf(const TempOrdner& umgebung, std::vector<std::string> argumente, bool bildschirm = true,
         std::vector<std::string> zusatz = {}) {
        int ein[2], aus[2];
        if (::pipe2(ein, O_CLOEXEC) != 0 || ::pipe2(aus, O_CLOEXEC) != 0) return;
        for (const char* name : {"daten", "konfiguration", "arbeit", "laufzeit"})
            fs::create_directories(umgebung / name);
        fs::permissions(umgebung / "laufzeit", fs::perms::owner_all);
        const std::string daten = "XDG_DATA_HOME=" + (umgebung / "daten").string();
        const std::string konfiguration = "XDG_CONFIG_HOME=" + (umgebung / "konfiguration").string();
        const std::string heim = "HOME=" + (umgebung / "arbeit").string();
        const std::string arbeit = (umgebung / "arbeit").string();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(ein[0], 0);
            ::dup2(aus[1], 1);
            ::dup2(aus[1], 2);
            if (::chdir(arbeit.c_str()) != 0) ::_exit(127);
            std::vector<std::string> umgebungsliste = {daten, konfiguration, heim,
                                                       "XDG_RUNTIME_DIR=" + (umgebung / "laufzeit").string()};
            if (bildschirm) umgebungsliste.push_back("QT_QPA_PLATFORM=offscreen");
            umgebungsliste.insert(umgebungsliste.end(), zusatz.begin(), zusatz.end());
            if (const char* asan = ::getenv("ASAN_OPTIONS"))
                umgebungsliste.push_back(std::string("ASAN_OPTIONS=") + asan);
            std::vector<char*> env;
            for (std::string& e : umgebungsliste) env.push_back(e.data());
            env.push_back(nullptr);
            std::vector<char*> argv = {const_cast<char*>(SPINDORA_PROGRAMM)};
            for (std::string& a : argumente) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execve(SPINDORA_PROGRAMM, argv.data(), env.data());
            ::_exit(127);
        }
        ::close(ein[0]);
        ::close(aus[1]);
        schreiben_ = ein[1];
        lesen_ = aus[0];
    }
    ~Lauf() {
        if (pid_ > 0 && !beendet_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (schreiben_ >= 0) ::close(schreiben_);
        if (lesen_ >= 0) ::close(lesen_);
    }

    bool Gestartet() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    void Signal(int signal) const { ::kill(pid_, signal); }
    void Schreiben(const std::string& text) const {
        [[maybe_unused]] ssize_t n = ::write(schreiben_, text.data(), text.size());
    }

    // Reads standard output until it holds text or time runs out.
    bool Erwarten(const std::string& text, std::chrono::seconds frist) {
        const auto ende = std::chrono::steady_clock::now() + frist;
        // ausgabe_ grows over the whole run and is searched from its beginning, so text that
        // arrived earlier matches at once, without reading.
        while (ausgabe_.find(text) == std::string::npos) {
            // Worked out anew in each pass, so that many small reads together still keep to the
            // one deadline.
            const auto rest =
                std::chrono::duration_cast<std::chrono::milliseconds>(ende - std::chrono::steady_clock::now());
            if (rest.count() <= 0) return false;
            pollfd p{lesen_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(rest.count())) <= 0) return false;
            char puffer[512];
            const ssize_t n = ::read(lesen_, puffer, sizeof puffer);
            // 0 means that the program has closed its output, a negative value an error; in both
            // cases the text can no longer arrive.
            if (n <= 0) return false;
            ausgabe_.append(puffer, static_cast<std::size_t>(n));
        }
        return true;
    }
    const std::string& Ausgabe() const { return ausgabe_; }

    // The exit status, or -1 when the program did not end in time.
    int Ende(std::chrono::seconds frist) {
        // Polls without blocking, so that the time limit holds. A program ended by a signal gives
        // 128 plus its number, as in a shell: SIGKILL, 9, gives 137. Once a status has been
        // returned the child is reaped, and another call would wait out the limit and return -1.
        const auto ende = std::chrono::steady_clock::now() + frist;
        while (std::chrono::steady_clock::now() < ende) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                beendet_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

private:
    // Also -1 when fork fails, so Gestartet covers that case too.
    pid_t pid_ = -1;
    int schreiben_ = -1;
    int lesen_ = -1;
    // Set once waitpid has collected the child; from then on the destructor must not signal pid_.
    bool beendet_ = false;
    std::string ausgabe_;
};

// A file that cannot be opened gives an empty text, so the comparison of its content fails.
std::string Inhalt(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::stringstream text;
    text << ein.rdbuf();
    return text.str();
}

bool WartenAuf(const fs::path& datei, std::chrono::seconds frist) {
    const auto ende = std::chrono::steady_clock::now() + frist;
    while (!fs::exists(datei)) {
        if (std::chrono::steady_clock::now() > ende) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Only an upper limit: each wait returns as soon as its condition holds, so a large value costs
// time only on failure.
const auto frist = std::chrono::seconds(60);

}  // namespace

TEST(Programm, DesktopeintragUndSchliessfrage) {
    TempOrdner umgebung;
    Lauf lauf(umgebung, {"--no-splash", "--messages-on-stdio", (umgebung / "kurs").string()});
    ASSERT_TRUE(lauf.Gestartet());
    const fs::path eintrag = umgebung / "daten" / "applications" / "spindora.desktop";
    const fs::path symbol = umgebung / "daten" / "icons" / "hicolor" / "scalable" / "apps" / "spindora.svg";
    ASSERT_TRUE(WartenAuf(eintrag, frist));
    ASSERT_TRUE(WartenAuf(symbol, frist));
    const std::string text = Inhalt(eintrag);
    const std::string programm = fs::canonical(SPINDORA_PROGRAMM).string();
    EXPECT_NE(text.find("\nExec=\"" + programm + "\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nTryExec=" + programm + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nIcon=spindora\n"), std::string::npos) << text;
    EXPECT_EQ(Inhalt(symbol).rfind("<svg", 0), 0u);
    // The entry is written once the window is painted: by then no picture
    // was read through Qt's image plugins, which would all be loaded for it.
    const std::string speicher = Inhalt("/proc/" + std::to_string(lauf.Pid()) + "/maps");
    EXPECT_NE(speicher.find("/platforms/"), std::string::npos);
    EXPECT_EQ(speicher.find("/imageformats/"), std::string::npos) << "an image-format plugin is loaded";

    // "&Ende" asks the closing question; no keeps it running, yes ends it.
    lauf.Schreiben("1\n");
    ASSERT_TRUE(lauf.Erwarten("Frage: Wollen Sie die Simulation wirklich beenden?\nAntwort (Ja/Nein):\n", frist))
        << lauf.Ausgabe();
    lauf.Schreiben("Nein\n");
    EXPECT_EQ(lauf.Ende(std::chrono::seconds(1)), -1);
    lauf.Schreiben("1\n");
    ASSERT_TRUE(lauf.Erwarten("beenden?\nAntwort (Ja/Nein):\nFrage: Wollen Sie", frist)) << lauf.Ausgabe();
    lauf.Schreiben("Ja\n");
    EXPECT_EQ(lauf.Ende(frist), 0);
    // Nothing was left in the working folder.
    EXPECT_TRUE(fs::is_empty(umgebung / "arbeit"));
}

TEST(Programm, SigtermBeendetOhneFrage) {
    // Asked to end by the system, nobody may be there to answer.
    TempOrdner umgebung;
    Lauf lauf(umgebung, {"--no-splash", "--messages-on-stdio"});
    // A SIGTERM that came before the program was ready for it would end it by the signal, and Ende
    // would return 143, 128 plus 15, instead of 0. The entry shows that the start has got this
    // far.
    ASSERT_TRUE(WartenAuf(umgebung / "daten" / "applications" / "spindora.desktop", frist));
    lauf.Signal(SIGTERM);
    EXPECT_EQ(lauf.Ende(frist), 0);
    // The program has ended, so this reads what is left in the pipe and normally returns at its
    // end, before the second is over.
    EXPECT_FALSE(lauf.Erwarten("Frage", std::chrono::seconds(1))) << lauf.Ausgabe();
}

TEST(Programm, AbmeldenEntferntDenEintrag) {
    TempOrdner umgebung;
    {
        // The first run puts the entry in place and has to end before the second starts. Without
        // the two ASSERTs on the files, the later checks would also pass if nothing had ever been
        // written.
        Lauf anmelden(umgebung, {"--no-splash", "--quit-when-shown"});
        ASSERT_EQ(anmelden.Ende(frist), 0);
    }
    const fs::path eintrag = umgebung / "daten" / "applications" / "spindora.desktop";
    const fs::path symbol = umgebung / "daten" / "icons" / "hicolor" / "scalable" / "apps" / "spindora.svg";
    ASSERT_TRUE(fs::exists(eintrag));
    ASSERT_TRUE(fs::exists(symbol));
    Lauf abmelden(umgebung, {"-UNREG", "--no-splash", "--quit-when-shown"});
    EXPECT_EQ(abmelden.Ende(frist), 0);
    EXPECT_FALSE(fs::exists(eintrag));
    EXPECT_FALSE(fs::exists(symbol));
}

TEST(Programm, InstalliertGiltDerEintragDesSystems) {
    // A system data folder with the entry of this very program, as the
    // package installs it: the program writes none of its own, and
    // -unregister still removes one a start from a build had written. The
    // entry of another installation is none of this program's.
    TempOrdner umgebung;
    const fs::path eintrag = umgebung / "daten" / "applications" / "spindora.desktop";
    const fs::path symbol = umgebung / "daten" / "icons" / "hicolor" / "scalable" / "apps" / "spindora.svg";
    auto system = [&](const std::string& name, const std::string& programm) {
        const fs::path ordner = umgebung / name;
        fs::create_directories(ordner / "applications");
        std::ofstream(ordner / "applications" / "spindora.desktop")
            << "[Desktop Entry]\nType=Application\nName=Spindora\nExec=\"" << programm << "\"\nTryExec=" << programm
            << "\n";
        return "XDG_DATA_DIRS=" + (umgebung / "leer").string() + ":" + ordner.string();
    };
    const std::string anderes = system("anderes", "/opt/spindora/bin/spindora");
    const std::string eigenes = system("eigenes", fs::canonical(SPINDORA_PROGRAMM).string());

    Lauf andererEintrag(umgebung, {"--no-splash", "--quit-when-shown"}, true, {anderes});
    ASSERT_EQ(andererEintrag.Ende(frist), 0);
    ASSERT_TRUE(fs::exists(eintrag));
    ASSERT_TRUE(fs::exists(symbol));

    const std::string gebaut = Inhalt(eintrag);
    fs::remove(eintrag);
    fs::remove(symbol);
    Lauf installiert(umgebung, {"--no-splash", "--quit-when-shown"}, true, {eigenes});
    ASSERT_EQ(installiert.Ende(frist), 0);
    EXPECT_FALSE(fs::exists(eintrag));
    EXPECT_FALSE(fs::exists(symbol));

    // The entry a start from a build left would hide the system's from the
    // menus (and the program with it, once that build is gone): an
    // installed start removes it with its icon. One the user changed stays.
    std::ofstream(eintrag) << gebaut;
    std::ofstream(symbol) << "<svg/>";
    Lauf aufraeumen(umgebung, {"--no-splash", "--quit-when-shown"}, true, {eigenes});
    ASSERT_EQ(aufraeumen.Ende(frist), 0);
    EXPECT_FALSE(fs::exists(eintrag));
    EXPECT_FALSE(fs::exists(symbol));
    const std::string geaendert = gebaut + "X-Mit-Eigener-Option=ja\n";
    std::ofstream(eintrag) << geaendert;
    Lauf behalten(umgebung, {"--no-splash", "--quit-when-shown"}, true, {eigenes});
    ASSERT_EQ(behalten.Ende(frist), 0);
    EXPECT_EQ(Inhalt(eintrag), geaendert);

    std::ofstream(eintrag) << gebaut;
    Lauf abmelden(umgebung, {"-u", "--no-splash", "--quit-when-shown"}, true, {eigenes});
    ASSERT_EQ(abmelden.Ende(frist), 0);
    EXPECT_FALSE(fs::exists(eintrag));
}

TEST(Programm, EinePipeAlsEintragHaeltDenStartNichtAuf) {
    // A named pipe where the program looks for a desktop entry, in the
    // user's data folder or in a system one, is no entry: a plain open
    // would wait for a writer for ever, and the window would never be
    // done with showing.
    struct Fall {
        const char* name;
        bool imSystem;
    };
    for (const Fall& fall : {Fall{"im Ordner des Benutzers", false}, Fall{"in einem Ordner des Systems", true}}) {
        SCOPED_TRACE(fall.name);
        TempOrdner umgebung;
        const fs::path system = umgebung / "system";
        const fs::path ordner = fall.imSystem ? system : umgebung / "daten";
        fs::create_directories(ordner / "applications");
        ASSERT_EQ(::mkfifo((ordner / "applications" / "spindora.desktop").c_str(), 0600), 0);
        Lauf lauf(umgebung, {"--no-splash", "--quit-when-shown"}, true, {"XDG_DATA_DIRS=" + system.string()});
        EXPECT_EQ(lauf.Ende(frist), 0) << lauf.Ausgabe();
        // Not installed, so the program has its own entry.
        EXPECT_TRUE(fs::is_regular_file(umgebung / "daten" / "applications" / "spindora.desktop"));
    }
}

TEST(Programm, OhneBildschirm) {
    // --help needs no screen; without one the program says so in one line and
    // names the command line.
    TempOrdner umgebung;
    Lauf hilfe(umgebung, {"--help"}, false);
    // Reads the output before waiting for the end, because Ende itself reads nothing.
    ASSERT_TRUE(hilfe.Erwarten("--quit-when-shown", frist));
    EXPECT_EQ(hilfe.Ende(frist), 0);
    Lauf lauf(umgebung, {}, false);
    EXPECT_EQ(lauf.Ende(frist), 1);
    // The result does not matter; the call only fetches the output into ausgabe_ for the
    // comparison below.
    lauf.Erwarten("\n", std::chrono::seconds(1));
    EXPECT_EQ(lauf.Ausgabe(),
              "spindora: kein Bildschirm (weder DISPLAY noch WAYLAND_DISPLAY gesetzt); ohne Bildschirm steht die "
              "Kommandozeile spindora-cli bereit.\n");
    // Both runs share umgebung, so this shows that neither the help nor the refused start wrote an
    // entry.
    EXPECT_FALSE(fs::exists(umgebung / "daten" / "applications"));
}
