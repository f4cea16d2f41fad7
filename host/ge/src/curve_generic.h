#pragma once
// Numeric defaults of the curve protocol, shared by plane and space curves.
// C is the curve class, P its point and V its vector type.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "core/acarray.h"
#include "ge/interval.h"

class AcGePlane;
class AcGePoint3d;
class AcGeTol;

namespace vlt::ge::detail {

bool planeOfPoints(const AcArray<AcGePoint3d>& pts, AcGePlane& plane, const AcGeTol& tol);

// Half width of the window searched on an unbounded curve.
inline constexpr double kUnboundedWindow = 1.0e6;
inline constexpr int kClosestSamples = 64;

template <class C>
void searchRange(const C& c, double& lo, double& hi) {
  AcGeInterval iv;
  c.getInterval(iv);
  lo = iv.isBoundedBelow() ? iv.lowerBound() : (iv.isBoundedAbove() ? iv.upperBound() : 0.0) - kUnboundedWindow;
  hi = iv.isBoundedAbove() ? iv.upperBound() : (iv.isBoundedBelow() ? iv.lowerBound() : 0.0) + kUnboundedWindow;
}

// Golden-section minimum of f on [a, b].
template <class F>
double goldenMin(F f, double a, double b, int iterations = 80) {
  constexpr double g = 0.6180339887498949;
  double x1 = b - g * (b - a), x2 = a + g * (b - a);
  double f1 = f(x1), f2 = f(x2);
  for (int i = 0; i < iterations && b - a > 0.0; ++i) {
    if (f1 <= f2) {
      b = x2;
      x2 = x1;
      f2 = f1;
      x1 = b - g * (b - a);
      f1 = f(x1);
    } else {
      a = x1;
      x1 = x2;
      f1 = f2;
      x2 = a + g * (b - a);
      f2 = f(x2);
    }
  }
  return 0.5 * (a + b);
}

// The parameter in [lo, hi] minimising f: a coarse scan, then golden
// section around the best sample (ends included).
template <class F>
double minimiseOver(F f, double lo, double hi, int samples = kClosestSamples) {
  if (!(hi > lo)) return lo;
  const double step = (hi - lo) / samples;
  int best = 0;
  double bestValue = std::numeric_limits<double>::infinity();
  for (int i = 0; i <= samples; ++i) {
    const double v = f(lo + step * i);
    if (v < bestValue) {
      bestValue = v;
      best = i;
    }
  }
  const double a = lo + step * std::max(best - 1, 0);
  const double b = lo + step * std::min(best + 1, samples);
  double t = goldenMin(f, a, b);
  if (f(lo + step * best) < f(t)) t = lo + step * best;
  return std::clamp(t, lo, hi);
}

template <class C, class P>
double closestParam(const C& c, const P& p, double lo, double hi) {
  return minimiseOver([&](double t) { return (c.evalPoint(t) - p).lengthSqrd(); }, lo, hi);
}

// Speed |C'(t)|.
template <class C, class VArr>
double speed(const C& c, double t) {
  VArr d;
  c.evalPoint(t, 1, d);
  return d.length() > 0 ? d[0].length() : 0.0;
}

// 8-point Gauss-Legendre on [a, b].
template <class F>
double gauss8(F f, double a, double b) {
  static const double x[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
  static const double w[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
  const double m = 0.5 * (a + b), h = 0.5 * (b - a);
  double s = 0.0;
  for (int i = 0; i < 4; ++i) s += w[i] * (f(m - h * x[i]) + f(m + h * x[i]));
  return s * h;
}

template <class F>
double adaptiveGauss(F f, double a, double b, double whole, double tol, int depth) {
  const double m = 0.5 * (a + b);
  const double left = gauss8(f, a, m), right = gauss8(f, m, b);
  if (depth <= 0 || std::fabs(left + right - whole) <= tol) return left + right;
  return adaptiveGauss(f, a, m, left, 0.5 * tol, depth - 1) + adaptiveGauss(f, m, b, right, 0.5 * tol, depth - 1);
}

// pieces: the number of equal parts integrated separately (more for curves
// whose speed may vary a lot).
template <class C, class VArr>
double arcLength(const C& c, double from, double to, double tol, int pieces = 16) {
  if (from > to) std::swap(from, to);
  if (!(to > from) || !std::isfinite(to - from)) return 0.0;
  if (!(tol > 0.0)) tol = 1.0e-10;
  auto f = [&](double t) { return speed<C, VArr>(c, t); };
  const int kPieces = pieces > 0 ? pieces : 1;
  const double h = (to - from) / kPieces;
  double total = 0.0;
  for (int i = 0; i < kPieces; ++i) {
    const double a = from + h * i, b = i + 1 == kPieces ? to : from + h * (i + 1);
    total += adaptiveGauss(f, a, b, gauss8(f, a, b), tol / kPieces, 20);
  }
  return total;
}

// pieceLength(from, to, tol): the length of each piece a step moves (the
// curve's own length unless the curve says otherwise).
template <class C, class VArr, class PieceLength>
double paramAtLengthWith(const C& c, double datum, double len, bool forward, double tol, PieceLength pieceLength) {
  AcGeInterval iv;
  c.getInterval(iv);
  double lo, hi;
  searchRange(c, lo, hi);
  if (!(len > 0.0)) return datum;
  if (!(tol > 0.0)) tol = 1.0e-10;
  const double end = forward ? hi : lo;
  // Lengths through the curve's own integration (a spline's by its spans).
  const double total = c.length(datum, end, tol);
  if (len >= total) return end;
  // Bisection bracket [datum, end], Newton steps inside it. The length up to
  // each step is the one up to the step before and the piece between them,
  // so each step integrates only what it moved.
  const double dir = forward ? 1.0 : -1.0;
  auto along = [&](double from, double to) {
    const double piece = pieceLength(from, to, tol * 0.1);
    return (to >= from ? piece : -piece) * dir;
  };
  double a = datum, b = end, t = datum + (end - datum) * (len / total);
  double known = datum, knownLen = 0.0;
  for (int i = 0; i < 100; ++i) {
    knownLen += along(known, t);
    known = t;
    const double s = knownLen - len;
    if (std::fabs(s) <= tol) break;
    if (s > 0) b = t; else a = t;
    const double v = speed<C, VArr>(c, t);
    double next = v > 0 ? t - (forward ? s : -s) / v : 0.5 * (a + b);
    const double mn = std::min(a, b), mx = std::max(a, b);
    if (!(next > mn && next < mx)) next = 0.5 * (a + b);
    t = next;
  }
  return t;
}

template <class C, class VArr>
double paramAtLength(const C& c, double datum, double len, bool forward, double tol) {
  return paramAtLengthWith<C, VArr>(c, datum, len, forward, tol,
                                    [&c](double from, double to, double t) { return c.length(from, to, t); });
}

// The distance chordSample keeps to where none is asked, and the piece
// test of a curve that knows nothing ahead of evaluating.
inline constexpr double kDefaultChordDeviation = 1.0e-3;

struct NeverSure {
  bool operator()(double, double) const { return false; }
};

// Points whose chords stay within eps of the curve between from and to.
// Each piece is tested at its thirds and its middle and halved while one of
// them lies farther than eps from its chord (at most 16 times). The points
// are evaluated only as far as the test needs them: the middle first, as
// the halves need it anyway, and no more once one point is too far; a half
// takes the third of its piece that it shares with it when the two
// parameters are the same number. `sure(a, b)` may tell, without
// evaluating the piece, that every point of it lies within eps of its
// chord by a margin no rounding of the test can cross: such a piece is
// kept as the test would keep it (the points are the same either way).
template <class C, class P, class PArr, class Sure = NeverSure>
void chordSample(const C& c, double from, double to, double eps, PArr& pts, AcArray<double>& params,
                 const Sure& sure = Sure()) {
  pts.removeAll();
  params.removeAll();
  if (!(eps > 0.0)) eps = kDefaultChordDeviation;
  struct Item { double t; P p; };
  struct Known { double t; P p; bool set; };
  // (the points of most curves drawn fit in the room kept on the stack)
  boost::container::small_vector<Item, 128> out;
  const int kStart = 8;
  // What lies between q and the chord from a to b.
  auto offChord = [](const P& a, const P& b, const P& q) {
    const auto ab = b - a;
    const double l2 = ab.lengthSqrd();
    if (!(l2 > 0.0)) return q - a;
    double s = (q - a).dotProduct(ab) / l2;
    s = std::clamp(s, 0.0, 1.0);
    return q - (a + ab * s);
  };
  // The distance against eps told by its square where that leaves no doubt,
  // by the length itself where the two lie too close to tell.
  const double e2 = eps * eps;
  const bool bySquare = e2 >= 1.0e-280 && e2 <= 1.0e280;
  const double below = e2 * (1.0 - 1.0e-9), above = e2 * (1.0 + 1.0e-9);
  auto farther = [&](const auto& v) {
    const double d2 = v.lengthSqrd();
    if (bySquare && d2 < below) return false;
    if (bySquare && d2 > above && d2 <= std::numeric_limits<double>::max()) return true;
    return v.length() > eps;
  };
  auto within = [&](const auto& v) {
    const double d2 = v.lengthSqrd();
    if (bySquare && d2 < below) return true;
    if (bySquare && d2 > above && d2 <= std::numeric_limits<double>::max()) return false;
    return v.length() <= eps;
  };
  auto at = [&c](double t, const Known& known) { return known.set && known.t == t ? known.p : c.evalPoint(t); };
  // known1 is a point the piece's first third may share (the second third
  // of the piece it is the right half of), known2 one its second third may
  // (the first third of the piece it is the left half of).
  auto recurse = [&](auto&& self, double a, const P& pa, double b, const P& pb, int depth, const Known& known1,
                     const Known& known2) -> void {
    if (depth <= 0 || sure(a, b)) {
      out.push_back({b, pb});
      return;
    }
    const double m1 = a + (b - a) / 3.0, m2 = a + 2.0 * (b - a) / 3.0, m = 0.5 * (a + b);
    const P qm = c.evalPoint(m);
    Known k1{m1, P(), false}, k2{m2, P(), false};
    // The test is that of the largest of the three distances, the first
    // third's first: a NaN there halves the piece, one of the others does not.
    bool split = farther(offChord(pa, pb, qm));
    if (!split) {
      k1.p = at(m1, known1);
      k1.set = true;
      split = !within(offChord(pa, pb, k1.p));
      if (!split) {
        k2.p = at(m2, known2);
        k2.set = true;
        split = farther(offChord(pa, pb, k2.p));
      }
    }
    if (!split) {
      out.push_back({b, pb});
      return;
    }
    const Known none{0.0, P(), false};
    self(self, a, pa, m, qm, depth - 1, none, k1);
    self(self, m, qm, b, pb, depth - 1, k2, none);
  };
  const Known none{0.0, P(), false};
  const P p0 = c.evalPoint(from);
  out.push_back({from, p0});
  double a = from;
  P pa = p0;
  for (int i = 1; i <= kStart; ++i) {
    const double b = i == kStart ? to : from + (to - from) * i / kStart;
    const P pb = c.evalPoint(b);
    recurse(recurse, a, pa, b, pb, 16, none, none);
    a = b;
    pa = pb;
  }
  const int count = static_cast<int>(out.size());
  if (pts.physicalLength() < count) pts.setPhysicalLength(count);
  if (params.physicalLength() < count) params.setPhysicalLength(count);
  pts.setLogicalLength(count);
  params.setLogicalLength(count);
  auto* p = pts.asArrayPtr();
  double* t = params.asArrayPtr();
  for (int i = 0; i < count; ++i) {
    p[i] = out[static_cast<std::size_t>(i)].p;
    t[i] = out[static_cast<std::size_t>(i)].t;
  }
}

// The point of c nearest the curve `other`, with its partner on `other`.
template <class C, class P, class Other>
P closestPointToCurve(const C& c, const Other& other, P& pntOnOther, const AcGeTol& tol) {
  double lo, hi;
  searchRange(c, lo, hi);
  // The distance to the other curve as a function of this curve's parameter.
  auto f = [&](double t) {
    const P p = c.evalPoint(t);
    return (other.closestPointTo(p, tol) - p).lengthSqrd();
  };
  const double t = minimiseOver(f, lo, hi, 32);
  const P p = c.evalPoint(t);
  pntOnOther = other.closestPointTo(p, tol);
  return p;
}

// numSample points evenly spread over the search range, its ends included
// (one sample: the start).
template <class C, class PArr>
void evenSamples(const C& c, int numSample, PArr& points, AcArray<double>& params) {
  points.removeAll();
  params.removeAll();
  if (numSample <= 0) return;
  double lo, hi;
  searchRange(c, lo, hi);
  if (numSample == 1) {
    points.append(c.evalPoint(lo));
    params.append(lo);
    return;
  }
  for (int i = 0; i < numSample; ++i) {
    const double t = i + 1 == numSample ? hi : lo + (hi - lo) * i / (numSample - 1);
    points.append(c.evalPoint(t));
    params.append(t);
  }
}

// Two copies of c bounded at param; none where param is not inside c's
// interval or a copy takes no new interval.
template <class C>
void splitByInterval(const C& c, double param, C*& piece1, C*& piece2) {
  piece1 = piece2 = nullptr;
  AcGeInterval iv;
  c.getInterval(iv);
  const bool inside = (!iv.isBoundedBelow() || param > iv.lowerBound() + iv.tolerance()) &&
                      (!iv.isBoundedAbove() || param < iv.upperBound() - iv.tolerance());
  if (!inside) return;
  AcGeInterval first = iv, second = iv;
  first.setUpper(param);
  second.setLower(param);
  C* a = c.copyCurve();
  C* b = c.copyCurve();
  if (!a->setInterval(first) || !b->setInterval(second)) {
    delete a;
    delete b;
    return;
  }
  piece1 = a;
  piece2 = b;
}

// The point at the start (atStart) or end of a bounded interval.
template <class C, class P>
bool endOfInterval(const C& c, bool atStart, P& p) {
  AcGeInterval iv;
  c.getInterval(iv);
  if (atStart ? !iv.isBoundedBelow() : !iv.isBoundedAbove()) return false;
  p = c.evalPoint(atStart ? iv.lowerBound() : iv.upperBound());
  return true;
}

// The line through 65 samples of c when they all lie on it.
template <class Line, class PArr, class C>
bool sampledLine(const C& c, Line& line, const AcGeTol& tol) {
  PArr pts;
  c.getSamplePoints(65, pts);
  const auto a = pts.first();
  int far = 0;
  for (int i = 1; i < pts.length(); ++i)
    if (pts[i].distanceTo(a) > pts[far].distanceTo(a)) far = i;
  if (pts[far].distanceTo(a) <= tol.equalPoint()) return false;
  const Line candidate(a, pts[far]);
  for (const auto& p : pts)
    if (!candidate.isOn(p, tol)) return false;
  line = candidate;
  return true;
}

// The box of points whose chords stay within 1e-6 of c over range.
template <class Box, class PArr, class C>
Box sampledBox(const C& c, const AcGeInterval& range) {
  Box box;
  PArr pts;
  AcArray<double> params;
  c.getSamplePoints(range.lowerBound(), range.upperBound(), 1.0e-6, pts, params);
  for (const auto& p : pts) box.extend(p);
  return box;
}

}  // namespace vlt::ge::detail
