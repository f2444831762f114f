// The rounding rules of the computation, visible at every call.
#pragma once

#include <cmath>

namespace runden {

// Storing a result into a 32-bit float field: rounds the double to the nearest
// single-precision value. Every engine result passes through this before a
// later step reads it.
inline float alsFloat(double x) { return static_cast<float>(x); }

// Half up to six decimals.
inline double round6(double x) { return std::floor(x * 1000000.0 + 0.5) / 1000000.0; }

// Cut toward zero to a whole number.
inline double trunc(double x) { return std::trunc(x); }

inline double ceil(double x) { return std::ceil(x); }

// Whole Pfennig, rounded up.
inline double ceil2(double x) { return std::ceil(x * 100.0) * 0.01; }

}  // namespace runden
