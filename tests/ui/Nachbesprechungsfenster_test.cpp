// The debrief window offscreen: it opens with the game's measures and charts
// the chosen one, the presentation steps through them and leaves, the PDF
// and the pictures go where the file dialog says, and the weights are set
// or refused with their message.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "qt/Gespieltesspiel.h"
#include "support/Pdfwerkzeuge.h"
#include "ui/Gui.h"
#include "ui/nachbesprechung/Diagrammanzeige.h"
#include "ui/nachbesprechung/Nachbesprechungsfenster.h"
#include "ui/nachbesprechung/NachbesprechungsfensterKennungen.h"
#include "ui/nachbesprechung/Praesentation.h"

namespace {

// Answers the save dialog at once with the path set in Datei, where an empty value means
// cancelled, and keeps the filter it was offered so that a test can check it.
struct FesteSpeicherwahl final : Speicherwahl {
    std::optional<std::filesystem::path> Datei;
    QString Filter;
    std::optional<std::filesystem::path> Waehlen(QWidget*, const QString&, const QString& filter,
                                                 const std::filesystem::path&) override {
        Filter = filter;
        return Datei;
    }
};

// Row of a measure in the window's list, which follows the order of Messgroessen(). The name must
// be one of that table's: both lookup results are dereferenced without a check.
int Index(const char* name) { return static_cast<int>(Messindex(*MessgroesseSuchen(name))); }

}  // namespace

// Three companies and two computed periods give three series with points for periods 0 to 2.
TEST(Nachbesprechungsfenster, ZeigtDieMessgroessenUndDasGewaehlteDiagramm) {
    Gespieltesspiel spiel(3, 2);
    Nachbesprechungsfenster fenster(spiel.Sp, spiel.Meldungen);
    ASSERT_TRUE(fenster.Oeffnen());
    EXPECT_TRUE(fenster.isVisible());
    auto* anzeige = Element<Diagrammanzeige>(fenster, nachbesprechung::Diagramm);

    auto* liste = Element<QListWidget>(fenster, nachbesprechung::Messgroessen);
    ASSERT_EQ(liste->count(), static_cast<int>(Messgroessen().size()));
    // Every measure's name shows whole as the window opens.
    QApplication::processEvents();
    // The widest entry has to fit the visible area; a scroll range of 0 confirms that nothing is
    // cut off at the side.
    EXPECT_LE(liste->sizeHintForColumn(0), liste->viewport()->width());
    EXPECT_EQ(liste->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(liste->item(Index("Umsatz"))->text(), QStringLiteral("Umsatz (Mio. DM)"));
    // Measures are compared by address: the chart points into the one table Messgroessen(), so the
    // same address means the same measure.
    EXPECT_EQ(anzeige->Gezeigt().Groesse, &Messgroessen()[0]);

    liste->setCurrentRow(Index("Eigenkapital"));
    const Diagramm& d = anzeige->Gezeigt();
    ASSERT_EQ(d.Groesse, MessgroesseSuchen("Eigenkapital"));
    ASSERT_EQ(d.Reihen.size(), 3u);
    // Period 0, the initial situation, is charted too. Companies count from 0 here but from 1 in
    // their names, so series 0 is "Unternehmen 1". The values are compared exactly, as the chart
    // must show the stored figures unrounded.
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k <= 2; ++k)
            EXPECT_EQ(d.Reihen[c].Punkte[k].Wert, spiel.Sp.UNParameter(k, c).Eigenkapital) << c << " " << k;
    EXPECT_EQ(d.Reihen[0].Name, "Unternehmen 1");

    // Ending the charts at period 1: the ranking too is after period 1.
    auto* periode = Element<QSpinBox>(fenster, nachbesprechung::Periode);
    EXPECT_EQ(periode->maximum(), 2);
    // The new last period must leave the chosen measure alone, so both are read afresh from the
    // display.
    periode->setValue(1);
    EXPECT_EQ(anzeige->Gezeigt().LetztePeriode, 1);
    EXPECT_EQ(anzeige->Gezeigt().Groesse, MessgroesseSuchen("Eigenkapital"));
    auto* plaetze = Element<QTableWidget>(fenster, nachbesprechung::Plaetze);
    ASSERT_EQ(plaetze->rowCount(), 3);
    // The expected ranking is worked out here from the history up to period 1 with the default
    // weights, as this test stores none of its own. Row 0 of the table must then show the first
    // entry's name, place and points.
    const Verlauf bis1 = *VerlaufLesen(spiel.Sp, 1);
    const Rangfolge r = RangfolgeBerechnen(bis1, 1, Vorgabegewichte());
    EXPECT_EQ(plaetze->item(0, 0)->text(), QString::fromStdString(r.Eintraege[0].Name));
    EXPECT_EQ(plaetze->item(0, 1)->text(), QStringLiteral("1."));
    EXPECT_EQ(plaetze->item(0, 2)->text(), QString::fromStdString(Punktzahltext(r.Eintraege[0].Punktzahl)));
}

