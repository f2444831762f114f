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
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* Pruefdatei = "pruefsummen.sha256";

// The SHA-256 hash of the bytes, as 64 lower-case hex digits.
std::string Sha256(std::string_view bytes);

// The lines of a record by file name; nothing when the text is not a record
// of this form (a line cut off, a hash of the wrong length, a name that is
// not a plain name).
using Pruefliste = std::map<std::string, std::string>;
std::optional<Pruefliste> PruefsummenLesen(std::string_view text);
std::string PruefsummenText(const Pruefliste& liste);

// What a check of the folder against its record found.
struct Pruefbefund {
    bool OhneListe = false;               // there is no record (a game written before records were kept)
    bool ListeBeschaedigt = false;        // the record itself cannot be read as one
    std::vector<std::string> Veraendert;  // the files whose bytes are not what the record says
    // The listed files that are gone or cannot be read: a file the game
    // reads only when it needs it (the kept inputs, the teams' codes) would
    // otherwise be missed without a word.
    struct Unlesbar {
        std::string Name;
        bool Fehlt;         // nothing stands at the name
        std::string Grund;  // otherwise why it cannot be read ("das ist ein Ordner, keine Datei")
    };
    std::vector<Unlesbar> Unlesbare;
};
// Checks every file the record of ordner lists; files it does not list are
// not looked at.
Pruefbefund PruefsummenPruefen(const std::filesystem::path& ordner);
