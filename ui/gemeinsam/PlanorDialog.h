// The base of every dialog: centred on the screen and sized from dialog
// units.
#pragma once

#include <QDialog>
#include <QString>

#include "Dialogeinheiten.h"

class QPushButton;

class PlanorDialog : public QDialog {
    Q_OBJECT
public:
    // The push button with the given id among the dialog's controls.
    QPushButton* Knopf(int id) const;

protected:
    PlanorDialog(QWidget* eltern, const QString& titel);

    Dialogeinheiten Einheiten() const { return Dialogeinheiten(font()); }
    // Fixes the size given in dialog units, grown where the layout needs more.
    void GroesseFestlegen(int breite, int hoehe);
    void showEvent(QShowEvent* ereignis) override;
};
