// The shell: caption and size of the main window, menu 100, the toolbar with
// its buttons, separators and status-bar hints, and the closing question.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "Gui.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"
#include "ui/anwendung/Programm.h"
#include "ui/hauptdialog/Befehle.h"
#include "ui/hauptdialog/SpindoraDlgClient.h"

namespace {

// Drives the real main window and reads back its widget properties or the messages it raised.
// GoogleTest builds a new fixture for each test, so no enabled state or recorded message carries
// over. The members depend on their order: programm is constructed from meldungen and the folder's
// path, and fenster refers into programm. A test sets Vorgabe before it triggers a command that
// asks something, then inspects Liste. The font test does without the fixture, because its font
// has to be in place before the window is built.
struct Shell : ::testing::Test {
    Meldungsrekorder meldungen;
    TempOrdner ordner;
    Programm programm{meldungen, QString::fromStdString(ordner.Pfad().string())};
    Hauptfenster& fenster = programm.Fenster();

    // Shown before each test body, because the tests read visibility and sizes that Qt settles
    // when a widget is first shown.
    void SetUp() override { fenster.show(); }
    // Looks the toolbar up by object name. The result is null when there is no such child, so
    // check it before use.
    QToolBar* Leiste() { return fenster.findChild<QToolBar*>("id32041"); }
};

}  // namespace

TEST_F(Shell, FensterUndMenue) {
    EXPECT_EQ(fenster.windowTitle(), "Computergestützte Unternehmenssimulation 'Spindora 2.0'");
    EXPECT_EQ(fenster.size(), QSize(520, 489));
    EXPECT_EQ(fenster.minimumSize(), fenster.maximumSize());
    EXPECT_FALSE(fenster.windowIcon().isNull());
    EXPECT_FALSE(fenster.statusBar()->isSizeGripEnabled());
    // The main dialog fits between toolbar and status bar.
    const SpindoraDlgClient& dialog = fenster.Dialog();
    EXPECT_GE(dialog.height(), dialog.minimumSizeHint().height());
    EXPECT_GE(dialog.width(), dialog.minimumSizeHint().width());

    QMenuBar* leiste = fenster.findChild<QMenuBar*>("id100");
    ASSERT_NE(leiste, nullptr);
    ASSERT_EQ(leiste->actions().size(), 1);
    QMenu* datei = leiste->actions()[0]->menu();
    EXPECT_EQ(datei->title(), "&Datei");
    QStringList eintraege;
    for (QAction* a : datei->actions())
        eintraege << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + QLatin1Char(' ') + a->text());
    // The teams' sheets out and in, the handout as PDF files, the hand-in and
    // the debrief follow "&Speichern", then the corrections of closed periods.
    EXPECT_EQ(eintraege,
              QStringList({"id507 &Starten", "-", "id213 &Speichern", "id520 &Entscheidungsbögen schreiben...",
                           "id521 Bögen &einlesen...", "id515 &Berichte als PDF...", "id516 &Abgabe im Kursraum...",
                           "id517 &Nachbesprechung...", "-", "id518 Frühere Periode &korrigieren...",
                           "id519 Was wäre &wenn...", "-", "id1 &Ende"}));
    EXPECT_EQ(fenster.Aktion(befehl::Ende)->shortcut(), QKeySequence("Alt+F4"));
    EXPECT_FALSE(fenster.Aktion(befehl::Speichern)->isEnabled());
    EXPECT_FALSE(fenster.Aktion(befehl::BerichteAlsPdf)->isEnabled());  // no reports before a simulation
    EXPECT_FALSE(fenster.Aktion(befehl::Nachbesprechung)->isEnabled());
}

