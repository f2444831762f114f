// The texts of the debrief's measures: German number format, grades as
// numbers and back, the export's exact figures.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "spiel/Eingabefelder.h"
#include "spiel/Messgroessen.h"

namespace {

const Messgroesse& G(const char* name) { return *MessgroesseSuchen(name); }

}  // namespace

TEST(Messgroessen, Texte) {
    const struct {
        const char* Groesse;
        double Wert;
        const char* Anzeige;
        const char* Export;
    } faelle[] = {
        {"Preis", 1234.5678f, "1.234,57", "1234,5677"},
        {"Preis", -1234567.5, "-1.234.567,50", "-1234567,5"},
        {"Preis", 999.994f, "999,99", "999,994"},
        {"Preis", 2.995f, "2,99", "2,995"},  // the reports' rounding of 2.99499988
        {"Preis", -0.001f, "-0,00", "-0,001"},
        {"Preis", std::numeric_limits<double>::quiet_NaN(), "n.def.", "n.def."},
        // Amounts in Mio. DM with the three decimals of the reports.
        {"Umsatz", 1234.5678f, "1.234,568", "1234,5677"},
        {"Kasse", -0.0004f, "-0,000", "-0,0004"},
        {"Durchschnittsnote", 73 / 40.0, "1,825", "1,825"},
        {"Maschinen", 1234, "1.234", "1234"},
        {"NoteCashflowRate", 1.7, "2+", "2+"},
        {"NoteCashflowRate", 5.3, "5-", "5-"},
        {"NoteCashflowRate", 6.0, "6", "6"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.Groesse) + " " + f.Anzeige);
        EXPECT_EQ(Anzeigetext(G(f.Groesse), f.Wert), f.Anzeige);
        EXPECT_EQ(Exporttext(G(f.Groesse), f.Wert), f.Export);
    }
    EXPECT_EQ(Zahltext(12500, 0), "12.500");
    EXPECT_EQ(Zahltext(-0.004, 2), "0,00");
    EXPECT_EQ(Zahltext(0.25, 1), "0,3");
    EXPECT_EQ(Zahltext(2.675, 2), "2,68");  // as written, though the double lies a little below
    EXPECT_EQ(Zahltext(9.995, 2), "10,00");
    EXPECT_EQ(Zahltext(999999.5, 0), "1.000.000");
    EXPECT_EQ(Spaltenkopf(G("Preis")), "Preis (DM/m)");
    EXPECT_EQ(Spaltenkopf(G("NoteEigenkapitalquote")), "Note Eigenkapitalquote");
}

TEST(Messgroessen, NotenAlsZahlen) {
    const struct {
        const char* Text;
        double Wert;
        const char* Zurueck;
    } noten[] = {{"1  ", 1.0, "1"}, {"1- ", 1.3, "1-"}, {"2+", 1.7, "2+"}, {"2  ", 2.0, "2"},
                 {"4-", 4.3, "4-"}, {"5+", 4.7, "5+"},  {"5-", 5.3, "5-"}, {"6  ", 6.0, "6"}};
    for (const auto& n : noten) {
        SCOPED_TRACE(n.Text);
        EXPECT_DOUBLE_EQ(Notenwert(n.Text), n.Wert);
        EXPECT_EQ(Notentext(n.Wert), n.Zurueck);
    }
    EXPECT_EQ(Notenwert("7"), 0);
    EXPECT_EQ(Notenwert("2*"), 0);
}

TEST(Messgroessen, NamenEindeutigUndAsciiUndSuchbar) {
    std::set<std::string> namen;
    for (const Messgroesse& m : Messgroessen()) {
        EXPECT_TRUE(namen.insert(std::string(m.Name)).second) << m.Name;
        for (char z : m.Name) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(z))) << m.Name;
        EXPECT_EQ(MessgroesseSuchen(m.Name), &m);
        EXPECT_EQ(&Messgroessen()[Messindex(m)], &m);
    }
    EXPECT_EQ(MessgroesseSuchen("gewinnkumuliert"), &G("GewinnKumuliert"));
    EXPECT_EQ(MessgroesseSuchen("Gewinn"), nullptr);
}

// The game leader's inputs of a closed period are not in its records any
// more (closing puts the next period's defaults in their place), so no
// measure reports one, and none may bear such an input's name: the market's
// volume as it came about is not the volume the game leader set.
TEST(Messgroessen, KeinNameEinerEingabeDerSpielleitung) {
    for (const Eingabefeld& e : SLEingaben()) EXPECT_EQ(MessgroesseSuchen(e.Name), nullptr) << e.Name;
}
