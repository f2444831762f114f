// Writing a command's output file.
#include "Ausgabedatei.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "Befehlsfehler.h"

void InDateiSchreiben(const std::string& pfad, std::string_view inhalt, std::string_view befehl, bool ersetzen) {
    std::error_code ec;
    if (!ersetzen && std::filesystem::exists(std::filesystem::symlink_status(pfad, ec)))
        throw Befehlsfehler(std::string(befehl) + ": die Datei '" + pfad + "' gibt es schon; --force ersetzt sie");
    const std::string neu = pfad + ".neu";
    std::ofstream aus(neu, std::ios::binary | std::ios::trunc);
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    aus.close();
    if (!aus || (std::filesystem::rename(neu, pfad, ec), ec)) {
        std::filesystem::remove(neu, ec);
        throw Befehlsfehler(std::string(befehl) + ": die Datei '" + pfad + "' kann nicht geschrieben werden",
                            StatusKernfehler);
    }
}
