// The finance report and balance sheet: full window text and painted rows.
#include <gtest/gtest.h>

#include <array>

#include "reports/TFinanzBericht.h"
#include "support/Fenstertext.h"
#include "support/Zeichenrekorder.h"

namespace {

using Art = Zeichenaufruf::Art;

// Distinct values, so that a swapped field shows.
TUNParameter Firma() {
    // Fields left unassigned start at zero, as the three-field company in
    // SaldoSchrittweiseInEinfacherGenauigkeit shows.
    TUNParameter p{LeerFuerLeser{}};
    // The company index counts from zero, so 0 is painted as "Unternehmen: 1".
    p.Unternehmen = 0;
    p.Umsatzerloese = 45.5f;
    p.VerkaufMaschinen = 1.25f;
    p.VerkaufWertpapiere = 0.0f;
    p.Zinsertrag = 0.1234f;
    p.AoEinzahlungen = 2.5f;
    // This total includes the loan of 10 taken up below. Row 10 shows the total without it, 60 -
    // 10 = 50,000. The five receipt rows add up to only 49.3734, so row 10 is derived from this
    // field and not from the rows above it.
    p.SummeEinzahlungen = 60.0f;
    p.Kreditaufnahme = 10.0f;
    p.Materialaufwand = 12.0f;
    p.MaterialeinkaufHalbfertig = 3.5f;
    p.Personalaufwand = 8.75f;
    p.SonstBetrieblAufwand = 1.125f;
    p.WerbungMarktforschung = 2.25f;
    p.Oekologieaufwand = 0.5f;
    p.Technologieaufwand = 0.75f;
    p.Vertriebsaufwand = 1.5f;
    p.Verwaltungsaufwand = 2.125f;
    p.KaufMaschinen = 4.0f;
    p.KaufGebaeude = 0.0f;
    p.Wertpapiere = 1.0f;
    p.Zinsaufwand = 0.625f;
    p.Steuern = 3.25f;
    p.DividendenVorjahr = 0.3f;
    // The tie is rounded away from zero: the row must show 0,063, where rounding to the even digit
    // would give 0,062.
    p.AoAuszahlungen = 0.0625f;  // exactly halfway at three decimals
    // Includes the loan repayment of 4, which row 29 takes out again: 49 - 4 = 45,000.
    p.SummeAuszahlungen = 49.0f;
    p.Kreditrueckzahlung = 4.0f;
    p.Kassenanfangsbestand = 5.5f;
    // Agrees with the rows above it: 5.5 opening balance + 5 from running business + 10 borrowed -
    // 4 repaid = 16.5. The balance sheet has its own field for the cash, Kasse, which must be kept
    // equal by hand.
    p.Kassenendbestand = 16.5f;
    // The balance sheet figures are consistent, so keep them so when changing one. Assets: 18 + 12
    // = 30 fixed and 6 + 2.5 + 16.5 = 25 current. Liabilities: 20 + 2 + 4 - 1.5 + 3.5 = 28 equity
    // and 20 + 7 = 27 debt. Both sides give 55.
    p.Anlagevermoegen = 30.0f;
    p.Eigenkapital = 28.0f;
    p.GezeichnetesKapital = 20.0f;
    p.Gebaeude = 18.0f;
    p.Kapitalruecklage = 2.0f;
    p.Maschinen = 12.0f;
    p.Gewinnruecklagen = 4.0f;
    p.Gewinnvortrag = -1.5f;
    p.Jahresueberschuss = 3.5f;
    p.Umlaufvermoegen = 25.0f;
    p.Fremdkapital = 27.0f;
    p.BilanzVorraete = 6.0f;
    p.BilanzWertpapiere = 2.5f;
    p.LKredit = 20.0f;
    p.Kasse = 16.5f;
    p.KKredit = 7.0f;
    p.Bilanzsumme = 55.0f;
    return p;
}

TPeriodenData Daten() {
    TPeriodenData d;
    // Period 3 is painted as business year 2001.
    d.Periodennummer = 3;
    d.Dozent = "Dozent";
    d.Veranstaltungsort = "Ort";
    return d;
}

// The run lengths are part of the compared window text. In print the rows of x around a title
// become a frame, a row of dashes one rule and a row of equals signs two.
const std::string X(79, 'x');
const std::string S(119, '-');
const std::string D(68, '=');

}  // namespace

