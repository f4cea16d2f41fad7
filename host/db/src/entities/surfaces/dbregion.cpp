// Regions: made from curves, area properties, drawing, snaps,
// transformation, explosion and filing (DWG, and DXF "REGION" with the
// loops as text lines of the modeler data).
#include "db/dbregion.h"

#include "acad/commandline.h"
#include "db/dbcurve.h"
#include "db/dbelipse.h"
#include "db/dbents.h"
#include "db/dbpl.h"
#include "db/dbpoly2d3d.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "entities/dbcurvepieces.h"
#include "entities/dbentfiling.h"
#include "entities/hatches/dbhatch_internal.h"
#include "entities/text/dbtextutil.h"
#include "ge/arc2d.h"
#include "ge/curve2d.h"
#include "ge/ellipse.h"
#include "ge/interval.h"
#include "ge/line2d.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "objects/classregistration.h"

#include <algorithm>
#include <cmath>
#include <memory>

// Keeps a region as closed loops of plane edges in mLoops, with mNormal and mElevation fixing the
// plane they lie in. Curves are cut into world-space pieces, joined into loops and flattened into
// 2D edges, which the measuring, drawing, snapping, exploding and filing methods then read. An
// edge point (x, y) becomes a world point by taking (x, y, mElevation) through
// planeToWorld(mNormal), so these three fields have to change together. Whether a loop is material
// or a hole isn't stored: the area code works it out from how deeply the loop is nested.
ACRX_DXF_DEFINE_MEMBERS(AcDbRegion, AcDbEntity, 0, 0, 0, L"REGION", nullptr)

namespace {
const vlt::db::ClassRegistration registeredRegion{AcDbRegion::rxInit};
}  // namespace

using vlt::db::hatch::kPi;
using vlt::db::hatch::Polygon;

