// "Frühere Periode &korrigieren..." and "Was wäre &wenn..." in the desktop
// program: the choice of a closed period and whose inputs, the same input
// dialog with that period's values, the list of what changes, then the game
// corrected and saved, or a corrected copy in another folder, offered to be
// opened beside it; leaving any of them changes nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QPlainTextEdit>

#include "Spielleiter.h"
#include "ui/hauptdialog/Berichtszeilen.h"
#include "ui/korrektur/KorrekturlisteDlg.h"
#include "ui/korrektur/KorrekturlisteDlgKennungen.h"
#include "ui/korrektur/KorrekturwahlDlg.h"
#include "ui/korrektur/KorrekturwahlDlgKennungen.h"
#include "ui/nachbesprechung/Nachbesprechungsfenster.h"

namespace fs = std::filesystem;

namespace {

struct FesteOrdnerwahl final : Ordnerwahl {
    std::optional<fs::path> Ordner;
    std::optional<fs::path> Waehlen(QWidget*, const fs::path&) override { return Ordner; }
};

// A game of two companies with periods 0 to 2 closed and period 3 open;
// company 2 advertises for 1.2345 Mio DM in period 1, which its dialog
// shows in three digits as 1.23.
void Spielen(Spielleiter& s) {
    s.Neu(2, true);
    for (int p = 1; p <= 2; ++p) {
        if (p == 1) s.Entscheidungen(2, {{"Werbung", QStringLiteral("1.2345")}});
        s.Entscheidungen(1, {{"Preis", QStringLiteral("6.%1").arg(p)}});
        s.Klick(befehl::Berechnen);
        s.Klick(befehl::Abschliessen);
    }
}

// The choice: period k, company nummer (1..) or the game leader (0).
void Waehlen(Spielleiter& s, int k, int nummer, int knopf = korrekturwahl::Ok) {
    s.Dann([=](QDialog& d) {
        auto& wahl = dynamic_cast<KorrekturwahlDlg&>(d);
        // Only closed periods can be chosen.
        EXPECT_TRUE(Element<QRadioButton>(wahl, korrekturwahl::Periodenknopf(2))->isEnabled());
        EXPECT_FALSE(Element<QRadioButton>(wahl, korrekturwahl::Periodenknopf(3))->isEnabled());
        EXPECT_FALSE(Element<QRadioButton>(wahl, korrekturwahl::Unternehmensknopf(2))->isEnabled());
        Element<QRadioButton>(wahl, korrekturwahl::Periodenknopf(k))->click();
        Element<QRadioButton>(wahl,
                              nummer > 0 ? korrekturwahl::Unternehmensknopf(nummer - 1) : korrekturwahl::Spielleitung)
            ->click();
        Element<QPushButton>(wahl, knopf)->click();
    });
}

// The decision dialog of the chosen period, showing its stored price.
void Preis(Spielleiter& s, const QString& gezeigt, const QString& neu) {
    s.Dann([=](QDialog& d) {
        auto& dialog = dynamic_cast<UNParameterDlg&>(d);
        QLineEdit& preis = *Element<QLineEdit>(dialog, UNEingabe("Preis")->Steuerelement);
        EXPECT_EQ(preis.text(), gezeigt);
        Tippen(preis, neu);
        Element<QPushButton>(dialog, unparameter::Ok)->click();
    });
}

// The list: what it says, and the button pressed.
void Liste(Spielleiter& s, std::string& text, int knopf) {
    s.Dann([&text, knopf](QDialog& d) {
        auto& liste = dynamic_cast<KorrekturlisteDlg&>(d);
        text = Element<QPlainTextEdit>(liste, korrekturliste::Liste)->toPlainText().toStdString();
        Element<QPushButton>(liste, knopf)->click();
    });
}

}  // namespace