TEST(Nachbesprechungsfenster, OhneErgebnisseNichtZuOeffnen) {
    TempOrdner ordner;
    Meldungsrekorder meldungen;
    Spiel spiel(ordner.Pfad(), IniOrte(std::vector{ordner.Pfad()}), meldungen);
    spiel.Neu({2, "", "", false});  // the initial situation left open
    Nachbesprechungsfenster fenster(spiel, meldungen);
    // The refusal shows in two ways, the false result and one message, and the window stays
    // hidden.
    EXPECT_FALSE(fenster.Oeffnen());
    EXPECT_FALSE(fenster.isVisible());
    ASSERT_EQ(meldungen.Liste.size(), 1u);
    EXPECT_EQ(meldungen.Liste[0].Text,
              "noch ist keine Periode berechnet; die Nachbesprechung zeigt die Ergebnisse berechneter Perioden");
}

TEST(Nachbesprechungsfenster, PraesentationBlaettertUndEndet) {
    Gespieltesspiel spiel(2, 1);
    Nachbesprechungsfenster fenster(spiel.Sp, spiel.Meldungen);
    ASSERT_TRUE(fenster.Oeffnen());
    auto* liste = Element<QListWidget>(fenster, nachbesprechung::Messgroessen);
    // Starting from row 1 instead of 0 shows that the presentation takes over the window's choice.
    liste->setCurrentRow(1);
    Element<QPushButton>(fenster, nachbesprechung::Praesentation)->click();
    auto* vortrag = fenster.findChild<Praesentation*>();
    ASSERT_NE(vortrag, nullptr);
    EXPECT_TRUE(vortrag->isVisible());
    EXPECT_TRUE(vortrag->isFullScreen());
    const Diagrammanzeige& anzeige = *vortrag->findChild<Diagrammanzeige*>();
    // Asks the display anew at each call, so it gives the index after the latest key.
    const auto gezeigt = [&] { return static_cast<int>(Messindex(*anzeige.Gezeigt().Groesse)); };
    EXPECT_EQ(gezeigt(), 1);

    // From 1 the keys lead to 2, 3 and back to 2.
    QTest::keyClick(vortrag, Qt::Key_Right);
    QTest::keyClick(vortrag, Qt::Key_Right);
    QTest::keyClick(vortrag, Qt::Key_Left);
    EXPECT_EQ(gezeigt(), 2);
    QTest::keyClick(vortrag, Qt::Key_End);
    const int letzte = static_cast<int>(Messgroessen().size()) - 1;
    EXPECT_EQ(gezeigt(), letzte);
    QTest::keyClick(vortrag, Qt::Key_Right);  // stays at the last
    EXPECT_EQ(gezeigt(), letzte);
    // Home goes to 0, and Down steps on to 1 just as Right does.
    QTest::keyClick(vortrag, Qt::Key_Home);
    QTest::keyClick(vortrag, Qt::Key_Down);
    EXPECT_EQ(gezeigt(), 1);

    QTest::keyClick(vortrag, Qt::Key_Escape);
    // The presentation is hidden by Escape but still read here, so handling the key must not
    // destroy it at once.
    EXPECT_FALSE(vortrag->isVisible());
    // The window shows where the presentation ended.
    EXPECT_EQ(liste->currentRow(), 1);
    EXPECT_EQ(Element<Diagrammanzeige>(fenster, nachbesprechung::Diagramm)->Gezeigt().Groesse, &Messgroessen()[1]);
}

