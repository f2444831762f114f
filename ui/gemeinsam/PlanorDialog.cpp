// Centring and sizing of the dialogs.
#include "PlanorDialog.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "Steuerelemente.h"

PlanorDialog::PlanorDialog(QWidget* eltern, const QString& titel) : QDialog(eltern) {
    setWindowTitle(titel);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

QPushButton* PlanorDialog::Knopf(int id) const { return findChild<QPushButton*>(Kennung(id)); }

void PlanorDialog::GroesseFestlegen(int breite, int hoehe) {
    setFixedSize(Einheiten().Groesse(breite, hoehe).expandedTo(sizeHint()));
}

void PlanorDialog::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Centred on the screen the dialog opens on, size unchanged.
    QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!bildschirm) return;
    const QRect flaeche = bildschirm->availableGeometry();
    move(flaeche.x() + flaeche.width() / 2 - width() / 2, flaeche.y() + flaeche.height() / 2 - height() / 2);
}
