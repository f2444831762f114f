// Layout of the main dialog and its command entry.
#include "SpindoraDlgClient.h"
#include "ui/abgabe/AbgabeDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Befehle.h"
#include "Berichtszeilen.h"
#include "Bildrahmen.h"
#include "spiel/Verlauf.h"
#include "ui/anwendung/TAboutDlg.h"
#include "ui/gemeinsam/Bilder.h"
#include "ui/gemeinsam/Mehrzeilenknopf.h"
#include "ui/gemeinsam/Steuerelemente.h"
#include "ui/gemeinsam/Tabgruppe.h"

SpindoraDlgClient::SpindoraDlgClient(Meldungen& meldungen, const QString& ordner, QWidget* eltern)
    : QWidget(eltern),
      meldungen_(meldungen),
      ordner_(ordner),
      spiel_(std::make_unique<Spiel>(ordner.toStdString(), meldungen)) {
    setObjectName(Kennung(hauptfenster::Hauptdialog));
    Aufbauen();
    // Right after the start only "S&tart ..." and "&Ende" react.
    const Selbstaenderung selbst(*this);
    Steuerelement(befehl::Periodenknopf(0))->setChecked(true);
    Steuerelement(befehl::Unternehmensknopf(0))->setChecked(true);
    ZustandZeigen();
}

SpindoraDlgClient::~SpindoraDlgClient() { Beenden(); }

QAbstractButton* SpindoraDlgClient::Steuerelement(int id) const {
    auto it = steuerelemente_.find(id);
    return it == steuerelemente_.end() ? nullptr : it->second;
}

void SpindoraDlgClient::KnopfAnmelden(QAbstractButton* knopf, int id) {
    knopf->setObjectName(Kennung(id));
    steuerelemente_[id] = knopf;
}

