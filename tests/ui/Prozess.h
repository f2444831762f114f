// A program the GUI tests start as a process of its own (the command line,
// or this test program under a tracer), with its standard output and error
// in files.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/TempOrdner.h"

extern char** environ;

inline std::string Inhalt(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

// A program started with its standard output and error in files; without a
// user's configuration, and without the leak check, which cannot run under a
// tracer.
class Prozess {
public:
    // zusatz: further variables of the program's environment ("NAME=WERT").
    Prozess(std::vector<std::string> argumente, const TempOrdner& protokolle, std::vector<std::string> zusatz = {})
        : aus_(protokolle / "aus"), fehler_(protokolle / "fehler") {
        std::vector<std::string> umgebung = {"XDG_CONFIG_HOME=" + protokolle.Pfad().string(),
                                             "ASAN_OPTIONS=detect_leaks=0"};
        umgebung.insert(umgebung.end(), zusatz.begin(), zusatz.end());
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("XDG_CONFIG_HOME=", 0) != 0 && std::string(*e).rfind("ASAN_OPTIONS=", 0) != 0)
                umgebung.push_back(*e);
        std::vector<char*> env, argv;
        for (std::string& e : umgebung) env.push_back(e.data());
        env.push_back(nullptr);
        for (std::string& a : argumente) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int aus = ::open(aus_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int fehler = ::open(fehler_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(aus, 1);
            ::dup2(fehler, 2);
            ::execve(argv[0], argv.data(), env.data());
            ::_exit(127);
        }
        ::close(aus);
        ::close(fehler);
    }
    ~Prozess() {
        if (pid_ > 0 && status_ == kLaeuft) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    bool Laeuft() {
        int status = 0;
        if (status_ == kLaeuft && ::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
        return status_ == kLaeuft;
    }
    // The exit status, once the program has ended.
    int Ende() {
        if (status_ == kLaeuft) ::waitpid(pid_, &status_, 0);
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
    }
    std::string Aus() const { return Inhalt(aus_); }
    std::string Fehler() const { return Inhalt(fehler_); }

private:
    static constexpr int kLaeuft = -1;
    std::filesystem::path aus_, fehler_;
    pid_t pid_ = -1;
    int status_ = kLaeuft;
};
