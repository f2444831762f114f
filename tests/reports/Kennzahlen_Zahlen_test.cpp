// The four key figures of one company record, with their zero-divisor guards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/Kennzahlen.h"

namespace {

// One table row: the inputs copied into a record, then the results expected for it. Faelle fills
// the members by position, and since nearly all are floats, swapping two of them here without
// changing the rows would compile and test the wrong fields.
struct Fall {
    const char* name;
    // record fields
    float Eigenkapital, Fremdkapital, Bilanzsumme, Kasse, Umsatzerloese, Bestandsveraenderungen, AbschreibungGebaeude,
        AbschreibungMaschinen, Zinsaufwand, JahresueberschussVorSteuern;
    // expected figures
    float cashflow, eigenkapitalquote, tilgungsdauer;
    // Follows the sign of the net debt, not of the quotient: 30 / -10 = -3 expects false, while
    // (10 - 30) / 5 = -4 expects true.
    bool nettoschuldNegativ;
    float cashflowRate, rentabilitaet;
};

const std::vector<Fall> Faelle = {
    // cash flow 3 + 1 + 2 - 1 = 5; net debt 40 - 10 = 30
    {"gewoehnlich", 25, 40, 100, 10, 50, 1, 1, 2, 1, 3, 5, 25, 6, false, 10, 2},
    {"ohne Bilanzsumme und Umsatz", 25, 40, 0, 10, 0, 1, 1, 2, 1, 3, 5, 0, 6, false, 0, 0},
    {"Cashflow null", 25, 40, 100, 10, 50, 0, 1, 2, 1, -3, 0, 25, 9999.9f, false, 0, -4},
    {"mehr Kasse als Schulden", 25, 10, 100, 30, 50, 1, 1, 2, 1, 3, 5, 25, -4, true, 10, 2},
    // Divisors the reports show as zero ("0,000" million DM) count as zero:
    // a turnover that is a rounding leftover gives no rate of ten digits.
    {"Umsatz und Bilanzsumme als Rundungsrest", 0, 0, 0.0004f, 0, 1.25e-6f, 0, 1, 2, 1, 3, 6, 0, 0, false, 0, 0},
    {"Cashflow als Rundungsrest", 25, 40, 100, 10, 50, 0, 0, 0, 0, 0.0004f, 0.0004f, 25, 9999.9f, false, 0.0008f,
     0.0004f},
    {"negativer Cashflow bei Nettoschuld", -5, 40, 100, 10, 50, 2, 1, 1, 1, -10, -10, -5, -3, false, -20, -11},
    // 2^24 + 1 rounds back to 2^24 at each of the two additions; one sum in
    // double would give 2^24 + 2.
    {"Zwischensummen als float", 0, 0, 0, 0, 0, 0, 1, 1, 0, 16777216, 16777216, 0, 0, false, 0, 0},
};

}  // namespace

TEST(Kennzahlen, AusEinemDatensatz) {
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.name);
        // A fresh record for each case, so no field carries over from the row before. The braces
        // matter: with round ones the line would declare a function.
        TUNParameter un(LeerFuerLeser{});
        un.Eigenkapital = f.Eigenkapital;
        un.Fremdkapital = f.Fremdkapital;
        un.Bilanzsumme = f.Bilanzsumme;
        un.Kasse = f.Kasse;
        un.Umsatzerloese = f.Umsatzerloese;
        un.Bestandsveraenderungen = f.Bestandsveraenderungen;
        un.AbschreibungGebaeude = f.AbschreibungGebaeude;
        un.AbschreibungMaschinen = f.AbschreibungMaschinen;
        un.Zinsaufwand = f.Zinsaufwand;
        un.JahresueberschussVorSteuern = f.JahresueberschussVorSteuern;
        // Starts as the opposite of the expected flag, so the check below fails if
        // Schuldentilgungsdauer leaves it unwritten. That call must therefore come before the
        // comparison.
        bool negativ = !f.nettoschuldNegativ;
        EXPECT_EQ(kennzahlen::Cashflow(un), f.cashflow);
        EXPECT_EQ(kennzahlen::Eigenkapitalquote(un), f.eigenkapitalquote);
        EXPECT_EQ(kennzahlen::Schuldentilgungsdauer(un, negativ), f.tilgungsdauer);
        EXPECT_EQ(negativ, f.nettoschuldNegativ);
        EXPECT_EQ(kennzahlen::CashflowRate(un), f.cashflowRate);
        EXPECT_EQ(kennzahlen::Gesamtkapitalrentabilitaet(un), f.rentabilitaet);
    }
}
