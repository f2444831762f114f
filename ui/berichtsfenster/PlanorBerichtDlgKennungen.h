// The ids every report window has; the id of its text field is its kind's
// (spiel/Berichtsarten.h).
#pragma once

namespace berichtsfenster {
enum : int {
    Ok = 1,                   // "&OK": closes the screen window
    Geschaeftsjahr = 220,     // static above the text: the business year
    Unternehmen = 221,        // static above the text: the company (hidden in the game leader's windows)
    Dozent = 222,             // static below the text: the lecturer
    Veranstaltungsort = 223,  // static below the text: the venue
};
}  // namespace berichtsfenster
