// Layout of the game-leader parameter dialog and its elasticity scroll bar.
#include "SLParameterDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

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

SLParameterDlg::SLParameterDlg(QWidget* eltern) : PlanorParDialog(eltern, QStringLiteral("Spielleitungsdaten...")) {
    auto* spalten = new QVBoxLayout(this);
    auto* inhalt = new QGridLayout;
    spalten->addLayout(inhalt);
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    inhalt->addLayout(links, 0, 0);
    inhalt->addLayout(rechts, 0, 1);
    const auto ziffern = Filter::Ziffern;
    const auto dezimal = Filter::ZiffernPunkt;
    QGridLayout* r = nullptr;

    // Left column: market, extraordinary items, administration, production,
    // weaving machines.
    links->addWidget(Gruppe(QStringLiteral("Markt:"), this, r));
    Feldzeile(*r, 0, QStringLiteral("Volumen:"), Eingabe(207, "Marktvolumen", dezimal), QStringLiteral("MDM"));
    {
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(Text(QStringLiteral("+"), this));
        elastizitaet_ = new QScrollBar(Qt::Horizontal, this);
        elastizitaet_->setObjectName(Kennung(101));
        elastizitaet_->setRange(0, 4);
        elastizitaet_->setPageStep(1);
        elastizitaet_->setSingleStep(1);
        elastizitaet_->setFocusPolicy(Qt::StrongFocus);
        zeile->addWidget(elastizitaet_, 1);
        zeile->addWidget(Text(QStringLiteral("-"), this));
        elastizitaetText_ = new QLineEdit(this);
        elastizitaetText_->setObjectName(Kennung(102));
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
        eingabe->setObjectName(Kennung(237));
        eingabe->setAutoDefault(false);
        innen->addWidget(eingabe, 0, 1, 2, 1);
        connect(eingabe, &QPushButton::clicked, this, &SLParameterDlg::ErtraegeUndAufwendungen);
        zeile->addWidget(gruppe);
        zeile->addWidget(Gruppe(QStringLiteral("Verwaltungskosten:"), this, r));
        Feldzeile(*r, 0, QStringLiteral("vom Umsatz:"), Eingabe(210, "Verwaltung", dezimal), QStringLiteral("%"));
        links->addLayout(zeile);
    }
    links->addWidget(Gruppe(QStringLiteral("Fertigung:"), this, r));
    Feldzeile(*r, 0, QStringLiteral("Roh- Hilfs- u. Betriebsstoffe:"), Eingabe(206, "RHB", dezimal),
              QStringLiteral("DM/EH"));
    Feldzeile(*r, 1, QStringLiteral("Arbeitstage:"), Eingabe(219, "TageProJahr", dezimal), QStringLiteral("Tage/Jahr"));
    links->addWidget(Gruppe(QStringLiteral("Webmaschinen"), this, r));
    Feldzeile(*r, 0, QStringLiteral("Anschaffungskosten:"), Eingabe(236, "nFertAnschaffungsKosten", ziffern),
              QStringLiteral("DM"));
    Feldzeile(*r, 1, QStringLiteral("Laufzeit:"), Eingabe(235, "nFertLaufzeit", ziffern), QStringLiteral("Jahre"));
    Feldzeile(*r, 2, QStringLiteral("Kapazität:"), Eingabe(234, "nFertKapazitaet", dezimal), QStringLiteral("m/Std."));
    Feldzeile(*r, 3, QStringLiteral("Resterlös bei Verkauf:"), Eingabe(232, "nFertResterloese", ziffern),
              QStringLiteral("%"));
    Feldzeile(*r, 4, QStringLiteral("Personalbedarf:"), Eingabe(239, "nFertPersonal", dezimal),
              QStringLiteral("Personen"));
    links->addStretch();

    // Right column: personnel, buildings, finance.
    rechts->addWidget(Gruppe(QStringLiteral("Personal:"), this, r));
    r->addWidget(Text(QStringLiteral("Löhne:"), this), 0, 1);
    r->addWidget(Text(QStringLiteral("Gehälter:"), this), 0, 2);
    struct Personalzeile {
        const char* Beschriftung;
        int Loehne;
        const char* LoehneFeld;
        int Gehaelter;
        const char* GehaelterFeld;
    };
    const Personalzeile personal[] = {
        {"Löhne und Gehälter:", 215, "LuG_P", 203, "LuG_V"},
        {"Einstellungskosten:", 214, "Einstellungen_P", 202, "Einstellungen_V"},
        {"Entlassungskosten >= 5%:", 213, "Entlassungen_g5_P", 201, "Entlassungen_g5_V"},
        {"Entlassungskosten < 5%:", 209, "Entlassungen_k5_P", 208, "Entlassungen_k5_V"},
    };
    int zeile = 1;
    for (const Personalzeile& p : personal) {
        QLineEdit* loehne = Eingabe(p.Loehne, p.LoehneFeld, ziffern);
        QLineEdit* gehaelter = Eingabe(p.Gehaelter, p.GehaelterFeld, ziffern);
        QLabel* label = Text(QString::fromUtf8(p.Beschriftung), this);
        label->setBuddy(loehne);
        r->addWidget(label, zeile, 0);
        r->addWidget(loehne, zeile, 1);
        r->addWidget(gehaelter, zeile, 2);
        if (zeile == 1) r->addWidget(Text(QStringLiteral("DM"), this), zeile, 3);
        ++zeile;
    }
    Feldzeile(*r, zeile++, QStringLiteral("Überstd. Zuschlag:"), Eingabe(212, "UeberstdZuschlag", dezimal),
              QStringLiteral("%"));
    Feldzeile(*r, zeile++, QStringLiteral("Maximale Überstunden:"), Eingabe(238, "Ueberstd", ziffern),
              QStringLiteral("%"));

    rechts->addWidget(Gruppe(QStringLiteral("Gebäude:"), this, r));
    r->addWidget(Text(QStringLiteral("Lageran- bauten:"), this, true), 0, 1);
    r->addWidget(Text(QStringLiteral("Fertigungs- gebäude:"), this, true), 0, 2);
    r->addWidget(Text(QStringLiteral("Verwaltungs- gebäude:"), this, true), 0, 3);
    struct Gebaeudezeile {
        const char* Beschriftung;
        int Ids[3];
        const char* Felder[3];
        const char* Einheit;
    };
    const Gebaeudezeile gebaeude[] = {
        {"Anschaffungs- kosten:",
         {229, 226, 230},
         {"AkLageranbauten", "AkFertigungsgebäude", "AkVerwaltungsgebäude"},
         "DM"},
        {"Laufzeit:",
         {216, 218, 217},
         {"ZeitLageranbauten", "ZeitFertigungsgebäude", "ZeitVerwaltungsgebäude"},
         "Jahre"},
        {"Kapazität:", {231, 227, 228}, {"KaLageranbauten", "KaFertigungsgebäude", "KaVerwaltungsgebäude"}, ""},
    };
    zeile = 1;
    for (const Gebaeudezeile& g : gebaeude) {
        QLabel* label = Text(QString::fromUtf8(g.Beschriftung), this, true);
        r->addWidget(label, zeile, 0);
        for (int spalte = 0; spalte < 3; ++spalte) {
            QLineEdit* edit = Eingabe(g.Ids[spalte], g.Felder[spalte], ziffern);
            if (spalte == 0) label->setBuddy(edit);
            r->addWidget(edit, zeile, 1 + spalte);
        }
        if (*g.Einheit) r->addWidget(Text(QString::fromUtf8(g.Einheit), this), zeile, 4);
        ++zeile;
    }
    r->addWidget(Text(QStringLiteral("Eh."), this), zeile, 1);
    r->addWidget(Text(QStringLiteral("Mio. Umsatz"), this), zeile, 2);
    r->addWidget(Text(QStringLiteral("Anlagen"), this), zeile, 3);

    rechts->addWidget(Gruppe(QStringLiteral("Finanzen:"), this, r));
    struct Finanzzeile {
        const char* Beschriftung;
        const char* Spalten[3];
        int Ids[3];
        const char* Felder[3];
    };
    const Finanzzeile finanzen[] = {
        {"Zinsen auf:",
         {"Kurzfrst. Kredite:", "Langfrst. Kredite:", "Wert- papiere:"},
         {223, 225, 224},
         {"KurzfrKredite", "LangfrKredite", "Wertpapiere"}},
        {"Steuern auf:", {"Gewinn:", "Lohn:", "Dividende:"}, {222, 221, 406}, {"StGewinn", "StLohn", "StDividende"}},
    };
    zeile = 0;
    for (const Finanzzeile& f : finanzen) {
        QLabel* label = Text(QString::fromUtf8(f.Beschriftung), this);
        r->addWidget(label, zeile + 1, 0);
        for (int spalte = 0; spalte < 3; ++spalte) {
            r->addWidget(Text(QString::fromUtf8(f.Spalten[spalte]), this, true), zeile, 1 + spalte);
            QLineEdit* edit = Eingabe(f.Ids[spalte], f.Felder[spalte], dezimal);
            if (spalte == 0) label->setBuddy(edit);
            r->addWidget(edit, zeile + 1, 1 + spalte);
        }
        r->addWidget(Text(QStringLiteral("%"), this), zeile + 1, 4);
        zeile += 2;
    }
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
