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

constexpr std::string_view Kopfzeile = "Spindora-Aenderungssatz 1";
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

struct Protokoll {
    bool Festgeschrieben = false;
    std::vector<std::pair<bool, std::string>> Namen;  // (written, name)
};

std::string ProtokollText(bool festgeschrieben, const std::vector<std::pair<bool, std::string>>& namen) {
    std::string text(Kopfzeile);
    text += '\n';
    text += festgeschrieben ? Festgeschrieben : Offen;
    text += '\n';
    for (const auto& [geschrieben, name] : namen) text += (geschrieben ? "schreiben " : "entfernen ") + name + '\n';
    text += "ende " + std::to_string(namen.size()) + '\n';
    return text;
}

std::optional<Protokoll> ProtokollLesen(std::string_view text, const Namensregel& zulaessig) {
    std::vector<std::string_view> zeilen;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        if (ende == std::string_view::npos) return std::nullopt;  // cut off
        zeilen.push_back(text.substr(0, ende));
        text.remove_prefix(ende + 1);
    }
    if (zeilen.size() < 3 || zeilen.front() != Kopfzeile) return std::nullopt;
    Protokoll p;
    if (zeilen[1] == Festgeschrieben) p.Festgeschrieben = true;
    else if (zeilen[1] != Offen) return std::nullopt;
    std::set<std::string> ordnerteile, pruefnamen;
    for (std::size_t i = 2; i + 1 < zeilen.size(); ++i) {
        const std::string_view z = zeilen[i];
        const bool geschrieben = z.substr(0, 10) == "schreiben ";
        if (!geschrieben && z.substr(0, 10) != "entfernen ") return std::nullopt;
        const std::string name(z.substr(10));
        if (Satzname(name) && zulaessig(name)) ordnerteile.insert(Ordnerteil(name));
        else if (GueltigerName(name) && Dateiteil(name) == Pruefdatei) pruefnamen.insert(Ordnerteil(name));
        else return std::nullopt;
        p.Namen.emplace_back(geschrieben, name);
    }
    // A check record only in a folder where the set has files of its own.
    for (const std::string& o : pruefnamen)
        if (!ordnerteile.count(o)) return std::nullopt;
    if (zeilen.back() != "ende " + std::to_string(p.Namen.size())) return std::nullopt;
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

// Stage 4: every temporary file over its file, every removal, then the
// record goes. Done again after an interruption, it finds what is done.
std::optional<Fehlschlag> Vollenden(const std::filesystem::path& ordner,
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

// The check records of the set's folders after it: for each folder it
// writes or removes files in, the record there with the set's files
// entered (written ones with the hash of their new bytes, removed ones
// dropped) and every other line as it stands. A record that cannot be read
// is begun afresh.
std::vector<std::pair<std::string, std::string>> Pruefsaetze(const std::filesystem::path& ordner,
                                                             const std::vector<std::pair<bool, std::string>>& namen,
                                                             const std::map<std::string, const std::string*>& inhalte) {
    std::map<std::string, Pruefliste> listen;
    for (const auto& [geschrieben, name] : namen) {
        const std::string teil = Ordnerteil(name);
        auto [liste, neu] = listen.try_emplace(teil);
        if (neu)
            if (const std::optional<std::string> text = DateiLesen(ordner / Pruefname(teil)))
                liste->second = PruefsummenLesen(*text).value_or(Pruefliste{});
        if (geschrieben) liste->second[Dateiteil(name)] = Sha256(*inhalte.at(name));
        else liste->second.erase(Dateiteil(name));
    }
    std::vector<std::pair<std::string, std::string>> ergebnis;
    for (const auto& [teil, liste] : listen) ergebnis.emplace_back(Pruefname(teil), PruefsummenText(liste));
    return ergebnis;
}

}  // namespace

Aenderungssatz::Aenderungssatz(std::filesystem::path ordner, Namensregel zulaessig)
    : ordner_(std::move(ordner)), regel_(std::move(zulaessig)) {}

void Aenderungssatz::Schreiben(const std::string& name, std::string inhalt, Fehlermeldung meldung) {
    if (!Satzname(name) || !regel_(name)) throw std::invalid_argument("not a name for a set: " + name);
    std::erase_if(eintraege_, [&](const Eintrag& e) { return e.Name == name; });
    eintraege_.push_back({name, true, std::move(inhalt), std::move(meldung)});
}

void Aenderungssatz::Entfernen(const std::string& name) {
    if (!Satzname(name) || !regel_(name)) throw std::invalid_argument("not a name for a set: " + name);
    std::erase_if(eintraege_, [&](const Eintrag& e) { return e.Name == name; });
    eintraege_.push_back({name, false, {}, {}});
}

bool Aenderungssatz::Vorgemerkt(const std::string& name) const {
    return std::any_of(eintraege_.begin(), eintraege_.end(),
                       [&](const Eintrag& e) { return e.Schreiben && e.Name == name; });
}

