// The parameter dialogs: every row of the input table against its control,
// the elasticity scroll bar, the period and company displays, the tab order
// (whose ids are the expected ones, as numbers) and the buttons.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <map>
#include <set>

#include "Gui.h"
#include "ui/eingabe/SLParErtUndAufDlg.h"
#include "ui/eingabe/SLParErtUndAufDlgKennungen.h"
#include "ui/eingabe/SLParameterDlg.h"
#include "ui/eingabe/SLParameterDlgKennungen.h"
#include "ui/eingabe/UNParameterDlg.h"
#include "ui/eingabe/UNParameterDlgKennungen.h"

namespace {

// Turns the field list into a lookup by name, so tests don't depend on the order in which a dialog
// returns its fields. If a name occurred twice, the later text would win. Looking up an absent
// name with [] gives an empty string, so a field that was not handed back shows up as a wrong
// text.
std::map<std::string, std::string> AlsTabelle(const Feldtexte& texte) {
    std::map<std::string, std::string> tabelle;
    for (const Feldtext& t : texte) tabelle[t.Feld] = t.Text;
    return tabelle;
}

// The first lines of the labels where a unit of w may stand: to its right in
// its row, to its right in the first row of its block of edits (the wages
// and salaries state their unit once), and right below it (the capacities of
// the buildings).
QStringList Einheiten(const QWidget& dialog, QWidget* w) {
    const QRect feld = w->geometry();
    int oben = feld.top();
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (QLineEdit* e : dialog.findChildren<QLineEdit*>()) {
            const QRect r = e->geometry();
            if (r.left() == feld.left() && r.bottom() < oben && oben - r.bottom() < r.height()) {
                oben = r.top();
                weiter = true;
            }
        }
    }
    QStringList texte;
    for (QLabel* l : dialog.findChildren<QLabel*>()) {
        const QRect r = l->geometry();
        const bool rechts = r.left() >= feld.right() && r.center().y() >= oben && r.center().y() <= feld.bottom();
        const bool darunter = r.top() > feld.bottom() && r.top() - feld.bottom() < feld.height() &&
                              r.left() < feld.right() && r.right() > feld.left();
        if (rechts || darunter) texte << l->text().section(QLatin1Char('\n'), 0, 0);
    }
    return texte;
}

// The label whose buddy is w.
QLabel* Beschriftung(const QWidget& dialog, const QWidget* w) {
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy() == w) return label;
    return nullptr;
}

