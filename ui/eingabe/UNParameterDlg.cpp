// The template of the company decision dialog (291 x 207 dialog units): where
// each decision stands.
#include "UNParameterDlg.h"

#include <QLabel>
#include <QLineEdit>

#include "UNParameterDlgKennungen.h"
#include "spiel/Startangaben.h"
#include "ui/gemeinsam/Steuerelemente.h"

UNParameterDlg::UNParameterDlg(QWidget* eltern)
    : PlanorParDialog(eltern, QStringLiteral("Unternehmensdaten..."), UNEingaben(), unparameter::Dialog) {
    // Left column (x 4 to 155): sales, development, finance. The sales force
    // is counted in travelling salesmen, its unit over two lines.
    Gruppe(QStringLiteral("Absatz:"), {4, 1, 151, 74});
    const Spalten absatz{7, 36, 45, 30, 78, 62};
    Feldzeile(absatz, 13, "Preis");
    Feldzeile(absatz, 28, "Werbung");
    QLabel* reisende = Feldzeile(absatz, 44, "Vertrieb");
    reisende->setText(reisende->text() + QStringLiteral("\nHandelsreisender"));
    Platzieren(reisende, Neben(78, 62, 44, 2));
    Feldzeile(absatz, 60, "Marktforschung");
    Gruppe(QStringLiteral("Entwicklung:"), {4, 79, 151, 43});
    const Spalten entwicklung{7, 46, 55, 30, 88, 28};
    Feldzeile(entwicklung, 92, "Technologie");
    Feldzeile(entwicklung, 107, "Oekologie");
    Gruppe(QStringLiteral("Finanzen:"), {4, 126, 151, 43});
    const Spalten finanzen{7, 84, 93, 30, 126, 26};
    Feldzeile(finanzen, 139, "Wertpapiere");
    Feldzeile(finanzen, 154, "GeplanteDivid");

    // Right column (x 157 to 287): production, most labels over two lines.
    Gruppe(QStringLiteral("Fertigung:"), {157, 1, 130, 168});
    const Spalten fertigung{160, 62, 224, 30, 257, 27};
    Feldzeile(fertigung, 13, "Menge");
    int y = 30;
    for (const char* feld :
         {"ZukaufMenge", "Investitionen", "Desinvestitionen", "Einstellung", "Entlassung", "Zusatzkosten"}) {
        Feldzeile(fertigung, y, feld, 2);
        y += 20;
    }
    Feldzeile(fertigung, 152, "StundenProTag");

    Fussleiste(false, 291, 189);
    TextPlatzieren(QStringLiteral("Unternehmen:"), {56, 192, 52, kTextzeile});
    unternehmen_ = TextPlatzieren(QString(), {109, 192, 12, kTextzeile});
    unternehmen_->setObjectName(Kennung(unparameter::Unternehmen));
    // The team's name, as lecturer and teams call the company, between the
    // company's number and the buttons; a long one scrolls in its edit.
    team_ = new QLineEdit(this);
    team_->setObjectName(Kennung(unparameter::Team));
    team_->setMaxLength(static_cast<int>(Namensgrenze));
    QLabel* teamtext = TextPlatzieren(QStringLiteral("&Team:"), {122, 192, 28, kTextzeile});
    teamtext->setBuddy(team_);
    Platzieren(team_, {151, 190, 29, kFeldhoehe});
    // Tab reaches it after the last decision and before the buttons.
    setTabOrder(findChild<QWidget*>(Kennung(Zeile("Zusatzkosten").Steuerelement)), team_);
    setTabOrder(team_, findChild<QWidget*>(Kennung(unparameter::Abbruch)));
    VorlageFestlegen(291, 207);
}

void UNParameterDlg::UnternehmenZeigen(int nummer) { unternehmen_->setText(QString::number(nummer)); }

void UNParameterDlg::TeamZeigen(const std::string& name) { team_->setText(QString::fromStdString(name)); }

std::string UNParameterDlg::Team() const { return team_->text().toStdString(); }
