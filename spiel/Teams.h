// The teams of a game: the name a team goes by (optional, one per company),
// and which companies' sheets came in for the period in turn. Both belong to
// the game and are kept beside its data files in the teams file
// (persistence's Teamdatei, "teams.txt"), which lands with the game's steps
// and its backups like them; the data files themselves do not change.
//
// The file is a short text, UTF-8, one entry per line, lines ending in LF (a
// CR before it is ignored); empty lines and lines starting with "#" are
// comments. "N=NAME" names company N (1 to 6); "Bögen=K:1,3" says that for
// period K the sheets of companies 1 and 3 came in. The program writes a
// comment line, the names in the order of the companies, then the sheets. A
// file of more than 4 KiB or with a line that breaks these rules is not used
// (no names, no sheets, with a note why).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/Ergebnis.h"
#include "spiel/Startangaben.h"

struct Teams {
    std::array<std::string, HoechstzahlUnternehmen> Namen;  // UTF-8; empty: none known
    // The period the sheets came in for (-1: none), and whose came in.
    int Bogenperiode = -1;
    std::array<bool, HoechstzahlUnternehmen> Eingegangen{};
    bool operator==(const Teams&) const = default;
};

// A team's name as typed: blanks around it left out, then checked like the
// lecturer's name (NamenstextPruefen: Windows-1252 characters, no control
// character, at most 49). The refusal names the company ("Team 2: ...").
Wertergebnis<std::string> TeamnamePruefen(int unternehmen, std::string_view name);

// The bytes of the teams file, and the teams a file's bytes hold; a refusal
// names the line and what is wrong.
std::string Teamdateitext(const Teams& teams);
Wertergebnis<Teams> TeamdateiLesen(std::string_view inhalt);

// The companies (1..anzahl) whose sheets have not come in for the period.
std::vector<int> FehlendeBoegen(const Teams& teams, int periode, int anzahl);
// "Unternehmen 2, 4" or "keines".
std::string Unternehmensliste(const std::vector<int>& unternehmen);
