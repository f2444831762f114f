// The setup dialog: its two states, the questions it asks before it closes,
// and the folder line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "Gui.h"
#include "support/Meldungsrekorder.h"
#include "ui/eingabe/EinrichtenDlg.h"
#include "ui/eingabe/EinrichtenDlgKennungen.h"

namespace {

// Drives the setup dialog through its own controls, while a message recorder stands in for the
// user's answers. A click on a closing button makes the dialog ask through the recorder, which
// stores the message in Liste and answers with Vorgabe; the tests then compare the stored text and
// see whether the dialog stayed open or with which result it ended. OK is enabled only after the
// dialog is unfolded, so tests that start a new simulation click Aufklappen first. Tests that need
// other starting conditions build a dialog of their own beside the fixture's, sharing the same
// recorder.
struct Einrichten : ::testing::Test {
    Meldungsrekorder meldungen;
    EinrichtenDlg dialog{nullptr, meldungen, QStringLiteral("/home/dozent/Dokumente/Spindora")};

    void SetUp() override {
        meldungen.Vorgabe = Antwort::Ja;
        // Qt reports a child as visible only while its window is shown, so the visibility checks
        // need the dialog on screen.
        dialog.show();
    }
    // Searches the fixture's dialog only. A test that declares its own local dialog has to call
    // Element with that one instead.
    QPushButton* Knopf(int id) { return Element<QPushButton>(dialog, id); }
};

}  // namespace

TEST_F(Einrichten, OeffnetZugeklappt) {
    EXPECT_EQ(dialog.windowTitle(), "Einrichten...");
    EXPECT_EQ(Knopf(einrichten::Aufklappen)->text(), "Neue Simulation beginnen >>");
    EXPECT_EQ(Knopf(einrichten::Fortsetzung)->text(), "Fortsetzung einer Simulation");
    EXPECT_EQ(Knopf(einrichten::Ok)->text(), "&OK");
    EXPECT_EQ(Knopf(einrichten::Abbrechen)->text(), "&Abbrechen");
    EXPECT_FALSE(Knopf(einrichten::Ok)->isEnabled());
    EXPECT_TRUE(Knopf(einrichten::Fortsetzung)->isEnabled());
    EXPECT_FALSE(Element<QRadioButton>(dialog, einrichten::Anzahlknopf(1))->isVisible());
    // The preset choices can be read while their buttons are still hidden: being checked does not
    // depend on being visible.
    EXPECT_TRUE(Element<QRadioButton>(dialog, einrichten::Anzahlknopf(6))->isChecked());
    EXPECT_TRUE(Element<QRadioButton>(dialog, einrichten::Beibehalten)->isChecked());
    // The folded height is measured, not written as a number, and serves twice: unfolding must
    // exceed it and folding again must restore it exactly.
    const int zu = dialog.height();

    Knopf(einrichten::Aufklappen)->click();
    EXPECT_EQ(Knopf(einrichten::Aufklappen)->text(), "Zurück <<");
    EXPECT_TRUE(Knopf(einrichten::Ok)->isEnabled());
    EXPECT_FALSE(Knopf(einrichten::Fortsetzung)->isEnabled());
    EXPECT_TRUE(Element<QRadioButton>(dialog, einrichten::Anzahlknopf(1))->isVisible());
    EXPECT_GT(dialog.height(), zu);
    // Tab stops at each group of radio buttons once, at its checked one.
    EXPECT_EQ(Tabfolge(dialog),
              QStringList({"id403", "id1", "id2", "ordner", "ordnerWaehlen", "id317", "id301", "id302", "id405"}));

    // Collapsed again, a new simulation cannot be confirmed.
    Knopf(einrichten::Aufklappen)->click();
    EXPECT_FALSE(Element<QRadioButton>(dialog, einrichten::Anzahlknopf(1))->isVisible());
    EXPECT_EQ(Knopf(einrichten::Aufklappen)->text(), "Neue Simulation beginnen >>");
    EXPECT_FALSE(Knopf(einrichten::Ok)->isEnabled());
    EXPECT_TRUE(Knopf(einrichten::Fortsetzung)->isEnabled());
    EXPECT_EQ(dialog.height(), zu);
}

