// The data of a new simulation as the setup dialog collects them, the limits
// they must keep, and how a start reports its progress.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "model/Ergebnis.h"

// A period slot has room for six companies.
inline constexpr int HoechstzahlUnternehmen = 6;
// The setup dialog's edits for lecturer and venue hold at most 49 characters.
inline constexpr std::size_t Namensgrenze = 49;

// Receives the progress in percent while a new or continued simulation
// creates its slots.
using Fortschritt = std::function<void(int prozent)>;

// Texts in UTF-8; the files hold them in Windows-1252.
struct Startangaben {
    int AnzahlUnternehmen = 6;
    std::string Dozent;
    std::string Veranstaltungsort;
    bool AusgangsloesungBeibehalten = true;
    // A game found in the folder is replaced (after a backup of it) only
    // when the user said so; otherwise the new simulation is refused.
    bool VorhandenesSpielErsetzen = false;
};

// Checks a lecturer's or venue's name and returns its Windows-1252 bytes.
// Refused: a text that is not UTF-8 or holds a character Windows-1252
// cannot hold, a control character (a line break), more than 49 characters.
Wertergebnis<std::string> NamenstextPruefen(std::string_view utf8);