TEST(Nachbesprechungsfenster, PdfUndBild) {
    Gespieltesspiel spiel(2, 1);
    Nachbesprechungsfenster fenster(spiel.Sp, spiel.Meldungen);
    auto wahl = std::make_unique<FesteSpeicherwahl>();
    // The reference is taken before the pointer is moved. The move hands over ownership but leaves
    // the object where it is, so w stays valid as long as the window keeps this dialog.
    FesteSpeicherwahl& w = *wahl;
    fenster.Dateidialog = std::move(wahl);
    ASSERT_TRUE(fenster.Oeffnen());

    // The path has to be set before the click, because the window asks for it while handling the
    // click.
    w.Datei = spiel.Ordner / "nb.pdf";
    Element<QPushButton>(fenster, nachbesprechung::Pdf)->click();
    // The page count follows the table of measures: its size plus two.
    EXPECT_EQ(PdfSeitenzahl(spiel.Ordner / "nb.pdf"), 2 + static_cast<int>(Messgroessen().size()));

    Element<QListWidget>(fenster, nachbesprechung::Messgroessen)->setCurrentRow(Index("Umsatz"));
    QPushButton* bild = Element<QPushButton>(fenster, nachbesprechung::Bild);
    w.Datei = spiel.Ordner / "umsatz.png";
    bild->click();
    // Two semicolons separate the choices in a Qt file filter; PNG comes first.
    EXPECT_EQ(w.Filter, QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg)"));
    EXPECT_EQ(QImage(QString::fromStdString((spiel.Ordner / "umsatz.png").string())).width(), 1800);
    // Only the ending of the file name differs from the picture before: it decides the format.
    w.Datei = spiel.Ordner / "umsatz.svg";
    bild->click();
    EXPECT_TRUE(std::filesystem::exists(spiel.Ordner / "umsatz.svg"));
    // Nothing was reported so far, so the one message expected next must come from the .gif name.
    EXPECT_TRUE(spiel.Meldungen.Liste.empty());

    w.Datei = spiel.Ordner / "umsatz.gif";
    bild->click();
    ASSERT_EQ(spiel.Meldungen.Liste.size(), 1u);
    EXPECT_EQ(spiel.Meldungen.Liste[0].Text,
              "Ein Diagramm wird als PNG oder SVG gespeichert: der Dateiname endet auf .png oder .svg.");
    w.Datei.reset();  // cancelled: nothing
    bild->click();
    // Still the one message from the .gif attempt: cancelling adds none.
    EXPECT_EQ(spiel.Meldungen.Liste.size(), 1u);
}

TEST(Nachbesprechungsfenster, GewichteSetzenUndAblehnen) {
    Gespieltesspiel spiel(3, 1);
    Nachbesprechungsfenster fenster(spiel.Sp, spiel.Meldungen);
    ASSERT_TRUE(fenster.Oeffnen());
    // A weight's field is found by its object name, "gewicht" followed by the measure's name.
    auto* umsatz = fenster.findChild<QDoubleSpinBox*>(QStringLiteral("gewichtUmsatz"));
    ASSERT_NE(umsatz, nullptr);
    EXPECT_EQ(umsatz->value(), 0);
    // Changing the field alone stores nothing; the weights reach the game with the click on
    // Uebernehmen.
    umsatz->setValue(2.5);
    Element<QPushButton>(fenster, nachbesprechung::Uebernehmen)->click();
    ASSERT_TRUE(spiel.Meldungen.Liste.empty()) << spiel.Meldungen.Liste[0].Text;
    // A copy, kept to show later that a refused change left the stored weights as they were.
    const GespeicherteGewichte g = spiel.Sp.RangfolgeGewichte();
    EXPECT_FALSE(g.Vorgabe);
    ASSERT_EQ(g.Gewichte.Gewichte.size(), 5u);
    // The breakdown: two rows (value, points) per weighted measure.
    auto* aufschluesselung = Element<QTableWidget>(fenster, nachbesprechung::Aufschluesselung);
    // Five weighted measures with two rows each make 10. The second measure, index 1, therefore
    // has its value in row 2 and its points in row 3.
    ASSERT_EQ(aufschluesselung->rowCount(), 10);
    // Umsatz comes second in the table of measures, after the market share by value.
    EXPECT_EQ(aufschluesselung->item(2, 0)->text(), QStringLiteral("Umsatz (Mio. DM)"));
    // The weight is shown with a decimal comma, though it was set as 2.5.
    EXPECT_EQ(aufschluesselung->item(3, 0)->text(), QStringLiteral("Punkte (Gewicht 2,5)"));

    // All weights 0: refused with the game's text, the stored ones stay.
    for (QDoubleSpinBox* feld : fenster.findChildren<QDoubleSpinBox*>()) feld->setValue(0);
    Element<QPushButton>(fenster, nachbesprechung::Uebernehmen)->click();
    ASSERT_EQ(spiel.Meldungen.Liste.size(), 1u);
    EXPECT_EQ(spiel.Meldungen.Liste[0].Text,
              "alle Gewichte sind 0; mindestens eine Messgröße braucht ein Gewicht größer als 0");
    EXPECT_EQ(spiel.Sp.RangfolgeGewichte().Gewichte, g.Gewichte);
    // The refusal also puts the field back from 0 to the stored 2.5, so the window does not go on
    // showing weights that are not in force.
    EXPECT_EQ(umsatz->value(), 2.5);

    // The defaults are stored at once, without Uebernehmen, and the field returns to the 0 it had
    // at the start.
    Element<QPushButton>(fenster, nachbesprechung::Vorgaben)->click();
    EXPECT_TRUE(spiel.Sp.RangfolgeGewichte().Vorgabe);
    EXPECT_EQ(umsatz->value(), 0);
}