namespace {

// One piece of a boundary in world coordinates, made into a plane curve
// once the loop's plane is known.
struct Seg {
  // Tells which of the other fields hold data. A line uses a and b, an arc a, m and b, a circle a
  // and radius. An ellipse keeps its centre in m, next to its axes and angles, with its end points
  // in a and b.
  enum Kind { kLine, kArc, kCircle, kEllipse } kind = kLine;
  AcGePoint3d a, m, b;  // start, a point between, end (circle: centre in a)
  double radius = 0.0;
  AcGeVector3d major, minor;
  double start = 0.0, end = 0.0;
  // The fields keep the curve's own direction even when the loop runs the other way; readers swap
  // a and b, or reverse the finished edge, when this is set.
  bool reversed = false;
};

// A line has no use for m, which is set to the start only so that it holds a defined point.
Seg lineSeg(const AcGePoint3d& a, const AcGePoint3d& b) {
  Seg s;
  s.a = s.m = a;
  s.b = b;
  return s;
}

// What one input curve gives: its segments in running order. startPoint and endPoint need at least
// one segment, which piecesOf ensures by returning false when it found none.
struct RegionPiece {
  std::vector<Seg> segs;
  bool closed = false;
  AcGePoint3d startPoint() const { return segs.front().reversed ? segs.front().b : segs.front().a; }
  AcGePoint3d endPoint() const { return segs.back().reversed ? segs.back().a : segs.back().b; }
  // Turns the piece without touching its geometry: both the order and each flag must flip.
  // Segments A-B, B-C become B-C reversed, then A-B reversed, so the piece runs C, B, A.
  void reverse() {
    std::reverse(segs.begin(), segs.end());
    for (Seg& s : segs) s.reversed = !s.reversed;
  }
  // Stays zero for lines, 3D polylines and chord chains, which tells planeOf that the piece has no
  // say in which way the plane faces.
  AcGeVector3d ownNormal;  // of arcs, circles, ellipses and polylines
};

// Tries the known curve types in turn and fills the piece in world coordinates. False means there
// is nothing usable, such as a line of no length, a circle without a positive radius or an empty
// parameter range, and the caller then skips the curve.
bool piecesOf(const AcDbCurve* curve, RegionPiece& piece) {
  piece = RegionPiece();
  piece.closed = curve->isClosed();
  if (auto* line = AcDbLine::cast(curve)) {
    piece.segs.push_back(lineSeg(line->startPoint(), line->endPoint()));
    return !line->startPoint().isEqualTo(line->endPoint());
  }
  if (auto* circle = AcDbCircle::cast(curve)) {
    Seg s;
    s.kind = Seg::kCircle;
    s.a = s.b = circle->center();
    s.radius = circle->radius();
    piece.segs.push_back(s);
    // A circle is a whole loop by itself, so it never enters the joining of open curves.
    piece.closed = true;
    piece.ownNormal = circle->normal();
    return s.radius > 0.0;
  }
  if (auto* ellipse = AcDbEllipse::cast(curve)) {
    Seg s;
    s.kind = Seg::kEllipse;
    s.m = ellipse->center();
    s.major = ellipse->majorAxis();
    s.minor = ellipse->minorAxis();
    s.start = ellipse->startAngle();
    s.end = ellipse->endAngle();
    curve->getStartPoint(s.a);
    curve->getEndPoint(s.b);
    piece.segs.push_back(s);
    piece.ownNormal = s.major.crossProduct(s.minor).normal();
    return true;
  }
  double sp = 0.0, ep = 0.0;
  // The types below are read by parameter and need a real range. Lines, circles and ellipses have
  // returned by now and don't depend on this test.
  if (curve->getStartParam(sp) != Acad::eOk || curve->getEndParam(ep) != Acad::eOk || !(ep > sp)) return false;
  if (auto* arc = AcDbArc::cast(curve)) {
    Seg s;
    s.kind = Seg::kArc;
    curve->getPointAtParam(sp, s.a);
    // The point at mid-parameter settles which of the two arcs between the end points is meant.
    curve->getPointAtParam((sp + ep) / 2, s.m);
    curve->getPointAtParam(ep, s.b);
    piece.segs.push_back(s);
    piece.ownNormal = arc->normal();
    return true;
  }
  if (auto* pl = AcDbPolyline::cast(curve)) {
    piece.ownNormal = pl->normal();
    const unsigned n = pl->numVerts();
    // A closed polyline has one more segment, from the last vertex back to the first: 4 vertices
    // give 4 segments when closed and 3 when open.
    const unsigned segs = pl->isClosed() ? n : (n > 0 ? n - 1 : 0);
    for (unsigned i = 0; i < segs; ++i) {
      const AcDbPolyline::SegType t = pl->segType(i);
      // Segments that are neither line nor arc, such as those between coincident vertices, add no
      // edge.
      if (t != AcDbPolyline::kLine && t != AcDbPolyline::kArc) continue;
      Seg s;
      s.kind = t == AcDbPolyline::kArc ? Seg::kArc : Seg::kLine;
      curve->getPointAtParam(i, s.a);
      // Vertex i sits at parameter i, so i + 0.5 lies on the segment between its ends and fixes
      // the bulge of an arc.
      curve->getPointAtParam(i + 0.5, s.m);
      curve->getPointAtParam(i + 1.0, s.b);
      piece.segs.push_back(s);
    }
    return !piece.segs.empty();
  }
  if (AcDb3dPolyline::cast(curve) != nullptr) {
    // Straight from vertex to vertex (the parameter counts the vertices).
    AcGePoint3d prev;
    curve->getPointAtParam(sp, prev);
    // The half step of slack and the clamp to ep keep rounding from losing or overshooting the
    // last vertex. With sp = 0 and ep = 3 the loop visits 1, 2 and 3.
    for (double t = sp + 1.0; t < ep + 0.5; t += 1.0) {
      AcGePoint3d p;
      curve->getPointAtParam(std::min(t, ep), p);
      if (!p.isEqualTo(prev)) piece.segs.push_back(lineSeg(prev, p));
      prev = p;
    }
    return !piece.segs.empty();
  }
  // Anything else: a chain of chords.
  constexpr int kSteps = 64;
  AcGePoint3d prev;
  curve->getPointAtParam(sp, prev);
  for (int i = 1; i <= kSteps; ++i) {
    AcGePoint3d p;
    curve->getPointAtParam(sp + (ep - sp) * i / kSteps, p);
    // Repeated points are dropped so that no edge of zero length reaches the loop.
    if (!p.isEqualTo(prev)) piece.segs.push_back(lineSeg(prev, p));
    prev = p;
  }
  return !piece.segs.empty();
}

// The plane of a loop's points (Newell), turned to agree with the curves'
// own normal, else towards +z.
bool planeOf(const std::vector<RegionPiece>& pieces, AcGeVector3d& normal, double& elevation) {
  std::vector<AcGePoint3d> pts;
  AcGeVector3d own;
  for (const RegionPiece& p : pieces) {
    // The first piece with a normal of its own decides the facing for the whole loop.
    if (own.isZeroLength() && !p.ownNormal.isZeroLength()) own = p.ownNormal;
    for (const Seg& s : p.segs) {
      // A circle defines its plane alone, by centre and normal, so no points need collecting.
      if (s.kind == Seg::kCircle) {
        normal = p.ownNormal.normal();
        elevation = (s.a - AcGePoint3d::kOrigin).dotProduct(normal);
        return true;
      }
      // Points must come in the order the loop is run, because the sum below takes each one with
      // its successor; hence the swap for reversed segments.
      pts.push_back(s.reversed ? s.b : s.a);
      if (s.kind != Seg::kLine) pts.push_back(s.m);
      if (s.kind == Seg::kEllipse) {
        // The tips of both axes join the points so that the flatness test covers the ellipse's
        // whole plane, not just its end points.
        pts.push_back(s.m + s.major);
        pts.push_back(s.m + s.minor);
      }
    }
  }
  AcGeVector3d n;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const AcGePoint3d& u = pts[i];
    const AcGePoint3d& v = pts[(i + 1) % pts.size()];
    // Each component is twice the loop's area as seen along that axis. The unit square in the xy
    // plane, run counterclockwise at z = 0, sums to (0, 0, 2).
    n.x += (u.y - v.y) * (u.z + v.z);
    n.y += (u.z - v.z) * (u.x + v.x);
    n.z += (u.x - v.x) * (u.y + v.y);
  }
  // The curve's own normal replaces the sum when the two are parallel, or when the points gave no
  // direction at all. If they disagree the sum stays, and the flatness test decides.
  if (!own.isZeroLength() && (n.isZeroLength() || n.normal().isParallelTo(own.normal()))) n = own;
  if (n.length() < 1e-12) return false;
  n = n.normal();
  // With an own normal, the result must point to the same side as it. Without one, z decides, then
  // y, then x, so the facing doesn't depend on the order the lines were drawn in: (0, -1, 0)
  // becomes (0, 1, 0).
  if (!own.isZeroLength() ? n.dotProduct(own) < 0.0 : (n.z < 0.0 || (n.z == 0.0 && (n.y < 0.0 || (n.y == 0.0 && n.x < 0.0)))))
    n = -n;
  double size = 0.0;
  for (const AcGePoint3d& p : pts) size = std::max(size, p.distanceTo(pts.front()));
  const double d = (pts.front() - AcGePoint3d::kOrigin).dotProduct(n);
  // The allowed distance from the plane grows with the loop: 1e-6 up to size 1, and 5e-4 when the
  // farthest point is 500 from the first.
  for (const AcGePoint3d& p : pts)
    if (std::fabs((p - AcGePoint3d::kOrigin).dotProduct(n) - d) > 1e-6 * std::max(1.0, size)) return false;
  normal = n;
  elevation = d;
  return true;
}

