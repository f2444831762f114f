// The balance analysis: window text of two companies in two periods against
// the row table written out by hand, and the painted rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "reports/TKennzahlenBericht.h"
#include "support/Fenstertext.h"
#include "support/Zeichenrekorder.h"

namespace {

const std::string Titel(96, 'x');
const std::string Strich(145, '-');
const std::string Doppel(83, '=');

struct Abschluss {
    float Eigenkapital, Fremdkapital, Bilanzsumme, Kasse, Umsatzerloese, Bestandsveraenderungen, AbschreibungGebaeude,
        AbschreibungMaschinen, Zinsaufwand, JahresueberschussVorSteuern;
};

// Two periods of two companies with the results set directly.
struct Perioden {
    TSLParameter Leitung{IniOrte()};
    std::vector<std::vector<TUNParameter>> firmen;  // [period][company]
    TPeriodenData daten;

    Perioden() {
        daten.AnzahlUnternehmen = 2;
        daten.Periodennummer = 3;
        // [period][company]
        const Abschluss abschluesse[2][2] = {
            // cash flow 5 + 2 + 4 - 1 = 10, net debt 50
            {{30, 60, 100, 10, 80, 1, 2, 4, 2, 5},
             // no balance sheet total, no turnover; more cash than debt
             {10, 20, 0, 25, 0, 0, 0.5f, 0.5f, 0, 1}},
            // cash flow 0, negative equity, loss beyond the interest
            {{-5, 30, 50, 5, 40, 0, 2, 4, 1, -6},
             // cash flow -10 on net debt 40
             {24, 45, 96, 5, 100, 2, 1, 1, 2, -10}},
        };
        for (int k = 0; k < 2; ++k) {
            firmen.emplace_back(2, TUNParameter(IniOrte()));
            for (int c = 0; c < 2; ++c) {
                const Abschluss& a = abschluesse[k][c];
                TUNParameter& un = firmen.back()[static_cast<std::size_t>(c)];
                un.Eigenkapital = a.Eigenkapital;
                un.Fremdkapital = a.Fremdkapital;
                un.Bilanzsumme = a.Bilanzsumme;
                un.Kasse = a.Kasse;
                un.Umsatzerloese = a.Umsatzerloese;
                un.Bestandsveraenderungen = a.Bestandsveraenderungen;
                un.AbschreibungGebaeude = a.AbschreibungGebaeude;
                un.AbschreibungMaschinen = a.AbschreibungMaschinen;
                un.Zinsaufwand = a.Zinsaufwand;
                un.JahresueberschussVorSteuern = a.JahresueberschussVorSteuern;
            }
        }
    }
    std::vector<Periodenfirmen> Liste() const {
        std::vector<Periodenfirmen> liste;
        for (const auto& periode : firmen) liste.push_back({&periode[0], &periode[1]});
        return liste;
    }
};

}  // namespace

TEST(KennzahlenBericht, FenstertextZweierPerioden) {
    Perioden p;
    TKennzahlenBericht bericht(p.Leitung, p.Liste(), p.daten, 2, 2);

    const std::vector<std::string> zeilen = {
        Titel,
        "\t\tBilanzanalyse und Bilanzkritik",
        Titel,
        "",
        "\t\tFinanzstabilit\xE4t\t\tErfolgslage\t",
        Strich,
        "\t\tEigenkapital-\tSchulden-\tCash-flow\tGesamtkapital-",
        "Gesch\xE4"
        "fts-\tUnterneh-\tquote\ttilgungsdauer\tRate\trentabilit\xE4t",
        "jahr\tmen (Nr.)\t(%) / Note\t(Jahre) / Note\t(%) / Note\t(%) / Note",
        Doppel,
        // 30 % equity; 50 / 10 years; 10 / 80 = 12.5 %; (5 - 2) / 100 = 3 %
        "Jahr 2000\t        1\t 30,00 => 1- \t   5,00 => 2  \t 12,50 => 1  \t   3,00 => 5  ",
        // zero divisors give 0; -5 / 2 years with more cash than debt
        "\t        2\t   0,00 => 5-\t  -2,50 => 1  \t   0,00 => 5-\t   0,00 => 5-",
        Strich,
        // cash flow 0: 9999.9 years; (-6 - 1) / 50 = -14 %
        "Jahr 2001\t        1\t-10,00 => 6  \t 9999,90 => 6  \t   0,00 => 5-\t-14,00 => 6  ",
        // 40 / -10 years on net debt; -10 / 100; (-10 - 2) / 96 = -12.5 %
        "\t        2\t 25,00 => 2  \t  -4,00 => 6  \t-10,00 => 6  \t-12,50 => 6  ",
        Strich,
    };
    EXPECT_EQ(bericht.GetText(), Zeilentext(zeilen, 60));
}

