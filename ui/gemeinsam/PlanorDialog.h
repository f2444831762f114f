// The base of every dialog: centred on the screen and sized from dialog
// units; a dialog built from a template places each control at its
// template's rectangle.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "Dialogeinheiten.h"

class QGroupBox;
class QLabel;
class QPushButton;

class PlanorDialog : public QDialog {
    Q_OBJECT
public:
    // The push button with the given id among the dialog's controls.
    QPushButton* Knopf(int id) const;

    // Every control placed from the template, with its rectangle there, in
    // the order placed; the template's size (both in dialog units, empty for
    // a dialog laid out otherwise).
    struct Platz {
        QWidget* Element;
        Vorlagenrechteck Rechteck;
    };
    const std::vector<Platz>& Vorlage() const { return vorlage_; }
    QSize Vorlagengroesse() const { return vorlagengroesse_; }

protected:
    PlanorDialog(QWidget* eltern, const QString& titel);

    Dialogeinheiten Einheiten() const { return Dialogeinheiten(font()); }
    // Fixes the size given in dialog units, grown where the layout needs more.
    void GroesseFestlegen(int breite, int hoehe);
    // A dialog from a template: its size in dialog units, exactly.
    void VorlageFestlegen(int breite, int hoehe);
    // Puts element at its template rectangle (again, for one placed before).
    void Platzieren(QWidget* element, const Vorlagenrechteck& rechteck);
    // A group frame with its caption, and a text (its lines broken where it
    // has line ends), both placed; controls placed after a group lie over it.
    QGroupBox* Gruppe(const QString& titel, const Vorlagenrechteck& rechteck);
    QLabel* TextPlatzieren(const QString& text, const Vorlagenrechteck& rechteck,
                           Qt::Alignment ausrichtung = Qt::AlignLeft);
    void showEvent(QShowEvent* ereignis) override;

private:
    std::vector<Platz> vorlage_;
    QSize vorlagengroesse_;
};
