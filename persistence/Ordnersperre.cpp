// The folder lock: flock on the lock file, and who holds it.
#include "Ordnersperre.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/Dateilesen.h"
#include "model/Zeichensatz.h"

namespace {

std::string Rechnername() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return "";
    return name;
}

// One holder as the file names it: three lines, program, process, computer.
struct Inhaber {
    std::string Programm, Prozess, Rechner;
    bool operator==(const Inhaber&) const = default;
};

// Only printable characters of one line go into the file.
std::string EineZeile(std::string_view text) {
    std::string zeile;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) zeile += c;
    return zeile.substr(0, 200);
}

// The holders the file names, in order; what is not three such lines is
// skipped. A process of this computer that has ended is no holder any more
// (a crashed holder's lines stay behind).
std::vector<Inhaber> InhaberLesen(int fd) {
    std::string text;
    char puffer[4096];
    for (off_t stelle = 0; text.size() < 64 * 1024;) {
        const ssize_t n = ::pread(fd, puffer, sizeof puffer, stelle);
        if (n <= 0) break;
        text.append(puffer, static_cast<std::size_t>(n));
        stelle += n;
    }
    std::vector<std::string> zeilen;
    for (std::size_t anfang = 0, ende; (ende = text.find('\n', anfang)) != std::string::npos; anfang = ende + 1)
        zeilen.push_back(text.substr(anfang, ende - anfang));
    std::vector<Inhaber> liste;
    const std::string hier = Rechnername();
    for (std::size_t i = 0; i + 2 < zeilen.size(); i += 3) {
        const Inhaber h{zeilen[i], zeilen[i + 1], zeilen[i + 2]};
        if (h.Programm.empty() || h.Prozess.empty() || h.Prozess.size() > 9 ||
            h.Prozess.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (h.Rechner == hier && ::kill(std::stoi(h.Prozess), 0) != 0 && errno == ESRCH) continue;
        liste.push_back(h);
    }
    return liste;
}

void InhaberSchreiben(int fd, const std::vector<Inhaber>& liste) {
    std::string text;
    for (const Inhaber& h : liste) text += h.Programm + "\n" + h.Prozess + "\n" + h.Rechner + "\n";
    // Who holds the folder is only a help for the message of another
    // program; the lock does not depend on it, so a failure here is no error.
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.data(), text.size(), 0) < 0) return;
}

