// Qt's printer dialog, without a page range: every page of a job is one of
// the reports selected; a print to a file is offered under the name the
// program proposes.
#pragma once

#include "Druckerwahl.h"

class QtDruckerwahl final : public Druckerwahl {
public:
    bool Waehlen(QPrinter& drucker, QWidget* eltern, const QString& dateiname) override;
};

// Makes Qt's printer dialog propose dateiname for a print to a file: after a
// print to a file in the folder of that file, otherwise (as the dialog then
// names the file after the printer's document, cut at its last point) by
// naming the document so while the dialog is open; Waehlen gives the job its
// title back.
void DateinamenVorschlagen(QPrinter& drucker, const QString& dateiname);
