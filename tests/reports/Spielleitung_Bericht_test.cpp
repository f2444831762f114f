// The game leader's overview: window text of two companies against the row
// table written out by hand, and the painted positions of its kinds of rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/TSpielleitungBericht.h"
#include "support/Fenstertext.h"
#include "support/Zeichenrekorder.h"

namespace {

const std::string Titel(96, 'x');
const std::string Strich(145, '-');
const std::string Doppel(83, '=');

// Two companies in the period with number 3: its history is slot 2. Every
// other slot holds 99 so that a wrong slot shows. Values are chosen to be
// exact in binary, so every rounding is the stated one.
struct Spielstand {
    TSLParameter sl{LeerFuerLeser{}};
    TPeriodenData daten;

    void Verlauf(int zeile, float a, float b) {
        sl.Periodenverlauf[2][zeile][0] = a;
        sl.Periodenverlauf[2][zeile][1] = b;
    }
    void Firma(int zeile, float a, float b) {
        sl.Firmendaten[zeile][0].Gleitkomma = a;
        sl.Firmendaten[zeile][1].Gleitkomma = b;
    }
    void Anzahl(int zeile, uint32_t a, uint32_t b) {
        sl.Firmendaten[zeile][0].Anzahl = a;
        sl.Firmendaten[zeile][1].Anzahl = b;
    }

    Spielstand() {
        daten.Periodennummer = 4;
        for (int k = 0; k < 8; ++k)
            for (int r = 0; r < 12; ++r)
                for (int c = 0; c < 6; ++c) sl.Periodenverlauf[k][r][c] = 99;
        Verlauf(0, 12.5f, 11.25f);  // price
        Verlauf(1, 20, 22.5f);      // sales
        Verlauf(2, 40, 45.5f);      // market share
        Verlauf(3, 250, 253.125f);  // turnover
        Verlauf(5, 2.5f, 3);        // quality grade
        Firma(0, 8.25f, 8.75f);     // production cost per metre
        Firma(1, 5, 4.5f);          // advertising
        Firma(2, 3.25f, 2.75f);     // sales expenses
        Firma(3, 0.25f, 0);         // ecology
        Firma(4, 1.5f, 0.5f);       // technology
        Firma(5, 1.5f, 12.25f);     // stock
        Firma(6, 21, 23);           // production
        Anzahl(7, 3, 4);            // machines
        Anzahl(8, 120, 135);        // production personnel
        Anzahl(9, 10, 0);           // hirings
        Anzahl(10, 0, 5);           // dismissals
        Anzahl(11, 6, 7);           // fluctuation
        Anzahl(12, 8, 12);          // sales representatives
        Firma(13, 2.5f, 0);         // voluntary social benefits
        Firma(14, 260, 250);        // total output
        Firma(15, 12.5f, -3.75f);   // operating result
        Firma(16, -1.5f, -2);       // financial result
        Firma(17, 11, -5.75f);      // ordinary activities
        Firma(18, 0, 0.5f);         // extraordinary result
        Firma(19, 6.5f, -5.25f);    // annual result after taxes
        Firma(20, 2, 0);            // allocation to reserves
        Firma(21, 4.5f, 0);         // balance sheet profit
        Firma(22, 0.5f, 1);         // profit carried forward
        Firma(23, 40, 38);          // buildings
        Firma(24, 60, 80);          // machines
        Firma(25, 0, 10);           // securities
        Firma(26, 7.25f, 3);        // cash
        Firma(27, 150, 160);        // balance sheet total
        Firma(28, 0, 12.5f);        // short-term credits
        Firma(29, 8.5f, 9);         // manufacturing cost per metre
        Firma(30, 9.5f, 10.5f);     // prime cost per metre
    }
};

}  // namespace

