// The main dialog's reports: those of the game's report slot for its selected
// company, for the windows and the print job.
#pragma once

#include "spiel/Spielberichte.h"
#include "ui/drucken/Berichtsdruck.h"
#include "ui/gemeinsam/Berichtsquelle.h"

class Dialogberichte final : public Berichtsquelle {
public:
    explicit Dialogberichte(Spiel& spiel) : berichte_(spiel) {}

    std::unique_ptr<TBericht> BerichtBauen(Berichtsart art) override {
        return berichte_.BerichtBauen(art, Firmenindex());
    }
    bool MarktforschungBestellt() override { return berichte_.MarktforschungBestellt(Firmenindex()); }
    const TUNParameter& Firma() override { return berichte_.Sp().UNParameter(berichte_.Slot(), Firmenindex()); }
    const TPeriodenData& Startdaten() override { return berichte_.Sp().Startdaten(berichte_.Slot()); }

    // The name proposed for a print of the checked reports to a file.
    QString Druckdatei(const Berichtsauswahl& angekreuzt) {
        return Druckdateiname(berichte_.Angaben().Kurs, berichte_.Sp().PeriodeDerBerichte(berichte_.Slot()),
                              Firmenindex(), angekreuzt);
    }

private:
    int Firmenindex() { return berichte_.Sp().AktuellesUnternehmen(); }
    Spielberichte berichte_;
};
