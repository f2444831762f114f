// The profit and loss statement with appropriation: full window text and
// painted rows.
#include <gtest/gtest.h>

#include <array>

#include "reports/TGundVBericht.h"
#include "support/Fenstertext.h"
#include "support/Zeichenrekorder.h"

namespace {

using Art = Zeichenaufruf::Art;

TUNParameter Firma() {
    TUNParameter p{LeerFuerLeser{}};
    // Counted from zero: 4 is printed as company 5 in the page frame.
    p.Unternehmen = 4;
    p.Umsatzerloese = 45.5f;
    p.Bestandsveraenderungen = -0.75f;
    p.Gesamtleistung = 44.75f;
    p.Materialaufwand = 12.0f;
    p.Personalaufwand = 9.5f;
    p.Fertigungsloehne = 7.25f;
    p.FreiwSozialleistungen = 0.5f;
    p.SonstPersonalaufwand = 1.75f;
    p.AbschreibungGebaeude = 1.0f;
    p.AbschreibungMaschinen = 2.5f;
    // Oekologieaufwand and Technologieaufwand also make up the research and development row, for
    // which no field is set here: 0.5 + 0.75 = 1,250.
    p.Oekologieaufwand = 0.5f;
    p.Technologieaufwand = 0.75f;
    p.SonstBetrieblAufwand = 3.125f;
    p.Herstellaufwand = 29.125f;
    p.WerbungMarktforschung = 2.0f;
    p.Vertriebsaufwand = 1.5f;
    p.Verwaltungsaufwand = 2.25f;
    p.Betriebsergebnis = 9.875f;
    p.Zinsertrag = 0.125f;
    p.Zinsaufwand = 0.625f;
    p.Zinsergebnis = -0.5f;
    p.ErgebnisGewGeschaeft = 9.375f;
    p.AoErtrag = 0.0f;
    p.AoAufwand = 1.0f;
    p.AoErgebnis = -1.0f;
    p.JahresueberschussVorSteuern = 8.375f;
    // A float holds this value exactly, so the expected 4,188 shows a tie being rounded up, not
    // cut off to 4,187.
    p.Steuern = 4.1875f;  // exactly halfway at three decimals
    p.JahresueberschussNachSteuern = -12.5f;
    p.GewinnvortragVorjahr = 100.25f;
    p.EinstellungInDieRcklagen = 0.2f;
    p.Bilanzgewinn = 87.55f;
    p.Ausschuettung = 0.3f;
    p.GewinnVerlustvortrag = 1234.5f;
    return p;
}

// Marker rows are recognised when painted: a pair of X rows becomes a title frame, S one thin
// rule, D a double rule and B one thick rule. The window text shows the characters themselves.
const std::string X(70, 'x');
const std::string S(105, '-');
const std::string D(60, '=');
const std::string B(84, '*');

}  // namespace

TEST(GuV, Fenstertext) {
    const TUNParameter p = Firma();
    // Default period data will do, since no row of the window text names the year or the company.
    const TPeriodenData d{};
    TGundVBericht bericht(p, d);
    // Each missing leading digit is padded with two blanks: 9,500 has five in front, 45,500 three
    // and 100,250 one. A minus sign takes the place of one blank, as in -0,750 with four.
    const std::string soll = Fenstertext({
        X,
        "\t\tGewinn- und Verlustrechnung GKV (§275 HGB)",
        X,
        "",
        "\t\tUmsatzerlöse\t   45,500",
        "\t+\tBestandsveränderungen\t    -0,750",
        S,
        "1\t=\tGesamtleistung\t   44,750",
        D,
        "\t\tMaterialaufwand\t   12,000",
        "",
        "\t+\tPersonalaufwand\t     9,500",
        "\t\tdavon Fertigungslöhne\t     7,250",
        "\t\t          freiwillige Sozialleistungen\t     0,500",
        "\t\t          Sonstige Personalaufwendungen\t     1,750",
        "",
        "\t+\tAbschreibungen auf",
        "\t\tGebäude\t     1,000",
        "\t\tMaschinen\t     2,500",
        "",
        "\t+\tForschungs- und Entwicklungsaufwand\t     1,250",
        "\t\tdavon Ökologie\t     0,500",
        "\t\t          Technologie\t     0,750",
        "",
        "\t+\tsonstige betriebl. Aufwendungen\t     3,125",
        S,
        "2\t=\tHerstellungsaufwand\t   29,125",
        D,
        "3\t-\tWerbung und Marktforschung\t     2,000",
        "",
        "\t-\tVertriebsaufwand\t     1,500",
        "",
        "\t-\tVerwaltungsaufwand\t     2,250",
        S,
        "4=1-2-3\t=\tBetriebsergebnis\t     9,875",
        D,
        "\t\tZinsertrag\t     0,125",
        "\t-\tZinsaufwand\t     0,625",
        S,
        "5\t=\tZinsergebnis\t    -0,500",
        B,
        "6=4+5\t=\tErgebnis der gewöhnlichen Geschäftstätigkeit\t     9,375",
        B,
        "\t\taußerordentlicher Ertrag\t     0,000",
        "\t-\taußerordentlicher Aufwand\t     1,000",
        B,
        "7\t=\taußerordentliches Ergebnis\t    -1,000",
        B,
        "8=6+7\t=\tJahresüberschuß/-fehlbetrag vor Steuern\t     8,375",
        D,
        "9\t-\tSteuern\t     4,188",
        B,
        "10=8-9\t=\tJahresüberschuß/-fehlbetrag nach Steuern\t  -12,500",
        "",
        X,
        "\t\tErgebnisverwendung (in Mio DM)",
        X,
        "",
        "\t\tJahresüberschuß\t  -12,500",
        "\t+\tGewinn-/Verlustvortrag des Vorjahres\t 100,250",
        "\t-\tEinstellung in die Gewinnrücklagen\t     0,200",
        "11\t=\tBilanzgewinn/-verlust\t   87,550",
        D,
        "\t-\tauszuschüttender Betrag\t     0,300",
        "12\t=\tGewinn-/Verlustvortrag\t 1234,500",
        D,
        "",
    });
    FenstertexteVergleichen(bericht.GetText(), soll);
}

