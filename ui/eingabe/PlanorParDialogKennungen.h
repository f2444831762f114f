// The ids of the parameter dialogs' bottom bar, which the company decision
// dialog and both game-leader dialogs share. The fields' controls have the ids
// of their rows in the input table (model/Dialogfelder.cpp).
#pragma once

namespace parameterdialog {
enum : int {
    Ok = 1,         // "OK", the default button: hands the texts back
    Abbruch = 2,    // "Abbruch": closes, writing nothing
    Periode = 220,  // static: the record's period
};
}  // namespace parameterdialog
