// Layout of the game-leader parameter dialog and its elasticity scroll bar.
#include "SLParameterDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "SLParameterDlgKennungen.h"
#include "ui/gemeinsam/Steuerelemente.h"

const QString SLParameterDlg::Elastizitaeten[5] = {
    QStringLiteral("0.1"),    QStringLiteral("0.01"),  QStringLiteral("0.001"),
    QStringLiteral("0.0001"), QStringLiteral("1e-05"),
};

namespace {

QGroupBox* Gruppe(const QString& titel, QWidget* eltern, QGridLayout*& raster) {
    auto* gruppe = new QGroupBox(titel, eltern);
    raster = new QGridLayout(gruppe);
    return gruppe;
}

}  // namespace

SLParameterDlg::SLParameterDlg(QWidget* eltern)
    : PlanorParDialog(eltern, QStringLiteral("Spielleitungsdaten..."), SLEingaben(), slparameter::Dialog) {
    auto* spalten = new QVBoxLayout(this);
    auto* inhalt = new QGridLayout;
    spalten->addLayout(inhalt);
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    inhalt->addLayout(links, 0, 0);
    inhalt->addLayout(rechts, 0, 1);
    QGridLayout* r = nullptr;

    // Left column: market, extraordinary items, administration, production,
    // weaving machines.
    links->addWidget(Gruppe(QStringLiteral("Markt:"), this, r));
    Feldzeile(*r, 0, QStringLiteral("Volumen:"), "Marktvolumen");
    {
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(Text(QStringLiteral("+"), this));
        elastizitaet_ = new QScrollBar(Qt::Horizontal, this);
        elastizitaet_->setObjectName(Kennung(Zeile("Elastizitaet").Steuerelement));
        elastizitaet_->setRange(0, 4);
        elastizitaet_->setPageStep(1);
        elastizitaet_->setSingleStep(1);
        elastizitaet_->setFocusPolicy(Qt::StrongFocus);
        zeile->addWidget(elastizitaet_, 1);
        zeile->addWidget(Text(QStringLiteral("-"), this));
        elastizitaetText_ = new QLineEdit(this);
        elastizitaetText_->setObjectName(Kennung(slparameter::Elastizitaetswert));
        elastizitaetText_->setReadOnly(true);
        elastizitaetText_->setMaxLength(6);
        elastizitaetText_->setFocusPolicy(Qt::NoFocus);
        elastizitaetText_->setFixedWidth(Eingabebreite(*elastizitaetText_));
        elastizitaetText_->setAlignment(Qt::AlignRight);
        auto* label = Text(QStringLiteral("Elastizität:"), this);
        label->setBuddy(elastizitaet_);
        r->addWidget(label, 1, 0);
        zeile->addWidget(elastizitaetText_);
        r->addLayout(zeile, 1, 1, 1, 2);
        Binden(
            "Elastizitaet", [this] { return elastizitaetText_->text(); },
            [this](const QString& t) { ElastizitaetZeigen(t); });
        // The field changes only on OK; the bar shows its value at once.
        connect(elastizitaet_, &QScrollBar::valueChanged, this,
                [this](int position) { elastizitaetText_->setText(Elastizitaeten[position]); });
    }
    {
        auto* zeile = new QHBoxLayout;
        auto* gruppe = new QGroupBox(this);
        auto* innen = new QGridLayout(gruppe);
        innen->addWidget(Text(QStringLiteral("Erträge /"), gruppe), 0, 0);
        innen->addWidget(Text(QStringLiteral("Aufwendungen"), gruppe), 1, 0);
        auto* eingabe = new QPushButton(QStringLiteral("Eingabe..."), gruppe);
        eingabe->setObjectName(Kennung(slparameter::ErtraegeEingabe));
        eingabe->setAutoDefault(false);
        innen->addWidget(eingabe, 0, 1, 2, 1);
        connect(eingabe, &QPushButton::clicked, this, &SLParameterDlg::ErtraegeUndAufwendungen);
        zeile->addWidget(gruppe);
        zeile->addWidget(Gruppe(QStringLiteral("Verwaltungskosten:"), this, r));
        Feldzeile(*r, 0, QStringLiteral("vom Umsatz:"), "Verwaltung");
        links->addLayout(zeile);
    }
    links->addWidget(Gruppe(QStringLiteral("Fertigung:"), this, r));
    Feldzeile(*r, 0, QStringLiteral("Roh- Hilfs- u. Betriebsstoffe:"), "RHB");
    Feldzeile(*r, 1, QStringLiteral("Arbeitstage:"), "TageProJahr");
    links->addWidget(Gruppe(QStringLiteral("Webmaschinen"), this, r));
    Feldzeile(*r, 0, QStringLiteral("Anschaffungskosten:"), "nFertAnschaffungsKosten");
    Feldzeile(*r, 1, QStringLiteral("Laufzeit:"), "nFertLaufzeit");
    Feldzeile(*r, 2, QStringLiteral("Kapazität:"), "nFertKapazitaet");
    Feldzeile(*r, 3, QStringLiteral("Resterlös bei Verkauf:"), "nFertResterloese");
    Feldzeile(*r, 4, QStringLiteral("Personalbedarf:"), "nFertPersonal");
    links->addStretch();

    // Right column: personnel, buildings, finance. Their rows hold a field
    // per column, under the column's caption; a row's unit follows its last
    // field.
    auto reihe = [this](QGridLayout& raster, int zeile, const QString& beschriftung, bool umbrechen,
                        std::initializer_list<const char*> felder) {
        QLabel* label = Text(beschriftung, this, umbrechen);
        raster.addWidget(label, zeile, 0);
        int spalte = 1;
        for (const char* feld : felder) {
            QLineEdit* edit = Eingabe(feld);
            if (spalte == 1) label->setBuddy(edit);
            raster.addWidget(edit, zeile, spalte++);
        }
        return spalte;
    };
    rechts->addWidget(Gruppe(QStringLiteral("Personal:"), this, r));
    r->addWidget(Text(QStringLiteral("Löhne:"), this), 0, 1);
    r->addWidget(Text(QStringLiteral("Gehälter:"), this), 0, 2);
    // The wages and salaries state their unit once, in the first row.
    const int personalEnde = reihe(*r, 1, QStringLiteral("Löhne und Gehälter:"), false, {"LuG_P", "LuG_V"});
    r->addWidget(Einheit("LuG_P"), 1, personalEnde);
    reihe(*r, 2, QStringLiteral("Einstellungskosten:"), false, {"Einstellungen_P", "Einstellungen_V"});
    reihe(*r, 3, QStringLiteral("Entlassungskosten >= 5%:"), false, {"Entlassungen_g5_P", "Entlassungen_g5_V"});
    reihe(*r, 4, QStringLiteral("Entlassungskosten < 5%:"), false, {"Entlassungen_k5_P", "Entlassungen_k5_V"});
    Feldzeile(*r, 5, QStringLiteral("Überstd. Zuschlag:"), "UeberstdZuschlag");
    Feldzeile(*r, 6, QStringLiteral("Maximale Überstunden:"), "Ueberstd");

    rechts->addWidget(Gruppe(QStringLiteral("Gebäude:"), this, r));
    r->addWidget(Text(QStringLiteral("Lageran- bauten:"), this, true), 0, 1);
    r->addWidget(Text(QStringLiteral("Fertigungs- gebäude:"), this, true), 0, 2);
    r->addWidget(Text(QStringLiteral("Verwaltungs- gebäude:"), this, true), 0, 3);
    const int gebaeudeEnde = reihe(*r, 1, QStringLiteral("Anschaffungs- kosten:"), true,
                                   {"AkLageranbauten", "AkFertigungsgebäude", "AkVerwaltungsgebäude"});
    r->addWidget(Einheit("AkLageranbauten"), 1, gebaeudeEnde);
    reihe(*r, 2, QStringLiteral("Laufzeit:"), true,
          {"ZeitLageranbauten", "ZeitFertigungsgebäude", "ZeitVerwaltungsgebäude"});
    r->addWidget(Einheit("ZeitLageranbauten"), 2, gebaeudeEnde);
    // The capacities differ in their units, which stand under the columns.
    reihe(*r, 3, QStringLiteral("Kapazität:"), true,
          {"KaLageranbauten", "KaFertigungsgebäude", "KaVerwaltungsgebäude"});
    r->addWidget(Einheit("KaLageranbauten"), 4, 1);
    r->addWidget(Einheit("KaFertigungsgebäude"), 4, 2);
    r->addWidget(Einheit("KaVerwaltungsgebäude"), 4, 3);

    // Finance: two rows, each under captions of its own.
    rechts->addWidget(Gruppe(QStringLiteral("Finanzen:"), this, r));
    auto spaltenkoepfe = [this, &r](int zeile, std::initializer_list<const char*> koepfe) {
        int spalte = 1;
        for (const char* kopf : koepfe) r->addWidget(Text(QString::fromUtf8(kopf), this, true), zeile, spalte++);
    };
    spaltenkoepfe(0, {"Kurzfrst. Kredite:", "Langfrst. Kredite:", "Wert- papiere:"});
    const int finanzEnde =
        reihe(*r, 1, QStringLiteral("Zinsen auf:"), false, {"KurzfrKredite", "LangfrKredite", "Wertpapiere"});
    r->addWidget(Einheit("KurzfrKredite"), 1, finanzEnde);
    spaltenkoepfe(2, {"Gewinn:", "Lohn:", "Dividende:"});
    reihe(*r, 3, QStringLiteral("Steuern auf:"), false, {"StGewinn", "StLohn", "StDividende"});
    r->addWidget(Einheit("StGewinn"), 3, finanzEnde);
    rechts->addStretch();

    spalten->addLayout(Fussleiste(true));
    GroesseFestlegen(358, 267);
}

void SLParameterDlg::ElastizitaetZeigen(const QString& text) {
    // The bar stands at the list value the record holds. A value from a
    // foreign file that is none of them stays shown, and stays the field's
    // value, until the bar is moved.
    for (int position = 0; position < 5; ++position) {
        if (text == Elastizitaeten[position]) {
            QSignalBlocker still(elastizitaet_);
            elastizitaet_->setValue(position);
        }
    }
    elastizitaetText_->setText(text);
}