// Turns the world pieces into 2D edges in the plane of the given normal. The z that flat drops is
// the elevation, equal for all points within planeOf's tolerance, so planeOf has to accept the
// loop first.
AcDbHatch::Loop loopOf(const std::vector<RegionPiece>& pieces, const AcGeVector3d& normal) {
  const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(normal);
  auto flat = [&](const AcGePoint3d& p) {
    const AcGePoint3d q = toPlane * p;
    return AcGePoint2d(q.x, q.y);
  };
  // Directions go through the matrix as vectors, so that no shift can creep into the ellipse axes.
  auto flatVec = [&](const AcGeVector3d& v) {
    AcGeVector3d w = v;
    w.transformBy(toPlane);
    return AcGeVector2d(w.x, w.y);
  };
  AcDbHatch::Loop loop;
  loop.type = AcDbHatch::kExternal;
  for (const RegionPiece& piece : pieces) {
    for (const Seg& s : piece.segs) {
      AcGeCurve2d* c = nullptr;
      int type = AcDbHatch::kLine;
      switch (s.kind) {
        case Seg::kLine: c = new AcGeLineSeg2d(flat(s.a), flat(s.b)); break;
        case Seg::kArc: c = new AcGeCircArc2d(flat(s.a), flat(s.m), flat(s.b)); type = AcDbHatch::kCirArc; break;
        case Seg::kCircle: c = new AcGeCircArc2d(flat(s.a), s.radius); type = AcDbHatch::kCirArc; break;
        case Seg::kEllipse: {
          const AcGeVector2d major = flatVec(s.major), minor = flatVec(s.minor);
          c = new AcGeEllipArc2d(flat(s.m), major.normal(), minor.normal(), major.length(), minor.length(), s.start,
                                 s.end);
          type = AcDbHatch::kEllArc;
          break;
        }
      }
      // The edge is built in the curve's own direction and turned afterwards, which spares each
      // kind a reversed form of its own.
      if (s.reversed) c->reverseParam();
      // The loop takes over the new edge here. edges and edgeTypes must grow together, since
      // getLoopAt and dxfOutFields read both with one index.
      loop.edges.emplace_back(c);
      loop.edgeTypes.append(type);
    }
  }
  return loop;
}

// Gap allowed between curve ends, scaled by the largest start coordinate because doubles get
// coarser far from the origin: 1e-8 near it, 5e-4 at 50000.
double tolFor(const std::vector<RegionPiece>& pieces) {
  double size = 1.0;
  for (const RegionPiece& p : pieces)
    for (const Seg& s : p.segs) size = std::max({size, std::fabs(s.a.x), std::fabs(s.a.y), std::fabs(s.a.z)});
  return 1e-8 * size;
}

}  // namespace

AcDbRegion::AcDbRegion() = default;
AcDbRegion::~AcDbRegion() = default;

