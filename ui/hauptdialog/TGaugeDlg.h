// The small window with a progress bar shown while the period slots of a
// simulation are created; it has no buttons and goes when the work is done.
#pragma once

#include <functional>

#include "model/Ergebnis.h"
#include "spiel/Startangaben.h"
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

// Runs arbeit while the window shows its progress: the window is on the
// screen and painted before arbeit begins, painted anew at each step arbeit
// reports (before the step's work), and goes when arbeit ends.
Ergebnis MitFortschritt(QWidget* eltern, const std::function<Ergebnis(const Fortschritt&)>& arbeit);
