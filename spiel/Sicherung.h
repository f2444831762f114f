// One backup of a game as the front ends list it, and the folder the backups
// stand in (spiel/Sicherungen.h takes and lists them).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

inline constexpr const char* Sicherungsordner = "Sicherungen";

struct Sicherung {
    std::string Name;
    std::filesystem::path Pfad;
    std::filesystem::file_time_type Angelegt;  // when its copies were written
};

// The backups of a folder, and when the folder of the backups is there but
// cannot be read, why, with its name and the reason ("Sicherungen: keine
// Berechtigung"); the list then holds what could be read.
struct Sicherungsliste {
    std::vector<Sicherung> Sicherungen;
    std::string Fehler;
};
