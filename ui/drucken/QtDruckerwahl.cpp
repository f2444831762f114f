// Qt's printer dialog for the reports.
#include "QtDruckerwahl.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

void DateinamenVorschlagen(QPrinter& drucker, const QString& dateiname) {
    // The job's title ("... 'Spindora 2.0' Berichte") would lose its end to
    // the last point: "... 'Spindora 2.pdf".
    if (!drucker.outputFileName().isEmpty())
        drucker.setOutputFileName(QFileInfo(drucker.outputFileName()).dir().filePath(dateiname));
    else drucker.setDocName(dateiname);
}

bool QtDruckerwahl::Waehlen(QPrinter& drucker, QWidget* eltern, const QString& dateiname) {
    const QString titel = drucker.docName();
    DateinamenVorschlagen(drucker, dateiname);
    QPrintDialog dialog(&drucker, eltern);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setMinMax(0, 0);
    const bool gewaehlt = dialog.exec() == QDialog::Accepted;
    drucker.setDocName(titel);
    return gewaehlt;
}