void SpindoraDlgClient::Aufbauen() {
    // Three bands from top to bottom: the commands, the selection of company
    // and period, the reports.
    auto* baender = new QVBoxLayout(this);
    baender->setContentsMargins(6, 1, 6, 2);
    baender->setSpacing(2);
    auto* befehle = new QHBoxLayout;
    auto* mitte = new QHBoxLayout;
    befehle->setSpacing(2);
    mitte->setSpacing(2);
    baender->addLayout(befehle);
    baender->addLayout(mitte);

    auto knopf = [this](QLayout* ort, int id, const QString& text) {
        auto* k = new QPushButton(text, this);
        KnopfAnmelden(k, id);
        connect(k, &QPushButton::clicked, this, [this, id] { Befehl(id); });
        ort->addWidget(k);
        return k;
    };
    auto gruppe = [this](QBoxLayout* ort, const QString& titel) {
        auto* g = new QGroupBox(titel, this);
        ort->addWidget(g);
        return g;
    };
    auto enger = [](auto* l) {
        l->setSpacing(2);
        l->setContentsMargins(4, 2, 4, 4);
        return l;
    };

    // The program's sign and picture, then the simulation, input and period
    // commands.
    {
        auto* zeichen = new QVBoxLayout;
        zeichen->setSpacing(2);
        auto* symbol = new QLabel(this);
        symbol->setPixmap(Programmsymbol().pixmap(32, 32));
        zeichen->addWidget(symbol, 0, Qt::AlignHCenter);
        auto* name = Text(QStringLiteral("SPINDORA Unternehmens- simulation"), this, true);
        name->setObjectName(QStringLiteral("programmname"));
        name->setAlignment(Qt::AlignCenter);
        QFont fett;
        fett.setBold(true);
        name->setFont(fett);
        zeichen->addWidget(name);
        auto* rahmen = new Bildrahmen(Hauptbild(), this);
        rahmen->setObjectName(Kennung(hauptfenster::Bildrahmen));
        zeichen->addWidget(rahmen, 1);
        befehle->addLayout(zeichen, 1);
    }
    auto* simulation = enger(new QVBoxLayout(gruppe(befehle, QStringLiteral("Simulation"))));
    knopf(simulation, befehl::Start, QStringLiteral("S&tart ..."));
    knopf(simulation, befehl::Speichern, QStringLiteral("&Speichern"));
    knopf(simulation, befehl::Ende, QStringLiteral("&Ende"))->setDefault(true);
    auto* eingabe = enger(new QVBoxLayout(gruppe(befehle, QStringLiteral("Eingabe:"))));
    knopf(eingabe, befehl::Spielleitungsdaten, QStringLiteral("&Spielleitungsdaten..."));
    knopf(eingabe, befehl::Unternehmensdaten, QStringLiteral("&Unternehmensdaten..."));
    eingabe->addStretch();
    auto* perioden = enger(new QVBoxLayout(gruppe(befehle, QStringLiteral("Perioden:"))));
    knopf(perioden, befehl::Berechnen, QStringLiteral("Periode &berechnen"));
    knopf(perioden, befehl::Abschliessen, QStringLiteral("Periode &abschließen"));
    perioden->addStretch();

    // The company whose decisions are entered and whose reports are shown,
    // and the period whose data are entered and computed.
    auto* unternehmen = enger(new QGridLayout(gruppe(mitte, QStringLiteral("Unternehmen:"))));
    for (int i = 0; i < HoechstzahlUnternehmen; ++i) {
        auto* radio = new QRadioButton(QString::number(i + 1), this);
        const int id = befehl::Unternehmensknopf(i);
        KnopfAnmelden(radio, id);
        Umschalter(radio, id);
        unternehmen->addWidget(radio, i / 3, i % 3);
        unternehmenKnoepfe_ << radio;
    }
    TabgruppeBilden(unternehmenKnoepfe_);
    {
        auto* raster = enger(new QGridLayout(gruppe(mitte, QStringLiteral("Periode:"))));
        raster->addWidget(Text(QStringLiteral("Anfangssituation:"), this), 0, 0);
        raster->addWidget(Text(QStringLiteral("Spielsituation"), this), 0, 1, 1, 6);
        for (int k = 0; k < befehl::Periodenknoepfe; ++k) {
            auto* radio = new QRadioButton(QString::number(k), this);
            const int id = befehl::Periodenknopf(k);
            KnopfAnmelden(radio, id);
            Umschalter(radio, id);
            raster->addWidget(radio, 1, k);
            periodenKnoepfe_ << radio;
        }
        TabgruppeBilden(periodenKnoepfe_);
    }
    mitte->setStretch(1, 1);

    // The reports, each with the small button beside it that selects it
    // alone; on the right "Alle" and the commands.
    auto* berichte = new QHBoxLayout(gruppe(baender, QStringLiteral("Berichte und Bilanzen:")));
    berichte->setContentsMargins(6, 2, 6, 4);
    auto* kaesten = new QGridLayout;
    kaesten->setVerticalSpacing(0);
    kaesten->setHorizontalSpacing(4);
    berichte->addLayout(kaesten, 1);
    int zeile = 0;
    const QIcon nur = Nursymbol();
    for (const Berichtszeile& b : kBerichtszeilen) {
        auto* kasten = new QCheckBox(QString::fromUtf8(b.Text), this);
        KnopfAnmelden(kasten, b.Kasten);
        kaesten->addWidget(kasten, zeile, 0);
        auto* klein = new QPushButton(this);
        KnopfAnmelden(klein, b.Knopf);
        klein->setFixedSize(15, 15);
        klein->setIcon(nur);
        klein->setIconSize(QSize(9, 9));
        klein->setFocusPolicy(Qt::TabFocus);
        klein->setToolTip(QStringLiteral("Nur diesen Bericht auswählen"));
        klein->setAccessibleName(QStringLiteral("Nur \"") + kasten->text() + QStringLiteral("\" auswählen"));
        connect(klein, &QPushButton::clicked, this, [this, id = b.Knopf] { Befehl(id); });
        kaesten->addWidget(klein, zeile, 1);
        ++zeile;
    }
    auto* seite = new QVBoxLayout;
    seite->setSpacing(2);
    berichte->addLayout(seite);
    seite->addWidget(Text(QStringLiteral("Alle"), this));
    auto* unt = new QCheckBox(QStringLiteral("Unt. Berichte"), this);
    KnopfAnmelden(unt, befehl::UnternehmenBerichte);
    Umschalter(unt, befehl::UnternehmenBerichte);
    seite->addWidget(unt);
    auto* spl = new QCheckBox(QStringLiteral("Spl. Berichte"), this);
    KnopfAnmelden(spl, befehl::SpielleitungBerichte);
    Umschalter(spl, befehl::SpielleitungBerichte);
    seite->addWidget(spl);
    seite->addStretch();
    knopf(seite, befehl::Anzeigen, QStringLiteral("&Anzeigen..."));
    knopf(seite, befehl::Drucken, QStringLiteral("&Drucken..."));
    auto* alleDrucken =
        new Mehrzeilenknopf(QStringLiteral("Ausgewählte Berichte sämt- licher Unter- nehmen drucken"), 100, this);
    KnopfAnmelden(alleDrucken, befehl::AlleDrucken);
    connect(alleDrucken, &QPushButton::clicked, this, [this] { Befehl(befehl::AlleDrucken); });
    seite->addWidget(alleDrucken);
}

void SpindoraDlgClient::Umschalter(QAbstractButton* knopf, int id) {
    // Its change of state, however it came about (mouse, keys, a screen
    // reader through the accessibility interface), is the command; a radio
    // button's only when it is checked. Changes the dialog makes itself are
    // none.
    const bool radio = knopf->autoExclusive();
    connect(knopf, &QAbstractButton::toggled, this, [this, id, radio](bool an) {
        if (selbst_ == 0 && (an || !radio)) Befehl(id);
    });
}

