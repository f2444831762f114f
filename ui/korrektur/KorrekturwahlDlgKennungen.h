// The ids of the choice before a correction of a closed period or a what-if
// copy.
#pragma once

namespace korrekturwahl {
enum : int {
    Ok = 1,               // "OK": opens the input dialog of the chosen period and inputs
    Abbrechen = 2,        // "Abbrechen": nothing is corrected
    Periode0 = 2201,      // radio button "0 (Anfangssituation)" of "Periode:"; 2202 to 2207 are the periods 1 to 6
                          // ("1 (Geschäftsjahr 2001)"...), closed ones only
    Unternehmen1 = 2211,  // radio button "Unternehmen 1" of "Eingaben:"; 2212 to 2216 are the companies 2 to 6
    Spielleitung = 2217,  // radio button "Spielleitungsdaten"
};

// The radio button of period k (0 to 6) and of company index i (0 to 5).
constexpr int Periodenknopf(int k) { return Periode0 + k; }
constexpr int Unternehmensknopf(int i) { return Unternehmen1 + i; }
}  // namespace korrekturwahl
