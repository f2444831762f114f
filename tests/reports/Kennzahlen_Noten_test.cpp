// The school grades of the four key figures at every boundary of their tables.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "reports/Kennzahlen.h"

namespace {

enum class Tabelle { Eigenkapital, Tilgung, Cashflow, Rentabilitaet };

const char* Name(Tabelle t) {
    switch (t) {
        case Tabelle::Eigenkapital: return "Eigenkapitalquote";
        case Tabelle::Tilgung: return "Schuldentilgungsdauer";
        case Tabelle::Cashflow: return "CashflowRate";
        case Tabelle::Rentabilitaet: return "Gesamtkapitalrentabilitaet";
    }
    return "";
}

std::string Benoten(Tabelle t, float wert) {
    switch (t) {
        case Tabelle::Eigenkapital: return kennzahlen::NoteEigenkapitalquote(wert);
        case Tabelle::Tilgung: return kennzahlen::NoteSchuldentilgungsdauer(wert, false);
        case Tabelle::Cashflow: return kennzahlen::NoteCashflowRate(wert);
        case Tabelle::Rentabilitaet: return kennzahlen::NoteGesamtkapitalrentabilitaet(wert);
    }
    return "";
}

// One threshold of a table: the grade of the float just on the near side and
// of the float just across it. For the three "higher is better" tables the
// near side is below the threshold (x < s); for the repayment period it is at
// or below (y > s is across).
struct Grenze {
    Tabelle tabelle;
    double schwelle;
    const char* diesseits;
    const char* jenseits;
};

const std::vector<Grenze> Grenzen = {
    {Tabelle::Eigenkapital, 0, "6  ", "5-"},
    {Tabelle::Eigenkapital, 2.5, "5-", "5  "},
    {Tabelle::Eigenkapital, 7.5, "5  ", "5+"},
    {Tabelle::Eigenkapital, 10, "5+", "4-"},
    {Tabelle::Eigenkapital, 11.66, "4-", "4  "},
    {Tabelle::Eigenkapital, 15, "4  ", "4+"},
    {Tabelle::Eigenkapital, 16.66, "4+", "3-"},
    {Tabelle::Eigenkapital, 18.33, "3-", "3  "},
    {Tabelle::Eigenkapital, 21.66, "3  ", "3+"},
    {Tabelle::Eigenkapital, 23.33, "3+", "2-"},
    {Tabelle::Eigenkapital, 25, "2-", "2  "},
    {Tabelle::Eigenkapital, 28.33, "2  ", "2+"},
    {Tabelle::Eigenkapital, 30, "2+", "1- "},
    {Tabelle::Eigenkapital, 31.66, "1- ", "1  "},

    {Tabelle::Tilgung, 30, "5-", "6  "},
    {Tabelle::Tilgung, 25.5, "5  ", "5-"},
    {Tabelle::Tilgung, 16.5, "5+", "5  "},
    {Tabelle::Tilgung, 12, "4-", "5+"},
    {Tabelle::Tilgung, 11.25, "4  ", "4-"},
    {Tabelle::Tilgung, 9.75, "4+", "4  "},
    {Tabelle::Tilgung, 9, "3-", "4+"},
    {Tabelle::Tilgung, 8.25, "3  ", "3-"},
    {Tabelle::Tilgung, 6.75, "3+", "3  "},
    {Tabelle::Tilgung, 6, "2-", "3+"},
    {Tabelle::Tilgung, 5.25, "2  ", "2-"},
    {Tabelle::Tilgung, 3.75, "2+", "2  "},
    {Tabelle::Tilgung, 3, "1- ", "2+"},
    {Tabelle::Tilgung, 2.25, "1  ", "1- "},

    {Tabelle::Cashflow, 0, "6  ", "5-"},
    {Tabelle::Cashflow, 1.25, "5-", "5  "},
    {Tabelle::Cashflow, 3.75, "5  ", "5+"},
    {Tabelle::Cashflow, 5, "5+", "4-"},
    {Tabelle::Cashflow, 5.416, "4-", "4  "},
    {Tabelle::Cashflow, 6.25, "4  ", "4+"},
    {Tabelle::Cashflow, 6.66, "4+", "3-"},
    {Tabelle::Cashflow, 7.083, "3-", "3  "},
    {Tabelle::Cashflow, 7.916, "3  ", "3+"},
    {Tabelle::Cashflow, 8.33, "3+", "2-"},
    {Tabelle::Cashflow, 8.7475, "2-", "2  "},
    {Tabelle::Cashflow, 9.583, "2  ", "2+"},
    {Tabelle::Cashflow, 10, "2+", "1- "},
    {Tabelle::Cashflow, 10.416, "1- ", "1  "},

    {Tabelle::Rentabilitaet, 0, "6  ", "5-"},
    {Tabelle::Rentabilitaet, 2, "5-", "5  "},
    {Tabelle::Rentabilitaet, 6, "5  ", "5+"},
    {Tabelle::Rentabilitaet, 8, "5+", "4-"},
    {Tabelle::Rentabilitaet, 8.583, "4-", "4  "},
    {Tabelle::Rentabilitaet, 9.75, "4  ", "4+"},
    {Tabelle::Rentabilitaet, 10.33, "4+", "3-"},
    {Tabelle::Rentabilitaet, 10.916, "3-", "3  "},
    {Tabelle::Rentabilitaet, 12.083, "3  ", "3+"},
    {Tabelle::Rentabilitaet, 12.66, "3+", "2-"},
    {Tabelle::Rentabilitaet, 13.25, "2-", "2  "},
    {Tabelle::Rentabilitaet, 14.417, "2  ", "2+"},
    {Tabelle::Rentabilitaet, 15, "2+", "1- "},
    {Tabelle::Rentabilitaet, 15.583, "1- ", "1  "},
};

constexpr float Unendlich = std::numeric_limits<float>::infinity();

}  // namespace

