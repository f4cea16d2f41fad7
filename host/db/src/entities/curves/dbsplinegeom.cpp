/*
 * Geometric queries on NURBS curves: checking raw data, finding the plane, sampling, extents,
 * enclosed area, offsetting, perpendicular feet and polishing a crossing. Everything that walks a
 * curve goes through spanBounds, which cuts the parameter range at the distinct knots; signedArea
 * integrates over those spans directly, while extents, offset and perpendicularFeet start from the
 * points and parameters that samples derives from them. The searches then refine between
 * neighbouring samples, so sampling density decides which features they can find. No state is kept
 * between calls; results go out through reference arguments.
 */
#include "entities/curves/dbsplinegeom.h"

#include "ge/line3d.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vlt::db::splinegeom {
namespace {

// Gives the ascending break parameters, ends included. Repeated knots collapse to one entry, so no
// span is empty: knots 0,0,0,0,1,2,2,2,2 over the range 0 to 2 give 0, 1, 2. The knots must be in
// nondecreasing order, since each is compared only with the last one kept.
void spanBounds(const AcGeNurbCurve3d& curve, std::vector<double>& bounds) {
  bounds.clear();
  const double s = curve.startParam(), e = curve.endParam();
  bounds.push_back(s);
  const AcGeKnotVector& kv = curve.knots();
  for (int i = 0; i < kv.length(); ++i)
    if (kv[i] > bounds.back() + 1e-12 && kv[i] < e - 1e-12) bounds.push_back(kv[i]);
  bounds.push_back(e);
}

}  // namespace

bool consistent(int degree, bool rational, const AcGePoint3dArray& ctrl, const AcGeDoubleArray& knots,
                const AcGeDoubleArray& weights) {
  if (degree < 1 || degree > 25 || ctrl.length() < degree + 1) return false;
  if (knots.length() != ctrl.length() + degree + 1) return false;
  for (int i = 0; i < knots.length(); ++i) {
    // Finiteness comes first because a NaN compares false and would slip through the order test
    // below.
    if (!std::isfinite(knots[i])) return false;
    if (i > 0 && knots[i] < knots[i - 1]) return false;
  }
  // The curve lives between knots[degree] and knots[count of control points], so that interval
  // must have positive length. A cubic with 4 points has 8 knots and needs knots[4] > knots[3].
  if (!(knots[ctrl.length()] > knots[degree])) return false;
  for (int i = 0; i < ctrl.length(); ++i)
    if (!std::isfinite(ctrl[i].x) || !std::isfinite(ctrl[i].y) || !std::isfinite(ctrl[i].z)) return false;
  if (rational) {
    if (weights.length() != ctrl.length()) return false;
    // Written as a negated comparison so that NaN is refused along with zero and negative weights.
    for (int i = 0; i < weights.length(); ++i)
      if (!(weights[i] > 0.0) || !std::isfinite(weights[i])) return false;
  }
  return true;
}

// Works on the control points alone: every curve point is an affine combination of them, so a
// plane or line holding them all holds the curve. The plane argument is left untouched when the
// answer is kNonPlanar.
AcDb::Planarity planarity(const AcGeNurbCurve3d& curve, AcGePlane& plane) {
  const int n = curve.numControlPoints();
  if (n == 0) return AcDb::kNonPlanar;
  const AcGePoint3d p0 = curve.controlPointAt(0);
  double size = 0.0;
  for (int i = 1; i < n; ++i) size = std::max(size, curve.controlPointAt(i).distanceTo(p0));
  // The tolerance grows with the spread of the points, with a floor of 1e-10 for tiny curves.
  const double tol = 1e-10 * (1.0 + size);
  // The farthest point from p0, then the farthest from the line through both.
  int far = 0;
  for (int i = 1; i < n; ++i)
    if (curve.controlPointAt(i).distanceTo(p0) > curve.controlPointAt(far).distanceTo(p0)) far = i;
  if (curve.controlPointAt(far).distanceTo(p0) <= tol) {
    plane = AcGePlane(p0, AcGeVector3d::kZAxis);
    return AcDb::kLinear;
  }
  const AcGeVector3d u = (curve.controlPointAt(far) - p0).normal();
  AcGeVector3d best;
  double bestLen = 0.0;
  for (int i = 1; i < n; ++i) {
    const AcGeVector3d w = curve.controlPointAt(i) - p0;
    const AcGeVector3d off = w - u * w.dotProduct(u);
    if (off.length() > bestLen) {
      bestLen = off.length();
      best = off;
    }
  }
  if (bestLen <= tol) {
    // A line: any plane through it; the one whose normal is nearest Z.
    AcGeVector3d nrm = u.crossProduct(AcGeVector3d::kZAxis.crossProduct(u));
    // The double cross product is Z with its part along u removed, so it shrinks to nothing when
    // the line runs along Z; any perpendicular then serves.
    if (nrm.length() < 1e-9) nrm = u.perpVector();
    plane = AcGePlane(p0, nrm.normal());
    return AcDb::kLinear;
  }
  AcGeVector3d nrm = u.crossProduct(best).normal();
  // Fixes the sign of the normal, so the direction of the curve does not matter: (0,0,-1) becomes
  // (0,0,1), and with z zero, y and then x decide.
  if (nrm.z < 0.0 || (nrm.z == 0.0 && (nrm.y < 0.0 || (nrm.y == 0.0 && nrm.x < 0.0)))) nrm = -nrm;
  for (int i = 0; i < n; ++i)
    if (std::fabs((curve.controlPointAt(i) - p0).dotProduct(nrm)) > tol) return AcDb::kNonPlanar;
  plane = AcGePlane(p0, nrm);
  return AcDb::kPlanar;
}

