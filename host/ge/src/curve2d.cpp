/*
 * Supplies numeric defaults for plane curves, built on little more than a curve's interval and its
 * evaluation. Nearest-point queries run from searchRange through closestParam to paramOf, and
 * isOn, closestPointTo and distanceTo build on that result. Lengths, samples, splits and boxes go
 * to the shared templates in g. A curve type with an exact answer can replace a step, and the
 * methods that call that step then profit from it if it is virtual.
 */
#include "ge/curve2d.h"

#include <cmath>

#include "curve_generic.h"
#include "ge/line2d.h"

namespace g = vlt::ge::detail;

void AcGeCurve2d::getInterval(AcGeInterval& interval, AcGePoint2d& start, AcGePoint2d& end) const {
  getInterval(interval);
  // Only a bounded end is written; for an unbounded one the caller's point keeps its old value.
  if (interval.isBoundedBelow()) start = evalPoint(interval.lowerBound());
  if (interval.isBoundedAbove()) end = evalPoint(interval.upperBound());
}

// By default no new interval is accepted, and getSplitCurves then returns two null pieces, since
// it works by narrowing copies.
bool AcGeCurve2d::setInterval(const AcGeInterval&) { return false; }

bool AcGeCurve2d::isBounded() const {
  AcGeInterval iv;
  getInterval(iv);
  return iv.isBounded();
}

bool AcGeCurve2d::isPeriodic(double& period) const {
  period = 0.0;
  return false;
}

void AcGeCurve2d::searchRange(double& lo, double& hi) const { g::searchRange(*this, lo, hi); }

double AcGeCurve2d::closestParam(const AcGePoint2d& p, double lo, double hi) const {
  return g::closestParam(*this, p, lo, hi);
}

double AcGeCurve2d::paramOf(const AcGePoint2d& p, const AcGeTol&) const {
  double lo, hi;
  // An unbounded side is cut off at 1e6: a curve without bounds is searched over -1e6..1e6, one
  // bounded only below at 5 over 5..1000005. The result is the best of a coarse scan refined by
  // golden section, not an exact solution.
  searchRange(lo, hi);
  return closestParam(p, lo, hi);
}

bool AcGeCurve2d::isOn(const AcGePoint2d& p, const AcGeTol& tol) const {
  double t;
  return isOn(p, t, tol);
}

bool AcGeCurve2d::isOn(const AcGePoint2d& p, double& param, const AcGeTol& tol) const {
  const double t = paramOf(p, tol);
  // If the nearest point is not within tol, no other is taken to be. The caller's param is written
  // only on success.
  if (!evalPoint(t).isEqualTo(p, tol)) return false;
  param = t;
  return true;
}

bool AcGeCurve2d::isOn(double param, const AcGeTol&) const {
  AcGeInterval iv;
  getInterval(iv);
  // This overload takes a parameter, not a point, and checks it against the interval without
  // evaluating the curve.
  return iv.contains(param);
}

AcGePoint2d AcGeCurve2d::closestPointTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  return evalPoint(paramOf(p, tol));
}

AcGePoint2d AcGeCurve2d::closestPointTo(const AcGeCurve2d& other, AcGePoint2d& pntOnOther,
                                        const AcGeTol& tol) const {
  // This curve is scanned in 32 steps, with the other asked for its nearest point each time, so
  // swapping the two curves may give a slightly different result.
  return g::closestPointToCurve(*this, other, pntOnOther, tol);
}

double AcGeCurve2d::distanceTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  return p.distanceTo(closestPointTo(p, tol));
}

double AcGeCurve2d::distanceTo(const AcGeCurve2d& other, const AcGeTol& tol) const {
  AcGePoint2d q;
  const AcGePoint2d p = closestPointTo(other, q, tol);
  return p.distanceTo(q);
}

double AcGeCurve2d::length(double fromParam, double toParam, double tol) const {
  return g::arcLength<AcGeCurve2d, AcGeVector2dArray>(*this, fromParam, toParam, tol);
}

double AcGeCurve2d::paramAtLength(double datumParam, double len, bool posParamDir, double tol) const {
  // A length of zero or less returns datumParam, and one that reaches past the curve returns the
  // end of the search range in that direction.
  return g::paramAtLength<AcGeCurve2d, AcGeVector2dArray>(*this, datumParam, len, posParamDir, tol);
}

void AcGeCurve2d::getSamplePoints(int numSample, AcGePoint2dArray& points) const {
  AcGeDoubleArray params;
  getSamplePoints(numSample, points, params);
}

void AcGeCurve2d::getSamplePoints(int numSample, AcGePoint2dArray& points, AcGeDoubleArray& params) const {
  // The samples are even in parameter, not in distance along the curve.
  g::evenSamples(*this, numSample, points, params);
}

void AcGeCurve2d::getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint2dArray& points,
                                  AcGeDoubleArray& params) const {
  // The range starts as 8 pieces that are halved where needed, so at least 9 points result. An
  // approxEps of zero or less is replaced by 1e-3.
  g::chordSample<AcGeCurve2d, AcGePoint2d>(*this, fromParam, toParam, approxEps, points, params);
}

void AcGeCurve2d::getSplitCurves(double param, AcGeCurve2d*& piece1, AcGeCurve2d*& piece2) const {
  g::splitByInterval(*this, param, piece1, piece2);
}

bool AcGeCurve2d::explode(AcGeVoidPointerArray& curves, AcGeIntArray& newCurve) const {
  curves.append(copyCurve());
  newCurve.append(0);
  return true;
}

bool AcGeCurve2d::hasStartPoint(AcGePoint2d& p) const { return g::endOfInterval(*this, true, p); }

bool AcGeCurve2d::hasEndPoint(AcGePoint2d& p) const { return g::endOfInterval(*this, false, p); }

bool AcGeCurve2d::isClosed(const AcGeTol& tol) const {
  AcGePoint2d s, e;
  // A curve lacking either end is not closed, and s and e are compared only once both are set.
  return hasStartPoint(s) && hasEndPoint(e) && s.isEqualTo(e, tol);
}

bool AcGeCurve2d::isLinear(AcGeLine2d& line, const AcGeTol& tol) const {
  return g::sampledLine<AcGeLine2d, AcGePoint2dArray>(*this, line, tol);
}

AcGeBoundBlock2d AcGeCurve2d::boundBlock() const {
  double lo, hi;
  searchRange(lo, hi);
  // For an unbounded curve the box covers just the window that searchRange gives.
  return boundBlock(AcGeInterval(lo, hi));
}

AcGeBoundBlock2d AcGeCurve2d::boundBlock(const AcGeInterval& range) const {
  return g::sampledBox<AcGeBoundBlock2d, AcGePoint2dArray>(*this, range);
}
