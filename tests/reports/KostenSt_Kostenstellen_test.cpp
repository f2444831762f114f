// The cost centre and cost unit report: window text of a record with known
// centre shares and per-metre costs, and the painted places of its rows.
#include <gtest/gtest.h>

#include <array>

#include "reports/TKostenSt_TrBericht.h"
#include "support/Fenstertext.h"
#include "support/Zeichenrekorder.h"

namespace {

// One company after the cost accounting, every field of the sheet set.
struct Kostenstellen {
    // Unternehmen is not set in the constructor, yet the page heading reads company 1: the record
    // counts companies from 0 and the heading adds one.
    TUNParameter un{LeerFuerLeser{}};
    TPeriodenData daten;
    Kostenstellen() {
        // Period 2 appears as business year 2000 in the page heading, so the year is 1998 plus the
        // period number.
        daten.Periodennummer = 2;
        TUNParameter& u = un;
        u.KostenGehaelter = 1.25f;
        u.GehaelterVerwaltung = 0.5f;
        u.GehaelterVertrieb = 0.75f;
        // Has no share fields beside it: the report puts the full 0.2 into the administration
        // column as well as into the total.
        u.KostenSonstPersonal = 0.2f;
        // The six shares that follow add up to this total: 0.05 + 0.1 + 0.3 + 0.15 + 0.1 + 0.05 =
        // 0.75. Keep that when changing a value, as the column sums further down are entered by
        // hand.
        u.KalkAfaGebaeude = 0.75f;
        u.KalkAfaGebaeudeFuE = 0.05f;
        u.KalkAfaGebaeudeVorwerk = 0.1f;
        u.KalkAfaGebaeudeWeberei = 0.3f;
        u.KalkAfaGebaeudeLager = 0.15f;
        u.KalkAfaGebaeudeVerwaltung = 0.1f;
        u.KalkAfaGebaeudeVertrieb = 0.05f;
        // Only two centres carry machine depreciation, 2.5 + 10 = 12.5; the other columns of the
        // row stay blank instead of showing zero.
        u.KalkAfaMaschinen = 12.5f;
        u.KalkAfaMaschinenVorwerk = 2.5f;
        u.KalkAfaMaschinenWeberei = 10.0f;
        u.KalkZinsen = 0.4f;
        u.KalkZinsenFuE = 0.01f;
        u.KalkZinsenVorwerk = 0.05f;
        u.KalkZinsenWeberei = 0.2f;
        u.KalkZinsenLager = 0.08f;
        u.KalkZinsenVerwaltung = 0.04f;
        u.KalkZinsenVertrieb = 0.02f;
        u.KostenSonstFix = 0.6f;
        u.SonstFixVorwerk = 0.12f;
        u.SonstFixWeberei = 0.48f;
        // Advertising goes wholly to the sales column, and SachkostenFuE wholly to F & E, so
        // neither needs a share field.
        u.SachkostenWerbung = 1.5f;
        u.SachkostenFuE = 0.5f;
        u.SonstGeschaeftskosten = 2.0f;
        u.SonstGeschaeftskostenVerwaltung = 1.2f;
        u.SonstGeschaeftskostenVertrieb = 0.8f;
        u.KostenSteuern = 0.25f;
        // Total of the ten cost rows: 1.25 + 0.2 + 0.75 + 12.5 + 0.4 + 0.6 + 1.5 + 0.5 + 2 + 0.25
        // = 19.95. It is printed in both the first and the last sum row.
        u.Gemeinkosten = 19.95f;
        // Column sum before any cost is passed on: 0.05 + 0.01 + 0.5 = 0.56 for F & E.
        u.FuEKosten = 0.56f;
        u.VorwerkPrimaer = 2.77f;
        u.WebereiPrimaer = 10.98f;
        u.LagerPrimaer = 0.23f;
        u.VerwaltungPrimaer = 2.34f;
        u.VertriebPrimaer = 3.12f;
        // The 0.56 of F & E is split into two equal halves, one for each of the two production
        // centres.
        u.FuEUmlageVorwerk = 0.28f;
        u.FuEUmlageWeberei = 0.28f;
        // 2.77 of its own plus 0.28 from F & E. This whole amount is then passed on to the weaving
        // centre.
        u.VorwerkNachUmlage = 3.05f;
        // Receives from both centres: 10.98 + 0.28 + 3.05 = 14.31. Storage, administration and
        // sales receive nothing, so their values below repeat the primary ones.
        u.WebereiNachUmlage = 14.31f;
        u.LagerNachUmlage = 0.23f;
        u.VerwaltungNachUmlage = 2.34f;
        u.VertriebNachUmlage = 3.12f;
        u.Fertigungseinzelkosten = 6.55f;
        u.Materialeinzelkosten = 4.5f;
        // Production and material cost, direct and overhead: 6.55 + 14.31 + 4.5 + 0.23 = 25.59. It
        // is the base for both the administration and the sales rate, hence its two places in the
        // reference row.
        u.HerstellkostenGesamt = 25.59f;
        // Overhead as a percentage of its base: 14.31 / 6.55 gives 218.47, and for material 0.23 /
        // 4.5 gives 5.11.
        u.ZuschlagFertigung = 218.47f;
        u.ZuschlagMaterial = 5.11f;
        u.ZuschlagVerwaltung = 9.14f;
        u.ZuschlagVertrieb = 12.19f;
        // The per-metre figures are about half the million amounts, 4.5 becoming 2.25. They are
        // entered already rounded, so that the printed column adds up: 2.25 + 0.11 = 2.36.
        u.MaterialeinzelkostenProM = 2.25f;
        u.MaterialgemeinkostenProM = 0.11f;
        u.MaterialkostenProM = 2.36f;
        u.FertigungseinzelkostenProM = 3.28f;
        u.FertigungsgemeinkostenProM = 7.16f;
        u.FertigungskostenProM = 10.44f;
        // 2.36 + 10.44 = 12.8; with 1.17 and 1.56 on top this gives the final 15.53.
        u.HerstellkostenProM = 12.8f;
        u.VerwaltungsgemeinkostenProM = 1.17f;
        u.VertriebsgemeinkostenProM = 1.56f;
        u.SelbstkostenProM = 15.53f;
    }
};

}  // namespace

