// The debrief window offscreen: it opens with the game's measures and charts
// the chosen one, the presentation steps through them and leaves, the PDF
// and the pictures go where the file dialog says, and the weights are set
// or refused with their message.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QImage>
#include <QListWidget>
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

struct FesteSpeicherwahl final : Speicherwahl {
    std::optional<std::filesystem::path> Datei;
    QString Filter;
    std::optional<std::filesystem::path> Waehlen(QWidget*, const QString&, const QString& filter,
                                                 const std::filesystem::path&) override {
        Filter = filter;
        return Datei;
    }
};

int Index(const char* name) { return static_cast<int>(Messindex(*MessgroesseSuchen(name))); }

}  // namespace

TEST(Nachbesprechungsfenster, ZeigtDieMessgroessenUndDasGewaehlteDiagramm) {
    Gespieltesspiel spiel(3, 2);
    Nachbesprechungsfenster fenster(spiel.Sp, spiel.Meldungen);
    ASSERT_TRUE(fenster.Oeffnen());
    EXPECT_TRUE(fenster.isVisible());

    auto* liste = Element<QListWidget>(fenster, nachbesprechung::Messgroessen);
    ASSERT_EQ(liste->count(), static_cast<int>(Messgroessen().size()));
    EXPECT_EQ(liste->item(Index("Umsatz"))->text(), QStringLiteral("Umsatz (Mio. DM)"));
    EXPECT_EQ(fenster.GezeigtesDiagramm().Groesse, &Messgroessen()[0]);

    liste->setCurrentRow(Index("Eigenkapital"));
    const Diagramm& d = fenster.GezeigtesDiagramm();
    ASSERT_EQ(d.Groesse, MessgroesseSuchen("Eigenkapital"));
    ASSERT_EQ(d.Reihen.size(), 3u);
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k <= 2; ++k)
            EXPECT_EQ(d.Reihen[c].Punkte[k].Wert, spiel.Sp.UNParameter(k, c).Eigenkapital) << c << " " << k;
    EXPECT_EQ(d.Reihen[0].Name, "Unternehmen 1");

    // Ending the charts at period 1: the ranking too is after period 1.
    fenster.PeriodeWaehlen(1);
    EXPECT_EQ(fenster.GezeigtesDiagramm().LetztePeriode, 1);
    EXPECT_EQ(fenster.GezeigtesDiagramm().Groesse, MessgroesseSuchen("Eigenkapital"));
    EXPECT_EQ(fenster.Reihung().Periode, 1);
    auto* plaetze = Element<QTableWidget>(fenster, nachbesprechung::Plaetze);
    EXPECT_EQ(plaetze->rowCount(), 3);
    EXPECT_EQ(plaetze->item(0, 0)->text(), QString::fromStdString(fenster.Reihung().Eintraege[0].Name));
    EXPECT_EQ(plaetze->item(0, 1)->text(), QStringLiteral("1."));
}

TEST(Nachbesprechungsfenster, OhneErgebnisseNichtZuOeffnen) {
    TempOrdner ordner;
    Meldungsrekorder meldungen;
    Spiel spiel(ordner.Pfad(), IniOrte(std::vector{ordner.Pfad()}), meldungen);
    spiel.Neu({2, "", "", false});  // the initial situation left open
    Nachbesprechungsfenster fenster(spiel, meldungen);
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
    fenster.GroesseWaehlen(1);
    Element<QPushButton>(fenster, nachbesprechung::Praesentation)->click();
    Praesentation* vortrag = fenster.Vortrag();
    ASSERT_NE(vortrag, nullptr);
    EXPECT_TRUE(vortrag->isFullScreen());
    EXPECT_EQ(vortrag->Anzeige().Gezeigt().Groesse, &Messgroessen()[1]);

    QTest::keyClick(vortrag, Qt::Key_Right);
    QTest::keyClick(vortrag, Qt::Key_Right);
    QTest::keyClick(vortrag, Qt::Key_Left);
    EXPECT_EQ(vortrag->Gezeigt(), 2);
    EXPECT_EQ(vortrag->Anzeige().Gezeigt().Groesse, &Messgroessen()[2]);
    QTest::keyClick(vortrag, Qt::Key_End);
    EXPECT_EQ(vortrag->Gezeigt(), static_cast<int>(Messgroessen().size()) - 1);
    QTest::keyClick(vortrag, Qt::Key_Right);  // stays at the last
    EXPECT_EQ(vortrag->Gezeigt(), static_cast<int>(Messgroessen().size()) - 1);
    QTest::keyClick(vortrag, Qt::Key_Home);
    QTest::keyClick(vortrag, Qt::Key_Down);

    QTest::keyClick(vortrag, Qt::Key_Escape);
    EXPECT_EQ(fenster.Vortrag(), nullptr);
    // The window shows where the presentation ended.
    EXPECT_EQ(fenster.GewaehlteGroesse(), 1);
    EXPECT_EQ(fenster.GezeigtesDiagramm().Groesse, &Messgroessen()[1]);
}

