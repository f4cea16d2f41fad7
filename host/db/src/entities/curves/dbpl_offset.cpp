// Offsets of the light-weight polyline: each segment moved to the right of
// the direction of travel (seen from the normal) by the distance, straight
// segments parallel, arcs concentric (a counter-clockwise arc grows, a
// clockwise one shrinks), the neighbours joined where their carriers meet
// (mitred corners). Zero-length segments and arcs that shrink to nothing are
// left out; neighbours whose carriers do not meet are joined by a straight
// piece.
#include "db/dbpl.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr double kOffsetEps = 1e-10;

// One moved segment: a line (centre unset) or an arc about its centre.
struct Piece {
  AcGePoint2d start;
  AcGePoint2d end;
  std::optional<AcGePoint2d> centre;
  double radius = 0.0;
  bool ccw = true;
};

AcGeVector2d rightOf(const AcGeVector2d& d) { return {d.y, -d.x}; }

// The centre of the arc from a to b with the bulge (counter-clockwise for
// a positive bulge).
AcGePoint2d arcCentre(const AcGePoint2d& a, const AcGePoint2d& b, double bulge) {
  const AcGeVector2d chord = b - a;
  const AcGeVector2d left(-chord.y, chord.x);
  const double theta = 4.0 * std::atan(bulge);
  return a + chord * 0.5 + left * (0.5 / std::tan(theta / 2.0));
}

std::optional<Piece> movedSegment(const AcGePoint2d& a, const AcGePoint2d& b, double bulge, double dist) {
  const AcGeVector2d chord = b - a;
  if (chord.length() < kOffsetEps) return std::nullopt;
  Piece p;
  if (std::fabs(bulge) <= 1e-12) {
    const AcGeVector2d side = rightOf(chord.normal()) * dist;
    p.start = a + side;
    p.end = b + side;
    return p;
  }
  const AcGePoint2d c = arcCentre(a, b, bulge);
  p.ccw = bulge > 0;
  const double r = a.distanceTo(c);
  p.radius = r + (p.ccw ? dist : -dist);
  if (p.radius <= kOffsetEps) return std::nullopt;
  p.centre = c;
  p.start = c + (a - c).normal() * p.radius;
  p.end = c + (b - c).normal() * p.radius;
  return p;
}

// Where the carriers of two pieces (lines unbounded, arcs as full circles)
// meet, nearest to `near`.
std::optional<AcGePoint2d> meeting(const Piece& u, const Piece& v, const AcGePoint2d& near) {
  std::vector<AcGePoint2d> found;
  auto lineLine = [&](const Piece& l, const Piece& m) {
    const AcGeVector2d d1 = l.end - l.start, d2 = m.end - m.start;
    const double den = d1.x * d2.y - d1.y * d2.x;
    if (std::fabs(den) < kOffsetEps * d1.length() * d2.length()) return;
    const AcGeVector2d w = m.start - l.start;
    const double t = (w.x * d2.y - w.y * d2.x) / den;
    found.push_back(l.start + d1 * t);
  };
  auto lineCircle = [&](const Piece& l, const AcGePoint2d& c, double r) {
    const AcGeVector2d d = (l.end - l.start).normal();
    const AcGePoint2d foot = l.start + d * (c - l.start).dotProduct(d);
    const double h2 = r * r - foot.distanceTo(c) * foot.distanceTo(c);
    if (h2 < -kOffsetEps * r) return;
    const double h = std::sqrt(std::max(h2, 0.0));
    found.push_back(foot + d * h);
    found.push_back(foot - d * h);
  };
  auto circleCircle = [&](const AcGePoint2d& c1, double r1, const AcGePoint2d& c2, double r2) {
    const double dist = c1.distanceTo(c2);
    if (dist < kOffsetEps || dist > r1 + r2 + kOffsetEps || dist < std::fabs(r1 - r2) - kOffsetEps) return;
    const double a = (r1 * r1 - r2 * r2 + dist * dist) / (2.0 * dist);
    const double h = std::sqrt(std::max(r1 * r1 - a * a, 0.0));
    const AcGeVector2d e = (c2 - c1) / dist;
    const AcGePoint2d m = c1 + e * a;
    found.push_back(m + AcGeVector2d(-e.y, e.x) * h);
    found.push_back(m - AcGeVector2d(-e.y, e.x) * h);
  };
  if (!u.centre && !v.centre) lineLine(u, v);
  else if (!u.centre) lineCircle(u, *v.centre, v.radius);
  else if (!v.centre) lineCircle(v, *u.centre, u.radius);
  else circleCircle(*u.centre, u.radius, *v.centre, v.radius);
  std::optional<AcGePoint2d> best;
  for (const AcGePoint2d& p : found)
    if (!best || p.distanceTo(near) < best->distanceTo(near)) best = p;
  return best;
}

