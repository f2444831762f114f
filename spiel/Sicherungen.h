// Backups of a game: copies of its data files as they stood, each in a
// folder of its own below "Sicherungen" in the simulation folder. The game's
// files stay where and as they are; the desktop program and older files know
// nothing of the backups, and a folder without them is an ordinary game.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/Meldungen.h"

inline constexpr const char* Sicherungsordner = "Sicherungen";

// The data files of a game that stand in ordner: start.dat, the game-leader
// and company files of every slot, temp.dat (by name, in that order).
std::vector<std::string> Spieldateien(const std::filesystem::path& ordner);

struct Sicherung {
    std::string Name;
    std::filesystem::path Pfad;
    std::filesystem::file_time_type Angelegt;  // when its copies were written
};

// The backups of ordner, oldest first (by the time their start.dat was
// written, then by name). A folder without start.dat is none.
std::vector<Sicherung> SicherungenListen(const std::filesystem::path& ordner);

// Copies the data files of ordner into a new backup named grundname, or
// grundname-2, -3, ... when that name is taken, and sets name to it. The
// copies are written into a hidden folder (".neu-" and the name) that is
// renamed into place only when every copy is on the disk, so an interrupted
// backup leaves none. A failure says which file and why.
Ergebnis SicherungAnlegen(const std::filesystem::path& ordner, std::string_view grundname, std::string& name);

// Puts the data files of the backup in place of those of ordner: every file
// of the backup is first written beside its place under a temporary name,
// and only when all are on the disk are they renamed into place and the
// game's files the backup does not hold removed. The backup stays.
Ergebnis SicherungEinsetzen(const std::filesystem::path& ordner, const Sicherung& sicherung);
