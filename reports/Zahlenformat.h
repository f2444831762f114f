// Number texts of the reports: amounts with a decimal comma, whole numbers, and
// the left padding that lines numbers up in the window's tab columns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Width of a text in the report font's table, in thousandths of the font size.
// The table is the published advance widths of Helvetica: each digit 556,
// blank 278, comma 278, period 278, minus (hyphen) 333; every other character
// counts as 556. It is part of the core so that padding is the same on every
// machine and in every front end, whatever fonts are installed.
int Textbreite1000(std::string_view text);

// The amount x with stellen decimals (2 or 3; any other request means 3):
// "-" for a negative value, otherwise one blank; then the integer part in plain
// digits (no thousands separator), a decimal comma and exactly stellen
// decimals. Rounds the exact binary value of the float half up, so 2.995f
// (held as 2.99499988...) gives " 2,99". A negative value that rounds to zero
// keeps its "-"; -0.0 is not negative and gives " 0,000".
// A value that is not finite (never produced by the computation, but a damaged
// data file may hold one) gives " n.def." (for negative infinity "-n.def.").
std::string FormatZahl(float x, int stellen);

// Whether x with stellen decimals reads as zero (" 0,000" or "-0,000"): the
// reports' guard for a divisor. A quotient by a divisor that the reports show
// as zero is treated as one by zero, for a rounding leftover of the
// computation (a turnover of 1.25e-6 million DM) would otherwise give a figure
// of ten digits that means nothing.
bool ZeigtNull(float x, int stellen);

// Puts blanks in front of text while it is narrower than n '0' characters
// (widths from Textbreite1000). A text already as wide stays unchanged.
std::string Auffuellen(std::string text, int n);

// The whole number written in decimal, then padded to n digits.
std::string GanzzahlText(uint32_t wert, int n);

// FormatZahl padded to n digits: the form in which the reports store amounts.
inline std::string Betrag(float x, int stellen, int n) { return Auffuellen(FormatZahl(x, stellen), n); }
