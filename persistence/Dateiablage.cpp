// Whole-file reading and replacing (write to a temporary file, sync, rename).
#include "Dateiablage.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

std::optional<std::string> DateiLesen(const std::filesystem::path& datei) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(datei, ec)) return std::nullopt;
    std::ifstream f(datei, std::ios::binary);
    if (!f) return std::nullopt;
    std::string inhalt;
    char block[4096];
    while (inhalt.size() < GroessteDatei) {
        f.read(block, sizeof block);
        const auto n = static_cast<std::size_t>(f.gcount());
        if (n == 0) break;
        inhalt.append(block, std::min(n, GroessteDatei - inhalt.size()));
    }
    if (f.bad()) return std::nullopt;
    return inhalt;
}

std::filesystem::path Zwischendatei(const std::filesystem::path& ziel) {
    std::filesystem::path p = ziel;
    p += ".neu";
    return p;
}

namespace {

bool AllesSchreiben(int fd, std::string_view inhalt) {
    while (!inhalt.empty()) {
        const ssize_t n = ::write(fd, inhalt.data(), inhalt.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        inhalt.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced does not
// undo a save that is already complete.
void OrdnerSynchronisieren(const std::filesystem::path& ordner) {
    const int fd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool DateiErsetzen(const std::filesystem::path& ziel, std::string_view inhalt) {
    const std::filesystem::path neu = Zwischendatei(ziel);
    // A leftover of an interrupted save (or anything else standing at the
    // temporary name) is removed first; the new file is then created afresh,
    // never written through a link.
    ::unlink(neu.c_str());
    const int fd = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = AllesSchreiben(fd, inhalt);
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(neu.c_str(), ziel.c_str()) == 0;
    if (!ok) {
        ::unlink(neu.c_str());
        return false;
    }
    OrdnerSynchronisieren(ziel.parent_path());
    return true;
}
