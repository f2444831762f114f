// "&Anzeigen..." on the window cache: an open window comes to the front and
// keeps its text, a closed one is built anew; windows of several periods and
// companies side by side; the message when nothing is checked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <set>
#include <typeinfo>

#include "Gui.h"
#include "ui/Spielquelle.h"
#include "ui/berichtsfenster/Berichtsanzeige.h"
#include "ui/berichtsfenster/Berichtsfensterklassen.h"
#include "ui/berichtsfenster/PlanorBerichtDlgKennungen.h"
#include "ui/gemeinsam/Steuerelemente.h"

namespace {

struct Anzeigeprobe : ::testing::Test {
    Berechnetesspiel Spiel;
    Spielquelle Quelle{Spiel};
    Berichtsfenstercache Cache;
    Berichtsanzeige Anzeige{Cache, Spiel.Meldungen, nullptr};
    int Periode() const { return Spiel.Sp.AktuellePeriode(); }
};

}  // namespace

TEST_F(Anzeigeprobe, ZweimalAnzeigenHoltDasOffeneFensterNachVornOhneNeuAufzubauen) {
    Anzeige.Zeigen(Berichtsauswahl{Berichtsart::Finanz}, Periode(), 0, Quelle);
    PlanorBerichtDlg& fenster = Cache.Fenster(Periode(), 0, Berichtsart::Finanz);
    ASSERT_TRUE(fenster.Sichtbar());
    const QList<QDialog*> bildschirm = OffeneBerichtsfenster(Berichtsart::Finanz);
    ASSERT_EQ(bildschirm.size(), 1);
    EXPECT_EQ(Quelle.Gebaut, 1);

    Anzeige.Zeigen(Berichtsauswahl{Berichtsart::Finanz}, Periode(), 0, Quelle);
    EXPECT_EQ(OffeneBerichtsfenster(Berichtsart::Finanz), bildschirm);
    EXPECT_EQ(Quelle.Gebaut, 1);
    EXPECT_TRUE(Spiel.Meldungen.Liste.empty());
}

// After a recomputation with another price the open window still shows the
// old figures; closed and shown again it shows the new ones.
TEST_F(Anzeigeprobe, NachNeuberechnungAlterTextBisZumSchliessen) {
    Anzeige.Zeigen(Berichtsauswahl{Berichtsart::Finanz}, Periode(), 0, Quelle);
    PlanorBerichtDlg& fenster = Cache.Fenster(Periode(), 0, Berichtsart::Finanz);
    QDialog* bildschirm = OffenesBerichtsfenster(Berichtsart::Finanz);
    ASSERT_NE(bildschirm, nullptr);
    const QString vorher = Berichtstext(*bildschirm);

    const Texteingabe preis[] = {{"Preis", "6.9"}};
    ASSERT_TRUE(Spiel.Sp.UNEingabenSetzen(0, preis).Erfolg);
    ASSERT_TRUE(Spiel.Sp.Berechnen().Erfolg);
    // The window shows the rows with plain line ends, the last one without,
    // and nothing at the end of a row that shows nothing.
    QString neu = QString::fromStdString(Cp1252NachUtf8(Spiel.Bericht("finanz")->GetText()));
    neu.remove(QLatin1Char('\r')).chop(1);
    neu.remove(QRegularExpression(QStringLiteral("[ \t]+(?=\n|$)")));
    ASSERT_NE(neu, vorher);

    Anzeige.Zeigen(Berichtsauswahl{Berichtsart::Finanz}, Periode(), 0, Quelle);
    EXPECT_EQ(Berichtstext(*bildschirm), vorher);
    BerichtsfensterSchliessen(*bildschirm);
    EXPECT_FALSE(fenster.Sichtbar());
    EXPECT_EQ(OffenesBerichtsfenster(Berichtsart::Finanz), nullptr);
    Anzeige.Zeigen(Berichtsauswahl{Berichtsart::Finanz}, Periode(), 0, Quelle);
    bildschirm = OffenesBerichtsfenster(Berichtsart::Finanz);
    ASSERT_NE(bildschirm, nullptr);
    EXPECT_EQ(Berichtstext(*bildschirm), neu);
}

