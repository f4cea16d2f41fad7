#pragma once
// The angles, tolerances and unset values the module's geometry and drawing
// code works with, once for all of its sources: a source names the ones it
// uses in its file-local namespace with a using-declaration, so that the
// sources compiled in one unit share them instead of each defining its own.
#include "ge/acge.h"
#include "vltbase/gl.h"

namespace vlt::rebar::constants {

inline constexpr double kPi = AcGe::kPi;
inline constexpr double kHalfPi = AcGe::kHalfPi;
inline constexpr double kQuarterPi = 0.25 * AcGe::kPi;
inline constexpr double kTwoPi = AcGe::k2Pi;
// The full turn as the objects' checks name it in their messages.
inline constexpr double M_2PI = kTwoPi;

// The module's tolerance of lengths and angles, and the spellings of it
// rounded to seven and to three digits that older code compares with.
inline constexpr double kTolerance = 2.220446049250313e-10;
inline constexpr double kTolerance7Digits = 2.220446e-10;
inline constexpr double kTolerance3Digits = 2.22e-10;

// A length, size or value not set (minus the largest float), and the test
// for it.
inline constexpr double kUnsetLength = -3.4028234663852886e+38;
inline bool isUnset(double value) { return EQUAL(value, kUnsetLength, GL_EPS); }

// What a part length that is rounded down loses less than half a step.
inline constexpr double kRoundDownSlack = 0.00011920928955078125;

static_assert(kHalfPi == 1.5707963267948966 && kQuarterPi == 0.7853981633974483 && kTwoPi == 6.283185307179586 &&
              kPi == 3.141592653589793);

}  // namespace vlt::rebar::constants
