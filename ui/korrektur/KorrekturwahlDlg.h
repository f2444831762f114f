// The choice before a correction of a closed period or a what-if copy: which
// closed period, and whose inputs, a company's decisions or the game
// leader's data.
#pragma once

#include "ui/gemeinsam/PlanorDialog.h"

class QRadioButton;

class KorrekturwahlDlg : public PlanorDialog {
    Q_OBJECT
public:
    // The periods 0 to abgeschlossen - 1 are closed and can be chosen, the
    // companies 1 to anzahl; the last closed period and company 1 are
    // chosen to begin with.
    KorrekturwahlDlg(QWidget* eltern, const QString& titel, int abgeschlossen, int anzahl);

    int Periode() const;
    // The company index, or -1 for the game leader's data.
    int Unternehmen() const;

private:
    QRadioButton* perioden_[7] = {};
    QRadioButton* unternehmen_[6] = {};
};
