// The lecturer's weights of the ranking: which measures count and how much,
// and whether a company with negative equity takes part. They belong to the
// game and are kept beside its data files in the weights file
// (persistence's Gewichtsdatei, "rangfolge.txt"); without that file the
// defaults apply.
//
// The file is a short text, UTF-8 (in practice ASCII), one entry per line,
// lines ending in LF (a CR before it is ignored); empty lines and lines
// starting with "#" are comments. Each other line is NAME=WERT: the name of a
// measure that can be weighted (any letter case) and its weight, a decimal
// number from 0 to 1000 with a decimal point and at most three decimals; or
// "NegativesEigenkapital=einreihen" or "=ausschliessen". A measure not named
// weighs 0, and at least one weighs more. The program writes a comment line,
// then the weighted measures in the order of the measures' table, then the
// NegativesEigenkapital line. A file of more than 4 KiB or with any line
// that breaks these rules is not used (the defaults apply, with a note why).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/Ergebnis.h"
#include "spiel/Messgroessen.h"

struct Gewicht {
    const Messgroesse* Groesse;
    int Tausendstel;  // the weight times 1000: exact, so that equal scores tie exactly
    bool operator==(const Gewicht&) const = default;
};

struct Rangfolgegewichte {
    // The weighted measures, each once, in the order of the measures' table,
    // each weight above 0.
    std::vector<Gewicht> Gewichte;
    // A company whose equity is negative at the end of the period is listed
    // and marked, but has no place and takes no points from the others.
    bool NegativesEigenkapitalAusschliessen = false;
    bool operator==(const Rangfolgegewichte&) const = default;
};

// Running profit, equity, market share by value and the balance analysis's
// average grade, each weighing 1; companies with negative equity ranked.
Rangfolgegewichte Vorgabegewichte();

// Whether the ranking can weigh m: a company's measure for which higher or
// lower values are better.
bool Gewichtbar(const Messgroesse& m);

// The weight as the lecturer reads it: "1", "0,5", "2,25".
std::string Gewichtstext(int tausendstel);
// The weighted measures by their labels with their weights:
// "Umsatz 2, Eigenkapital 0,5".
std::string Gewichtsliste(const Rangfolgegewichte& gewichte);

// A weight typed as text ("2", "0.5") for the measure name, in thousandths:
// refused with the reason for anything but a decimal number from 0 to 1000
// with at most three decimals (a decimal point or comma).
Wertergebnis<int> GewichtLesen(std::string_view text, std::string_view name);

// The weights of a list "NAME=W,NAME=W,..." (the command line's --weights):
// the measures named get their weights, all others 0; the negative-equity
// choice is bisher's. A refusal names the first wrong entry (no pair, an
// unknown measure or one that cannot be weighted, a measure twice, a wrong
// weight, all weights 0).
Wertergebnis<Rangfolgegewichte> GewichtslisteLesen(std::string_view liste, const Rangfolgegewichte& bisher);

// The same check for weights given one per measure (the desktop window):
// measures that cannot be weighted, twice named or all weights 0 are refused.
Ergebnis GewichtePruefen(const Rangfolgegewichte& gewichte);

// The bytes of the weights file.
std::string Gewichtsdateitext(const Rangfolgegewichte& gewichte);
// Reads the weights file's bytes; a refusal names the line and what is wrong.
Wertergebnis<Rangfolgegewichte> GewichtsdateiLesen(std::string_view inhalt);

// The weights a game's folder holds.
struct GespeicherteGewichte {
    Rangfolgegewichte Gewichte;
    bool Vorgabe = true;  // no file, or one that cannot be used
    std::string Hinweis;  // why a file there is not used (UTF-8); empty otherwise
};
GespeicherteGewichte GewichteLaden(const std::filesystem::path& ordner);
