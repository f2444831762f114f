// Number rules of the financial accounting beyond the shared ones of
// model/Zahlen.h: products and quotients of the unsigned fields, and counts
// derived from amounts. Every helper is named at its call, so the rounding
// stays visible.
#pragma once

#include <cstdint>
#include <limits>

#include "model/Zahlen.h"

namespace fibu {

// Product of two unsigned fields. The accounts form it in 32-bit unsigned
// arithmetic, which is exact for every realistic figure; the double product is
// the same number there (exact below 2^53) and stays right when a nine-digit
// input would make the 32-bit product wrap (a billion workers must not cost a
// few DM).
inline double produkt(uint64_t a, uint64_t b) { return static_cast<double>(a) * static_cast<double>(b); }

// Integer division of two unsigned fields, remainder dropped. A life or rate
// of 0 entered by the game leader gives 0 (no depreciation) instead of a
// division by zero.
inline uint64_t quotient(uint64_t a, uint64_t b) { return b == 0 ? 0 : a / b; }

// A count derived from an amount (staff, extensions, turnover): cut toward
// zero, never below 0 and never beyond the range of the 32-bit field.
inline uint32_t anzahl(double x) {
    if (!(x > 0.0)) return 0;
    const double t = zahlen::trunc(x);
    if (t >= static_cast<double>(std::numeric_limits<uint32_t>::max())) return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(t);
}

// Adding to a count field without wrapping.
inline uint32_t summe(uint64_t a, uint64_t b) {
    const uint64_t s = a + b;
    return s > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max() : static_cast<uint32_t>(s);
}

// The sum of a per-period table over the purchase years 0 to periodenindex.
template <typename T>
inline uint64_t tabellensumme(const T (&tabelle)[8], int periodenindex) {
    uint64_t s = 0;
    for (int k = 0; k <= periodenindex; ++k) s += tabelle[k];
    return s;
}

}  // namespace fibu