// Closed curves make a loop each, open ones are chained first, and each loop with a plane becomes
// a region of its own, even if one lies inside another. Inputs that aren't usable curves are
// passed over. The regions are newly allocated and appended to the caller's array; the result is
// eInvalidInput only if none was made.
Acad::ErrorStatus AcDbRegion::createFromCurves(const AcDbVoidPtrArray& curveSegments, AcDbVoidPtrArray& regions) {
  std::vector<std::vector<RegionPiece>> loops;
  std::vector<RegionPiece> open;
  for (int i = 0; i < curveSegments.length(); ++i) {
    auto* curve = AcDbCurve::cast(static_cast<AcRxObject*>(curveSegments[i]));
    RegionPiece piece;
    if (curve == nullptr || !piecesOf(curve, piece)) continue;
    if (piece.closed) loops.push_back({piece});
    else open.push_back(piece);
  }
  // Chains of open curves, joined end to end (turned where needed).
  const double tol = tolFor(open);
  std::vector<bool> used(open.size(), false);
  for (std::size_t first = 0; first < open.size(); ++first) {
    if (used[first]) continue;
    used[first] = true;
    std::vector<RegionPiece> chain{open[first]};
    std::vector<std::size_t> taken{first};
    // A single open curve whose ends meet within the tolerance is already a loop, and the search
    // for neighbours is skipped.
    bool closed = chain.front().startPoint().distanceTo(chain.back().endPoint()) <= tol;
    while (!closed) {
      bool grown = false;
      for (std::size_t k = 0; k < open.size() && !grown; ++k) {
        if (used[k]) continue;
        // Works on a copy, so a curve turned on trial keeps its own direction in open for later
        // chains.
        RegionPiece next = open[k];
        if (next.startPoint().distanceTo(chain.back().endPoint()) > tol) {
          next.reverse();
          if (next.startPoint().distanceTo(chain.back().endPoint()) > tol) continue;
        }
        used[k] = true;
        taken.push_back(k);
        chain.push_back(next);
        grown = true;
      }
      if (!grown) break;
      // Tested after each added curve, so the chain closes at the first return to its start.
      closed = chain.front().startPoint().distanceTo(chain.back().endPoint()) <= tol;
    }
    if (closed) {
      loops.push_back(chain);
    } else {
      for (std::size_t k : taken) used[k] = false;  // left for other chains
      // The curve the chain began with stays marked, so later chains don't pick it up again.
      used[first] = true;
    }
  }
  int made = 0;
  for (const auto& loop : loops) {
    AcGeVector3d normal;
    double elevation = 0.0;
    // A loop that doesn't lie in one plane yields no region, and the others go on.
    if (!planeOf(loop, normal, elevation)) continue;
    auto* region = new AcDbRegion();
    region->mNormal = normal;
    region->mElevation = elevation;
    region->mLoops.push_back(loopOf(loop, normal));
    regions.append(region);
    ++made;
  }
  return made > 0 ? Acad::eOk : Acad::eInvalidInput;
}

bool AcDbRegion::isNull() const {
  assertReadEnabled();
  return mLoops.empty();
}
Acad::ErrorStatus AcDbRegion::getNormal(AcGeVector3d& normal) const {
  assertReadEnabled();
  normal = mNormal;
  return Acad::eOk;
}
AcGeVector3d AcDbRegion::normal() const {
  assertReadEnabled();
  return mNormal;
}
double AcDbRegion::elevation() const {
  assertReadEnabled();
  return mElevation;
}
int AcDbRegion::numLoops() const {
  assertReadEnabled();
  return static_cast<int>(mLoops.size());
}
// Lends the edges of one loop: the pointers still belong to the region and must not be deleted,
// nor kept past a change of its loops. Both arrays are emptied first, so a bad index leaves them
// empty.
Acad::ErrorStatus AcDbRegion::getLoopAt(int loopIndex, AcGeVoidPointerArray& edgePtrs, AcGeIntArray& edgeTypes) const {
  assertReadEnabled();
  edgePtrs.setLogicalLength(0);
  edgeTypes.setLogicalLength(0);
  if (loopIndex < 0 || loopIndex >= static_cast<int>(mLoops.size())) return Acad::eInvalidInput;
  const AcDbHatch::Loop& loop = mLoops[static_cast<std::size_t>(loopIndex)];
  for (std::size_t i = 0; i < loop.edges.size(); ++i) {
    edgePtrs.append(loop.edges[i].get());
    edgeTypes.append(loop.edgeTypes[static_cast<int>(i)]);
  }
  return Acad::eOk;
}

// Sums the loops by nesting depth: even depth adds, odd depth subtracts. A 10 by 10 square with a
// 4 by 4 hole gives 100 - 16 = 84, and an island inside the hole would add again. The polygons
// serve only to find the depth; the areas come from the edges. An empty region has area 0.
Acad::ErrorStatus AcDbRegion::getArea(double& area) const {
  assertReadEnabled();
  area = 0.0;
  if (mLoops.empty()) return Acad::eOk;
  std::vector<Polygon> polys;
  for (const auto& loop : mLoops) polys.push_back(vlt::db::hatch::polygonOf(loop));
  const std::vector<int> depth = vlt::db::hatch::depths(polys);
  for (std::size_t i = 0; i < mLoops.size(); ++i) {
    const double a = std::fabs(vlt::db::hatch::signedArea(mLoops[i]));
    area += depth[i] % 2 == 0 ? a : -a;
  }
  return Acad::eOk;
}

// Holes add to the length as well: the 10 by 10 square with a 4 by 4 hole has 40 + 16 = 56.
Acad::ErrorStatus AcDbRegion::getPerimeter(double& perimeter) const {
  assertReadEnabled();
  perimeter = 0.0;
  for (const auto& loop : mLoops) perimeter += vlt::db::hatch::loopLength(loop);
  return Acad::eOk;
}

