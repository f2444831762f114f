// The contribution margin report: the split of the cost types, the margin
// in total and per metre, the break-even quantity and its zero divisors,
// the window text and the painted places of its rows.
#include <gtest/gtest.h>

#include <array>

#include "reports/TDBeitragBericht.h"
#include "support/Fenstertext.h"
#include "support/Zeichenrekorder.h"

namespace {

// One company after the cost accounting. Variable parts: 4 + 0.5 + 3 + 0.3 +
// 0.06 + 0.8 + 0.6 + 0.2 + 0 + 0.3 = 9.76; fixed parts: 2 + 1.25 + 0.7 +
// 0.14 + 2.25 + 1.2 + 0.9 + 0.3 + 0 + 0.4 + 0.6 = 9.74. Turnover 24 on 2
// million metres: margin 14.24, 7.12 DM/m; break-even 9.74 / 7.12 = 1.36798.
struct Kostenarten {
    TUNParameter un{LeerFuerLeser{}};
    TPeriodenData daten;
    Kostenarten() {
        daten.Periodennummer = 4;
        un.Unternehmen = 5;
        un.KostenRHB = 4.0f;
        un.KostenFertigprodukte = 0.5f;
        un.KostenLoehne = 5.0f;
        un.KostenGehaelter = 1.25f;
        un.KostenSozialleistungen = 1.0f;
        un.KostenSonstPersonal = 0.2f;
        un.KalkAfaGebaeude = 0.75f;
        un.KalkAfaMaschinen = 1.5f;
        un.SonstGeschaeftskosten = 2.0f;
        un.SachkostenWerbung = 1.5f;
        un.SachkostenFuE = 0.5f;
        un.KostenSteuern = 0.0f;
        un.KalkZinsen = 0.4f;
        un.KostenSonstFix = 0.6f;
        un.KostenSonstVariabel = 0.3f;
        un.Umsatzerloese = 24.0f;
        un.Fertigungsmenge = 2.0f;
        un.Preis = 12.0f;
    }
};

}  // namespace

TEST(DeckungsbeitragBericht, Fenstertext) {
    Kostenarten k;
    const TDBeitragBericht bericht(k.un, k.daten);
    const std::string x = Lauf('x', 96) + "\t\t\t";
    const std::string strich = Lauf('-', 143) + "\t\t\t";
    const std::string doppel = Lauf('=', 82) + "\t\t\t";
    // Every number padded to six digits: 3 decimals with a one-digit integer
    // part get two blanks more, 2 decimals four (two-digit integer part: two).
    FenstertexteVergleichen(bericht.GetText(), Zeilentext({
                                                   x,
                                                   "\t\tDeckungsbeitragsrechnung\t\t\t",
                                                   x,
                                                   "\t\t\t",
                                                   "Kostenarten\tvar. / fix\tvar. Kosten\tfixe Kosten",
                                                   strich,
                                                   "Materialaufwendungen\t\t   4,000\t",
                                                   "Fertigprodukte\t\t   0,500\t",
                                                   "L\xF6hne\t60% / 40%\t   3,000\t   2,000",
                                                   "Geh\xE4lter\t\t\t   1,250",
                                                   "freiw. Sozialleistungen\t30% / 70%\t   0,300\t   0,700",
                                                   "Sonst. Personalkosten\t30% / 70%\t   0,060\t   0,140",
                                                   "Kalk. Abschreibungen\t\t\t   2,250",
                                                   "Sonst. Gesch\xE4"
                                                   "ftskosten\t40% / 60%\t   0,800\t   1,200",
                                                   "Sachkosten f\xFCr Werbung\t40% / 60%\t   0,600\t   0,900",
                                                   "Sachkosten f\xFCr F & E\t40% / 60%\t   0,200\t   0,300",
                                                   "Steuern\t60% / 40%\t   0,000\t   0,000",
                                                   "Kalk. Zinsen\t\t\t   0,400",
                                                   "sonst. fixe Kosten\t\t\t   0,600",
                                                   "sonst. var. Kosten\t\t   0,300\t",
                                                   strich,
                                                   "Summe\t\t   9,760\t   9,740",
                                                   doppel,
                                                   "\t\t\t",
                                                   "\t\t\t",
                                                   "\tMio. m\tDM/m\tMio. DM",
                                                   strich,
                                                   "Umsatzerl\xF6se\t   2,000\t   12,00\t 24,000",
                                                   "-   var. Kosten\t   2,000\t     4,88\t   9,760",
                                                   strich,
                                                   "Deckungsbeitrag\t\t     7,12\t 14,240",
                                                   "-   fixe Kosten\t\t\t   9,740",
                                                   strich,
                                                   "Betriebsgewinn\t\t\t",
                                                   "(umsatzbezogen)\t\t\t   4,500",
                                                   doppel,
                                                   "\t\t\t",
                                                   "\t\t\t",
                                                   "\t\t\tBreak-even-Point",
                                                   "Deckungsbeitrag\tfixe Kosten\t\t(Gewinnschwellenmenge)",
                                                   "(DM/m)\t(Mio. DM)\t\t(Mio. m)",
                                                   strich,
                                                   "     7,12\t   9,740\t---->\t   1,368",
                                                   doppel,
                                               }));
}

