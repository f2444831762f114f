// The values the input dialogs edit, in the order their OK reads them: the
// sixteen decisions of the company decision dialog and the 47 values of the
// game leader's two dialogs. They are also the inputs a period keeps when it
// is restored from its snapshot, and the only values a front end may set.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// The values a lecturer would call sensible for an input: a wider value is
// still taken (the game took it before), but the dialog asks once and the
// command line warns. Empty (Von == Bis) for the market research order and
// the elasticity, whose controls offer nothing else.
struct Ueblicherbereich {
    double Von = 0;
    double Bis = 0;
    bool Vorhanden() const { return Bis > Von; }
};

struct Dialogfeld {
    std::string_view Name;          // the record field (in TUNWerte or TSLBlock)
    std::size_t Index;              // element of an array field (company index of an extraordinary item), else 0
    std::string_view Beschriftung;  // label in the company decision dialog; empty in the game leader's dialogs
    int Dialog;                     // resource id of the dialog: 400 the company's, 200 and 250 the game leader's
    int Steuerelement;              // id of the control that shows the value in that dialog
    std::string_view Einheit;       // the unit the dialog shows beside it ("Mio DM"); empty where it shows none
    // How a sheet names a game-leader value: its dialog's group, row and
    // column ("Gebäude: Laufzeit: Lageranbauten"); empty for a decision,
    // which goes by its label.
    std::string_view Bezeichnung;
    bool Gesperrt = false;     // shown in an edit the dialog keeps disabled: not a team's decision
    Ueblicherbereich Ueblich;  // in the unit the dialog shows
};

// The company decision dialog, in the order of its OK.
std::span<const Dialogfeld> UNDialogfelder();
// The game-leader parameter dialog (its 35 values), then the extraordinary
// income and expenses of companies 1 to 6.
std::span<const Dialogfeld> SLDialogfelder();
