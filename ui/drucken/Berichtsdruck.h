// Printing the selected reports of the selected period and company, one
// report per page in the fixed order, in one print job with the printer
// dialog first: what "&Drucken..." does. The main dialog owns one of these
// (and so one printer, made when it is first needed) for the whole run of
// the program.
#pragma once

#include <QPrinter>
#include <QString>
#include <memory>

#include "Druckliste.h"
#include "TWndwPrintout.h"
#include "model/Meldungen.h"
#include "reports/TBericht.h"

class QWidget;

// The reports of the report slot for the main dialog's current company, and
// what their windows show above and below the text.
class Berichtsquelle {
public:
    virtual ~Berichtsquelle() = default;
    // The current company's record and the start data of the report slot.
    virtual const TUNParameter& Firma() = 0;
    virtual const TPeriodenData& Startdaten() = 0;
    // Report kind art (0..9 in the order of the report list); nullptr when
    // there is nothing to build it from.
    virtual std::unique_ptr<TBericht> BerichtBauen(int art) = 0;
    // Whether the current company ordered the market research report.
    virtual bool MarktforschungBestellt() = 0;
};

// The printer dialog: printer, copies, Qt's print to a PDF file. False when
// the user cancels.
class Druckerwahl {
public:
    virtual ~Druckerwahl() = default;
    virtual bool Waehlen(QPrinter& drucker, QWidget* eltern) = 0;
};

// Qt's printer dialog, without a page range (every page of a job is one of
// the reports selected).
class QtDruckerwahl final : public Druckerwahl {
public:
    bool Waehlen(QPrinter& drucker, QWidget* eltern) override;
};

class Berichtsdruck final : private Seitenquelle {
public:
    Berichtsdruck(Meldungen& meldungen, QWidget* eltern);

    // Prints the checked reports from quelle in one job titled titel, after
    // wahl (the printer dialog) has set the printer up. With nothing checked
    // it says so and starts no job.
    void Drucken(const Berichtsauswahl& angekreuzt, Berichtsquelle& quelle, const QString& titel, Druckerwahl& wahl);

    // The printer, with the settings of the last job; made at the first
    // call, since making it loads the system's printing service.
    QPrinter& Drucker();
    // The flags a cancelled job left pending (the next job clears them first).
    const Druckliste& Liste() const { return liste_; }

private:
    void SeiteDrucken(QPainter& maler, QSizeF groesse) override;

    Meldungen& meldungen_;
    QWidget* eltern_;
    std::unique_ptr<QPrinter> drucker_;
    Druckliste liste_;
    Berichtsauswahl auswahl_{};
    Berichtsquelle* quelle_ = nullptr;
};
