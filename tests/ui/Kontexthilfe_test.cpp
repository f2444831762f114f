// Context help: F1 for the contents, Shift+F1 for the help mode in which a
// command opens its topic instead of running, Escape, F1 in an open menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include "Gui.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"
#include "ui/anwendung/Programm.h"
#include "ui/hauptdialog/Befehle.h"
#include "ui/hauptdialog/Berichtszeilen.h"
#include "ui/hauptdialog/SpindoraDlgClient.h"
#include "ui/hilfe/Hilfefenster.h"

namespace {

// Sends keys and clicks to the running main window and checks which help page appears and that no
// command ran meanwhile. The spy counts the dialog's Ausgefuehrt signal from the start of each
// test, and help mode is read from the application's override cursor. The help window is looked up
// anew at each query, as it may not exist yet. The order of the members matters: programm uses the
// recorder and the folder, and fenster and the spy in turn need programm.
struct Hilfe : ::testing::Test {
    Meldungsrekorder meldungen;
    TempOrdner ordner;
    Programm programm{meldungen, QString::fromStdString(ordner.Pfad().string())};
    Hauptfenster& fenster = programm.Fenster();
    QSignalSpy ausgefuehrt{&fenster.Dialog(), &SpindoraDlgClient::Ausgefuehrt};

    void SetUp() override {
        // Answers a modal dialog with Rejected at once, so that a command opening one through this
        // hook does not wait for a user.
        fenster.Dialog().Modallauf = [](QDialog&) { return int(QDialog::Rejected); };
        fenster.show();
        QApplication::setActiveWindow(&fenster);
    }
    QToolButton* Werkzeugknopf(int befehl) {
        auto* leiste = fenster.findChild<QToolBar*>(Kennung(hauptfenster::Werkzeugleiste));
        return qobject_cast<QToolButton*>(leiste->widgetForAction(fenster.Aktion(befehl)));
    }
    // The help window, once help has been asked for, and the page it shows.
    static QWidget* Hilfeanzeige() {
        // Finds the window by its object name even when it is hidden, which is why
        // F1ZeigtDenInhalt asks for isVisible separately.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("hilfe")) return w;
        return nullptr;
    }
    static QString Seite() {
        QWidget* hilfe = Hilfeanzeige();
        // Without a help window the result is an empty string, which equals no page address, so a
        // comparison fails instead of dereferencing null.
        return hilfe ? hilfe->findChild<QTextBrowser*>()->source().toString() : QString();
    }
    // Help mode shows its cursor over the whole program.
    static bool Hilfemodus() { return QApplication::overrideCursor() != nullptr; }
};

}  // namespace

TEST_F(Hilfe, F1ZeigtDenInhalt) {
    QTest::keyClick(&fenster.Dialog(), Qt::Key_F1);
    ASSERT_NE(Hilfeanzeige(), nullptr);
    EXPECT_TRUE(Hilfeanzeige()->isVisible());
    EXPECT_EQ(Seite(), "qrc:/hilfe/index.html");
    EXPECT_FALSE(Hilfemodus());
}

TEST_F(Hilfe, UmschaltF1DannDruckknopfZeigtThema500) {
    QTest::keyClick(&fenster.Dialog(), Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(Hilfemodus());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    // The print button is disabled before a simulation; its help is offered
    // all the same.
    ASSERT_FALSE(fenster.Aktion(befehl::Drucken)->isEnabled());
    // A disabled tool button emits no click of its own, so the topic has to come from the mouse
    // event and not from the button's signal.
    QTest::mouseClick(Werkzeugknopf(befehl::Drucken), Qt::LeftButton);
    EXPECT_EQ(Seite(), "qrc:/hilfe/500.html");
    EXPECT_FALSE(Hilfemodus());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ausgefuehrt.count(), 0);
}

