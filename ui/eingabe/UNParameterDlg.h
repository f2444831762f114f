// The decisions one company handed in for one period.
#pragma once

#include "PlanorParDialog.h"

class QLabel;

class UNParameterDlg : public PlanorParDialog {
    Q_OBJECT
public:
    explicit UNParameterDlg(QWidget* eltern);

    // The company's number, 1 to 6, in the bottom bar.
    void UnternehmenZeigen(int nummer);

private:
    QLabel* unternehmen_ = nullptr;
};
