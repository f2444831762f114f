// Layout of the choice before a correction.
#include "KorrekturwahlDlg.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "KorrekturwahlDlgKennungen.h"
#include "spiel/Periodennamen.h"
#include "ui/gemeinsam/Steuerelemente.h"
#include "ui/gemeinsam/Tabgruppe.h"

// Asks for one closed period and for whose inputs are meant, in two independent groups of radio
// buttons. The constructor builds the full set of buttons, disables those beyond abgeschlossen and
// anzahl, and checks a starting choice in each group. Periode and Unternehmen read the answer back
// from the buttons' checked state, so the dialog object must still exist when they are called.
KorrekturwahlDlg::KorrekturwahlDlg(QWidget* eltern, const QString& titel, int abgeschlossen, int anzahl)
    : PlanorDialog(eltern, titel) {
    auto* spalten = new QVBoxLayout(this);
    spalten->addWidget(new QLabel(QStringLiteral("Welche Eingaben welcher abgeschlossenen Periode?"), this));
    auto* inhalt = new QHBoxLayout;
    spalten->addLayout(inhalt);

    auto* perioden = new QGroupBox(QStringLiteral("Periode:"), this);
    inhalt->addWidget(perioden);
    auto* p = new QVBoxLayout(perioden);
    // Buttons in one QButtonGroup exclude one another, so a choice here leaves the other group
    // alone.
    auto* periodengruppe = new QButtonGroup(this);
    for (int k = 0; k < 7; ++k) {
        // Each period as the main dialog numbers it and as its reports head
        // it.
        auto* knopf = new QRadioButton(
            QStringLiteral("%1 (%2)").arg(k).arg(QString::fromStdString(Periodenbezeichnung(k))), this);
        knopf->setObjectName(Kennung(korrekturwahl::Periodenknopf(k)));
        // With abgeschlossen 3, the periods 0, 1 and 2 are enabled and 2 starts checked. With 0,
        // no period is enabled or checked.
        knopf->setEnabled(k < abgeschlossen);
        knopf->setChecked(k == abgeschlossen - 1);
        periodengruppe->addButton(knopf);
        p->addWidget(knopf);
        perioden_[k] = knopf;
    }

    auto* eingaben = new QGroupBox(QStringLiteral("Eingaben:"), this);
    inhalt->addWidget(eingaben);
    auto* e = new QVBoxLayout(eingaben);
    auto* eingabengruppe = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        auto* knopf = new QRadioButton(QStringLiteral("Unternehmen %1").arg(i + 1), this);
        knopf->setObjectName(Kennung(korrekturwahl::Unternehmensknopf(i)));
        // The index counts from 0, the caption from 1: with anzahl 4, the indices 0 to 3 are
        // enabled, shown as "Unternehmen 1" to "Unternehmen 4".
        knopf->setEnabled(i < anzahl);
        knopf->setChecked(i == 0);
        eingabengruppe->addButton(knopf);
        e->addWidget(knopf);
        unternehmen_[i] = knopf;
    }
    // Shares the group of the companies, so checking it unchecks the company. It is not entered in
    // unternehmen_, which is how Unternehmen comes to return -1 for it.
    auto* spielleitung = new QRadioButton(QStringLiteral("Spielleitungsdaten"), this);
    spielleitung->setObjectName(Kennung(korrekturwahl::Spielleitung));
    eingabengruppe->addButton(spielleitung);
    e->addWidget(spielleitung);

    // Tab stops once in each group, at its checked button.
    TabgruppeBilden(periodengruppe->buttons());
    TabgruppeBilden(eingabengruppe->buttons());

    auto* fuss = new QHBoxLayout;
    spalten->addLayout(fuss);
    fuss->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(Kennung(korrekturwahl::Ok));
    ok->setDefault(true);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen->setObjectName(Kennung(korrekturwahl::Abbrechen));
    fuss->addWidget(ok);
    fuss->addWidget(abbrechen);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

int KorrekturwahlDlg::Periode() const {
    for (int k = 0; k < 7; ++k)
        if (perioden_[k]->isChecked()) return k;
    // Reached when no period is checked, as with abgeschlossen 0; the caller cannot tell this from
    // a chosen period 0.
    return 0;
}

int KorrekturwahlDlg::Unternehmen() const {
    for (int i = 0; i < 6; ++i)
        if (unternehmen_[i]->isChecked()) return i;
    return -1;
}
