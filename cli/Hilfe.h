// Usage texts of the program and of each command.
#pragma once

#include <string>
#include <string_view>

// The program's overview: every command with a one-line description.
std::string Uebersicht();
// The usage of one command; empty when there is no such command.
std::string Befehlshilfe(std::string_view befehl);
