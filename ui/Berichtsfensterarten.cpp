// The table of the report windows.
#include "Berichtsfensterarten.h"

namespace {
// Holds the fixed layout data of the ten report windows: lists of tab stops, then a table with one
// row per report kind. The rows refer to the lists through spans instead of copying them, so the
// lists must live as long as the table.
constexpr int kLager[] = {8, 100, 150, 200, 240, 241, 242, 243};
constexpr int kGundV[] = {26, 32, 195};
constexpr int kFinanz[] = {28, 34, 90, 130, 240};
constexpr int kMafo[] = {40, 80, 110, 150, 190, 230};
constexpr int kKosten[] = {100, 133, 166, 200, 233, 266, 300};
constexpr int kDBeitrag[] = {100, 150, 200, 325, 326, 327};
// Used by both the Spielleitung and the Auswertung row, so a change here affects both.
constexpr int kSpielleitung[] = {33, 66, 100, 133, 166, 200, 233, 266, 300};
constexpr int kKennzahlen[] = {40, 81, 134, 187, 240};
}  // namespace

// Rows are filled by position: the three numbers after the tab stops are width, height and text
// height, and swapped ones would still compile. The seven company reports must stay ahead of the
// three for the game leader.
const std::array<Berichtsfensterart, 10> kBerichtsfensterarten = {{
    {"LagerBeriDlg", "lager", "Markt- / Personal- / Lager- / Fertigungsbericht", 110, 5000, kLager, 268, 276, 183,
     true},
    {"GundVBeriDlg", "guv", "Gewinn- und Verlustrechnung / Ergebnisverwendung", 210, 5000, kGundV, 260, 275, 183, true},
    {"FinanzBeriDlg", "finanz", "Finanzbericht und Bilanz", 310, 5000, kFinanz, 295, 283, 183, true},
    {"MafoBeriDlg", "mafo", "Marktforschungsbericht", 410, 5000, kMafo, 295, 275, 183, true},
    {"KostenBeriDlg", "kosten", "Kostenartenrechung", 510, 5000, kKosten, 345, 280, 183, true},
    {"Kosten2BeriDlg", "kostenstellen", "Kostenstellen- und Kostenträgerrechung", 710, 5000, kKosten, 349, 316, 225,
     true},
    {"DBeitragBeriDlg", "deckungsbeitrag", "Deckungsbeitragsrechnung", 910, 5000, kDBeitrag, 351, 319, 225, true},
    {"SpielleitungBeriDlg", "spielleitung", "Spielleitungsbericht", 12010, 5500, kSpielleitung, 356, 278, 183, false},
    {"AuswertungBeriDlg", "auswertung", "Auswertung ausgewählter Daten", 12110, 5500, kSpielleitung, 352, 277, 183,
     false},
    {"KennzahlenBeriDlg", "kennzahlen", "Bilanzanalyse und Bilanzkritik", 12210, 5500, kKennzahlen, 352, 274, 183,
     false},
}};
