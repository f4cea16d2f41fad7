#pragma once
// How closely a curve is drawn: within the deviation the display asks for,
// but never finer than a ten-thousandth of the curve's own size, so that a
// large curve takes as many segments as a small one (a tenth of a pixel
// where it fills a picture of a thousand pixels) rather than thousands.
#include <algorithm>

namespace vlt::gi {

inline constexpr double kSmallestCurveDeviation = 0.01;  // where the display asks for none
inline constexpr double kCurveDeviationPerSize = 1e-4;

inline double curveDeviation(double asked, double size) {
  const double dev = asked > 0.0 ? asked : kSmallestCurveDeviation;
  return size > 0.0 ? std::max(dev, size * kCurveDeviationPerSize) : dev;
}

}  // namespace vlt::gi
