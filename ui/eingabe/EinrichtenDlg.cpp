// Layout and confirmation of the setup dialog.
#include "EinrichtenDlg.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/Meldungen.h"
#include "ui/gemeinsam/Steuerelemente.h"
#include "ui/gemeinsam/Tabgruppe.h"

namespace {

// Builds the setup dialog and turns each way of leaving it into a result code for exec(). One
// flag, aufgeklappt_, decides which way is open: Umschalten flips it and keeps the buttons and the
// lower part in step with it. OK and the continuation button go through Schliessen, which copies
// the controls into members, asks a question built from them and closes only on a yes. The getters
// therefore give the state of the last attempt, except for the folder, which changes as soon as
// one is picked.
const QString aufklappen = QStringLiteral("Neue Simulation beginnen >>");
const QString zuklappen = QStringLiteral("Zurück <<");

// The chooser used when the constructor is given none. A cancelled dialog yields an empty string,
// which OrdnerWaehlen takes as no change.
QString OrdnerImDialogWaehlen(QWidget* eltern, const QString& ordner) {
    return QFileDialog::getExistingDirectory(eltern, QStringLiteral("Simulationsordner wählen"), ordner);
}

}  // namespace

EinrichtenDlg::EinrichtenDlg(QWidget* eltern, Meldungen& meldungen, const QString& ordner, Ordnerwahl ordnerwahl)
    : PlanorDialog(eltern, QStringLiteral("Einrichten...")),
      meldungen_(meldungen),
      ordnerwahl_(ordnerwahl ? std::move(ordnerwahl) : Ordnerwahl(OrdnerImDialogWaehlen)),
      ordner_(ordner) {
    const Dialogeinheiten du = Einheiten();
    auto* spalten = new QVBoxLayout(this);
    // The fixed size constraint ties the window to the layout's size hint, so showing or hiding
    // the lower part grows or shrinks the dialog. Without it the window would keep its height
    // after collapsing.
    spalten->setSizeConstraint(QLayout::SetFixedSize);

    // The top part: the two ways and the folder they work in.
    auto* oben = new QWidget(this);
    // The top part lies inside the layout's margins, so both are taken off the 222 units; the left
    // margin stands for the right one too.
    oben->setMinimumWidth(du.X(222) - 2 * spalten->contentsMargins().left());
    auto* obenRaster = new QGridLayout(oben);
    obenRaster->setContentsMargins(0, 0, 0, 0);
    auto* wege = new QGroupBox(oben);
    auto* wegeSpalte = new QVBoxLayout(wege);
    // Each button gets its object name from its id, and Umschalten later asks for the buttons by
    // the same ids.
    auto knopf = [this](QLayout* ort, int id, const QString& text) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(Kennung(id));
        ort->addWidget(k);
        return k;
    };
    QPushButton* neu = knopf(wegeSpalte, einrichten::Aufklappen, aufklappen);
    QPushButton* fortsetzen =
        knopf(wegeSpalte, einrichten::Fortsetzung, QStringLiteral("Fortsetzung einer Simulation"));
    auto* bestaetigen = new QGroupBox(oben);
    auto* bestaetigenSpalte = new QVBoxLayout(bestaetigen);
    QPushButton* ok = knopf(bestaetigenSpalte, einrichten::Ok, QStringLiteral("&OK"));
    QPushButton* abbrechen = knopf(bestaetigenSpalte, einrichten::Abbrechen, QStringLiteral("&Abbrechen"));
    ok->setDefault(true);
    obenRaster->addWidget(wege, 0, 0);
    obenRaster->addWidget(bestaetigen, 0, 1);
    obenRaster->setColumnStretch(0, 3);
    obenRaster->setColumnStretch(1, 2);

    auto* ordnerLeiste = new QHBoxLayout;
    ordnerzeile_ = new QLineEdit(ordner_, oben);
    ordnerzeile_->setObjectName(QStringLiteral("ordner"));
    ordnerzeile_->setReadOnly(true);
    ordnerzeile_->setAccessibleName(QStringLiteral("Simulationsordner"));
    ordnerzeile_->setToolTip(ordner_);
    ordnerLeiste->addWidget(ordnerzeile_);
    auto* ordnerKnopf = new QPushButton(QStringLiteral("Ordner..."), this);
    ordnerKnopf->setObjectName(QStringLiteral("ordnerWaehlen"));
    ordnerLeiste->addWidget(ordnerKnopf);
    obenRaster->addLayout(ordnerLeiste, 1, 0, 1, 2);
    spalten->addWidget(oben);

    // The lower part: the data of a new simulation.
    untererTeil_ = new QWidget(this);
    auto* untenSpalte = new QVBoxLayout(untererTeil_);
    untenSpalte->setContentsMargins(0, 0, 0, 0);
    auto* neuGruppe = new QGroupBox(QStringLiteral("Neue Simulation beginnen"), untererTeil_);
    auto* neuSpalte = new QVBoxLayout(neuGruppe);
    auto* anzahlGruppe = new QGroupBox(QStringLiteral("Anzahl der Teilnehmenden"), neuGruppe);
    auto* anzahlZeile = new QHBoxLayout(anzahlGruppe);
    anzahlZeile->addWidget(new QLabel(QStringLiteral("Unternehmen"), anzahlGruppe));
    auto* anzahlWahl = new QButtonGroup(this);
    // Index i stands for i + 1 companies: index 0 gets the id Anzahlknopf(1) = 312, index 5 gets
    // 317. AngabenLesen relies on the same shift.
    for (int i = 0; i < HoechstzahlUnternehmen; ++i) {
        anzahlKnoepfe_[i] = new QRadioButton(QString::number(i + 1), anzahlGruppe);
        anzahlKnoepfe_[i]->setObjectName(Kennung(einrichten::Anzahlknopf(i + 1)));
        anzahlWahl->addButton(anzahlKnoepfe_[i]);
        anzahlZeile->addWidget(anzahlKnoepfe_[i]);
    }
    neuSpalte->addWidget(anzahlGruppe);
    auto* namenGruppe = new QGroupBox(QStringLiteral("Name(n):"), neuGruppe);
    auto* namenRaster = new QGridLayout(namenGruppe);
    auto namensEdit = [&](int zeile, int id, const QString& beschriftung) {
        auto* edit = new QLineEdit(namenGruppe);
        edit->setObjectName(Kennung(id));
        // Qt enforces the limit on pasted text as well, so the names handed out have at most 49
        // characters.
        edit->setMaxLength(49);
        auto* label = new QLabel(beschriftung, namenGruppe);
        label->setBuddy(edit);
        namenRaster->addWidget(label, zeile, 0);
        namenRaster->addWidget(edit, zeile, 1);
        return edit;
    };
    dozentEdit_ = namensEdit(0, einrichten::Dozent, QStringLiteral("des/der Dozenten:"));
    ortEdit_ = namensEdit(1, einrichten::Veranstaltungsort, QStringLiteral("des Veranstaltungsortes:"));
    neuSpalte->addWidget(namenGruppe);
    untenSpalte->addWidget(neuGruppe);

    auto* ausgangGruppe = new QGroupBox(QStringLiteral("Ausgangslösung"), untererTeil_);
    auto* ausgangSpalte = new QVBoxLayout(ausgangGruppe);
    beibehaltenKnopf_ = new QRadioButton(QStringLiteral("Vordefinierte Ausgangslösung beibehalten?"), ausgangGruppe);
    beibehaltenKnopf_->setObjectName(Kennung(einrichten::Beibehalten));
    auto* modifizieren =
        new QRadioButton(QStringLiteral("Ausgangslösung modifizieren und neu berechnen?"), ausgangGruppe);
    modifizieren->setObjectName(Kennung(einrichten::Modifizieren));
    ausgangSpalte->addWidget(beibehaltenKnopf_);
    ausgangSpalte->addWidget(modifizieren);
    untenSpalte->addWidget(ausgangGruppe);
    spalten->addWidget(untererTeil_);

    // The whole dialog is 240 units high; the lower part takes what the top
    // part leaves of it.
    spalten->activate();
    // Measured while the lower part is not yet hidden and after the layout was activated, so that
    // margins and spacing are settled. The top margin counts twice, for the bottom one as well.
    untererTeil_->setMinimumHeight(du.Y(240) - oben->sizeHint().height() - spalten->spacing() -
                                   2 * spalten->contentsMargins().top());

    connect(neu, &QPushButton::clicked, this, &EinrichtenDlg::Umschalten);
    connect(fortsetzen, &QPushButton::clicked, this, [this] { Schliessen(Fortsetzung); });
    connect(ok, &QPushButton::clicked, this, [this] { Schliessen(Neu); });
    // Cancelling skips AngabenLesen and the question, just as reject() does for Escape, so the
    // getters keep what an earlier attempt left in them.
    connect(abbrechen, &QPushButton::clicked, this, [this] { done(Abbruch); });
    connect(ordnerKnopf, &QPushButton::clicked, this, &EinrichtenDlg::OrdnerWaehlen);

    // Opens collapsed, with six companies and the initial situation kept.
    anzahlKnoepfe_[HoechstzahlUnternehmen - 1]->setChecked(true);
    beibehaltenKnopf_->setChecked(true);
    TabgruppeBilden(anzahlWahl->buttons());
    TabgruppeBilden({beibehaltenKnopf_, modifizieren});
    // The hidden part and the disabled OK button must match the initial false of aufgeklappt_,
    // because Umschalten only flips from the state it finds.
    untererTeil_->hide();
    ok->setEnabled(false);
}

