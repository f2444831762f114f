// Layout of the dialog of extraordinary income and expenses.
#include "SLParErtUndAufDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/gemeinsam/Steuerelemente.h"

SLParErtUndAufDlg::SLParErtUndAufDlg(QWidget* eltern)
    : PlanorParDialog(eltern, QStringLiteral("Außerordentliche Erträge und Aufwendungen")) {
    auto* spalten = new QVBoxLayout(this);
    auto* gruppe = new QGroupBox(QStringLiteral("Aufwendungen und Erträge:"), this);
    auto* raster = new QGridLayout(gruppe);
    raster->addWidget(Text(QStringLiteral("Unternehmen:"), this), 0, 0);
    for (int i = 0; i < 6; ++i) {
        auto* nummer = Text(QString::number(i + 1), this);
        nummer->setAlignment(Qt::AlignCenter);
        raster->addWidget(nummer, 0, 1 + i);
    }
    // Row by row, company 1 to 6: edits 106 to 111 hold the income, 100 to 105
    // the expenses.
    struct Reihe {
        const char* Beschriftung;
        int ErsteId;
        const char* Feld;
    };
    const Reihe reihen[] = {{"Erträge:", 106, "aoErtraege"}, {"Aufwendungen:", 100, "aoAufwendungen"}};
    int zeile = 1;
    for (const Reihe& reihe : reihen) {
        QLabel* label = Text(QString::fromUtf8(reihe.Beschriftung), this);
        raster->addWidget(label, zeile, 0);
        for (int i = 0; i < 6; ++i) {
            const std::string feld = std::string(reihe.Feld) + "[" + std::to_string(i + 1) + "]";
            QLineEdit* edit = Eingabe(reihe.ErsteId + i, feld.c_str(), Filter::ZiffernPunkt);
            if (i == 0) label->setBuddy(edit);
            raster->addWidget(edit, zeile, 1 + i);
        }
        raster->addWidget(Text(QStringLiteral("MDM"), this), zeile, 7);
        ++zeile;
    }
    spalten->addWidget(gruppe);
    spalten->addLayout(Fussleiste(false));
    GroesseFestlegen(276, 113);
}
