// The template of the dialog of extraordinary income and expenses (276 x 113
// dialog units).
#include "SLParErtUndAufDlg.h"

#include <QLabel>
#include <QLineEdit>

#include "SLParErtUndAufDlgKennungen.h"
#include "spiel/Startangaben.h"

// Lays out a grid of edits, one row for income and one for expenses with a column per company, and
// binds each to its table row through a name built from kind and company number. Filling, reading
// and checking are left to the base class.
SLParErtUndAufDlg::SLParErtUndAufDlg(QWidget* eltern)
    : PlanorParDialog(eltern, QStringLiteral("Außerordentliche Erträge und Aufwendungen"), SLEingaben(),
                      ertraege::Dialog) {
    Gruppe(QStringLiteral("Aufwendungen und Erträge:"), {4, 4, 268, 62});
    // A row per kind, a column per company (1 to 6), under the companies'
    // numbers.
    constexpr int links = 66, abstand = 30, breite = 28;
    TextPlatzieren(QStringLiteral("Unternehmen:"), {8, 18, 56, kTextzeile});
    for (int i = 0; i < HoechstzahlUnternehmen; ++i)
        TextPlatzieren(QString::number(i + 1), {links + i * abstand, 18, breite, kTextzeile}, Qt::AlignHCenter);
    const struct {
        const char* Beschriftung;
        const char* Feld;
        int Y;
    } reihen[] = {{"Erträge:", "aoErtraege", 30}, {"Aufwendungen:", "aoAufwendungen", 47}};
    for (const auto& reihe : reihen) {
        QLabel* label = TextPlatzieren(QString::fromUtf8(reihe.Beschriftung), Neben(8, 56, reihe.Y));
        std::string erstes;
        for (int i = 0; i < HoechstzahlUnternehmen; ++i) {
            // Company numbers in the names start at 1, as in "aoErtraege[1]"; a name the table
            // lacks makes Eingabe throw.
            const std::string feld = std::string(reihe.Feld) + "[" + std::to_string(i + 1) + "]";
            QLineEdit* edit = Eingabe(feld, {links + i * abstand, reihe.Y, breite, kFeldhoehe});
            if (i == 0) {
                label->setBuddy(edit);
                erstes = feld;
            }
        }
        // One unit serves the row, taken from its first field. It stands at 66 + 6 * 30 + 1 = 247,
        // just past the last column.
        Einheit(erstes, Neben(links + HoechstzahlUnternehmen * abstand + 1, 19, reihe.Y));
    }
    Fussleiste(false, 276, 95);
    VorlageFestlegen(276, 113);
}
