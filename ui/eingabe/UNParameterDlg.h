// The decisions one company handed in for one period.
#pragma once

#include "ui/gemeinsam/PlanorDialog.h"

class QLabel;

class UNParameterDlg : public PlanorParDialog {
    Q_OBJECT
public:
    explicit UNParameterDlg(QWidget* eltern);

    // Static 221: the company's number, 1 to 6.
    void UnternehmenZeigen(int nummer);

private:
    QLabel* unternehmen_ = nullptr;
};