TEST(Nachbesprechungsfenster, PdfUndBild) {
    Gespieltesspiel spiel(2, 1);
    Nachbesprechungsfenster fenster(spiel.Sp, spiel.Meldungen);
    auto wahl = std::make_unique<FesteSpeicherwahl>();
    FesteSpeicherwahl& w = *wahl;
    fenster.Dateidialog = std::move(wahl);
    ASSERT_TRUE(fenster.Oeffnen());

    w.Datei = spiel.Ordner / "nb.pdf";
    Element<QPushButton>(fenster, nachbesprechung::Pdf)->click();
    EXPECT_EQ(PdfSeitenzahl(spiel.Ordner / "nb.pdf"), 2 + static_cast<int>(Messgroessen().size()));

    fenster.GroesseWaehlen(Index("Umsatz"));
    w.Datei = spiel.Ordner / "umsatz.png";
    Element<QPushButton>(fenster, nachbesprechung::Bild)->click();
    EXPECT_EQ(w.Filter, QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg)"));
    EXPECT_EQ(QImage(QString::fromStdString((spiel.Ordner / "umsatz.png").string())).width(), 1800);
    w.Datei = spiel.Ordner / "umsatz.svg";
    fenster.BildSpeichern();
    EXPECT_TRUE(std::filesystem::exists(spiel.Ordner / "umsatz.svg"));
    EXPECT_TRUE(spiel.Meldungen.Liste.empty());

    w.Datei = spiel.Ordner / "umsatz.gif";
    fenster.BildSpeichern();
    ASSERT_EQ(spiel.Meldungen.Liste.size(), 1u);
    EXPECT_EQ(spiel.Meldungen.Liste[0].Text,
              "Ein Diagramm wird als PNG oder SVG gespeichert: der Dateiname endet auf .png oder .svg.");
    w.Datei.reset();  // cancelled: nothing
    fenster.BildSpeichern();
    EXPECT_EQ(spiel.Meldungen.Liste.size(), 1u);
}

TEST(Nachbesprechungsfenster, GewichteSetzenUndAblehnen) {
    Gespieltesspiel spiel(3, 1);
    Nachbesprechungsfenster fenster(spiel.Sp, spiel.Meldungen);
    ASSERT_TRUE(fenster.Oeffnen());
    auto* umsatz = fenster.findChild<QDoubleSpinBox*>(QStringLiteral("gewichtUmsatz"));
    ASSERT_NE(umsatz, nullptr);
    EXPECT_EQ(umsatz->value(), 0);
    umsatz->setValue(2.5);
    Element<QPushButton>(fenster, nachbesprechung::Uebernehmen)->click();
    ASSERT_TRUE(spiel.Meldungen.Liste.empty()) << spiel.Meldungen.Liste[0].Text;
    const GespeicherteGewichte g = spiel.Sp.RangfolgeGewichte();
    EXPECT_FALSE(g.Vorgabe);
    ASSERT_EQ(g.Gewichte.Gewichte.size(), 5u);
    EXPECT_EQ(fenster.Reihung().Gewichte, g.Gewichte);
    auto* aufschluesselung = Element<QTableWidget>(fenster, nachbesprechung::Aufschluesselung);
    EXPECT_EQ(aufschluesselung->rowCount(), 10);

    // All weights 0: refused with the game's text, the stored ones stay.
    for (QDoubleSpinBox* feld : fenster.findChildren<QDoubleSpinBox*>()) feld->setValue(0);
    Element<QPushButton>(fenster, nachbesprechung::Uebernehmen)->click();
    ASSERT_EQ(spiel.Meldungen.Liste.size(), 1u);
    EXPECT_EQ(spiel.Meldungen.Liste[0].Text,
              "alle Gewichte sind 0; mindestens eine Messgröße braucht ein Gewicht größer als 0");
    EXPECT_EQ(spiel.Sp.RangfolgeGewichte().Gewichte, g.Gewichte);
    EXPECT_EQ(umsatz->value(), 2.5);

    Element<QPushButton>(fenster, nachbesprechung::Vorgaben)->click();
    EXPECT_TRUE(spiel.Sp.RangfolgeGewichte().Vorgabe);
    EXPECT_EQ(umsatz->value(), 0);
}