// Appends without clearing, keeping points and params index for index. Each span contributes its
// start but not its end, which the next span or the final append supplies: bounds 0, 1, 3 with
// perSpan 2 give 0, 0.5, 1, 2, 3.
void samples(const AcGeNurbCurve3d& curve, int perSpan, AcGePoint3dArray& points, AcGeDoubleArray* params) {
  std::vector<double> bounds;
  spanBounds(curve, bounds);
  perSpan = std::max(perSpan, 1);
  for (std::size_t k = 0; k + 1 < bounds.size(); ++k)
    for (int i = 0; i < perSpan; ++i) {
      const double t = bounds[k] + (bounds[k + 1] - bounds[k]) * i / perSpan;
      points.append(curve.evalPoint(t));
      if (params != nullptr) params->append(t);
    }
  points.append(curve.evalPoint(bounds.back()));
  if (params != nullptr) params->append(bounds.back());
}

void extents(const AcGeNurbCurve3d& curve, AcGePoint3d& lo, AcGePoint3d& hi) {
  AcGePoint3dArray pts;
  AcGeDoubleArray ts;
  samples(curve, 16, pts, &ts);
  lo = hi = pts[0];
  auto coord = [](const AcGePoint3d& p, int a) { return a == 0 ? p.x : a == 1 ? p.y : p.z; };
  auto set = [](AcGePoint3d& p, int a, double v) { (a == 0 ? p.x : a == 1 ? p.y : p.z) = v; };
  for (int a = 0; a < 3; ++a) {
    // Multiplying by sign turns the minimum into a maximum, so one search serves both: for 2 and 5
    // with sign -1, -2 beats -5 and is turned back into 2 at the end.
    for (int sign : {-1, 1}) {
      // The extreme sample, then a golden-section search around it.
      int best = 0;
      for (int i = 1; i < pts.length(); ++i)
        if (sign * coord(pts[i], a) > sign * coord(pts[best], a)) best = i;
      double l = ts[std::max(best - 1, 0)], r = ts[std::min(best + 1, ts.length() - 1)];
      auto f = [&](double t) { return sign * coord(curve.evalPoint(t), a); };
      const double g = (std::sqrt(5.0) - 1.0) / 2.0;
      double x1 = r - g * (r - l), x2 = l + g * (r - l), f1 = f(x1), f2 = f(x2);
      for (int it = 0; it < 60 && r - l > 1e-14 * (1.0 + std::fabs(r)); ++it) {
        // The golden ratio lets one inner point be reused after each cut, so a step costs a single
        // curve evaluation.
        if (f1 < f2) {
          l = x1;
          x1 = x2;
          f1 = f2;
          x2 = l + g * (r - l);
          f2 = f(x2);
        } else {
          r = x2;
          x2 = x1;
          f2 = f1;
          x1 = r - g * (r - l);
          f1 = f(x1);
        }
      }
      // Including the sample itself keeps the result from falling short of what sampling already
      // found.
      const double v = std::max({f1, f2, sign * coord(pts[best], a)}) * sign;
      if (sign < 0) set(lo, a, v);
      else set(hi, a, v);
    }
  }
}

// Positive when the curve runs counterclockwise seen from the tip of normal. Five Gauss points are
// exact up to degree 9, which covers the integrand of nonrational curves up to degree 5.
double signedArea(const AcGeNurbCurve3d& curve, const AcGeVector3d& normal) {
  // Green's theorem in the plane's coordinates, Gauss-Legendre on each span.
  static const double xs[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                               0.9061798459386640};
  static const double ws[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                               0.2369268850561891};
  const AcGeVector3d n = normal.normal();
  const AcGeVector3d ux = n.perpVector().normal(), uy = n.crossProduct(ux);
  const AcGePoint3d o = curve.startPoint();
  std::vector<double> bounds;
  spanBounds(curve, bounds);
  double sum = 0.0;
  for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
    const double a = bounds[k], b = bounds[k + 1];
    // Several panels per span: rational pieces are not polynomials.
    const int panels = curve.isRational() ? 8 : 2;
    for (int m = 0; m < panels; ++m) {
      const double pa = a + (b - a) * m / panels, pb = a + (b - a) * (m + 1) / panels;
      for (int i = 0; i < 5; ++i) {
        const double t = (pa + pb) / 2 + (pb - pa) / 2 * xs[i];
        AcGeVector3dArray d;
        const AcGePoint3d p = curve.evalPoint(t, 1, d);
        const AcGeVector3d r = p - o;
        const double x = r.dotProduct(ux), y = r.dotProduct(uy);
        const double dx = d[0].dotProduct(ux), dy = d[0].dotProduct(uy);
        sum += ws[i] * (pb - pa) / 2 * (x * dy - y * dx);
      }
    }
  }
  // The closing chord runs from the end back to the origin point o (the
  // start): its term x dy - y dx vanishes about o.
  return sum / 2.0;
}