// The list of holders changes only under a lock of its own (an open file
// description lock on the same file, which does not touch the flock), taken
// around taking or giving up the folder: a refused program then always finds
// the holder's name, written in the same moment the holder got the folder.
// Waited for a little while at most: the lock of the folder does not depend
// on the list, a holder stopped in that moment must not hold up the others.
class Listensperre {
public:
    Listensperre(int fd, bool schreiben) : fd_(fd) {
        for (int versuch = 0; versuch < 500; ++versuch) {
            struct flock f {};
            f.l_type = static_cast<short>(schreiben ? F_WRLCK : F_RDLCK);
            f.l_whence = SEEK_SET;
            if (::fcntl(fd_, F_OFD_SETLK, &f) == 0) {
                gehalten_ = true;
                return;
            }
            if (errno != EAGAIN && errno != EACCES && errno != EINTR) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~Listensperre() {
        if (!gehalten_) return;
        struct flock f {};
        f.l_type = F_UNLCK;
        f.l_whence = SEEK_SET;
        ::fcntl(fd_, F_OFD_SETLK, &f);
    }
    Listensperre(const Listensperre&) = delete;
    Listensperre& operator=(const Listensperre&) = delete;

private:
    int fd_;
    bool gehalten_ = false;
};

std::string Benennen(const std::vector<Inhaber>& liste) {
    std::string namen;
    for (const Inhaber& h : liste)
        namen += (namen.empty() ? "" : "; ") + Steuerzeichenfrei(h.Programm) + ", Prozess " + h.Prozess +
                 (h.Rechner.empty() ? "" : " auf " + Steuerzeichenfrei(h.Rechner));
    return namen;
}

Ergebnis NichtSperrbar(const std::filesystem::path& ordner, const std::string& grund) {
    return Ergebnis::Fehlgeschlagen(
        {"Der Simulationsordner '" + ordner.string() + "' kann nicht gesperrt werden.\n" + Sperrdatei + ": " + grund,
         "Fehler", Symbol::Fehler});
}

// Opens the lock file as it is, never through a link, and without waiting
// (a pipe at its name would make the open wait for a writer).
int Oeffnen(const std::filesystem::path& datei, int art) {
    int fd = ::open(datei.c_str(), art | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT)
        fd = ::open(datei.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    return fd;
}

}  // namespace

Wertergebnis<Ordnersperre> Ordnersperre::Nehmen(const std::filesystem::path& ordner, Zugriff zugriff,
                                                std::string_view programm) {
    const std::filesystem::path datei = ordner / Sperrdatei;
    const Inhaber ich{EineZeile(programm), std::to_string(::getpid()), Rechnername()};
    for (int versuch = 0;; ++versuch) {
        int fd = Oeffnen(datei, O_RDWR);
        bool schreibbar = fd >= 0;
        // A reader of a folder it may not write to reads without its name in
        // the file, or without the lock where none can be made: nobody can
        // change such a folder either.
        if (fd < 0 && zugriff == Zugriff::Lesen && (errno == EROFS || errno == EACCES || errno == EPERM)) {
            fd = Oeffnen(datei, O_RDONLY);
            if (fd < 0 && (errno == ENOENT || errno == EROFS || errno == EACCES || errno == EPERM))
                return Ordnersperre(-1, zugriff);
        }
        if (fd < 0) {
            const int fehler = errno;
            struct stat st;
            // Something else at the name (a link, which O_NOFOLLOW refuses, a
            // folder): say what stands there.
            if (::lstat(datei.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
                return NichtSperrbar(ordner, Dateiartgrund(st.st_mode));
            return NichtSperrbar(ordner, Systemgrund(fehler));
        }
        struct stat offen;
        if (::fstat(fd, &offen) != 0 || !S_ISREG(offen.st_mode)) {
            const std::string grund = ::fstat(fd, &offen) == 0 ? Dateiartgrund(offen.st_mode) : Systemgrund(errno);
            ::close(fd);
            return NichtSperrbar(ordner, grund);
        }
        const Listensperre liste(fd, schreibbar);
        int ergebnis;
        do ergebnis = ::flock(fd, (zugriff == Zugriff::Lesen ? LOCK_SH : LOCK_EX) | LOCK_NB);
        while (ergebnis != 0 && errno == EINTR);
        if (ergebnis != 0) {
            const int fehler = errno;
            const std::string inhaber = fehler == EWOULDBLOCK ? Benennen(InhaberLesen(fd)) : "";
            ::close(fd);
            if (fehler != EWOULDBLOCK) return NichtSperrbar(ordner, Systemgrund(fehler));
            return Ergebnis::Fehlgeschlagen({"Der Simulationsordner '" + ordner.string() +
                                                 "' wird gerade von einem anderen Programm benutzt" +
                                                 (inhaber.empty() ? "" : " (" + inhaber + ")") +
                                                 ". Erst wenn es beendet ist, kann dieses Programm den Ordner öffnen.",
                                             "Fehler", Symbol::Fehler});
        }
        // The lock holds for the file that was opened; if someone put another
        // file at the name meanwhile, the lock must be taken on that one.
        struct stat jetzt;
        if (versuch < 3 &&
            (::stat(datei.c_str(), &jetzt) != 0 || offen.st_ino != jetzt.st_ino || offen.st_dev != jetzt.st_dev)) {
            ::close(fd);
            continue;
        }
        if (schreibbar) {
            // Alone, the holder names only itself; a reader adds its name to
            // the other readers'.
            std::vector<Inhaber> inhaber = zugriff == Zugriff::Aendern ? std::vector<Inhaber>{} : InhaberLesen(fd);
            inhaber.push_back(ich);
            InhaberSchreiben(fd, inhaber);
        }
        Ordnersperre sperre(fd, zugriff);
        if (schreibbar) sperre.ich_ = ich.Programm + "\n" + ich.Prozess + "\n" + ich.Rechner + "\n";
        return sperre;
    }
}

Ordnersperre::Ordnersperre(Ordnersperre&& andere) noexcept
    : fd_(std::exchange(andere.fd_, -1)), art_(andere.art_), ich_(std::move(andere.ich_)) {}

Ordnersperre& Ordnersperre::operator=(Ordnersperre&& andere) noexcept {
    if (this != &andere) {
        Freigeben();
        fd_ = std::exchange(andere.fd_, -1);
        art_ = andere.art_;
        ich_ = std::move(andere.ich_);
    }
    return *this;
}

Ordnersperre::~Ordnersperre() { Freigeben(); }

void Ordnersperre::Freigeben() {
    if (fd_ < 0) return;
    if (!ich_.empty()) {
        // The folder is given up and the name taken out in one moment, so
        // that nobody is turned away without a name in between.
        const Listensperre liste(fd_, true);
        ::flock(fd_, LOCK_UN);
        std::vector<Inhaber> inhaber = InhaberLesen(fd_);
        for (auto h = inhaber.begin(); h != inhaber.end(); ++h)
            if (h->Programm + "\n" + h->Prozess + "\n" + h->Rechner + "\n" == ich_) {
                inhaber.erase(h);
                break;
            }
        InhaberSchreiben(fd_, inhaber);
    }
    ::close(fd_);
    fd_ = -1;
}
