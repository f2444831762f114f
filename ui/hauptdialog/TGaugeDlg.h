// The small window with a progress bar shown while the period slots of a
// simulation are created; it has no buttons and goes when the work is done.
#pragma once

#include "ui/gemeinsam/PlanorDialog.h"

class QProgressBar;

class TGaugeDlg : public PlanorDialog {
    Q_OBJECT
public:
    explicit TGaugeDlg(QWidget* eltern);

    // p in percent, 0 to 100: the bar's value and its label "p%".
    void SetzeFortschritt(int p);

private:
    QProgressBar* balken_ = nullptr;
};