TEST(SpielleitungBericht, FenstertextZweierFirmen) {
    Spielstand s;
    TSpielleitungBericht bericht(s.sl, s.daten, 2, 3);

    // Averages: 23.75 / 2 = 11.875 -> 11,88; 4.375 -> 4,38; 2.625 -> 2,63;
    // 0.625 -> 0,63; 5.125 -> 5,13 (halves up). Counts: 3.5 -> 3, 127.5 -> 127,
    // 2.5 -> 2, 6.5 -> 6.
    const std::string erwartet = Zeilentext(
        {
            Titel,
            "\t\tSpielleitungsbericht",
            Titel,
            "",
            "Untern.\tPreis\tSelbstk.\tAbsatz->\tMarktan-\tUmsatz\tWerbung\tVertrieb\tTechnol.\t\xD6kologie",
            "(Nr.)\t(DM)\t(DM/m)\t(Mio. m)\tteil(%)\t(MDM)\t(MDM)\t(MDM)\t(MDM)\t(MDM)",
            Strich,
            "1\t 12,50\t   9,50\t 20,00\t 40,00\t 250,000\t   5,000\t   3,250\t   1,500\t   0,250",
            "2\t 11,25\t 10,50\t 22,50\t 45,50\t 253,125\t   4,500\t   2,750\t   0,500\t   0,000",
            Strich,
            "Durchs.:\t 11,88\t 10,00\t 21,25\t   42,750\t 251,56\t   4,750\t   3,000\t   1,000\t   0,125\t",
            "Summe:\t\t\t 42,50\t   85,500\t  \t   9,500\t   6,000\t   2,000\t   0,250\t",
            Doppel,
            "Untern.\tLager-\tFerti-\tMaschi-\tFertig.-\tEinstel-\tEntlas-\tFluktu-\tfreiw.\tReisende",
            "\tbestand\tgung\tnen\tPersonal\tlung\tsung\tation\tSoz.leist.",
            "(Nr.)\t(Mio. m)\t(Mio. m)\t(Anzahl)\t(Anzahl)\t(Anzahl)\t(Anzahl)\t(Anzahl)\t(%)\t(Anzahl)",
            Strich,
            "1\t 1,500\t 21,00\t      3\t  120\t    10\t      0\t      6\t   2,50\t      8",
            "2\t 12,250\t 23,00\t      4\t  135\t      0\t      5\t      7\t   0,00\t    12",
            Strich,
            "Durchs.:\t 6,875\t 22,00\t      3\t  127\t      5\t      2\t      6\t   1,25\t    10\t",
            "Summe:\t 13,750\t 44,00\t      7\t  255\t    10\t      5\t    13\t   2,50\t    20\t",
            Doppel,
            "Untern.\tGesamt-\tBetriebs-\tFinanz-\tErg.gew.\tAu\xDF"
            "eror.-\tJahres.-\tEinstell.-\tHerstell-\tHerstell-",
            "\tleistung\tergebnis\tergebnis\tGesch.tkt\tErgebnis\tn. St.\t\taufwand\tkosten",
            "(Nr.)\t(MDM)\t(MDM)\t(MDM)\t(MDM)\t(MDM)\t(MDM)\t(MDM)\t(DM/m)\t(DM/m)",
            Strich,
            "1\t 260,00\t   12,50\t    -1,50\t   11,00\t     0,00\t     6,50\t     2,00\t     8,25\t     8,50",
            "2\t 250,00\t    -3,75\t    -2,00\t    -5,75\t     0,50\t    -5,25\t     0,00\t     8,75\t     9,00",
            Strich,
            "Durchs.:\t 255,00\t     4,38\t    -1,75\t     2,63\t     0,25\t     0,63\t     1,00\t     8,50\t     "
            "8,75\t",
            Doppel,
            "Untern.\tBilanz-\tGewinn-\tGeb\xE4ude\tMaschin.\tWertpap.\tKasse\tBilanz-\tkurzfr.\tQualit\xE4t",
            "\tGewinn\tvortrag\t\t\t\t\tsumme\tKredite\t(Rohware)",
            "(Nr.)\t(MDM)\t(MDM)\t(MDM)\t(MDM)\t(MDM)\t(MDM)\t(MDM)\t(MDM)\t(Note)",
            Strich,
            "1\t     4,50\t     0,50\t   40,00\t   60,00\t     0,00\t     7,25\t 150,00\t     0,00\t     2,50",
            "2\t     0,00\t     1,00\t   38,00\t   80,00\t   10,00\t     3,00\t 160,00\t   12,50\t     3,00",
            Strich,
            "Durchs.:\t     2,25\t     0,75\t   39,00\t   70,00\t     5,00\t     5,13\t 155,00\t     6,25\t     2,75\t",
            Doppel,
        },
        57);
    EXPECT_EQ(bericht.GetText(), erwartet);
}