// Takes the loops as polygons in the caller's axes and sums the area integrals edge by edge. Both
// axes must lie in the region's plane, and the results assume they are perpendicular to each
// other. The outputs are written only after the last check, so on an error they keep their old
// values.
Acad::ErrorStatus AcDbRegion::getAreaProp(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                          const AcGeVector3d& yAxis, double& perimeter, double& area,
                                          AcGePoint2d& centroid, double momInertia[2], double& prodInertia,
                                          double prinMoments[2], AcGeVector2d prinAxes[2], double radiiGyration[2],
                                          AcGePoint2d& extentsLow, AcGePoint2d& extentsHigh) const {
  assertReadEnabled();
  if (mLoops.empty()) return Acad::eDegenerateGeometry;
  if (xAxis.isZeroLength() || yAxis.isZeroLength() || std::fabs(xAxis.normal().dotProduct(mNormal)) > 1e-6 ||
      std::fabs(yAxis.normal().dotProduct(mNormal)) > 1e-6)
    return Acad::eInvalidInput;
  const AcGeVector3d ux = xAxis.normal(), uy = yAxis.normal();
  const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(mNormal);
  std::vector<Polygon> coarse, user;
  for (const auto& loop : mLoops) {
    coarse.push_back(vlt::db::hatch::polygonOf(loop));
    Polygon p;
    for (const AcGePoint2d& q : vlt::db::hatch::polygonOf(loop, true)) {
      // From plane to world, then relative to the caller's origin and measured along the caller's
      // axes.
      const AcGeVector3d w = toWorld * AcGePoint3d(q.x, q.y, mElevation) - origin;
      p.emplace_back(w.dotProduct(ux), w.dotProduct(uy));
    }
    user.push_back(std::move(p));
  }
  const std::vector<int> depth = vlt::db::hatch::depths(coarse);
  double a = 0, sx = 0, sy = 0, ixx = 0, iyy = 0, ixy = 0;
  double lowX = 1e300, lowY = 1e300, highX = -1e300, highY = -1e300;
  for (std::size_t k = 0; k < user.size(); ++k) {
    const Polygon& p = user[k];
    double pa = 0, psx = 0, psy = 0, pxx = 0, pyy = 0, pxy = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
      const AcGePoint2d& u = p[i];
      const AcGePoint2d& v = p[(i + 1) % p.size()];
      // Twice the signed area of the triangle from the origin to this edge; the sums below weight
      // it to get the first and second moments.
      const double c = u.x * v.y - v.x * u.y;
      pa += c / 2;
      psx += (u.x + v.x) * c / 6;
      psy += (u.y + v.y) * c / 6;
      pxx += (u.y * u.y + u.y * v.y + v.y * v.y) * c / 12;
      pyy += (u.x * u.x + u.x * v.x + v.x * v.x) * c / 12;
      pxy += (u.x * v.y + 2 * u.x * u.y + 2 * v.x * v.y + v.x * u.y) * c / 24;
      lowX = std::min(lowX, u.x);
      lowY = std::min(lowY, u.y);
      highX = std::max(highX, u.x);
      highY = std::max(highY, u.y);
    }
    // The first factor makes a clockwise polygon count as positive, the second subtracts holes.
    // All sums of a loop share the sign, since its direction flips them together.
    const double sign = (pa < 0 ? -1.0 : 1.0) * (depth[k] % 2 == 0 ? 1.0 : -1.0);
    a += sign * pa;
    sx += sign * psx;
    sy += sign * psy;
    ixx += sign * pxx;
    iyy += sign * pyy;
    ixy += sign * pxy;
  }
  if (std::fabs(a) < 1e-300) return Acad::eDegenerateGeometry;
  getPerimeter(perimeter);
  getArea(area);
  // Divides by the area of the same polygons that gave sx and sy, not by the one from getArea, so
  // that both parts of the quotient carry the same approximation.
  centroid.set(sx / a, sy / a);
  momInertia[0] = ixx;
  momInertia[1] = iyy;
  prodInertia = ixy;
  // Moves the moments from the caller's origin to the centroid (parallel axes). A rectangle 4 wide
  // and 2 high with a corner at the origin has a = 8, centroid (2, 1) and ixx = 10.667, so cxx =
  // 10.667 - 8 = 2.667.
  const double cxx = ixx - a * centroid.y * centroid.y;
  const double cyy = iyy - a * centroid.x * centroid.x;
  const double cxy = ixy - a * centroid.x * centroid.y;
  // The direction in which the product of inertia vanishes. This choice of signs makes the first
  // principal moment the larger one: for the 4 by 2 rectangle it is 10.667, about the y direction,
  // and the second is 2.667. atan2 also copes with cxx equal to cyy.
  const double theta = 0.5 * std::atan2(-2.0 * cxy, cxx - cyy);
  auto about = [&](double t) {
    const double c = std::cos(t), s = std::sin(t);
    return c * c * cxx + s * s * cyy - 2 * c * s * cxy;
  };
  prinAxes[0] = AcGeVector2d(std::cos(theta), std::sin(theta));
  prinAxes[1] = AcGeVector2d(-std::sin(theta), std::cos(theta));
  prinMoments[0] = about(theta);
  prinMoments[1] = about(theta + kPi / 2);
  // Taken about the caller's axes, not the centroid's: the 4 by 2 rectangle gives sqrt(10.667 / 8)
  // = 1.155.
  radiiGyration[0] = std::sqrt(std::fabs(ixx / a));
  radiiGyration[1] = std::sqrt(std::fabs(iyy / a));
  extentsLow.set(lowX, lowY);
  extentsHigh.set(highX, highY);
  return Acad::eOk;
}

