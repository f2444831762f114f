// Taking, listing and putting back the backups of a game.
#include "spiel/Sicherungen.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <system_error>

#include "persistence/Dateiablage.h"
#include "persistence/Datendateien.h"

namespace fs = std::filesystem;

namespace {

// A backup is written under this prefix and renamed into place when complete.
constexpr std::string_view unfertig = ".neu-";

bool IstDatei(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(p, ec));
}

void OrdnerSynchronisieren(const fs::path& ordner) {
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

Ergebnis Fehler(const std::string& was, const fs::path& pfad, const std::error_code& ec) {
    return Ergebnis::Abgelehnt(was + " '" + pfad.string() + "': " + ec.message());
}

// Copies the named files from von into the folder nach (which exists), each
// written whole and synced.
Ergebnis Kopieren(const fs::path& von, const std::vector<std::string>& namen, const fs::path& nach) {
    for (const std::string& n : namen) {
        const std::optional<std::string> inhalt = DateiLesen(von / n);
        if (!inhalt) return Ergebnis::Abgelehnt("die Datei '" + (von / n).string() + "' kann nicht gelesen werden");
        if (!DateiErsetzen(nach / n, *inhalt))
            return Ergebnis::Abgelehnt("die Datei '" + (nach / n).string() +
                                       "' kann nicht geschrieben werden: " + std::strerror(errno));
    }
    return Ergebnis::Ok();
}

}  // namespace

std::vector<std::string> Spieldateien(const fs::path& ordner) {
    std::vector<std::string> namen{Startdatei};
    for (int k = 0; k < 8; ++k) {
        namen.push_back(SLDateiname(k));
        for (int i = 0; i < 6; ++i) namen.push_back(UNDateiname(i, k));
    }
    namen.push_back(Schnappschussdatei);
    std::erase_if(namen, [&](const std::string& n) { return !IstDatei(ordner / n); });
    return namen;
}

std::vector<Sicherung> SicherungenListen(const fs::path& ordner) {
    std::vector<Sicherung> liste;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(ordner / Sicherungsordner, ec)) {
        // Only folders of their own: a link could make a "backup" of any place.
        const std::string name = e.path().filename().string();
        std::error_code art;
        if (name.starts_with('.') || !fs::is_directory(e.symlink_status(art)) || !IstDatei(e.path() / Startdatei))
            continue;
        std::error_code zeitfehler;
        liste.push_back({name, e.path(), fs::last_write_time(e.path() / Startdatei, zeitfehler)});
    }
    std::sort(liste.begin(), liste.end(), [](const Sicherung& a, const Sicherung& b) {
        return a.Angelegt != b.Angelegt ? a.Angelegt < b.Angelegt : a.Name < b.Name;
    });
    return liste;
}

Ergebnis SicherungAnlegen(const fs::path& ordner, std::string_view grundname, std::string& name) {
    const fs::path sicherungen = ordner / Sicherungsordner;
    std::error_code ec;
    fs::create_directory(sicherungen, ec);
    if (ec) return Fehler("der Ordner kann nicht angelegt werden:", sicherungen, ec);
    std::string frei(grundname);
    for (int n = 2; fs::exists(fs::symlink_status(sicherungen / frei, ec)); ++n)
        frei = std::string(grundname) + "-" + std::to_string(n);

    // What an interrupted backup left is never a backup; it goes now.
    const fs::path neu = sicherungen / (std::string(unfertig) + frei);
    fs::remove_all(neu, ec);
    fs::create_directory(neu, ec);
    if (ec) return Fehler("der Ordner kann nicht angelegt werden:", neu, ec);
    if (Ergebnis e = Kopieren(ordner, Spieldateien(ordner), neu); !e) {
        fs::remove_all(neu, ec);
        return e;
    }
    fs::rename(neu, sicherungen / frei, ec);
    if (ec) {
        const Ergebnis e = Fehler("der Ordner kann nicht umbenannt werden:", neu, ec);
        fs::remove_all(neu, ec);
        return e;
    }
    OrdnerSynchronisieren(sicherungen);
    name = frei;
    return Ergebnis::Ok();
}

Ergebnis SicherungEinsetzen(const fs::path& ordner, const Sicherung& sicherung) {
    const std::vector<std::string> namen = Spieldateien(sicherung.Pfad);
    // The complete state beside the game's files first; the game is not
    // touched until every file of it is on the disk.
    for (const std::string& n : namen) {
        const std::optional<std::string> inhalt = DateiLesen(sicherung.Pfad / n);
        const fs::path ziel = Zwischendatei(ordner / n);
        if (!inhalt)
            return Ergebnis::Abgelehnt("die Datei '" + (sicherung.Pfad / n).string() + "' kann nicht gelesen werden");
        if (!DateiErsetzen(ziel, *inhalt)) {
            const std::string grund = std::strerror(errno);
            for (const std::string& m : namen) ::unlink(Zwischendatei(ordner / m).c_str());
            return Ergebnis::Abgelehnt("die Datei '" + ziel.string() + "' kann nicht geschrieben werden: " + grund);
        }
    }
    std::error_code ec;
    for (const std::string& n : namen) {
        fs::rename(Zwischendatei(ordner / n), ordner / n, ec);
        if (ec) return Fehler("die Datei kann nicht an ihren Platz gebracht werden:", ordner / n, ec);
    }
    for (const std::string& n : Spieldateien(ordner))
        if (std::find(namen.begin(), namen.end(), n) == namen.end()) fs::remove(ordner / n, ec);
    OrdnerSynchronisieren(ordner);
    return Ergebnis::Ok();
}
