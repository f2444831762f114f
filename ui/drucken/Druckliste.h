// The reports still to print in a print job: one pending flag per report
// kind, taken in the fixed order of the report list (market, personnel, stock
// and production; profit and loss; finance; market research; cost types; cost
// centres; contribution margin; game-leader report; evaluation; balance
// analysis), whatever the order in which the boxes were checked.
#pragma once

#include <array>
#include <optional>

inline constexpr int kBerichtsartenzahl = 10;
using Berichtsauswahl = std::array<bool, kBerichtsartenzahl>;

class Druckliste {
public:
    // Clears every flag, then sets those of the checked kinds; returns how
    // many are set.
    int Setzen(const Berichtsauswahl& angekreuzt);
    void Leeren() { offen_ = {}; }
    // The first pending kind, whose flag is cleared; nothing when none is left.
    std::optional<int> Naechste();
    const Berichtsauswahl& Offen() const { return offen_; }

private:
    Berichtsauswahl offen_{};
};
