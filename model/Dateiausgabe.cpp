// Writing a file the user names, by the one rule for output files.
#include "model/Dateiausgabe.h"

#include <atomic>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/Dateilesen.h"

namespace {

bool Gleich(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// 1 or 2 when st is the file behind this program's standard output or
// error, else -1.
int EigenerDeskriptor(const struct stat& st) {
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat eigen;
        if (::fstat(fd, &eigen) == 0 && Gleich(eigen, st)) return fd;
    }
    return -1;
}

std::string Verweisziel(const std::filesystem::path& pfad) {
    char ziel[4096];
    const ssize_t n = ::readlink(pfad.c_str(), ziel, sizeof ziel);
    return n > 0 ? std::string(ziel, static_cast<std::size_t>(n)) : std::string();
}

// 0 or the error number.
int AllesSchreiben(int fd, std::string_view inhalt) {
    while (!inhalt.empty()) {
        const ssize_t n = ::write(fd, inhalt.data(), inhalt.size());
        if (n > 0) inhalt.remove_prefix(static_cast<std::size_t>(n));
        else if (n < 0 && errno != EINTR) return errno;
        else if (n == 0) return EIO;
    }
    return 0;
}

Ergebnis Fehlschlag(const std::filesystem::path& pfad, int fehlernummer) {
    return Ergebnis::Abgelehnt("die Datei '" + pfad.string() +
                               "' kann nicht geschrieben werden: " + Systemgrund(fehlernummer));
}

Ergebnis Vorhanden(const std::filesystem::path& pfad) {
    return Ergebnis::Abgelehnt("die Datei '" + pfad.string() + "' gibt es schon");
}

// A name for the temporary file beside the output that nothing else uses:
// made with O_EXCL, so a file or link of that name is never written through.
int TemporaerAnlegen(const std::filesystem::path& pfad, std::filesystem::path& temporaer) {
    static std::atomic<unsigned> zaehler{0};
    const std::filesystem::path ordner = pfad.has_parent_path() ? pfad.parent_path() : std::filesystem::path(".");
    for (int versuch = 0; versuch < 100; ++versuch) {
        temporaer = ordner / (".spindora-" + std::to_string(::getpid()) + "-" + std::to_string(zaehler++) + ".neu");
        const int fd = ::open(temporaer.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The file made whole beside pfad, then put in its place: over what stands
// there when ersetzen is set, else only where nothing stands.
Ergebnis Ersetzen(const std::filesystem::path& pfad, std::string_view inhalt, bool ersetzen) {
    std::filesystem::path temporaer;
    const int fd = TemporaerAnlegen(pfad, temporaer);
    if (fd < 0) return Fehlschlag(pfad, errno);
    int fehler = AllesSchreiben(fd, inhalt);
    if (!fehler && ::fsync(fd) != 0) fehler = errno;
    if (::close(fd) != 0 && !fehler) fehler = errno;
    if (!fehler) {
        if (ersetzen) {
            // A rename replaces the entry at the name, never what a link there
            // leads to.
            if (::rename(temporaer.c_str(), pfad.c_str()) != 0) fehler = errno;
        } else if (::renameat2(AT_FDCWD, temporaer.c_str(), AT_FDCWD, pfad.c_str(), RENAME_NOREPLACE) != 0) {
            fehler = errno;
            // A file system without that kind of rename: a hard link makes the
            // name only where none stands, too.
            if (fehler == EINVAL || fehler == ENOSYS) fehler = ::link(temporaer.c_str(), pfad.c_str()) == 0 ? 0 : errno;
        }
    }
    ::unlink(temporaer.c_str());
    if (fehler == EEXIST) return Vorhanden(pfad);
    if (fehler) return Fehlschlag(pfad, fehler);
    return Ergebnis::Ok();
}

Ergebnis InGeraet(const std::filesystem::path& pfad, std::string_view inhalt) {
    // Without waiting at the open (a terminal line without carrier), then
    // written as any output.
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Fehlschlag(pfad, errno);
    struct stat st;
    int fehler = 0;
    if (::fstat(fd, &st) != 0) fehler = errno;
    else if (!S_ISCHR(st.st_mode)) fehler = EEXIST;  // something else was put there meanwhile
    else if (const int schalter = ::fcntl(fd, F_GETFL);
             schalter < 0 || ::fcntl(fd, F_SETFL, schalter & ~O_NONBLOCK) < 0)
        fehler = errno;
    if (!fehler) fehler = AllesSchreiben(fd, inhalt);
    if (::close(fd) != 0 && !fehler) fehler = errno;
    if (fehler == EEXIST)
        return Ergebnis::Abgelehnt("die Datei '" + pfad.string() +
                                   "' kann nicht geschrieben werden: an ihrer Stelle steht jetzt etwas anderes");
    if (fehler) return Fehlschlag(pfad, fehler);
    return Ergebnis::Ok();
}

}  // namespace

Ausgabeziel AusgabezielPruefen(const std::filesystem::path& pfad) {
    struct stat st;
    // A name that cannot even be looked at cannot be written either: the
    // write says why.
    if (::lstat(pfad.c_str(), &st) != 0) return {Ausgabeart::Neu, {}, -1};
    if (S_ISREG(st.st_mode)) return {Ausgabeart::Datei, {}, -1};
    if (S_ISCHR(st.st_mode)) return {Ausgabeart::Geraet, {}, -1};
    if (S_ISLNK(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
        // /dev/stdout is a link to the program's own output, which may be a
        // pipe or a file: that is where the user wants the bytes.
        struct stat ziel;
        const bool erreichbar = ::stat(pfad.c_str(), &ziel) == 0;
        if (erreichbar)
            if (const int fd = EigenerDeskriptor(ziel); fd >= 0) return {Ausgabeart::Eigene, {}, fd};
        if (S_ISLNK(st.st_mode)) {
            if (erreichbar && S_ISCHR(ziel.st_mode)) return {Ausgabeart::Geraet, {}, -1};
            return {Ausgabeart::Verweis, "das ist ein symbolischer Verweis auf '" + Verweisziel(pfad) + "'", -1};
        }
    }
    return {Ausgabeart::Andere, Dateiartgrund(st.st_mode), -1};
}

Ergebnis AusgabeSchreiben(const std::filesystem::path& pfad, std::string_view inhalt, bool ersetzen) {
    const Ausgabeziel ziel = AusgabezielPruefen(pfad);
    switch (ziel.Art) {
        case Ausgabeart::Neu: return Ersetzen(pfad, inhalt, false);
        case Ausgabeart::Datei: return ersetzen ? Ersetzen(pfad, inhalt, true) : Vorhanden(pfad);
        case Ausgabeart::Geraet: return InGeraet(pfad, inhalt);
        case Ausgabeart::Eigene:
            if (const int fehler = AllesSchreiben(ziel.Deskriptor, inhalt)) return Fehlschlag(pfad, fehler);
            return Ergebnis::Ok();
        case Ausgabeart::Verweis:
        case Ausgabeart::Andere: break;
    }
    return Ergebnis::Abgelehnt("die Datei '" + pfad.string() + "' kann nicht geschrieben werden: " + ziel.Grund);
}
