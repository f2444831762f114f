// The main dialog's report windows: for each of the eight period slots a
// window per company and company report kind (7 kinds, 336 windows in all)
// and one per game-leader report kind (3 kinds, 24 windows), the kinds in
// the order of the game's table. Plain objects: no screen window exists
// until one is shown.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "PlanorBerichtDlg.h"

class Berichtsfenstercache {
public:
    Berichtsfenstercache();

    // The window of kind art for slot 0 to 7 and, for a company's kind,
    // company firma 0 to 5 (ignored for the game leader's kinds); a company
    // report's at slot * 42 + firma * 7 + its place among the company kinds,
    // a game leader's at slot * 3 + its place among theirs.
    PlanorBerichtDlg& Fenster(int slot, int firma, Berichtsart art);
    // Closes every window shown (after a correction: their figures changed).
    void AlleSchliessen();

private:
    // Each kind's place among the kinds of its group, and the groups' sizes.
    std::array<std::size_t, kBerichtsartzahl> stelle_{};
    std::size_t firmenarten_ = 0;
    std::size_t spielleitungsarten_ = 0;
    std::vector<std::unique_ptr<PlanorBerichtDlg>> firmen_;
    std::vector<std::unique_ptr<PlanorBerichtDlg>> spielleitung_;
};