// Compares both sheets as one text. The number of tabs before a value selects its column, so a
// blank cell still needs its tab. Each missing place is padded with two blanks after one fixed
// blank: 218,47 has one blank in front, 12,19 three and 5,11 five. The list holds 55 rows; the row
// count passed at the end accounts for nine empty ones.
TEST(KostenstellenBericht, Fenstertext) {
    Kostenstellen k;
    const TKostenSt_TrBericht bericht(k.un, k.daten);
    // Million DM with 3 decimals padded to six digits; the rates of the
    // distribution sheet with 2 decimals padded to six; every value of the
    // cost-unit sheet with 2 decimals padded to four (never padded here).
    FenstertexteVergleichen(
        bericht.GetText(),
        Zeilentext(
            {
                Lauf('x', 96),
                "\t\tKostenstellenrechnung",
                Lauf('x', 96),
                "",
                "Gemeinkosten\tGesamt\tF & E\tVorwerk\tWeberei\tLager\tVerwaltg\tVertrieb",
                Lauf('-', 143),
                "Geh\xE4lter\t   1,250\t\t\t\t\t   0,500\t   0,750",
                "sonst. Personalkosten\t   0,200\t\t\t\t\t   0,200\t",
                "Kalk. Abschr. Geb\xE4ude\t   0,750\t   0,050\t   0,100\t   0,300\t   0,150\t   0,100\t   0,050",
                "Kalk. Abschr. Maschinen\t 12,500\t\t   2,500\t 10,000",
                "Kalk. Zinskosten\t   0,400\t   0,010\t   0,050\t   0,200\t   0,080\t   0,040\t   0,020",
                "Sonstige fixe Kosten\t   0,600\t\t   0,120\t   0,480",
                "Sachkosten f\xFCr Werbung\t   1,500\t\t\t\t\t\t   1,500",
                "Sachkosten f\xFCr F & E\t   0,500\t   0,500",
                "Sonst. Gesch\xE4"
                "ftskosten\t   2,000\t\t\t\t\t   1,200\t   0,800",
                "Steuern\t   0,250\t\t\t\t\t   0,250",
                Lauf('-', 143),
                "Summe\t 19,950\t   0,560\t   2,770\t 10,980\t   0,230\t   2,340\t   3,120",
                Lauf('-', 143),
                "Hilfskostenverteilung\t\t---->\t   0,280\t   0,280",
                Lauf('-', 143),
                "Summe\t\t\t   3,050",
                Lauf('-', 143),
                "Hilfskostenverteilung\t\t\t---->\t   3,050",
                Lauf('-', 143),
                "Summe\t 19,950\t\t\t 14,310\t   0,230\t   2,340\t   3,120",
                Lauf('=', 82),
                "Bezugsgrundlage\t\t\t\t   6,550\t   4,500\t 25,590\t 25,590",
                Lauf('-', 143),
                "Prozentsatz\t\t\t\t 218,47\t     5,11\t     9,14\t   12,19",
                Lauf('=', 82),
                "",
                Lauf('x', 96),
                "\t\tKostentr\xE4gerrechnung (Kostentr\xE4ger = Rohware)",
                Lauf('x', 96),
                "",
                "  Kosten pro m\t\t DM\t\t  DM",
                Lauf('-', 143),
                "    Materialeinzelkosten\t\t 2,25",
                "+  Materialgemeinkosten\t\t 0,11\t( 5,11%)",
                Lauf('-', 143),
                "=  Materialkosten\t\t 2,36\t\t 2,36",
                Lauf('=', 82),
                "    Fertigungseinzelkosten\t\t 3,28",
                "+  Fertigungsgemeinkosten\t\t 7,16\t( 218,47%)",
                Lauf('-', 143),
                "=  Fertigungskosten\t\t 10,44\t\t 10,44",
                Lauf('=', 82),
                "=  Herstellkosten\t\t\t\t 12,80",
                Lauf('=', 82),
                "+  Verwaltungsgemeinkosten\t\t\t\t 1,17\t ( 9,14%)",
                "+  Vertriebsgemeinkosten\t\t\t\t 1,56\t ( 12,19%)",
                Lauf('=', 82),
                "=  Selbstkosten\t\t\t\t 15,53",
                Lauf('=', 82),
            },
            64));  // the report has 64 rows
}