Ergebnis Aenderungssatz::Festschreiben() {
    std::vector<Eintrag> eintraege = std::move(eintraege_);
    eintraege_.clear();
    nachlauf_.reset();
    if (eintraege.empty()) return Ergebnis::Ok();
    if (Ergebnis vorher = AenderungenVollenden(ordner_, regel_); !vorher) return vorher;

    const Fehlermeldung* letzte = nullptr;
    std::map<std::string, const std::string*> inhalte;
    std::vector<std::pair<bool, std::string>> dateien;
    for (const Eintrag& e : eintraege) {
        dateien.emplace_back(e.Schreiben, e.Name);
        if (e.Schreiben) inhalte[e.Name] = &e.Inhalt;
    }
    // The check records land with the files they describe; an emptied one goes.
    for (auto& [name, text] : Pruefsaetze(ordner_, dateien, inhalte))
        eintraege.push_back({name, !text.empty(), std::move(text), {}});
    std::vector<std::pair<bool, std::string>> namen;
    for (const Eintrag& e : eintraege) {
        namen.emplace_back(e.Schreiben, e.Name);
        if (e.Schreiben && !e.Meldung.Text.empty()) letzte = &e.Meldung;
    }
    const Fehlermeldung protokollmeldung = letzte ? *letzte : NurEntfernen;
    for (Eintrag& e : eintraege)
        if (e.Meldung.Text.empty()) e.Meldung = protokollmeldung;

    // 1. Intent.
    if (auto fehlschlag = ProtokollSchreiben(ordner_, ProtokollText(false, namen))) {
        Verwerfen(ordner_, {});
        // The first file of the set is the record: its folder may be missing.
        if (fehlschlag->Nummer == ENOENT) fehlschlag->Name = ordner_.string();
        return Meldung(protokollmeldung, fehlschlag->Name, fehlschlag->Nummer);
    }
    // 2. Staging. A folder standing at a file's name would stop the finish
    // after the commit, so it fails the set here.
    std::vector<std::pair<bool, std::string>> angelegt;
    std::vector<std::filesystem::path> neueOrdner;
    // What staging made goes again; the sub-folders it made, innermost first.
    const auto zuruecknehmen = [&] {
        Verwerfen(ordner_, angelegt);
        for (auto o = neueOrdner.rbegin(); o != neueOrdner.rend(); ++o) ::rmdir(o->c_str());
    };
    for (const Eintrag& e : eintraege) {
        if (!e.Schreiben) continue;
        std::optional<Fehlschlag> fehlschlag;
        if (const int fehler = WegAnlegen(ordner_, e.Name, neueOrdner)) fehlschlag = Fehlschlag{e.Name, fehler};
        else if (IstOrdner(ordner_ / e.Name)) fehlschlag = Fehlschlag{e.Name, EISDIR};
        else if (IstOrdner(ordner_ / Neu(e.Name))) fehlschlag = Fehlschlag{Neu(e.Name), EISDIR};
        else if (const int fehler = DateiAnlegen(ordner_ / Neu(e.Name), e.Inhalt))
            fehlschlag = Fehlschlag{e.Name, fehler};
        if (fehlschlag) {
            zuruecknehmen();
            return Meldung(e.Meldung, fehlschlag->Name, fehlschlag->Nummer);
        }
        angelegt.emplace_back(true, e.Name);
    }
    for (const auto& o : BeteiligteOrdner(ordner_, namen))
        if (const int fehler = OrdnerSynchronisieren(o)) {
            zuruecknehmen();
            return Meldung(protokollmeldung, o.filename().string(), fehler);
        }
    // 3. Commit. If it failed after the rename, the record must go before
    // the temporary files, or an interruption would leave a committed set
    // with files missing.
    if (auto fehlschlag = ProtokollSchreiben(ordner_, ProtokollText(true, namen))) {
        ::unlink((ordner_ / Aenderungsdatei).c_str());
        OrdnerSynchronisieren(ordner_);
        zuruecknehmen();
        return Meldung(protokollmeldung, fehlschlag->Name, fehlschlag->Nummer);
    }
    // 4. Finish. The set has landed; what fails now is finished at the next
    // step or start, and the caller may say so.
    if (auto fehlschlag = Vollenden(ordner_, namen))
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
        // No record: at most a record that never got renamed into place.
        ::unlink((ordner / Neu(Aenderungsdatei)).c_str());
        return Ergebnis::Ok();
    }
    // A record that cannot be read as one, or that names files outside the
    // folder's rule, came from elsewhere or was damaged: it is never acted on.
    if (!protokoll)
        return Ergebnis::Fehlgeschlagen({Unterbrochen.Text + "\n" + Aenderungsdatei + ": die Datei ist beschädigt",
                                         Unterbrochen.Titel, Unterbrochen.Icon});
    if (!protokoll->Festgeschrieben) {
        Verwerfen(ordner, protokoll->Namen);
        return Ergebnis::Ok();
    }
    ::unlink((ordner / Neu(Aenderungsdatei)).c_str());
    if (auto fehlschlag = Vollenden(ordner, protokoll->Namen))
        return Meldung(Unterbrochen, fehlschlag->Name, fehlschlag->Nummer);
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
