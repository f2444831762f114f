// What a correction of a closed period changes, and what a what-if branch
// changes against the game it was copied from: the corrected inputs, a named
// set of each company's figures per period before and after, the later
// decisions the new state makes odd, and how many stored values moved. The
// game layer makes it; both front ends show its text.
#pragma once

#include <string>
#include <vector>

// One value before and after, as the list shows it.
struct Wertaenderung {
    std::string Bezeichnung;  // "Absatz", "Preis"
    std::string Vorher;
    std::string Nachher;
    std::string Einheit;  // "Mio. m"; empty for grades
};

// The values of one company, or of the game leader, in one period.
struct Aenderungsgruppe {
    int Periode = 0;
    int Unternehmen = -1;  // 0..n-1; -1 the game leader
    std::vector<Wertaenderung> Werte;
};

struct Korrekturbericht {
    int Periode = 0;                            // the corrected period
    int LetztePeriode = 0;                      // the last period computed again
    std::vector<Aenderungsgruppe> Eingaben;     // the corrected inputs that changed
    std::vector<Aenderungsgruppe> Ergebnisse;   // the figures that moved, by period, then company
    std::vector<std::string> Warnungen;         // later decisions the new state makes odd
    std::vector<std::string> Eingabewarnungen;  // corrected values outside their usual range, as set warns
    int GeaenderteWerte = 0;                    // stored values of the periods' records that moved
    std::string Sicherung;                      // the backup the correction took; empty for none

    bool AendertNichts() const { return GeaenderteWerte == 0; }
};

// The list as both front ends show it: UTF-8, each line ending in "\n".
std::string Korrekturtext(const Korrekturbericht& bericht);
