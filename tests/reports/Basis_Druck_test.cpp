// Page frame, headers, the generic line painter and the tabbed-text rule,
// painted on the recording surface (page 533 x 711).
#include <gtest/gtest.h>

#include <array>

#include "reports/TBericht.h"
#include "support/Zeichenrekorder.h"

namespace {

using Art = Zeichenaufruf::Art;

// A small company report with one row of every kind.
class Probebericht : public TUNBerichte {
public:
    Probebericht(const TUNParameter& un, const TPeriodenData& daten) : TUNBerichte(un, daten) {
        MarkerSetzen(5, 4, 1, 3);
        Zeile = {Titelrahmen,  "\t\tTitel", Titelrahmen, Leerzeile,   "\t+\tText\t", Strich,
                 Doppelstrich, Balken,      "",          Titelrahmen, "\t\tEnde"};
        Wert[4] = " 1,000";
        Wert[8] = "5";
    }
    std::string GetText() const override { return {}; }
    void Print(Zeichenflaeche& dc) override {
        TUNBerichte::Print(dc);
        ZeilenMalen(
            dc, Layout, Wert.size(), [this](std::size_t i) { return Zeile[i]; },
            [this](std::size_t i) { return std::vector<std::string_view>{Wert[i]}; });
    }
    Zeilenlayout Layout{80, 12, {{310}, {360}}, {{150}}};
    std::array<std::string, 11> Zeile;
    std::array<std::string, 10> Wert;
};

struct Rahmen {
    TUNParameter un{LeerFuerLeser{}};
    TPeriodenData daten;
    Rahmen() {
        un.Unternehmen = 2;
        daten.Periodennummer = 2;
        daten.Dozent = "Dr. M\xFCller";
        daten.Veranstaltungsort = "Aula";
    }
};

}  // namespace

TEST(BerichtDruck, SeitenrahmenUndUnternehmenskopf) {
    Rahmen r;
    Probebericht bericht(r.un, r.daten);
    bericht.Uhr = FesteZeit;
    Zeichenrekorder dc;
    bericht.Print(dc);

    const Textstelle kopf[] = {
        {"07.03.2001", 37, 0, Ausrichtung::Links},
        {"09:05", 495, 0, Ausrichtung::Rechts},
        {"Aula", 37, 699, Ausrichtung::Links},
        {"Dr. M\xFCller", 495, 699, Ausrichtung::Rechts},
        {"Unternehmen: 3    Gesch\xE4"
         "ftsjahr: 2000",
         266, 0, Ausrichtung::Mitte},
    };
    dc.TextstellenPruefen(kopf);
    for (const Textstelle& e : kopf) {
        SCOPED_TRACE(e.text);
        EXPECT_EQ(dc.TextSuchen(e.text)->schrift, (Schriftart{"Helvetica", 10, 400, false}));
    }
    // Afterwards the report font is selected and the alignment is left.
    EXPECT_EQ(dc.AktuelleSchrift, bericht.Schrift);
    EXPECT_EQ(dc.AktuelleAusrichtung, Ausrichtung::Links);
}

TEST(BerichtDruck, ZeilenArtenUndPositionen) {
    Rahmen r;
    Probebericht bericht(r.un, r.daten);
    bericht.Uhr = FesteZeit;
    Zeichenrekorder dc;
    bericht.Print(dc);

    // y0 = 80 design units is 19; a title box adds 20 and has its base at +10.
    const Zeichenaufruf* titel = dc.TextSuchen("Titel");
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->x, 266);
    EXPECT_EQ(titel->y, 29);
    EXPECT_EQ(titel->ausrichtung, Ausrichtung::Mitte);
    EXPECT_EQ(titel->schrift.Zeichenhoehe, 18);

    const auto rahmen = dc.Nur(Art::Rahmen);
    ASSERT_EQ(rahmen.size(), 2u);
    EXPECT_EQ((std::array{rahmen[0].x, rahmen[0].y, rahmen[0].x2, rahmen[0].y2}), (std::array{37, 26, 495, 52}));
    // The title marker on the last row looks ahead into the extra label slot.
    EXPECT_EQ((std::array{rahmen[1].x, rahmen[1].y, rahmen[1].x2, rahmen[1].y2}), (std::array{37, 125, 495, 151}));
    const Zeichenaufruf* ende = dc.TextSuchen("Ende");
    ASSERT_NE(ende, nullptr);
    EXPECT_EQ(ende->y, 128);

    // After the blank half line (7 units) the ordinary row is at 58: operator
    // at the first stop (78), text at the second (90), value right-aligned.
    const Zeichenaufruf* plus = dc.TextSuchen("+");
    const Zeichenaufruf* text = dc.TextSuchen("Text");
    const Zeichenaufruf* wert = dc.TextSuchen(" 1,000");
    ASSERT_TRUE(plus && text && wert);
    EXPECT_EQ((std::array{plus->x, plus->y, text->x, text->y}), (std::array{78, 58, 90, 58}));
    EXPECT_EQ((std::array{wert->x, wert->y}), (std::array{495, 58}));
    EXPECT_EQ(wert->ausrichtung, Ausrichtung::Rechts);
    EXPECT_EQ(text->schrift, bericht.Schrift);  // the title box selected the report font again

    // Rule at 73, double rule at 85 and 87, thick rule at 97 with a pen of width 2.
    const auto linien = dc.Nur(Art::Linie);
    ASSERT_EQ(linien.size(), 4u);
    const int ys[] = {73, 85, 87, 97};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(linien[i].x, 37);
        EXPECT_EQ(linien[i].x2, 495);
        EXPECT_EQ(linien[i].y, ys[i]);
        EXPECT_EQ(linien[i].y2, ys[i]);
        EXPECT_EQ(linien[i].stift.Breite, i == 3 ? 2 : 1);
    }
    EXPECT_EQ(dc.AktuellerStift.Breite, 1);

    // A row with an empty label but a value is an ordinary row.
    const Zeichenaufruf* fuenf = dc.TextSuchen("5");
    ASSERT_NE(fuenf, nullptr);
    EXPECT_EQ((std::array{fuenf->x, fuenf->y}), (std::array{495, 106}));
}

