// The ranking of a small three-company fixture against a hand computation,
// the lecturer's weights as typed and as the weights file holds them.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "spiel/Rangfolge.h"

namespace {

// Two periods of three companies, each record filled only where the ranking's
// default measures read it. Period 0 gives company 1 a large profit that the
// running total must leave out (only played periods count).
//
// Company 1: equity ratio 25 % ("2"), repayment (75-5)/10 = 7 years ("3"),
//   cash-flow rate 10 % ("1-"), return 3 % ("5"): grades 2.0+3.0+1.3+5.0,
//   mean 11.3/4 = 2.825.
// Company 2: equity -2 of 50 (-4 %, "6"), cash flow -3 with net debt 50
//   (negative period, "6"), cash-flow rate -5 % ("6"), return -16 % ("6"):
//   mean 6.0; negative equity.
// Company 3: equity ratio 20 % ("3"), repayment 70/23 = 3.04 years ("2+"),
//   cash-flow rate 23 % ("1"), return 16 % ("1"): mean 6.7/4 = 1.675.
struct Fixture {
    std::array<std::array<std::unique_ptr<TUNParameter>, 3>, 2> firmen;
    std::array<std::unique_ptr<TSLParameter>, 2> leitung;
    Spielakten akten;

    Fixture() {
        akten.AnzahlUnternehmen = 3;
        for (int k = 0; k < 2; ++k) {
            leitung[k] = std::make_unique<TSLParameter>(LeerFuerLeser{});
            Periodenakte akte{leitung[k].get(), {}};
            for (int c = 0; c < 3; ++c) {
                firmen[k][c] = std::make_unique<TUNParameter>(LeerFuerLeser{});
                akte.Firmen[c] = firmen[k][c].get();
            }
            akten.Perioden.push_back(akte);
        }
        firmen[0][0]->JahresueberschussNachSteuern = 100;
        Setzen(*firmen[1][0], {3, 25, 35, 100, 75, 5, 4, 1, 5, 0, 1, 100});
        Setzen(*firmen[1][1], {-6, -2, 25, 50, 52, 2, -6, 1, 2, 0, 2, 60});
        Setzen(*firmen[1][2], {3, 20, 40, 100, 80, 10, 17, 1, 5, 0, 1, 100});
    }

    struct Werte {
        float Gewinn, Eigenkapital, MarktanteilWert, Bilanzsumme, Fremdkapital, Kasse, VorSteuern, AbschreibungGebaeude,
            AbschreibungMaschinen, Bestandsveraenderungen, Zinsaufwand, Umsatz;
    };
    static void Setzen(TUNParameter& u, const Werte& w) {
        u.JahresueberschussNachSteuern = w.Gewinn;
        u.Eigenkapital = w.Eigenkapital;
        u.MarktanteilWert = w.MarktanteilWert;
        u.Bilanzsumme = w.Bilanzsumme;
        u.Fremdkapital = w.Fremdkapital;
        u.Kasse = w.Kasse;
        u.JahresueberschussVorSteuern = w.VorSteuern;
        u.AbschreibungGebaeude = w.AbschreibungGebaeude;
        u.AbschreibungMaschinen = w.AbschreibungMaschinen;
        u.Bestandsveraenderungen = w.Bestandsveraenderungen;
        u.Zinsaufwand = w.Zinsaufwand;
        u.Umsatzerloese = w.Umsatz;
    }

    Verlauf V() const { return Verlauf(akten, {"1 Die Weber", "Unternehmen 2", "Unternehmen 3"}, {}); }
};

struct Erwartet {
    int Unternehmen;  // 1-based
    int Platz;
    double Punktzahl;
    std::vector<int> Halbpunkte;  // per weight, in the order of the weights
};

void Pruefen(const Rangfolge& r, const std::vector<Erwartet>& erwartet) {
    ASSERT_EQ(r.Eintraege.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const Rangeintrag& e = r.Eintraege[i];
        EXPECT_EQ(e.Unternehmen + 1, erwartet[i].Unternehmen);
        EXPECT_EQ(e.Platz, erwartet[i].Platz);
        EXPECT_DOUBLE_EQ(e.Punktzahl, erwartet[i].Punktzahl);
        ASSERT_EQ(e.Posten.size(), erwartet[i].Halbpunkte.size());
        for (std::size_t p = 0; p < e.Posten.size(); ++p)
            EXPECT_EQ(e.Posten[p].Halbpunkte, erwartet[i].Halbpunkte[p]) << e.Posten[p].Groesse->Name;
    }
}

}  // namespace

