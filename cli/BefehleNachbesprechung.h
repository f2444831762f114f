// What the debrief's commands share with their part in the program with Qt
// (cli/Nachbesprechungsteil.cpp).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Argumente.h"

// --period K (0 to 6), if given; Befehlsfehler naming befehl otherwise.
std::optional<int> PeriodeLesen(const Befehlsargumente& args, std::string_view befehl);
// A note of the game's (a sentence with its full stop) as Hinweisen writes it.
void Anmerken(std::string hinweis);
