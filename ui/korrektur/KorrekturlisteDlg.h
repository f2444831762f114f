// What a correction changes, shown before it is made: the game's list of
// the corrected inputs, the figures before and after and the warnings, with
// the choice to make the correction or leave it.
#pragma once

#include "ui/gemeinsam/PlanorDialog.h"

class KorrekturlisteDlg : public PlanorDialog {
    Q_OBJECT
public:
    // liste is the game's text (UTF-8); uebernehmen the caption of the
    // button that makes the correction.
    KorrekturlisteDlg(QWidget* eltern, const QString& titel, const std::string& liste, const QString& uebernehmen);
};
