// Layout of the company decision dialog: where each decision stands.
#include "UNParameterDlg.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "UNParameterDlgKennungen.h"
#include "spiel/Startangaben.h"
#include "ui/gemeinsam/Steuerelemente.h"

UNParameterDlg::UNParameterDlg(QWidget* eltern)
    : PlanorParDialog(eltern, QStringLiteral("Unternehmensdaten..."), UNEingaben(), unparameter::Dialog) {
    auto* spalten = new QVBoxLayout(this);
    auto* inhalt = new QHBoxLayout;
    spalten->addLayout(inhalt);
    auto* links = new QVBoxLayout;
    inhalt->addLayout(links);
    auto gruppe = [this](QBoxLayout* spalte, const QString& titel) {
        auto* g = new QGroupBox(titel, this);
        spalte->addWidget(g);
        return new QGridLayout(g);
    };

    QGridLayout* r = gruppe(links, QStringLiteral("Absatz:"));
    Feldzeile(*r, 0, "Preis");
    Feldzeile(*r, 1, "Werbung");
    // The sales force is counted in travelling salesmen.
    QLabel* reisende = Feldzeile(*r, 2, "Vertrieb");
    reisende->setText(reisende->text() + QStringLiteral("\nHandelsreisender"));
    Feldzeile(*r, 3, "Marktforschung");

    r = gruppe(links, QStringLiteral("Entwicklung:"));
    Feldzeile(*r, 0, "Technologie");
    Feldzeile(*r, 1, "Oekologie");

    r = gruppe(links, QStringLiteral("Finanzen:"));
    Feldzeile(*r, 0, "Wertpapiere");
    Feldzeile(*r, 1, "GeplanteDivid");
    links->addStretch();

    auto* rechts = new QVBoxLayout;
    inhalt->addLayout(rechts);
    r = gruppe(rechts, QStringLiteral("Fertigung:"));
    Feldzeile(*r, 0, "Menge");
    Feldzeile(*r, 1, "ZukaufMenge");
    Feldzeile(*r, 2, "Investitionen");
    Feldzeile(*r, 3, "Desinvestitionen");
    Feldzeile(*r, 4, "Einstellung");
    Feldzeile(*r, 5, "Entlassung");
    Feldzeile(*r, 6, "Zusatzkosten");
    Feldzeile(*r, 7, "StundenProTag");
    rechts->addStretch();

    QBoxLayout* fuss = Fussleiste(false);
    unternehmen_ = new QLabel(this);
    unternehmen_->setObjectName(Kennung(unparameter::Unternehmen));
    unternehmen_->setMinimumWidth(Einheiten().X(10));
    fuss->insertWidget(2, Text(QStringLiteral("Unternehmen:"), this));
    fuss->insertWidget(3, unternehmen_);
    // The team's name, as lecturer and teams call the company.
    team_ = new QLineEdit(this);
    team_->setObjectName(Kennung(unparameter::Team));
    team_->setMaxLength(static_cast<int>(Namensgrenze));
    team_->setMinimumWidth(Einheiten().X(70));
    QLabel* teamtext = Text(QStringLiteral("&Team:"), this);
    teamtext->setBuddy(team_);
    fuss->insertWidget(4, teamtext);
    fuss->insertWidget(5, team_);
    // Tab reaches it after the last decision and before the buttons.
    setTabOrder(findChild<QWidget*>(Kennung(Zeile("Zusatzkosten").Steuerelement)), team_);
    setTabOrder(team_, findChild<QWidget*>(Kennung(unparameter::Abbruch)));
    spalten->addLayout(fuss);
    GroesseFestlegen(291, 207);
}

void UNParameterDlg::UnternehmenZeigen(int nummer) { unternehmen_->setText(QString::number(nummer)); }

void UNParameterDlg::TeamZeigen(const std::string& name) { team_->setText(QString::fromStdString(name)); }

std::string UNParameterDlg::Team() const { return team_->text().toStdString(); }
