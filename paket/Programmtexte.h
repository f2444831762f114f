// What the built programs say about themselves: the description spindora-cli
// prints with --describe (cli/Selbstbeschreibung.h), its --help and the help
// of each command, and the desktop program's --help. The manual pages and the
// shell completion are made from these alone.
#pragma once

#include <string>
#include <vector>

struct Optionsangabe {
    std::string Name;  // "--company", "-o"
    std::string Wert;  // its placeholder ("N", "DATEI"); empty for a switch
};

struct Befehlsangabe {
    std::string Name;
    std::string Kurz;    // the overview's one line
    std::string Aufruf;  // "report ART [--company N] ..."
    std::string Hilfe;   // the text of "help NAME"
    std::vector<Optionsangabe> Optionen;
    std::vector<std::string> Operanden;  // placeholders: "ART", "FELD=WERT", "NAME", "DATEI", "BEFEHL"
};

struct Berichtsangabe {
    std::string Name;
    std::string Titel;
    std::vector<std::string> Beinamen;
};

struct Programmtexte {
    std::string CliTitel;  // one line: what spindora-cli is
    std::string CliUebersicht;
    std::vector<Optionsangabe> CliOptionen;  // before the command
    std::vector<Befehlsangabe> Befehle;
    std::vector<Berichtsangabe> Berichte;
    std::vector<std::string> Unternehmensfelder;
    std::vector<std::string> Spielleitungsfelder;
    std::string Sicherungsordner;
    std::string DesktopHilfe;
};

// Runs the programs and reads what they print; std::runtime_error naming the
// call when one fails or its description is not of the known form.
Programmtexte ProgrammtexteLesen(const std::string& cli, const std::string& desktop);