TEST(Korrektur, FruehererPeriodeKorrigieren) {
    TempOrdner ordner;
    Spielleiter s(ordner.Pfad());
    Spielen(s);
    QAction* korrigieren = s.Fenster().Aktion(befehl::Korrigieren);
    ASSERT_NE(korrigieren, nullptr);
    EXPECT_TRUE(korrigieren->isEnabled());
    const auto vorher = Ordnerdateien(ordner.Pfad());

    // Left at the list: nothing changes.
    std::string text;
    Waehlen(s, 1, 2);
    Preis(s, QStringLiteral("5.7"), QStringLiteral("6.3"));
    Liste(s, text, korrekturliste::Verwerfen);
    korrigieren->trigger();
    EXPECT_TRUE(s.AlleSchritteGetan());
    EXPECT_EQ(text.rfind("Korrektur der Periode 1, Unternehmen 2:\n  Preis  5,7 → 6,3 DM\n", 0), 0u) << text;
    EXPECT_TRUE(Ordnerdateien(ordner.Pfad()) == vorher);

    // Made: the game corrected and saved with its backup. A report window
    // shown before holds figures the correction changes: it is closed, and
    // shown again with the new ones.
    s.Dialog().Steuerelement(ZeileVon(Berichtsart::Finanz).Kasten)->setChecked(true);
    s.Klick(befehl::Unternehmensknopf(1));
    s.Klick(befehl::Anzeigen);
    const QDialog* bericht = OffenesBerichtsfenster(Berichtsart::Finanz);
    ASSERT_NE(bericht, nullptr);
    const QString alterBericht = Berichtstext(*bericht);
    // So does the debrief window.
    s.Fenster().Aktion(befehl::Nachbesprechung)->trigger();
    const Nachbesprechungsfenster* nachbesprechung = s.Dialog().findChild<Nachbesprechungsfenster*>();
    ASSERT_NE(nachbesprechung, nullptr);
    EXPECT_TRUE(nachbesprechung->isVisible());
    Waehlen(s, 1, 2);
    Preis(s, QStringLiteral("5.7"), QStringLiteral("6.3"));
    Liste(s, text, korrekturliste::Uebernehmen);
    s.meldungen.Liste.clear();
    korrigieren->trigger();
    EXPECT_TRUE(s.AlleSchritteGetan());
    ASSERT_EQ(s.meldungen.Liste.size(), 1u);
    EXPECT_EQ(s.meldungen.Liste[0].Text,
              "Die Periode 1 und die folgenden sind neu berechnet.\nDer Stand davor liegt in "
              "Sicherungen/vor-Korrektur-Periode-1 (zurückzuholen mit: spindora-cli restore "
              "vor-Korrektur-Periode-1).");
    EXPECT_FLOAT_EQ(s.Spielstand().UNParameter(1, 1).Preis, 6.3f);
    // The advertising left as the dialog showed it is not corrected to what
    // it showed.
    EXPECT_EQ(s.Spielstand().UNParameter(1, 1).Werbung, 1.2345f);
    EXPECT_EQ(text.find("Werbung"), std::string::npos) << text;
    EXPECT_TRUE(fs::exists(ordner / "Sicherungen/vor-Korrektur-Periode-1/untern11.dat"));
    EXPECT_EQ(OffenesBerichtsfenster(Berichtsart::Finanz), nullptr);
    s.Klick(befehl::Anzeigen);
    ASSERT_NE(bericht = OffenesBerichtsfenster(Berichtsart::Finanz), nullptr);
    EXPECT_NE(Berichtstext(*bericht), alterBericht);
    EXPECT_FALSE(nachbesprechung->isVisible());
    // The game goes on: period 3 is still the one in turn.
    EXPECT_EQ(s.Spielstand().PeriodeAnDerReihe(), 3);
    EXPECT_TRUE(s.Dialog().Steuerelement(befehl::Berechnen)->isEnabled());

    // A value left as the dialog shows it is no correction.
    Waehlen(s, 2, 0);
    s.Dann([](QDialog& d) {
        auto& dialog = dynamic_cast<SLParameterDlg&>(d);
        Element<QPushButton>(dialog, parameterdialog::Ok)->click();
    });
    s.meldungen.Liste.clear();
    korrigieren->trigger();
    EXPECT_TRUE(s.AlleSchritteGetan());
    ASSERT_EQ(s.meldungen.Liste.size(), 1u);
    EXPECT_EQ(s.meldungen.Liste[0].Text, "Die Korrektur ändert keinen gespeicherten Wert.\n");
}

