// Builds a report of a named kind from the period slots, with the arguments the
// main dialog passes.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "reports/TBericht.h"
#include "spiel/Berichtsarten.h"
#include "spiel/TPerioden.h"

// Builds report art from slot b of slots (the report slot of the simulation):
// - company reports (lager, guv, finanz, kosten, kostenstellen,
//   deckungsbeitrag): the company record GetUNParameter(unternehmen) of slot b
//   and slot b's start data;
// - mafo, spielleitung, auswertung: GetSLParameter() of slot b, slot b's start
//   data, the number of companies of slot b and b;
// - kennzahlen: as spielleitung, plus all slots.
// Returns nullptr for an unknown kind, a missing slot or a company index
// outside the slot's companies. The report refers to the records of the slots
// and must be deleted before them.
//
// Adding a kind: one branch in Berichtsfabrik.cpp, in the kind's section.
std::unique_ptr<TBericht> BerichtErzeugen(std::string_view art, std::array<std::unique_ptr<TPerioden>, 8>& slots, int b,
                                          int unternehmen);