// Default weights (market share by value, running profit, equity, average
// grade, each 1, in the table's order). Half points: share 3 > 1 > 2;
// profit 3 and 1 are level (1 each) and beat 2 (+2); equity 1 > 3 > 2; grade
// 3 (1.675) before 1 (2.825) before 2 (6.0). Scores: company 3 (4+3+2+4)/8 =
// 1.625, company 1 (2+3+4+2)/8 = 1.375, company 2 0.
TEST(Rangfolge, VorgabegewichteNachHandrechnung) {
    const Fixture f;
    const Verlauf v = f.V();
    EXPECT_DOUBLE_EQ(v.Wert(*MessgroesseSuchen("GewinnKumuliert"), 1, 0), 3);
    EXPECT_DOUBLE_EQ(v.Wert(*MessgroesseSuchen("Durchschnittsnote"), 1, 0), 2.825);
    EXPECT_DOUBLE_EQ(v.Wert(*MessgroesseSuchen("Durchschnittsnote"), 1, 1), 6.0);
    EXPECT_DOUBLE_EQ(v.Wert(*MessgroesseSuchen("Durchschnittsnote"), 1, 2), 1.675);

    const Rangfolge r = RangfolgeBerechnen(v, 1, Vorgabegewichte());
    Pruefen(r, {{3, 1, 1.625, {4, 3, 2, 4}}, {1, 2, 1.375, {2, 3, 4, 2}}, {2, 3, 0, {0, 0, 0, 0}}});
    EXPECT_EQ(r.Eintraege[1].Name, "1 Die Weber");
    EXPECT_TRUE(r.Eintraege[2].NegativesEigenkapital);
    EXPECT_FALSE(r.Eintraege[0].NegativesEigenkapital);
    EXPECT_EQ(Punktzahltext(r.Eintraege[0].Punktzahl), "1,63");
}

// Equity weighing 2: companies 1 and 3 both reach 15 half points of weight
// (2+3+8+2 and 4+3+4+4) out of 2 x 5, score 1.5: they share place 1, listed
// by number, and place 2 is left out.
TEST(Rangfolge, GleichstandTeiltDenPlatz) {
    const Fixture f;
    const Wertergebnis<Rangfolgegewichte> g =
        GewichtslisteLesen("GewinnKumuliert=1,Eigenkapital=2,MarktanteilWert=1,Durchschnittsnote=1", Vorgabegewichte());
    ASSERT_TRUE(g) << g.Text;
    Pruefen(RangfolgeBerechnen(f.V(), 1, g.Wert()),
            {{1, 1, 1.5, {2, 3, 4, 2}}, {3, 1, 1.5, {4, 3, 2, 4}}, {2, 3, 0, {0, 0, 0, 0}}});
}

// Left out, company 2 has no place and takes no points: among two companies
// the profit is level (1 each), equity goes to 1, share and grade to 3.
TEST(Rangfolge, NegativesEigenkapitalAusgeschlossen) {
    const Fixture f;
    Rangfolgegewichte g = Vorgabegewichte();
    g.NegativesEigenkapitalAusschliessen = true;
    const Rangfolge r = RangfolgeBerechnen(f.V(), 1, g);
    Pruefen(r, {{3, 1, 5.0 / 8, {2, 1, 0, 2}}, {1, 2, 3.0 / 8, {0, 1, 2, 0}}, {2, 0, 0, {0, 0, 0, 0}}});
    EXPECT_TRUE(r.Eintraege[2].NegativesEigenkapital);
    EXPECT_DOUBLE_EQ(r.Eintraege[2].Posten[2].Wert, -2);  // its values are still shown
}

// Level is what the breakdown shows level: company 3's market share by
// value of 35.004 % reads "35,00" like company 1's 35 %, so they share the
// points (3 half points each). Both then reach 3+3+4+2 and 3+3+2+4 = 12 of
// 8, score 1.5, and share place 1.
TEST(Rangfolge, GleichaufWieAngezeigt) {
    Fixture f;
    f.firmen[1][2]->MarktanteilWert = 35.004f;
    Pruefen(RangfolgeBerechnen(f.V(), 1, Vorgabegewichte()),
            {{1, 1, 1.5, {3, 3, 4, 2}}, {3, 1, 1.5, {3, 3, 2, 4}}, {2, 3, 0, {0, 0, 0, 0}}});
}

