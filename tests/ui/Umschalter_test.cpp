// Every radio button and check box of the main dialog acts on its change of
// state however it is made: by the mouse, by the keys, by the program, or by
// a screen reader through the accessibility interface, which toggles a
// button without a click.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <functional>

#include "Spielleiter.h"

namespace {

// The ways a button's state can change other than by a click.
struct Weg {
    const char* name;
    std::function<void(QAbstractButton&)> umschalten;
};

const Weg kWege[] = {
    {"by the program", [](QAbstractButton& k) { k.setChecked(!k.isChecked()); }},
    {"through the accessibility interface",
     [](QAbstractButton& k) {
         QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&k);
         ASSERT_NE(zugang, nullptr);
         ASSERT_NE(zugang->actionInterface(), nullptr);
         zugang->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
     }},
};

}  // namespace

TEST(Umschalter, JederKnopfWirktWieEinKlick) {
    for (const Weg& weg : kWege) {
        SCOPED_TRACE(weg.name);
        TempOrdner ordner;
        Spielleiter s(ordner.Pfad());
        s.Neu(6, true);
        SpindoraDlgClient& dialog = s.Dialog();
        // The companies: decisions go to the company selected.
        for (int i : {3, 5, 0, 1, 2, 4}) {
            SCOPED_TRACE(i);
            weg.umschalten(*dialog.Steuerelement(befehl::Unternehmensknopf(i)));
            EXPECT_TRUE(dialog.Steuerelement(befehl::Unternehmensknopf(i))->isChecked());
            EXPECT_EQ(s.Spielstand().AktuellesUnternehmen(), i);
        }
        // The periods that can be chosen (period 0 is closed).
        for (int k : {4, 2, 6, 1}) {
            SCOPED_TRACE(k);
            weg.umschalten(*dialog.Steuerelement(befehl::Periodenknopf(k)));
            EXPECT_EQ(s.Spielstand().AktuellePeriode(), k);
        }
        // "Alle": the company reports, then the game leader's.
        weg.umschalten(*dialog.Steuerelement(befehl::UnternehmenBerichte));
        for (const Berichtszeile& b : kBerichtszeilen)
            EXPECT_EQ(dialog.Steuerelement(b.Kasten)->isChecked(), IstUnternehmensbericht(b.Art)) << b.Kasten;
        weg.umschalten(*dialog.Steuerelement(befehl::SpielleitungBerichte));
        for (const Berichtszeile& b : kBerichtszeilen)
            EXPECT_EQ(dialog.Steuerelement(b.Kasten)->isChecked(), !IstUnternehmensbericht(b.Art)) << b.Kasten;
        EXPECT_FALSE(dialog.Steuerelement(befehl::UnternehmenBerichte)->isChecked());
        // Each report box alone: "&Anzeigen..." shows that report.
        weg.umschalten(*dialog.Steuerelement(befehl::SpielleitungBerichte));
        for (const Berichtszeile& b : kBerichtszeilen) {
            SCOPED_TRACE(b.Kasten);
            weg.umschalten(*dialog.Steuerelement(b.Kasten));
            ASSERT_TRUE(dialog.Steuerelement(b.Kasten)->isChecked());
            s.Klick(befehl::Anzeigen);
            QDialog* fenster = OffenesBerichtsfenster(b.Art);
            ASSERT_NE(fenster, nullptr);
            EXPECT_EQ(QApplication::topLevelWidgets().count(fenster), 1);
            BerichtsfensterSchliessen(*fenster);
            weg.umschalten(*dialog.Steuerelement(b.Kasten));
            EXPECT_FALSE(dialog.Steuerelement(b.Kasten)->isChecked());
        }
        EXPECT_TRUE(s.AlleSchritteGetan());
    }
}

// The arrow keys move the check within a group, and the program follows.
TEST(Umschalter, PfeiltastenInDerGruppe) {
    TempOrdner ordner;
    Spielleiter s(ordner.Pfad());
    s.Neu(3, true);
    QAbstractButton* eins = s.Dialog().Steuerelement(befehl::Unternehmensknopf(0));
    s.Fenster().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.Fenster()));
    eins->setFocus();
    QTest::keyClick(eins, Qt::Key_Right);
    EXPECT_TRUE(s.Dialog().Steuerelement(befehl::Unternehmensknopf(1))->isChecked());
    EXPECT_EQ(s.Spielstand().AktuellesUnternehmen(), 1);
}

// In the help mode a radio button changed without a click (by the keys, or by
// a screen reader) opens its topic instead of its command, as a click does,
// and the buttons show the game's selection again: the decisions never go to
// another company than the one checked.
TEST(Umschalter, ImHilfemodusBleibtDieAuswahlDesSpiels) {
    TempOrdner ordner;
    Spielleiter s(ordner.Pfad());
    s.Neu(3, true);
    SpindoraDlgClient& dialog = s.Dialog();
    const auto knopf = [&dialog](int i) { return dialog.Steuerelement(befehl::Unternehmensknopf(i)); };
    const struct {
        const char* name;
        std::function<void()> umschalten;
    } faelle[] = {
        {"by the keys",
         [&] {
             knopf(0)->setFocus();
             QTest::keyClick(knopf(0), Qt::Key_Right);
         }},
        {"through the accessibility interface", [&] { kWege[1].umschalten(*knopf(1)); }},
    };
    s.Fenster().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.Fenster()));
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QTest::keyClick(&dialog, Qt::Key_F1, Qt::ShiftModifier);
        ASSERT_NE(QApplication::overrideCursor(), nullptr) << "no help mode";
        fall.umschalten();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the help mode goes on";
        EXPECT_TRUE(knopf(0)->isChecked());
        EXPECT_FALSE(knopf(1)->isChecked());
        EXPECT_EQ(s.Spielstand().AktuellesUnternehmen(), 0);
    }
    // "&Unternehmensdaten..." opens the decisions of the company checked.
    s.Dann([](QDialog& d) {
        EXPECT_EQ(Element<QLabel>(d, unparameter::Unternehmen)->text(), "1");
        Element<QPushButton>(d, unparameter::Abbruch)->click();
    });
    s.Klick(befehl::Unternehmensdaten);
    EXPECT_TRUE(s.AlleSchritteGetan());
}
