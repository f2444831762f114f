// Showing the checked reports in the cached windows of the current period
// and company: what "&Anzeigen..." does. An open window is only brought to
// the front and keeps its text; a closed one is filled anew and shown.
#pragma once

#include "Berichtsfenstercache.h"
#include "model/Meldungen.h"
#include "ui/gemeinsam/Berichtsauswahl.h"
#include "ui/gemeinsam/Berichtsquelle.h"

class QWidget;

class Berichtsanzeige {
public:
    Berichtsanzeige(Berichtsfenstercache& fenster, Meldungen& meldungen, QWidget* eltern)
        : fenster_(fenster), meldungen_(meldungen), eltern_(eltern) {}

    // periode: the main dialog's current period (whose windows are used),
    // firma: its current company; the reports come from quelle.
    void Zeigen(const Berichtsauswahl& angekreuzt, int periode, int firma, Berichtsquelle& quelle);

private:
    Berichtsfenstercache& fenster_;
    Meldungen& meldungen_;
    QWidget* eltern_;
};
