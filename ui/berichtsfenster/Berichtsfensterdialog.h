// The screen window of a report window: caption, business year (220) and
// company (221) above the read-only text field with the kind's tab stops,
// lecturer (222) and venue (223) below it, and "&OK" (1), which closes it.
// Modeless, centred on the screen like every dialog; it destroys itself when
// closed.
#pragma once

#include <QString>
#include <array>

#include "spiel/Berichtsarten.h"
#include "ui/gemeinsam/PlanorDialog.h"

class QPlainTextEdit;

class Berichtsfensterdialog : public PlanorDialog {
    Q_OBJECT
public:
    // kopf: business year, company, lecturer, venue; text: the report text
    // as the report gives it; all UTF-8.
    Berichtsfensterdialog(QWidget* eltern, Berichtsart art, const std::array<QString, 4>& kopf, const QString& text);

protected:
    // The text goes into the field when the window is first shown, set to
    // fit the field as it then stands.
    void showEvent(QShowEvent* ereignis) override;

private:
    Berichtsart art_;
    QPlainTextEdit* feld_ = nullptr;
    QString text_;
    bool gefuellt_ = false;
};
