// The market, personnel, stock and production report: full window text and
// painted rows.
#include <gtest/gtest.h>

#include <array>

#include "reports/TLagerBericht.h"
#include "support/Fenstertext.h"
#include "support/Zeichenrekorder.h"

namespace {

using Art = Zeichenaufruf::Art;

// Builds the record for both tests. Quantities are consistent from opening to closing stock, but
// the stock values are not stored: the report has to multiply quantity by unit value, as in 2 x
// 1.5 = 3,000.
TUNParameter Firma() {
    TUNParameter p{LeerFuerLeser{}};
    p.Unternehmen = 1;
    p.Preis = 24.5f;
    p.Absatz = 4.0f;
    // Shown with two decimals, so it must round up to 16,67.
    p.MarktanteilMenge = 16.666666f;
    // The production column has to balance with the values below: 120 + 10 - 2 - 6 = 122. Likewise
    // sales give 15 + 0 - 3 = 12 and administration 8 + 1 - 0 = 9.
    p.FertigungspersonalAnfang = 120;
    p.VertriebspersonalAnfang = 15;
    p.VerwaltungspersonalAnfang = 8;
    p.Einstellung = 10;
    p.VertriebEinstellungen = 0;  // no hirings: a padded "0"
    p.VerwaltungEinstellungen = 1;
    p.Entlassung = 2;
    p.VertriebEntlassungen = 3;
    p.VerwaltungEntlassungen = 0;
    // Applies to production only; the other two columns of that row show a padded 0.
    p.Fluktuation = 6;
    p.Fertigungspersonal = 122;
    p.Vertriebspersonal = 12;
    p.Verwaltungspersonal = 9;
    // Printed as the percentage of voluntary social benefits, 5,50, in the production column.
    p.Zusatzkosten = 5.5f;
    p.MaterialAnfang = 2.0f;
    p.MaterialpreisAnfang = 1.5f;
    p.MaterialEinkauf = 4.0f;
    p.MaterialpreisEinkauf = 1.25f;
    p.MaterialVerbrauch = 3.5f;
    // 3.5 x 1.375 = 4.8125 is exact in binary, so the expected 4,813 shows that halves are rounded
    // up; rounding to the even digit would give 4,812.
    p.MaterialpreisVerbrauch = 1.375f;  // halfway at two decimals; value 4.8125 halfway at three
    p.Material = 2.5f;
    // The closing value is 2.5 x 1.4 = 3,500. It is not the balance of the rows above, which would
    // be 3 + 5 - 4.8125 = 3.1875.
    p.MaterialpreisEnde = 1.4f;
    p.FertigprodukteAnfang = 0.0f;  // zero stock: value zero whatever the unit value
    p.HerstellkostenAnfang = 9.99f;
    p.FertigprodukteZugang = 5.0f;
    p.HerstellkostenZugang = 8.0f;
    p.FertigprodukteAbgang = 4.0f;
    p.HerstellkostenAbgang = 8.0f;
    p.Vorraete = 1.0f;
    p.Herstella_pro_Stck = 8.0f;
    p.Fertigungsmenge = 5.0f;
    p.VorhandeneMaschinen = 10;
    p.Maschinenauslastung = 95.5f;
    p.Personalauslastung = 100.0f;
    return p;
}

// Marker rows carry two tabs because, like the other rows without values, they fill the full three
// columns. In print, a pair of these encloses a boxed title, while the next two constants become a
// single and a double rule.
const std::string X = std::string(70, 'x') + "\t\t";
const std::string S = std::string(105, '-') + "\t\t";
const std::string D = std::string(60, '=') + "\t\t";

}  // namespace

