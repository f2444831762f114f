// The cost type report: window text of a record with known cost types, and
// the painted places of its rows.
#include <gtest/gtest.h>

#include <array>

#include "reports/TKostenBericht.h"
#include "support/Fenstertext.h"
#include "support/Zeichenrekorder.h"

namespace {

// One company after the cost accounting: every cost type differs, taxes are
// zero, the machine depreciation has a two-digit integer part (no padding).
struct Kostenarten {
    // Fields not set in the constructor keep the state that LeerFuerLeser gives them.
    TUNParameter un{LeerFuerLeser{}};
    TPeriodenData daten;
    Kostenarten() {
        // Counted from 0: the page heading shows this company as 2.
        un.Unternehmen = 1;
        // The heading shows period 3 as business year 2001, 1998 plus the period number.
        daten.Periodennummer = 3;
        // Each cost type is printed twice, in the total column and in either the overhead or the
        // direct cost column. This one is direct cost; which column applies is fixed by the row,
        // not by the record.
        un.KostenRHB = 4.0f;
        un.KostenFertigprodukte = 0.5f;
        un.KostenLoehne = 5.25f;
        // Salaries count as overhead although wages, one line up, are direct cost. The same split
        // separates KostenSonstPersonal from KostenSozialleistungen.
        un.KostenGehaelter = 1.25f;
        un.KostenSozialleistungen = 1.0f;
        un.KostenSonstPersonal = 0.2f;
        un.KalkAfaGebaeude = 0.75f;
        un.KalkAfaMaschinen = 12.5f;
        un.KalkZinsen = 0.4f;
        un.KostenSonstFix = 0.6f;
        // Direct cost, unlike the fixed part just above, which is overhead.
        un.KostenSonstVariabel = 0.3f;
        un.SachkostenWerbung = 1.5f;
        un.SachkostenFuE = 0.5f;
        un.SonstGeschaeftskosten = 2.0f;
        // A zero amount is still printed, as 0,000 in both of its columns, and not left blank.
        un.KostenSteuern = 0.0f;
        // Entered by hand to match the cost types above, and equal to the two parts below: 19.7 +
        // 11.05 = 30.75. When a cost type changes, this total and one of the parts must change
        // with it.
        un.Gesamtkosten = 30.75f;
        un.Gemeinkosten = 19.7f;
        // Sum of the five direct cost types: 4 + 0.5 + 5.25 + 1 + 0.3 = 11.05.
        un.Einzelkosten = 11.05f;
    }
};

}  // namespace

// Checks the whole sheet at once. Behind the amount, two tabs lead to the overhead column and
// three to the direct cost column, so a cost type in the wrong group shows up as a wrong tab
// count. Tabs at the end of a row, as after the wages or after a group heading, are part of the
// expected text. The 39 rows listed leave 25 empty ones up to the row count given at the end.
TEST(KostenartenBericht, Fenstertext) {
    Kostenarten k;
    // Can be const because reading the window text changes nothing in the report; the print test
    // needs a mutable one to replace the clock.
    const TKostenBericht bericht(k.un, k.daten);
    // Amounts: FormatZahl with 3 decimals padded to six digits; a one-digit
    // integer part gets two blanks more in front of its own.
    FenstertexteVergleichen(bericht.GetText(), Zeilentext(
                                                   {
                                                       Lauf('x', 96),
                                                       "\t\tKostenartenrechnung",
                                                       Lauf('x', 96),
                                                       "",
                                                       "Kostenarten\tMio. DM\t\tGemeink.\tEinzelk.",
                                                       Lauf('-', 143),
                                                       "Materialkosten\t",
                                                       "    Roh-,Hilfs-u.Betriebsstoffe\t   4,000\t\t\t   4,000",
                                                       "+  Fertigprodukte\t   0,500\t\t\t   0,500",
                                                       "",
                                                       "Personalkosten\t",
                                                       "+   L\xF6hne\t   5,250\t\t\t   5,250\t",
                                                       "+   Geh\xE4lter\t   1,250\t\t   1,250",
                                                       "+   freiw. Sozialleistungen\t   1,000\t\t\t   1,000",
                                                       "+   sonst. Personalkosten\t   0,200\t\t   0,200",
                                                       "",
                                                       "Kapitalkosten\t",
                                                       "Kalk. Abschreibungen\t",
                                                       "+  Geb\xE4ude\t   0,750\t\t   0,750",
                                                       "+  Maschinen\t 12,500\t\t 12,500",
                                                       "+  Kalk. Zinskosten\t   0,400\t\t   0,400",
                                                       "",
                                                       "Sonstige Fertigungskosten",
                                                       "(Zettelbaum bespulen, schlichten etc.)",
                                                       "+  sonst. fixe Kosten\t   0,600\t\t   0,600",
                                                       "+  sonst. var. Kosten\t   0,300\t\t\t   0,300",
                                                       "",
                                                       "+  Sachkosten f\xFCr Werbung\t   1,500\t\t   1,500",
                                                       "",
                                                       "+  Sachkosten f\xFCr F & E\t   0,500\t\t   0,500",
                                                       "(Forschung und Entwicklung)",
                                                       "",
                                                       "+   sonst. Gesch\xE4"
                                                       "ftskosten\t   2,000\t\t   2,000",
                                                       "(Porto, Tel., B\xFCromaterial etc.)",
                                                       "",
                                                       "+   Steuern\t   0,000\t\t   0,000",
                                                       Lauf('-', 143),
                                                       "Gesamtkosten\t 30,750\t\t 19,700\t 11,050",
                                                       Lauf('=', 82),
                                                   },
                                                   64));  // the report has 64 rows
}