// The bulge of the part of an arc piece between two of its points, in the
// piece's sense: of the two sweeps that reach `to` the one nearer the
// original arc's (an arc whose ends crossed over turns back a little).
double bulgeBetween(const Piece& p, const AcGePoint2d& from, const AcGePoint2d& to, double original) {
  const AcGeVector2d a = from - *p.centre, b = to - *p.centre;
  double sweep = std::atan2(a.x * b.y - a.y * b.x, a.dotProduct(b));  // (-pi, pi]
  if (!p.ccw) sweep = -sweep;
  const double was = 4.0 * std::atan(std::fabs(original));
  if (std::fabs(sweep + AcGe::k2Pi - was) < std::fabs(sweep - was)) sweep += AcGe::k2Pi;
  const double b4 = std::tan(sweep / 4.0);
  return p.ccw ? b4 : -b4;
}

}  // namespace

Acad::ErrorStatus AcDbPolyline::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& curves) const {
  assertReadEnabled();
  const unsigned segs = segmentCount();
  if (segs == 0) return Acad::eDegenerateGeometry;
  const unsigned n = static_cast<unsigned>(mVerts.size());
  std::vector<Piece> pieces;
  std::vector<double> bulges;
  for (unsigned i = 0; i < segs; ++i) {
    const Vertex& a = mVerts[i];
    const Vertex& b = mVerts[(i + 1) % n];
    if (auto p = movedSegment(a.point, b.point, a.bulge, offsetDist)) {
      pieces.push_back(*p);
      bulges.push_back(a.bulge);
    }
  }
  if (pieces.empty()) return Acad::eDegenerateGeometry;

  // The corners: where each piece meets the next (around for a closed
  // polyline); none where they do not meet.
  const std::size_t count = pieces.size();
  const std::size_t joins = mClosed ? count : count - 1;
  std::vector<std::optional<AcGePoint2d>> corner(count);  // corner[k]: end of piece k
  for (std::size_t k = 0; k < joins; ++k) {
    const Piece& u = pieces[k];
    const Piece& v = pieces[(k + 1) % count];
    if (u.end.distanceTo(v.start) < kOffsetEps) {
      corner[k] = u.end;
    } else {
      const AcGePoint2d mid = u.end + (v.start - u.end) * 0.5;
      corner[k] = meeting(u, v, mid);
    }
  }

  auto* pl = new AcDbPolyline();
  pl->setPropertiesFrom(this);
  pl->mNormal = mNormal;
  pl->mElevation = mElevation;
  pl->mThickness = mThickness;
  pl->mClosed = mClosed;
  auto add = [&](const AcGePoint2d& p, double bulge) {
    Vertex v;
    v.point = p;
    v.bulge = bulge;
    pl->mVerts.push_back(v);
  };
  for (std::size_t k = 0; k < count; ++k) {
    const Piece& p = pieces[k];
    const std::size_t prev = (k + count - 1) % count;
    const bool joinedBefore = (mClosed || k > 0) && corner[prev].has_value();
    const AcGePoint2d from = joinedBefore ? *corner[prev] : p.start;
    const bool joinedAfter = k < joins && corner[k].has_value();
    const AcGePoint2d to = joinedAfter ? *corner[k] : p.end;
    add(from, p.centre ? bulgeBetween(p, from, to, bulges[k]) : 0.0);
    // A straight piece bridges to a neighbour it does not meet.
    if (!joinedAfter && (k + 1 < count || mClosed) && k < joins) add(to, 0.0);
  }
  if (!mClosed) add(pieces.back().end, 0.0);
  curves.append(pl);
  return Acad::eOk;
}
