// Context help: F1 for the contents, Shift+F1 for the help mode in which a
// command opens its topic instead of running, Escape, F1 in an open menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>

#include "Gui.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"
#include "ui/anwendung/Programm.h"
#include "ui/hauptdialog/SpindoraDlgClient.h"
#include "ui/hilfe/Hilfefenster.h"

namespace {

struct Hilfe : ::testing::Test {
    Meldungsrekorder meldungen;
    TempOrdner ordner;
    Programm programm{meldungen, QString::fromStdString(ordner.Pfad().string())};
    Hauptfenster& fenster = programm.Fenster();
    QSignalSpy ausgefuehrt{&fenster.Dialog(), &SpindoraDlgClient::Ausgefuehrt};

    void SetUp() override {
        fenster.Dialog().Modallauf = [](QDialog&) { return int(QDialog::Rejected); };
        fenster.show();
        QApplication::setActiveWindow(&fenster);
    }
    QToolButton* Werkzeugknopf(int befehl) {
        auto* leiste = fenster.findChild<QToolBar*>("id32041");
        return qobject_cast<QToolButton*>(leiste->widgetForAction(fenster.Aktion(befehl)));
    }
    QString Seite() { return programm.Hilfe().Fenster().Seite().toString(); }
};

}  // namespace

TEST_F(Hilfe, F1ZeigtDenInhalt) {
    QTest::keyClick(&fenster.Dialog(), Qt::Key_F1);
    EXPECT_TRUE(programm.Hilfe().Fenster().isVisible());
    EXPECT_EQ(Seite(), "qrc:/hilfe/index.html");
    EXPECT_FALSE(programm.Hilfe().Aktiv());
}

TEST_F(Hilfe, UmschaltF1DannDruckknopfZeigtThema500) {
    QTest::keyClick(&fenster.Dialog(), Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(programm.Hilfe().Aktiv());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    // The print button is disabled before a simulation; its help is offered
    // all the same.
    ASSERT_FALSE(fenster.Aktion(500)->isEnabled());
    QTest::mouseClick(Werkzeugknopf(500), Qt::LeftButton);
    EXPECT_EQ(Seite(), "qrc:/hilfe/500.html");
    EXPECT_FALSE(programm.Hilfe().Aktiv());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ausgefuehrt.count(), 0);
}

TEST_F(Hilfe, ImHilfemodusLaeuftKeinBefehl) {
    // Buttons of the dialog, menu items and keyboard commands all end up at
    // their topic; controls of one group share one.
    struct Fall {
        const char* name;
        std::function<void(Hilfe&)> waehlen;
        QString seite;
    };
    const Fall faelle[] = {
        {"dialog button Ende", [](Hilfe& h) { QTest::mouseClick(Element(h.fenster.Dialog(), 1), Qt::LeftButton); },
         "qrc:/hilfe/1.html"},
        {"menu item", [](Hilfe& h) { h.fenster.Aktion(507)->trigger(); }, "qrc:/hilfe/507.html"},
        {"company 3 of the toolbar", [](Hilfe& h) { h.fenster.Dialog().Befehl(20003); }, "qrc:/hilfe/20001.html"},
        {"a period radio button", [](Hilfe& h) { QTest::mouseClick(Element(h.fenster.Dialog(), 316), Qt::LeftButton); },
         "qrc:/hilfe/312.html"},
        {"a small report button", [](Hilfe& h) { h.fenster.Dialog().Befehl(702); }, "qrc:/hilfe/205.html"},
        {"the group box around nothing",
         [](Hilfe& h) { QTest::mouseClick(h.fenster.Dialog().findChild<QGroupBox*>(), Qt::LeftButton); },
         "qrc:/hilfe/index.html"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        meldungen.Liste.clear();
        programm.Hilfe().Einschalten();
        fall.waehlen(*this);
        EXPECT_EQ(Seite(), fall.seite);
        EXPECT_FALSE(programm.Hilfe().Aktiv());
        EXPECT_EQ(ausgefuehrt.count(), 0);
        EXPECT_TRUE(meldungen.Liste.empty());  // "&Ende" asked nothing
        EXPECT_TRUE(fenster.isVisible());
    }
}

TEST_F(Hilfe, EscapeBeendetDenModus) {
    QTest::keyClick(&fenster.Dialog(), Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(programm.Hilfe().Aktiv());
    QTest::keyClick(&fenster.Dialog(), Qt::Key_Escape);
    EXPECT_FALSE(programm.Hilfe().Aktiv());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Now the command runs again.
    fenster.Dialog().Befehl(2009);
    EXPECT_EQ(ausgefuehrt.count(), 1);
}

TEST_F(Hilfe, EscapeAusserhalbDesModusGehtWeiter) {
    // An edit that sees the Escape key receives it.
    QLineEdit edit;
    edit.show();
    struct Zaehler : QObject {
        int escape = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) ++escape;
            return false;
        }
    } zaehler;
    edit.installEventFilter(&zaehler);
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_EQ(zaehler.escape, 1);
    EXPECT_FALSE(programm.Hilfe().Aktiv());
}

TEST_F(Hilfe, F1ImOffenenMenue) {
    QMenu* datei = fenster.findChild<QMenu*>("datei");
    ASSERT_NE(datei, nullptr);
    datei->popup(QPoint(10, 10));
    datei->setActiveAction(fenster.Aktion(507));
    QTest::keyClick(datei, Qt::Key_F1);
    QApplication::processEvents();
    EXPECT_EQ(Seite(), "qrc:/hilfe/507.html");
    EXPECT_FALSE(programm.Hilfe().Aktiv());
    EXPECT_EQ(ausgefuehrt.count(), 0);
    datei->close();
}

TEST(Hilfeseiten, JederBefehlHatEinThema) {
    for (int befehl : {1,   213, 300, 301, 302, 306, 310, 312, 318, 319,  324,   205,  214,
                       702, 500, 501, 502, 503, 505, 506, 507, 512, 2009, 20001, 20006}) {
        SCOPED_TRACE(befehl);
        EXPECT_NE(Hilfefenster::ThemaVon(befehl).toString(), "qrc:/hilfe/index.html");
    }
    EXPECT_EQ(Hilfefenster::ThemaVon(4711).toString(), "qrc:/hilfe/index.html");
}
