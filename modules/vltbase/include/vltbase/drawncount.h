#pragma once
// How many pieces a symbol draws along a length (stations, springs, hatch
// lines, coils): one per whole step, bounded, so that a line with one huge
// or broken coordinate draws a bounded symbol rather than running away.
#include <cmath>

namespace vlt::draw {

// The most pieces one symbol draws along one length.
inline constexpr int kMostDrawnPieces = 10000;

// The whole steps in length, at least `least` and at most `most` (an
// infinite count gives `most`, one that is no number `least`): the
// conversion to int is never out of range.
inline int drawnCount(double length, double step, int least, int most = kMostDrawnPieces) {
  const double n = std::floor(length / step);
  if (std::isnan(n) || n < static_cast<double>(least)) return least;
  if (n >= static_cast<double>(most)) return most;  // an infinite count too
  return static_cast<int>(n);
}

}  // namespace vlt::draw
