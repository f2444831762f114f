// The chart of one measure over the periods, as data: one series per
// company (or one for the market) with a point per period, and the axes
// chosen for them. The window, the PDF and the pictures all paint this one
// model (Diagrammmaler), and the tests read its points instead of pixels.
// The series are a plain list, so that a second game shown beside the first
// adds its own series with names and styles of their own.
#pragma once

#include <string>
#include <vector>

#include "spiel/Messgroessen.h"
#include "spiel/Verlauf.h"

struct Diagrammpunkt {
    int Periode;
    double Wert;
};

struct Diagrammreihe {
    std::string Name;  // "1 Die Weber"; "Markt" for the market's one series
    // The look (colour, dash pattern, marker) by number: the company's index
    // 0..5; the market's series has the look Marktstil.
    int Stil = 0;
    std::vector<Diagrammpunkt> Punkte;  // in period order
};

inline constexpr int Marktstil = 6;
// A what-if branch beside the game: its series of company c has the look
// Zweigstil + c (c's colour and marker, dashed and lighter), the market's
// Zweigstil + Marktstil.
inline constexpr int Zweigstil = 100;

// A value axis: the range from Von to Bis with a mark every Schritt, labelled
// with Stellen decimals.
struct Achse {
    double Von = 0;
    double Bis = 1;
    double Schritt = 1;
    int Stellen = 0;
    std::vector<double> Marken() const;
};

struct Diagramm {
    const Messgroesse* Groesse = nullptr;
    std::string Titel;    // the measure's label
    std::string Einheit;  // the measure's unit; empty for counts and grades
    int ErstePeriode = 0;
    int LetztePeriode = 0;
    std::vector<Diagrammreihe> Reihen;
    Achse Werteachse;
};

// The chart of m over the periods 0 to verlauf.LetztePeriode().
Diagramm DiagrammBauen(const Verlauf& verlauf, const Messgroesse& m);
// Adds the series of a what-if branch (another game's figures) to the chart
// of m, named as the branch's companies with name in brackets ("1 Die Weber
// (kurs1-billiger)"), over the chart's periods as far as the branch has
// them; the value axis then covers both games.
void ZweigHinzufuegen(Diagramm& d, const Verlauf& zweig, const Messgroesse& m, const std::string& name);

// An axis from about 4 to 8 marks of 1, 2, 2.5 or 5 times a power of ten
// that covers von to bis (a single value gets room around it; grades run
// from 1 to 6 whatever they are).
Achse AchseWaehlen(double von, double bis);
