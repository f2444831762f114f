// "&Anzeigen..." on the window cache: an open window comes to the front and
// keeps its text, a closed one is built anew; windows of several periods and
// companies side by side; the message when nothing is checked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <set>

#include "ui/Spielquelle.h"
#include "ui/berichtsfenster/Berichtsanzeige.h"
#include "ui/berichtsfenster/PlanorBerichtDlgKennungen.h"
#include "ui/gemeinsam/Steuerelemente.h"

namespace {

constexpr int kFinanz = 2, kSpielleitung = 7, kAuswertung = 8;

struct Anzeigeprobe : ::testing::Test {
    Berechnetesspiel Spiel;
    Spielquelle Quelle{Spiel};
    Berichtsfenstercache Cache;
    Berichtsanzeige Anzeige{Cache, Spiel.Meldungen, nullptr};
    int Periode() const { return Spiel.Sp.AktuellePeriode(); }

    QString Text(PlanorBerichtDlg& fenster) {
        auto* feld = fenster.Bildschirmfenster()->findChild<QPlainTextEdit*>();
        return feld ? feld->toPlainText() : QString();
    }
    void Schliessen(PlanorBerichtDlg& fenster) {
        fenster.Bildschirmfenster()->findChild<QPushButton*>(Kennung(berichtsfenster::Ok))->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

TEST_F(Anzeigeprobe, ZweimalAnzeigenHoltDasOffeneFensterNachVornOhneNeuAufzubauen) {
    Anzeige.Zeigen(Auswahl({kFinanz}), Periode(), 0, Quelle);
    PlanorBerichtDlg& fenster = Cache.Fenster(Periode(), 0, kFinanz);
    ASSERT_TRUE(fenster.Sichtbar());
    QDialog* bildschirm = fenster.Bildschirmfenster();
    EXPECT_EQ(Quelle.Gebaut, 1);

    Anzeige.Zeigen(Auswahl({kFinanz}), Periode(), 0, Quelle);
    EXPECT_EQ(fenster.Bildschirmfenster(), bildschirm);
    EXPECT_EQ(Quelle.Gebaut, 1);
    EXPECT_TRUE(Spiel.Meldungen.Liste.empty());
}

// After a recomputation with another price the open window still shows the
// old figures; closed and shown again it shows the new ones.
TEST_F(Anzeigeprobe, NachNeuberechnungAlterTextBisZumSchliessen) {
    Anzeige.Zeigen(Auswahl({kFinanz}), Periode(), 0, Quelle);
    PlanorBerichtDlg& fenster = Cache.Fenster(Periode(), 0, kFinanz);
    const QString vorher = Text(fenster);

    const Texteingabe preis[] = {{"Preis", "6.9"}};
    ASSERT_TRUE(Spiel.Sp.UNEingabenSetzen(0, preis).Erfolg);
    ASSERT_TRUE(Spiel.Sp.Berechnen().Erfolg);
    // The window shows the rows with plain line ends, the last one without.
    QString neu = QString::fromStdString(Cp1252NachUtf8(Spiel.Bericht("finanz")->GetText()));
    neu.remove(QLatin1Char('\r')).chop(1);
    ASSERT_NE(neu, vorher);

    Anzeige.Zeigen(Auswahl({kFinanz}), Periode(), 0, Quelle);
    EXPECT_EQ(Text(fenster), vorher);
    Schliessen(fenster);
    EXPECT_FALSE(fenster.Sichtbar());
    Anzeige.Zeigen(Auswahl({kFinanz}), Periode(), 0, Quelle);
    EXPECT_EQ(Text(fenster), neu);
}

TEST_F(Anzeigeprobe, MehrerePeriodenUndUnternehmenNebeneinander) {
    Quelle.Unternehmen = 0;
    Anzeige.Zeigen(Auswahl({kFinanz}), Periode(), 0, Quelle);
    Quelle.Unternehmen = 2;
    Anzeige.Zeigen(Auswahl({kFinanz}), Periode(), 2, Quelle);
    // The same kind for another period's windows (the main dialog's selected
    // period decides which window is used).
    Anzeige.Zeigen(Auswahl({kFinanz}), Periode() + 1, 2, Quelle);
    std::set<QDialog*> offen;
    for (auto [periode, firma] : {std::pair{Periode(), 0}, std::pair{Periode(), 2}, std::pair{Periode() + 1, 2}}) {
        PlanorBerichtDlg& fenster = Cache.Fenster(periode, firma, kFinanz);
        EXPECT_TRUE(fenster.Sichtbar());
        offen.insert(fenster.Bildschirmfenster());
    }
    EXPECT_EQ(offen.size(), 3u);
    EXPECT_EQ(Text(Cache.Fenster(Periode(), 2, kFinanz)).contains(QStringLiteral("Finanzbericht")), true);
    EXPECT_EQ(Quelle.Gebaut, 3);
}

TEST_F(Anzeigeprobe, SpielleitungsberichtUndAuswertungZusammenZweiFenster) {
    Anzeige.Zeigen(Auswahl({kSpielleitung, kAuswertung}), Periode(), 0, Quelle);
    EXPECT_TRUE(Cache.Spielleitungsfenster(Periode(), 0).Sichtbar());
    EXPECT_TRUE(Cache.Spielleitungsfenster(Periode(), 1).Sichtbar());
    EXPECT_FALSE(Cache.Spielleitungsfenster(Periode(), 2).Sichtbar());
    EXPECT_EQ(Cache.Spielleitungsfenster(Periode(), 0).Bildschirmfenster()->windowTitle().toStdString(),
              "Spielleitungsbericht");
    // The game leader's windows are the same whichever company is selected.
    Anzeige.Zeigen(Auswahl({kSpielleitung}), Periode(), 3, Quelle);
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

// 336 company and 24 game-leader window objects, none with a screen window.
TEST(Berichtsfenstercache, AlleFensterobjekteOhneBildschirmfenster) {
    Berichtsfenstercache cache;
    EXPECT_EQ(cache.AnzahlFirmenfenster(), 336u);
    EXPECT_EQ(cache.AnzahlSpielleitungsfenster(), 24u);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return w->inherits("Berichtsfensterdialog"); }));
    for (int slot = 0; slot < 8; ++slot) {
        for (int art = 0; art < 10; ++art) {
            PlanorBerichtDlg& f = cache.Fenster(slot, 5, art);
            EXPECT_EQ(f.Bildschirmfenster(), nullptr);
            EXPECT_EQ(f.Art(), static_cast<Berichtsart>(art));
        }
    }
    EXPECT_NE(&cache.Firmenfenster(1, 0, 0), &cache.Firmenfenster(0, 0, 0));
    EXPECT_EQ(&cache.Fenster(2, 4, 8), &cache.Fenster(2, 0, 8));
}