TEST(KostenstellenBericht, Druckbild) {
    Kostenstellen k;
    TKostenSt_TrBericht bericht(k.un, k.daten);
    // Set before Print so that the recorded page does not depend on the time of the run.
    bericht.Uhr = FesteZeit;
    Zeichenrekorder dc;
    bericht.Print(dc);

    // The seven value columns end at 222, 268, 313, 358, 404, 449 and 495.
    const auto L = Ausrichtung::Links;
    const auto R = Ausrichtung::Rechts;
    // Place and alignment belong to each entry because the same text is painted more than once:
    // the tax amount stands at 222 and again at 449. The column follows from the tabs of the
    // window text, four tabs before 218,47 giving the fourth column, 358. Literals are split after
    // \xE4 where an f follows, since f would be read as another hex digit.
    dc.MehrfachTextstellenPruefen({
        {"Unternehmen: 1    Gesch\xE4"
         "ftsjahr: 2000",
         266, 0, Ausrichtung::Mitte},
        {"Kostenstellenrechnung", 266, 77, Ausrichtung::Mitte},
        {"Gesamt", 222, 106, R},
        {"Vertrieb", 495, 106, R},
        // Taxes in the total and the administration column only.
        {"Steuern", 37, 238, L},
        {"   0,250", 222, 238, R},
        {"   0,250", 449, 238, R},
        // The arrow stands in the column of the centre that passes its costs on.
        {"---->", 268, 286, R},
        {"   0,280", 313, 286, R},
        {"---->", 313, 334, R},
        {"   3,050", 358, 334, R},
        {" 218,47", 358, 406, R},
        {"   12,19", 495, 406, R},
        // Second title: after a blank row under the double rule.
        {"Kostentr\xE4gerrechnung (Kostentr\xE4ger = Rohware)", 266, 447, Ausrichtung::Mitte},
        {" DM", 268, 476, R},
        {"  DM", 358, 476, R},
        // A rate in parentheses is one field, right-aligned as a whole.
        {"+  Materialgemeinkosten", 37, 512, L},
        {" 0,11", 268, 512, R},
        {"( 5,11%)", 313, 512, R},
        {" 1,17", 358, 644, R},
        {" ( 9,14%)", 404, 644, R},
        {"=  Selbstkosten", 37, 680, L},
        {" 15,53", 358, 680, R},
    });

    const auto rahmen = dc.Nur(Zeichenaufruf::Art::Rahmen);
    // Must stop the test on a wrong count, because the second box is indexed next.
    ASSERT_EQ(rahmen.size(), 2u);
    // The second title block starts at y 437: its box runs from 7 to 33 below that, its text
    // stands 10 below. The first block has the same offsets from 67.
    EXPECT_EQ((std::array{rahmen[1].x, rahmen[1].y, rahmen[1].x2, rahmen[1].y2}), (std::array{37, 444, 495, 470}));
    // A rule lies 3 below the top of its row and a double rule adds a line at 5. Rows are 12 high,
    // so the tax row at 238 is followed by a rule row at 250 and a line at 253. Any row added or
    // removed above shifts the heights after it.
    EXPECT_EQ(dc.Linienhoehen(), (std::vector<int>{121, 253, 277, 301, 325, 349, 373, 375, 397, 421, 423,  //
                                                   491, 527, 551, 553, 587, 611, 613, 635, 637, 671, 673, 695, 697}));
}
