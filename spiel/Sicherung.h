// One backup of a game as the front ends list it, and the folder the backups
// stand in (spiel/Sicherungen.h takes and lists them).
#pragma once

#include <filesystem>
#include <string>

inline constexpr const char* Sicherungsordner = "Sicherungen";

struct Sicherung {
    std::string Name;
    std::filesystem::path Pfad;
    std::filesystem::file_time_type Angelegt;  // when its copies were written
};
