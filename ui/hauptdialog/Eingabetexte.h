// The texts between the game and the input dialogs of the main dialog's
// commands: what a dialog's fields show, what its OK hands back, and a
// reason of the game as a sentence of a message.
#pragma once

#include <string>
#include <vector>

#include "spiel/Werteingabe.h"
#include "ui/eingabe/PlanorParDialog.h"

// The texts the game gives a dialog's fields.
template <class Anzeige>
Feldtexte Texte(const PlanorParDialog& dialog, Anzeige anzeige) {
    Feldtexte texte;
    for (const Eingabefeld* f : dialog.Felder()) texte.push_back({f->Name, anzeige(*f)});
    return texte;
}

inline std::vector<Texteingabe> Eingaben(const Feldtexte& texte) {
    std::vector<Texteingabe> eingaben;
    for (const Feldtext& t : texte) eingaben.push_back({t.Feld, t.Text});
    return eingaben;
}

// The game's reasons are parts of sentences ("die Periode 2 ist nicht
// berechnet"); a message shows them as a sentence of their own.
inline std::string Satz(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text + ".";
}
