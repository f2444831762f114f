// The setup dialog: continue the simulation in the folder, or begin a new one
// with the number of companies, the initial situation kept or modified, and
// the names of the lecturer and the venue. Both ways ask before they close.
#pragma once

#include <QString>
#include <functional>

#include "EinrichtenDlgKennungen.h"
#include "spiel/Startangaben.h"
#include "ui/gemeinsam/PlanorDialog.h"

class Meldungen;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

class EinrichtenDlg : public PlanorDialog {
    Q_OBJECT
public:
    // The way the dialog was left, the result of exec(): a new simulation,
    // a continuation, nothing; each the id of the button that closes it so.
    enum Ausgang { Neu = einrichten::Ok, Fortsetzung = einrichten::Fortsetzung, Abbruch = einrichten::Abbrechen };

    // Picks another simulation folder, starting from the one shown; an empty
    // answer keeps it.
    using Ordnerwahl = std::function<QString(QWidget* eltern, const QString& ordner)>;

    EinrichtenDlg(QWidget* eltern, Meldungen& meldungen, const QString& ordner, Ordnerwahl ordnerwahl = {});

    // The data collected at the last attempt to close.
    int AnzahlUnternehmen() const { return anzahl_; }
    const QString& Dozent() const { return dozent_; }
    const QString& Veranstaltungsort() const { return ort_; }
    bool Beibehalten() const { return beibehalten_; }
    const QString& Ordner() const { return ordner_; }

    void reject() override { done(Abbruch); }

private:
    void Umschalten();
    void Schliessen(Ausgang ausgang);
    void AngabenLesen();
    QString Frage() const;
    void OrdnerWaehlen();

    Meldungen& meldungen_;
    Ordnerwahl ordnerwahl_;
    QWidget* untererTeil_ = nullptr;
    QLineEdit* ordnerzeile_ = nullptr;
    QLineEdit* dozentEdit_ = nullptr;
    QLineEdit* ortEdit_ = nullptr;
    QRadioButton* anzahlKnoepfe_[HoechstzahlUnternehmen]{};
    QRadioButton* beibehaltenKnopf_ = nullptr;

    bool aufgeklappt_ = false;
    bool beibehalten_ = true;
    int anzahl_ = HoechstzahlUnternehmen;
    QString dozent_;
    QString ort_;
    QString ordner_;
};
