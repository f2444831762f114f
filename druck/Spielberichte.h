// The game's reports as the front ends print them and hand them out: those of
// the report slot, which the main dialog's "&Drucken..." prints, or those of
// a played period as they read right after its computation.
#pragma once

#include <optional>

#include "druck/Handout.h"
#include "spiel/Spiel.h"

class Spielberichte final : public Handoutquelle {
public:
    // The report slot, fixed once as a command of the main dialog determines
    // it.
    explicit Spielberichte(Spiel& spiel);
    // Period periode, which the game must allow (Spiel::DarfBerichtDerPeriode).
    Spielberichte(Spiel& spiel, int periode);

    std::unique_ptr<TBericht> BerichtBauen(int art, int unternehmen) override;
    // Ordered with the decisions of the period the reports show.
    bool MarktforschungBestellt(int unternehmen) override;

    // The handout of every company: the simulation folder's name as the
    // course, the business year the reports show.
    Handoutangaben Angaben() const;
    // The slot whose start data head the reports.
    int Slot() const { return slot_; }
    Spiel& Sp() { return spiel_; }

private:
    Spiel& spiel_;
    int slot_;
    std::optional<int> periode_;
};
