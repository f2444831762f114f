// How the course and a company are named to the class: the course by its
// simulation folder, a company as "1 Die Weber" where the game knows the
// team's name and as "Unternehmen 1" where it does not. Every view of the
// debrief (charts, ranking, the PDF, the window) names a company through
// here.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class Spiel;

// The course's name for a simulation folder: the folder's own name, as the
// class calls the course.
std::string Kursname(const std::filesystem::path& ordner);

// Company unternehmen (0-based) with the team's name teamname (UTF-8; empty
// or blank: no name known).
std::string Unternehmensanzeige(int unternehmen, std::string_view teamname);

// Company unternehmen (0-based) of the game, with the name the game holds for
// its team (Spiel::Teamname).
std::string Unternehmensanzeige(const Spiel& spiel, int unternehmen);
