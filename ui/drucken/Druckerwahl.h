// The printer dialog of a print job: printer, copies, Qt's print to a PDF
// file; tests put one of their own in its place.
#pragma once

class QPrinter;
class QWidget;

class Druckerwahl {
public:
    virtual ~Druckerwahl() = default;
    // Sets the printer up; false when the user cancels.
    virtual bool Waehlen(QPrinter& drucker, QWidget* eltern) = 0;
};
