/*
 * Walks curves by distance along them and hands evenly spaced points to a callback. Both walkers
 * get the end distances from distanceRange, turn a length into a step count through stepsOf, and
 * then visit stations 0 to n. No state is kept between calls.
 */
#include "symbols/linkfans.h"

#include "db/dbcurve.h"
#include "vltbase/drawncount.h"

#include <algorithm>
#include <cmath>

namespace vlt::be::fans {
namespace {

int stepsOf(double length, double step) { return vlt::draw::drawnCount(length, step, 2); }

}  // namespace

void distanceRange(const AcDbCurve& curve, double& from, double& to) {
  double start = 0.0;
  double end = 0.0;
  from = to = 0.0;
  if (curve.getStartParam(start) != Acad::eOk || curve.getEndParam(end) != Acad::eOk) return;
  curve.getDistAtParam(start, from);
  curve.getDistAtParam(end, to);
}

void forEachFanStation(const AcDbCurve& line, double step, const std::function<void(const AcGePoint3d&)>& fn) {
  double d0 = 0.0;
  double d1 = 0.0;
  distanceRange(line, d0, d1);
  const double length = std::fabs(d1 - d0);
  const int n = stepsOf(length, step);
  for (int k = 0; k <= n; ++k) {
    AcGePoint3d at;
    // Length 10 with step 3 gives n = 3 and stations 0, 3.33, 6.67 and 10 beyond d0. The minimum
    // of 2 keeps the divisor from being zero, even for a zero length.
    if (line.getPointAtDist(d0 + k * length / n, at) == Acad::eOk) fn(at);
  }
}

void forEachLadderRung(const AcDbCurve& first, const AcDbCurve& second, double step,
                       const std::function<void(const AcGePoint3d&, const AcGePoint3d&)>& fn) {
  double d0 = 0.0;
  double d1 = 0.0;
  double e0 = 0.0;
  double e1 = 0.0;
  distanceRange(first, d0, d1);
  distanceRange(second, e0, e1);
  const double l1 = std::fabs(d1 - d0);
  const double l2 = std::fabs(e1 - e0);
  // One count for both lines keeps the rungs paired: lengths 10 and 6 with step 2 give n = 4,
  // spaced 2.5 and 1.5.
  const int n = stepsOf((l1 + l2) / 2.0, step);
  for (int k = 0; k <= n; ++k) {
    AcGePoint3d a;
    AcGePoint3d b;
    if (first.getPointAtDist(d0 + k * l1 / n, a) == Acad::eOk && second.getPointAtDist(e0 + k * l2 / n, b) == Acad::eOk)
      fn(a, b);
  }
}

}  // namespace vlt::be::fans
