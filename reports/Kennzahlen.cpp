// The four key figures of the balance analysis and their school grades.
#include "reports/Kennzahlen.h"

#include <iterator>

#include "model/Zahlen.h"
#include "reports/Zahlenformat.h"

namespace kennzahlen {

using zahlen::alsFloat;
using zahlen::d;

float Cashflow(const TUNParameter& un) {
    const float mitGebaeude = alsFloat(d(un.JahresueberschussVorSteuern) + d(un.AbschreibungGebaeude));
    const float mitMaschinen = alsFloat(d(mitGebaeude) + d(un.AbschreibungMaschinen));
    return alsFloat(d(mitMaschinen) - d(un.Bestandsveraenderungen));
}

// The amounts of million DM are shown with three decimals.
constexpr int kStellen = 3;

float Eigenkapitalquote(const TUNParameter& un) {
    if (ZeigtNull(un.Bilanzsumme, kStellen)) return 0;
    return alsFloat(d(un.Eigenkapital) * 100.0 / d(un.Bilanzsumme));
}

float Schuldentilgungsdauer(const TUNParameter& un, bool& nettoschuldNegativ) {
    const float nettoschuld = alsFloat(d(un.Fremdkapital) - d(un.Kasse));
    nettoschuldNegativ = nettoschuld < 0;
    const float cashflow = Cashflow(un);
    if (ZeigtNull(cashflow, kStellen)) return alsFloat(9999.9);
    return alsFloat(d(nettoschuld) / d(cashflow));
}

float CashflowRate(const TUNParameter& un) {
    if (ZeigtNull(un.Umsatzerloese, kStellen)) return 0;
    return alsFloat(double(Cashflow(un)) * 100.0 / d(un.Umsatzerloese));
}

float Gesamtkapitalrentabilitaet(const TUNParameter& un) {
    if (ZeigtNull(un.Bilanzsumme, kStellen)) return 0;
    const float ergebnis = alsFloat(d(un.JahresueberschussVorSteuern) - d(un.Zinsaufwand));
    return alsFloat(d(ergebnis) * 100.0 / d(un.Bilanzsumme));
}

namespace {

// One row of a grading table: the grade holds while the figure lies on the
// row's side of the threshold.
struct Stufe {
    double Schwelle;
    const char* Note;
};

// The grades from worst to best as every table lists them; a table gives the
// upper threshold of each grade from "6  " to "1- ", "1  " is what remains.
constexpr const char* NotenAufsteigend[] = {"6  ", "5-", "5  ", "5+",  "4-", "4  ", "4+", "3-",
                                            "3  ", "3+", "2-",  "2  ", "2+", "1- ", "1  "};
constexpr int Schwellenzahl = static_cast<int>(std::size(NotenAufsteigend)) - 1;

// Higher is better: the first threshold above the figure names the grade.
std::string AufsteigendBenoten(double wert, const double (&schwellen)[Schwellenzahl]) {
    const double x = alsFloat(wert);
    for (int i = 0; i < Schwellenzahl; ++i)
        if (x < schwellen[i]) return NotenAufsteigend[i];
    return NotenAufsteigend[Schwellenzahl];
}

// The grade spans 5 to 2 of each table are split into a lower quarter, a
// middle half and an upper quarter; the thresholds are the decimal numbers
// the lecturers' grading sheet gives, not the exact fractions.
constexpr double EigenkapitalSchwellen[Schwellenzahl] = {0,     2.5,   7.5,   10, 11.66, 15, 16.66,
                                                         18.33, 21.66, 23.33, 25, 28.33, 30, 31.66};
// The first quarter of the grade-2 span 8.33..10 ends at 8.7475, placed as in
// the other tables.
constexpr double CashflowSchwellen[Schwellenzahl] = {0,     1.25,  3.75, 5,      5.416, 6.25, 6.66,
                                                     7.083, 7.916, 8.33, 8.7475, 9.583, 10,   10.416};
constexpr double RentabilitaetSchwellen[Schwellenzahl] = {0,      2,      6,     8,     8.583,  9.75, 10.33,
                                                          10.916, 12.083, 12.66, 13.25, 14.417, 15,   15.583};
// Lower is better: the grade holds while the period lies strictly above the
// threshold.
constexpr double TilgungsSchwellen[Schwellenzahl] = {30,   25.5, 16.5, 12,   11.25, 9.75, 9,
                                                     8.25, 6.75, 6,    5.25, 3.75,  3,    2.25};

}  // namespace

std::string NoteEigenkapitalquote(double x) { return AufsteigendBenoten(x, EigenkapitalSchwellen); }

std::string NoteCashflowRate(double z) { return AufsteigendBenoten(z, CashflowSchwellen); }

std::string NoteGesamtkapitalrentabilitaet(double r) { return AufsteigendBenoten(r, RentabilitaetSchwellen); }

std::string NoteSchuldentilgungsdauer(double wert, bool nettoschuldNegativ) {
    const double y = alsFloat(wert);
    if (y > TilgungsSchwellen[0]) return NotenAufsteigend[0];
    // A negative period from a negative cash flow on net debt: the debt can
    // never be repaid.
    if (y < 0 && !nettoschuldNegativ) return NotenAufsteigend[0];
    for (int i = 1; i < Schwellenzahl; ++i)
        if (y > TilgungsSchwellen[i]) return NotenAufsteigend[i];
    return NotenAufsteigend[Schwellenzahl];
}

}  // namespace kennzahlen
