// The game leader's parameters of one period: market, administration,
// production, personnel, weaving machines, buildings, interest and taxes.
#pragma once

#include "PlanorParDialog.h"

class QLineEdit;
class QScrollBar;

class SLParameterDlg : public PlanorParDialog {
    Q_OBJECT
public:
    explicit SLParameterDlg(QWidget* eltern);

    // The five elasticities the scroll bar offers, from the "+" end (position
    // 0) to the "-" end (position 4), as edit 102 shows them.
    static const QString Elastizitaeten[5];

signals:
    // Button 237: the extraordinary income and expenses are entered in a
    // dialog of their own, which the main dialog opens.
    void ErtraegeUndAufwendungen();

private:
    void ElastizitaetZeigen(const QString& text);

    QScrollBar* elastizitaet_ = nullptr;
    QLineEdit* elastizitaetText_ = nullptr;
};