// Tab into a group of radio buttons lands on the checked one, wherever it
// stands and however it was checked; the arrow keys move within the group.
TEST_F(Einrichten, TabZumAngekreuztenKnopf) {
    Knopf(einrichten::Aufklappen)->click();
    dialog.activateWindow();
    // Qt names a focus widget only in the active window; without this wait the focus checks below
    // could fail for reasons outside the dialog.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const struct {
        const char* name;
        int vorher;  // the control Tab leaves
        int angekreuzt;
    } faelle[] = {
        {"six, as it opens", -1, einrichten::Anzahlknopf(6)},
        {"three, checked by the program", einrichten::Anzahlknopf(3), einrichten::Anzahlknopf(3)},
        {"modify the initial situation", einrichten::Modifizieren, einrichten::Modifizieren},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A value of -1 leaves the choice as the dialog opened with it. The others are set with
        // setChecked, which moves no focus, so the tab stop has to follow the checked state alone.
        if (fall.vorher >= 0) Element<QRadioButton>(dialog, fall.vorher)->setChecked(true);
        // The company count follows the folder button, the initial
        // situation the venue.
        QWidget* davor = fall.angekreuzt == einrichten::Modifizieren
                             ? static_cast<QWidget*>(Element<QLineEdit>(dialog, einrichten::Veranstaltungsort))
                             : dialog.findChild<QWidget*>(QStringLiteral("ordnerWaehlen"));
        // Each row starts on the control just before its group, so that a single Tab must enter
        // the group.
        davor->setFocus();
        QTest::keyClick(davor, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Element<QRadioButton>(dialog, fall.angekreuzt));
    }
    // Relies on the last row having left the focus on Modifizieren: Up moves from there to
    // Beibehalten and checks it. A row added at the end of the table would change the starting
    // point.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_TRUE(Element<QRadioButton>(dialog, einrichten::Beibehalten)->isChecked());
    EXPECT_EQ(Tabfolge(dialog).filter(QStringLiteral("id40")), QStringList({"id403", "id405"}));
}

TEST_F(Einrichten, FortsetzungFragtNach) {
    // No has to come first: it leaves the dialog open for the second click, whereas yes ends it.
    for (Antwort antwort : {Antwort::Nein, Antwort::Ja}) {
        SCOPED_TRACE(antwort == Antwort::Ja ? "Ja" : "Nein");
        meldungen.Liste.clear();
        meldungen.Vorgabe = antwort;
        Knopf(einrichten::Fortsetzung)->click();
        // Liste is emptied in each round, so one entry means one question per click. The assertion
        // also guards the index access that follows.
        ASSERT_EQ(meldungen.Liste.size(), 1u);
        const Meldung& m = meldungen.Liste[0];
        EXPECT_EQ(m.Text, "Sie wollen eine alte unterbrochene Simulation fortsetzen.\n\nSind Sie sicher?");
        EXPECT_EQ(m.Titel, "Warnung");
        EXPECT_EQ(m.Icon, Symbol::Frage);
        EXPECT_EQ(m.Buttons, Knoepfe::JaNein);
        // No leaves the dialog open; yes ends it with 7.
        EXPECT_EQ(dialog.isVisible(), antwort == Antwort::Nein);
    }
    EXPECT_EQ(dialog.result(), EinrichtenDlg::Fortsetzung);
}