TEST(KostenartenBericht, Druckbild) {
    Kostenarten k;
    TKostenBericht bericht(k.un, k.daten);
    // A fixed clock, set before Print, keeps the recorded page the same on each run.
    bericht.Uhr = FesteZeit;
    Zeichenrekorder dc;
    bericht.Print(dc);

    // Page 533 wide: value columns 1, 3 and 4 end at 222, 313 and 358; the
    // body starts at y 67, the title box adds 20, a blank row takes 7.
    const auto L = Ausrichtung::Links;
    const auto R = Ausrichtung::Rechts;
    // Samples rows from the top, middle and end of the page, so a wrong row height anywhere
    // between them is noticed. Rows are 12 high and blank ones 7: from the raw material row at 142
    // to the wages at 185 there are three full rows and one blank, 36 + 7 = 43. Amounts are listed
    // once for each column, since 4,000 is painted at both 222 and 358.
    dc.MehrfachTextstellenPruefen({
        {"Unternehmen: 2    Gesch\xE4"
         "ftsjahr: 2001",
         266, 0, Ausrichtung::Mitte},
        {"Kostenartenrechnung", 266, 77, Ausrichtung::Mitte},
        {"Kostenarten", 37, 106, L},
        {"Mio. DM", 222, 106, R},
        {"Gemeink.", 313, 106, R},
        {"Einzelk.", 358, 106, R},
        {"Materialkosten", 37, 130, L},
        {"    Roh-,Hilfs-u.Betriebsstoffe", 37, 142, L},
        {"   4,000", 222, 142, R},
        {"   4,000", 358, 142, R},
        {"+   L\xF6hne", 37, 185, L},
        {"   5,250", 222, 185, R},
        {"   5,250", 358, 185, R},
        {"+  Maschinen", 37, 276, L},
        {" 12,500", 222, 276, R},
        {" 12,500", 313, 276, R},
        {"   0,000", 222, 443, R},
        {"   0,000", 313, 443, R},
        {"Gesamtkosten", 37, 467, L},
        {" 30,750", 222, 467, R},
        {" 19,700", 313, 467, R},
        {" 11,050", 358, 467, R},
    });

    const auto rahmen = dc.Nur(Zeichenaufruf::Art::Rahmen);
    // Stops the test here if there is no box, as the first one is indexed next.
    ASSERT_EQ(rahmen.size(), 1u);
    // The box begins 7 below the body start at 67 and ends 33 below it, enclosing the title at 77.
    // Its right edge, 495, lies beyond the last value column used here.
    EXPECT_EQ((std::array{rahmen[0].x, rahmen[0].y, rahmen[0].x2, rahmen[0].y2}), (std::array{37, 74, 495, 100}));
    // Rule under the heading, rule over the total, double rule under it.
    EXPECT_EQ(dc.Linienhoehen(), (std::vector<int>{121, 458, 482, 484}));
    // The labels are set with the stops 310 and 360 design units.
    const auto tabtexte = dc.Nur(Zeichenaufruf::Art::TabText);
    // Calling back() on an empty vector is undefined, so the test must end here if no label was
    // painted with tab stops.
    ASSERT_FALSE(tabtexte.empty());
    EXPECT_EQ(tabtexte.back().stopps, (std::vector<int>{78, 90}));

    // A group heading has no value; the 25 empty rows at the end paint nothing.
    for (const Zeichenaufruf& a : dc.Nur(Zeichenaufruf::Art::Text)) {
        // Texts at y 699 lie below the last row and would break the limit checked at the end of
        // the loop.
        if (a.y == 0 || a.y == 699) continue;  // page frame
        // The row at 130 is the material group heading. Its label is left-aligned, so a
        // right-aligned text there could only be a value.
        EXPECT_FALSE(a.y == 130 && a.ausrichtung == R) << a.text;
        // 467 is the row of the grand total, the last one with text. The double rule under it, at
        // 482 and 484, is recorded as lines and does not enter this loop.
        EXPECT_LE(a.y, 467) << a.text;
    }
}
