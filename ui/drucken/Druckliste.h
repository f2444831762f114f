// The reports still to print in a print job: one pending flag per report
// kind, taken in the print order of the game's table of kinds (the company
// reports first, then the game leader's), whatever the order in which the
// boxes were checked.
#pragma once

#include <optional>

#include "ui/gemeinsam/Berichtsauswahl.h"

class Druckliste {
public:
    // Clears every flag, then sets those of the checked kinds; returns how
    // many are set.
    int Setzen(const Berichtsauswahl& angekreuzt);
    void Leeren() { offen_ = {}; }
    // The first pending kind, whose flag is cleared; nothing when none is left.
    std::optional<Berichtsart> Naechste();

private:
    Berichtsauswahl offen_;
};