// OK and the continuation button are enabled in turn, never together, so the way confirmed is the
// one on view. What was typed in the lower part survives collapsing, since the controls are only
// hidden.
void EinrichtenDlg::Umschalten() {
    aufgeklappt_ = !aufgeklappt_;
    Knopf(einrichten::Aufklappen)->setText(aufgeklappt_ ? zuklappen : aufklappen);
    Knopf(einrichten::Ok)->setEnabled(aufgeklappt_);
    Knopf(einrichten::Fortsetzung)->setEnabled(!aufgeklappt_);
    untererTeil_->setVisible(aufgeklappt_);
    // Applies the new size hint at once instead of waiting for the event loop to process the
    // layout request.
    layout()->activate();
}

// Reads the lower part even while it is hidden, so a continuation collects these values too. The
// radio buttons are exclusive, so one index at most matches: index 3 gives four companies. With
// none checked, anzahl_ would keep its value.
void EinrichtenDlg::AngabenLesen() {
    beibehalten_ = beibehaltenKnopf_->isChecked();
    for (int i = 0; i < HoechstzahlUnternehmen; ++i)
        if (anzahlKnoepfe_[i]->isChecked()) anzahl_ = i + 1;
    dozent_ = dozentEdit_->text();
    ort_ = ortEdit_->text();
}