TEST(GuV, Druckbild) {
    const TUNParameter p = Firma();
    TPeriodenData d{};
    d.Periodennummer = 8;
    TGundVBericht bericht(p, d);
    // A fixed time keeps the printout independent of when the test runs.
    bericht.Uhr = [] { return Zeitpunkt{}; };
    // A single asterisk is no marker in this report: an ordinary text row,
    // which takes a full advance where the blank half line took 6 units.
    bericht.Zeile[53] = "*";
    Zeichenrekorder dc;
    bericht.Print(dc);

    // Period 8 is business year 2006. The literal is split after \xE4 because the f that follows
    // would otherwise be read as another hex digit.
    ASSERT_NE(dc.TextSuchen("Unternehmen: 5    Gesch\xE4"
                            "ftsjahr: 2006"),
              nullptr);

    // Line advance 11: the rows below carry the blank half lines above them.
    const auto L = Ausrichtung::Links, R = Ausrichtung::Rechts, M = Ausrichtung::Mitte;
    // Row 41 shows the advance: 37 rows below row 4 at 11 units are 407, less 5 for each of the
    // six blank rows between them, so 56 + 377 = 433.
    const Textstelle texte[] = {
        {"Gewinn- und Verlustrechnung GKV (\xA7"
         "275 HGB)",
         266, 29, M},
        {"Umsatzerl\xF6se", 90, 56, L},  // row 4
        {"   45,500", 495, 56, R},
        {"6=4+5", 37, 433, L},  // row 41
        {"Ergebnis der gew\xF6hnlichen Gesch\xE4"
         "ftst\xE4tigkeit",
         90, 433, L},
        {"  -12,500", 495, 554, R},  // row 52
        {"*", 37, 565, L},           // row 53 as text
        {"Ergebnisverwendung (in Mio DM)", 266, 586, M},
        {" 1234,500", 495, 679, R},  // row 64
    };
    dc.TextstellenPruefen(texte);

    // The runs of 84 asterisks are thick rules (pen width 2).
    std::vector<int> dick;
    for (const Zeichenaufruf& l : dc.Nur(Art::Linie)) {
        if (l.stift.Breite == 2) dick.push_back(l.y);
    }
    // These are rows 40, 42, 45, 47 and 51, each rule 3 units below its row's y: row 41 is at 433,
    // so row 42 is at 444 and its rule at 447.
    EXPECT_EQ(dick, (std::vector<int>{425, 447, 480, 502, 546}));
    // Four S rows give one line each, six D rows two each and five B rows one each.
    EXPECT_EQ(dc.Nur(Art::Linie).size(), 4u + 12u + 5u);
    const auto rahmen = dc.Nur(Art::Rahmen);
    // Must stop the test on a wrong count, because rahmen[1] is read next.
    ASSERT_EQ(rahmen.size(), 2u);
    // The second frame encloses the appropriation title, whose text is at 586.
    EXPECT_EQ((std::array{rahmen[1].y, rahmen[1].y2}), (std::array{583, 609}));
}
