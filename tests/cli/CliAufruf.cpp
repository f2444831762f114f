// Running the program under test in a child process.
#include "CliAufruf.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>

#ifndef SPINDORA_CLI
#error "SPINDORA_CLI must name the built program"
#endif

std::string DateiInhalt(const std::filesystem::path& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

namespace {

CliErgebnis Ausfuehren(const std::vector<std::string>& vorne, const std::filesystem::path& ordner,
                       const std::vector<std::string>& argumente) {
    std::vector<std::string> alle = vorne;
    alle.push_back(SPINDORA_CLI);
    if (!ordner.empty()) {
        alle.push_back("-C");
        alle.push_back(ordner.string());
    }
    alle.insert(alle.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv;
    for (std::string& a : alle) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The child's environment is made here: between fork and exec a child of
    // a program with several threads may only make calls that take no lock.
    // No planor*.ini from the user's configuration may change the figures.
    std::vector<std::string> umgebung{"XDG_CONFIG_HOME=/nonexistent-spindora-test-config"};
    if (!vorne.empty()) umgebung.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    for (char** e = environ; *e; ++e) {
        const std::string_view eintrag(*e);
        if (eintrag.substr(0, 16) != "XDG_CONFIG_HOME=" && (vorne.empty() || eintrag.substr(0, 13) != "ASAN_OPTIONS="))
            umgebung.emplace_back(*e);
    }
    std::vector<char*> envp;
    for (std::string& e : umgebung) envp.push_back(e.data());
    envp.push_back(nullptr);

    char ausMuster[] = "/tmp/spindora-cli-aus-XXXXXX";
    char fehlerMuster[] = "/tmp/spindora-cli-err-XXXXXX";
    // Close-on-exec: a program started meanwhile by another thread must not
    // hold this call's files open.
    const int aus = mkostemp(ausMuster, O_CLOEXEC);
    const int fehler = mkostemp(fehlerMuster, O_CLOEXEC);
    if (aus < 0 || fehler < 0) throw std::runtime_error("mkstemp failed");

    const pid_t kind = fork();
    if (kind < 0) throw std::runtime_error("fork failed");
    if (kind == 0) {
        dup2(aus, STDOUT_FILENO);
        dup2(fehler, STDERR_FILENO);
        const int leer = open("/dev/null", O_RDONLY);
        if (leer >= 0) dup2(leer, STDIN_FILENO);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    waitpid(kind, &status, 0);
    close(aus);
    close(fehler);

    CliErgebnis e;
    e.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    e.Aus = DateiInhalt(ausMuster);
    e.Fehler = DateiInhalt(fehlerMuster);
    unlink(ausMuster);
    unlink(fehlerMuster);
    return e;
}

}  // namespace

CliErgebnis Cli(const std::filesystem::path& ordner, const std::vector<std::string>& argumente) {
    return Ausfuehren({}, ordner, argumente);
}

CliErgebnis CliUnter(const std::vector<std::string>& vorne, const std::filesystem::path& ordner,
                     const std::vector<std::string>& argumente) {
    return Ausfuehren(vorne, ordner, argumente);
}

void Gleichzeitig(const std::vector<std::function<void()>>& aufgaben) {
    // A few threads take the tasks in turn: each call is a whole process, and
    // the machine is shared with other builds.
    const std::size_t anzahl = std::min<std::size_t>(aufgaben.size(), 8);
    std::atomic<std::size_t> naechste{0};
    std::vector<std::thread> faeden;
    for (std::size_t t = 0; t < anzahl; ++t)
        faeden.emplace_back([&] {
            for (std::size_t i = naechste++; i < aufgaben.size(); i = naechste++) aufgaben[i]();
        });
    for (std::thread& f : faeden) f.join();
}

std::map<std::string, std::string> Ordnerinhalt(const std::filesystem::path& ordner) {
    std::map<std::string, std::string> inhalt;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner))
        if (eintrag.is_regular_file() && eintrag.path().filename() != ".spindora-sperre")
            inhalt[eintrag.path().filename().string()] = DateiInhalt(eintrag.path());
    return inhalt;
}

std::map<std::string, std::string> Ordnerbaum(const std::filesystem::path& ordner) {
    std::map<std::string, std::string> inhalt;
    for (const auto& eintrag : std::filesystem::recursive_directory_iterator(ordner))
        if (eintrag.is_regular_file())
            inhalt[std::filesystem::relative(eintrag.path(), ordner).string()] = DateiInhalt(eintrag.path());
    return inhalt;
}
