// The template of the game-leader parameter dialog (358 x 267 dialog units)
// and its elasticity scroll bar.
#include "SLParameterDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "SLParameterDlgKennungen.h"
#include "ui/gemeinsam/Rollbalken.h"
#include "ui/gemeinsam/Steuerelemente.h"

// The edit shows the dialog's own decimal form, 0.00001 too.
const QString SLParameterDlg::Elastizitaeten[5] = {
    QStringLiteral("0.1"),    QStringLiteral("0.01"),    QStringLiteral("0.001"),
    QStringLiteral("0.0001"), QStringLiteral("0.00001"),
};

namespace {

// Rows of the dialog's groups: a row every 13 units, the first one below the
// group's caption.
constexpr int kZeile = 13;
constexpr int kUnterTitel = 12;

}  // namespace

SLParameterDlg::SLParameterDlg(QWidget* eltern)
    : PlanorParDialog(eltern, QStringLiteral("Spielleitungsdaten..."), SLEingaben(), slparameter::Dialog) {
    // Left column (x 4 to 156): market, extraordinary items, administration,
    // production, weaving machines.
    Gruppe(QStringLiteral("Markt:"), {4, 1, 152, 39});
    const Spalten markt{7, 48, 58, 32, 93, 20};
    Feldzeile(markt, 1 + kUnterTitel, QStringLiteral("Volumen:"), "Marktvolumen");
    {
        const int y = 1 + kUnterTitel + kZeile;
        QLabel* label = TextPlatzieren(QStringLiteral("Elastizität:"), Neben(7, 48, y));
        TextPlatzieren(QStringLiteral("+"), Neben(58, 6, y), Qt::AlignHCenter);
        elastizitaet_ = new Rollbalken(this);
        elastizitaet_->setObjectName(Kennung(Zeile("Elastizitaet").Steuerelement));
        elastizitaet_->setRange(0, 4);
        elastizitaet_->setPageStep(1);
        elastizitaet_->setSingleStep(1);
        elastizitaet_->setFocusPolicy(Qt::StrongFocus);
        Platzieren(elastizitaet_, {65, y + 1, 40, 10});
        label->setBuddy(elastizitaet_);
        TextPlatzieren(QStringLiteral("-"), Neben(107, 5, y), Qt::AlignHCenter);
        elastizitaetText_ = new QLineEdit(this);
        elastizitaetText_->setObjectName(Kennung(slparameter::Elastizitaetswert));
        elastizitaetText_->setReadOnly(true);
        elastizitaetText_->setMaxLength(7);
        elastizitaetText_->setFocusPolicy(Qt::NoFocus);
        elastizitaetText_->setAlignment(Qt::AlignRight);
        Platzieren(elastizitaetText_, {114, y, 37, kFeldhoehe});
        Binden(
            "Elastizitaet", [this] { return elastizitaetText_->text(); },
            [this](const QString& t) { ElastizitaetZeigen(t); });
        // The field changes only on OK; the bar shows its value at once.
        connect(elastizitaet_, &QScrollBar::valueChanged, this,
                [this](int position) { elastizitaetText_->setText(Elastizitaeten[position]); });
    }
    Gruppe(QString(), {4, 42, 152, 24});
    TextPlatzieren(QStringLiteral("Erträge /"), {7, 46, 54, kTextzeile});
    TextPlatzieren(QStringLiteral("Aufwendungen"), {7, 54, 54, kTextzeile});
    auto* eingabe = new QPushButton(QStringLiteral("Eingabe..."), this);
    eingabe->setObjectName(Kennung(slparameter::ErtraegeEingabe));
    eingabe->setAutoDefault(false);
    Platzieren(eingabe, {64, 47, 46, kKnopfhoehe});
    connect(eingabe, &QPushButton::clicked, this, &SLParameterDlg::ErtraegeUndAufwendungen);
    Gruppe(QStringLiteral("Verwaltungskosten:"), {4, 68, 152, 26});
    Feldzeile({7, 48, 58, 32, 93, 10}, 68 + kUnterTitel, QStringLiteral("vom Umsatz:"), "Verwaltung");
    Gruppe(QStringLiteral("Fertigung:"), {4, 96, 152, 44});
    const Spalten fertigung{7, 77, 86, 32, 121, 32};
    Feldzeile(fertigung, 110, QStringLiteral("Roh- Hilfs- u. Betriebsstoffe:"), "RHB", 2);
    Feldzeile(fertigung, 126, QStringLiteral("Arbeitstage:"), "TageProJahr");
    Gruppe(QStringLiteral("Webmaschinen"), {4, 142, 152, 78});
    int y = 142 + kUnterTitel;
    for (const auto& [beschriftung, feld] : {std::pair{"Anschaffungskosten:", "nFertAnschaffungsKosten"},
                                             {"Laufzeit:", "nFertLaufzeit"},
                                             {"Kapazität:", "nFertKapazitaet"},
                                             {"Resterlös bei Verkauf:", "nFertResterloese"},
                                             {"Personalbedarf:", "nFertPersonal"}}) {
        Feldzeile(fertigung, y, QString::fromUtf8(beschriftung), feld);
        y += kZeile;
    }

    // Right column (x 158 to 354): personnel, buildings, finance. Their rows
    // hold a field per column under the column's caption; a row's unit
    // follows its last field.
    auto reihe = [this](int y, const QString& beschriftung, int breite, std::initializer_list<int> spalten,
                        std::initializer_list<const char*> felder) {
        QLabel* label = TextPlatzieren(beschriftung, Neben(161, breite, y, Zeilen(beschriftung)));
        auto x = spalten.begin();
        for (const char* feld : felder) {
            QLineEdit* edit = Eingabe(feld, {*x++, y, 32, kFeldhoehe});
            if (!label->buddy()) label->setBuddy(edit);
        }
    };
    auto kopf = [this](int x, int y, int breite, const QString& text) {
        TextPlatzieren(text, {x, y, breite, kTextzeile * Zeilen(text)});
    };
    Gruppe(QStringLiteral("Personal:"), {158, 1, 196, 100});
    kopf(258, 13, 32, QStringLiteral("Löhne:"));
    kopf(299, 13, 40, QStringLiteral("Gehälter:"));
    // The wages and salaries state their unit once, in the first row.
    reihe(22, QStringLiteral("Löhne und Gehälter:"), 94, {258, 299}, {"LuG_P", "LuG_V"});
    Einheit("LuG_P", Neben(334, 14, 22));
    reihe(35, QStringLiteral("Einstellungskosten:"), 94, {258, 299}, {"Einstellungen_P", "Einstellungen_V"});
    reihe(48, QStringLiteral("Entlassungskosten >= 5%:"), 94, {258, 299}, {"Entlassungen_g5_P", "Entlassungen_g5_V"});
    reihe(61, QStringLiteral("Entlassungskosten < 5%:"), 94, {258, 299}, {"Entlassungen_k5_P", "Entlassungen_k5_V"});
    const Spalten personal{161, 94, 258, 32, 293, 10};
    Feldzeile(personal, 74, QStringLiteral("Überstd. Zuschlag:"), "UeberstdZuschlag");
    Feldzeile(personal, 87, QStringLiteral("Maximale Überstunden:"), "Ueberstd");

    // The captions broken where their hyphen says.
    Gruppe(QStringLiteral("Gebäude:"), {158, 103, 196, 78});
    kopf(213, 115, 40, QStringLiteral("Lageran-\nbauten:"));
    kopf(254, 115, 40, QStringLiteral("Fertigungs-\ngebäude:"));
    kopf(295, 115, 50, QStringLiteral("Verwaltungs-\ngebäude:"));
    reihe(132, QStringLiteral("Anschaffungs-\nkosten:"), 50, {213, 254, 295},
          {"AkLageranbauten", "AkFertigungsgebäude", "AkVerwaltungsgebäude"});
    Einheit("AkLageranbauten", Neben(332, 19, 132));
    reihe(145, QStringLiteral("Laufzeit:"), 50, {213, 254, 295},
          {"ZeitLageranbauten", "ZeitFertigungsgebäude", "ZeitVerwaltungsgebäude"});
    Einheit("ZeitLageranbauten", Neben(332, 19, 145));
    reihe(158, QStringLiteral("Kapazität:"), 50, {213, 254, 295},
          {"KaLageranbauten", "KaFertigungsgebäude", "KaVerwaltungsgebäude"});
    // The capacities differ in their units, which stand centred under the
    // columns.
    Einheit("KaLageranbauten", {223, 171, 12, kTextzeile}, Qt::AlignHCenter);
    Einheit("KaFertigungsgebäude", {248, 171, 44, kTextzeile}, Qt::AlignHCenter);
    Einheit("KaVerwaltungsgebäude", {296, 171, 30, kTextzeile}, Qt::AlignHCenter);

    // Finance: two rows, each under captions of its own.
    Gruppe(QStringLiteral("Finanzen:"), {158, 183, 196, 65});
    kopf(208, 195, 40, QStringLiteral("Kurzfrst.\nKredite:"));
    kopf(249, 195, 40, QStringLiteral("Langfrst.\nKredite:"));
    kopf(290, 195, 40, QStringLiteral("Wert-\npapiere:"));
    reihe(212, QStringLiteral("Zinsen auf:"), 44, {208, 249, 290}, {"KurzfrKredite", "LangfrKredite", "Wertpapiere"});
    Einheit("KurzfrKredite", Neben(325, 8, 212));
    kopf(208, 225, 40, QStringLiteral("Gewinn:"));
    kopf(249, 225, 40, QStringLiteral("Lohn:"));
    kopf(290, 225, 40, QStringLiteral("Dividende:"));
    reihe(234, QStringLiteral("Steuern auf:"), 44, {208, 249, 290}, {"StGewinn", "StLohn", "StDividende"});
    Einheit("StGewinn", Neben(325, 8, 234));

    Fussleiste(true, 358, 250);
    VorlageFestlegen(358, 267);
}

void SLParameterDlg::ElastizitaetZeigen(const QString& text) {
    // The bar stands at the list value the record holds, shown in the
    // dialog's own form ("1e-05" as 0.00001). A value from a foreign file
    // that is none of them stays shown, and stays the field's value, until
    // the bar is moved.
    bool zahl = false;
    const float wert = text.toFloat(&zahl);
    for (int position = 0; position < 5; ++position) {
        if (zahl && wert == Elastizitaeten[position].toFloat()) {
            QSignalBlocker still(elastizitaet_);
            elastizitaet_->setValue(position);
            elastizitaetText_->setText(Elastizitaeten[position]);
            return;
        }
    }
    elastizitaetText_->setText(text);
}
