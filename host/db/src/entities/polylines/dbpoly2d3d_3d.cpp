// The 3d polyline: straight segments between vertices in space.
#include "acad/commandline.h"
#include "db/dbents.h"
#include "db/dbpoly2d3d.h"
#include "entities/dbcurvepieces.h"
#include "entities/dbentfiling.h"
#include "entities/polylines/dbpoly2d3d_internal.h"
#include "ge/polyline3d.h"
#include "objects/classregistration.h"

#include <algorithm>
#include <cmath>

// Keeps a chain of vertex entities in mVertices plus a closed flag and a type, and derives the
// curve from them on demand. Parameter queries, drawing, most snaps and exploding start from
// path(), which drops the spline frame and repeats the first point when closed; a parameter is a
// segment index plus the fraction along that segment. Closing, opening and grip moves on a splined
// polyline rerun fitSpline(), so the generated points follow the frame. Reversing and transforming
// work on the stored vertices without a refit.
ACRX_DXF_DEFINE_MEMBERS(AcDb3dPolyline, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, L"POLYLINE", L"")

namespace {
const vlt::db::ClassRegistration registered3dPolyline{AcDb3dPolyline::rxInit};
}  // namespace

namespace {
// Written ahead of the other fields in dwgOutFields(); dwgInFields() rejects a record with another
// number, so a change of field layout needs a new value and a reader for it.
constexpr Adesk::Int16 kPoly3dFilingVersion = 1;
// These three are bits of DXF group 70 and are combined with OR: a closed spline-fit polyline
// writes 8 + 4 + 1 = 13.
constexpr int kPoly3dClosedFlag = 1;
constexpr int kPoly3dSplineFitFlag = 4;
constexpr int k3dFlag = 8;
// Slack at the ends of a range, used for parameters and for distances along the curve alike.
constexpr double kPoly3dEps = 1e-10;

// The vertices a fit adds (and straightening removes).
bool is3dFitVertex(const AcDb3dPolylineVertex& v) { return v.vertexType() == AcDb::k3dFitVertex; }
}  // namespace

// The container receives a factory next to the class descriptor, so it can create vertices of the
// right class itself.
AcDb3dPolyline::AcDb3dPolyline() : mVertices(AcDb3dPolylineVertex::desc(), [] { return new AcDb3dPolylineVertex(); }) {}

// The order matters: the closed flag is set first because the fit reads it, and the type comes
// last because fitSpline() builds its frame from vertices already appended. The points are copied
// into new vertex entities.
AcDb3dPolyline::AcDb3dPolyline(AcDb::Poly3dType type, const AcGePoint3dArray& vertices, Adesk::Boolean closed)
    : AcDb3dPolyline() {
  mClosed = closed;
  for (int i = 0; i < vertices.length(); ++i) appendVertex(new AcDb3dPolylineVertex(vertices[i]));
  if (type != AcDb::k3dSimplePoly) setPolyType(type);
}

AcDb3dPolyline::~AcDb3dPolyline() = default;

AcDb::Poly3dType AcDb3dPolyline::polyType() const {
  assertReadEnabled();
  return mType;
}

