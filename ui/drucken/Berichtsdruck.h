// Printing the selected reports of the selected period and company, one
// report per page in the print order, in one print job with the printer
// dialog first: what "&Drucken..." does. The main dialog owns one of these
// (and so one printer, made when it is first needed) for the whole run of
// the program.
#pragma once

#include <QPrinter>
#include <QString>
#include <memory>

#include "Druckerwahl.h"
#include "Druckliste.h"
#include "Seitenquelle.h"
#include "model/Meldungen.h"
#include "ui/gemeinsam/Berichtsauswahl.h"
#include "ui/gemeinsam/Berichtsquelle.h"

class QWidget;

// The file name proposed for a print of the checked reports to a file: the
// course (made safe for file names), the period the reports show, and the
// company where company reports are among them, else the game leader
// ("kurs1_Periode2_Unternehmen3.pdf", "kurs1_Periode2_Spielleitung.pdf").
QString Druckdateiname(const std::string& kurs, int periode, int unternehmen, const Berichtsauswahl& angekreuzt);

class Berichtsdruck final : private Seitenquelle {
public:
    Berichtsdruck(Meldungen& meldungen, QWidget* eltern);

    // Prints the checked reports from quelle in one job titled titel, after
    // wahl (the printer dialog, which proposes dateiname for a print to a
    // file) has set the printer up. With nothing checked it says so and
    // starts no job.
    void Drucken(const Berichtsauswahl& angekreuzt, Berichtsquelle& quelle, const QString& titel,
                 const QString& dateiname, Druckerwahl& wahl);

private:
    // The printer, with the settings of the last job; made at the first
    // job, since making it loads the system's printing service.
    QPrinter& Drucker();
    void SeiteDrucken(QPainter& maler, QSizeF groesse) override;

    Meldungen& meldungen_;
    QWidget* eltern_;
    std::unique_ptr<QPrinter> drucker_;
    Druckliste liste_;
    Berichtsauswahl auswahl_;
    Berichtsquelle* quelle_ = nullptr;
};