TEST_F(Anzeigeprobe, MehrerePeriodenUndUnternehmenNebeneinander) {
    Quelle.Unternehmen = 0;
    Anzeige.Zeigen(Berichtsauswahl{Berichtsart::Finanz}, Periode(), 0, Quelle);
    Quelle.Unternehmen = 2;
    Anzeige.Zeigen(Berichtsauswahl{Berichtsart::Finanz}, Periode(), 2, Quelle);
    // The same kind for another period's windows (the main dialog's selected
    // period decides which window is used).
    Anzeige.Zeigen(Berichtsauswahl{Berichtsart::Finanz}, Periode() + 1, 2, Quelle);
    for (auto [periode, firma] : {std::pair{Periode(), 0}, std::pair{Periode(), 2}, std::pair{Periode() + 1, 2}})
        EXPECT_TRUE(Cache.Fenster(periode, firma, Berichtsart::Finanz).Sichtbar()) << periode << "/" << firma;
    // Three windows on the screen, two of them for company 3 (the report
    // source is the same for both periods here).
    EXPECT_EQ(OffeneBerichtsfenster(Berichtsart::Finanz).size(), 3);
    const QList<QDialog*> dritte = OffeneBerichtsfenster(Berichtsart::Finanz, {}, QStringLiteral("3"));
    ASSERT_EQ(dritte.size(), 2);
    EXPECT_TRUE(Berichtstext(*dritte.front()).contains(QStringLiteral("Finanzbericht")));
    EXPECT_EQ(Quelle.Gebaut, 3);
}

TEST_F(Anzeigeprobe, SpielleitungsberichtUndAuswertungZusammenZweiFenster) {
    Anzeige.Zeigen(Berichtsauswahl{Berichtsart::Spielleitung, Berichtsart::Auswertung}, Periode(), 0, Quelle);
    EXPECT_TRUE(Cache.Fenster(Periode(), 0, Berichtsart::Spielleitung).Sichtbar());
    EXPECT_TRUE(Cache.Fenster(Periode(), 0, Berichtsart::Auswertung).Sichtbar());
    EXPECT_FALSE(Cache.Fenster(Periode(), 0, Berichtsart::Kennzahlen).Sichtbar());
    ASSERT_EQ(OffeneBerichtsfenster(Berichtsart::Spielleitung).size(), 1);
    EXPECT_EQ(OffeneBerichtsfenster(Berichtsart::Spielleitung).front()->windowTitle().toStdString(),
              "Spielleitungsbericht");
    // The game leader's windows are the same whichever company is selected.
    Anzeige.Zeigen(Berichtsauswahl{Berichtsart::Spielleitung}, Periode(), 3, Quelle);
    EXPECT_EQ(Quelle.Gebaut, 2);
}

TEST_F(Anzeigeprobe, OhneAuswahlDieMeldung) {
    Anzeige.Zeigen(Berichtsauswahl{}, Periode(), 0, Quelle);
    ASSERT_EQ(Spiel.Meldungen.Liste.size(), 1u);
    EXPECT_EQ(Spiel.Meldungen.Liste[0].Text, "Sie müssen mindestens einen\nanzuzeigenden Bericht auswählen");
    EXPECT_EQ(Spiel.Meldungen.Liste[0].Titel, "Information");
    EXPECT_EQ(Spiel.Meldungen.Liste[0].Icon, Symbol::Information);
    EXPECT_EQ(Quelle.Gebaut, 0);
}

// 336 company and 24 game-leader window objects, each of its kind's class,
// none with a screen window; the game leader's are the same for every
// company.
TEST(Berichtsfenstercache, AlleFensterobjekteOhneBildschirmfenster) {
    Berichtsfenstercache cache;
    std::set<PlanorBerichtDlg*> firmen, spielleitung;
    for (int slot = 0; slot < 8; ++slot) {
        for (int firma = 0; firma < 6; ++firma) {
            for (const Berichtsartzeile& zeile : Berichtsarten()) {
                PlanorBerichtDlg& f = cache.Fenster(slot, firma, zeile.Art);
                EXPECT_FALSE(f.Sichtbar());
                EXPECT_EQ(typeid(f), typeid(*BerichtsfensterErzeugen(zeile.Art)));
                (IstUnternehmensbericht(zeile.Art) ? firmen : spielleitung).insert(&f);
            }
        }
    }
    EXPECT_EQ(firmen.size(), 336u);
    EXPECT_EQ(spielleitung.size(), 24u);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return w->inherits("Berichtsfensterdialog"); }));
}