void SpindoraDlgClient::Befehl(int id) {
    // Context help takes the command and opens its topic instead. A radio
    // button changed without a click (by the keys, by a screen reader) has
    // changed already: it shows the game's selection again, so that the
    // decisions never go to another company than the one checked.
    if (Abfangen && Abfangen(id)) return ZustandZeigen();
    // A command of a control that is not offered now (a menu or toolbar
    // command arriving late, a line of an automated run) does nothing.
    if (!BefehlAktiv(id)) return;
    const Selbstaenderung selbst(*this);
    Ausfuehren(id);
    ZustandZeigen();
    emit Ausgefuehrt(id);
}

void SpindoraDlgClient::Ausfuehren(int id) {
    switch (id) {
        case befehl::Ende: window()->close(); return;
        case befehl::Info: {
            TAboutDlg info(this);
            Modallauf(info);
            return;
        }
        case befehl::Start: return Starten();
        case befehl::Speichern: Melden(spiel_->Speichern()); return;
        case befehl::Spielleitungsdaten: return Spielleitungsdaten();
        case befehl::Unternehmensdaten: return Unternehmensdaten();
        case befehl::Berechnen: Melden(spiel_->Berechnen()); return;
        case befehl::Abschliessen: Melden(spiel_->Abschliessen()); return;
        case befehl::Anzeigen: return BerichteZeigen();
        case befehl::Drucken: return BerichteDrucken();
        case befehl::AlleDrucken: return AlleBerichteDrucken();
        case befehl::BerichteAlsPdf: return BerichteAlsPdf();
        case befehl::Korrigieren: return Korrigieren(false);
        case befehl::WasWaereWenn: return Korrigieren(true);
        case befehl::AbgabeImKursraum: return AbgabeImKursraum();
        case befehl::Nachbesprechung: return Nachbesprechen();
        case befehl::BoegenSchreiben: return BoegenSchreiben();
        case befehl::BoegenEinlesen: return BoegenEinlesen();
        default: break;
    }
    if (befehl::PeriodeVonKnopf(id) || befehl::UnternehmenVonKnopf(id)) return AuswahlLesen();
    if (const auto unternehmen = befehl::UnternehmenVonBefehl(id)) {
        for (int i = 0; i < HoechstzahlUnternehmen; ++i)
            Steuerelement(befehl::Unternehmensknopf(i))->setChecked(i == *unternehmen);
        AuswahlLesen();
        return Unternehmensdaten();
    }
    if (id == befehl::UnternehmenBerichte || id == befehl::SpielleitungBerichte || ZeileMitKnopf(id))
        return BerichteWaehlen(id);
}

void SpindoraDlgClient::BerichteWaehlen(int id) {
    auto setzen = [this](int kasten, bool an) { Steuerelement(kasten)->setChecked(an); };
    if (id == befehl::UnternehmenBerichte || id == befehl::SpielleitungBerichte) {
        // "Alle" of one side checks or clears that side and clears the other.
        const bool unternehmen = id == befehl::UnternehmenBerichte;
        const bool an = Steuerelement(id)->isChecked();
        for (const Berichtszeile& b : kBerichtszeilen)
            setzen(b.Kasten, IstUnternehmensbericht(b.Art) == unternehmen && an);
        setzen(unternehmen ? befehl::SpielleitungBerichte : befehl::UnternehmenBerichte, false);
        return;
    }
    setzen(befehl::UnternehmenBerichte, false);
    setzen(befehl::SpielleitungBerichte, false);
    for (const Berichtszeile& b : kBerichtszeilen) setzen(b.Kasten, b.Knopf == id);
}

bool SpindoraDlgClient::BefehlAktiv(int id) const {
    if (const auto unternehmen = befehl::UnternehmenVonBefehl(id))
        return Steuerelement(befehl::Unternehmensknopf(*unternehmen))->isEnabled() &&
               Steuerelement(befehl::Unternehmensdaten)->isEnabled();
    if (QAbstractButton* element = Steuerelement(id)) return element->isEnabled();
    if (id == befehl::BerichteAlsPdf) return static_cast<bool>(spiel_->DarfBerichteZeigen());
    if (id == befehl::Korrigieren || id == befehl::WasWaereWenn) return Korrigierbar();
    if (id == befehl::AbgabeImKursraum) return static_cast<bool>(spiel_->DarfAbgabeAnnehmen());
    // The sheets of the period whose inputs may be entered.
    if (id == befehl::BoegenSchreiben || id == befehl::BoegenEinlesen) return static_cast<bool>(spiel_->DarfEingeben());
    // Once a period has results.
    if (id == befehl::Nachbesprechung) return static_cast<bool>(DarfNachbesprechen(*spiel_));
    return true;
}

void SpindoraDlgClient::keyPressEvent(QKeyEvent* ereignis) {
    // As in a dialog: Enter presses the push button that has the focus, or
    // else the default button "&Ende".
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        auto* fokus = qobject_cast<QPushButton*>(focusWidget());
        QAbstractButton* ziel = fokus ? fokus : Steuerelement(befehl::Ende);
        if (ziel && ziel->isEnabled()) ziel->click();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}
