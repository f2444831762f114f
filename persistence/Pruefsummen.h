// The check record of a folder: one SHA-256 hash per file a change set has
// written there, so that a file damaged afterwards (a flipped byte on the
// disk, a tool that appended to it, a copy cut short) is found when the game
// is opened, although the data files' own format has no check of its own.
//
// The record "pruefsummen.sha256" stands beside the files it lists, one per
// folder of the set (the game's folder, each backup's folder), and is written
// by the change set itself in the same set as the files, so it always lands
// with them (persistence/Aenderungssatz.h). Its lines are those of the
// coreutils tool: 64 lower-case hex digits, two blanks, the file's name, so
// that "sha256sum -c pruefsummen.sha256" in the folder checks the files too.
// A file is listed from the first set that writes it; a set that removes a
// file drops its line, and the other lines stay as they are.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/Dateilesen.h"

inline constexpr const char* Pruefdatei = "pruefsummen.sha256";

// The SHA-256 hash of the bytes, as 64 lower-case hex digits.
std::string Sha256(std::string_view bytes);

// The lines of a record by file name; nothing when the text is not a record
// of this form (a line cut off, a hash of the wrong length, a name that is
// not a plain name).
using Pruefliste = std::map<std::string, std::string>;
std::optional<Pruefliste> PruefsummenLesen(std::string_view text);
std::string PruefsummenText(const Pruefliste& liste);

// Checks the files of a folder against its check record as they are read, so
// that each file a call reads is read and hashed once: a reader hands each
// file's bytes over when it has taken them in, and the record is read on the
// first of them (and again after Vergessen). A file the record lists and no
// reader touches is found as well (UngeleseneLesen). The hash of the bytes
// read is kept, so that a change set can tell that a file holds the bytes it
// would write without reading it again.
class Pruefstelle {
public:
    explicit Pruefstelle(std::filesystem::path ordner);

    // The bytes of the file name (a bare name in the folder) as just read
    // from the file kennung; a file the record does not list is only
    // remembered.
    void Gelesen(const std::string& name, std::string_view bytes, const Dateikennung& kennung);
    // The files read since the last call whose bytes are not what the record
    // says, by name, and the record itself last when it cannot be read as one
    // (once); empty when there is nothing new to say.
    std::vector<std::string> NeueAbweichungen();
    // The SHA-256 of the bytes read from name, while the file at the name is
    // still the one read (jetzt is what stands there now); nullptr otherwise.
    const std::string* Bekannt(const std::string& name, const Dateikennung& jetzt) const;
    // Whether the file at name is still the one read and held bytes then.
    bool HaeltNoch(const std::string& name, std::string_view bytes) const;
    // Hands over every file the record lists that no reader has handed over
    // yet, so that a call checks the files it does not need as well. Returns
    // the listed files that are gone or cannot be read: a file the game reads
    // only when it needs it (the kept inputs, the teams' codes) would
    // otherwise be missed without a word.
    struct Unlesbar {
        std::string Name;
        bool Fehlt;         // nothing stands at the name
        std::string Grund;  // otherwise why it cannot be read ("das ist ein Ordner, keine Datei")
    };
    std::vector<Unlesbar> UngeleseneLesen();
    // After the folder changed: nothing read is known any more, and the
    // record is read anew.
    void Vergessen();

    const std::filesystem::path& Ordner() const { return ordner_; }

private:
    void ListeLesen();
    struct Datei {
        Dateikennung Kennung;
        std::string Hash;
    };
    std::filesystem::path ordner_;
    bool listeGelesen_ = false;
    std::optional<Pruefliste> liste_;  // nothing when there is none or it is damaged
    bool listeBeschaedigt_ = false, beschaedigtGemeldet_ = false;
    std::map<std::string, Datei> bekannt_;
    std::vector<std::string> abweichungen_;  // not said yet
    std::set<std::string> gefunden_;         // every one found
};
