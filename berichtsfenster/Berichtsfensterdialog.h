// The screen window of a report window: caption, business year (220) and
// company (221) above the read-only text field with the kind's tab stops,
// lecturer (222) and venue (223) below it, and "&OK" (1), which closes it.
// Modeless; it destroys itself when closed.
#pragma once

#include <QDialog>
#include <QString>
#include <array>

#include "berichtsfenster/Berichtsfensterarten.h"

class QPlainTextEdit;

class Berichtsfensterdialog : public QDialog {
    Q_OBJECT
public:
    // kopf: business year, company, lecturer, venue; text: the report text;
    // all UTF-8 with plain line ends.
    Berichtsfensterdialog(QWidget* eltern, const Berichtsfensterart& art, const std::array<QString, 4>& kopf,
                          const QString& text);

    QPlainTextEdit* Textfeld() const { return textfeld_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QPlainTextEdit* textfeld_ = nullptr;
    bool zentriert_ = false;
};