TEST_F(Hilfe, ImHilfemodusLaeuftKeinBefehl) {
    // Buttons of the dialog, menu items and keyboard commands all end up at
    // their topic; controls of one group share one.
    struct Fall {
        const char* name;
        // Gets the fixture as an argument because the lambdas in the table capture nothing; the
        // loop passes *this.
        std::function<void(Hilfe&)> waehlen;
        QString seite;
    };
    // Three cases expect another control's page: company 3 opens 20001, Periodenknopf(4) opens 312
    // and the small button of Auswertung opens 205. Neighbouring cases expect different pages, so
    // one left over from the case before cannot pass.
    const Fall faelle[] = {
        {"dialog button Ende",
         [](Hilfe& h) { QTest::mouseClick(Element(h.fenster.Dialog(), befehl::Ende), Qt::LeftButton); },
         "qrc:/hilfe/1.html"},
        {"menu item", [](Hilfe& h) { h.fenster.Aktion(befehl::Start)->trigger(); }, "qrc:/hilfe/507.html"},
        {"company 3 of the toolbar", [](Hilfe& h) { h.fenster.Dialog().Befehl(befehl::Unternehmensbefehl(2)); },
         "qrc:/hilfe/20001.html"},
        {"a period radio button",
         [](Hilfe& h) { QTest::mouseClick(Element(h.fenster.Dialog(), befehl::Periodenknopf(4)), Qt::LeftButton); },
         "qrc:/hilfe/312.html"},
        {"a small report button", [](Hilfe& h) { h.fenster.Dialog().Befehl(ZeileVon(Berichtsart::Auswertung).Knopf); },
         "qrc:/hilfe/205.html"},
        {"the group box around nothing",
         [](Hilfe& h) { QTest::mouseClick(h.fenster.Dialog().findChild<QGroupBox*>(), Qt::LeftButton); },
         "qrc:/hilfe/index.html"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        meldungen.Liste.clear();
        // Choosing a topic ends help mode, so each case has to enter it again.
        QTest::keyClick(&fenster.Dialog(), Qt::Key_F1, Qt::ShiftModifier);
        fall.waehlen(*this);
        EXPECT_EQ(Seite(), fall.seite);
        EXPECT_FALSE(Hilfemodus());
        EXPECT_EQ(ausgefuehrt.count(), 0);
        EXPECT_TRUE(meldungen.Liste.empty());  // "&Ende" asked nothing
        // Had "&Ende" really run and been confirmed, the window would be gone.
        EXPECT_TRUE(fenster.isVisible());
    }
}

TEST_F(Hilfe, EscapeBeendetDenModus) {
    QTest::keyClick(&fenster.Dialog(), Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(Hilfemodus());
    QTest::keyClick(&fenster.Dialog(), Qt::Key_Escape);
    EXPECT_FALSE(Hilfemodus());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Now the command runs again.
    fenster.Dialog().Befehl(befehl::Info);
    // Exactly 1, counted from the start of the test: entering help mode and leaving it with Escape
    // added nothing.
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
            // Only counts; returning false lets the key go on to the edit.
            return false;
        }
    } zaehler;
    // Filters on the application see an event before those on a widget, so a count of 1 also shows
    // that none of them swallowed the key.
    edit.installEventFilter(&zaehler);
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_EQ(zaehler.escape, 1);
    EXPECT_FALSE(Hilfemodus());
}

TEST_F(Hilfe, F1ImOffenenMenue) {
    QMenu* datei = fenster.findChild<QMenu*>("datei");
    ASSERT_NE(datei, nullptr);
    // popup returns at once, where exec would block until the menu closes and the key could not be
    // sent.
    datei->popup(QPoint(10, 10));
    datei->setActiveAction(fenster.Aktion(befehl::Start));
    QTest::keyClick(datei, Qt::Key_F1);
    // Lets queued events run before the page is read.
    QApplication::processEvents();
    EXPECT_EQ(Seite(), "qrc:/hilfe/507.html");
    EXPECT_FALSE(Hilfemodus());
    EXPECT_EQ(ausgefuehrt.count(), 0);
    // An open popup would otherwise keep grabbing input after this test.
    datei->close();
}

TEST(Hilfeseiten, JederBefehlHatEinThema) {
    // ThemaVon falls back to the index page for an id without a topic, as 4711 below shows; any
    // other page therefore means the command has an entry. Whether the page itself exists is not
    // checked here.
    for (int befehl : {1,   213, 300, 301, 302, 306, 310, 312, 318, 319, 324, 205, 214, 702,  500,   501,
                       502, 503, 505, 506, 507, 512, 515, 516, 517, 518, 519, 520, 521, 2009, 20001, 20006}) {
        SCOPED_TRACE(befehl);
        EXPECT_NE(Hilfefenster::ThemaVon(befehl).toString(), "qrc:/hilfe/index.html");
    }
    EXPECT_EQ(Hilfefenster::ThemaVon(4711).toString(), "qrc:/hilfe/index.html");
}
