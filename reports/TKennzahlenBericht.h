// The game leader's report "Bilanzanalyse und Bilanzkritik": four key figures
// with school grades for every company in every period so far.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/TPeriodenData.h"
#include "model/TSLParameter.h"
#include "model/TUNParameter.h"
#include "reports/TBericht.h"

// Financial stability (equity ratio, debt repayment period) and earnings
// (cash-flow rate, return on total capital) from the company records of the
// periods 0 .. n-1, each figure followed by " => " and its grade
// (reports/Kennzahlen.h). A block per period: one line per company, the first
// with the year label, then a rule.
// The company records of one period slot, by company index; nullptr for a
// company the slot does not hold.
using Periodenfirmen = std::array<const TUNParameter*, 6>;

class TKennzahlenBericht : public TSLBerichte {
public:
    static constexpr std::size_t Zeilenzahl = 60;
    static constexpr std::size_t Spaltenzahl = 5;

    // perioden: the company records of the period slots in period order
    // (index 0 = initial situation); the first n (1..7) are listed for m
    // companies (1..6). The records must outlive the report.
    TKennzahlenBericht(const TSLParameter& sl, std::vector<Periodenfirmen> perioden, const TPeriodenData& daten, int m,
                       int n);

    // Column 0 of each line, then the four cells with a tab before each when
    // the line has cells.
    std::string GetText() const override;
    void Print(Zeichenflaeche& dc) override;

    // The key figures of company c in period k (see reports/Kennzahlen.h).
    float Cashflow(int k, int c) const;
    float Eigenkapitalquote(int k, int c) const;
    float Schuldentilgungsdauer(int k, int c, bool& nettoschuldNegativ) const;
    float CashflowRate(int k, int c) const;
    float Gesamtkapitalrentabilitaet(int k, int c) const;
    std::string NoteEigenkapitalquote(int k, int c) const;
    std::string NoteSchuldentilgungsdauer(int k, int c) const;
    std::string NoteCashflowRate(int k, int c) const;
    std::string NoteGesamtkapitalrentabilitaet(int k, int c) const;

    // [line][column]: column 0 the line's own text, 1..4 the key-figure cells.
    std::array<std::array<std::string, Spaltenzahl>, Zeilenzahl + 1> Text;

private:
    const TUNParameter& Firma(int k, int c) const;
    std::vector<Periodenfirmen> Perioden;
};