// Runs getAreaProp in a frame that lies in the plane, with its origin at the plane's nearest point
// to the world origin, then carries the 2D result back along the same two axes. Errors, such as
// that of an empty region, are passed on.
Acad::ErrorStatus AcDbRegion::getCentroid(AcGePoint3d& centroid) const {
  assertReadEnabled();
  const AcGeVector3d x = vlt::db::ecsXAxis(mNormal);
  const AcGeVector3d y = mNormal.crossProduct(x);
  double perimeter = 0, area = 0, mom[2], prod = 0, prin[2], radii[2];
  AcGePoint2d c, low, high;
  AcGeVector2d axes[2];
  const AcGePoint3d origin = AcGePoint3d::kOrigin + mNormal * mElevation;
  const Acad::ErrorStatus es =
      getAreaProp(origin, x, y, perimeter, area, c, mom, prod, prin, axes, radii, low, high);
  if (es != Acad::eOk) return es;
  centroid = origin + x * c.x + y * c.y;
  return Acad::eOk;
}

// Works on whole loops only and computes no new edges: the other region's loops are added to this
// one's, and a loop lying inside then counts as a hole through its depth. All refusals come before
// the write checks, so a refused call changes neither region. On success the other region ends up
// empty but still exists, and remains the caller's to deal with.
Acad::ErrorStatus AcDbRegion::booleanOper(AcDb::BoolOperType operation, AcDbRegion* other) {
  if (other == nullptr) return Acad::eInvalidInput;
  if (operation != AcDb::kBoolUnite && operation != AcDb::kBoolSubtract) return Acad::eNotApplicable;
  if (other->mLoops.empty()) return Acad::eOk;
  if (!mLoops.empty()) {
    const bool same = mNormal.isParallelTo(other->mNormal) &&
                      std::fabs(mElevation - other->mElevation * mNormal.dotProduct(other->mNormal)) < 1e-9;
    if (!same) return Acad::eNotApplicable;
  }
  std::vector<Polygon> mine, theirs;
  for (const auto& loop : mLoops) mine.push_back(vlt::db::hatch::polygonOf(loop));
  // The other's loops in this region's plane coordinates.
  std::vector<AcDbHatch::Loop> moved = other->mLoops;
  if (!mLoops.empty() && !other->mNormal.isCodirectionalTo(mNormal)) {
    // A region seen from the other side: its coordinates into ours.
    const AcGeMatrix3d flip = AcGeMatrix3d::worldToPlane(mNormal) * AcGeMatrix3d::planeToWorld(other->mNormal);
    AcGeMatrix2d f;
    f.entry[0][0] = flip.entry[0][0];
    f.entry[0][1] = flip.entry[0][1];
    f.entry[0][2] = flip.entry[0][3];
    f.entry[1][0] = flip.entry[1][0];
    f.entry[1][1] = flip.entry[1][1];
    f.entry[1][2] = flip.entry[1][3];
    vlt::db::hatch::transformLoops(moved, f);
  }
  for (const auto& loop : moved) theirs.push_back(vlt::db::hatch::polygonOf(loop));
  // Loops must not cross: every vertex of one lies inside or outside the
  // other as a whole.
  auto apart = [](const Polygon& p, const Polygon& q) {
    int in = 0;
    for (const AcGePoint2d& v : p) in += vlt::db::hatch::inside(q, v) ? 1 : 0;
    return in == 0 || in == static_cast<int>(p.size());
  };
  // Tested both ways, because a large loop around a small one has no vertex inside it, while the
  // small one has all of its vertices inside the large one.
  for (const Polygon& p : mine)
    for (const Polygon& q : theirs)
      if (!apart(p, q) || !apart(q, p)) return Acad::eNotApplicable;
  if (operation == AcDb::kBoolSubtract) {
    for (const Polygon& q : theirs) {
      bool within = false;
      // One vertex is enough, since the test above has shown that each loop lies wholly on one
      // side of the other. If this region is empty nothing can be within it, so subtracting from
      // it is refused.
      for (const Polygon& p : mine) within |= !q.empty() && vlt::db::hatch::inside(p, q[0]);
      if (!within) return Acad::eNotApplicable;
    }
  }
  assertWriteEnabled();
  other->assertWriteEnabled();
  // An empty region has no plane to keep and adopts the other's, whose loops were left in their
  // own coordinates for this case.
  if (mLoops.empty()) {
    mNormal = other->mNormal;
    mElevation = other->mElevation;
  }
  for (auto& loop : moved) mLoops.push_back(std::move(loop));
  other->mLoops.clear();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  assertReadEnabled();
  plane.set(AcGePoint3d::kOrigin + mNormal * mElevation, mNormal);
  planarity = AcDb::kPlanar;
  return Acad::eOk;
}

// Depends on the normal alone, so the elevation isn't in the matrix: a loop point needs mElevation
// as its z before it is transformed.
void AcDbRegion::getEcs(AcGeMatrix3d& retVal) const {
  assertReadEnabled();
  retVal = AcGeMatrix3d::planeToWorld(mNormal);
}

