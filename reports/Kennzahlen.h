// The four key figures of the balance analysis and their school grades.
#pragma once

#include <string>

#include "model/TUNParameter.h"

namespace kennzahlen {

// The figures of one company in one period, computed from its financial
// results. Every intermediate sum is rounded to a 32-bit float, as the stored
// fields are; each quotient is formed in double and stored as a float.
// No figure divides by zero: the three percentages are 0 on a zero divisor,
// the repayment period is 9999.9 years on a zero cash flow. A divisor that
// the reports show as zero (below 0.0005 million DM, ZeigtNull) counts as
// zero.

// Profit before taxes plus depreciation on buildings and machines, minus the
// stock increase, in million DM.
float Cashflow(const TUNParameter& un);

// Equity in percent of the balance sheet total.
float Eigenkapitalquote(const TUNParameter& un);

// Years the cash flow needs to pay back the net debt (debt capital minus cash).
// nettoschuldNegativ is set when the cash exceeds the debt capital.
float Schuldentilgungsdauer(const TUNParameter& un, bool& nettoschuldNegativ);

// Cash flow in percent of the turnover.
float CashflowRate(const TUNParameter& un);

// Profit before taxes minus the interest expense, in percent of the balance
// sheet total.
float Gesamtkapitalrentabilitaet(const TUNParameter& un);

// The grades "1  " (best) to "6  " (worst) with their nuances, as printed
// (trailing blanks included). Each function rounds its figure to a 32-bit
// float and compares it unchanged with decimal thresholds held in double, so
// a figure of 11.66f (slightly less than 11.66) still lies below 11.66.
std::string NoteEigenkapitalquote(double x);
// The lower the better; a negative period counts as the best grade when the
// company holds more cash than debt, and as the worst when it has net debt.
std::string NoteSchuldentilgungsdauer(double y, bool nettoschuldNegativ);
std::string NoteCashflowRate(double z);
std::string NoteGesamtkapitalrentabilitaet(double r);

}  // namespace kennzahlen
