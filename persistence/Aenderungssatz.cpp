// Sets of file changes that land whole or not at all: the record, staging,
// commit, finish, and putting a folder right at a start.
#include "Aenderungssatz.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/Dateilesen.h"
#include "persistence/Pruefsummen.h"

namespace {

constexpr std::string_view Kopfzeile = "Spindora-Aenderungssatz 2";
// A record an earlier version wrote: its intent before the staging, each
// file's temporary name beside the file (see Temporaer).
constexpr std::string_view KopfzeileErsteFassung = "Spindora-Aenderungssatz 1";
constexpr std::string_view Offen = "offen";
constexpr std::string_view Festgeschrieben = "festgeschrieben";

// Plain names only, so that a record from elsewhere can never make the repair
// rename or remove anything outside the folder.
bool GueltigerName(std::string_view name) {
    if (name.empty() || name.size() > 1000) return false;
    std::size_t anfang = 0;
    while (true) {
        const std::size_t ende = std::min(name.find('/', anfang), name.size());
        const std::string_view teil = name.substr(anfang, ende - anfang);
        if (teil.empty() || teil == "." || teil == ".." || teil.size() > 255) return false;
        for (char c : teil)
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
                  c == '_'))
                return false;
        if (ende == name.size()) return true;
        anfang = ende + 1;
    }
}

std::string Ordnerteil(std::string_view name) {
    const std::size_t strich = name.rfind('/');
    return strich == std::string_view::npos ? std::string() : std::string(name.substr(0, strich));
}

std::string Dateiteil(std::string_view name) {
    const std::size_t strich = name.rfind('/');
    return std::string(strich == std::string_view::npos ? name : name.substr(strich + 1));
}

// The check record of the folder part of a name ("" for the set's folder).
std::string Pruefname(const std::string& ordnerteil) {
    return ordnerteil.empty() ? std::string(Pruefdatei) : ordnerteil + "/" + Pruefdatei;
}

// A name any set may write or remove, whatever its folder's rule: a plain
// name, not a temporary name, not the record, not a check record (those the
// set keeps itself).
bool Satzname(std::string_view name) {
    const bool temporaer = name.size() >= 4 && name.substr(name.size() - 4) == ".neu";
    return GueltigerName(name) && !temporaer && name != Aenderungsdatei && Dateiteil(name) != Pruefdatei;
}

std::string Neu(const std::string& name) { return name + ".neu"; }

// What stands at a file's name before a set, looked up once: nothing (type
// 0), a regular file, a folder, anything else.
struct Zielstand {
    mode_t Art = 0;
    off_t Groesse = 0;
    dev_t Geraet = 0;
    ino_t Knoten = 0;
    Dateikennung Kennung;
};
Zielstand Nachsehen(const std::filesystem::path& pfad) {
    struct stat st;
    if (::lstat(pfad.c_str(), &st) != 0) return {};
    return {static_cast<mode_t>(st.st_mode & S_IFMT), st.st_size, st.st_dev, st.st_ino, KennungAus(st)};
}

// Whether the regular file (never a link) at pfad holds exactly inhalt (whose
// hash is given): by the hash of the bytes this call read from it, while it
// is still the file read, or else by its bytes.
bool HaeltSchon(const Zielstand& z, const std::filesystem::path& pfad, std::string_view inhalt, const std::string& hash,
                const std::string* gelesenerHash) {
    if (z.Art != S_IFREG || static_cast<std::size_t>(z.Groesse) != inhalt.size()) return false;
    if (gelesenerHash) return *gelesenerHash == hash;
    const std::optional<std::string> jetzt = DateiLesen(pfad);
    return jetzt && *jetzt == inhalt;
}

