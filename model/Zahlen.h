// The number rules of the computation and the reports: storing a result into
// a 32-bit float field, promotion of an operand to double, and the roundings
// of the formulas. Every helper is named at its call, so the rule stays
// visible where a figure is made.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace zahlen {

// Promotion of an operand to double, written at every operand of a formula:
// float*float and unsigned*float would otherwise be computed in single
// precision (100 machines times 0.7 persons must give 69.99999... as in
// double, not exactly 70).
inline double d(float x) { return static_cast<double>(x); }
inline double d(uint32_t x) { return static_cast<double>(x); }
inline double d(uint64_t x) { return static_cast<double>(x); }
inline double d(int32_t x) { return static_cast<double>(x); }
inline double d(int64_t x) { return static_cast<double>(x); }

// Rounds the double to the nearest single-precision value (ties to even), with
// nothing else done. The reports store their own sums and quotients of record
// figures with it.
inline float alsFloat(double x) { return static_cast<float>(x); }

// Storing an engine result into its 32-bit float field: rounds to the nearest
// single-precision value like alsFloat. The inputs accept any nine-digit
// number, so an absurd decision could leave the float range: such a value is
// kept at the largest float of its sign instead of becoming infinite, and a
// value without meaning (never produced by the steps, which guard their
// divisions) is stored as 0.
inline float feld(double x) {
    if (std::isnan(x)) return 0.0f;
    constexpr double grenze = std::numeric_limits<float>::max();
    if (x > grenze) return std::numeric_limits<float>::max();
    if (x < -grenze) return -std::numeric_limits<float>::max();
    return alsFloat(x);
}

// Half up to six decimals: floor(x * 10^6 + 0.5) / 10^6.
inline double round6(double x) { return std::floor(x * 1000000.0 + 0.5) / 1000000.0; }

// Cut toward zero to a whole number.
inline double trunc(double x) { return std::trunc(x); }

// Up to the next whole number.
inline double ceil(double x) { return std::ceil(x); }

// Up to whole Pfennig: ceil(x * 100) * 0.01.
inline double ceil2(double x) { return std::ceil(x * 100.0) * 0.01; }

}  // namespace zahlen
