// The main dialog's report windows: for each period slot 0 to 7 seven company
// windows per company (Lager, GundV, Finanz, Mafo, Kosten, Kosten2, DBeitrag;
// 336 in all) and three game-leader windows (Spielleitung, Auswertung,
// Kennzahlen; 24 in all). Plain objects: no screen window exists until one is
// shown.
#pragma once

#include <memory>
#include <vector>

#include "PlanorBerichtDlg.h"

inline constexpr int kBerichtsslots = 8;
inline constexpr int kHoechstzahlFirmen = 6;
// The company kinds come first in Berichtsart, the game leader's after them.
inline constexpr int kFirmenberichtsarten = 7;
inline constexpr int kSpielleitungsberichtsarten = 3;

class Berichtsfenstercache {
public:
    Berichtsfenstercache();

    // art 0..6 in the company order above; index slot * 42 + firma * 7 + art.
    PlanorBerichtDlg& Firmenfenster(int slot, int firma, int art);
    // art 0..2 in the game-leader order above; index slot * 3 + art.
    PlanorBerichtDlg& Spielleitungsfenster(int slot, int art);
    // art 0..9 in the order of the report list (the company kinds first);
    // firma is ignored for the game leader's kinds.
    PlanorBerichtDlg& Fenster(int slot, int firma, int art);

    std::size_t AnzahlFirmenfenster() const { return firmen_.size(); }
    std::size_t AnzahlSpielleitungsfenster() const { return spielleitung_.size(); }

private:
    std::vector<std::unique_ptr<PlanorBerichtDlg>> firmen_;
    std::vector<std::unique_ptr<PlanorBerichtDlg>> spielleitung_;
};

// A window object of the class of report kind art (0..9).
std::unique_ptr<PlanorBerichtDlg> BerichtsfensterErzeugen(int art);
