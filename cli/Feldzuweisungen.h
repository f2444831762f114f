// The operands FELD=WERT of set, revise and whatif: read and checked as the
// game checks them, before the simulation is touched.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "spiel/Werteingabe.h"

// One input per operand, in the order they stand, each checked for the
// company's decisions or (spielleitung) the game leader's values: a wrong
// value before an operand that is no assignment is named first. Befehlsfehler
// (status 2, "BEFEHL: ...") for none given, an operand without "=", a wrong
// field or value.
std::vector<Texteingabe> ZuweisungenLesen(const std::vector<std::string>& operanden, bool spielleitung,
                                          std::string_view befehl);
