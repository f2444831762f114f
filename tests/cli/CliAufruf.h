// Runs the built spindora-cli as a user would and collects what it printed,
// and reads a simulation folder's files for comparisons; several calls may
// run at the same time from different threads.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct CliErgebnis {
    int Status = -1;     // exit status; -1 if the program did not end normally
    std::string Aus;     // standard output
    std::string Fehler;  // standard error
};

// Calls spindora-cli with the arguments, with "-C ordner" in front unless
// ordner is empty. The INI lookup sees no user configuration.
CliErgebnis Cli(const std::filesystem::path& ordner, const std::vector<std::string>& argumente);
// The same call started through another program: vorne is its command line,
// to which the program's own follows ("strace", "-f", ..., or a shell that
// sets a limit first and then runs "$@"). The leak check at the end is off,
// as it cannot run under a tracer.
CliErgebnis CliUnter(const std::vector<std::string>& vorne, const std::filesystem::path& ordner,
                     const std::vector<std::string>& argumente);

// Runs the tasks at the same time, each in its own thread, and waits for all.
// Calls of the program are independent processes, so cases that use folders
// of their own need not wait for each other. Failures inside a task are
// recorded as usual (a fatal one ends only that task).
void Gleichzeitig(const std::vector<std::function<void()>>& aufgaben);

// Every file of the folder by name with its bytes; the lock file, which every
// call leaves behind, is not among them.
std::map<std::string, std::string> Ordnerinhalt(const std::filesystem::path& ordner);
// The same for every file below the folder (the backups too), by path relative to it.
std::map<std::string, std::string> Ordnerbaum(const std::filesystem::path& ordner);

std::string DateiInhalt(const std::filesystem::path& pfad);
