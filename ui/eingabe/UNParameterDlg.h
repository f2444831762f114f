// The decisions one company handed in for one period.
#pragma once

#include <string>

#include "PlanorParDialog.h"

class QLabel;
class QLineEdit;

class UNParameterDlg : public PlanorParDialog {
    Q_OBJECT
public:
    explicit UNParameterDlg(QWidget* eltern);

    // The company's number, 1 to 6, in the bottom bar.
    void UnternehmenZeigen(int nummer);
    // The team's name beside it (UTF-8), as shown and as typed.
    void TeamZeigen(const std::string& name);
    std::string Team() const;

private:
    QLabel* unternehmen_ = nullptr;
    QLineEdit* team_ = nullptr;
};