// Each threshold is probed with the two neighbouring 32-bit floats that
// straddle the decimal threshold, so both the strictness of the comparison
// and the comparison of the float against the exact decimal show.
TEST(KennzahlenNoten, JedeGrenzeDerVierTabellen) {
    for (const Grenze& g : Grenzen) {
        SCOPED_TRACE(std::string(Name(g.tabelle)) + " at " + std::to_string(g.schwelle));
        const float naechste = static_cast<float>(g.schwelle);
        float diesseits, jenseits;
        const bool nahSeiteEinschliesslich = g.tabelle == Tabelle::Tilgung;  // y <= s stays
        const bool naechsteDiesseits =
            nahSeiteEinschliesslich ? double(naechste) <= g.schwelle : double(naechste) < g.schwelle;
        if (naechsteDiesseits) {
            diesseits = naechste;
            jenseits = std::nextafter(naechste, Unendlich);
        } else {
            jenseits = naechste;
            diesseits = std::nextafter(naechste, -Unendlich);
        }
        EXPECT_EQ(Benoten(g.tabelle, diesseits), g.diesseits);
        EXPECT_EQ(Benoten(g.tabelle, jenseits), g.jenseits);
    }
}

// The cases the lecturers name: exact decimal inputs and the sign rule of the
// repayment period.
TEST(KennzahlenNoten, BenannteFaelle) {
    EXPECT_EQ(kennzahlen::NoteEigenkapitalquote(10), "4-");
    EXPECT_EQ(kennzahlen::NoteEigenkapitalquote(11.66f), "4-");  // 11.66f lies below 11.66
    EXPECT_EQ(kennzahlen::NoteEigenkapitalquote(11.66), "4-");   // rounded to a float first
    EXPECT_EQ(kennzahlen::NoteEigenkapitalquote(-0.01), "6  ");
    EXPECT_EQ(kennzahlen::NoteEigenkapitalquote(0), "5-");
    EXPECT_EQ(kennzahlen::NoteGesamtkapitalrentabilitaet(0), "5-");
    EXPECT_EQ(kennzahlen::NoteSchuldentilgungsdauer(3, false), "1- ");
    EXPECT_EQ(kennzahlen::NoteSchuldentilgungsdauer(9999.9, false), "6  ");
    EXPECT_EQ(kennzahlen::NoteSchuldentilgungsdauer(9999.9, true), "6  ");
    // More cash than debt with a positive cash flow: nothing to repay.
    EXPECT_EQ(kennzahlen::NoteSchuldentilgungsdauer(-2, true), "1  ");
    // Net debt with a negative cash flow: never repaid.
    EXPECT_EQ(kennzahlen::NoteSchuldentilgungsdauer(-2, false), "6  ");
}