TEST(DeckungsbeitragBericht, NullteilerUndNegativerBeitrag) {
    // Rows 28 (variable costs per metre), 30 (margin), 34 (operating profit)
    // and 42 (margin per metre, fixed costs, break-even quantity).
    struct Fall {
        const char* name;
        float rhb, zinsen, umsatz, menge;
        const char* z28;
        const char* z30;
        const char* z34;
        const char* z42;
    };
    const Fall faelle[] = {
        // No production: both per-metre values and the break-even quantity are 0.
        {"Menge 0", 3.0f, 1.0f, 5.0f, 0.0f, "-   var. Kosten\t   0,000\t     0,00\t   3,000",
         "Deckungsbeitrag\t\t     0,00\t   2,000", "(umsatzbezogen)\t\t\t   1,000",
         "     0,00\t   1,000\t---->\t   0,000"},
        // A quantity that reads 0,000 is no production either.
        {"Menge als Rundungsrest", 3.0f, 1.0f, 5.0f, 0.0004f, "-   var. Kosten\t   0,000\t     0,00\t   3,000",
         "Deckungsbeitrag\t\t     0,00\t   2,000", "(umsatzbezogen)\t\t\t   1,000",
         "     0,00\t   1,000\t---->\t   0,000"},
        // A margin of 0.4 Pfennig per metre reads 0,00: no break-even quantity
        // (1 / 0.004 would give 250 million metres).
        {"Beitrag unter einem Pfennig", 3.0f, 1.0f, 3.008f, 2.0f, "-   var. Kosten\t   2,000\t     1,50\t   3,000",
         "Deckungsbeitrag\t\t     0,00\t   0,008", "(umsatzbezogen)\t\t\t  -0,992",
         "     0,00\t   1,000\t---->\t   0,000"},
        // The turnover just covers the variable costs: no break-even quantity.
        {"Beitrag 0", 3.0f, 1.0f, 3.0f, 2.0f, "-   var. Kosten\t   2,000\t     1,50\t   3,000",
         "Deckungsbeitrag\t\t     0,00\t   0,000", "(umsatzbezogen)\t\t\t  -1,000",
         "     0,00\t   1,000\t---->\t   0,000"},
        // A negative margin gives a negative margin per metre and break-even
        // quantity, shown as computed: -2 / 2 = -1, 1 / -1 = -1.
        {"Beitrag negativ", 3.0f, 1.0f, 1.0f, 2.0f, "-   var. Kosten\t   2,000\t     1,50\t   3,000",
         "Deckungsbeitrag\t\t    -1,00\t  -2,000", "(umsatzbezogen)\t\t\t  -3,000",
         "    -1,00\t   1,000\t---->\t  -1,000"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TUNParameter un{LeerFuerLeser{}};
        un.KostenRHB = f.rhb;
        un.KalkZinsen = f.zinsen;
        un.Umsatzerloese = f.umsatz;
        un.Fertigungsmenge = f.menge;
        const TPeriodenData daten;
        const std::string text = TDBeitragBericht(un, daten).GetText();
        EXPECT_EQ(FensterZeile(text, 28), f.z28);
        EXPECT_EQ(FensterZeile(text, 30), f.z30);
        EXPECT_EQ(FensterZeile(text, 34), f.z34);
        EXPECT_EQ(FensterZeile(text, 42), f.z42);
    }
}

TEST(DeckungsbeitragBericht, Druckbild) {
    Kostenarten k;
    TDBeitragBericht bericht(k.un, k.daten);
    bericht.Uhr = FesteZeit;
    Zeichenrekorder dc;
    bericht.Print(dc);

    // The three columns end at 230, 305 and 381.
    const auto L = Ausrichtung::Links;
    const auto R = Ausrichtung::Rechts;
    dc.MehrfachTextstellenPruefen({
        {"Unternehmen: 6    Gesch\xE4"
         "ftsjahr: 2002",
         266, 0, Ausrichtung::Mitte},
        {"Deckungsbeitragsrechnung", 266, 77, Ausrichtung::Mitte},
        {"Kostenarten", 37, 106, L},
        {"var. / fix", 230, 106, R},
        {"var. Kosten", 305, 106, R},
        {"fixe Kosten", 381, 106, R},
        {"L\xF6hne", 37, 154, L},
        {"60% / 40%", 230, 154, R},
        {"   3,000", 305, 154, R},
        {"   2,000", 381, 154, R},
        {"Summe", 37, 310, L},
        {"   9,760", 305, 310, R},
        // An empty label with filled columns is an ordinary row.
        {"Mio. m", 230, 348, R},
        {"Mio. DM", 381, 348, R},
        {" 24,000", 381, 372, R},
        {"   4,500", 381, 456, R},
        {"Break-even-Point", 381, 494, R},
        // The margin per metre stands in the label column.
        {"     7,12", 37, 542, L},
        {"---->", 305, 542, R},
        {"   1,368", 381, 542, R},
    });
    EXPECT_EQ(dc.Linienhoehen(), (std::vector<int>{121, 301, 325, 327, 363, 399, 435, 471, 473, 533, 557, 559}));
    // One label stop of 310 design units, repeating.
    const auto tabtexte = dc.Nur(Zeichenaufruf::Art::TabText);
    ASSERT_FALSE(tabtexte.empty());
    EXPECT_EQ(tabtexte.back().stopps, (std::vector<int>{78}));
}

// The sums are 32-bit floats accumulated row by row: 2^24 + 1 rounds back to
// 2^24 at each of the two additions of one million DM (bought-in goods, then
// the other variable costs), where one sum in double would give 2^24 + 2.
TEST(DeckungsbeitragBericht, SummenZeilenweiseAlsFloat) {
    TUNParameter un{LeerFuerLeser{}};
    un.KostenRHB = 16777216.0f;
    un.KostenFertigprodukte = 1.0f;
    un.KostenSonstVariabel = 1.0f;
    const TPeriodenData daten;
    const std::string text = TDBeitragBericht(un, daten).GetText();
    EXPECT_EQ(FensterZeile(text, 21), "Summe\t\t 16777216,000\t   0,000");
}
