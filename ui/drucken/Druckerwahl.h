// The printer dialog of a print job: printer, copies, Qt's print to a PDF
// file; tests put one of their own in its place.
#pragma once

class QPrinter;
class QString;
class QWidget;

class Druckerwahl {
public:
    virtual ~Druckerwahl() = default;
    // Sets the printer up; false when the user cancels. dateiname is the
    // name proposed for a print to a file.
    virtual bool Waehlen(QPrinter& drucker, QWidget* eltern, const QString& dateiname) = 0;
};
