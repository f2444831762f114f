// The ranking tab.
#include "Rangfolgeseite.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "NachbesprechungsfensterKennungen.h"
#include "ui/gemeinsam/Steuerelemente.h"

namespace {

// Builds the ranking page once and refills it from a Rangfolge with every call of Zeigen. The
// constructor sets up the tables and a spin box for each measure that can be weighted, kept in
// felder_ beside a pointer to its measure. Zeigen writes the ranking's weights into these boxes,
// and Eingestellt reads them back as thousandths. The two buttons only emit signals, so a changed
// weight has no effect on the tables until the receiver calls Zeigen with another ranking.
QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

QTableWidget* Tabelle(int id, QWidget* eltern) {
    auto* t = new QTableWidget(eltern);
    t->setObjectName(Kennung(id));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->verticalHeader()->setVisible(false);
    // The row height follows the font, with 8 pixels to spare, so larger letters are not cut off.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 8);
    t->setWordWrap(false);
    return t;
}

QTableWidgetItem* Zelle(const QString& text, bool rechts = true) {
    auto* z = new QTableWidgetItem(text);
    z->setTextAlignment((rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return z;
}

}  // namespace

Rangfolgeseite::Rangfolgeseite(QWidget* eltern)
    : QWidget(eltern),
      titel_(new QLabel(this)),
      hinweis_(new QLabel(this)),
      plaetze_(Tabelle(nachbesprechung::Plaetze, this)),
      aufschluesselung_(Tabelle(nachbesprechung::Aufschluesselung, this)),
      gewichte_(Tabelle(nachbesprechung::Gewichte, this)),
      ausschliessen_(new QCheckBox(QStringLiteral("Unternehmen mit negativem Eigenkapital &ausschließen"), this)),
      uebernehmen_(new QPushButton(QStringLiteral("Gewichte &übernehmen"), this)),
      vorgaben_(new QPushButton(QStringLiteral("&Vorgaben"), this)) {
    QFont gross = titel_->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.3);
    gross.setBold(true);
    titel_->setFont(gross);
    hinweis_->setObjectName(Kennung(nachbesprechung::Hinweis));
    hinweis_->setWordWrap(true);
    ausschliessen_->setObjectName(Kennung(nachbesprechung::Ausschliessen));
    uebernehmen_->setObjectName(Kennung(nachbesprechung::Uebernehmen));
    vorgaben_->setObjectName(Kennung(nachbesprechung::Vorgaben));

    QString regeln;
    for (const std::string& r : Rangfolgeregeln()) regeln += (regeln.isEmpty() ? "" : "\n") + Q(r);
    auto* erklaerung = new QLabel(regeln, this);
    erklaerung->setWordWrap(true);

    // The weights: a row per measure that can be weighted.
    gewichte_->setColumnCount(2);
    gewichte_->setHorizontalHeaderLabels({QStringLiteral("Messgröße"), QStringLiteral("Gewicht")});
    gewichte_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (const Messgroesse& m : Messgroessen()) {
        if (!Gewichtbar(m)) continue;
        const int zeile = gewichte_->rowCount();
        gewichte_->insertRow(zeile);
        gewichte_->setItem(zeile, 0, Zelle(Q(std::string(m.Bezeichnung)), false));
        auto* feld = new QDoubleSpinBox(gewichte_);
        feld->setObjectName(Q("gewicht" + std::string(m.Name)));
        // Three decimals match the thousandths in which a weight is held, so a weight shown here
        // and read back by Eingestellt keeps its value.
        feld->setDecimals(3);
        feld->setRange(0, 1000);
        feld->setSingleStep(0.5);
        gewichte_->setCellWidget(zeile, 1, feld);
        // The address of m is kept beyond the loop: the measures handed out by Messgroessen() have
        // to live as long as the page, and Zeigen finds the box of a weight by comparing this
        // address.
        felder_.push_back({&m, feld});
    }
    // Signal connected to signal: a click is passed on under the page's own name, and the page
    // itself neither stores nor resets a weight.
    connect(uebernehmen_, &QPushButton::clicked, this, &Rangfolgeseite::Uebernehmen);
    connect(vorgaben_, &QPushButton::clicked, this, &Rangfolgeseite::Vorgaben);

    auto* links = new QVBoxLayout;
    links->addWidget(titel_);
    links->addWidget(plaetze_, 2);
    links->addWidget(new QLabel(QStringLiteral("Aufschlüsselung: Wert und Punkte je Messgröße"), this));
    links->addWidget(aufschluesselung_, 3);
    links->addWidget(erklaerung);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(new QLabel(QStringLiteral("Gewichte der Rangfolge"), this));
    rechts->addWidget(gewichte_, 1);
    rechts->addWidget(ausschliessen_);
    rechts->addWidget(hinweis_);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(uebernehmen_);
    knoepfe->addWidget(vorgaben_);
    rechts->addLayout(knoepfe);
    auto* zeile = new QHBoxLayout(this);
    zeile->addLayout(links, 3);
    zeile->addLayout(rechts, 2);
}

// Replaces the contents of both result tables and overwrites the weight boxes and the check box,
// so settings changed but not yet read through Eingestellt are lost.
void Rangfolgeseite::Zeigen(const Rangfolge& r, const std::string& hinweis, bool aenderbar, const std::string& grund) {
    titel_->setText(Q(Rangfolgetitel(r.Periode)));

    // clear() also drops the header texts but keeps the table's dimensions, which is why headers
    // and row count are set again below.
    plaetze_->clear();
    plaetze_->setColumnCount(3);
    plaetze_->setHorizontalHeaderLabels(
        {QStringLiteral("Unternehmen"), QStringLiteral("Platz"), QStringLiteral("Punktzahl")});
    plaetze_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    plaetze_->setRowCount(static_cast<int>(r.Eintraege.size()));
    for (int i = 0; i < static_cast<int>(r.Eintraege.size()); ++i) {
        const Rangeintrag& e = r.Eintraege[static_cast<std::size_t>(i)];
        plaetze_->setItem(i, 0, Zelle(Q(e.Name + (e.NegativesEigenkapital ? " (negatives Eigenkapital)" : "")), false));
        // A Platz of 0 means the company has no place; it stays in the list, with a dash for both
        // place and score.
        plaetze_->setItem(i, 1, Zelle(e.Platz ? QString::number(e.Platz) + "." : QStringLiteral("-")));
        plaetze_->setItem(i, 2, Zelle(e.Platz ? Q(Punktzahltext(e.Punktzahl)) : QStringLiteral("-")));
    }

    // Two rows per weighted measure, a column per company in place order.
    aufschluesselung_->clear();
    aufschluesselung_->setColumnCount(1 + static_cast<int>(r.Eintraege.size()));
    QStringList koepfe{QStringLiteral("Messgröße")};
    for (const Rangeintrag& e : r.Eintraege) koepfe << Q(e.Name);
    aufschluesselung_->setHorizontalHeaderLabels(koepfe);
    // Measure p fills rows 2p (values) and 2p + 1 (points), company c column c + 1: the second
    // measure's points for the first company stand in row 3, column 1.
    aufschluesselung_->setRowCount(2 * static_cast<int>(r.Gewichte.Gewichte.size()));
    for (int p = 0; p < static_cast<int>(r.Gewichte.Gewichte.size()); ++p) {
        const Gewicht& g = r.Gewichte.Gewichte[static_cast<std::size_t>(p)];
        aufschluesselung_->setItem(2 * p, 0, Zelle(Q(Spaltenkopf(*g.Groesse)), false));
        aufschluesselung_->setItem(2 * p + 1, 0,
                                   Zelle(Q("Punkte (Gewicht " + Gewichtstext(g.Tausendstel) + ")"), false));
        for (int c = 0; c < static_cast<int>(r.Eintraege.size()); ++c) {
            const Rangeintrag& e = r.Eintraege[static_cast<std::size_t>(c)];
            // Posten is read with the index of the weight, so each entry needs its items in the
            // same order as r.Gewichte.Gewichte and at least as many.
            const Rangposten& posten = e.Posten[static_cast<std::size_t>(p)];
            // The value is shown for a company without a place too; only its points become a dash.
            aufschluesselung_->setItem(2 * p, c + 1, Zelle(Q(Anzeigetext(*g.Groesse, posten.Wert))));
            aufschluesselung_->setItem(2 * p + 1, c + 1,
                                       Zelle(e.Platz ? Q(Punktetext(posten.Halbpunkte)) : QStringLiteral("-")));
        }
    }
    aufschluesselung_->resizeColumnsToContents();

    for (auto& [m, feld] : felder_) {
        // A measure the ranking has no weight for goes back to 0 instead of keeping what the box
        // showed before; 1500 thousandths show as 1.5.
        double wert = 0;
        for (const Gewicht& g : r.Gewichte.Gewichte)
            if (g.Groesse == m) wert = g.Tausendstel / 1000.0;
        feld->setValue(wert);
    }
    ausschliessen_->setChecked(r.Gewichte.NegativesEigenkapitalAusschliessen);
    hinweis_->setText(Q(hinweis));
    hinweis_->setVisible(!hinweis.empty());
    // Disabling the table also disables the spin boxes inside it, and the tooltip tells the user
    // why nothing can be changed.
    for (QWidget* w : std::initializer_list<QWidget*>{gewichte_, ausschliessen_, uebernehmen_, vorgaben_}) {
        w->setEnabled(aenderbar);
        w->setToolTip(aenderbar ? QString() : Q(grund));
    }
}

Rangfolgegewichte Rangfolgeseite::Eingestellt() const {
    Rangfolgegewichte g;
    // Rounds instead of cutting off, since a decimal such as 1.005 times 1000 can land just below
    // 1005 and would lose a thousandth. Measures at 0 are left out, so the result holds only
    // positive weights, in the order of felder_, and is empty when every box is at 0.
    for (const auto& [m, feld] : felder_)
        if (const long t = std::lround(feld->value() * 1000); t > 0) g.Gewichte.push_back({m, static_cast<int>(t)});
    g.NegativesEigenkapitalAusschliessen = ausschliessen_->isChecked();
    return g;
}