TEST_F(Shell, WerkzeugleisteMitHinweisen) {
    QToolBar* leiste = Leiste();
    ASSERT_NE(leiste, nullptr);
    EXPECT_EQ(leiste->windowTitle(), "Toolbar");
    EXPECT_TRUE(leiste->isMovable());
    EXPECT_TRUE(leiste->isFloatable());
    EXPECT_EQ(fenster.toolBarArea(leiste), Qt::TopToolBarArea);
    EXPECT_EQ(leiste->font().pointSize(), 10);

    struct Knopf {
        int befehl;  // 0: separator of that many pixels
        int trenner;
        QString hinweis;
    };
    const Knopf knoepfe[] = {
        {507, 0, "Startet eine neue Simulation"},
        {213, 0, "Die Eingabedaten der Simulation werden gesichtert"},
        {1, 0, "Beendet die Simulation und sichert alle Daten"},
        {0, 6, {}},
        {20001, 0, "Geben Sie hier die Unternehmensparameter für Unternehmen 1 ein"},
        {20002, 0, "Geben Sie hier die Unternehmensparameter für Unternehmen 2 ein"},
        {20003, 0, "Geben Sie hier die Unternehmensparameter für Unternehmen 3 ein"},
        {20004, 0, "Geben Sie hier die Unternehmensparameter für Unternehmen 4 ein"},
        {20005, 0, "Geben Sie hier die Unternehmensparameter für Unternehmen 5 ein"},
        {20006, 0, "Geben Sie hier die Unternehmensparameter für Unternehmen 6 ein"},
        // Says what the button does, not what another one does.
        {502, 0, "Geben Sie hier die Spielleitungsdaten der gewählten Periode ein"},
        {0, 6, {}},
        {505, 0, "Berechnet die aktuelle Periode"},
        {506, 0, "Schließt die aktuelle Periode ab (unwiderruflich!)"},
        {0, 6, {}},
        {501, 0, "Zeigt ausgewählte Berichte und Bilanzen an"},
        {500, 0, "Druckt ausgewählte Berichte und Bilanzen"},
        {517, 0, "Zeigt den Verlauf des Kurses als Diagramme und die Rangfolge der Unternehmen"},
        {0, 20, {}},
        {2009, 0, "Info über die Anwendung Spindora"},
    };
    const QList<QAction*> aktionen = leiste->actions();
    ASSERT_EQ(aktionen.size(), static_cast<qsizetype>(std::size(knoepfe)));
    // Every button fits the window's fixed width: none goes behind the
    // toolbar's extension arrow.
    EXPECT_LE(leiste->sizeHint().width(), fenster.width());
    for (std::size_t i = 0; i < std::size(knoepfe); ++i) {
        const Knopf& k = knoepfe[i];
        SCOPED_TRACE(i);
        QAction* a = aktionen[static_cast<qsizetype>(i)];
        QWidget* w = leiste->widgetForAction(a);
        ASSERT_NE(w, nullptr);
        if (k.befehl == 0) {
            EXPECT_TRUE(a->isSeparator());
            EXPECT_EQ(w->width(), k.trenner);
            continue;
        }
        EXPECT_EQ(a->objectName(), Kennung(k.befehl));
        EXPECT_EQ(a->statusTip(), k.hinweis);
        EXPECT_FALSE(a->icon().isNull());
    }
    // The hint appears in the status bar when the mouse enters the button,
    // enabled or not, and goes when it leaves; also while the toolbar floats
    // as a window of its own (as the toolbar makes itself when it is dragged
    // off the frame).
    for (const bool schwebend : {false, true}) {
        SCOPED_TRACE(schwebend ? "floating" : "docked");
        if (schwebend) {
            leiste->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
            leiste->show();
            ASSERT_TRUE(leiste->isWindow());
        }
        for (std::size_t i = 0; i < std::size(knoepfe); ++i) {
            if (knoepfe[i].befehl == 0) continue;
            SCOPED_TRACE(knoepfe[i].befehl);
            QWidget* w = leiste->widgetForAction(aktionen[static_cast<qsizetype>(i)]);
            fenster.statusBar()->clearMessage();
            QEnterEvent eintritt(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
            QCoreApplication::sendEvent(w, &eintritt);
            EXPECT_EQ(fenster.statusBar()->currentMessage(), knoepfe[i].hinweis);
            QEvent austritt(QEvent::Leave);
            QCoreApplication::sendEvent(w, &austritt);
            EXPECT_EQ(fenster.statusBar()->currentMessage(), "");
        }
    }
}

TEST_F(Shell, NachDemStartNurStartEndeUndInfo) {
    // Menu and toolbar follow the main dialog: before a simulation only
    // start, end and the about box are offered (the game-leader button too
    // follows its dialog button).
    for (int befehl : {507, 213, 1, 20001, 20002, 20003, 20004, 20005, 20006, 502, 505, 506, 501, 500, 2009}) {
        SCOPED_TRACE(befehl);
        // Both directions are checked: 507 has to be enabled, while 213 makes this false and has
        // to be disabled.
        const bool angeboten = befehl == 507 || befehl == 1 || befehl == 2009;
        EXPECT_EQ(fenster.Aktion(befehl)->isEnabled(), angeboten);
    }
}

TEST_F(Shell, SchliessenNurNachJa) {
    for (Antwort antwort : {Antwort::Nein, Antwort::Ja}) {
        SCOPED_TRACE(antwort == Antwort::Ja ? "Ja" : "Nein");
        meldungen.Liste.clear();
        meldungen.Vorgabe = antwort;
        fenster.Aktion(befehl::Ende)->trigger();
        ASSERT_EQ(meldungen.Liste.size(), 1u);
        EXPECT_EQ(meldungen.Liste[0].Text, "Wollen Sie die Simulation wirklich beenden?");
        EXPECT_EQ(meldungen.Liste[0].Titel, "Frage");
        EXPECT_EQ(meldungen.Liste[0].Icon, Symbol::Frage);
        EXPECT_EQ(meldungen.Liste[0].Buttons, Knoepfe::JaNein);
        EXPECT_EQ(fenster.isVisible(), antwort == Antwort::Nein);
    }
}

TEST_F(Shell, EnterDruecktEndeOderDenKnopfMitFokus) {
    // With this answer the window stays open, and the recorded question alone shows that Return
    // reached the end command.
    meldungen.Vorgabe = Antwort::Nein;
    QTest::keyClick(&fenster.Dialog(), Qt::Key_Return);
    ASSERT_EQ(meldungen.Liste.size(), 1u);
    EXPECT_EQ(meldungen.Liste[0].Text, "Wollen Sie die Simulation wirklich beenden?");
}

TEST(Schrift, ZuGrosseSchriftWirdEingepasst) {
    // A desktop font too large for the fixed window makes the main dialog's
    // font smaller until every control fits.
    const QFont vorher = QApplication::font();
    QFont gross = vorher;
    gross.setPointSize(14);
    // Set before Programm is constructed, so that the widgets are created under the 14 point font.
    QApplication::setFont(gross);
    {
        // The inner block destroys the window before the old font is put back, so the window never
        // sees that second change.
        Meldungsrekorder meldungen;
        TempOrdner ordner;
        Programm programm(meldungen, QString::fromStdString(ordner.Pfad().string()));
        Hauptfenster& fenster = programm.Fenster();
        fenster.show();
        const SpindoraDlgClient& dialog = fenster.Dialog();
        // Strictly below 14 shows that the dialog shrank its own font; the next check shows that
        // the window did not grow instead.
        EXPECT_LT(dialog.font().pointSizeF(), 14.0);
        EXPECT_EQ(fenster.size(), QSize(520, 489));
        EXPECT_GE(dialog.height(), dialog.minimumSizeHint().height());
        EXPECT_GE(dialog.width(), dialog.minimumSizeHint().width());
    }
    // The application font belongs to the whole process, so later tests would inherit the 14
    // points. The checks above are EXPECT, which do not return early, so a failed one still gets
    // here.
    QApplication::setFont(vorher);
}
