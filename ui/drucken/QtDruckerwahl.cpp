// Qt's printer dialog for the reports.
#include "QtDruckerwahl.h"

#include <QPrintDialog>
#include <QPrinter>

bool QtDruckerwahl::Waehlen(QPrinter& drucker, QWidget* eltern) {
    QPrintDialog dialog(&drucker, eltern);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setMinMax(0, 0);
    return dialog.exec() == QDialog::Accepted;
}