// Every row of the input table that belongs to the dialog against the dialog
// as it is built: the row's control under its id, of the kind the row names,
// with the row's label and unit; an edit takes nine characters through the
// filter of its kind and is disabled exactly where no team decides the
// value; and each field shows the text it is given and hands it back under
// its name, all of them in the order of the table.
void PruefeTabelle(PlanorParDialog& dialog, std::span<const Eingabefeld> tabelle, int id) {
    Feldtexte texte;
    std::vector<std::string> namen;
    for (const Eingabefeld& f : tabelle) {
        if (f.Dialog != id) continue;
        SCOPED_TRACE(f.Name);
        namen.push_back(f.Name);
        std::string text = std::to_string(namen.size());
        switch (f.Art) {
            case Eingabeart::Dezimal: text += ".5"; break;
            case Eingabeart::Anzahl: break;
            case Eingabeart::Schalter: text = "1"; break;
            case Eingabeart::Elastizitaet: text = "0.001"; break;
        }
        texte.push_back({f.Name, text});
        QWidget* element = nullptr;
        if (f.Art == Eingabeart::Schalter) {
            auto* kasten = Element<QCheckBox>(dialog, f.Steuerelement);
            ASSERT_NE(kasten, nullptr);
            EXPECT_EQ(kasten->text().toStdString(), f.Beschriftung);
            element = kasten;
        } else if (f.Art == Eingabeart::Elastizitaet) {
            element = Element<QScrollBar>(dialog, f.Steuerelement);
            ASSERT_NE(element, nullptr);
            // Its display beside it stands in the grid.
            element = Element<QLineEdit>(dialog, slparameter::Elastizitaetswert);
        } else {
            auto* edit = Element<QLineEdit>(dialog, f.Steuerelement);
            ASSERT_NE(edit, nullptr);
            element = edit;
            EXPECT_EQ(edit->maxLength(), 9);
            EXPECT_EQ(edit->isEnabled(), !f.Gesperrt);
            if (!f.Beschriftung.empty()) {
                QLabel* label = Beschriftung(dialog, edit);
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(label->text().toStdString(), f.Beschriftung + ":");
            }
            if (edit->isEnabled()) {
                // The filter: digits, and the point only where the field is
                // decimal.
                Tippen(*edit, "-1a2.3e4 5");
                EXPECT_EQ(edit->text(), f.Art == Eingabeart::Dezimal ? "12.345" : "12345");
                Tippen(*edit, "12345678901");
                EXPECT_EQ(edit->text(), "123456789");
            }
        }
        if (!f.Einheit.empty()) {
            EXPECT_TRUE(Einheiten(dialog, element).contains(QString::fromStdString(f.Einheit)))
                << Einheiten(dialog, element).join(QLatin1Char('|')).toStdString();
        }
    }
    dialog.TexteFuellen(texte);
    const auto erwartet = AlsTabelle(texte);
    for (const Eingabefeld& f : tabelle) {
        if (f.Dialog != id) continue;
        SCOPED_TRACE(f.Name);
        if (f.Art == Eingabeart::Schalter) EXPECT_TRUE(Element<QCheckBox>(dialog, f.Steuerelement)->isChecked());
        else if (f.Art == Eingabeart::Elastizitaet) EXPECT_EQ(Element<QScrollBar>(dialog, f.Steuerelement)->value(), 2);
        else EXPECT_EQ(Element<QLineEdit>(dialog, f.Steuerelement)->text().toStdString(), erwartet.at(f.Name));
    }
    const Feldtexte zurueck = dialog.Texte();
    std::vector<std::string> zurueckNamen;
    for (const Feldtext& t : zurueck) zurueckNamen.push_back(t.Feld);
    EXPECT_EQ(zurueckNamen, namen);
    EXPECT_EQ(AlsTabelle(zurueck), erwartet);
}

}  // namespace

TEST(Parameterdialoge, JedeZeileDerEingabetabelle) {
    {
        SCOPED_TRACE("company decisions");
        UNParameterDlg dialog(nullptr);
        EXPECT_EQ(dialog.windowTitle(), "Unternehmensdaten...");
        PruefeTabelle(dialog, UNEingaben(), unparameter::Dialog);
    }
    {
        SCOPED_TRACE("game-leader data");
        SLParameterDlg dialog(nullptr);
        EXPECT_EQ(dialog.windowTitle(), "Spielleitungsdaten...");
        PruefeTabelle(dialog, SLEingaben(), slparameter::Dialog);
    }
    {
        SCOPED_TRACE("extraordinary income and expenses");
        SLParErtUndAufDlg dialog(nullptr);
        EXPECT_EQ(dialog.windowTitle(), "Außerordentliche Erträge und Aufwendungen");
        PruefeTabelle(dialog, SLEingaben(), ertraege::Dialog);
    }
}

