// The evaluation of selected data: cumulation over the played periods, window
// text against the row table written out by hand, and the painted rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/TAuswertungBericht.h"
#include "support/Fenstertext.h"
#include "support/Zeichenrekorder.h"

namespace {

const std::string Titel(96, 'x');
const std::string Strich(145, '-');
const std::string Doppel(83, '=');

// Two companies, three played periods (slots 1 to 3). The initial situation
// (slot 0) and the slots after the period on show hold 1000 everywhere: none
// of it may enter the cumulation.
struct Verlauf {
    TSLParameter sl{LeerFuerLeser{}};
    TPeriodenData daten;

    // The values of slots 1, 2, 3 of one row for one company.
    void Setzen(int zeile, int c, float p1, float p2, float p3) {
        sl.Periodenverlauf[1][zeile][c] = p1;
        sl.Periodenverlauf[2][zeile][c] = p2;
        sl.Periodenverlauf[3][zeile][c] = p3;
    }

    Verlauf() {
        daten.Periodennummer = 5;
        for (int k = 0; k < 8; ++k)
            for (int r = 0; r < 12; ++r)
                for (int c = 0; c < 6; ++c) sl.Periodenverlauf[k][r][c] = 1000;
        // rows: 6 interest, 8 taxes, 7 dividends, 10 personnel, 3 turnover,
        // 1 sales, 11 profit, 9 machine purchases
        Setzen(6, 0, 1, 1.5f, 2);
        Setzen(8, 0, 0.5f, 0.5f, 1);
        Setzen(7, 0, 0, 1, 1);
        Setzen(10, 0, 10, 12, 14);
        Setzen(3, 0, 100, 120, 140);
        Setzen(1, 0, 10, 12, 14);
        Setzen(11, 0, 2, -1, 3);
        Setzen(9, 0, 5, 0, 7.5f);
        Setzen(6, 1, 2, 2, 2);
        Setzen(8, 1, 0, 0, 0);
        Setzen(7, 1, 0.25f, 0.25f, 0.25f);
        Setzen(10, 1, 11, 11, 11);
        Setzen(3, 1, 90, 95, 100);
        Setzen(1, 1, 9, 9.5f, 10);
        Setzen(11, 1, -2, -3, -4);
        Setzen(9, 1, 0, 3, 0);
    }
};

}  // namespace

TEST(AuswertungBericht, FenstertextDreierGespielterPerioden) {
    Verlauf v;
    TAuswertungBericht bericht(v.sl, v.daten, 2, 4);

    // Per period: cumulated / 3; 2/3 -> 0,667, 4/3 -> 1,333, 12.5/3 -> 4,167.
    const std::string erwartet = Zeilentext(
        {
            Titel,
            "\t\tAuswertung ausgew\xE4hlter Daten",
            Titel,
            "",
            "\t\t\t\tKumulierte Daten aller gespielten Perioden:",
            "\t\t\tAuszahlungen an:\t\t\tAusgew\xE4hlte Kennzahlen:",
            "\tBanken:\tFinanz-\tAktio-\tMitar-",
            "\t\tamt:\tn\xE4re:\tbeiter:",
            "",
            "Untern.\tZinsen\tSteuern\tDividende\tPersonal\t Umsatz\tAbsatz\tGewinn\tInvesti.",
            "(Nr.)\t(Mio.DM)\t(Mio.DM)\t(Mio.DM)\t(Mio.DM)\t (Mio.DM)\t(Mio.m)\t(Mio.DM)\t(Mio.DM)",
            Strich,
            "1\t 4,500\t 2,000\t 2,000\t 36,000\t 360,000\t 36,000\t 4,000\t 12,500",
            "2\t 6,000\t 0,000\t 0,750\t 33,000\t 285,000\t 28,500\t-9,000\t 3,000",
            Strich,
            "Durchs.:\t 5,250\t 1,000\t 1,375\t 34,500\t 322,500\t 32,250\t-2,500\t 7,750\t",
            "Summe:\t 10,500\t 2,000\t 2,750\t 69,000\t 645,000\t 64,500\t-5,000\t 15,500\t",
            "",
            "\t\t\tDurchschnittliche Daten pro Periode:",
            "1\t 1,500\t 0,667\t 0,667\t 12,000\t 120,000\t 12,000\t 1,333\t 4,167",
            "2\t 2,000\t 0,000\t 0,250\t 11,000\t 95,000\t 9,500\t-3,000\t 1,000",
            "",
            Doppel,
        },
        57);
    EXPECT_EQ(bericht.GetText(), erwartet);
}

// Only the initial situation computed: nothing is played, so everything is
// zero and the per-period divisor is 1.
TEST(AuswertungBericht, NurAnfangssituationGibtNullen) {
    Verlauf v;
    TAuswertungBericht bericht(v.sl, v.daten, 1, 1);
    const std::string nullen = "\t 0,000\t 0,000\t 0,000\t 0,000\t 0,000\t 0,000\t 0,000\t 0,000";
    const std::string text = bericht.GetText();
    EXPECT_NE(
        text.find(Strich + "\r\n1" + nullen + "\r\n" + Strich + "\r\nDurchs.:" + nullen + "\t\r\nSumme:" + nullen +
                  "\t\r\n\r\n\t\t\tDurchschnittliche Daten pro Periode:\r\n1" + nullen + "\r\n\r\n" + Doppel + "\r\n"),
        std::string::npos);
}

// Painted rows (page 533 x 711): body from y 19, title box around a = 49,
// blank half lines of 7 units, fields right-aligned at the ten positions
// 1770 -> 86, 1590 -> 131, 1410 -> 177, 1230 -> 222, 1050 -> 268, 870 -> 313,
// 690 -> 358, 510 -> 404, 330 -> 449, 150 -> 495.
TEST(AuswertungBericht, GedruckteZeilen) {
    Verlauf v;
    TAuswertungBericht bericht(v.sl, v.daten, 2, 4);
    bericht.Uhr = [] { return Zeitpunkt{1, 2, 2003, 4, 5}; };
    Zeichenrekorder dc;
    bericht.Print(dc);

    dc.TitelrahmenPruefen("Auswertung ausgew\xE4hlter Daten", 26, 52, 29);
    // Rules of rows 11 and 14, the double rule of row 22 after two blank rows.
    dc.LinienPruefen({140, 176, 262, 264});
    dc.TextstellenPruefen({
        {"Kumulierte Daten aller gespielten Perioden:", 268, 58},
        {"Auszahlungen an:", 222, 70},
        {"Ausgew\xE4hlte Kennzahlen:", 358, 70},
        {" Umsatz", 313, 113},
        {"-9,000", 404, 161},
        {"Summe:", 86, 197},
        {"Durchschnittliche Daten pro Periode:", 222, 216},
        {"-3,000", 404, 240},
    });
}
