// Runs the built spindora-cli as a user would and collects what it printed,
// and reads a simulation folder's files for comparisons.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct CliErgebnis {
    int Status = -1;    // exit status; -1 if the program did not end normally
    std::string Aus;    // standard output
    std::string Fehler; // standard error
};

// Calls spindora-cli with the arguments, with "-C ordner" in front unless
// ordner is empty. The INI lookup sees no user configuration.
CliErgebnis Cli(const std::filesystem::path& ordner, const std::vector<std::string>& argumente);

// Every file of the folder by name with its bytes.
std::map<std::string, std::string> Ordnerinhalt(const std::filesystem::path& ordner);

std::string DateiInhalt(const std::filesystem::path& pfad);
