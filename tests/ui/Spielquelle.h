// The reports of the computed test game as the main dialog hands them to the
// windows and the print job: from the report slot, for one company.
#pragma once

#include <functional>
#include <memory>

#include "qt/Berechnetesspiel.h"
#include "ui/gemeinsam/Berichtsauswahl.h"
#include "ui/gemeinsam/Berichtsquelle.h"

struct Spielquelle final : Berichtsquelle {
    Berechnetesspiel& Spiel;
    int Unternehmen = 0;
    bool Bestellt = true;             // whether the company ordered market research
    int Gebaut = 0;                   // reports built so far
    std::function<void()> BeimBauen;  // called before each report is built
    explicit Spielquelle(Berechnetesspiel& spiel) : Spiel(spiel) {}

    std::unique_ptr<TBericht> BerichtBauen(Berichtsart art) override {
        if (BeimBauen) BeimBauen();
        ++Gebaut;
        return Spiel.Bericht(art, Unternehmen);
    }
    bool MarktforschungBestellt() override { return Bestellt; }
    const TUNParameter& Firma() override { return Spiel.Sp.UNParameter(Spiel.Sp.Berichtsslot(), Unternehmen); }
    const TPeriodenData& Startdaten() override { return Spiel.Sp.Startdaten(Spiel.Sp.Berichtsslot()); }
};