// A value outside the three known types falls out of the switch and gives eInvalidInput with
// nothing changed.
Acad::ErrorStatus AcDb3dPolyline::setPolyType(AcDb::Poly3dType type) {
  switch (type) {
    case AcDb::k3dSimplePoly: return straighten();
    case AcDb::k3dQuadSplinePoly:
    case AcDb::k3dCubicSplinePoly: return splineFit(type, vlt::db::poly::kSplineSegs);
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDb3dPolyline::makeClosed() { return setClosed(true); }
Acad::ErrorStatus AcDb3dPolyline::makeOpen() { return setClosed(false); }
Acad::ErrorStatus AcDb3dPolyline::setClosed(Adesk::Boolean closed) {
  assertWriteEnabled();
  // An unchanged flag returns early, which spares a splined polyline the removal and rebuilding of
  // its fit vertices.
  if (static_cast<bool>(closed) == mClosed) return Acad::eOk;
  // Must be assigned before the refit, since fitSpline() reads mClosed to decide on an open or
  // closed spline.
  mClosed = closed;
  if (mType != AcDb::k3dSimplePoly)
    return fitSpline(mType == AcDb::k3dQuadSplinePoly ? 2 : 3, vlt::db::poly::kSplineSegs);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::splineFit() { return splineFit(AcDb::k3dCubicSplinePoly, vlt::db::poly::kSplineSegs); }

// The segment count is used for this fit and not stored; later refits from setClosed() or a grip
// move use kSplineSegs.
Acad::ErrorStatus AcDb3dPolyline::splineFit(AcDb::Poly3dType splineType, Adesk::Int16 splineSegs) {
  if (splineType == AcDb::k3dSimplePoly || splineSegs < 1) return Acad::eInvalidInput;
  assertWriteEnabled();
  const Acad::ErrorStatus es = fitSpline(splineType == AcDb::k3dQuadSplinePoly ? 2 : 3, splineSegs);
  // The type changes only after the fit has succeeded, so a failed call leaves the previous mType
  // in place.
  if (es == Acad::eOk) mType = splineType;
  return es;
}

// Rebuilds the generated points from the frame. It does not touch mType and does not check for
// write access itself; callers do both. The frame vertices stay in the container as control
// vertices, and the new fit vertices are appended behind them.
Acad::ErrorStatus AcDb3dPolyline::fitSpline(int degree, int segs) {
  // Old fit vertices have to go first, or the loop below would turn them into control vertices and
  // feed them into the new frame.
  vlt::db::poly::removeVertices<AcDb3dPolylineVertex>(mVertices, is3dFitVertex);
  std::vector<AcGePoint3d> frame;
  mVertices.forEach(AcDb::kForWrite, [&](AcDbEntity* e, std::size_t) {
    auto* v = static_cast<AcDb3dPolylineVertex*>(e);
    v->setVertexType(AcDb::k3dControlVertex);
    // Positions are copied out so the spline is computed from a plain array, independent of the
    // vertices being appended afterwards.
    frame.push_back(v->position());
    return true;
  });
  if (frame.size() < 2) return Acad::eDegenerateGeometry;
  for (const AcGePoint3d& p : vlt::db::poly::splineFitPoints(frame, degree, segs, mClosed)) {
    auto* v = new AcDb3dPolylineVertex(p);
    v->setVertexType(AcDb::k3dFitVertex);
    const Acad::ErrorStatus es = vlt::db::poly::appendNewVertex(this, mVertices, v);
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

// The inverse of a fit: generated vertices are removed and the frame vertices become simple ones
// again, which makes path() include them. On a polyline that is already simple this changes no
// positions.
Acad::ErrorStatus AcDb3dPolyline::straighten() {
  assertWriteEnabled();
  vlt::db::poly::removeVertices<AcDb3dPolylineVertex>(mVertices, is3dFitVertex);
  mVertices.forEach(AcDb::kForWrite, [](AcDbEntity* e, std::size_t) {
    static_cast<AcDb3dPolylineVertex*>(e)->setVertexType(AcDb::k3dSimpleVertex);
    return true;
  });
  mType = AcDb::k3dSimplePoly;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDb3dPolylineVertex* vertex) {
  AcDbObjectId id;
  return appendVertex(id, vertex);
}

// Inserting at index size() places the vertex after the last one. The null check comes before the
// container sees the pointer, and objId receives the id from the insertion.
Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDbObjectId& objId, AcDb3dPolylineVertex* vertex) {
  if (vertex == nullptr) return Acad::eNullEntityPointer;
  assertWriteEnabled();
  return mVertices.insert(this, mVertices.size(), vertex, objId);
}

// A null indexVt is a legal argument, not an error: it is handed to the helper as an explicit flag
// beside the pointer. The id overload below does the same with a null id.
Acad::ErrorStatus AcDb3dPolyline::insertVertexAt(const AcDb3dPolylineVertex* indexVt,
                                                 AcDb3dPolylineVertex* newVertex) {
  AcDbObjectId id;
  return vlt::db::poly::insertVertexAfter(this, mVertices, indexVt, indexVt == nullptr, newVertex, id);
}

Acad::ErrorStatus AcDb3dPolyline::insertVertexAt(AcDbObjectId& newVertId, const AcDbObjectId& indexVt,
                                                 AcDb3dPolylineVertex* newVertex) {
  newVertId = AcDbObjectId::kNull;
  return vlt::db::poly::insertVertexAfter(this, mVertices, indexVt, indexVt.isNull(), newVertex, newVertId);
}

Acad::ErrorStatus AcDb3dPolyline::openVertex(AcDb3dPolylineVertex*& vertex, AcDbObjectId vertId,
                                             AcDb::OpenMode mode, bool openErasedOne) const {
  vertex = nullptr;
  // indexOf() answers size() for an id it does not hold, so this refuses vertices that belong to
  // another polyline before anything is opened.
  if (mVertices.indexOf(vertId) == mVertices.size()) return Acad::eInvalidInput;
  return acdbOpenObject(vertex, vertId, mode, openErasedOne);
}

Acad::ErrorStatus AcDb3dPolyline::openSequenceEnd(AcDbSequenceEnd*& seqEnd, AcDb::OpenMode mode) const {
  seqEnd = nullptr;
  // The end id can still be null, in which case there is nothing to open and seqEnd stays null.
  if (mVertices.endId().isNull()) return Acad::eNullObjectId;
  return acdbOpenObject(seqEnd, mVertices.endId(), mode);
}

AcDbObjectIterator* AcDb3dPolyline::vertexIterator() const {
  assertReadEnabled();
  return mVertices.newIterator();
}

unsigned int AcDb3dPolyline::numVerts() const {
  assertReadEnabled();
  return static_cast<unsigned>(mVertices.size());
}

// A snapshot in storage order, holding control and fit vertices alike. Since it copies position
// and type, callers such as reverseCurve() can overwrite the vertices while reading from it.
std::vector<AcDb3dPolyline::VertexData> AcDb3dPolyline::vertexData() const {
  std::vector<VertexData> out;
  mVertices.forEach(AcDb::kForRead, [&](AcDbEntity* e, std::size_t) {
    const auto* v = static_cast<const AcDb3dPolylineVertex*>(e);
    out.push_back({v->position(), v->vertexType()});
    return true;
  });
  return out;
}

// The points the curve really runs through. Control vertices are left out, so a splined polyline
// follows its fit vertices. A closed triangle A, B, C yields A, B, C, A: four points, three
// segments, parameters 0 to 3. A lone point is not repeated, so closing it adds no zero-length
// segment.
std::vector<AcGePoint3d> AcDb3dPolyline::path() const {
  std::vector<AcGePoint3d> pts;
  for (const VertexData& v : vertexData())
    if (v.type != AcDb::k3dControlVertex) pts.push_back(v.position);
  if (mClosed && pts.size() > 1) pts.push_back(pts.front());
  return pts;
}

// ---- curve protocol ----

Adesk::Boolean AcDb3dPolyline::isClosed() const {
  assertReadEnabled();
  return mClosed;
}
Adesk::Boolean AcDb3dPolyline::isPeriodic() const { return Adesk::kFalse; }

Acad::ErrorStatus AcDb3dPolyline::getStartParam(double& param) const {
  if (path().empty()) return Acad::eDegenerateGeometry;
  param = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getEndParam(double& param) const {
  const auto pts = path();
  if (pts.empty()) return Acad::eDegenerateGeometry;
  // One unit of parameter per segment, so the end is the point count less one. A single point
  // gives 0, the same as the start.
  param = static_cast<double>(pts.size() - 1);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getStartPoint(AcGePoint3d& point) const {
  const auto pts = path();
  if (pts.empty()) return Acad::eDegenerateGeometry;
  point = pts.front();
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getEndPoint(AcGePoint3d& point) const {
  const auto pts = path();
  if (pts.empty()) return Acad::eDegenerateGeometry;
  point = pts.back();
  return Acad::eOk;
}

// Splits the parameter into a segment index and a fraction, then interpolates linearly between the
// two path points.
Acad::ErrorStatus AcDb3dPolyline::getPointAtParam(double param, AcGePoint3d& point) const {
  const auto pts = path();
  if (pts.empty()) return Acad::eDegenerateGeometry;
  const double end = static_cast<double>(pts.size() - 1);
  // Written as a negated range test so that NaN, for which both comparisons are false, is rejected
  // as well.
  if (!(param >= -kPoly3dEps && param <= end + kPoly3dEps)) return Acad::eInvalidInput;
  if (pts.size() == 1) {
    point = pts[0];
    return Acad::eOk;
  }
  // The upper cap lets the end parameter use the last segment: with four points, 3.0 gives i = 2
  // and t = 1 instead of reading past the array. The max() handles a value such as -1e-11, whose
  // floor is -1 and must not be cast to an unsigned type.
  const std::size_t i = std::min(static_cast<std::size_t>(std::max(std::floor(param), 0.0)), pts.size() - 2);
  const double t = std::clamp(param - static_cast<double>(i), 0.0, 1.0);
  point = pts[i] + (pts[i + 1] - pts[i]) * t;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  const auto pts = path();
  if (pts.empty()) return Acad::eDegenerateGeometry;
  // The tolerance grows with the size of the coordinates, because rounding errors in a point far
  // from the origin are larger too.
  const double tol = 1e-9 * (1.0 + std::fabs(point.x) + std::fabs(point.y) + std::fabs(point.z));
  if (pts.size() == 1) {
    if (pts[0].distanceTo(point) > tol) return Acad::eInvalidInput;
    param = 0.0;
    return Acad::eOk;
  }
  // The first segment within tolerance wins. A point on an inner vertex is therefore found at the
  // end of the earlier segment, vertex 1 as 0 + 1.0, and the shared start and end point of a
  // closed curve comes back as parameter 0.
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const AcGeLineSeg3d s(pts[i], pts[i + 1]);
    const AcGePoint3d q = s.closestPointTo(point);
    if (q.distanceTo(point) <= tol) {
      const double len = pts[i].distanceTo(pts[i + 1]);
      param = static_cast<double>(i) + (len > 0.0 ? pts[i].distanceTo(q) / len : 0.0);
      return Acad::eOk;
    }
  }
  return Acad::eInvalidInput;
}

// Adds whole segment lengths up to the one holding param, then the matching share of that one.
// With lengths 3 and 4, parameter 1.5 gives 3 + 4 * 0.5 = 5.
Acad::ErrorStatus AcDb3dPolyline::getDistAtParam(double param, double& dist) const {
  const auto pts = path();
  if (pts.empty()) return Acad::eDegenerateGeometry;
  const double end = static_cast<double>(pts.size() - 1);
  if (!(param >= -kPoly3dEps && param <= end + kPoly3dEps)) return Acad::eInvalidInput;
  dist = 0.0;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const double len = pts[i].distanceTo(pts[i + 1]);
    if (param <= static_cast<double>(i + 1)) {
      dist += len * std::clamp(param - static_cast<double>(i), 0.0, 1.0);
      return Acad::eOk;
    }
    dist += len;
  }
  // Reached by a single point, where dist is 0, and by a parameter a hair beyond the end, where
  // dist is the full length.
  return Acad::eOk;
}

// Inverse of getDistAtParam(): with lengths 3 and 4, distance 5 passes the first segment and lands
// at 1 + (5 - 3) / 4 = 1.5.
Acad::ErrorStatus AcDb3dPolyline::getParamAtDist(double dist, double& param) const {
  const auto pts = path();
  if (pts.empty()) return Acad::eDegenerateGeometry;
  if (!(dist >= -kPoly3dEps)) return Acad::eInvalidInput;
  double run = 0.0;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const double len = pts[i].distanceTo(pts[i + 1]);
    if (dist <= run + len + kPoly3dEps) {
      // A zero-length segment has no fraction to compute; using 0.0 avoids the division and
      // returns its start.
      param = static_cast<double>(i) + (len > 0.0 ? std::clamp((dist - run) / len, 0.0, 1.0) : 0.0);
      return Acad::eOk;
    }
    run += len;
  }
  // Serves the single point, whose loop above does not run: a distance of about 0 maps to
  // parameter 0, and a larger one is an error.
  if (std::fabs(dist - run) <= kPoly3dEps) {
    param = static_cast<double>(pts.size() - 1);
    return Acad::eOk;
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDb3dPolyline::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  const auto pts = path();
  if (pts.empty()) return Acad::eDegenerateGeometry;
  const double end = static_cast<double>(pts.size() - 1);
  if (!(param >= -kPoly3dEps && param <= end + kPoly3dEps)) return Acad::eInvalidInput;
  if (pts.size() == 1) {
    firstDeriv = AcGeVector3d();
    return Acad::eOk;
  }
  const std::size_t i = std::min(static_cast<std::size_t>(std::max(std::floor(param), 0.0)), pts.size() - 2);
  // The full vector of the segment, not a unit vector, since the parameter advances by 1 over its
  // length. At an inner vertex floor() selects the outgoing segment; at the end of the curve the
  // incoming one is used.
  firstDeriv = pts[i + 1] - pts[i];
  return Acad::eOk;
}

// Straight segments have zero curvature, so the first derivative is called only for its checks on
// param and on an empty path.
Acad::ErrorStatus AcDb3dPolyline::getSecondDeriv(double param, AcGeVector3d& secDeriv) const {
  AcGeVector3d d;
  const Acad::ErrorStatus es = getFirstDeriv(param, d);
  if (es == Acad::eOk) secDeriv = AcGeVector3d();
  return es;
}

// Cuts the curve into open simple polylines. With end 3 and params 0, 1.5, 1.5, the cut list
// becomes 0, 1.5, 3, giving two pieces: points 0 and 1 plus the middle of segment 1, then that
// middle plus points 2 and 3.
Acad::ErrorStatus AcDb3dPolyline::getSplitCurves(const AcGeDoubleArray& params,
                                                 AcDbVoidPtrArray& curveSegments) const {
  const auto pts = path();
  if (pts.size() < 2) return Acad::eDegenerateGeometry;
  const double end = static_cast<double>(pts.size() - 1);
  std::vector<double> cuts{0.0};
  std::vector<double> given(params.asArrayPtr(), params.asArrayPtr() + params.length());
  // Sorting lets one comparison with the last accepted cut drop duplicates, and keeps the pieces
  // in curve order.
  std::sort(given.begin(), given.end());
  for (double p : given) {
    if (!std::isfinite(p) || p < -kPoly3dEps || p > end + kPoly3dEps) return Acad::eInvalidInput;
    if (p > cuts.back() + kPoly3dEps && p < end - kPoly3dEps) cuts.push_back(p);
  }
  cuts.push_back(end);
  // Only the two ends are left, so no parameter fell strictly inside the curve and there is
  // nothing to split.
  if (cuts.size() == 2) return Acad::eInvalidInput;
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    AcGePoint3dArray piece;
    AcGePoint3d a;
    getPointAtParam(cuts[k], a);
    piece.append(a);
    // Starts at the first path point strictly after the cut and stops before the next one; the cut
    // points themselves are added separately. The equality tests keep repeated points out of a
    // piece.
    for (std::size_t i = static_cast<std::size_t>(std::floor(cuts[k])) + 1; static_cast<double>(i) < cuts[k + 1];
         ++i)
      if (!pts[i].isEqualTo(piece.last())) piece.append(pts[i]);
    AcGePoint3d b;
    getPointAtParam(cuts[k + 1], b);
    if (!b.isEqualTo(piece.last())) piece.append(b);
    auto* pl = new AcDb3dPolyline(AcDb::k3dSimplePoly, piece, false);
    pl->setPropertiesFrom(this);
    curveSegments.append(pl);
  }
  return Acad::eOk;
}

// Sums the cross products of a triangle fan from the first point; half the length of the sum is
// the area. A unit square adds 1 and 1, so 2 / 2 = 1. An open curve is measured as if a chord
// joined its ends.
Acad::ErrorStatus AcDb3dPolyline::getArea(double& area) const {
  AcGePlane plane;
  AcDb::Planarity planarity = AcDb::kNonPlanar;
  const Acad::ErrorStatus es = getPlane(plane, planarity);
  if (es != Acad::eOk) return es;
  if (planarity == AcDb::kNonPlanar) return Acad::eNotApplicable;
  auto pts = path();
  AcGeVector3d sum;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) sum += (pts[i] - pts[0]).crossProduct(pts[i + 1] - pts[0]);
  area = sum.length() / 2.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::reverseCurve() {
  assertWriteEnabled();
  std::vector<VertexData> data = vertexData();
  std::reverse(data.begin(), data.end());
  // Writes the reversed snapshot back into the existing vertex entities, so the entities keep
  // their places and only position and type move. On a splined polyline the type has to travel
  // along, because the fit vertices then precede the frame.
  mVertices.forEach(AcDb::kForWrite, [&](AcDbEntity* e, std::size_t i) {
    if (i >= data.size()) return false;
    auto* v = static_cast<AcDb3dPolylineVertex*>(e);
    v->setPosition(data[i].position);
    v->setVertexType(data[i].type);
    return true;
  });
  return Acad::eOk;
}

// The curve is newly allocated on success and null on failure. A closed polyline needs no special
// case, since path() already repeats its first point.
Acad::ErrorStatus AcDb3dPolyline::getAcGeCurve(AcGeCurve3d*& curve, const AcGeTol&) const {
  curve = nullptr;
  const auto pts = path();
  if (pts.size() < 2) return Acad::eDegenerateGeometry;
  AcGePoint3dArray arr;
  for (const AcGePoint3d& p : pts) arr.append(p);
  curve = new AcGePolyline3d(arr);
  return Acad::eOk;
}

Adesk::Boolean AcDb3dPolyline::isPlanar() const {
  AcGePlane plane;
  AcDb::Planarity planarity = AcDb::kNonPlanar;
  // The status can be ignored: for an empty path getPlane() leaves planarity at the kNonPlanar set
  // above, so the answer is false.
  getPlane(plane, planarity);
  return planarity != AcDb::kNonPlanar;
}

// A non-planar curve is still reported with eOk, and plane is then left unassigned; callers must
// look at planarity before using it, as getArea() does.
Acad::ErrorStatus AcDb3dPolyline::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  assertReadEnabled();
  const auto pts = path();
  if (pts.empty()) return Acad::eDegenerateGeometry;
  double size = 0.0;
  for (const AcGePoint3d& p : pts) size = std::max(size, p.distanceTo(pts[0]));
  // Scaled by the largest distance from the first point, so flatness is judged relative to the
  // size of the curve.
  const double tol = 1e-10 * (1.0 + size);
  AcGeVector3d n;
  for (std::size_t i = 1; i + 1 < pts.size() && n.length() <= tol * tol; ++i)
    for (std::size_t j = i + 1; j < pts.size() && n.length() <= tol * size; ++j)
      n = (pts[i] - pts[0]).crossProduct(pts[j] - pts[0]);
  if (n.length() <= tol * (1.0 + size)) {
    plane = AcGePlane(pts[0], AcGeVector3d::kZAxis);
    planarity = AcDb::kLinear;
    return Acad::eOk;
  }
  // With a unit normal, the dot product below is the true distance of a point from the plane and
  // can be compared with tol.
  n = n.normal();
  for (const AcGePoint3d& p : pts)
    if (std::fabs((p - pts[0]).dotProduct(n)) > tol) {
      planarity = AcDb::kNonPlanar;
      return Acad::eOk;
    }
  plane = AcGePlane(pts[0], n);
  planarity = AcDb::kPlanar;
  return Acad::eOk;
}

// ---- filing ----

Acad::ErrorStatus AcDb3dPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt16(kPoly3dFilingVersion);
  filer->writeInt16(static_cast<Adesk::Int16>(mType));
  filer->writeBool(mClosed);
  return mVertices.dwgOut(filer);
}

Acad::ErrorStatus AcDb3dPolyline::dwgInFields(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::Int16 version = 0, type = 0;
  bool closed = false;
  filer->readInt16(&version);
  filer->readInt16(&type);
  filer->readBool(&closed);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // The range check keeps the cast below valid and also protects subList(), which uses mType as an
  // index into three names.
  if (version != kPoly3dFilingVersion || type < 0 || type > 2) {
    filer->setFilerStatus(Acad::eDwgReadFailed);
    return Acad::eDwgReadFailed;
  }
  const Acad::ErrorStatus vs = mVertices.dwgIn(filer);
  if (vs != Acad::eOk) return vs;
  // Type and closed flag are held in locals until the vertices have been read, so a failed read
  // leaves both members as they were.
  mType = static_cast<AcDb::Poly3dType>(type);
  mClosed = closed;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
  const Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDb3dPolyline");
  filer->writeInt16(66, 1);
  filer->writePoint3d(10, AcGePoint3d(0, 0, 0));
  int flags = k3dFlag;
  if (mClosed) flags |= kPoly3dClosedFlag;
  if (mType != AcDb::k3dSimplePoly) flags |= kPoly3dSplineFitFlag;
  filer->writeInt16(70, static_cast<Adesk::Int16>(flags));
  // Group 75 tells the two splines apart, 5 for quadratic and 6 for cubic; bit 4 in group 70 says
  // only that there is a fit.
  if (mType != AcDb::k3dSimplePoly) filer->writeInt16(75, mType == AcDb::k3dQuadSplinePoly ? 5 : 6);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolyline::dxfInFields(AcDbDxfFiler* filer) {
  const Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  int flags = 0, curveType = 0;
  const Acad::ErrorStatus rs = vlt::db::readDxfSubclass(filer, L"AcDb3dPolyline", [&](const resbuf& rb) {
    if (rb.restype == 70) flags = rb.resval.rint;
    else if (rb.restype == 75) curveType = rb.resval.rint;
  });
  if (rs != Acad::eOk) return rs;
  mClosed = (flags & kPoly3dClosedFlag) != 0;
  // The type is assigned directly, with no fit run here. Group 75 counts only when the fit bit is
  // set, and a value other than 5, including an absent one, is taken as cubic.
  mType = (flags & kPoly3dSplineFitFlag) ? (curveType == 5 ? AcDb::k3dQuadSplinePoly : AcDb::k3dCubicSplinePoly)
                                   : AcDb::k3dSimplePoly;
  return Acad::eOk;
}

// ---- entity protocol ----

Acad::ErrorStatus AcDb3dPolyline::subClose() {
  mVertices.settle(this);
  return AcDbCurve::subClose();
}

Acad::ErrorStatus AcDb3dPolyline::subErase(Adesk::Boolean erasing) {
  const Acad::ErrorStatus es = AcDbCurve::subErase(erasing);
  // The vertices follow the polyline, in both directions, but only once the base class has
  // accepted the change.
  if (es == Acad::eOk) mVertices.setErased(erasing);
  return es;
}

Adesk::Boolean AcDb3dPolyline::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  const auto pts = path();
  if (pts.empty()) return Adesk::kTrue;
  if (pts.size() == 1) {
    // A lone point is drawn as a zero-length segment so that the polyline still produces some
    // geometry.
    const AcGePoint3d two[2] = {pts[0], pts[0]};
    wd->geometry().polyline(2, two);
    return Adesk::kTrue;
  }
  // One marker per segment (index + 1).
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    wd->subEntityTraits().setSelectionMarker(static_cast<Adesk::LongPtr>(i) + 1);
    const AcGePoint3d seg[2] = {pts[i], pts[i + 1]};
    wd->geometry().polyline(2, seg);
  }
  // Resets the marker so that it does not stay attached to whatever is drawn next.
  wd->subEntityTraits().setSelectionMarker(0);
  return Adesk::kTrue;
}

void AcDb3dPolyline::subList() const {
  AcDbEntity::subList();
  static const wchar_t* const kTypes[] = {L"Simple", L"Quadratic spline", L"Cubic spline"};
  acutPrintf(L"\n                  %s %s 3D polyline", mClosed ? L"Closed" : L"Open", kTypes[mType]);
  double e = 0.0, len = 0.0;
  // The length is the distance at the end parameter; with no points the line is left out.
  if (getEndParam(e) == Acad::eOk && getDistAtParam(e, len) == Acad::eOk)
    acutPrintf(L"\n                  length %10.4f", len);
  for (const VertexData& v : vertexData())
    acutPrintf(L"\n                  VERTEX at point  X=%10.4f  Y=%10.4f  Z=%10.4f", v.position.x, v.position.y,
               v.position.z);
  acutPrintf(L"\n");
}

// Fit vertices get no grips, as the next refit would discard a change to them. Grip numbers thus
// count the remaining vertices only.
Acad::ErrorStatus AcDb3dPolyline::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                                   AcDbIntArray&) const {
  assertReadEnabled();
  for (const VertexData& v : vertexData())
    if (v.type != AcDb::k3dFitVertex) gripPoints.append(v.position);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  // Rebuilds the numbering of subGetGripPoints(), from grip index to vertex index. The two can
  // differ: after reversing a spline with 4 frame and 10 fit vertices, grip 0 is vertex 10.
  std::vector<std::size_t> gripVertex;
  const std::vector<VertexData> data = vertexData();
  for (std::size_t i = 0; i < data.size(); ++i)
    if (data[i].type != AcDb::k3dFitVertex) gripVertex.push_back(i);
  // The complete list is checked before the first move, so a bad index cannot leave the polyline
  // half moved.
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= gripVertex.size()) return Acad::eInvalidInput;
  if (indices.length() == 0) return Acad::eOk;
  assertWriteEnabled();
  for (int i = 0; i < indices.length(); ++i)
    mVertices.with(gripVertex[indices[i]], AcDb::kForWrite, [&](AcDbEntity* e) {
      auto* v = static_cast<AcDb3dPolylineVertex*>(e);
      v->setPosition(v->position() + offset);
    });
  if (mType != AcDb::k3dSimplePoly)
    return fitSpline(mType == AcDb::k3dQuadSplinePoly ? 2 : 3, vlt::db::poly::kSplineSegs);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker gsMark,
                                                    const AcGePoint3d& pick, const AcGePoint3d& last,
                                                    const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                                    AcDbIntArray&) const {
  assertReadEnabled();
  if (mode == AcDb::kOsModeIntersec) {  // where the curve crosses itself
    vlt::db::entityOsnaps(this, mode, pick, last, snaps);
    return Acad::eOk;
  }
  const auto pts = path();
  if (pts.empty()) return Acad::eOk;
  const std::size_t segs = pts.size() - 1;
  // Markers are segment index + 1, as set in subWorldDraw(). A marker in range limits the snap to
  // that segment; 0 or one beyond the segment count searches them all.
  const bool one = gsMark > 0 && static_cast<std::size_t>(gsMark) <= segs;
  const std::size_t first = one ? static_cast<std::size_t>(gsMark - 1) : 0, stop = one ? first + 1 : segs;
  switch (mode) {
    case AcDb::kOsModeEnd:
      if (segs == 0) {
        snaps.append(pts[0]);
        break;
      }
      // For a picked segment both ends are offered. Otherwise each segment gives its start, and
      // the last also its end if the curve is open; on a closed curve that end repeats the first
      // point and would be a duplicate.
      for (std::size_t i = first; i < stop; ++i) {
        if (i == first || !one) snaps.append(pts[i]);
        if (one || (i + 1 == stop && !mClosed)) snaps.append(pts[i + 1]);
      }
      break;
    case AcDb::kOsModeMid:
      for (std::size_t i = first; i < stop; ++i)
        if (!pts[i].isEqualTo(pts[i + 1])) snaps.append(pts[i] + (pts[i + 1] - pts[i]) * 0.5);
      break;
    case AcDb::kOsModeNear: {
      // A negative distance marks that no candidate exists yet. For a single point the loop does
      // not run and the point itself is the answer.
      double best = -1.0;
      AcGePoint3d bestPoint = pts[0];
      for (std::size_t i = first; i < stop; ++i) {
        const AcGePoint3d q = AcGeLineSeg3d(pts[i], pts[i + 1]).closestPointTo(pick);
        if (best < 0.0 || q.distanceTo(pick) < best) {
          best = q.distanceTo(pick);
          bestPoint = q;
        }
      }
      snaps.append(bestPoint);
      break;
    }
    case AcDb::kOsModePerp:
      for (std::size_t i = first; i < stop; ++i) {
        if (pts[i].isEqualTo(pts[i + 1])) continue;
        // The foot is found on the infinite line through the segment, measured from the previous
        // point, and kept only if it falls within the segment. Coincident ends are skipped above
        // because they define no direction.
        const AcGePoint3d foot = AcGeLine3d(pts[i], pts[i + 1]).closestPointTo(last);
        if (AcGeLineSeg3d(pts[i], pts[i + 1]).isOn(foot)) snaps.append(foot);
      }
      break;
    default:
      break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  vlt::db::poly::transformVertices<AcDb3dPolylineVertex>(mVertices, xform);
  return Acad::eOk;
}

// Produces one line per segment of the path, so a splined polyline explodes into its fitted shape,
// not its frame. Zero-length segments are skipped.
Acad::ErrorStatus AcDb3dPolyline::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  const auto pts = path();
  if (pts.size() < 2) return Acad::eCannotExplodeEntity;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    if (pts[i].isEqualTo(pts[i + 1])) continue;
    auto* line = new AcDbLine(pts[i], pts[i + 1]);
    line->setPropertiesFrom(this);
    entitySet.append(line);
  }
  return Acad::eOk;
}

// Built from path(), so a control vertex lying outside the fitted curve does not enlarge the box.
// With no points, extents is left freshly reset.
Acad::ErrorStatus AcDb3dPolyline::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents = AcDbExtents();
  const auto pts = path();
  if (pts.empty()) return Acad::eInvalidExtents;
  for (const AcGePoint3d& p : pts) extents.addPoint(p);
  return Acad::eOk;
}