// Whether something a removal would remove stands at pfad (a folder is left
// alone, see Entfernen).
bool Entfernbar(const std::filesystem::path& pfad) {
    struct stat st;
    return ::lstat(pfad.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// Whether every folder on the way to name inside ordner is a real folder (not
// a link that leads elsewhere).
bool WegInnerhalb(const std::filesystem::path& ordner, const std::string& name) {
    std::filesystem::path weg = ordner;
    const std::filesystem::path relativ(name);
    for (auto teil = relativ.begin(); std::next(teil) != relativ.end(); ++teil) {
        weg /= *teil;
        struct stat st;
        if (::lstat(weg.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    }
    return true;
}

bool IstOrdner(const std::filesystem::path& pfad) {
    struct stat st;
    return ::lstat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// 0 or the error number; ENOENT counts as done.
int Loeschen(const std::filesystem::path& pfad) {
    if (::unlink(pfad.c_str()) == 0 || errno == ENOENT) return 0;
    return errno;
}

int OrdnerSynchronisieren(const std::filesystem::path& ordner) {
    const int fd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // A sub-folder that is not there (or is a link) has no entries of the set.
    if (fd < 0) return errno == ENOENT || errno == ELOOP || errno == ENOTDIR ? 0 : errno;
    const int fehler = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // Some file systems cannot sync a folder; the renames stand anyway.
    return fehler == EINVAL ? 0 : fehler;
}

// Creates pfad afresh (never through a link) with inhalt, synced to the disk.
// 0 or the error number; on failure nothing is left at pfad.
int DateiAnlegen(const std::filesystem::path& pfad, std::string_view inhalt) {
    if (const int fehler = Loeschen(pfad)) return fehler;
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int fehler = 0;
    while (!inhalt.empty() && !fehler) {
        const ssize_t n = ::write(fd, inhalt.data(), inhalt.size());
        if (n > 0) inhalt.remove_prefix(static_cast<std::size_t>(n));
        else if (n < 0 && errno != EINTR) fehler = errno;
        else if (n == 0) fehler = EIO;
    }
    if (!fehler && ::fsync(fd) != 0) fehler = errno;
    if (::close(fd) != 0 && !fehler) fehler = errno;
    if (fehler) ::unlink(pfad.c_str());
    return fehler;
}

// A line of a record: a file put in place (written, or linked to a file of
// the folder), with the hash of its new bytes, or a removal.
enum class Zeilenart { Schreiben, Entfernen };
struct Zeile {
    Zeilenart Art;
    std::string Name;
    std::string Hash;  // of a file put in place; empty for a removal
};

struct Protokoll {
    int Fassung = 2;
    bool Festgeschrieben = false;
    std::vector<Zeile> Zeilen;
    // (written or put in place, name), as the older functions take them.
    std::vector<std::pair<bool, std::string>> Namen() const {
        std::vector<std::pair<bool, std::string>> namen;
        for (const Zeile& z : Zeilen) namen.emplace_back(z.Art != Zeilenart::Entfernen, z.Name);
        return namen;
    }
};

// The temporary name of the k-th file (from 1) of a record, name: every file
// of a set waits in the set's folder, whatever folder it goes to, so that
// the commit point's sync of that one folder makes every one of them
// durable, and so that what an interruption leaves is found in one place. A
// file of the folder waits beside itself (NAME.neu), one of a sub-folder
// under the number of its line ("aenderungssatz.K.neu"). (A record of the
// first version stages each file beside itself.)
std::string Temporaer(const std::string& name, std::size_t k) {
    return name.find('/') == std::string::npos ? Neu(name) : "aenderungssatz." + std::to_string(k) + ".neu";
}

// Whether name, of the set's folder, is a temporary name of a set there.
bool IstTemporaer(std::string_view name, const Namensregel& zulaessig) {
    constexpr std::string_view vorn = "aenderungssatz.", hinten = ".neu";
    if (!name.ends_with(hinten) || name.size() <= hinten.size()) return false;
    const std::string_view basis = name.substr(0, name.size() - hinten.size());
    if (basis.starts_with(vorn)) {
        const std::string_view zahl = basis.substr(vorn.size());
        if (!zahl.empty() && zahl.size() <= 6 &&
            std::all_of(zahl.begin(), zahl.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return true;
    }
    return basis == Pruefdatei || (Satzname(basis) && zulaessig(basis));
}

std::string ProtokollText(const std::vector<Zeile>& zeilen) {
    std::string text(Kopfzeile);
    text += '\n';
    text += Festgeschrieben;
    text += '\n';
    for (const Zeile& z : zeilen) {
        if (z.Art == Zeilenart::Schreiben) text += "schreiben " + z.Hash + " " + z.Name + '\n';
        else text += "entfernen " + z.Name + '\n';
    }
    text += "ende " + std::to_string(zeilen.size()) + '\n';
    return text;
}

bool IstHash(std::string_view h) {
    return h.size() == 64 &&
           std::all_of(h.begin(), h.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::optional<Protokoll> ProtokollLesen(std::string_view text, const Namensregel& zulaessig) {
    std::vector<std::string_view> zeilen;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        if (ende == std::string_view::npos) return std::nullopt;  // cut off
        zeilen.push_back(text.substr(0, ende));
        text.remove_prefix(ende + 1);
    }
    Protokoll p;
    if (zeilen.size() < 3) return std::nullopt;
    if (zeilen.front() == KopfzeileErsteFassung) p.Fassung = 1;
    else if (zeilen.front() != Kopfzeile) return std::nullopt;
    if (zeilen[1] == Festgeschrieben) p.Festgeschrieben = true;
    // The second version writes its record only when it commits.
    else if (zeilen[1] != Offen || p.Fassung != 1) return std::nullopt;
    std::set<std::string> ordnerteile, pruefnamen;
    for (std::size_t i = 2; i + 1 < zeilen.size(); ++i) {
        std::string_view z = zeilen[i];
        Zeile zeile;
        if (z.starts_with("schreiben ")) {
            zeile.Art = Zeilenart::Schreiben;
            z.remove_prefix(10);
            if (p.Fassung == 2) {
                if (z.size() < 65 || !IstHash(z.substr(0, 64)) || z[64] != ' ') return std::nullopt;
                zeile.Hash = std::string(z.substr(0, 64));
                z.remove_prefix(65);
            }
        } else if (z.starts_with("entfernen ")) {
            zeile.Art = Zeilenart::Entfernen;
            z.remove_prefix(10);
        } else {
            return std::nullopt;
        }
        zeile.Name = std::string(z);
        if (Satzname(zeile.Name) && zulaessig(zeile.Name)) ordnerteile.insert(Ordnerteil(zeile.Name));
        else if (GueltigerName(zeile.Name) && Dateiteil(zeile.Name) == Pruefdatei)
            pruefnamen.insert(Ordnerteil(zeile.Name));
        else return std::nullopt;
        p.Zeilen.push_back(std::move(zeile));
    }
    // A check record only in a folder where the set has files of its own.
    for (const std::string& o : pruefnamen)
        if (!ordnerteile.count(o)) return std::nullopt;
    if (zeilen.back() != "ende " + std::to_string(p.Zeilen.size())) return std::nullopt;
    return p;
}

// The folder and every sub-folder on the way to a name of the set: their
// entries change, so each is synced.
std::set<std::filesystem::path> BeteiligteOrdner(const std::filesystem::path& ordner,
                                                 const std::vector<std::pair<bool, std::string>>& namen) {
    std::set<std::filesystem::path> ergebnis{ordner};
    for (const auto& eintrag : namen)
        for (std::filesystem::path o = (ordner / eintrag.second).parent_path(); o != ordner && o.has_relative_path();
             o = o.parent_path())
            ergebnis.insert(o);
    return ergebnis;
}

// Makes the sub-folders on the way to name that are missing (noting them in
// angelegt, outermost first); 0 or the error number. A part that is not a
// real folder is ENOTDIR.
int WegAnlegen(const std::filesystem::path& ordner, const std::string& name,
               std::vector<std::filesystem::path>& angelegt) {
    std::filesystem::path weg = ordner;
    const std::filesystem::path relativ(name);
    for (auto teil = relativ.begin(); std::next(teil) != relativ.end(); ++teil) {
        weg /= *teil;
        struct stat st;
        if (::lstat(weg.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return ENOTDIR;
            continue;
        }
        if (errno != ENOENT) return errno;
        if (::mkdir(weg.c_str(), 0777) != 0) return errno;
        angelegt.push_back(weg);
    }
    return 0;
}

struct Fehlschlag {
    std::string Name;
    int Nummer;
};

// Writes the record under its temporary name and renames it into place.
std::optional<Fehlschlag> ProtokollSchreiben(const std::filesystem::path& ordner, const std::string& text) {
    const std::filesystem::path datei = ordner / Aenderungsdatei;
    const std::filesystem::path neu = ordner / Neu(Aenderungsdatei);
    if (IstOrdner(neu)) return Fehlschlag{Neu(Aenderungsdatei), EISDIR};
    if (IstOrdner(datei)) return Fehlschlag{Aenderungsdatei, EISDIR};
    if (const int fehler = DateiAnlegen(neu, text)) return Fehlschlag{Aenderungsdatei, fehler};
    if (::rename(neu.c_str(), datei.c_str()) != 0) {
        const int fehler = errno;
        ::unlink(neu.c_str());
        return Fehlschlag{Aenderungsdatei, fehler};
    }
    if (const int fehler = OrdnerSynchronisieren(ordner)) return Fehlschlag{Aenderungsdatei, fehler};
    return std::nullopt;
}

// The finish of a record of the first version: every temporary file over
// its file, every removal, then the record goes. Done again after an
// interruption, it finds what is done.
std::optional<Fehlschlag> VollendenErsteFassung(const std::filesystem::path& ordner,
                                                const std::vector<std::pair<bool, std::string>>& namen) {
    for (const auto& [geschrieben, name] : namen) {
        // A sub-folder that is gone holds nothing to finish, and one that a
        // link has replaced is never followed.
        if (!WegInnerhalb(ordner, name)) continue;
        const std::filesystem::path ziel = ordner / name;
        const std::filesystem::path neu = ordner / Neu(name);
        if (geschrieben) {
            if (::rename(neu.c_str(), ziel.c_str()) != 0 && errno != ENOENT) return Fehlschlag{name, errno};
        } else {
            for (const auto& pfad : {ziel, neu})
                if (!IstOrdner(pfad))
                    if (const int fehler = Loeschen(pfad)) return Fehlschlag{name, fehler};
        }
    }
    for (const auto& o : BeteiligteOrdner(ordner, namen))
        if (const int fehler = OrdnerSynchronisieren(o)) return Fehlschlag{o.filename().string(), fehler};
    if (const int fehler = Loeschen(ordner / Aenderungsdatei)) return Fehlschlag{Aenderungsdatei, fehler};
    OrdnerSynchronisieren(ordner);
    return std::nullopt;
}

// Stage 2, the finish: the k-th file of the record from its temporary name
// over its file, every removal (with a temporary file an interrupted save of
// the first version may have left beside the file), then one sync of each
// folder whose entries changed; last the record goes, unsynced: should that
// be lost, the next start finds every file in place and only removes it
// again (see Aufraeumen).
std::optional<Fehlschlag> Einsetzen(const std::filesystem::path& ordner, const std::vector<Zeile>& zeilen) {
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
        const Zeile& z = zeilen[k];
        const std::filesystem::path ziel = ordner / z.Name;
        if (z.Art != Zeilenart::Entfernen) {
            // The folders on the way were made at the staging; after an
            // interruption they may have to be made again. One a link has
            // replaced is never followed.
            std::vector<std::filesystem::path> angelegt;
            if (const int fehler = WegAnlegen(ordner, z.Name, angelegt)) return Fehlschlag{z.Name, fehler};
            const std::filesystem::path neu = ordner / Temporaer(z.Name, k + 1);
            if (::rename(neu.c_str(), ziel.c_str()) != 0 && errno != ENOENT) return Fehlschlag{z.Name, errno};
        } else if (WegInnerhalb(ordner, z.Name)) {
            if (!IstOrdner(ziel))
                if (const int fehler = Loeschen(ziel)) return Fehlschlag{z.Name, fehler};
        }
    }
    std::vector<std::pair<bool, std::string>> namen;
    for (const Zeile& z : zeilen) namen.emplace_back(z.Art != Zeilenart::Entfernen, z.Name);
    for (const auto& o : BeteiligteOrdner(ordner, namen))
        if (const int fehler = OrdnerSynchronisieren(o)) return Fehlschlag{o.filename().string(), fehler};
    if (const int fehler = Loeschen(ordner / Aenderungsdatei)) return Fehlschlag{Aenderungsdatei, fehler};
    return std::nullopt;
}

// What an interruption left of a file of a committed set.
enum class Befund { Eingesetzt, Bereit, Fehlt };

Befund Untersuchen(const std::filesystem::path& ordner, const Zeile& z, std::size_t k) {
    const std::filesystem::path ziel = ordner / z.Name, neu = ordner / Temporaer(z.Name, k);
    struct stat st;
    const bool temporaer = ::lstat(neu.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    // A file's bytes are the record's when it is in place or ready; a step
    // never puts a file in place that holds those bytes already. (A backup's
    // file linked to a game's file damaged since its check record was
    // written holds them too: the record has the hash of the bytes linked.)
    if (WegInnerhalb(ordner, z.Name))
        if (const std::optional<std::string> jetzt = DateiLesen(ziel); jetzt && Sha256(*jetzt) == z.Hash)
            return Befund::Eingesetzt;
    if (temporaer)
        if (const std::optional<std::string> bereit = DateiLesen(neu); bereit && Sha256(*bereit) == z.Hash)
            return Befund::Bereit;
    return Befund::Fehlt;
}

// Every temporary file of this version in the folder goes: what an
// interrupted set had written before its commit, or a later set had staged
// beside the record of an earlier one whose removal was lost.
void Aufraeumen(const std::filesystem::path& ordner, const Namensregel& zulaessig) {
    std::error_code ec;
    for (std::filesystem::directory_iterator e(ordner, ec), ende; !ec && e != ende; e.increment(ec))
        if (IstTemporaer(e->path().filename().string(), zulaessig)) ::unlink(e->path().c_str());
}

// Putting right a committed set of this version that an interruption left:
// the folder's commit sync came before the first file was put in place, so
// when a file is neither in place nor ready, none was put in place yet and
// that sync never completed: the set did not land, and goes. Otherwise the
// files ready are put in place.
std::optional<Fehlschlag> Wiederaufnehmen(const std::filesystem::path& ordner, const Protokoll& p,
                                          const Namensregel& zulaessig) {
    std::optional<std::string> fehlt;
    bool eingesetzt = false;
    std::vector<Zeile> offen;
    for (std::size_t k = 0; k < p.Zeilen.size(); ++k) {
        const Zeile& z = p.Zeilen[k];
        if (z.Art == Zeilenart::Entfernen) continue;
        const Befund b = Untersuchen(ordner, z, k + 1);
        if (b == Befund::Fehlt && !fehlt) fehlt = z.Name;
        eingesetzt = eingesetzt || b == Befund::Eingesetzt;
    }
    if (fehlt && eingesetzt) return Fehlschlag{*fehlt, ENOENT};
    if (fehlt) {
        ::unlink((ordner / Aenderungsdatei).c_str());
        Aufraeumen(ordner, zulaessig);
        OrdnerSynchronisieren(ordner);
        return std::nullopt;
    }
    // The files in place keep their place: a temporary file under the same
    // number is a later set's, which goes.
    std::vector<Zeile> zeilen = p.Zeilen;
    for (std::size_t k = 0; k < zeilen.size(); ++k)
        if (zeilen[k].Art != Zeilenart::Entfernen && Untersuchen(ordner, zeilen[k], k + 1) == Befund::Eingesetzt)
            ::unlink((ordner / Temporaer(zeilen[k].Name, k + 1)).c_str());
    if (auto fehlschlag = Einsetzen(ordner, zeilen)) return fehlschlag;
    Aufraeumen(ordner, zulaessig);
    return std::nullopt;
}

// An uncommitted set goes: its temporary files, then the record (so that an
// interruption leaves the record to finish the job).
void Verwerfen(const std::filesystem::path& ordner, const std::vector<std::pair<bool, std::string>>& namen) {
    for (const auto& [geschrieben, name] : namen)
        if (geschrieben && WegInnerhalb(ordner, name)) ::unlink((ordner / Neu(name)).c_str());
    ::unlink((ordner / Aenderungsdatei).c_str());
    ::unlink((ordner / Neu(Aenderungsdatei)).c_str());
    OrdnerSynchronisieren(ordner);
}

Fehlermeldung Meldungstext(const Fehlermeldung& basis, const std::string& name, int nummer) {
    return {basis.Text + "\n" + name + ": " + Systemgrund(nummer), basis.Titel, basis.Icon};
}

Ergebnis Meldung(const Fehlermeldung& basis, const std::string& name, int nummer) {
    return Ergebnis::Fehlgeschlagen(Meldungstext(basis, name, nummer));
}

// For a set that only removes files (the files of an old simulation).
const Fehlermeldung NurEntfernen{"Der Ordner kann nicht geändert werden.", "Dateifehler", Symbol::Fehler};

// A step that landed, but whose files could not all be put in place.
const Fehlermeldung Unvollendet{
    "Der Schritt ist gespeichert, aber noch nicht abgeschlossen; das Programm, das den "
    "Ordner als nächstes öffnet, schließt ihn ab.",
    "Dateifehler", Symbol::Ausrufezeichen};

const Fehlermeldung Unterbrochen{"Eine unterbrochene Sicherung kann nicht abgeschlossen werden.", "Dateifehler",
                                 Symbol::Fehler};

// The check records of the folders of a set, as they stand, by folder part.
std::map<std::string, Pruefliste> Pruefstaende(const std::filesystem::path& ordner,
                                               const std::vector<std::string>& teile) {
    std::map<std::string, Pruefliste> listen;
    for (const std::string& teil : teile) {
        auto [liste, neu] = listen.try_emplace(teil);
        if (neu)
            if (const std::optional<std::string> text = DateiLesen(ordner / Pruefname(teil)))
                liste->second = PruefsummenLesen(*text).value_or(Pruefliste{});
    }
    return listen;
}

// The check records of the set's folders after it: for each folder it
// writes or removes files in, the record there with the set's files
// entered (written ones with the hash of their new bytes, removed ones
// dropped) and every other line as it stands. A record that cannot be read
// is begun afresh.
std::vector<std::pair<std::string, std::string>> Pruefsaetze(std::map<std::string, Pruefliste> listen,
                                                             const std::vector<std::pair<bool, std::string>>& namen,
                                                             const std::map<std::string, std::string>& hashes) {
    std::map<std::string, bool> beteiligt;
    for (const auto& [geschrieben, name] : namen) {
        Pruefliste& liste = listen[Ordnerteil(name)];
        beteiligt[Ordnerteil(name)] = true;
        if (geschrieben) liste[Dateiteil(name)] = hashes.at(name);
        else liste.erase(Dateiteil(name));
    }
    std::vector<std::pair<std::string, std::string>> ergebnis;
    for (const auto& [teil, liste] : listen)
        if (beteiligt.count(teil)) ergebnis.emplace_back(Pruefname(teil), PruefsummenText(liste));
    return ergebnis;
}

// Whether the file at pfad is the file read as kennung, its bytes unchanged
// since: the same node, size and modification time (a new link changes
// only the status time).
bool DieselbeDatei(const std::filesystem::path& pfad, const Dateikennung& kennung) {
    struct stat st;
    if (::lstat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const Dateikennung jetzt = KennungAus(st);
    return jetzt.Geraet == kennung.Geraet && jetzt.Knoten == kennung.Knoten && jetzt.Groesse == kennung.Groesse &&
           jetzt.Geaendert == kennung.Geaendert;
}

// Whether the file at a name is the file b (a link of one to the other).
bool Dieselbe(const Zielstand& a, const std::filesystem::path& b) {
    struct stat sb;
    return a.Art == S_IFREG && ::lstat(b.c_str(), &sb) == 0 && a.Geraet == sb.st_dev && a.Knoten == sb.st_ino;
}

// Puts a hard link to quelle at pfad; where the file system has none, a copy
// of its bytes, synced. 0 or the error number; on failure nothing is left at
// pfad. kopiert tells which it was.
int VerknuepfungAnlegen(const std::filesystem::path& quelle, const std::filesystem::path& pfad, bool& kopiert) {
    kopiert = false;
    if (const int fehler = Loeschen(pfad)) return fehler;
    struct stat st;
    // Only a regular file of the folder, never what a link there points to.
    if (::lstat(quelle.c_str(), &st) != 0) return errno;
    if (!S_ISREG(st.st_mode)) return EINVAL;
    if (::link(quelle.c_str(), pfad.c_str()) == 0) return 0;
    const int fehler = errno;
    if (fehler != EXDEV && fehler != EPERM && fehler != EMLINK && fehler != ENOTSUP && fehler != EOPNOTSUPP &&
        fehler != ENOSYS)
        return fehler;
    const Gelesen gelesen = DateiEinlesen(quelle);
    if (!gelesen) return gelesen.Fehlt ? ENOENT : EIO;
    kopiert = true;
    return DateiAnlegen(pfad, *gelesen.Inhalt);
}

}  // namespace

Aenderungssatz::Aenderungssatz(std::filesystem::path ordner, Namensregel zulaessig, const Pruefstelle* kenntnis)
    : ordner_(std::move(ordner)), regel_(std::move(zulaessig)), kenntnis_(kenntnis) {}

void Aenderungssatz::Schreiben(const std::string& name, std::string inhalt, Fehlermeldung meldung) {
    if (!Satzname(name) || !regel_(name)) throw std::invalid_argument("not a name for a set: " + name);
    std::erase_if(eintraege_, [&](const Eintrag& e) { return e.Name == name; });
    eintraege_.push_back({name, true, std::move(inhalt), std::move(meldung), {}});
}

void Aenderungssatz::Verknuepfen(const std::string& name, const std::string& quelle, Fehlermeldung meldung) {
    if (!Satzname(name) || !regel_(name)) throw std::invalid_argument("not a name for a set: " + name);
    if (!Satzname(quelle) || !regel_(quelle) || quelle == name)
        throw std::invalid_argument("not a source for a set: " + quelle);
    std::erase_if(eintraege_, [&](const Eintrag& e) { return e.Name == name; });
    eintraege_.push_back({name, true, {}, std::move(meldung), quelle});
}

void Aenderungssatz::Entfernen(const std::string& name) {
    if (!Satzname(name) || !regel_(name)) throw std::invalid_argument("not a name for a set: " + name);
    std::erase_if(eintraege_, [&](const Eintrag& e) { return e.Name == name; });
    eintraege_.push_back({name, false, {}, {}, {}});
}

bool Aenderungssatz::Vorgemerkt(const std::string& name) const {
    return std::any_of(eintraege_.begin(), eintraege_.end(),
                       [&](const Eintrag& e) { return e.Schreiben && e.Name == name; });
}

Ergebnis Aenderungssatz::Festschreiben() {
    std::vector<Eintrag> eintraege = std::move(eintraege_);
    eintraege_.clear();
    nachlauf_.reset();
    unveraendert_ = eintraege.empty();
    if (eintraege.empty()) return Ergebnis::Ok();
    if (Ergebnis vorher = AenderungenVollenden(ordner_, regel_); !vorher) return vorher;

    // The hash of every file put in place: of the bytes written, or for a
    // link the one its folder's check record gives its source (the source's
    // bytes where that has none).
    std::vector<std::string> teile;
    for (const Eintrag& e : eintraege) {
        teile.push_back(Ordnerteil(e.Name));
        if (!e.Quelle.empty()) teile.push_back(Ordnerteil(e.Quelle));
    }
    std::map<std::string, Pruefliste> stand = Pruefstaende(ordner_, teile);
    std::map<std::string, std::string> hashes;
    std::vector<std::pair<bool, std::string>> dateien;
    for (const Eintrag& e : eintraege) {
        dateien.emplace_back(e.Schreiben, e.Name);
        if (!e.Schreiben) continue;
        if (e.Quelle.empty()) {
            hashes[e.Name] = Sha256(e.Inhalt);
            continue;
        }
        const Pruefliste& liste = stand[Ordnerteil(e.Quelle)];
        if (const auto zeile = liste.find(Dateiteil(e.Quelle)); zeile != liste.end()) hashes[e.Name] = zeile->second;
        else if (const Gelesen bytes = DateiEinlesen(ordner_ / e.Quelle)) hashes[e.Name] = Sha256(*bytes.Inhalt);
        else
            return Ergebnis::Fehlgeschlagen(
                {e.Meldung.Text + "\n" + e.Quelle + ": " + bytes.Grund, e.Meldung.Titel, e.Meldung.Icon});
    }
    // The check records land with the files they describe; an emptied one goes.
    for (auto& [name, text] : Pruefsaetze(stand, dateien, hashes))
        eintraege.push_back({name, !text.empty(), std::move(text), {}, {}});
    // A file whose new bytes are those it holds, a link to the file it is
    // already, and a removal of what is not there, change nothing: they stay
    // out of the set. Its check record keeps the file's line all the same
    // (entered above with the same hash), and is itself left out when that
    // leaves it as it is. A set that changes nothing writes nothing, not even
    // its record.
    // Each name is looked up once; a folder standing at one fails the set below.
    std::set<std::string> ordnerAmZiel;
    const Pruefstelle* kenntnis = kenntnis_ && kenntnis_->Ordner() == ordner_ ? kenntnis_ : nullptr;
    std::erase_if(eintraege, [&](const Eintrag& e) {
        if (!e.Schreiben) return !Entfernbar(ordner_ / e.Name);
        const Zielstand z = Nachsehen(ordner_ / e.Name);
        if (z.Art == S_IFDIR) ordnerAmZiel.insert(e.Name);
        if (!e.Quelle.empty()) return Dieselbe(z, ordner_ / e.Quelle);
        // The check records were entered last and have no hash here.
        const auto hash = hashes.find(e.Name);
        if (hash == hashes.end()) return HaeltSchon(z, ordner_ / e.Name, e.Inhalt, {}, nullptr);
        const std::string* gelesen =
            kenntnis && Ordnerteil(e.Name).empty() ? kenntnis->Bekannt(e.Name, z.Kennung) : nullptr;
        return HaeltSchon(z, ordner_ / e.Name, e.Inhalt, hash->second, gelesen);
    });
    unveraendert_ = eintraege.empty();
    if (eintraege.empty()) return Ergebnis::Ok();
    const Fehlermeldung* letzte = nullptr;
    std::vector<std::pair<bool, std::string>> namen;
    for (const Eintrag& e : eintraege) {
        namen.emplace_back(e.Schreiben, e.Name);
        if (e.Schreiben && !e.Meldung.Text.empty()) letzte = &e.Meldung;
    }
    const Fehlermeldung protokollmeldung = letzte ? *letzte : NurEntfernen;
    for (Eintrag& e : eintraege)
        if (e.Meldung.Text.empty()) e.Meldung = protokollmeldung;

    // 1. Staging: every file under its temporary name in the set's folder,
    // each synced (a link needs no sync: its bytes are on the disk). A folder
    // standing at a file's name would stop the finish after the commit, so it
    // fails the set here.
    std::vector<std::filesystem::path> angelegt;
    std::vector<std::filesystem::path> neueOrdner;
    // What staging made goes again; the sub-folders it made, innermost first.
    const auto zuruecknehmen = [&] {
        for (const auto& t : angelegt) ::unlink(t.c_str());
        ::unlink((ordner_ / Neu(Aenderungsdatei)).c_str());
        for (auto o = neueOrdner.rbegin(); o != neueOrdner.rend(); ++o) ::rmdir(o->c_str());
    };
    // Every file waits in the set's folder: a set whose folder is missing
    // fails with the message of its last file, naming the folder.
    if (!IstOrdner(ordner_)) return Meldung(protokollmeldung, ordner_.string(), ENOENT);
    std::vector<Zeile> zeilen;
    for (const Eintrag& e : eintraege) {
        const std::size_t k = zeilen.size() + 1;
        if (!e.Schreiben) {
            zeilen.push_back({Zeilenart::Entfernen, e.Name, {}});
            continue;
        }
        const std::filesystem::path temporaer = ordner_ / Temporaer(e.Name, k);
        // A link's source as this call read it, if it did and it is still
        // that file.
        const std::string* quellhash = nullptr;
        Dateikennung quelle;
        if (!e.Quelle.empty() && kenntnis && Ordnerteil(e.Quelle).empty()) {
            struct stat st;
            if (::lstat((ordner_ / e.Quelle).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
                quelle = KennungAus(st);
                quellhash = kenntnis->Bekannt(e.Quelle, quelle);
            }
        }
        std::optional<Fehlschlag> fehlschlag;
        bool kopiert = false;
        if (const int fehler = WegAnlegen(ordner_, e.Name, neueOrdner)) fehlschlag = Fehlschlag{e.Name, fehler};
        else if (ordnerAmZiel.count(e.Name)) fehlschlag = Fehlschlag{e.Name, EISDIR};
        // Both begin by removing what stands at the temporary name: a folder
        // there is named.
        else if (const int fehler = e.Quelle.empty() ? DateiAnlegen(temporaer, e.Inhalt)
                                                     : VerknuepfungAnlegen(ordner_ / e.Quelle, temporaer, kopiert))
            fehlschlag = Fehlschlag{fehler == EISDIR   ? Temporaer(e.Name, k)
                                    : e.Quelle.empty() ? e.Name
                                                       : e.Quelle,
                                    fehler};
        if (fehlschlag) {
            zuruecknehmen();
            return Meldung(e.Meldung, fehlschlag->Name, fehlschlag->Nummer);
        }
        angelegt.push_back(temporaer);
        // The record holds the hash of the bytes staged, by which a start
        // finds the file ready or in place. For a link those are its
        // source's as they are now, which need not be what the source's
        // check record says (a file damaged since): that line stays the new
        // file's check record line, but the record takes the bytes' own.
        std::string hash;
        if (e.Quelle.empty()) {
            // The check records, entered last, were not hashed above.
            const auto bekannt = hashes.find(e.Name);
            hash = bekannt != hashes.end() ? bekannt->second : Sha256(e.Inhalt);
        } else if (quellhash && !kopiert && DieselbeDatei(temporaer, quelle)) {
            hash = *quellhash;  // the link is the file read: its bytes are known
        } else if (const Gelesen bereit = DateiEinlesen(temporaer)) {
            hash = Sha256(*bereit.Inhalt);
        } else {
            zuruecknehmen();
            return Ergebnis::Fehlgeschlagen(
                {e.Meldung.Text + "\n" + e.Quelle + ": " + bereit.Grund, e.Meldung.Titel, e.Meldung.Icon});
        }
        zeilen.push_back({Zeilenart::Schreiben, e.Name, std::move(hash)});
    }
    // The commit: the record, synced, renamed into place, and one sync of
    // the folder, which makes the record and every temporary name durable
    // at once. This sync is the moment the set lands. If it failed after the
    // rename, the record must go before the temporary files.
    if (auto fehlschlag = ProtokollSchreiben(ordner_, ProtokollText(zeilen))) {
        ::unlink((ordner_ / Aenderungsdatei).c_str());
        zuruecknehmen();
        OrdnerSynchronisieren(ordner_);
        return Meldung(protokollmeldung, fehlschlag->Name, fehlschlag->Nummer);
    }
    // 2. Finish. The set has landed; what fails now is finished at the next
    // step or start, and the caller may say so.
    if (auto fehlschlag = Einsetzen(ordner_, zeilen))
        nachlauf_ = Meldungstext(Unvollendet, fehlschlag->Name, fehlschlag->Nummer);
    return Ergebnis::Ok();
}

namespace {

// The record in ordner read as one; nothing when it cannot be (or names a
// file outside the rule). Whether a record stands there at all, vorhanden says.
std::optional<Protokoll> ProtokollDes(const std::filesystem::path& ordner, const Namensregel& zulaessig,
                                      bool& vorhanden) {
    const std::filesystem::path datei = ordner / Aenderungsdatei;
    struct stat st;
    vorhanden = ::lstat(datei.c_str(), &st) == 0;
    if (!vorhanden) return std::nullopt;
    const std::optional<std::string> text = S_ISREG(st.st_mode) ? DateiLesen(datei) : std::nullopt;
    return text ? ProtokollLesen(*text, zulaessig) : std::nullopt;
}

}  // namespace

Ergebnis AenderungenVollenden(const std::filesystem::path& ordner, const Namensregel& zulaessig) {
    bool vorhanden;
    const std::optional<Protokoll> protokoll = ProtokollDes(ordner, zulaessig, vorhanden);
    if (!vorhanden) {
        // No record: at most a record that never got renamed into place, and
        // the files a set had staged before its commit.
        ::unlink((ordner / Neu(Aenderungsdatei)).c_str());
        Aufraeumen(ordner, zulaessig);
        return Ergebnis::Ok();
    }
    // A record that cannot be read as one, or that names files outside the
    // folder's rule, came from elsewhere or was damaged: it is never acted on.
    if (!protokoll)
        return Ergebnis::Fehlgeschlagen({Unterbrochen.Text + "\n" + Aenderungsdatei + ": die Datei ist beschädigt",
                                         Unterbrochen.Titel, Unterbrochen.Icon});
    if (!protokoll->Festgeschrieben) {
        Verwerfen(ordner, protokoll->Namen());
        return Ergebnis::Ok();
    }
    ::unlink((ordner / Neu(Aenderungsdatei)).c_str());
    const auto fehlschlag = protokoll->Fassung == 1 ? VollendenErsteFassung(ordner, protokoll->Namen())
                                                    : Wiederaufnehmen(ordner, *protokoll, zulaessig);
    if (fehlschlag) return Meldung(Unterbrochen, fehlschlag->Name, fehlschlag->Nummer);
    return Ergebnis::Ok();
}

bool SatzBeschaedigt(const std::filesystem::path& ordner, const Namensregel& zulaessig) {
    bool vorhanden;
    return !ProtokollDes(ordner, zulaessig, vorhanden) && vorhanden;
}

Wertergebnis<std::string> SatzBeiseitelegen(const std::filesystem::path& ordner) {
    const std::filesystem::path datei = ordner / Aenderungsdatei;
    const auto fehlschlag = [](const std::string& name, const std::string& grund) {
        return Ergebnis::Fehlgeschlagen({"Der Änderungssatz kann nicht beiseitegelegt werden.\n" + name + ": " + grund,
                                         "Dateifehler", Symbol::Fehler});
    };
    for (int n = 1; n < 1000; ++n) {
        const std::string name =
            "aenderungssatz-beschaedigt" + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".txt";
        const std::filesystem::path ziel = ordner / name;
        // Never over a record set aside before.
        int fehler = ::renameat2(AT_FDCWD, datei.c_str(), AT_FDCWD, ziel.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
        if (fehler == EINVAL || fehler == ENOSYS) {
            fehler = ::link(datei.c_str(), ziel.c_str()) == 0 ? 0 : errno;
            if (!fehler && ::unlink(datei.c_str()) != 0) fehler = errno;
        }
        if (fehler == EEXIST) continue;
        if (fehler) return fehlschlag(Aenderungsdatei, Systemgrund(fehler));
        ::unlink((ordner / Neu(Aenderungsdatei)).c_str());
        if (const int f = OrdnerSynchronisieren(ordner)) return fehlschlag(ordner.string(), Systemgrund(f));
        return name;
    }
    return fehlschlag(Aenderungsdatei, "zu viele beiseitegelegte Änderungssätze im Ordner");
}
