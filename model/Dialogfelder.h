// The values the input dialogs edit, in the order their OK reads them: the
// sixteen decisions of the company decision dialog and the 47 values of the
// game leader's two dialogs. They are also the inputs a period keeps when it
// is restored from its snapshot, and the only values a front end may set.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

struct Dialogfeld {
    std::string_view Name;          // the record field (in TUNWerte or TSLBlock)
    std::size_t Index;              // element of an array field (company index of an extraordinary item), else 0
    std::string_view Beschriftung;  // label in the company decision dialog; empty in the game leader's dialogs
    int Dialog;                     // resource id of the dialog: 400 the company's, 200 and 250 the game leader's
    int Steuerelement;              // id of the control that shows the value in that dialog
};

// The company decision dialog, in the order of its OK.
std::span<const Dialogfeld> UNDialogfelder();
// The game-leader parameter dialog (its 35 values), then the extraordinary
// income and expenses of companies 1 to 6.
std::span<const Dialogfeld> SLDialogfelder();