// Builds the question from the members and not from the controls, so AngabenLesen has to run
// first. It chooses the text by aufgeklappt_, which agrees with the button pressed because the
// other one is disabled.
QString EinrichtenDlg::Frage() const {
    if (!aufgeklappt_)
        return QStringLiteral("Sie wollen eine alte unterbrochene Simulation fortsetzen.") +
               QStringLiteral("\n\nSind Sie sicher?");
    return QStringLiteral("Sie wählten ") + QString::number(anzahl_) + QStringLiteral(" Unternehmen.\n\n") +
           QStringLiteral("Ausgangsdaten ") +
           (beibehalten_ ? QStringLiteral("beibehalten") : QStringLiteral("modifizieren")) +
           QStringLiteral("\n\nDozent: ") + dozent_ + QStringLiteral("\nVeranstaltungsort: ") + ort_ +
           QStringLiteral("\n\nDiese Angaben sind unwideruflich!\n\n") +
           QStringLiteral("Sind die aktuellen Einstellungen richtig?");
}

// The result is the id of the closing button: 1 for a new simulation, 7 for a continuation.
// Callers must compare with Ausgang, since 7 is not Qt's Accepted although the user confirmed.
void EinrichtenDlg::Schliessen(Ausgang ausgang) {
    // The data are taken each time a close is attempted, also when the answer
    // is no.
    AngabenLesen();
    const Antwort antwort = meldungen_.Zeigen(Frage().toStdString(), "Warnung", Symbol::Frage, Knoepfe::JaNein);
    // Any answer but yes leaves the dialog open with its entries untouched, so they can be
    // corrected and confirmed again.
    if (antwort == Antwort::Ja) done(ausgang);
}

// Takes effect without confirmation: Ordner() returns the new folder even if the dialog is
// cancelled afterwards.
void EinrichtenDlg::OrdnerWaehlen() {
    const QString gewaehlt = ordnerwahl_(this, ordner_);
    if (gewaehlt.isEmpty()) return;
    ordner_ = gewaehlt;
    ordnerzeile_->setText(ordner_);
    // The tooltip must follow the line, as it shows the whole path where the edit is too narrow
    // for it.
    ordnerzeile_->setToolTip(ordner_);
}
