// Centring and sizing of the dialogs, and the placing of a template's
// controls.
#include "PlanorDialog.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "Steuerelemente.h"

// Sizes a dialog in units of its font, places a template's controls by hand and centres the dialog
// when it is shown. Gruppe() and TextPlatzieren() both go through Platzieren(), which sets the
// geometry and records the rectangle. Pixels are computed at the time of each call, so the font
// has to be set before.
PlanorDialog::PlanorDialog(QWidget* eltern, const QString& titel) : QDialog(eltern) {
    setWindowTitle(titel);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

QPushButton* PlanorDialog::Knopf(int id) const { return findChild<QPushButton*>(Kennung(id)); }

void PlanorDialog::GroesseFestlegen(int breite, int hoehe) {
    // The larger value wins in each direction: 300 x 200 pixels against a layout hint of 320 x 180
    // give 320 x 200.
    setFixedSize(Einheiten().Groesse(breite, hoehe).expandedTo(sizeHint()));
}

void PlanorDialog::VorlageFestlegen(int breite, int hoehe) {
    vorlagengroesse_ = QSize(breite, hoehe);
    setFixedSize(Einheiten().Groesse(breite, hoehe));
}

void PlanorDialog::Platzieren(QWidget* element, const Vorlagenrechteck& rechteck) {
    element->setGeometry(Einheiten().Rechteck(rechteck));
    // A control placed again keeps its entry and its position in the order; only the rectangle
    // changes.
    for (Platz& p : vorlage_) {
        if (p.Element == element) {
            p.Rechteck = rechteck;
            return;
        }
    }
    vorlage_.push_back({element, rechteck});
}

QGroupBox* PlanorDialog::Gruppe(const QString& titel, const Vorlagenrechteck& rechteck) {
    auto* gruppe = new QGroupBox(titel, this);
    Platzieren(gruppe, rechteck);
    return gruppe;
}

QLabel* PlanorDialog::TextPlatzieren(const QString& text, const Vorlagenrechteck& rechteck, Qt::Alignment ausrichtung) {
    auto* label = new QLabel(text, this);
    label->setAlignment(ausrichtung | Qt::AlignVCenter);
    Platzieren(label, rechteck);
    return label;
}

void PlanorDialog::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Centred on the screen the dialog opens on, size unchanged.
    QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!bildschirm) return;
    const QRect flaeche = bildschirm->availableGeometry();
    move(flaeche.x() + flaeche.width() / 2 - width() / 2, flaeche.y() + flaeche.height() / 2 - height() / 2);
}