TEST_F(Einrichten, NeueSimulationFragtMitDenAngaben) {
    struct Fall {
        const char* name;
        int anzahl;  // companies
        bool modifizieren;
        QString dozent;
        QString ort;
        std::string frage;
    };
    const Fall faelle[] = {
        {"three companies, kept", 3, false, "Dr. Müller", "Köln",
         "Sie wählten 3 Unternehmen.\n\nAusgangsdaten beibehalten\n\nDozent: Dr. Müller\nVeranstaltungsort: Köln"
         "\n\nDiese Angaben sind unwideruflich!\n\nSind die aktuellen Einstellungen richtig?"},
        {"one company, modified, no names", 1, true, "", "",
         "Sie wählten 1 Unternehmen.\n\nAusgangsdaten modifizieren\n\nDozent: \nVeranstaltungsort: "
         "\n\nDiese Angaben sind unwideruflich!\n\nSind die aktuellen Einstellungen richtig?"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A fresh dialog for each row, hiding the fixture's: the previous one was closed by its
        // yes, and its names and checked buttons would otherwise carry over.
        EinrichtenDlg dialog(nullptr, meldungen, QStringLiteral("/tmp/kurs"));
        dialog.show();
        meldungen.Liste.clear();
        // The first OK is answered with no, so that the question and the stored values can be
        // examined while the dialog is still open.
        meldungen.Vorgabe = Antwort::Nein;
        Element<QPushButton>(dialog, einrichten::Aufklappen)->click();
        Element<QRadioButton>(dialog, einrichten::Anzahlknopf(fall.anzahl))->click();
        if (fall.modifizieren) Element<QRadioButton>(dialog, einrichten::Modifizieren)->click();
        Tippen(*Element<QLineEdit>(dialog, einrichten::Dozent), fall.dozent);
        Tippen(*Element<QLineEdit>(dialog, einrichten::Veranstaltungsort), fall.ort);
        Element<QPushButton>(dialog, einrichten::Ok)->click();
        ASSERT_EQ(meldungen.Liste.size(), 1u);
        EXPECT_EQ(meldungen.Liste[0].Text, fall.frage);
        EXPECT_EQ(meldungen.Liste[0].Titel, "Warnung");
        // The data are taken also when the answer is no.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.AnzahlUnternehmen(), fall.anzahl);
        // The table says "modify" where the dialog says "keep", hence the negation: the second row
        // has modifizieren true and expects Beibehalten() to be false.
        EXPECT_EQ(dialog.Beibehalten(), !fall.modifizieren);
        EXPECT_EQ(dialog.Dozent(), fall.dozent);
        EXPECT_EQ(dialog.Veranstaltungsort(), fall.ort);
        meldungen.Vorgabe = Antwort::Ja;
        // Nothing is entered again before this second OK; the answer alone decides that the dialog
        // now closes.
        Element<QPushButton>(dialog, einrichten::Ok)->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), EinrichtenDlg::Neu);
    }
}

TEST_F(Einrichten, NamenHoechstens49Zeichen) {
    Knopf(einrichten::Aufklappen)->click();
    for (int id : {einrichten::Dozent, einrichten::Veranstaltungsort}) {
        auto* edit = Element<QLineEdit>(dialog, id);
        // Of the 60 characters typed, 49 remain and 11 are dropped, in each of the two name
        // fields.
        Tippen(*edit, QString(60, QLatin1Char('x')));
        EXPECT_EQ(edit->text().size(), 49);
    }
}

TEST_F(Einrichten, AbbrechenFragtNie) {
    // Unfolded first, so that cancelling is tried with a new simulation already begun.
    Knopf(einrichten::Aufklappen)->click();
    Knopf(einrichten::Abbrechen)->click();
    EXPECT_TRUE(meldungen.Liste.empty());
    EXPECT_EQ(dialog.result(), EinrichtenDlg::Abbruch);
    // Escape and the window's close button are Abbrechen too.
    EinrichtenDlg zweiter(nullptr, meldungen, {});
    // A second dialog is needed because the first has already ended.
    zweiter.show();
    zweiter.close();
    EXPECT_EQ(zweiter.result(), EinrichtenDlg::Abbruch);
    // The list is not cleared in this test, so it covers both dialogs.
    EXPECT_TRUE(meldungen.Liste.empty());
}

TEST_F(Einrichten, Ordnerwahl) {
    auto* zeile = dialog.findChild<QLineEdit*>("ordner");
    ASSERT_NE(zeile, nullptr);
    // The line only displays the folder; the button beside it is the way to change it.
    EXPECT_TRUE(zeile->isReadOnly());
    EXPECT_EQ(zeile->text(), "/home/dozent/Dokumente/Spindora");

    QString angeboten;
    QString antwort = QStringLiteral("/srv/kurse/bwl2");
    // The last argument takes the place of the folder picker: it notes the folder it is offered
    // and returns antwort. Both strings are captured by reference, so changing antwort later
    // changes what the next click gets.
    EinrichtenDlg dialog(nullptr, meldungen, "/home/dozent/Dokumente/Spindora", [&](QWidget*, const QString& ordner) {
        angeboten = ordner;
        return antwort;
    });
    auto* knopf = dialog.findChild<QPushButton*>("ordnerWaehlen");
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->text(), "Ordner...");
    knopf->click();
    EXPECT_EQ(angeboten, "/home/dozent/Dokumente/Spindora");
    EXPECT_EQ(dialog.Ordner(), "/srv/kurse/bwl2");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("ordner")->text(), "/srv/kurse/bwl2");
    // Cancelling the choice keeps the folder.
    antwort.clear();
    // An empty answer stands for a cancelled choice, and the folder from the first click must
    // survive it.
    knopf->click();
    EXPECT_EQ(dialog.Ordner(), "/srv/kurse/bwl2");
}
