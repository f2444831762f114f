// spindora-cli's side of the part with Qt: the call goes on in spindora-qt.
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

#include "Befehlsfehler.h"
#include "Qtteil.h"
#include "model/Dateilesen.h"

namespace {

// Where spindora-qt stands: beside this program in the build tree, and where
// the installation puts it relative to the folder of the programs.
std::vector<std::filesystem::path> Orte() {
    std::error_code ec;
    const std::filesystem::path selbst = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const std::filesystem::path ordner = selbst.parent_path();
    return {ordner / "spindora-qt", ordner / SPINDORA_QT_WEG};
}

}  // namespace

void QtTeilBereitstellen(const Aufruf& aufruf) {
    std::vector<char*> argv;
    for (const std::string& a : aufruf.Programmaufruf) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int fehler = ENOENT;
    for (const std::filesystem::path& programm : Orte()) {
        ::execv(programm.c_str(), argv.data());
        if (errno != ENOENT) fehler = errno;
    }
    throw Befehlsfehler(
        aufruf.Befehl + ": spindora-qt, der Teil für PDF und Abgabe, lässt sich nicht starten: " +
            (fehler == ENOENT ? std::string("das Programm ist nicht installiert") : Systemgrund(fehler)),
        StatusKernfehler);
}

// Never reached: the call went on in spindora-qt before it got here.
int BerichtAlsPdf(Spiel&, TBericht&, Berichtsart, int, int, const std::string&, bool) {
    throw std::logic_error("spindora-cli has no part with Qt");
}

int HandoutAusgeben(const Aufruf&, const Befehlsargumente&, StderrMeldungen&) {
    throw std::logic_error("spindora-cli has no part with Qt");
}

int Bedienen(const Aufruf&, const Befehlsargumente&, StderrMeldungen&) {
    throw std::logic_error("spindora-cli has no part with Qt");
}

int CodezettelAusgeben(const Aufruf&, const Befehlsargumente&, StderrMeldungen&) {
    throw std::logic_error("spindora-cli has no part with Qt");
}

int NachbesprechungAusgeben(const Aufruf&, const Befehlsargumente&, StderrMeldungen&) {
    throw std::logic_error("spindora-cli has no part with Qt");
}
