// A team's decisions as handed in over the classroom network: the fields the
// team decides, and the check of a submitted form. The values are checked by
// the one rule of the sheets (ZellwertUmwandeln: what the dialog's control
// lets through, with a decimal comma or point), so that a value the dialog or
// the import refuses is refused here with the same German text.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "spiel/Werteingabe.h"

// The decisions a team hands in, in the order of the dialog's OK: every
// company decision but those the dialog shows disabled (bought-in goods,
// working time), which the game leader sets.
std::vector<const Eingabefeld*> Teamentscheidungen();

// A refusal of one field, or of the form (Feld nullptr: a name that is no
// decision of the team, for example).
struct Feldfehler {
    const Eingabefeld* Feld;
    std::string Text;  // UTF-8
};

struct Formularpruefung {
    // Every decision of the team, in the order of Teamentscheidungen, when no
    // field was refused; empty otherwise.
    std::vector<Zuweisung> Werte;
    std::vector<Feldfehler> Fehler;
    bool Angenommen() const { return Fehler.empty(); }
};

// The value stored now for a field, against which a text is read.
using BisherigerFeldwert = std::function<uint32_t(const Eingabefeld&)>;

// Checks a team's form: each decision of the team exactly once, named by its
// record name or dialog label. Every field is checked, so that each wrong one
// can be shown beside its field: a text the dialog would refuse, a decision
// that is missing or given twice; and the form is refused for a name that is
// no decision of the team (unknown, a disabled one, the company's number).
Formularpruefung FormularPruefen(std::span<const Texteingabe> eingaben, const BisherigerFeldwert& bisher);
