// Reading a file whole, up to a bound.
#include "Dateilesen.h"

#include <algorithm>
#include <fstream>
#include <system_error>

// Appends 4096-byte blocks until the file ends or the limit is reached; an empty file gives an
// empty string, not nullopt.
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
    // Reaching the end sets only eofbit and failbit, so bad() singles out real read errors.
    if (f.bad()) return std::nullopt;
    return inhalt;
}
