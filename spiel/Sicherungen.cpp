// Taking, listing and putting back the backups of a game.
#include "spiel/Sicherungen.h"

#include <algorithm>
#include <exception>
#include <set>
#include <system_error>

#include "model/Dateilesen.h"
#include "persistence/Bitgleich.h"
#include "persistence/Datendateien.h"

namespace fs = std::filesystem;

namespace {

// The status is taken without following links, so a link to a data file counts as no file. An
// error gives false instead of an exception.
bool IstDatei(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(p, ec));
}

// The result must keep the form IstSpielname accepts, because that is the rule the simulation
// gives its change set.
std::string Sicherungspfad(std::string_view name, const std::string& datei) {
    return std::string(Sicherungsordner) + "/" + std::string(name) + "/" + datei;
}

}  // namespace

std::vector<std::string> Spieldateien(const fs::path& ordner) {
    // One listing of the folder, not a look-up of every name a game can have;
    // a folder that cannot be listed is asked name by name.
    std::set<std::string, std::less<>> da;
    std::error_code ec;
    for (fs::directory_iterator e(ordner, ec), ende; !ec && e != ende; e.increment(ec)) {
        std::error_code art;
        if (e->symlink_status(art).type() == fs::file_type::regular) da.insert(e->path().filename().string());
    }
    std::vector<std::string> namen = Datendateinamen();
    std::erase_if(namen, [&](const std::string& n) { return ec ? !IstDatei(ordner / n) : !da.count(n); });
    return namen;
}

bool IstSpielname(std::string_view name) {
    if (IstDatendatei(name)) return true;
    const std::string vorn = std::string(Sicherungsordner) + "/";
    if (!name.starts_with(vorn)) return false;
    name.remove_prefix(vorn.size());
    // One folder per backup, named by a single part (a set never takes "."
    // or ".." for one).
    const std::size_t strich = name.find('/');
    // "Sicherungen/Runde1/start.dat" arrives here as "Runde1/start.dat": strich is 6 and
    // "start.dat" is checked. "Sicherungen//start.dat" gives strich 0, an empty backup name, and
    // is refused.
    return strich != std::string_view::npos && strich > 0 && IstDatendatei(name.substr(strich + 1));
}

Wertergebnis<std::vector<Spieldatei>> SpieldateienLesen(const fs::path& ordner) {
    std::vector<Spieldatei> dateien;
    for (const std::string& n : Spieldateien(ordner)) {
        Gelesen gelesen = DateiEinlesen(ordner / n);
        if (!gelesen) return Ergebnis::Abgelehnt(Nichtlesbar(ordner / n, gelesen.Grund));
        dateien.push_back({n, std::move(*gelesen.Inhalt)});
    }
    return dateien;
}

Sicherungsliste SicherungenListen(const fs::path& ordner) {
    Sicherungsliste ergebnis;
    std::vector<Sicherung>& liste = ergebnis.Sicherungen;
    const fs::path wurzel = ordner / Sicherungsordner;
    std::error_code ec;
    fs::directory_iterator eintrag(wurzel, ec);
    for (; !ec && eintrag != fs::directory_iterator(); eintrag.increment(ec)) {
        const fs::directory_entry& e = *eintrag;
        // Only folders of their own: a link could make a "backup" of any place.
        const std::string name = e.path().filename().string();
        std::error_code art;
        if (name.starts_with('.') || !fs::is_directory(e.symlink_status(art)) || !IstDatei(e.path() / Startdatei))
            continue;
        std::error_code zeitfehler;
        liste.push_back({name, e.path(), fs::last_write_time(e.path() / Startdatei, zeitfehler)});
    }
    // No folder of backups is no backup yet; one that cannot be read is said.
    if (ec && ec != std::errc::no_such_file_or_directory)
        ergebnis.Fehler = std::string(Sicherungsordner) + ": " + Systemgrund(ec.value());
    std::sort(liste.begin(), liste.end(), [](const Sicherung& a, const Sicherung& b) {
        return a.Angelegt != b.Angelegt ? a.Angelegt < b.Angelegt : a.Name < b.Name;
    });
    return ergebnis;
}

std::string FreierSicherungsname(const fs::path& ordner, std::string_view grundname) {
    // An interrupted step may leave an empty folder: that name is still free.
    const auto belegt = [&](const std::string& name) {
        std::error_code ec;
        const fs::path p = ordner / Sicherungsordner / name;
        // When the folder cannot be examined, is_empty gives false and the name counts as taken.
        return fs::exists(fs::symlink_status(p, ec)) && !(fs::is_directory(p, ec) && fs::is_empty(p, ec));
    };
    std::string name(grundname);
    // With files in both "Runde" and "Runde-2" the result is "Runde-3". Nothing is created here,
    // so the name is not reserved.
    for (int n = 2; belegt(name); ++n) name = std::string(grundname) + "-" + std::to_string(n);
    return name;
}

std::string VorAbschluss(int k) { return "vor-Abschluss-Periode-" + std::to_string(k); }

std::optional<TSLParameter> EingabenAusSicherung(const fs::path& ordner, int k, const TSLParameter& geschlossen) {
    const std::string name = VorAbschluss(k);
    const auto vorAbschluss = [&name](const std::string& n) {
        if (n == name) return true;
        if (!n.starts_with(name + "-") || n.size() == name.size() + 1) return false;
        return std::all_of(n.begin() + static_cast<std::ptrdiff_t>(name.size() + 1), n.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::vector<Sicherung> liste = SicherungenListen(ordner).Sicherungen;
    for (auto s = liste.rbegin(); s != liste.rend(); ++s) {
        if (!vorAbschluss(s->Name)) continue;
        TSLParameter sl{LeerFuerLeser{}};
        StilleMeldungen still;
        try {
            if (!SLDateiLesen(s->Pfad, sl, k, still) || sl.GetPeriode() != k) continue;
        } catch (const std::exception&) {
            continue;  // a foreign class: not this game's record
        }
        // The same results of the same course of the game: equal to the
        // closed record once the close's own values are put in.
        TSLParameter geschlossenWie = sl;
        static_cast<TSLBlock&>(geschlossenWie) = static_cast<const TSLBlock&>(geschlossen);
        geschlossenWie.Altanlagenblock = geschlossen.Altanlagenblock;
        geschlossenWie.IniNummer = geschlossen.IniNummer;
        if (Bitgleich(geschlossenWie, geschlossen)) return sl;
    }
    return std::nullopt;
}

void SicherungVormerken(Aenderungssatz& satz, const fs::path& ordner, std::string_view name,
                        const Fehlermeldung& meldung) {
    for (const std::string& n : Spieldateien(ordner)) satz.Verknuepfen(Sicherungspfad(name, n), n, meldung);
}

void SpieldateienErsetzen(Aenderungssatz& satz, const fs::path& ordner, std::string_view name,
                          const Fehlermeldung& meldung) {
    // The teams' codes only go forward (see the header).
    const auto bleibt = [](const std::string& n) { return n == Teamcodedatei; };
    const std::vector<std::string> gesichert = Spieldateien(ordner / Sicherungsordner / std::string(name));
    for (const std::string& n : Spieldateien(ordner))
        if (!bleibt(n) && std::find(gesichert.begin(), gesichert.end(), n) == gesichert.end()) satz.Entfernen(n);
    for (const std::string& n : gesichert)
        if (!bleibt(n)) satz.Verknuepfen(n, Sicherungspfad(name, n), meldung);
}