// Fits a new curve through displaced samples, so the result is an approximation. Positive dist
// moves to the right of travel seen from the tip of normal: heading +X with normal +Z, dist 2
// shifts by -2 in Y.
bool offset(const AcGeNurbCurve3d& curve, const AcGeVector3d& normal, double dist, AcGeNurbCurve3d& out) {
  AcGePoint3dArray pts, moved;
  AcGeDoubleArray ts;
  samples(curve, 8, pts, &ts);
  const AcGeVector3d n = normal.normal();
  AcGeVector3d startTan, endTan;
  for (int i = 0; i < ts.length(); ++i) {
    AcGeVector3dArray d;
    curve.evalPoint(ts[i], 1, d);
    // Without a tangent there is no offset direction, so such a sample is dropped.
    if (d[0].isZeroLength()) continue;
    const AcGeVector3d t = d[0].normal();
    if (moved.isEmpty()) startTan = t;
    endTan = t;
    const AcGePoint3d q = pts[i] + t.crossProduct(n) * dist;
    if (!moved.isEmpty() && q.isEqualTo(moved.last())) continue;
    moved.append(q);
  }
  if (moved.length() < 2) return false;
  out = AcGeNurbCurve3d(moved, startTan, endTan, true, true);
  // By now out has been replaced, even if the answer is false; only the return above leaves it
  // alone.
  return out.isValid();
}

void perpendicularFeet(const AcGeNurbCurve3d& curve, const AcGePoint3d& from, AcGePoint3dArray& feet) {
  AcGePoint3dArray pts;
  AcGeDoubleArray ts;
  samples(curve, 16, pts, &ts);
  // Half the derivative of the squared distance to from, so it vanishes where the connecting line
  // meets the curve at a right angle, at nearest and farthest points alike.
  auto g = [&](double t) {
    AcGeVector3dArray d;
    const AcGePoint3d p = curve.evalPoint(t, 1, d);
    return (p - from).dotProduct(d[0]);
  };
  double prevT = ts[0], prevG = g(prevT);
  for (int i = 1; i < ts.length(); ++i) {
    const double t = ts[i], v = g(t);
    if (prevG == 0.0 || (prevG < 0.0) != (v < 0.0)) {
      double l = prevT, r = t, gl = prevG;
      for (int it = 0; it < 80 && r - l > 1e-15 * (1.0 + std::fabs(r)); ++it) {
        const double m = (l + r) / 2, gm = g(m);
        if ((gl < 0.0) == (gm < 0.0)) {
          l = m;
          gl = gm;
        } else {
          r = m;
        }
      }
      const AcGePoint3d q = curve.evalPoint((l + r) / 2);
      bool seen = false;
      // Neighbouring brackets or the two ends of a closed curve can yield the same point. Points
      // already in feet on entry count too, as the array is not cleared.
      for (int k = 0; k < feet.length() && !seen; ++k) seen = feet[k].isEqualTo(q);
      if (!seen) feet.append(q);
    }
    prevT = t;
    prevG = v;
  }
}

void refineIntersection(const AcGeNurbCurve3d& curve, const AcDbCurve& other, bool extendOther, AcGePoint3d& p) {
  // Alternating projections onto both curves converge to the crossing.
  AcGePoint3d q = p;
  for (int it = 0; it < 200; ++it) {
    AcGePoint3d onOther;
    // The iteration works on q, so a failed projection leaves p as it came in.
    if (other.getClosestPointTo(q, onOther, extendOther) != Acad::eOk) return;
    const AcGePoint3d onThis = curve.closestPointTo(onOther);
    const double step = onThis.distanceTo(q);
    q = onThis;
    if (step < 1e-13 * (1.0 + std::fabs(q.x) + std::fabs(q.y) + std::fabs(q.z))) break;
  }
  // Guards against drifting to a different crossing: for p at (100,0,0) the refined point must lie
  // within 1.01, otherwise p stays.
  if (q.distanceTo(p) < 1e-2 * (1.0 + std::fabs(p.x) + std::fabs(p.y) + std::fabs(p.z))) p = q;
}

}  // namespace vlt::db::splinegeom