TEST(Nachbesprechungsfenster, ZweigDanebenUndWiederWeg) {
    Gespieltesspiel spiel(2, 2);
    TempOrdner zweige;
    const std::filesystem::path wenn = zweige / "mehr-werbung";
    // The branch must exist as a game in its folder before the window is pointed at it.
    ASSERT_TRUE(spiel.Zweig(wenn, 1, 0, {"Werbung", "2.5"}));

    Nachbesprechungsfenster fenster(spiel.Sp, spiel.Meldungen);
    // Answers the folder dialog with the branch's folder, without showing anything.
    struct FesteOrdnerwahl final : Ordnerwahl {
        std::filesystem::path Ordner;
        std::optional<std::filesystem::path> Waehlen(QWidget*, const std::filesystem::path&) override { return Ordner; }
    };
    auto wahl = std::make_unique<FesteOrdnerwahl>();
    wahl->Ordner = wenn;
    fenster.Zweigdialog = std::move(wahl);
    ASSERT_TRUE(fenster.Oeffnen());
    auto* anzeige = Element<Diagrammanzeige>(fenster, nachbesprechung::Diagramm);
    // Without a branch there is nothing to take away, so the button is disabled.
    EXPECT_FALSE(Element<QPushButton>(fenster, nachbesprechung::ZweigWeg)->isEnabled());

    Element<QPushButton>(fenster, nachbesprechung::Zweig)->click();
    // Two companies of the game and two of the branch make four series. The game's own come first,
    // so index 2 is the branch's first company, told apart by the folder name in brackets.
    ASSERT_EQ(anzeige->Gezeigt().Reihen.size(), 4u);
    EXPECT_EQ(anzeige->Gezeigt().Reihen[2].Name, "Unternehmen 1 (mehr-werbung)");
    EXPECT_EQ(Element<QLabel>(fenster, nachbesprechung::Zweigname)->text(),
              QStringLiteral("Daneben gestrichelt: mehr-werbung"));
    // The branch follows the chosen measure.
    Element<QListWidget>(fenster, nachbesprechung::Messgroessen)->setCurrentRow(Index("Kasse"));
    EXPECT_EQ(anzeige->Gezeigt().Reihen.size(), 4u);

    // Taking the branch away leaves the game's two series and hides the label naming it.
    Element<QPushButton>(fenster, nachbesprechung::ZweigWeg)->click();
    EXPECT_EQ(anzeige->Gezeigt().Reihen.size(), 2u);
    EXPECT_FALSE(Element<QLabel>(fenster, nachbesprechung::Zweigname)->isVisible());
    EXPECT_TRUE(spiel.Meldungen.Liste.empty());
}