// Circular arcs are drawn as true arcs, all other edges as polylines through sample points. A true
// result from a drawing call means stop, and the remaining edges are left out.
Adesk::Boolean AcDbRegion::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr) return Adesk::kTrue;
  const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(mNormal);
  auto world = [&](const AcGePoint2d& p) { return toWorld * AcGePoint3d(p.x, p.y, mElevation); };
  const AcGeVector3d ex = vlt::db::ecsXAxis(mNormal);
  const AcGeVector3d ey = mNormal.crossProduct(ex);
  for (const auto& loop : mLoops) {
    for (const auto& edge : loop.edges) {
      bool stop = false;
      if (edge->type() == AcGe::kCircArc2d) {
        const auto& c = static_cast<const AcGeCircArc2d&>(*edge);
        // The sweep passed below runs from the smaller to the larger angle, so a clockwise arc has
        // to be started from its other end.
        const AcGePoint2d s = c.evalPoint(c.isClockWise() ? c.endAng() : c.startAng());
        const AcGeVector2d v = s - c.center();
        stop = wd->geometry().circularArc(world(c.center()), c.radius(), mNormal, (ex * v.x + ey * v.y).normal(),
                                          c.endAng() - c.startAng());
      } else {
        AcGePoint2dArray pts;
        // Two points are enough for a straight edge; other curves get 65 points, that is 64
        // chords.
        edge->getSamplePoints(edge->type() == AcGe::kLineSeg2d ? 2 : 65, pts);
        std::vector<AcGePoint3d> w;
        for (int i = 0; i < pts.length(); ++i) w.push_back(world(pts[i]));
        stop = wd->geometry().polyline(static_cast<Adesk::UInt32>(w.size()), w.data());
      }
      if (stop) return Adesk::kTrue;
    }
  }
  return Adesk::kTrue;
}

void AcDbRegion::subList() const {
  AcDbEntity::subList();
  double area = 0, perimeter = 0;
  getArea(area);
  getPerimeter(perimeter);
  acutPrintf(L"\n                  Area: %10.4f", area);
  acutPrintf(L"\n                  Perimeter: %10.4f", perimeter);
  acutPrintf(L"\n                  Loops: %d", static_cast<int>(mLoops.size()));
  acutPrintf(L"\n");
}

// The centroid is the one grip. A region without a centroid, such as an empty one, offers no grip,
// which isn't an error.
Acad::ErrorStatus AcDbRegion::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  AcGePoint3d centroid;
  if (getCentroid(centroid) == Acad::eOk) gripPoints.append(centroid);
  return Acad::eOk;
}

// Grip 0 moves the whole region. The indices are checked before anything moves, and repeated zeros
// still move it only once.
Acad::ErrorStatus AcDbRegion::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] != 0) return Acad::eInvalidInput;
  if (indices.isEmpty()) return Acad::eOk;
  return transformBy(AcGeMatrix3d::translation(offset));
}

Acad::ErrorStatus AcDbRegion::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d& pick,
                                                const AcGePoint3d& last, const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                                AcDbIntArray&) const {
  assertReadEnabled();
  // These three modes go through the general entity snaps; the rest are found on the loops
  // themselves, which need the plane to give world points.
  if (mode == AcDb::kOsModeQuad || mode == AcDb::kOsModePerp || mode == AcDb::kOsModeIntersec)
    vlt::db::entityOsnaps(this, mode, pick, last, snaps);
  else
    vlt::db::hatch::loopOsnaps(mLoops, mNormal, mElevation, mode, pick, snaps);
  return Acad::eOk;
}

// The matrix is reduced to a 2D map for the edges plus a new normal and elevation. That comes
// before the write check, so a matrix that can't be reduced leaves the region unchanged.
Acad::ErrorStatus AcDbRegion::subTransformBy(const AcGeMatrix3d& xform) {
  AcGeMatrix2d m;
  AcGeVector3d n2;
  double elevation = 0.0, scale = 1.0;
  if (!vlt::db::hatch::planeTransform(mNormal, mElevation, xform, m, n2, elevation, scale))
    return Acad::eNotApplicable;
  assertWriteEnabled();
  vlt::db::hatch::transformLoops(mLoops, m);
  mNormal = n2;
  mElevation = elevation;
  return Acad::eOk;
}

// Encloses the points of the loops' polygons, taken to the world one by one. Without any point the
// box stays empty and eInvalidExtents is returned.
Acad::ErrorStatus AcDbRegion::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents = AcDbExtents();
  const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(mNormal);
  for (const auto& loop : mLoops)
    for (const AcGePoint2d& p : vlt::db::hatch::polygonOf(loop))
      extents.addPoint(toWorld * AcGePoint3d(p.x, p.y, mElevation));
  return extents.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

// Appends the entities made from each loop to the caller's array and leaves the region itself as
// it is.
Acad::ErrorStatus AcDbRegion::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  for (const auto& loop : mLoops) vlt::db::hatch::loopEntities(loop, mNormal, mElevation, this, entitySet);
  return Acad::eOk;
}

// Filing.

Acad::ErrorStatus AcDbRegion::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeVector3d(mNormal);
  filer->writeDouble(mElevation);
  vlt::db::hatch::writeLoops(filer, mLoops);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbRegion::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // Read into locals and stored only at the end, so that damaged data can't leave a new plane with
  // old loops.
  AcGeVector3d normal;
  double elevation = 0.0;
  filer->readVector3d(&normal);
  filer->readDouble(&elevation);
  std::vector<AcDbHatch::Loop> loops;
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (vlt::db::hatch::readLoops(filer, loops) != Acad::eOk) return filer->filerStatus();
  // Region loops are held as separate edges, and that is what getLoopAt and the drawing walk
  // through. A loop in polyline form doesn't fit, so the read is failed.
  for (const auto& loop : loops)
    if (loop.isPolyline) {
      filer->setFilerStatus(Acad::eDwgReadFailed);
      return Acad::eDwgReadFailed;
    }
  mNormal = vlt::db::sanitizedNormal(normal);
  // An infinite or NaN elevation would spread into every world point, so it becomes 0.
  mElevation = std::isfinite(elevation) ? elevation : 0.0;
  mLoops = std::move(loops);
  return Acad::eOk;
}

