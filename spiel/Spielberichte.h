// The game's reports as both front ends show, print and hand them out: those
// of the report slot, which the main dialog's windows show and "&Drucken..."
// prints, or those of a played period as they read right after its
// computation.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "reports/TBericht.h"
#include "spiel/Berichtsarten.h"
#include "spiel/Spiel.h"

// The reports a handout is made of; Spielberichte gives the game's, a test
// may stand in for it.
class Handoutquelle {
public:
    virtual ~Handoutquelle() = default;
    // Report kind art for company unternehmen (0-based; ignored for the game
    // leader's kinds).
    virtual std::unique_ptr<TBericht> BerichtBauen(Berichtsart art, int unternehmen) = 0;
    virtual bool MarktforschungBestellt(int unternehmen) = 0;
};

// What the handout's files are named after and whom they are for.
struct Handoutangaben {
    std::string Kurs;  // the course's name (UTF-8), made safe for file names
    int Geschaeftsjahr = 2000;
    int AnzahlUnternehmen = 1;
    std::optional<int> Unternehmen;  // only this company (0-based), otherwise all
};

class Spielberichte final : public Handoutquelle {
public:
    // The report slot, fixed once as a command of the main dialog determines
    // it.
    explicit Spielberichte(Spiel& spiel);
    // Period periode, which the game must allow (Spiel::DarfBerichtDerPeriode).
    Spielberichte(Spiel& spiel, int periode);

    std::unique_ptr<TBericht> BerichtBauen(Berichtsart art, int unternehmen) override;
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
