// The ranking ("Rangfolge") of the companies after a period: a score from the
// measures the lecturer weights, with the breakdown that shows how each
// company came to it.
//
// Points: in each weighted measure a company gets one point for every ranked
// company it is better than and half a point for every one it is level with
// (whose value reads the same as the breakdown shows it: "35,00" beside
// "35,00" is level, whatever digits follow), so the best of n gets n - 1
// points, the worst 0, and companies level share the points of their places.
// The score is the mean of the points weighted with the measures' weights
// (so it lies between 0 and n - 1 as well). Equal scores share a place, the
// next place is left out ("1, 2, 2, 4"), and companies of one place are
// listed by number. A company with negative equity is marked; when the
// weights say so, it is listed after the ranked ones without a place and
// takes no points from them. A value that a damaged file left non-finite
// counts as worse than any other.
#pragma once

#include <string>
#include <vector>

#include "spiel/Rangfolgegewichte.h"
#include "spiel/Verlauf.h"

struct Rangposten {
    const Messgroesse* Groesse;
    int Tausendstel;     // its weight
    double Wert;         // the company's value
    int Halbpunkte = 0;  // the points times 2; 0 for a company without a place
};

struct Rangeintrag {
    int Unternehmen;  // 0-based
    std::string Name;
    int Platz = 0;  // 1 for the first; 0 for a company left out
    bool NegativesEigenkapital = false;
    std::vector<Rangposten> Posten;  // in the order of the weights
    double Punktzahl = 0;            // the weighted mean of the points
};

struct Rangfolge {
    int Periode = 0;
    Rangfolgegewichte Gewichte;
    std::vector<Rangeintrag> Eintraege;  // by place, then the companies left out by number
};

// The ranking after period periode (0..verlauf.LetztePeriode()).
Rangfolge RangfolgeBerechnen(const Verlauf& verlauf, int periode, const Rangfolgegewichte& gewichte);

// The ranking's title: "Rangfolge nach Periode 3 (Geschäftsjahr 2003)".
std::string Rangfolgetitel(int periode);

// Points and score as the ranking shows them: "2", "2,5"; "1,83".
std::string Punktetext(int halbpunkte);
std::string Punktzahltext(double punktzahl);

// How points, score, ties and negative equity work, in the lecturer's words
// (for the help, the PDF and the window); one paragraph per entry.
std::vector<std::string> Rangfolgeregeln();
