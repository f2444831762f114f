// The command line: the options before the command, and the options and
// operands of each command.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What stands before the command and the command itself.
struct Aufruf {
    std::filesystem::path Ordner = ".";  // -C DIR
    bool Hilfe = false;                  // --help, -h
    bool Version = false;                // --version
    bool Beschreibung = false;           // --describe (for tools, see Selbstbeschreibung.h)
    std::string Befehl;                  // empty when none was given
    std::vector<std::string> Argumente;  // everything after the command
    // The whole command line as given (argv), for a call that goes on in
    // another program (cli/Qtteil.h).
    std::vector<std::string> Programmaufruf;
};

// Reads the options before the command (-C DIR, --help, --version).
// Befehlsfehler for an unknown option or a missing folder name.
Aufruf AufrufLesen(int argc, char** argv);

struct Option {
    std::string_view Name;     // "--company"
    bool MitWert;              // takes a value ("--company 2" or "--company=2")
    bool Abgeschafft = false;  // taken only to say what replaces it; no help or listing names it
};

// The options and operands of one command. -C DIR is also accepted here and
// sets the folder; --help and -h ask for the command's usage.
struct Befehlsargumente {
    std::map<std::string, std::string, std::less<>> Optionen;  // a flag maps to ""
    std::vector<std::string> Operanden;
    bool Hilfe = false;

    bool Hat(std::string_view name) const { return Optionen.find(name) != Optionen.end(); }
    std::optional<std::string> Wert(std::string_view name) const;
};

// Befehlsfehler for an unknown option, a missing value or an option given twice.
// Given kOptionenfrage as its only argument, it throws Optionenliste instead.
Befehlsargumente BefehlsargumenteLesen(Aufruf& aufruf, std::initializer_list<Option> erlaubt);

// The one argument that makes a command name the options it takes instead of
// running: the program's description (Selbstbeschreibung.h) asks every
// command so. It holds a NUL, so no command line can pass it.
inline const std::string kOptionenfrage("\0optionen", 9);
struct Optionenliste {
    std::vector<Option> Optionen;
};

// A number typed on the command line (company, slot, count of companies):
// digits only, between von and bis; otherwise Befehlsfehler naming was.
int NummerLesen(std::string_view text, int von, int bis, std::string_view was);
