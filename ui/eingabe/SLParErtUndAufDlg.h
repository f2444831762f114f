// The extraordinary income and expenses of the six companies in one period.
#pragma once

#include "PlanorParDialog.h"

class SLParErtUndAufDlg : public PlanorParDialog {
    Q_OBJECT
public:
    explicit SLParErtUndAufDlg(QWidget* eltern);
};
