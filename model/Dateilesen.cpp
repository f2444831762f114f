// Reading a regular file whole, up to a bound, and the words for what stands
// at a name.
#include "Dateilesen.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Gelesen Fehlschlag(int fehlernummer) {
    // Caught before Systemgrund, whose text for ENOENT speaks of a missing folder, which suits
    // writing. This is the only place that sets Fehlt, so callers can tell a missing file from an
    // unreadable one.
    if (fehlernummer == ENOENT) return {std::nullopt, "die Datei gibt es nicht", true, {}};
    return {std::nullopt, Systemgrund(fehlernummer), false, {}};
}

std::string ZuGross(unsigned long long groesse) {
    return "die Datei ist mit " + std::to_string(groesse) + " Bytes zu groß (gelesen werden Dateien bis " +
           std::to_string(GroessteDatei) + " Bytes)";
}

}  // namespace

Dateikennung KennungAus(const struct stat& st) {
    // Seconds are widened before multiplying, so the product is computed in 64 bits: 2 s and 5 ns
    // give 2000000005. The nanoseconds tell apart two changes within the same second.
    const auto ns = [](const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; };
    return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
            static_cast<unsigned long long>(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
}

Gelesen DateiEinlesen(const std::filesystem::path& datei) {
    // The kind first, from the name: opening a pipe for reading waits for a
    // writer, and opening a device may act on it.
    struct stat st;
    // stat follows links, so a link to a regular file is read, and a link leading nowhere counts
    // as a missing file.
    if (::stat(datei.c_str(), &st) != 0) return Fehlschlag(errno);
    if (!S_ISREG(st.st_mode)) return {std::nullopt, Dateiartgrund(st.st_mode), false, {}};
    // Opened without waiting, then checked again: something else may have
    // been put at the name in between.
    const int fd = ::open(datei.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Fehlschlag(errno);
    // From here on a failure is noted in Grund instead of returned, so every path reaches the
    // close below.
    Gelesen ergebnis;
    if (::fstat(fd, &st) != 0) {
        ergebnis.Grund = Systemgrund(errno);
    } else if (!S_ISREG(st.st_mode)) {
        ergebnis.Grund = Dateiartgrund(st.st_mode);
    } else if (static_cast<unsigned long long>(st.st_size) > GroessteDatei) {
        // Refused before a byte is read; a file of exactly 1048576 bytes still passes, one of
        // 1048577 does not.
        ergebnis.Grund = ZuGross(static_cast<unsigned long long>(st.st_size));
    } else {
        std::string inhalt;
        char block[16384];
        while (true) {
            const ssize_t n = ::read(fd, block, sizeof block);
            // A signal arrived before any bytes were transferred, so nothing is lost by reading
            // again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                ergebnis.Grund = Systemgrund(errno);
                break;
            }
            if (n == 0) {
                // Inhalt is set only at the end of the file, so an error halfway never hands out a
                // partial content.
                ergebnis.Inhalt = std::move(inhalt);
                // st dates from before the first read. If the file's size or times move during
                // reading, a later comparison therefore shows a difference instead of vouching for
                // mixed bytes.
                ergebnis.Kennung = KennungAus(st);
                break;
            }
            // A file that grows while it is read is held to the same bound.
            if (inhalt.size() + static_cast<std::size_t>(n) > GroessteDatei) {
                // The size named here is what has been read so far, not the whole file, which may
                // be larger.
                ergebnis.Grund = ZuGross(inhalt.size() + static_cast<std::size_t>(n));
                break;
            }
            inhalt.append(block, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return ergebnis;
}

// Drops the reason, so a missing file and a refused one look the same to the caller; an empty file
// still gives an empty string, not nothing.
std::optional<std::string> DateiLesen(const std::filesystem::path& datei) { return DateiEinlesen(datei).Inhalt; }

std::string Nichtlesbar(const std::filesystem::path& datei, const std::string& grund) {
    return "'" + datei.string() + "' kann nicht gelesen werden: " + grund;
}

// The file type is a single value within the mode, so at most one test holds and their order does
// not matter. The link case needs a mode from lstat, since stat reports the link's target.
std::string Dateiartgrund(unsigned int modus) {
    if (S_ISDIR(modus)) return "das ist ein Ordner, keine Datei";
    if (S_ISFIFO(modus)) return "das ist eine benannte Pipe (FIFO), keine Datei";
    if (S_ISSOCK(modus)) return "das ist ein Socket, keine Datei";
    if (S_ISCHR(modus)) return "das ist ein Gerät, keine Datei";
    if (S_ISBLK(modus)) return "das ist ein Blockgerät, keine Datei";
    if (S_ISLNK(modus)) return "das ist ein symbolischer Verweis, keine Datei";
    if (S_ISREG(modus)) return "das ist eine Datei";
    return "das ist keine Datei";
}

// Has to be given errno before another call can overwrite it.
std::string Systemgrund(int fehlernummer) {
    switch (fehlernummer) {
        case ENOSPC: return "kein Platz mehr auf dem Datenträger";
        case EDQUOT: return "das Speicherkontingent ist erschöpft";
        case EFBIG: return "die Datei würde größer, als das System erlaubt";
        case EROFS: return "der Datenträger ist schreibgeschützt";
        case EACCES:
        case EPERM: return "keine Berechtigung";
        case EISDIR:
        case ENOTEMPTY: return "an dieser Stelle steht ein Ordner";
        // When a file is being created, ENOENT means that the folder meant to hold it is missing.
        // A reader has to handle this number itself, as Fehlschlag does.
        case ENOENT: return "der Ordner fehlt";
        case ENOTDIR: return "ein Teil des Weges dorthin ist kein Ordner";
        case EIO: return "Ein-/Ausgabefehler des Datenträgers";
        case EMFILE:
        case ENFILE: return "zu viele offene Dateien";
        case ENOMEM: return "nicht genug Speicher";
        case ELOOP: return "zu viele symbolische Verweise auf dem Weg dorthin";
        case ENAMETOOLONG: return "der Name ist zu lang";
        // Numbers without wording of their own get the system's message, which need not be German.
        default: return std::generic_category().message(fehlernummer);
    }
}