// With one company every average and every sum is that company's value.
TEST(SpielleitungBericht, EineFirmaDurchschnittUndSummeGleichIhrenWerten) {
    Spielstand s;
    TSpielleitungBericht bericht(s.sl, s.daten, 1, 3);
    const std::string text = bericht.GetText();
    EXPECT_NE(
        text.find(
            "\r\nDurchs.:\t 12,50\t   9,50\t 20,00\t   40,000\t 250,00\t   5,000\t   3,250\t   1,500\t   0,250\t\r\n"
            "Summe:\t\t\t 20,00\t   40,000\t  \t   5,000\t   3,250\t   1,500\t   0,250\t\r\n"),
        std::string::npos);
    EXPECT_NE(text.find("\r\nDurchs.:\t 1,500\t 21,00\t      3\t  120\t    10\t      0\t      6\t   2,50\t      8\t\r\n"
                        "Summe:\t 1,500\t 21,00\t      3\t  120\t    10\t      0\t      6\t   2,50\t      8\t\r\n"),
              std::string::npos);
}

// Six companies use all 57 lines, the last one the closing double rule.
TEST(SpielleitungBericht, SechsFirmenFuellenAlleZeilen) {
    Spielstand s;
    TSpielleitungBericht bericht(s.sl, s.daten, 6, 3);
    // Companies 3 to 6 hold zeros, except the grade of 99 in the history:
    // 401.5 / 6 = 66.916... -> 66,92; 140 / 6 -> 23,33; 10.25 / 6 -> 1,71.
    EXPECT_EQ(bericht.Zeile[55],
              "Durchs.:\t     0,75\t     0,25\t   13,00\t   23,33\t     1,67\t     1,71\t"
              "   51,67\t     2,08\t   66,92\t");
    EXPECT_EQ(bericht.Zeile[56], Doppel);
    const std::string text = bericht.GetText();
    EXPECT_EQ(text.substr(text.size() - Doppel.size() - 4), "\r\n" + Doppel + "\r\n");
}

// Painted on a 533 x 711 page: the body starts at y = trunc(80 * 0.2394) = 19;
// the title box adds 20 and is drawn around a = 49; the blank half line takes
// 7 units; every other row 12. Fields end at the ten positions from the right
// edge: 1770 -> 86, 1590 -> 131, 1410 -> 177, 1230 -> 222, 1050 -> 268,
// 870 -> 313, 690 -> 358, 510 -> 404, 330 -> 449, 150 -> 495.
TEST(SpielleitungBericht, GedruckteZeilen) {
    Spielstand s;
    TSpielleitungBericht bericht(s.sl, s.daten, 2, 3);
    bericht.Uhr = [] { return Zeitpunkt{1, 2, 2003, 4, 5}; };
    Zeichenrekorder dc;
    bericht.Print(dc);

    dc.TitelrahmenPruefen("Spielleitungsbericht", 26, 52, 29);
    // Rules: the Strich rows 6 and 9 (y 82, 118), the double rule of row 12
    // (y 154), each 3 (and 5) units below the row's top; four tables with two
    // rules and a double rule each.
    dc.LinienPruefen({85, 121, 157, 159, 205, 241, 277, 279, 325, 361, 385, 387, 433, 469, 493, 495});

    // Right-aligned fields: the heading after the blank half line, a company
    // line, and the sum line with its empty and blank fields.
    dc.TextstellenPruefen({
        {"Untern.", 86, 58},
        {"\xD6kologie", 495, 58},
        {" 12,50", 131, 94},
        {" 250,000", 313, 94},
        {"   0,000", 495, 106},
        {" 42,50", 222, 142},
        {"  ", 313, 142},
        {"   9,500", 358, 142},
    });
    EXPECT_EQ(dc.AktuelleAusrichtung, Ausrichtung::Links);
}

// A count in a company line is the record's whole number as it stands, also
// beyond 2^24 where a float would round it (16777217 would read 16777216).
TEST(SpielleitungBericht, AnzahlInDerFirmenzeileUngerundet) {
    Spielstand s;
    s.Anzahl(8, 16777217, 135);
    TSpielleitungBericht bericht(s.sl, s.daten, 2, 3);
    EXPECT_EQ(bericht.Zeile[17], "1\t 1,500\t 21,00\t      3\t16777217\t    10\t      0\t      6\t   2,50\t      8");
}
