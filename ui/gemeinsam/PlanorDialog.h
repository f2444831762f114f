// The bases of the input dialogs: every dialog is centred on the screen and
// sized from dialog units; a parameter dialog also shows the period of its
// record, binds its controls to record fields and has OK and "Abbruch".
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "Dialogeinheiten.h"
#include "ui/eingabe/Feldtexte.h"

class QBoxLayout;
class QLabel;
class QLineEdit;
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

// What an edit lets be typed: digits, or digits and the decimal point. There
// is no sign, so no value of these dialogs can become negative.
enum class Filter { Ziffern, ZiffernPunkt };

class PlanorParDialog : public PlanorDialog {
    Q_OBJECT
public:
    // Shows the record's period in static 220.
    void PeriodeZeigen(int periode);
    // Puts the texts into the controls of their fields; fields not given keep
    // their text.
    void TexteFuellen(const Feldtexte& texte);
    // Every bound control's text, in the order the dialog reads them on OK.
    Feldtexte Texte() const;

protected:
    PlanorParDialog(QWidget* eltern, const QString& titel);

    // An edit of at most 9 characters with its filter, bound to feld.
    QLineEdit* Eingabe(int id, const char* feld, Filter filter);
    // Any other control bound to feld through its text.
    void Binden(std::string feld, std::function<QString()> lesen, std::function<void(const QString&)> setzen);
    // The bottom bar: "Periode:" with static 220, then the buttons OK (the
    // default) and "Abbruch" in the given order; returns the bar so that a
    // dialog can add its own display.
    QBoxLayout* Fussleiste(bool okZuerst);

private:
    struct Bindung {
        std::string Feld;
        std::function<QString()> Lesen;
        std::function<void(const QString&)> Setzen;
    };
    std::vector<Bindung> bindungen_;
    QLabel* periode_ = nullptr;
};