TEST(Finanz, Fenstertext) {
    const TUNParameter p = Firma();
    const TPeriodenData d = Daten();
    TFinanzBericht bericht(p, d);
    // A string's position in this list is its row number, counted from 0, which the other tests
    // use as index: 10 and 29 are the two totals, 32 the balance. Amounts carry one leading blank
    // plus two for a missing second integer digit, and a minus sign takes the place of one blank:
    // " 45,500", "   1,250", "  -1,500".
    const std::string soll = Fenstertext({
        X,
        "\t\tFinanzbericht",
        X,
        "",
        "\tEinzahlungen aus Umsatz\t\t 45,500",
        "\t+\tVerkauf von Maschinen\t\t   1,250",
        "\t+\tVerkauf von Wertpapieren\t\t   0,000",
        "\t+\tZinserträge\t\t\t   0,123",
        "\t+\taußerordentliche Erträge\t\t   2,500",
        S,
        "1\t=\tSumme Einzahlungen (aus laufender Geschäftstätigkeit)\t 50,000",
        D,
        "\tMaterialeinkauf (RHB)\t\t 12,000",
        "\t+\tMaterialeinkauf (Halbfertigprodukte)\t   3,500",
        "\t+\tPersonalaufwand (Fertigung)\t\t   8,750",
        "\t+\tSonstige Aufwendungen\t\t   1,125",
        "\t+\tWerbung und Marktforschung\t   2,250",
        "\t+\tÖkologieentwicklung\t\t   0,500",
        "\t+\tTechnologieentwicklung\t\t   0,750",
        "\t+\tVertrieb\t\t\t   1,500",
        "\t+\tVerwaltung\t\t\t   2,125",
        "\t+\tKauf von Maschinen\t\t   4,000",
        "\t+\tKauf von Gebäuden\t\t   0,000",
        "\t+\tKauf von Wertpapieren\t\t   1,000",
        "\t+\tZinsaufwand\t\t\t   0,625",
        "\t+\tSteuern\t\t\t   3,250",
        "\t+\tDividenden aus dem Vorjahr\t\t   0,300",
        "\t+\taußerordentliche Aufwendungen\t   0,063",
        S,
        "2\t=\tSumme Auszahlungen (aus laufender Geschäftstätigkeit)\t 45,000",
        D,
        "\t\tKassenanfangsbestand\t\t   5,500",
        "1-2\t+\tEinzahlungen-Auszahlungen (aus laufender Geschäftstätigkeit)\t   5,000",
        "\t+\tKreditaufnahme\t\t\t 10,000",
        "\t-\tKreditrückzahlungen\t\t   4,000",
        S,
        "\t=\tKassenendbestand\t\t 16,500",
        "",
        X,
        "\t\tBilanz",
        X,
        "",
        "AKTIVA\t\t\t\tPASSIVA\t",
        D,
        "",
        "Anlagevermögen\t 30,000\tEigenkapital\t 28,000",
        S,
        "Sachanlagen\t\tGezeichnetes Kapital\t 20,000",
        "  Grundstücke und Bauten\t 18,000\tKapitalrücklagen\t   2,000",
        "  Maschinen\t 12,000\tGewinnrücklagen\t   4,000",
        " \t\t\t\tGewinn-/Verlustvortrag\t  -1,500",
        " \t\t\t\tJahresüberschuß/-fehlbetrag\t   3,500",
        "",
        "Umlaufvermögen\t 25,000\tFremdkapital\t 27,000",
        S,
        "Vorräte\t\t\t   6,000\tgegenüber Kreditinstituten\t",
        "Wertpapiere\t   2,500\t  Restlaufzeit über 5 Jahre\t 20,000",
        "Kassenendbestand\t 16,500\t  Restlaufzeit bis 1 Jahr\t   7,000",
        D,
        "Bilanzsumme\t 55,000\tBilanzsumme\t 55,000",
        D,
        "",
        "",
    });
    FenstertexteVergleichen(bericht.GetText(), soll);
}

