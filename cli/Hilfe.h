// Usage texts of the program and of each command.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The program's overview: every command with a one-line description.
std::string Uebersicht();
// The usage of one command; empty when there is no such command.
std::string Befehlshilfe(std::string_view befehl);

// A command as the overview lists it: its name, its call ("report ART
// [--company N] ...") and its one-line description.
struct Befehlseintrag {
    std::string_view Befehl;
    std::string_view Aufruf;
    std::string_view Kurz;
};
// Every command, in the order of the overview.
std::vector<Befehlseintrag> Befehlsliste();
