// Layout of the company decision dialog.
#include "UNParameterDlg.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/gemeinsam/Steuerelemente.h"

UNParameterDlg::UNParameterDlg(QWidget* eltern) : PlanorParDialog(eltern, QStringLiteral("Unternehmensdaten...")) {
    auto* spalten = new QVBoxLayout(this);
    auto* inhalt = new QHBoxLayout;
    spalten->addLayout(inhalt);
    auto* links = new QVBoxLayout;
    inhalt->addLayout(links);
    const auto ziffern = Filter::Ziffern;
    const auto dezimal = Filter::ZiffernPunkt;
    auto gruppe = [this](QBoxLayout* spalte, const QString& titel) {
        auto* g = new QGroupBox(titel, this);
        spalte->addWidget(g);
        return new QGridLayout(g);
    };

    QGridLayout* r = gruppe(links, QStringLiteral("Absatz:"));
    Feldzeile(*r, 0, QStringLiteral("Preis:"), Eingabe(403, "Preis", dezimal), QStringLiteral("DM"));
    Feldzeile(*r, 1, QStringLiteral("Werbung:"), Eingabe(401, "Werbung", dezimal), QStringLiteral("Mio DM"));
    Feldzeile(*r, 2, QStringLiteral("Vertrieb:"), Eingabe(402, "Vertrieb", ziffern));
    {
        auto* einheit = new QVBoxLayout;
        einheit->setSpacing(0);
        einheit->addWidget(Text(QStringLiteral("Anzahl"), this));
        einheit->addWidget(Text(QStringLiteral("Handelsreisender"), this));
        r->addLayout(einheit, 2, 2);
    }
    auto* marktforschung = new QCheckBox(QStringLiteral("Marktforschungsbericht"), this);
    marktforschung->setObjectName(Kennung(306));
    r->addWidget(marktforschung, 3, 0, 1, 3);
    Binden(
        "Marktforschung", [marktforschung] { return QString::fromLatin1(marktforschung->isChecked() ? "1" : "0"); },
        [marktforschung](const QString& t) { marktforschung->setChecked(t == QLatin1String("1")); });

    r = gruppe(links, QStringLiteral("Entwicklung:"));
    Feldzeile(*r, 0, QStringLiteral("Technologie:"), Eingabe(404, "Technologie", dezimal), QStringLiteral("Mio DM"));
    Feldzeile(*r, 1, QStringLiteral("Ökologie:"), Eingabe(405, "Oekologie", dezimal), QStringLiteral("Mio DM"));

    r = gruppe(links, QStringLiteral("Finanzen:"));
    Feldzeile(*r, 0, QStringLiteral("Kauf von Wertpapieren:"), Eingabe(407, "Wertpapiere", dezimal),
              QStringLiteral("Mio DM"));
    Feldzeile(*r, 1, QStringLiteral("Geplante Dividende:"), Eingabe(406, "GeplanteDivid", dezimal),
              QStringLiteral("Mio DM"));
    links->addStretch();

    auto* rechts = new QVBoxLayout;
    inhalt->addLayout(rechts);
    r = gruppe(rechts, QStringLiteral("Fertigung:"));
    Feldzeile(*r, 0, QStringLiteral("Geplante Menge:"), Eingabe(414, "Menge", dezimal), QStringLiteral("Mio. m"));
    // Bought-in goods and the working time are shown but cannot be changed
    // here; OK hands their texts back like the others.
    QLineEdit* zukauf = Eingabe(413, "ZukaufMenge", dezimal);
    zukauf->setEnabled(false);
    Feldzeile(*r, 1, QStringLiteral("Zukauf von Fertigprodukten:"), zukauf, QStringLiteral("Mio. m"));
    Feldzeile(*r, 2, QStringLiteral("Investitionen (Maschinen):"), Eingabe(412, "Investitionen", ziffern),
              QStringLiteral("Anzahl"));
    Feldzeile(*r, 3, QStringLiteral("Desinvestitionen (Maschinen):"), Eingabe(411, "Desinvestitionen", ziffern),
              QStringLiteral("Anzahl"));
    Feldzeile(*r, 4, QStringLiteral("Einstellungen (Personal):"), Eingabe(410, "Einstellung", ziffern),
              QStringLiteral("Anzahl"));
    Feldzeile(*r, 5, QStringLiteral("Entlassungen (Personal):"), Eingabe(409, "Entlassung", ziffern),
              QStringLiteral("Anzahl"));
    Feldzeile(*r, 6, QStringLiteral("freiwil. Sozialleistungen:"), Eingabe(408, "Zusatzkosten", dezimal),
              QStringLiteral("%"));
    QLineEdit* arbeitszeit = Eingabe(222, "StundenProTag", dezimal);
    arbeitszeit->setEnabled(false);
    Feldzeile(*r, 7, QStringLiteral("Arbeitszeit:"), arbeitszeit, QStringLiteral("Std/Tag"));
    rechts->addStretch();

    QBoxLayout* fuss = Fussleiste(false);
    unternehmen_ = new QLabel(this);
    unternehmen_->setObjectName(Kennung(221));
    unternehmen_->setMinimumWidth(Einheiten().X(10));
    fuss->insertWidget(2, Text(QStringLiteral("Unternehmen:"), this));
    fuss->insertWidget(3, unternehmen_);
    spalten->addLayout(fuss);
    GroesseFestlegen(291, 207);
}

void UNParameterDlg::UnternehmenZeigen(int nummer) { unternehmen_->setText(QString::number(nummer)); }
