// The reports of the game's report slot, as the front ends print and hand
// them out: the slot is the one the main dialog's "&Drucken..." prints from.
#pragma once

#include "druck/Handout.h"
#include "spiel/Spiel.h"

class Spielberichte final : public Handoutquelle {
public:
    // Fixes the report slot, as a command of the main dialog determines it
    // once.
    explicit Spielberichte(Spiel& spiel);

    std::unique_ptr<TBericht> BerichtBauen(int art, int unternehmen) override;
    bool MarktforschungBestellt(int unternehmen) override;

    // The handout of every company: the simulation folder's name as the
    // course, the business year the reports show.
    Handoutangaben Angaben() const;
    int Slot() const { return slot_; }
    Spiel& Sp() { return spiel_; }

private:
    Spiel& spiel_;
    int slot_;
};
