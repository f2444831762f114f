// Numbers from value texts: the leading number of an INI value or of a value a
// user typed, converted the same way in every part of the system.
#pragma once

#include <cstdint>
#include <string_view>

// The decimal number at the start of text: leading blanks skipped, then an
// optional sign, digits, an optional decimal point with fraction and an
// optional exponent ("e" or "E", optional sign, digits). Anything after the
// number is ignored; a text that does not start with a number gives 0. Only
// this decimal form counts: "0x10" gives 0, "inf" and "nan" give 0. The point
// is always the decimal separator, whatever the locale. The number is rounded
// to double and then to float, as a record field receives it; a number beyond
// the float range gives the largest float of its sign, one below the double
// range a zero of its sign.
float DezimalWert(std::string_view text);

// The integer at the start of text: leading blanks skipped, an optional "+" or
// "-", then decimal digits up to the first other character ("12.9" gives 12,
// "1000000.0" gives 1000000); no digits give 0. A digit string beyond 32 bits
// wraps modulo 2^32 (so "4294967295" gives -1, whose bits an unsigned field
// keeps as 4294967295). An INI value is at most 16 characters long, so this
// only concerns values with ten or more digits.
int32_t GanzzahlWert(std::string_view text);