TEST(UNParameterDlg, MarktforschungGesperrteFelderUndFussleiste) {
    UNParameterDlg dialog(nullptr);
    dialog.PeriodeZeigen(3);
    dialog.UnternehmenZeigen(6);
    EXPECT_EQ(Element<QLabel>(dialog, unparameter::Periode)->text(), "3");
    EXPECT_EQ(Element<QLabel>(dialog, unparameter::Unternehmen)->text(), "6");

    // Bought-in goods and working time are shown, cannot be edited, and are
    // handed back like the others.
    dialog.TexteFuellen({{"ZukaufMenge", "0"}, {"StundenProTag", "24"}, {"Marktforschung", "1"}});
    EXPECT_FALSE(Element<QLineEdit>(dialog, UNEingabe("ZukaufMenge")->Steuerelement)->isEnabled());
    EXPECT_FALSE(Element<QLineEdit>(dialog, UNEingabe("StundenProTag")->Steuerelement)->isEnabled());
    auto* kasten = Element<QCheckBox>(dialog, UNEingabe("Marktforschung")->Steuerelement);
    EXPECT_EQ(kasten->text(), "Marktforschungsbericht");
    EXPECT_TRUE(kasten->isChecked());
    auto texte = AlsTabelle(dialog.Texte());
    EXPECT_EQ(texte.size(), 16u);
    EXPECT_EQ(texte["Marktforschung"], "1");
    EXPECT_EQ(texte["StundenProTag"], "24");
    kasten->click();
    EXPECT_EQ(AlsTabelle(dialog.Texte())["Marktforschung"], "0");
    dialog.TexteFuellen({{"Marktforschung", "0"}});
    EXPECT_FALSE(kasten->isChecked());

    EXPECT_EQ(Element<QPushButton>(dialog, unparameter::Ok)->text(), "OK");
    EXPECT_TRUE(Element<QPushButton>(dialog, unparameter::Ok)->isDefault());
    EXPECT_EQ(Element<QPushButton>(dialog, unparameter::Abbruch)->text(), "Abbruch");
    // Top to bottom, left to right; the disabled edits are passed over. The
    // ids as the dialog must have them.
    EXPECT_EQ(Tabfolge(dialog),
              Kennungen({403, 401, 402, 306, 404, 405, 407, 406, 414, 412, 411, 410, 409, 408, 430, 2, 1}));
}

