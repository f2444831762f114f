// The information box about the program: its picture and the thanks.
#pragma once

#include "ui/gemeinsam/PlanorDialog.h"

class TAboutDlg : public PlanorDialog {
    Q_OBJECT
public:
    explicit TAboutDlg(QWidget* eltern);
};
