// Naming the course and a company to the class.
#include "spiel/Unternehmensname.h"

#include <system_error>

#include "spiel/Spiel.h"

// Builds the names shown for a course, from the last part of its folder's absolute path, and for a
// company, from its number and the trimmed team name if there is one.
std::string Kursname(const std::filesystem::path& ordner) {
    std::error_code fehler;
    std::filesystem::path pfad = std::filesystem::absolute(ordner, fehler).lexically_normal();
    // "." or a trailing slash leaves a path without a file name: "/spiele/kurs/" becomes
    // "/spiele/kurs" and yields "kurs".
    if (!pfad.has_filename()) pfad = pfad.parent_path();
    return pfad.filename().string();
}

std::string Unternehmensanzeige(int unternehmen, std::string_view teamname) {
    const std::size_t anfang = teamname.find_first_not_of(' ');
    const std::string nummer = std::to_string(unternehmen + 1);
    if (anfang == std::string_view::npos) return "Unternehmen " + nummer;
    teamname.remove_prefix(anfang);
    teamname.remove_suffix(teamname.size() - teamname.find_last_not_of(' ') - 1);
    return nummer + " " + std::string(teamname);
}

std::string Unternehmensanzeige(const Spiel& spiel, int unternehmen) {
    return Unternehmensanzeige(unternehmen, spiel.Teamname(unternehmen));
}
