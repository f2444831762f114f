// Layout of the dialog of extraordinary income and expenses.
#include "SLParErtUndAufDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "SLParErtUndAufDlgKennungen.h"
#include "spiel/Startangaben.h"
#include "ui/gemeinsam/Steuerelemente.h"

SLParErtUndAufDlg::SLParErtUndAufDlg(QWidget* eltern)
    : PlanorParDialog(eltern, QStringLiteral("Außerordentliche Erträge und Aufwendungen"), SLEingaben(),
                      ertraege::Dialog) {
    auto* spalten = new QVBoxLayout(this);
    auto* gruppe = new QGroupBox(QStringLiteral("Aufwendungen und Erträge:"), this);
    auto* raster = new QGridLayout(gruppe);
    raster->addWidget(Text(QStringLiteral("Unternehmen:"), this), 0, 0);
    for (int i = 0; i < HoechstzahlUnternehmen; ++i) {
        auto* nummer = Text(QString::number(i + 1), this);
        nummer->setAlignment(Qt::AlignCenter);
        raster->addWidget(nummer, 0, 1 + i);
    }
    // A row per kind, a column per company (1 to 6).
    const struct {
        const char* Beschriftung;
        const char* Feld;
    } reihen[] = {{"Erträge:", "aoErtraege"}, {"Aufwendungen:", "aoAufwendungen"}};
    int zeile = 1;
    for (const auto& reihe : reihen) {
        QLabel* label = Text(QString::fromUtf8(reihe.Beschriftung), this);
        raster->addWidget(label, zeile, 0);
        std::string erstes;
        for (int i = 0; i < HoechstzahlUnternehmen; ++i) {
            const std::string feld = std::string(reihe.Feld) + "[" + std::to_string(i + 1) + "]";
            QLineEdit* edit = Eingabe(feld);
            if (i == 0) {
                label->setBuddy(edit);
                erstes = feld;
            }
            raster->addWidget(edit, zeile, 1 + i);
        }
        raster->addWidget(Einheit(erstes), zeile, 1 + HoechstzahlUnternehmen);
        ++zeile;
    }
    spalten->addWidget(gruppe);
    spalten->addLayout(Fussleiste(false));
    GroesseFestlegen(276, 113);
}
