// The folder lock: flock on the lock file, and who holds it.
#include "Ordnersperre.h"

#include <cerrno>
#include <csignal>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Aenderungssatz.h"

namespace {

std::string Rechnername() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return "";
    return name;
}

// The holder as the file names it: "spindora-cli compute, Prozess 4711 auf
// kursraum"; empty when the file names nobody, or a process of this computer
// that has ended (a crashed holder's line stays behind).
std::string Inhaber(int fd) {
    char puffer[512];
    const ssize_t n = ::pread(fd, puffer, sizeof puffer, 0);
    if (n <= 0) return "";
    const std::string text(puffer, static_cast<std::size_t>(n));
    std::string zeilen[3];
    std::size_t anfang = 0;
    for (std::string& zeile : zeilen) {
        const std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) return "";
        zeile = text.substr(anfang, ende - anfang);
        anfang = ende + 1;
    }
    const auto& [programm, prozess, rechner] = zeilen;
    if (programm.empty() || prozess.empty() || prozess.find_first_not_of("0123456789") != std::string::npos ||
        prozess.size() > 9)
        return "";
    if (rechner == Rechnername() && ::kill(std::stoi(prozess), 0) != 0 && errno == ESRCH) return "";
    return programm + ", Prozess " + prozess + (rechner.empty() ? "" : " auf " + rechner);
}

// Only printable characters of one line go into the file.
std::string EineZeile(std::string_view text) {
    std::string zeile;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) zeile += c;
    return zeile.substr(0, 200);
}

void InhaberEintragen(int fd, std::string_view programm) {
    const std::string text = EineZeile(programm) + "\n" + std::to_string(::getpid()) + "\n" + Rechnername() + "\n";
    // Who holds the folder is only a help for the message of another
    // program; the lock does not depend on it, so a failure here is no error.
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.data(), text.size(), 0) < 0) return;
}

Ergebnis NichtSperrbar(const std::filesystem::path& ordner, int fehler) {
    return Ergebnis::Fehlgeschlagen({"Der Simulationsordner '" + ordner.string() + "' kann nicht gesperrt werden.\n" +
                                         Sperrdatei + ": " + Systemgrund(fehler),
                                     "Fehler", Symbol::Fehler});
}

}  // namespace

Wertergebnis<Ordnersperre> Ordnersperre::Nehmen(const std::filesystem::path& ordner, Zugriff zugriff,
                                                std::string_view programm) {
    const std::filesystem::path datei = ordner / Sperrdatei;
    for (int versuch = 0;; ++versuch) {
        int fd = ::open(datei.c_str(), (zugriff == Zugriff::Lesen ? O_RDONLY : O_RDWR) | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) fd = ::open(datei.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            const int fehler = errno;
            if (zugriff == Zugriff::Lesen && (fehler == EROFS || fehler == EACCES || fehler == EPERM))
                return Ordnersperre(-1, zugriff);
            return NichtSperrbar(ordner, fehler);
        }
        int ergebnis;
        do ergebnis = ::flock(fd, (zugriff == Zugriff::Lesen ? LOCK_SH : LOCK_EX) | LOCK_NB);
        while (ergebnis != 0 && errno == EINTR);
        if (ergebnis != 0) {
            const int fehler = errno;
            const std::string inhaber = fehler == EWOULDBLOCK ? Inhaber(fd) : "";
            ::close(fd);
            if (fehler != EWOULDBLOCK) return NichtSperrbar(ordner, fehler);
            return Ergebnis::Fehlgeschlagen({"Der Simulationsordner '" + ordner.string() +
                                                 "' wird gerade von einem anderen Programm benutzt" +
                                                 (inhaber.empty() ? "" : " (" + inhaber + ")") +
                                                 ". Erst wenn es beendet ist, kann dieses Programm den Ordner öffnen.",
                                             "Fehler", Symbol::Fehler});
        }
        // The lock holds for the file that was opened; if someone put another
        // file at the name meanwhile, the lock must be taken on that one.
        struct stat offen, jetzt;
        if (versuch < 3 && (::fstat(fd, &offen) != 0 || ::stat(datei.c_str(), &jetzt) != 0 ||
                            offen.st_ino != jetzt.st_ino || offen.st_dev != jetzt.st_dev)) {
            ::close(fd);
            continue;
        }
        if (zugriff == Zugriff::Aendern) InhaberEintragen(fd, programm);
        return Ordnersperre(fd, zugriff);
    }
}

Ordnersperre::Ordnersperre(Ordnersperre&& andere) noexcept : fd_(std::exchange(andere.fd_, -1)), art_(andere.art_) {}

Ordnersperre& Ordnersperre::operator=(Ordnersperre&& andere) noexcept {
    if (this != &andere) {
        Freigeben();
        fd_ = std::exchange(andere.fd_, -1);
        art_ = andere.art_;
    }
    return *this;
}

Ordnersperre::~Ordnersperre() { Freigeben(); }

void Ordnersperre::Freigeben() {
    if (fd_ < 0) return;
    // Nobody is named once this program is gone.
    if (art_ == Zugriff::Aendern && ::ftruncate(fd_, 0) != 0) {
        // Then the next holder overwrites the name; nothing else depends on it.
    }
    ::close(fd_);
    fd_ = -1;
}