TEST(UNParameterDlg, OkUndAbbruch) {
    for (int knopf : {unparameter::Ok, unparameter::Abbruch}) {
        SCOPED_TRACE(knopf);
        UNParameterDlg dialog(nullptr);
        dialog.show();
        Element<QPushButton>(dialog, knopf)->click();
        EXPECT_EQ(dialog.result(), knopf == unparameter::Ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(SLParameterDlg, Elastizitaet) {
    // The scroll bar runs from 0.1 at its "+" end (position 0) to 0.00001 at
    // its "-" end (position 4), shown in the dialog's decimal form; the field
    // changes only through the texts handed back on OK.
    struct Fall {
        const char* name;
        QString wert;     // as the game gives it
        QString gezeigt;  // beside the bar on opening
        int position;     // where the bar opens
        QAbstractSlider::SliderAction schritt;
        QString danach;  // the value shown beside the bar after the step
    };
    const Fall faelle[] = {
        {"0.001, one step to +", "0.001", "0.001", 2, QAbstractSlider::SliderSingleStepSub, "0.01"},
        {"0.001, one step to -", "0.001", "0.001", 2, QAbstractSlider::SliderSingleStepAdd, "0.0001"},
        {"0.1 at the + end stays", "0.1", "0.1", 0, QAbstractSlider::SliderSingleStepSub, "0.1"},
        {"0.00001 at the - end stays", "1e-05", "0.00001", 4, QAbstractSlider::SliderSingleStepAdd, "0.00001"},
        {"to 0.00001", "0.0001", "0.0001", 3, QAbstractSlider::SliderSingleStepAdd, "0.00001"},
        {"page towards -", "0.01", "0.01", 1, QAbstractSlider::SliderPageStepAdd, "0.001"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SLParameterDlg dialog(nullptr);
        dialog.TexteFuellen({{"Elastizitaet", fall.wert.toStdString()}});
        auto* balken = Element<QScrollBar>(dialog, SLEingabe("Elastizitaet")->Steuerelement);
        auto* anzeige = Element<QLineEdit>(dialog, slparameter::Elastizitaetswert);
        EXPECT_EQ(balken->minimum(), 0);
        EXPECT_EQ(balken->maximum(), 4);
        EXPECT_EQ(balken->value(), fall.position);
        EXPECT_EQ(anzeige->text(), fall.gezeigt);
        EXPECT_TRUE(anzeige->isReadOnly());
        balken->triggerAction(fall.schritt);
        EXPECT_EQ(anzeige->text(), fall.danach);
        EXPECT_EQ(AlsTabelle(dialog.Texte())["Elastizitaet"], fall.danach.toStdString());
    }
    // A value from a foreign file that is none of the five stays as it is
    // until the bar is moved.
    SLParameterDlg dialog(nullptr);
    dialog.TexteFuellen({{"Elastizitaet", "0.005"}});
    EXPECT_EQ(AlsTabelle(dialog.Texte())["Elastizitaet"], "0.005");
    Element<QScrollBar>(dialog, SLEingabe("Elastizitaet")->Steuerelement)->setValue(3);
    EXPECT_EQ(AlsTabelle(dialog.Texte())["Elastizitaet"], "0.0001");
}

// The keys move the bar the way a click on its arrow buttons does: Right
// and Down as the right arrow (towards "-"), Left and Up as the left one.
TEST(SLParameterDlg, ElastizitaetTastenWiePfeile) {
    SLParameterDlg dialog(nullptr);
    dialog.show();
    auto* balken = Element<QScrollBar>(dialog, SLEingabe("Elastizitaet")->Steuerelement);
    // Where a click on the bar's arrow buttons lands.
    auto pfeil = [balken](QStyle::SubControl teil) {
        QStyleOptionSlider option;
        option.initFrom(balken);
        option.orientation = Qt::Horizontal;
        option.minimum = balken->minimum();
        option.maximum = balken->maximum();
        option.sliderPosition = option.sliderValue = balken->value();
        option.singleStep = balken->singleStep();
        option.pageStep = balken->pageStep();
        return balken->style()->subControlRect(QStyle::CC_ScrollBar, &option, teil, balken).center();
    };
    const struct {
        Qt::Key taste;
        QStyle::SubControl pfeil;
    } faelle[] = {{Qt::Key_Right, QStyle::SC_ScrollBarAddLine},
                  {Qt::Key_Down, QStyle::SC_ScrollBarAddLine},
                  {Qt::Key_Left, QStyle::SC_ScrollBarSubLine},
                  {Qt::Key_Up, QStyle::SC_ScrollBarSubLine}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.taste);
        balken->setValue(2);
        QTest::mouseClick(balken, Qt::LeftButton, Qt::NoModifier, pfeil(fall.pfeil));
        const int geklickt = balken->value();
        EXPECT_NE(geklickt, 2);
        balken->setValue(2);
        balken->setFocus();
        QTest::keyClick(balken, fall.taste);
        EXPECT_EQ(balken->value(), geklickt);
    }
    balken->setValue(2);
    QTest::keyClick(balken, Qt::Key_End);
    EXPECT_EQ(Element<QLineEdit>(dialog, slparameter::Elastizitaetswert)->text(), "0.00001");
    QTest::keyClick(balken, Qt::Key_Home);
    EXPECT_EQ(Element<QLineEdit>(dialog, slparameter::Elastizitaetswert)->text(), "0.1");
}

TEST(SLParameterDlg, ErtraegeKnopfTabfolgeUndFussleiste) {
    SLParameterDlg dialog(nullptr);
    QSignalSpy gewuenscht(&dialog, &SLParameterDlg::ErtraegeUndAufwendungen);
    auto* eingabe = Element<QPushButton>(dialog, slparameter::ErtraegeEingabe);
    EXPECT_EQ(eingabe->text(), "Eingabe...");
    eingabe->click();
    EXPECT_EQ(gewuenscht.count(), 1);
    dialog.PeriodeZeigen(0);
    EXPECT_EQ(Element<QLabel>(dialog, slparameter::Periode)->text(), "0");
    EXPECT_TRUE(Element<QPushButton>(dialog, slparameter::Ok)->isDefault());
    EXPECT_EQ(Element<QPushButton>(dialog, slparameter::Abbruch)->text(), "Abbruch");
    EXPECT_EQ(Tabfolge(dialog),
              Kennungen({207, 101, 237, 210, 206, 219, 236, 235, 234, 232, 239, 215, 203, 214, 202, 213, 201, 209, 208,
                         212, 238, 229, 226, 230, 216, 218, 217, 231, 227, 228, 223, 225, 224, 222, 221, 406, 1,   2}));
}

TEST(SLParErtUndAufDlg, ZwoelfFelder) {
    SLParErtUndAufDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Außerordentliche Erträge und Aufwendungen");
    EXPECT_TRUE(Element<QPushButton>(dialog, ertraege::Ok)->isDefault());
    EXPECT_EQ(Tabfolge(dialog), Kennungen({106, 107, 108, 109, 110, 111, 100, 101, 102, 103, 104, 105, 2, 1}));
}