TEST(Korrektur, WasWaereWennAlsKopieDaneben) {
    TempOrdner ordner, zweige;
    Spielleiter s(ordner.Pfad());
    Spielen(s);
    const auto vorher = Ordnerdateien(ordner.Pfad());
    auto wahl = std::make_unique<FesteOrdnerwahl>();
    const fs::path ziel = zweige / "wenn";
    wahl->Ordner = ziel;
    s.Dialog().Ordnerdialog = std::move(wahl);
    QString geoeffnet;
    s.Dialog().KopieOeffnen = [&geoeffnet](const QString& o) { geoeffnet = o; };

    std::string text;
    Waehlen(s, 2, 1);
    Preis(s, QStringLiteral("6.2"), QStringLiteral("4.9"));
    Liste(s, text, korrekturliste::Uebernehmen);
    s.meldungen.Antworten = {Antwort::Ja};
    s.Fenster().Aktion(befehl::WasWaereWenn)->trigger();
    EXPECT_TRUE(s.AlleSchritteGetan());
    EXPECT_EQ(geoeffnet.toStdString(), ziel.string());
    EXPECT_TRUE(Ordnerdateien(ordner.Pfad()) == vorher) << "the game here stays as it was";
    EXPECT_FLOAT_EQ(s.Spielstand().UNParameter(2, 0).Preis, 6.2f);
    const std::optional<Spielstand> kopie = Spiel::Vorgefunden(ziel);
    ASSERT_TRUE(kopie);
    EXPECT_EQ(kopie->Periode, 3);

    // One of this game's backups holds a game too, but is refused before any
    // question about replacing it: the copy would take the backup's place.
    const fs::path sicherung = ordner / "Sicherungen" / "vor-Abschluss-Periode-1";
    ASSERT_TRUE(Spiel::Vorgefunden(sicherung));
    auto innen = std::make_unique<FesteOrdnerwahl>();
    innen->Ordner = sicherung;
    s.Dialog().Ordnerdialog = std::move(innen);
    geoeffnet.clear();
    Waehlen(s, 2, 1);
    Preis(s, QStringLiteral("6.2"), QStringLiteral("4.8"));
    Liste(s, text, korrekturliste::Uebernehmen);
    s.meldungen.Liste.clear();
    s.meldungen.Antworten = {Antwort::Ja};
    s.Fenster().Aktion(befehl::WasWaereWenn)->trigger();
    EXPECT_TRUE(s.AlleSchritteGetan());
    ASSERT_EQ(s.meldungen.Liste.size(), 1u);
    EXPECT_NE(s.meldungen.Liste[0].Text.find("liegt im Ordner dieses Spiels"), std::string::npos)
        << s.meldungen.Liste[0].Text;
    EXPECT_TRUE(geoeffnet.isEmpty());
    EXPECT_TRUE(Ordnerdateien(ordner.Pfad()) == vorher) << "the game and its backups stay as they were";
}

// The choice names each period as the main dialog numbers it and the
// reports head it, offers the closed ones with the last of them chosen (all
// seven once the game is finished), and Tab goes through it in reading
// order, starting at the chosen period: the periods, whose inputs, OK,
// "Abbrechen".
TEST(Korrektur, WahlNenntDiePeriodenInLesereihenfolge) {
    const QString namen[7] = {"0 (Anfangssituation)",   "1 (Geschäftsjahr 2001)", "2 (Geschäftsjahr 2002)",
                              "3 (Geschäftsjahr 2003)", "4 (Geschäftsjahr 2004)", "5 (Geschäftsjahr 2005)",
                              "6 (Geschäftsjahr 2006)"};
    for (const int geschlossen : {2, 6}) {
        SCOPED_TRACE(geschlossen == 6 ? "the game finished" : "periods 0 to 2 closed");
        TempOrdner ordner;
        Spielleiter s(ordner.Pfad());
        s.Neu(2, true);
        for (int p = 1; p <= geschlossen; ++p) {
            s.Klick(befehl::Berechnen);
            s.Klick(befehl::Abschliessen);
        }
        s.Dann([&](QDialog& d) {
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            for (int k = 0; k < 7; ++k) {
                SCOPED_TRACE(k);
                auto* knopf = Element<QRadioButton>(d, korrekturwahl::Periodenknopf(k));
                EXPECT_EQ(knopf->text(), namen[k]);
                EXPECT_EQ(knopf->isEnabled(), k <= geschlossen);
                EXPECT_EQ(knopf->isChecked(), k == geschlossen);
            }
            const int gewaehlt = korrekturwahl::Periodenknopf(geschlossen);
            EXPECT_EQ(QApplication::focusWidget(), Element<QRadioButton>(d, gewaehlt));
            EXPECT_EQ(Tabfolge(d), Kennungen({gewaehlt, korrekturwahl::Unternehmensknopf(0), korrekturwahl::Ok,
                                              korrekturwahl::Abbrechen}));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), Element<QRadioButton>(d, korrekturwahl::Unternehmensknopf(0)));
            Element<QRadioButton>(d, korrekturwahl::Spielleitung)->click();
            EXPECT_EQ(Tabfolge(d),
                      Kennungen({gewaehlt, korrekturwahl::Spielleitung, korrekturwahl::Ok, korrekturwahl::Abbrechen}));
            Element<QPushButton>(d, korrekturwahl::Abbrechen)->click();
        });
        s.Fenster().Aktion(befehl::Korrigieren)->trigger();
        EXPECT_TRUE(s.AlleSchritteGetan());
    }
}
