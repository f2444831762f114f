// What the hand-in's commands share with their part in the program with Qt
// (cli/Abgabeteil.cpp).
#pragma once

#include <string>
#include <string_view>

#include "Argumente.h"
#include "spiel/Spiel.h"

// --port or 8080 (Befehlsfehler for a number out of range).
inline constexpr int Standardport = 8080;
int AbgabeportLesen(const Befehlsargumente& args, std::string_view befehl);
// "Unternehmen 2: abgegeben um 10:14, wartet: Preis 5,7 -> 5,9", the company
// named "2 Tuchwerk" where its team has a name.
std::string Standzeile(const Abgabe& a, std::string_view teamname);
// The game continued for codes, its codes renewed with --renew.
Teamcodes CodesHolen(Spiel& spiel, const Befehlsargumente& args);
