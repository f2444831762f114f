// Writing a command's output file.
#include "Ausgabedatei.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "Befehlsfehler.h"

namespace fs = std::filesystem;

namespace {

bool Schreiben(const std::string& pfad, std::string_view inhalt) {
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    aus.close();
    return static_cast<bool>(aus);
}

}  // namespace

void InDateiSchreiben(const std::string& pfad, std::string_view inhalt, std::string_view befehl, bool ersetzen) {
    std::error_code ec;
    if (!ersetzen && fs::exists(fs::symlink_status(pfad, ec)))
        throw Befehlsfehler(std::string(befehl) + ": die Datei '" + pfad + "' gibt es schon; --force ersetzt sie");
    // A device, a pipe or a link is written into as it is (report -o
    // /dev/stdout); only a plain file or a new one is replaced by renaming.
    const fs::file_status art = fs::symlink_status(pfad, ec);
    const std::string neu = pfad + ".neu";
    const bool direkt = fs::exists(art) && !fs::is_regular_file(art);
    const bool gelungen = direkt ? Schreiben(pfad, inhalt) : Schreiben(neu, inhalt) && (fs::rename(neu, pfad, ec), !ec);
    if (!gelungen) {
        if (!direkt) fs::remove(neu, ec);
        throw Befehlsfehler(std::string(befehl) + ": die Datei '" + pfad + "' kann nicht geschrieben werden",
                            StatusKernfehler);
    }
}
