// The INI file lookup.
#include "IniOrte.h"

IniOrte IniOrte::FuerSimulation(const std::filesystem::path& simulationsordner) {
    return IniOrte({simulationsordner});
}

std::string IniOrte::Wert(std::string_view, std::string_view, std::string_view, std::string_view fallback) const {
    return std::string(fallback);
}