// A value text with tabs: its k-th field after the leading tab goes to the
// k-th value position; an empty field between two tabs counts.
TEST(BerichtDruck, WerttextMitTabulatoren) {
    Rahmen r;
    Probebericht bericht(r.un, r.daten);
    bericht.Layout.Wertpositionen = {{150, 400, 650, 900}};
    bericht.Wert[4] = "\t 1,000\t\t 2,000\t 3,000";
    Zeichenrekorder dc;
    bericht.Print(dc);
    const Textstelle felder[] = {
        {" 1,000", 495, 58, Ausrichtung::Rechts},
        {" 2,000", 368, 58, Ausrichtung::Rechts},
        {" 3,000", 305, 58, Ausrichtung::Rechts},
    };
    dc.TextstellenPruefen(felder);
    for (const Zeichenaufruf& a : dc.Nur(Art::Text)) EXPECT_NE(a.x, 432) << a.text;  // the empty field
}

TEST(BerichtDruck, SpielleitungskopfUndVorherigeSchrift) {
    TSLParameter sl{LeerFuerLeser{}};
    TPeriodenData daten;
    daten.Periodennummer = 1;
    TSLBerichte bericht(sl, daten);
    bericht.Uhr = FesteZeit;
    Zeichenrekorder dc;
    const Schriftart vorher = dc.AktuelleSchrift;
    bericht.Print(dc);
    const Zeichenaufruf* kopf = dc.TextSuchen(
        "    Gesch\xE4"
        "ftsjahr: 1999");
    ASSERT_NE(kopf, nullptr);
    EXPECT_EQ(kopf->x, 266);
    EXPECT_EQ(kopf->ausrichtung, Ausrichtung::Mitte);
    EXPECT_EQ(dc.AktuelleSchrift, vorher);
    EXPECT_EQ(bericht.GetText(), "");
    EXPECT_EQ(TSLBerichte().GetText(), "");
}

TEST(BerichtDruck, Tabulatorregel) {
    struct Fall {
        const char* name;
        const char* text;
        std::vector<int> stopps;
        std::vector<std::pair<const char*, int>> stuecke;  // piece, x
    };
    // Report font: digits and letters 6 units wide, eight average widths = 48.
    const Fall faelle[] = {
        {"ohne Stopps alle 48", "a\tb\tc", {}, {{"a", 0}, {"b", 48}, {"c", 96}}},
        {"ein Stopp: seine Vielfachen", "a\tb\tc", {30}, {{"a", 0}, {"b", 30}, {"c", 60}}},
        {"leeres Stueck ueberspringt", "a\t\tb", {50, 200, 100}, {{"a", 0}, {"b", 200}}},
        {"links liegender Stopp entfaellt", "\t\t\tz", {50, 200, 100}, {{"z", 240}}},
        {"Stopp links vom Textende", "abcdefghij\tk", {40, 90}, {{"abcdefghij", 0}, {"k", 90}}},
        // A stop must lie to the right of the text end; one exactly at it is
        // passed over, given or default ("abcdefgh-" is 48 units wide).
        {"Stopp genau am Textende", "a\tb", {6, 20}, {{"a", 0}, {"b", 20}}},
        {"Standardstopp genau am Textende", "abcdefgh-\tb", {}, {{"abcdefgh-", 0}, {"b", 96}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Zeichenrekorder dc;
        dc.AktuelleSchrift = {"Helvetica", 10, 400, false};
        dc.TabTextAusgeben(0, 5, f.text, f.stopps);
        const auto texte = dc.Nur(Art::Text);
        ASSERT_EQ(texte.size(), f.stuecke.size());
        for (std::size_t i = 0; i < texte.size(); ++i) {
            EXPECT_EQ(texte[i].text, f.stuecke[i].first);
            EXPECT_EQ(texte[i].x, f.stuecke[i].second);
            EXPECT_EQ(texte[i].y, 5);
        }
    }
}