namespace {
// Marks the text as this format. dxfInFields compares the whole line, and with any other first
// line it leaves the region empty without an error.
constexpr const wchar_t* kDataTag = L"vlt-region 1";

// Cuts long text for DXF: the first 250 characters go in group 1, the rest in groups 3. A line of
// 600 gives pieces of 250, 250 and 100. Group 1 is written even for an empty line, because it
// marks where a line begins.
void writeLine(AcDbDxfFiler* filer, const std::wstring& line) {
  constexpr std::size_t kChunk = 250;
  filer->writeString(1, line.substr(0, kChunk).c_str());
  for (std::size_t at = kChunk; at < line.size(); at += kChunk) filer->writeString(3, line.substr(at, kChunk).c_str());
}
}  // namespace

// The modeler data are text lines: a tag, the plane, and per loop its
// edge count and one line per edge.
Acad::ErrorStatus AcDbRegion::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbModelerGeometry");
  filer->writeInt16(70, 1);
  writeLine(filer, kDataTag);
  wchar_t buf[160];
  // 17 significant digits bring a double back exactly. Four numbers of at most 24 characters each
  // fit well within the buffer.
  std::swprintf(buf, 160, L"plane %.17g %.17g %.17g %.17g", mNormal.x, mNormal.y, mNormal.z, mElevation);
  writeLine(filer, buf);
  for (const auto& loop : mLoops) {
    std::swprintf(buf, 160, L"loop %d", static_cast<int>(loop.edges.size()));
    writeLine(filer, buf);
    for (std::size_t i = 0; i < loop.edges.size(); ++i)
      writeLine(filer, vlt::db::hatch::edgeText(loop.edgeTypes[static_cast<int>(i)], *loop.edges[i]));
  }
  return filer->filerStatus();
}

// Gathers the text lines first and parses them afterwards: tag, plane, then loops up to the end. A
// count or edge that can't be read is reported through the filer as a bad sequence.
Acad::ErrorStatus AcDbRegion::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  std::vector<std::wstring> lines;
  es = vlt::db::readDxfSubclass(filer, L"AcDbModelerGeometry", [&](const resbuf& rb) {
    // Group 1 begins a line and group 3 continues the last one, the reverse of writeLine. A group
    // 3 with no line before it is ignored.
    if (rb.restype == 1) lines.emplace_back(rb.resval.rstring != nullptr ? rb.resval.rstring : L"");
    else if (rb.restype == 3 && !lines.empty() && rb.resval.rstring != nullptr) lines.back() += rb.resval.rstring;
  });
  if (es != Acad::eOk) return es;
  auto bad = [&](const wchar_t* what) { return filer->setError(Acad::eBadDxfSequence, L"REGION: %ls", what); };
  // Clears the old shape first, so the early returns below leave an empty region in the world xy
  // plane.
  mLoops.clear();
  mNormal = AcGeVector3d(0, 0, 1);
  mElevation = 0.0;
  if (lines.empty()) return filer->filerStatus();  // modeler data of another kind: an empty region
  if (lines[0] != kDataTag) return filer->filerStatus();
  std::size_t at = 1;
  // The tag alone is accepted and gives an empty region.
  if (at < lines.size()) {
    double nx = 0, ny = 0, nz = 1, e = 0;
    if (std::swscanf(lines[at].c_str(), L"plane %lf %lf %lf %lf", &nx, &ny, &nz, &e) != 4) return bad(L"no plane");
    mNormal = vlt::db::sanitizedNormal(AcGeVector3d(nx, ny, nz));
    mElevation = std::isfinite(e) ? e : 0.0;
    ++at;
  }
  while (at < lines.size()) {
    int n = 0;
    // The count may not exceed the lines that follow, which keeps the edge loop inside the array:
    // "loop 4" with three lines left is refused. The subtraction can't wrap, as at is below
    // lines.size() here.
    if (std::swscanf(lines[at].c_str(), L"loop %d", &n) != 1 || n < 0 || static_cast<std::size_t>(n) > lines.size() - at - 1)
      return bad(L"a loop is damaged");
    ++at;
    AcDbHatch::Loop loop;
    loop.type = AcDbHatch::kExternal;
    // at moves on with each edge and ends on the next "loop" line, or past the last line.
    for (int i = 0; i < n; ++i, ++at) {
      int type = 0;
      AcGeCurve2d* edge = vlt::db::hatch::edgeFromText(lines[at], type);
      if (edge == nullptr) return bad(L"an edge is damaged");
      loop.edges.emplace_back(edge);
      loop.edgeTypes.append(type);
    }
    mLoops.push_back(std::move(loop));
  }
  return filer->filerStatus();
}
