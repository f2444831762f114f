// The ids of the company decision dialog besides its fields and the bottom
// bar (PlanorParDialogKennungen.h).
#pragma once

#include "PlanorParDialogKennungen.h"

namespace unparameter {
using namespace parameterdialog;
enum : int {
    Dialog = 400,       // the dialog, whose fields are the input table's rows of dialog 400
    Unternehmen = 221,  // static in the bottom bar: the company's number
    Team = 430,         // edit in the bottom bar: the team's name, kept with the game (not a decision)
};
}  // namespace unparameter
