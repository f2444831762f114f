// The ten kinds of report window: caption, text field, tab stops and size of
// each, in the order of the main dialog's report list.
#pragma once

#include <array>
#include <span>
#include <string_view>

struct Berichtsfensterart {
    std::string_view Klasse;  // the window class, "LagerBeriDlg"
    std::string_view Art;     // the report kind, as the report factory names it
    std::string_view Titel;   // the caption (UTF-8)
    int EditId;               // the text field's control id
    // What the text field was made to take: 5000 characters for a company
    // report, 5500 for the game leader's. Every report stays below it (the
    // longest company report has about 4000); a longer text is still shown
    // whole (see PlanorBerichtDlg).
    int Textlimit;
    std::span<const int> Tabstopps;  // dialog units from the text's left edge
    int Breite, Hoehe;               // the window in dialog units
    int Texthoehe;                   // the text field's height in dialog units
    bool Firmenbericht;              // shows "Unternehmen:" (the game leader's reports do not)
};

// Lager, GundV, Finanz, Mafo, Kosten, Kosten2, DBeitrag (the company windows
// in the cache's order), then Spielleitung, Auswertung, Kennzahlen.
extern const std::array<Berichtsfensterart, 10> kBerichtsfensterarten;

inline constexpr int kFirmenberichtsarten = 7;
inline constexpr int kSpielleitungsberichtsarten = 3;