// The balance of row 32 is taken left to right with every step held as a
// float: 16777216 - 0.5 gives 16777216, plus 1.5 gives 16777218 (in double
// the same terms would give 16777217 and, stored, 16777216).
TEST(Finanz, SaldoSchrittweiseInEinfacherGenauigkeit) {
    TUNParameter p{LeerFuerLeser{}};
    p.SummeEinzahlungen = 16777216.0f;
    p.SummeAuszahlungen = 0.5f;
    p.Kreditrueckzahlung = 1.5f;
    const TPeriodenData d = Daten();
    TFinanzBericht bericht(p, d);
    // The amount texts are read by row number straight after construction, without GetText or
    // Print.
    EXPECT_EQ(bericht.BetragRechts[10], " 16777216,000");
    EXPECT_EQ(bericht.BetragRechts[29], "  -1,000");
    // Row 32 must not be taken from the two totals shown: 16777216 - (-1) would be 16777217, which
    // as a float rounds to 16777216.
    EXPECT_EQ(bericht.BetragRechts[32], " 16777218,000");
}

TEST(Finanz, Druckbild) {
    const TUNParameter p = Firma();
    const TPeriodenData d = Daten();
    TFinanzBericht bericht(p, d);
    // A fixed clock, set before Print, keeps the painted output independent of the time of the
    // run.
    bericht.Uhr = [] { return Zeitpunkt{1, 2, 2003, 4, 5}; };
    Zeichenrekorder dc;
    bericht.Print(dc);

    // The literal is split after \xE4 because the f that follows is a hex digit and would be read
    // as part of the escape.
    ASSERT_NE(dc.TextSuchen("Unternehmen: 1    Gesch\xE4"
                            "ftsjahr: 2001"),
              nullptr);

    // A text row advances 12 units and a blank one 7: row 45 lies two full rows and one blank
    // below row 42, 500 + 12 + 12 + 7 = 531.
    const Textstelle texte[] = {
        {"Finanzbericht", 266, 29, Ausrichtung::Mitte},
        {"Einzahlungen aus Umsatz", 78, 58, Ausrichtung::Links},  // row 4
        {" 45,500", 495, 58, Ausrichtung::Rechts},
        {"Summe Einzahlungen (aus laufender Gesch\xE4"
         "ftst\xE4tigkeit)",
         90, 130, Ausrichtung::Links},
        {"Bilanz", 266, 471, Ausrichtung::Mitte},
        {"AKTIVA", 37, 500, Ausrichtung::Links},  // row 42
        {"PASSIVA", 277, 500, Ausrichtung::Links},
        {"Anlageverm\xF6gen", 37, 531, Ausrichtung::Links},  // row 45
        {"Eigenkapital", 277, 531, Ausrichtung::Links},
        {" 30,000", 242, 531, Ausrichtung::Rechts},
        {" 28,000", 495, 531, Ausrichtung::Rechts},
        {"   6,000", 242, 646, Ausrichtung::Rechts},   // row 55: left amount only
        {"Bilanzsumme", 37, 694, Ausrichtung::Links},  // row 59
        {" 55,000", 242, 694, Ausrichtung::Rechts},
    };
    dc.TextstellenPruefen(texte);

    // Five rules and five double rules; the last double rule (row 60) at
    // 709/711; rows 61 and 62 paint nothing.
    const auto linien = dc.Nur(Art::Linie);
    // Ends the test here on a wrong count, since the elements 13 and 14 are read below.
    ASSERT_EQ(linien.size(), 15u);
    EXPECT_EQ(linien.front().y, 121);  // row 9
    EXPECT_EQ(linien[13].y, 709);
    EXPECT_EQ(linien[14].y, 711);
    const auto rahmen = dc.Nur(Art::Rahmen);
    ASSERT_EQ(rahmen.size(), 2u);
    // The frame around the title "Bilanz". The extra parentheses keep the macro from splitting its
    // arguments at the commas inside the braces.
    EXPECT_EQ((std::array{rahmen[1].x, rahmen[1].y, rahmen[1].x2, rahmen[1].y2}), (std::array{37, 468, 495, 494}));
    // The right-hand total of row 59 is the last text painted.
    EXPECT_EQ(dc.Nur(Art::Text).back().text, " 55,000");
}