// Covers all 61 rows including the four empty ones at the end. Padding differs by field: prices
// fill 7 places, output and utilisation 8, with two blanks for each missing place and one in
// front. Head counts fill 3 places without the extra blank, so 8 gets four blanks and 120 none.
TEST(Lager, Fenstertext) {
    const TUNParameter p = Firma();
    // Default values are enough here, since the window text has no line with company or year.
    const TPeriodenData d{};
    TLagerBericht bericht(p, d);
    // Columns on screen: Spalte3, Spalte2, Spalte1.
    const std::string soll = Fenstertext({
        X,
        "\t\tMarktbericht\t\t",
        X,
        "\t\t",
        "Preis (DM/m)\t\t     24,50\t\t",
        S,
        "Absatz (Mio. m)\t\t       4,00\t\t",
        S,
        "Marktanteil (%)\t\t     16,67\t\t",
        X,
        "\t\tPersonalbericht\t\t",
        X,
        "\t\t",
        "\t\tVerwaltung\tVertrieb\tFertigung",
        S,
        "Personalanfangsbestand\t    8\t  15\t120",
        "+\tEinstellungen\t    1\t    0\t  10",
        "-\tEntlassungen\t    0\t    3\t    2",
        "-\tFluktuation\t    0\t    0\t    6",
        S,
        "=\tPersonalendbestand\t    9\t  12\t122",
        D,
        "freiw. Sozialleistungen (%)\t \t \t     5,50",
        X,
        "\t\tLagerbericht\t\t",
        X,
        "\t\t",
        "1. MATERIAL\tLagerwert\tEinkaufspreis\tMenge",
        "\t\t(Mio. DM)\t(DM/Spule)\t(Mio.X-Spulen)",
        S,
        "Lageranfangsbestand\t     3,000\t       1,50\t       2,00",
        "+\tEinkauf\t     5,000\t       1,25\t       4,00",
        "-\tVerbrauch\t     4,813\t       1,38\t       3,50",
        S,
        "=\tLagerendbestand\t     3,500\t       1,40\t       2,50",
        D,
        "2. FERTIGPRODUKTE\tLagerwert\tHerstellungs-\tMenge",
        "\t\t(Mio. DM)\taufwand\t(Mio. m)",
        "\t\t\t(DM/m)\t",
        S,
        "Lageranfangsbestand\t     0,000\t       9,99\t       0,00",
        "+\tFertigung / Zukauf\t   40,000\t       8,00\t       5,00",
        "-\tAbsatz\t   32,000\t       8,00\t       4,00",
        S,
        "=\tLagerendbestand\t     8,000\t       8,00\t       1,00",
        X,
        "\t\tFertigungsbericht\t\t",
        X,
        "\t\t",
        "Fertigung (Mio. m)\t\t         5,00\t\t",
        S,
        "Vorhandene Maschinen\t\t      10\t\t",
        "Vorhandenes Personal\t\t    122\t\t",
        S,
        "Maschinenauslastung (%)\t\t       95,50\t\t",
        "Personalauslastung (%)\t\t     100,00\t\t",
        S,
        "\t\t",
        "\t\t",
        "\t\t",
        "\t\t",
    });
    FenstertexteVergleichen(bericht.GetText(), soll);
}

TEST(Lager, Druckbild) {
    const TUNParameter p = Firma();
    TPeriodenData d{};
    // Needed for the heading only, where period 1 appears as 1999 and company 1 as 2.
    d.Periodennummer = 1;
    TLagerBericht bericht(p, d);
    // Returns the same empty time on each call, so the print does not depend on the real clock.
    bericht.Uhr = [] { return Zeitpunkt{}; };
    Zeichenrekorder dc;
    bericht.Print(dc);

    ASSERT_NE(dc.TextSuchen("Unternehmen: 2    Gesch\xE4"
                            "ftsjahr: 1999"),
              nullptr);

    // Start y0 = 200 design units (47); Spalte3 right-aligned at right - 1050
    // (268), Spalte2 at right - 550 (394), Spalte1 at right - 150 (495).
    const Textstelle texte[] = {
        {"Marktbericht", 266, 57, Ausrichtung::Mitte},
        {"Preis (DM/m)", 37, 86, Ausrichtung::Links},  // row 4
        {"     24,50", 268, 86, Ausrichtung::Rechts},
        {"Verwaltung", 268, 185, Ausrichtung::Rechts},  // row 13
        {"Vertrieb", 394, 185, Ausrichtung::Rechts},
        {"Fertigung", 495, 185, Ausrichtung::Rechts},
        {"    8", 268, 209, Ausrichtung::Rechts},        // row 15
        {"Einstellungen", 50, 221, Ausrichtung::Links},  // row 16: first stop
        {"     3,000", 268, 380, Ausrichtung::Rechts},   // row 30
        {"     0,000", 268, 500, Ausrichtung::Rechts},   // row 40
        {"Fertigungsbericht", 266, 570, Ausrichtung::Mitte},
        {"         5,00", 268, 599, Ausrichtung::Rechts},  // row 49
    };
    // Each text in the list occurs in one place on the page. Padding helps: the output of 5,00 has
    // nine blanks in front, the stock receipt of 5,00 only seven.
    dc.TextstellenPruefen(texte);

    // The label stops in their given order, the right-edge ones converted.
    const auto tabtexte = dc.Nur(Art::TabText);
    // Guards the call to back(), which needs at least one element.
    ASSERT_FALSE(tabtexte.empty());
    EXPECT_EQ(tabtexte.back().stopps, (std::vector<int>{50, 268, 394, 495, 441, 441, 442, 442}));

    // Eleven rules and two double rules, the last rule on row 56; rows 57 to
    // 60 paint nothing.
    const auto linien = dc.Nur(Art::Linie);
    // Thirteen marker rows give 11 + 2 x 2 = 15 lines.
    ASSERT_EQ(linien.size(), 15u);
    // Row 56 starts at 683 and its rule lies 3 below. The value depends on the height of each row
    // before it.
    EXPECT_EQ(linien.back().y, 686);
    EXPECT_EQ(dc.Nur(Art::Rahmen).size(), 4u);
    // The last plain text is the value in row 55, so neither the empty rows nor anything else adds
    // text after it.
    EXPECT_EQ(dc.Nur(Art::Text).back().text, "     100,00");
}