// Painted rows (page 533 x 711): body from y = trunc(100 * 0.2394) = 23, the
// label's one tab stop at 1750 from the right edge (91; with one stop every
// multiple of it), the cells right-aligned at 1200 -> 230, 850 -> 318,
// 500 -> 406, 150 -> 495.
TEST(KennzahlenBericht, GedruckteZeilen) {
    Perioden p;
    TKennzahlenBericht bericht(p.Leitung, p.Liste(), p.daten, 2, 2);
    bericht.Uhr = [] { return Zeitpunkt{1, 2, 2003, 4, 5}; };
    Zeichenrekorder dc;
    bericht.Print(dc);

    dc.TitelrahmenPruefen("Bilanzanalyse und Bilanzkritik", 30, 56, 33);
    // Rows 5 and 9 after the blank half line of row 3, then the closing rule
    // of each period block.
    dc.LinienPruefen({77, 125, 127, 161, 197});
    dc.TextstellenPruefen({
        {"Finanzstabilit\xE4t", 230, 62},
        {"Erfolgslage", 406, 62},
        {"Jahr 2000", 37, 134, Ausrichtung::Links},
        {"        1", 91, 134, Ausrichtung::Links},
        {" 30,00 => 1- ", 230, 134},
        {"   5,00 => 2  ", 318, 134},
        {" 12,50 => 1  ", 406, 134},
        {"   3,00 => 5  ", 495, 134},
        {"        2", 91, 146, Ausrichtung::Links},
        {"Jahr 2001", 37, 170, Ausrichtung::Links},
    });
}

// One period listed: the only year is the initial situation, read as 2000.
TEST(KennzahlenBericht, EinePeriode) {
    Perioden p;
    TKennzahlenBericht bericht(p.Leitung, p.Liste(), p.daten, 1, 1);
    const std::string text = bericht.GetText();
    EXPECT_NE(text.find(Doppel +
                        "\r\nJahr 2000\t        1\t 30,00 => 1- \t   5,00 => 2  \t 12,50 => 1  \t"
                        "   3,00 => 5  \r\n" +
                        Strich + "\r\n\r\n"),
              std::string::npos);
    EXPECT_EQ(text.find("Jahr 2001"), std::string::npos);
}

// The largest game, six companies over seven periods, fills lines 0 to 58.
TEST(KennzahlenBericht, GroesstesSpielFuelltDasRaster) {
    TPeriodenData daten;
    daten.AnzahlUnternehmen = 6;
    const TSLParameter leitung{IniOrte()};
    const std::vector<TUNParameter> firmen(6, TUNParameter(IniOrte()));
    std::vector<Periodenfirmen> liste;
    for (int k = 0; k < 8; ++k)
        liste.push_back({&firmen[0], &firmen[1], &firmen[2], &firmen[3], &firmen[4], &firmen[5]});
    TKennzahlenBericht bericht(leitung, liste, daten, 6, 7);
    EXPECT_EQ(bericht.Text[52][0], "Jahr 2006\t        1");
    EXPECT_EQ(bericht.Text[57][0], "\t        6");
    EXPECT_EQ(bericht.Text[58][0], Strich);
    EXPECT_EQ(bericht.Text[59][0], "");
    const std::string text = bericht.GetText();
    EXPECT_EQ(text.size() - text.rfind(Strich + "\r\n"), Strich.size() + 4);  // one empty line after it
}
