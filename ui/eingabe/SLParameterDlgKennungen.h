// The ids of the game-leader parameter dialog besides its fields (the scroll
// bar of the elasticity among them) and the bottom bar
// (PlanorParDialogKennungen.h).
#pragma once

#include "PlanorParDialogKennungen.h"

namespace slparameter {
using namespace parameterdialog;
enum : int {
    Dialog = 200,             // the dialog, whose fields are the input table's rows of dialog 200
    Elastizitaetswert = 102,  // read-only edit beside the scroll bar: the elasticity it stands at
    ErtraegeEingabe = 237,    // "Eingabe...": the extraordinary income and expenses
};
}  // namespace slparameter
