// The ids of the dialog of extraordinary income and expenses besides its
// twelve fields and the bottom bar (PlanorParDialogKennungen.h).
#pragma once

#include "PlanorParDialogKennungen.h"

namespace ertraege {
using namespace parameterdialog;
enum : int {
    Dialog = 250,  // the dialog, whose fields are the input table's rows of dialog 250
};
}  // namespace ertraege
