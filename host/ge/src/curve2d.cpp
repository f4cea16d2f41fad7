#include "ge/curve2d.h"

#include <cmath>

#include "curve_generic.h"
#include "ge/line2d.h"

namespace g = vlt::ge::detail;

void AcGeCurve2d::getInterval(AcGeInterval& interval, AcGePoint2d& start, AcGePoint2d& end) const {
  getInterval(interval);
  if (interval.isBoundedBelow()) start = evalPoint(interval.lowerBound());
  if (interval.isBoundedAbove()) end = evalPoint(interval.upperBound());
}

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
  searchRange(lo, hi);
  return closestParam(p, lo, hi);
}

bool AcGeCurve2d::isOn(const AcGePoint2d& p, const AcGeTol& tol) const {
  double t;
  return isOn(p, t, tol);
}

bool AcGeCurve2d::isOn(const AcGePoint2d& p, double& param, const AcGeTol& tol) const {
  const double t = paramOf(p, tol);
  if (!evalPoint(t).isEqualTo(p, tol)) return false;
  param = t;
  return true;
}

bool AcGeCurve2d::isOn(double param, const AcGeTol&) const {
  AcGeInterval iv;
  getInterval(iv);
  return iv.contains(param);
}

AcGePoint2d AcGeCurve2d::closestPointTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  return evalPoint(paramOf(p, tol));
}

AcGePoint2d AcGeCurve2d::closestPointTo(const AcGeCurve2d& other, AcGePoint2d& pntOnOther,
                                        const AcGeTol& tol) const {
  double lo, hi;
  searchRange(lo, hi);
  // The distance to the other curve as a function of this curve's parameter.
  auto f = [&](double t) {
    const AcGePoint2d p = evalPoint(t);
    return (other.closestPointTo(p, tol) - p).lengthSqrd();
  };
  const double t = g::minimiseOver(f, lo, hi, 32);
  const AcGePoint2d p = evalPoint(t);
  pntOnOther = other.closestPointTo(p, tol);
  return p;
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
  return g::paramAtLength<AcGeCurve2d, AcGeVector2dArray>(*this, datumParam, len, posParamDir, tol);
}

void AcGeCurve2d::getSamplePoints(int numSample, AcGePoint2dArray& points) const {
  AcGeDoubleArray params;
  getSamplePoints(numSample, points, params);
}

void AcGeCurve2d::getSamplePoints(int numSample, AcGePoint2dArray& points, AcGeDoubleArray& params) const {
  points.removeAll();
  params.removeAll();
  if (numSample <= 0) return;
  double lo, hi;
  searchRange(lo, hi);
  if (numSample == 1) {
    points.append(evalPoint(lo));
    params.append(lo);
    return;
  }
  for (int i = 0; i < numSample; ++i) {
    const double t = i + 1 == numSample ? hi : lo + (hi - lo) * i / (numSample - 1);
    points.append(evalPoint(t));
    params.append(t);
  }
}

void AcGeCurve2d::getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint2dArray& points,
                                  AcGeDoubleArray& params) const {
  g::chordSample<AcGeCurve2d, AcGePoint2d>(*this, fromParam, toParam, approxEps, points, params);
}

void AcGeCurve2d::getSplitCurves(double param, AcGeCurve2d*& piece1, AcGeCurve2d*& piece2) const {
  piece1 = piece2 = nullptr;
  AcGeInterval iv;
  getInterval(iv);
  const bool inside = (!iv.isBoundedBelow() || param > iv.lowerBound() + iv.tolerance()) &&
                      (!iv.isBoundedAbove() || param < iv.upperBound() - iv.tolerance());
  if (!inside) return;
  AcGeInterval first = iv, second = iv;
  first.setUpper(param);
  second.setLower(param);
  AcGeCurve2d* a = copyCurve();
  AcGeCurve2d* b = copyCurve();
  if (!a->setInterval(first) || !b->setInterval(second)) {
    delete a;
    delete b;
    return;
  }
  piece1 = a;
  piece2 = b;
}

bool AcGeCurve2d::explode(AcGeVoidPointerArray& curves, AcGeIntArray& newCurve) const {
  curves.append(copyCurve());
  newCurve.append(0);
  return true;
}

bool AcGeCurve2d::hasStartPoint(AcGePoint2d& p) const {
  AcGeInterval iv;
  getInterval(iv);
  if (!iv.isBoundedBelow()) return false;
  p = evalPoint(iv.lowerBound());
  return true;
}

bool AcGeCurve2d::hasEndPoint(AcGePoint2d& p) const {
  AcGeInterval iv;
  getInterval(iv);
  if (!iv.isBoundedAbove()) return false;
  p = evalPoint(iv.upperBound());
  return true;
}

bool AcGeCurve2d::isClosed(const AcGeTol& tol) const {
  AcGePoint2d s, e;
  return hasStartPoint(s) && hasEndPoint(e) && s.isEqualTo(e, tol);
}

bool AcGeCurve2d::isLinear(AcGeLine2d& line, const AcGeTol& tol) const {
  AcGePoint2dArray pts;
  getSamplePoints(65, pts);
  const AcGePoint2d a = pts.first();
  int far = 0;
  for (int i = 1; i < pts.length(); ++i)
    if (pts[i].distanceTo(a) > pts[far].distanceTo(a)) far = i;
  if (pts[far].distanceTo(a) <= tol.equalPoint()) return false;
  const AcGeLine2d candidate(a, pts[far]);
  for (const auto& p : pts)
    if (!candidate.isOn(p, tol)) return false;
  line = candidate;
  return true;
}

AcGeBoundBlock2d AcGeCurve2d::boundBlock() const {
  double lo, hi;
  searchRange(lo, hi);
  return boundBlock(AcGeInterval(lo, hi));
}

AcGeBoundBlock2d AcGeCurve2d::boundBlock(const AcGeInterval& range) const {
  AcGeBoundBlock2d box;
  AcGePoint2dArray pts;
  AcGeDoubleArray params;
  getSamplePoints(range.lowerBound(), range.upperBound(), 1.0e-6, pts, params);
  for (const auto& p : pts) box.extend(p);
  return box;
}