TEST(Rangfolge, GewichtslisteWirdGeprueft) {
    const struct {
        const char* Liste;
        const char* Meldung;  // empty: accepted
    } faelle[] = {
        {"umsatz=0.5, GewinnKumuliert=2", ""},
        {"Umsatz=1,5", "'5' ist kein Eintrag NAME=GEWICHT"},
        {"Umsatz", "'Umsatz' ist kein Eintrag NAME=GEWICHT"},
        {"Umsatz=1,", "'' ist kein Eintrag NAME=GEWICHT"},
        {"Umsatz=abc", "Gewicht von Umsatz: 'abc' ist keine Zahl"},
        {"Umsatz=1.2.3", "Gewicht von Umsatz: '1.2.3' ist keine Zahl"},
        {"Umsatz=", "Gewicht von Umsatz: der Wert fehlt"},
        {"Umsatz=-1", "Gewicht von Umsatz: '-1' ist negativ"},
        {"Umsatz=0.1234", "Gewicht von Umsatz: '0.1234' hat mehr als drei Nachkommastellen"},
        {"Umsatz=1000.001", "Gewicht von Umsatz: '1000.001' ist größer als 1000"},
        {"Gewinn=1", "unbekannte Messgröße 'Gewinn'; gewichtet werden können: Absatz, MarktanteilMenge"},
        {"Preis=1", "die Messgröße Preis kann nicht gewichtet werden"},
        {"MarktvolumenRealisiert=1", "die Messgröße MarktvolumenRealisiert kann nicht gewichtet werden"},
        {"Umsatz=1,UMSATZ=2", "die Messgröße Umsatz ist zweimal angegeben"},
        {"Umsatz=0,Eigenkapital=0.000", "alle Gewichte sind 0"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Liste);
        Rangfolgegewichte bisher = Vorgabegewichte();
        bisher.NegativesEigenkapitalAusschliessen = true;
        const Wertergebnis<Rangfolgegewichte> e = GewichtslisteLesen(fall.Liste, bisher);
        if (*fall.Meldung == 0) {
            ASSERT_TRUE(e) << e.Text;
            // Table order, the others gone, the negative-equity choice kept.
            const Rangfolgegewichte& g = e.Wert();
            ASSERT_EQ(g.Gewichte.size(), 2u);
            EXPECT_EQ(g.Gewichte[0], (Gewicht{MessgroesseSuchen("Umsatz"), 500}));
            EXPECT_EQ(g.Gewichte[1], (Gewicht{MessgroesseSuchen("GewinnKumuliert"), 2000}));
            EXPECT_TRUE(g.NegativesEigenkapitalAusschliessen);
        } else {
            EXPECT_FALSE(e);
            EXPECT_NE(e.Text.find(fall.Meldung), std::string::npos) << e.Text;
        }
    }
    EXPECT_EQ(Gewichtstext(500), "0,5");
    EXPECT_EQ(Gewichtstext(2250), "2,25");
    EXPECT_EQ(Gewichtstext(1000), "1");
}

TEST(Rangfolge, Gewichtsdatei) {
    Rangfolgegewichte g;
    g.Gewichte = {{MessgroesseSuchen("Umsatz"), 1500}, {MessgroesseSuchen("NoteEigenkapitalquote"), 1}};
    g.NegativesEigenkapitalAusschliessen = true;
    const std::string text = Gewichtsdateitext(g);
    EXPECT_EQ(text,
              "# Gewichte der Rangfolge (Messgroesse=Gewicht, Dezimalpunkt)\n"
              "Umsatz=1.5\n"
              "NoteEigenkapitalquote=0.001\n"
              "NegativesEigenkapital=ausschliessen\n");
    const Wertergebnis<Rangfolgegewichte> gelesen = GewichtsdateiLesen(text);
    ASSERT_TRUE(gelesen) << gelesen.Text;
    EXPECT_EQ(gelesen.Wert(), g);

    // Written by hand: CRLF, comments, blanks, any letter case; measures in
    // another order come back in the table's.
    const Wertergebnis<Rangfolgegewichte> hand =
        GewichtsdateiLesen("\r\n# eigene\r\n eigenkapital = 2 \r\nUmsatz=1\r\n");
    ASSERT_TRUE(hand) << hand.Text;
    EXPECT_EQ(hand.Wert().Gewichte,
              (std::vector<Gewicht>{{MessgroesseSuchen("Umsatz"), 1000}, {MessgroesseSuchen("Eigenkapital"), 2000}}));
    EXPECT_FALSE(hand.Wert().NegativesEigenkapitalAusschliessen);

    const struct {
        std::string Inhalt;
        const char* Meldung;
    } falsch[] = {
        {"Umsatz=1\nEigenkapital\n", "Zeile 2: kein Eintrag NAME=WERT"},
        {"Umsatz=x\n", "Zeile 1: Gewicht von Umsatz: 'x' ist keine Zahl"},
        {"Umsatz=1\nNegativesEigenkapital=ja\n", "Zeile 2: NegativesEigenkapital ist 'einreihen' oder 'ausschliessen'"},
        {"# nichts\n", "alle Gewichte sind 0"},
        {"Umsatz=1\n" + std::string(5000, '#'), "größer als 4 KiB"},
    };
    for (const auto& fall : falsch) {
        SCOPED_TRACE(fall.Meldung);
        const Wertergebnis<Rangfolgegewichte> e = GewichtsdateiLesen(fall.Inhalt);
        EXPECT_FALSE(e);
        EXPECT_NE(e.Text.find(fall.Meldung), std::string::npos) << e.Text;
    }
}
