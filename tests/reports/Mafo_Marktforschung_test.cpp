// The market research report: the lines per period and company from the
// period history, the window text, and the right-aligned printout.
#include <gtest/gtest.h>

#include <array>

#include "reports/TMafoBericht.h"
#include "support/Fenstertext.h"
#include "support/Zeichenrekorder.h"

namespace {

// History rows: 0 price, 1 sales, 2 market share, 3 turnover, 4 share by
// value (not shown), 5 grade.
void Eintragen(TSLParameter& sl, int slot, int firma, std::array<float, 6> werte) {
    for (int r = 0; r < 6; ++r) sl.Periodenverlauf[slot][r][firma] = werte[static_cast<std::size_t>(r)];
}

// Two companies, periods 1 and 2 played; the slot of period 3 already holds
// figures that must not be listed.
struct Verlauf {
    TSLParameter sl{LeerFuerLeser{}};
    TPeriodenData daten;
    Verlauf() {
        daten.Periodennummer = 3;
        Eintragen(sl, 1, 0, {12.5f, 4.0f, 55.25f, 50.0f, 99.0f, 2.3f});
        Eintragen(sl, 1, 1, {11.0f, 3.25f, 44.75f, 35.75f, 99.0f, 3.1f});
        Eintragen(sl, 2, 0, {13.0f, 4.5f, 60.0f, 58.5f, 99.0f, 1.75f});
        Eintragen(sl, 2, 1, {10.5f, 3.0f, 40.0f, 31.5f, 99.0f, 4.0f});
        Eintragen(sl, 3, 0, {77.0f, 77.0f, 77.0f, 77.0f, 77.0f, 77.0f});
    }
};

const std::vector<std::string> kKopf = {
    Lauf('x', 79),
    "\t\tMarktforschungsbericht",
    Lauf('x', 79),
    "",
    "Gesch\xE4"
    "fts-\tUnterneh-\tPreis\tAbsatz\tMarktanteil\tUmsatz\tQualit\xE4t",
    "jahr\tmen (Nr.)\t(DM)\t(Mio. m)\t(%)\t(Mio. DM)\t(Note)",
    Lauf('=', 68),
};

}  // namespace

TEST(MarktforschungBericht, Fenstertext) {
    Verlauf v;
    const TMafoBericht bericht(v.sl, v.daten, 2, 3);
    // Company numbers padded to six digits (ten blanks before one digit), the
    // figures with 2 decimals padded to six.
    std::vector<std::string> soll = kKopf;
    soll.insert(soll.end(), {
                                "Jahr 2001\t          1\t   12,50\t     4,00\t   55,25\t   50,00\t     2,30",
                                "\t          2\t   11,00\t     3,25\t   44,75\t   35,75\t     3,10",
                                Lauf('-', 119),
                                "Jahr 2002\t          1\t   13,00\t     4,50\t   60,00\t   58,50\t     1,75",
                                "\t          2\t   10,50\t     3,00\t   40,00\t   31,50\t     4,00",
                                Lauf('-', 119),
                            });
    FenstertexteVergleichen(bericht.GetText(), Zeilentext(soll, 57));
}

TEST(MarktforschungBericht, NurAnfangssituationUndVolleTabelle) {
    Verlauf v;
    // Only the initial situation computed: title and column heads only.
    FenstertexteVergleichen(TMafoBericht(v.sl, v.daten, 2, 1).GetText(), Zeilentext(kKopf, 57));

    // Six companies and six played periods fill lines 0 to 48.
    const std::vector<std::string> zeilen = FensterZeilen(TMafoBericht(v.sl, v.daten, 6, 7).GetText());
    ASSERT_EQ(zeilen.size(), 57u);
    EXPECT_EQ(zeilen[41], Lauf('-', 119));
    EXPECT_EQ(zeilen[42].substr(0, 22), "Jahr 2006\t          1\t");
    EXPECT_EQ(zeilen[47].substr(0, 13), "\t          6\t");
    EXPECT_EQ(zeilen[48], Lauf('-', 119));
    EXPECT_EQ(zeilen[49], "");
}

TEST(MarktforschungBericht, Druckbild) {
    Verlauf v;
    TMafoBericht bericht(v.sl, v.daten, 2, 3);
    bericht.Uhr = FesteZeit;
    Zeichenrekorder dc;
    bericht.Print(dc);

    // Every field of a line right-aligned: year label at 91, company number
    // at 179, then 242, 305, 368, 432 and the grade at 495.
    const auto R = Ausrichtung::Rechts;
    dc.MehrfachTextstellenPruefen({
        {"    Gesch\xE4"
         "ftsjahr: 2001",
         266, 0, Ausrichtung::Mitte},
        {"Marktforschungsbericht", 266, 77, Ausrichtung::Mitte},
        {"Gesch\xE4"
         "fts-",
         91, 106, R},
        {"Unterneh-", 179, 106, R},
        {"Qualit\xE4t", 495, 106, R},
        {"(Note)", 495, 118, R},
        {"Jahr 2001", 91, 142, R},
        {"          1", 179, 142, R},
        {"   12,50", 242, 142, R},
        {"     4,00", 305, 142, R},
        {"   55,25", 368, 142, R},
        {"   50,00", 432, 142, R},
        {"     2,30", 495, 142, R},
        {"          2", 179, 154, R},
        {"Jahr 2002", 91, 178, R},
        {"     4,00", 495, 190, R},
    });
    const auto rahmen = dc.Nur(Zeichenaufruf::Art::Rahmen);
    ASSERT_EQ(rahmen.size(), 1u);
    EXPECT_EQ((std::array{rahmen[0].x, rahmen[0].y, rahmen[0].x2, rahmen[0].y2}), (std::array{37, 74, 495, 100}));
    EXPECT_EQ(dc.Linienhoehen(), (std::vector<int>{133, 135, 169, 205}));

    for (const Zeichenaufruf& a : dc.Nur(Zeichenaufruf::Art::Text)) {
        if (a.y == 0 || a.y == 699 || a.text == "Marktforschungsbericht") continue;  // page frame, title
        SCOPED_TRACE(a.text);
        // No line is set as a left-aligned label; after the title box the
        // lines are in the report font.
        EXPECT_EQ(a.ausrichtung, R);
        EXPECT_EQ(a.schrift, bericht.Schrift);
        EXPECT_LE(a.y, 190);
    }
}
