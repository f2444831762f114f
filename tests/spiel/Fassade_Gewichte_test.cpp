// The lecturer's weights of the ranking belong to the game: kept beside its
// data files, in its backups, gone with it at a new start.
#include <gtest/gtest.h>

#include <filesystem>

#include "Fassadenhilfen.h"
#include "model/Dateilesen.h"
#include "persistence/Datendateien.h"
#include "support/TempOrdner.h"

namespace fs = std::filesystem;

TEST(FassadeGewichte, GehoerenZumSpiel) {
    TempOrdner ordner;
    Partie p(ordner.Pfad());
    EXPECT_EQ(Grund(p.S.DarfGewichteSetzen()), "es ist keine Simulation begonnen oder fortgesetzt");
    EXPECT_FALSE(p.S.GewichteSetzen(Vorgabegewichte()));
    ASSERT_TRUE(p.S.Neu(Angaben(3)));
    EXPECT_TRUE(p.S.RangfolgeGewichte().Vorgabe);

    Rangfolgegewichte g;
    g.Gewichte = {{MessgroesseSuchen("Umsatz"), 2000}};
    g.NegativesEigenkapitalAusschliessen = true;
    ASSERT_TRUE(p.S.GewichteSetzen(g));
    EXPECT_EQ(DateiLesen(ordner / Gewichtsdatei), Gewichtsdateitext(g));
    const GespeicherteGewichte gelesen = p.S.RangfolgeGewichte();
    EXPECT_FALSE(gelesen.Vorgabe);
    EXPECT_EQ(gelesen.Gewichte, g);

    // A wrong set changes nothing.
    Rangfolgegewichte falsch;
    falsch.Gewichte = {{MessgroesseSuchen("Preis"), 1000}};
    EXPECT_EQ(p.S.GewichteSetzen(falsch).Text, "die Messgröße Preis kann nicht gewichtet werden");
    EXPECT_EQ(p.S.RangfolgeGewichte().Gewichte, g);

    // The close's backup holds them, restoring brings them back.
    ASSERT_TRUE(p.S.Berechnen());
    ASSERT_TRUE(p.S.Abschliessen());
    const std::string sicherung = p.S.LetzteSicherung();
    EXPECT_EQ(DateiLesen(ordner / Sicherungsordner / sicherung / Gewichtsdatei), Gewichtsdateitext(g));
    ASSERT_TRUE(p.S.GewichteSetzen(std::nullopt));
    EXPECT_FALSE(fs::exists(ordner / Gewichtsdatei));
    EXPECT_TRUE(p.S.RangfolgeGewichte().Vorgabe);
}

TEST(FassadeGewichte, ZurueckholenUndNeubeginn) {
    TempOrdner ordner;
    Rangfolgegewichte g;
    g.Gewichte = {{MessgroesseSuchen("Eigenkapital"), 500}};
    {
        Partie p(ordner.Pfad());
        ASSERT_TRUE(p.S.Neu(Angaben(2)));
        ASSERT_TRUE(p.S.GewichteSetzen(g));
        ASSERT_TRUE(p.S.Berechnen());
        ASSERT_TRUE(p.S.Abschliessen());  // backup with the weights
    }
    {
        // A new game in the folder keeps the old one, weights and all, and
        // starts with the defaults.
        Partie p(ordner.Pfad());
        Startangaben a = Angaben(2);
        a.VorhandenesSpielErsetzen = true;
        ASSERT_TRUE(p.S.Neu(a));
        EXPECT_FALSE(fs::exists(ordner / Gewichtsdatei));
        EXPECT_EQ(DateiLesen(ordner / Sicherungsordner / "vor-Neubeginn" / Gewichtsdatei), Gewichtsdateitext(g));
    }
    {
        Partie p(ordner.Pfad());
        ASSERT_TRUE(p.S.Zurueckholen("vor-Neubeginn"));
        EXPECT_EQ(p.S.RangfolgeGewichte().Gewichte, g);
    }
}

TEST(FassadeGewichte, UnbrauchbareDateiGiltAlsVorgabe) {
    TempOrdner ordner;
    Partie p(ordner.Pfad());
    ASSERT_TRUE(p.S.Neu(Angaben(2)));
    ordner.Schreiben(Gewichtsdatei, "Umsatz=viel\n");
    const GespeicherteGewichte g = p.S.RangfolgeGewichte();
    EXPECT_TRUE(g.Vorgabe);
    EXPECT_EQ(g.Gewichte, Vorgabegewichte());
    EXPECT_EQ(g.Hinweis,
              "Die Gewichte in 'rangfolge.txt' gelten nicht (Zeile 1: Gewicht von Umsatz: 'viel' ist keine Zahl; "
              "erwartet eine Zahl von 0 bis 1000, etwa 2 oder 0.5); es gelten die Vorgaben.");
}
