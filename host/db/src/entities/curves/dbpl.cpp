// The light-weight polyline.
#include "db/dbpl.h"

#include "acad/commandline.h"
#include "database/dbinternal.h"
#include "db/dbents.h"
#include "entities/dbcurvepieces.h"
#include "entities/dbentfiling.h"
#include "entities/drawpoints.h"
#include "entities/ecsframe.h"
#include "entities/entitydraw.h"
#include "gi/gi.h"
#include "objects/classregistration.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

// Keeps a planar polyline as 2D vertices in the plane given by a normal and an elevation, where a
// vertex also carries the bulge and widths of the segment that starts at it. Curve parameters
// count segments: the whole part picks the segment, the fraction the place in it. Most queries go
// from segmentCount to segType and then to the line or arc of that segment, with toWorld and
// toPlane crossing between plane and world. The file readers gather their data in locals and store
// it after checking, while transforms try a quick way for the plan before the general one.
ACRX_DXF_DEFINE_MEMBERS(AcDbPolyline, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, L"LWPOLYLINE", L"")

namespace {
// Built during static initialisation, like other namespace-scope objects with a constructor, so
// the rxInit is passed on without an explicit call here.
const vlt::db::ClassRegistration registeredPolyline{AcDbPolyline::rxInit};
}  // namespace

namespace {
// The slack on parameters and distances along the curve, and the length under which a normal
// counts as having no direction.
constexpr double kPolylineEps = 1e-10;
// The base tolerance for a point lying in the plane or on an end segment's line; its users scale
// it by the size of the coordinates.
constexpr double kPointTol = 1e-9;
// Vertices a read makes room for before reading them.
constexpr Adesk::Int32 kVerticesReservedAtOnce = 256;

// Whether the vertices and values of a shape read from a file are numbers.
template <class Vertices>
bool finiteShape(const Vertices& verts, double elevation, double thickness, double width) {
  // The vertex ids are integers and need no test. Both file readers call this before they touch
  // the polyline's members.
  for (const auto& v : verts)
    if (!std::isfinite(v.point.x) || !std::isfinite(v.point.y) || !std::isfinite(v.bulge) ||
        !std::isfinite(v.startWidth) || !std::isfinite(v.endWidth))
      return false;
  return std::isfinite(elevation) && std::isfinite(thickness) && std::isfinite(width);
}
}  // namespace

AcDbPolyline::AcDbPolyline() = default;
AcDbPolyline::AcDbPolyline(unsigned int) {}
AcDbPolyline::~AcDbPolyline() = default;

unsigned int AcDbPolyline::numVerts() const {
  assertReadEnabled();
  return static_cast<unsigned>(mVerts.size());
}

// Three vertices make 2 segments when open and 3 when closed, the last one running back to the
// first vertex. Fewer than two vertices make none, even when the polyline is closed.
unsigned AcDbPolyline::segmentCount() const {
  const auto n = static_cast<unsigned>(mVerts.size());
  if (n < 2) return 0;
  return mClosed ? n : n - 1;
}

AcGePoint3d AcDbPolyline::toWorld(const AcGePoint2d& p) const {
  // The elevation is the Z of the plane's own coordinate system, so the vertices need no Z of
  // their own.
  return vlt::db::ecsToWorld(mNormal, AcGePoint3d(p.x, p.y, mElevation));
}

AcGePoint2d AcDbPolyline::toPlane(const AcGePoint3d& p) const {
  const AcGePoint3d e = vlt::db::worldToEcs(mNormal, p);
  // The distance from the plane is dropped, so a point off the plane lands on its projection.
  // Callers that must notice this compare with the way back, as getParamAtPoint does.
  return {e.x, e.y};
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& pt) const {
  assertReadEnabled();
  if (index >= mVerts.size()) return Acad::eInvalidInput;
  pt = toWorld(mVerts[index].point);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& pt) const {
  assertReadEnabled();
  if (index >= mVerts.size()) return Acad::eInvalidInput;
  // The stored plane coordinates, without the elevation or the normal applied.
  pt = mVerts[index].point;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& pt) {
  // The index and the numbers are tested before the write check, so a refused call leaves no
  // trace. The number test keeps infinities and NaN out of the later arithmetic.
  if (index >= mVerts.size() || !std::isfinite(pt.x) || !std::isfinite(pt.y)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mVerts[index].point = pt;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
  assertReadEnabled();
  if (index >= mVerts.size()) return Acad::eInvalidInput;
  bulge = mVerts[index].bulge;
  return Acad::eOk;
}

// The bulge is the tangent of a quarter of the arc's included angle: 1 is a half circle, 0 a
// straight segment, and the sign gives the sense, positive for counter-clockwise. It shapes the
// segment from this vertex to the next.
Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge) {
  if (index >= mVerts.size() || !std::isfinite(bulge)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mVerts[index].bulge = bulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const {
  assertReadEnabled();
  if (index >= mVerts.size()) return Acad::eInvalidInput;
  startWidth = mVerts[index].startWidth;
  endWidth = mVerts[index].endWidth;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth) {
  // Written as a negated comparison so that NaN is refused along with negative widths; a test for
  // less than zero would let NaN through.
  if (index >= mVerts.size() || !(startWidth >= 0.0) || !(endWidth >= 0.0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mVerts[index].startWidth = startWidth;
  mVerts[index].endWidth = endWidth;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getVertexIdentifierAt(unsigned int index, Adesk::Int32& id) const {
  assertReadEnabled();
  if (index >= mVerts.size()) return Acad::eInvalidInput;
  id = mVerts[index].id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setVertexIdentifierAt(unsigned int index, Adesk::Int32 id) {
  if (index >= mVerts.size()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mVerts[index].id = id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge,
                                            double startWidth, double endWidth, Adesk::Int32 vertexIdentifier) {
  // The index may equal the number of vertices, which appends.
  if (index > mVerts.size() || !std::isfinite(pt.x) || !std::isfinite(pt.y) || !std::isfinite(bulge))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  Vertex v;
  v.point = pt;
  v.bulge = bulge;
  // A negative width asks for the polyline's constant width; 0 is a real width and is kept.
  v.startWidth = startWidth < 0.0 ? mConstantWidth : startWidth;
  v.endWidth = endWidth < 0.0 ? mConstantWidth : endWidth;
  v.id = vertexIdentifier;
  // Later vertices move up by one index. The vertex before keeps its own bulge and widths, which
  // now describe the segment to the new point.
  mVerts.insert(mVerts.begin() + index, v);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index) {
  if (index >= mVerts.size()) return Acad::eInvalidInput;
  assertWriteEnabled();
  // The vertex before now leads to the one after the gap, with its own bulge and widths unchanged.
  mVerts.erase(mVerts.begin() + index);
  return Acad::eOk;
}

void AcDbPolyline::reset(Adesk::Boolean reuse, unsigned int numVerts) {
  assertWriteEnabled();
  // Without reuse the count is ignored and the list emptied. With reuse the list is cut down and
  // never grown: five vertices with a count of 3 leave the first three, with a count of 8 all
  // five.
  if (!reuse) mVerts.clear();
  else if (numVerts < mVerts.size()) mVerts.resize(numVerts);
}

void AcDbPolyline::reserveVertices(unsigned int count) {
  // A large count reserves no more than 256; the vector grows by itself after that.
  mVerts.reserve(std::min<std::size_t>(count, static_cast<std::size_t>(kVerticesReservedAtOnce)));
}

AcDbPolyline::SegType AcDbPolyline::segType(unsigned int index) const {
  assertReadEnabled();
  const auto n = static_cast<unsigned>(mVerts.size());
  if (n == 0 || index >= n) return kEmpty;
  if (n == 1) return kPoint;
  // The last vertex of an open polyline starts no segment.
  if (index == n - 1 && !mClosed) return kEmpty;
  const Vertex& a = mVerts[index];
  // The wrap leads from the last vertex back to the first for the closing segment.
  const Vertex& b = mVerts[(index + 1) % n];
  // a.point.isEqualTo(b.point), without a call for each step of it.
  if (std::hypot(a.point.x - b.point.x, a.point.y - b.point.y) <= AcGeContext::gTol.equalPoint()) return kCoincident;
  // Reached after the coincident test, so a bulge between equal points never counts as an arc; no
  // circle could be worked out from such ends. Bulges up to 1e-12 are treated as straight.
  return std::fabs(a.bulge) > 1e-12 ? kArc : kLine;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg2d& ln) const {
  // segType does the read check and the range check as well, so past this line the index is valid
  // and the modulus is not zero.
  if (segType(index) != kLine) return Acad::eInvalidInput;
  ln.set(mVerts[index].point, mVerts[(index + 1) % mVerts.size()].point);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg3d& ln) const {
  if (segType(index) != kLine) return Acad::eInvalidInput;
  ln.set(toWorld(mVerts[index].point), toWorld(mVerts[(index + 1) % mVerts.size()].point));
  return Acad::eOk;
}

namespace {
// The middle of a bulge arc: the chord's middle moved by the sagitta to
// the right of the chord for a counter-clockwise arc.
AcGePoint2d bulgeMid(const AcGePoint2d& a, const AcGePoint2d& b, double bulge) {
  // The vector (dy, -dx) is the chord turned to its right, and the sagitta is the bulge times half
  // the chord. From (0,0) to (2,0) with bulge 1 the middle is (1,-1), the lowest point of a half
  // circle of radius 1.
  const double dx = b.x - a.x, dy = b.y - a.y;
  return {(a.x + b.x) / 2 + dy * bulge / 2, (a.y + b.y) / 2 - dx * bulge / 2};
}
}  // namespace

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const {
  if (segType(index) != kArc) return Acad::eInvalidInput;
  const Vertex& a = mVerts[index];
  const Vertex& b = mVerts[(index + 1) % mVerts.size()];
  // The arc is fixed by three points, so the bulge's sign is carried by the side on which the
  // middle lies.
  arc.set(a.point, bulgeMid(a.point, b.point, a.bulge), b.point);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const {
  if (segType(index) != kArc) return Acad::eInvalidInput;
  const Vertex& a = mVerts[index];
  const Vertex& b = mVerts[(index + 1) % mVerts.size()];
  // The three points are taken to the world first. The arc's normal follows from them and may be
  // opposite to the polyline's, which subExplode allows for.
  arc.set(toWorld(a.point), toWorld(bulgeMid(a.point, b.point, a.bulge)), toWorld(b.point));
  return Acad::eOk;
}

Adesk::Boolean AcDbPolyline::onSegAt(unsigned int index, const AcGePoint2d& pt2d, double& param) const {
  const SegType t = segType(index);
  const AcGePoint3d p = toWorld(pt2d);
  if (t == kLine) {
    AcGeLineSeg3d s;
    getLineSegAt(index, s);
    if (!s.isOn(p)) return Adesk::kFalse;
    // The result is a parameter of the whole polyline, not of the segment: the middle of segment 2
    // gives 2.5.
    param = index + s.paramOf(p);
    return Adesk::kTrue;
  }
  if (t == kArc) {
    AcGeCircArc3d a;
    getArcSegAt(index, a);
    if (!a.isOn(p)) return Adesk::kFalse;
    // The share of the sweep, so parameters run evenly with the angle, which segmentPoint
    // reverses.
    param = index + (a.paramOf(p) - a.startAng()) / (a.endAng() - a.startAng());
    return Adesk::kTrue;
  }
  // Coincident segments and missing ones have no points to be on; the parameter is left unset.
  return Adesk::kFalse;
}

void AcDbPolyline::setClosed(Adesk::Boolean closed) {
  assertWriteEnabled();
  // No vertex is added or removed. Closing brings in the segment from the last vertex to the
  // first, shaped by the bulge and widths the last vertex already holds.
  mClosed = closed;
}

Adesk::Boolean AcDbPolyline::isOnlyLines() const {
  assertReadEnabled();
  // Looks at real segments, so a bulge left on the last vertex of an open polyline does not count.
  // hasBulges differs: it looks at each vertex and takes any value other than 0.
  const unsigned segs = segmentCount();
  for (unsigned i = 0; i < segs; ++i)
    if (std::fabs(mVerts[i].bulge) > 1e-12) return Adesk::kFalse;
  return Adesk::kTrue;
}

Adesk::Boolean AcDbPolyline::isPlinegen() const { assertReadEnabled(); return mPlinegen; }
void AcDbPolyline::setPlinegen(Adesk::Boolean plinegen) { assertWriteEnabled(); mPlinegen = plinegen; }
double AcDbPolyline::elevation() const { assertReadEnabled(); return mElevation; }
void AcDbPolyline::setElevation(double elevation) {
  // There is no status to return, so a value that is not a finite number is ignored silently.
  if (!std::isfinite(elevation)) return;
  assertWriteEnabled();
  mElevation = elevation;
}
double AcDbPolyline::thickness() const { assertReadEnabled(); return mThickness; }
Acad::ErrorStatus AcDbPolyline::setThickness(double thickness) {
  if (!std::isfinite(thickness)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mThickness = thickness;
  return Acad::eOk;
}
AcGeVector3d AcDbPolyline::normal() const { assertReadEnabled(); return mNormal; }
void AcDbPolyline::setNormal(const AcGeVector3d& normal) {
  // A vector too short to give a direction is ignored and the old normal stays.
  if (normal.length() < kPolylineEps) return;
  assertWriteEnabled();
  // The vertices keep their plane coordinates, so changing the normal swings the whole polyline in
  // the world.
  mNormal = normal.normal();
}

Acad::ErrorStatus AcDbPolyline::getConstantWidth(double& width) const {
  assertReadEnabled();
  // With no vertices to compare, the stored default is the answer.
  if (mVerts.empty()) {
    width = mConstantWidth;
    return Acad::eOk;
  }
  const double w = mVerts[0].startWidth;
  // The widths of the vertices decide, not mConstantWidth, and they must match exactly. Different
  // start and end widths on one vertex are enough to fail.
  for (const Vertex& v : mVerts)
    if (v.startWidth != w || v.endWidth != w) return Acad::eInvalidInput;
  width = w;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setConstantWidth(double width) {
  if (!(width >= 0.0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  // Stored besides being spread over the vertices, because addVertexAt gives it to later vertices
  // that bring no width.
  mConstantWidth = width;
  for (Vertex& v : mVerts) v.startWidth = v.endWidth = width;
  return Acad::eOk;
}

Adesk::Boolean AcDbPolyline::hasBulges() const {
  assertReadEnabled();
  for (const Vertex& v : mVerts)
    if (v.bulge != 0.0) return Adesk::kTrue;
  return Adesk::kFalse;
}

Adesk::Boolean AcDbPolyline::hasVertexIdentifiers() const {
  assertReadEnabled();
  for (const Vertex& v : mVerts)
    if (v.id != 0) return Adesk::kTrue;
  return Adesk::kFalse;
}

Adesk::Boolean AcDbPolyline::hasWidth() const {
  assertReadEnabled();
  for (const Vertex& v : mVerts)
    if (v.startWidth != 0.0 || v.endWidth != 0.0) return Adesk::kTrue;
  return Adesk::kFalse;
}

// ---- curve protocol ----

double AcDbPolyline::segmentLength(unsigned i) const {
  switch (segType(i)) {
    case kLine: return mVerts[i].point.distanceTo(mVerts[(i + 1) % mVerts.size()].point);
    case kArc: {
      AcGeCircArc2d arc;
      getArcSegAt(i, arc);
      // Radius times included angle. A half circle of radius 1 has bulge 1, and 4*atan(1) makes
      // its length 3.1416. The absolute value is for clockwise arcs.
      return arc.radius() * std::fabs(4.0 * std::atan(mVerts[i].bulge));
    }
    // Coincident segments have no length, yet they still take up one unit of the parameter.
    default: return 0.0;
  }
}

AcGePoint3d AcDbPolyline::segmentPoint(unsigned i, double t) const {
  const unsigned n = static_cast<unsigned>(mVerts.size());
  if (segType(i) == kArc) {
    AcGeCircArc3d arc;
    getArcSegAt(i, arc);
    // Moves evenly in the angle, so equal steps of t are equal lengths of arc.
    return arc.evalPoint(arc.startAng() + t * (arc.endAng() - arc.startAng()));
  }
  // Coincident segments come this way too and give their common point. The t is expected between 0
  // and 1; callers clamp it.
  const AcGePoint2d& a = mVerts[i % n].point;
  const AcGePoint2d& b = mVerts[(i + 1) % n].point;
  return toWorld(AcGePoint2d(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t));
}

Adesk::Boolean AcDbPolyline::isClosed() const {
  assertReadEnabled();
  return mClosed;
}
Adesk::Boolean AcDbPolyline::isPeriodic() const { return Adesk::kFalse; }

Acad::ErrorStatus AcDbPolyline::getStartParam(double& param) const {
  assertReadEnabled();
  if (mVerts.empty()) return Acad::eDegenerateGeometry;
  param = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getEndParam(double& param) const {
  assertReadEnabled();
  if (mVerts.empty()) return Acad::eDegenerateGeometry;
  // One unit per segment, so a single vertex has the range 0 to 0.
  param = segmentCount();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getStartPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  if (mVerts.empty()) return Acad::eDegenerateGeometry;
  point = toWorld(mVerts.front().point);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getEndPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  if (mVerts.empty()) return Acad::eDegenerateGeometry;
  // A closed polyline ends where it starts, not at its last stored vertex.
  point = toWorld(mClosed ? mVerts.front().point : mVerts.back().point);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAtParam(double param, AcGePoint3d& point) const {
  assertReadEnabled();
  if (mVerts.empty()) return Acad::eDegenerateGeometry;
  const unsigned segs = segmentCount();
  // The negated form refuses NaN too, which the conversion to an index below could not take.
  if (!(param >= -kPolylineEps && param <= segs + kPolylineEps)) return Acad::eInvalidInput;
  if (segs == 0) {
    point = toWorld(mVerts[0].point);
    return Acad::eOk;
  }
  unsigned i = static_cast<unsigned>(std::floor(std::max(param, 0.0)));
  // The end parameter belongs to the last segment: with three segments, 3.0 floors to 3, is moved
  // back to segment 2 and gives t = 1.
  if (i >= segs) i = segs - 1;
  point = segmentPoint(i, std::clamp(param - i, 0.0, 1.0));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  assertReadEnabled();
  if (mVerts.empty()) return Acad::eDegenerateGeometry;
  const unsigned segs = segmentCount();
  const AcGePoint2d p2 = toPlane(point);
  const AcGePoint3d back = toWorld(p2);
  // toPlane has dropped the distance from the plane, so the way back shows it: a point 5 above the
  // plane returns 5 away and is refused. The slack grows with the elevation.
  if (back.distanceTo(point) > kPointTol * (1.0 + std::fabs(mElevation))) return Acad::eInvalidInput;
  for (unsigned i = 0; i < segs; ++i) {
    double t = 0.0;
    // The first segment that holds the point wins, so where the curve crosses itself the lowest
    // parameter is returned. The vertex between segments 0 and 1 is found as the end of segment 0,
    // which is parameter 1.
    if (onSegAt(i, p2, t)) {
      param = t;
      return Acad::eOk;
    }
    // Catches the vertex of a coincident segment, which onSegAt refuses.
    if (mVerts[i].point.isEqualTo(p2)) {
      param = i;
      return Acad::eOk;
    }
  }
  // A single vertex has no segments, so the loop above never ran.
  if (segs == 0 && mVerts[0].point.isEqualTo(p2)) {
    param = 0.0;
    return Acad::eOk;
  }
  // The last vertex of an open polyline starts no segment and has not been compared with the point
  // as a vertex yet.
  if (!mClosed && mVerts.back().point.isEqualTo(p2)) {
    param = segs;
    return Acad::eOk;
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbPolyline::getDistAtParam(double param, double& dist) const {
  assertReadEnabled();
  if (mVerts.empty()) return Acad::eDegenerateGeometry;
  const unsigned segs = segmentCount();
  if (!(param >= -kPolylineEps && param <= segs + kPolylineEps)) return Acad::eInvalidInput;
  dist = 0.0;
  for (unsigned i = 0; i < segs; ++i) {
    const double len = segmentLength(i);
    // Whole segments are added until the one holding the parameter is reached, which adds its
    // share. With lengths 4 and 6, parameter 1.5 gives 4 + 3 = 7.
    if (param <= i + 1) {
      dist += len * std::clamp(param - i, 0.0, 1.0);
      return Acad::eOk;
    }
    dist += len;
  }
  // Reached for a single vertex, with distance 0, or for a parameter just past the end within the
  // slack, with the full length.
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getParamAtDist(double dist, double& param) const {
  assertReadEnabled();
  if (mVerts.empty()) return Acad::eDegenerateGeometry;
  if (!(dist >= -kPolylineEps)) return Acad::eInvalidInput;
  const unsigned segs = segmentCount();
  double run = 0.0;
  for (unsigned i = 0; i < segs; ++i) {
    const double len = segmentLength(i);
    // The reverse of getDistAtParam: with lengths 4 and 6, distance 7 passes the first segment and
    // gives 1 + 3/6 = 1.5. The slack keeps a distance that rounding put just past a vertex on the
    // earlier segment.
    if (dist <= run + len + kPolylineEps) {
      // A segment without length cannot be divided by and answers with its start.
      param = i + (len > 0.0 ? std::clamp((dist - run) / len, 0.0, 1.0) : 0.0);
      return Acad::eOk;
    }
    run += len;
  }
  // For a single vertex the loop does not run, and a distance of about 0 is accepted here as
  // parameter 0.
  if (std::fabs(dist - run) <= kPolylineEps) {
    param = segs;
    return Acad::eOk;
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbPolyline::getFirstDeriv(double param, AcGeVector3d& d) const {
  AcGePoint3d p;
  Acad::ErrorStatus es = getPointAtParam(param, p);
  if (es != Acad::eOk) return es;
  const unsigned segs = segmentCount();
  if (segs == 0) {
    d = AcGeVector3d();
    return Acad::eOk;
  }
  // At an inner vertex this picks the segment that starts there, so the derivative is the one
  // after the corner; at the end of the curve the last segment is used.
  unsigned i = static_cast<unsigned>(std::floor(std::max(param, 0.0)));
  if (i >= segs) i = segs - 1;
  const double t = std::clamp(param - i, 0.0, 1.0);
  if (segType(i) == kArc) {
    AcGeCircArc3d arc;
    getArcSegAt(i, arc);
    const double sweep = arc.endAng() - arc.startAng();
    AcGeVector3dArray ds;
    arc.evalPoint(arc.startAng() + t * sweep, 1, ds);
    // The arc's derivative is by angle, while one unit of the parameter covers the whole sweep,
    // hence the factor.
    d = ds.length() > 0 ? ds[0] * sweep : AcGeVector3d();
  } else {
    // One unit of the parameter covers the segment, so the derivative is its full vector: (4,0,0)
    // for a segment from (0,0) to (4,0) in the world's plan. AcDbLine gives a unit vector instead.
    d = segmentPoint(i, 1.0) - segmentPoint(i, 0.0);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getSecondDeriv(double param, AcGeVector3d& d) const {
  AcGePoint3d p;
  Acad::ErrorStatus es = getPointAtParam(param, p);
  if (es != Acad::eOk) return es;
  // Stays zero on straight and coincident segments.
  d = AcGeVector3d();
  const unsigned segs = segmentCount();
  if (segs == 0) return Acad::eOk;
  unsigned i = static_cast<unsigned>(std::floor(std::max(param, 0.0)));
  if (i >= segs) i = segs - 1;
  if (segType(i) == kArc) {
    AcGeCircArc3d arc;
    getArcSegAt(i, arc);
    const double sweep = arc.endAng() - arc.startAng();
    AcGeVector3dArray ds;
    arc.evalPoint(arc.startAng() + std::clamp(param - i, 0.0, 1.0) * sweep, 2, ds);
    // The sweep enters twice, once for each derivative by the parameter.
    if (ds.length() > 1) d = ds[1] * (sweep * sweep);
  }
  return Acad::eOk;
}

// The pieces between the parameters, in order along the polyline. A closed
// polyline has as many pieces as cuts: the last runs over its start to the
// first cut.
Acad::ErrorStatus AcDbPolyline::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const {
  assertReadEnabled();
  const unsigned segs = segmentCount();
  if (segs == 0) return Acad::eDegenerateGeometry;
  std::vector<double> cuts;
  for (int i = 0; i < params.length(); ++i) {
    // A bad parameter ends the call before any piece is made, so nothing is left to clean up in
    // the caller's array.
    if (!(params[i] >= -kPolylineEps && params[i] <= segs + kPolylineEps)) return Acad::eInvalidInput;
    double cut = std::clamp(params[i], 0.0, double(segs));
    // The end of a closed polyline is its start.
    if (mClosed && cut > segs - kPolylineEps) cut = 0.0;
    cuts.push_back(cut);
  }
  std::sort(cuts.begin(), cuts.end());
  // Sorted neighbours closer than the tolerance are merged, so that no range between two cuts is
  // empty.
  cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return std::fabs(a - b) < kPolylineEps; }),
             cuts.end());
  std::vector<std::pair<double, double>> ranges;
  if (mClosed && !cuts.empty()) {
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) ranges.emplace_back(cuts[k], cuts[k + 1]);
    // The end is written past the number of segments instead of wrapping. With four segments, cuts
    // at 1 and 3 give the ranges 1 to 3 and 3 to 5; a single cut at 1 gives 1 to 5, the whole loop
    // opened there.
    ranges.emplace_back(cuts.back(), cuts.front() + segs);
  } else {
    // The ends are added where no cut stands on them already: three segments cut at 1.5 give 0 to
    // 1.5 and 1.5 to 3. A closed polyline without cuts comes here too and gives one range over its
    // full length.
    if (cuts.empty() || cuts.front() > kPolylineEps) cuts.insert(cuts.begin(), 0.0);
    if (cuts.back() < segs - kPolylineEps) cuts.push_back(segs);
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) ranges.emplace_back(cuts[k], cuts[k + 1]);
  }
  // Parameters beyond the end of a closed polyline run on from its start.
  auto pointAt = [&](double param) {
    AcGePoint3d p;
    getPointAtParam(param > segs + kPolylineEps ? param - segs : param, p);
    return p;
  };
  for (const auto& [from, to] : ranges) {
    auto* pl = new AcDbPolyline();
    pl->setPropertiesFrom(this);
    // Piece and source share normal and elevation, so coordinates from this polyline's toPlane are
    // valid in the piece without conversion.
    pl->mNormal = mNormal;
    pl->mElevation = mElevation;
    pl->mThickness = mThickness;
    double at = from;
    while (at < to - kPolylineEps) {
      // The slack puts a parameter that rounding left just under a vertex into the segment that
      // starts there; otherwise a sliver of the one before would become a segment.
      const unsigned run = static_cast<unsigned>(std::floor(at + kPolylineEps));
      // A run past the last segment comes back to the first vertices: run 4 of a closed polyline
      // with four segments is segment 0.
      const unsigned i = std::min(run % segs, segs - 1);
      // Ends at the next vertex or at the end of the range, whichever comes first.
      const double segEnd = std::min<double>(run + 1, to);
      // A part of an arc keeps the share of the included angle.
      const double bulge = std::tan(std::atan(mVerts[i].bulge) * (segEnd - at));
      pl->addVertexAt(pl->numVerts(), toPlane(pointAt(at)), bulge, mVerts[i].startWidth, mVerts[i].endWidth);
      at = segEnd;
    }
    // The loop adds the start of each part, so the end of the last one still needs its vertex.
    pl->addVertexAt(pl->numVerts(), toPlane(pointAt(to)));
    curves.append(pl);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::extend(double newParam) {
  (void)newParam;
  return Acad::eNotApplicable;
}

// Moves the first or last vertex along a straight end segment.
Acad::ErrorStatus AcDbPolyline::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
  // A closed polyline has no end to move, and a single vertex has no direction to move along.
  if (mClosed || mVerts.size() < 2) return Acad::eNotApplicable;
  // The end segment starts at the second to last vertex; with three vertices it is segment 1, and
  // vertex 2 is the one moved below.
  const unsigned i = extendStart ? 0 : static_cast<unsigned>(mVerts.size()) - 2;
  if (segType(i) != kLine) return Acad::eNotApplicable;
  const AcGePoint2d p = toPlane(toPoint);
  const AcGeLine2d line(mVerts[i].point, mVerts[i + 1].point);
  // Measured against the unbounded line, so points past the end qualify. A point beside it would
  // turn the segment and is refused.
  if (line.closestPointTo(p).distanceTo(p) > kPointTol * (1.0 + p.asVector().length())) return Acad::eInvalidInput;
  return setPointAt(extendStart ? 0 : i + 1, p);
}

// The enclosed area (closed or not: closed by the chord back to the
// start), arcs included.
Acad::ErrorStatus AcDbPolyline::getArea(double& area) const {
  assertReadEnabled();
  const auto n = static_cast<unsigned>(mVerts.size());
  double a = 0.0;
  for (unsigned i = 0; i < n; ++i) {
    const AcGePoint2d& p = mVerts[i].point;
    const AcGePoint2d& q = mVerts[(i + 1) % n].point;
    // The cross products add up to twice the signed area, positive when the vertices run
    // counter-clockwise. The wrap adds the chord back to the start for open polylines too.
    a += p.x * q.y - q.x * p.y;
    // The chord that closes an open polyline is straight, whatever bulge the last vertex holds.
    if ((i + 1 < n || mClosed) && segType(i) == kArc) {
      const double theta = 4.0 * std::atan(mVerts[i].bulge);
      const double c = p.distanceTo(q);
      // The radius from the chord and the included angle.
      const double r = c / (2.0 * std::sin(std::fabs(theta) / 2.0));
      const double seg = 0.5 * r * r * (std::fabs(theta) - std::sin(std::fabs(theta)));
      // Adds the area between arc and chord, doubled because the sum is, and taken off for
      // clockwise arcs. Vertices (0,0) and (2,0), closed, with bulge 1 on both, have no area by
      // chords; two halves of 1.5708 make up the circle of 3.1416.
      a += 2.0 * (theta > 0 ? seg : -seg);
    }
  }
  area = std::fabs(a) / 2.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::reverseCurve() {
  assertWriteEnabled();
  const auto n = mVerts.size();
  if (n < 2) return Acad::eOk;
  // Works on a copy, because the loop below still needs the segment data in their old places.
  // Points and ids are reversed along with it.
  std::vector<Vertex> out(mVerts.rbegin(), mVerts.rend());
  // Segment data belong to the segment's start: shift them by one.
  const std::size_t segs = mClosed ? n : n - 1;
  for (std::size_t k = 0; k < segs; ++k) {
    // For three vertices A, B, C the new order is C, B, A. Step 0 reads B, whose segment ran from
    // B to C; step 1 reads A; a closed polyline also has step 2, which reads C for the closing
    // segment.
    const Vertex& src = mVerts[(n - 2 - k + n) % n];  // the segment that now starts at out[k]
    // Run the other way, a counter-clockwise arc is clockwise, and the end width becomes the start
    // width.
    out[k].bulge = -src.bulge;
    out[k].startWidth = src.endWidth;
    out[k].endWidth = src.startWidth;
  }
  // The copy brought along the bulge of the old first vertex, which now has no segment to shape.
  if (!mClosed) out[n - 1].bulge = 0.0;
  mVerts = std::move(out);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  assertReadEnabled();
  // The plane passes through the point at the elevation above the world's origin, along the
  // normal.
  plane.set(toWorld(AcGePoint2d(0, 0)), mNormal);
  planarity = AcDb::kPlanar;
  return Acad::eOk;
}

void AcDbPolyline::getEcs(AcGeMatrix3d& m) const {
  const AcGeVector3d x = vlt::db::ecsXAxis(mNormal);
  // The origin stays at the world's, so the elevation is not part of this matrix and remains the Z
  // of the points put through it.
  m.setCoordSystem(AcGePoint3d::kOrigin, x, mNormal.crossProduct(x), mNormal);
}

// ---- filing ----

Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // dwgInFields reads these fields in exactly this order, and there are no tags, so a change in
  // one needs the same change in the other.
  filer->writeBoolean(mClosed);
  filer->writeBoolean(mPlinegen);
  filer->writeDouble(mElevation);
  filer->writeDouble(mThickness);
  filer->writeDouble(mConstantWidth);
  filer->writeVector3d(mNormal);
  filer->writeInt32(static_cast<Adesk::Int32>(mVerts.size()));
  for (const Vertex& v : mVerts) {
    filer->writePoint2d(v.point);
    filer->writeDouble(v.bulge);
    filer->writeDouble(v.startWidth);
    filer->writeDouble(v.endWidth);
    filer->writeInt32(v.id);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // The polyline is untouched until everything has been read and checked, so a failed read does
  // not leave a mixture of old and new.
  Adesk::Boolean closed = false, plinegen = false;
  double elevation = 0.0, thickness = 0.0, width = 0.0;
  AcGeVector3d normal;
  Adesk::Int32 count = 0;
  filer->readBoolean(&closed);
  filer->readBoolean(&plinegen);
  filer->readDouble(&elevation);
  filer->readDouble(&thickness);
  filer->readDouble(&width);
  filer->readVector3d(&normal);
  filer->readInt32(&count);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Marks the filer as failed too, so that whoever looks at its status later sees the same error.
  if (count < 0) {
    filer->setFilerStatus(Acad::eDwgReadFailed);
    return Acad::eDwgReadFailed;
  }
  // Vertices are added as they are read: a count beyond the data fails on
  // the first missing vertex instead of allocating for it. Room for the
  // first vertices is taken at once (bounded, whatever the count says).
  std::vector<Vertex> verts;
  verts.reserve(static_cast<std::size_t>(std::min<Adesk::Int32>(count, kVerticesReservedAtOnce)));
  for (Adesk::Int32 i = 0; i < count; ++i) {
    Vertex v;
    filer->readPoint2d(&v.point);
    filer->readDouble(&v.bulge);
    filer->readDouble(&v.startWidth);
    filer->readDouble(&v.endWidth);
    filer->readInt32(&v.id);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    verts.push_back(v);
  }
  // A NaN or infinity anywhere refuses the record before the members are set.
  if (!finiteShape(verts, elevation, thickness, width)) return vlt::db::refusedDwgRecord(filer);
  mClosed = closed;
  mPlinegen = plinegen;
  mElevation = elevation;
  mThickness = thickness;
  mConstantWidth = width;
  mNormal = vlt::db::sanitizedNormal(normal);
  mVerts = std::move(verts);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbPolyline");
  filer->writeInt32(90, static_cast<Adesk::Int32>(mVerts.size()));
  // Bit 1 is closed and bit 128 a linetype that runs on through the vertices; both together give
  // 129.
  filer->writeInt16(70, static_cast<Adesk::Int16>((mClosed ? 1 : 0) | (mPlinegen ? 128 : 0)));
  double cw = 0.0;
  // When the widths all agree they are written once as group 43, and the groups 40 and 41 of each
  // vertex are left out.
  const bool constant = getConstantWidth(cw) == Acad::eOk;
  if (constant) filer->writeDouble(43, cw);
  if (mElevation != 0.0) filer->writeDouble(38, mElevation);
  if (mThickness != 0.0) filer->writeDouble(39, mThickness);
  for (const Vertex& v : mVerts) {
    // Two coordinates in the polyline's plane; the third is the elevation in group 38, which is
    // left out when it is 0.
    filer->writePoint2d(10, v.point);
    if (!constant) {
      filer->writeDouble(40, v.startWidth);
      filer->writeDouble(41, v.endWidth);
    }
    if (v.bulge != 0.0) filer->writeDouble(42, v.bulge);
    if (v.id != 0) filer->writeInt32(91, v.id);
  }
  if (mNormal != AcGeVector3d::kZAxis) filer->writeVector3d(210, mNormal);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  std::vector<Vertex> verts;
  bool closed = false, plinegen = false;
  double elevation = 0.0, thickness = 0.0, width = 0.0;
  bool hasWidth = false;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  // The subclass ends after the vertices its count (90) announced, their
  // widths, bulges and ids, and the normal: what follows belongs to a class
  // that embeds or derives from the polyline, marker or not. The groups
  // before the vertices come once each.
  if (!filer->atSubclassData(L"AcDbPolyline")) return filer->setError(Acad::eBadDxfSequence, L"no %s data", L"AcDbPolyline");
  // Empty until group 90 is met, and as long as it is empty the vertices never count as complete.
  std::optional<std::size_t> count;
  // The header groups met so far, a bit each (90, 70, 43, 38, 39).
  const auto headerBit = [](int code) -> unsigned {
    switch (code) {
      case 90: return 1u;
      case 70: return 2u;
      case 43: return 4u;
      case 38: return 8u;
      case 39: return 16u;
      default: return 0u;
    }
  };
  unsigned headerSeen = 0;
  resbuf rb{};
  while (!filer->atEOF() && !filer->atEndOfObject()) {
    if (filer->readResBuf(&rb) != Acad::eOk) break;
    const int code = rb.restype;
    const unsigned bit = headerBit(code);
    // With an announced count of 0 this holds at once, while there are no vertices yet.
    const bool complete = count && verts.size() >= *count;
    const bool vertexOrNormal = code == 40 || code == 41 || code == 42 || code == 91 || code == 210;
    // A header group counts as the polyline's own before the first vertex and the first time it
    // comes. This lets the flags through after a count of 0, where complete already holds, and
    // leaves a repeated group after the last vertex to the class that follows.
    const bool ownHeader = bit != 0 && verts.empty() && (headerSeen & bit) == 0;
    if (ownHeader) headerSeen |= bit;
    if (code == AcDb::kDxfSubclass || code >= 1000 || code == AcDb::kDxfXDataStart ||
        (complete && !vertexOrNormal && !ownHeader)) {
      // The group belongs to the next reader and is put back so that it is not lost.
      filer->pushBackItem();
      break;
    }
    switch (code) {
      case 90:
        // A negative count is taken as 0, since the conversion to an unsigned size would make it
        // huge.
        count = static_cast<std::size_t>(std::max<Adesk::Int32>(rb.resval.rlong, 0));
        // Room for the first vertices at once, bounded whatever the count says.
        verts.reserve(std::min(*count, static_cast<std::size_t>(kVerticesReservedAtOnce)));
        break;
      case 70:
        closed = (rb.resval.rint & 1) != 0;
        plinegen = (rb.resval.rint & 128) != 0;
        break;
      case 43: width = rb.resval.rreal; hasWidth = true; break;
      case 38: elevation = rb.resval.rreal; break;
      case 39: thickness = rb.resval.rreal; break;
      case 10: {
        Vertex v;
        v.point.set(rb.resval.rpoint[0], rb.resval.rpoint[1]);
        // The groups 40, 41, 42 and 91 that follow apply to this vertex until the next group 10.
        // If they come before a vertex they are skipped.
        verts.push_back(v);
        break;
      }
      case 40: if (!verts.empty()) verts.back().startWidth = rb.resval.rreal; break;
      case 41: if (!verts.empty()) verts.back().endWidth = rb.resval.rreal; break;
      case 42: if (!verts.empty()) verts.back().bulge = rb.resval.rreal; break;
      case 91: if (!verts.empty()) verts.back().id = rb.resval.rlong; break;
      case 210: normal = vlt::db::sanitizedNormal(vlt::db::dxfVector(rb)); break;
      default: break;
    }
    // A normal that comes earlier, before the vertices are complete, is taken without ending the
    // loop.
    if (code == 210 && complete) break;  // the normal is the last group
  }
  es = filer->filerStatus();
  if (es != Acad::eOk) return es;
  if (!finiteShape(verts, elevation, thickness, width))
    return vlt::db::refusedDxfRecord(filer,
                                     L"an LWPOLYLINE has a vertex, bulge, width, elevation or thickness out of range");
  // A constant width replaces the widths of the single vertices, wherever group 43 stood among the
  // groups.
  if (hasWidth)
    for (Vertex& v : verts) v.startWidth = v.endWidth = width;
  mVerts = std::move(verts);
  mClosed = closed;
  mPlinegen = plinegen;
  mElevation = elevation;
  mThickness = thickness;
  mConstantWidth = hasWidth ? width : 0.0;
  mNormal = normal;
  return Acad::eOk;
}

// ---- entity protocol ----

void AcDbPolyline::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"\n                  %s", mClosed ? L"Closed" : L"Open");
  double cw = 0.0;
  // Printed when the widths all agree; getConstantWidth fails otherwise and the line is left out.
  if (getConstantWidth(cw) == Acad::eOk) acutPrintf(L"\n                  Constant width %10.4f", cw);
  double area = 0.0, len = 0.0;
  getArea(area);
  // The number of segments is the end parameter, so the distance there is the whole length.
  // Without vertices the call fails and the length stays 0.
  getDistAtParam(segmentCount(), len);
  acutPrintf(L"\n                  area %10.4f", area);
  acutPrintf(L"\n                  length %10.4f", len);
  for (const Vertex& v : mVerts) {
    const AcGePoint3d p = toWorld(v.point);
    acutPrintf(L"\n                  at point  X=%10.4f  Y=%10.4f  Z=%10.4f", p.x, p.y, p.z);
    if (v.bulge != 0.0) acutPrintf(L"\n                  bulge %10.4f", v.bulge);
  }
  acutPrintf(L"\n");
}

Acad::ErrorStatus AcDbPolyline::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  // One grip per vertex in the same order, so a grip's index is the vertex index that
  // subMoveGripPointsAt uses.
  for (const Vertex& v : mVerts) points.append(toWorld(v.point));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  // The indices are checked in a loop of their own, so a bad one returns before any vertex has
  // moved.
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= mVerts.size()) return Acad::eInvalidInput;
  assertWriteEnabled();
  for (int i = 0; i < indices.length(); ++i) {
    Vertex& v = mVerts[indices[i]];
    // The offset is a world vector, so the vertex goes to the world and back. The part of the
    // offset along the normal is lost on the way and the elevation does not change.
    v.point = toPlane(toWorld(v.point) + offset);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subGetStretchPoints(AcGePoint3dArray& points) const {
  AcDbIntArray a, b;
  // The qualified name calls this class's own version even if a derived class overrides the grips.
  // The two scratch arrays satisfy the signature and are dropped.
  return AcDbPolyline::subGetGripPoints(points, a, b);
}

Acad::ErrorStatus AcDbPolyline::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return AcDbPolyline::subMoveGripPointsAt(indices, offset);
}

Acad::ErrorStatus AcDbPolyline::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker gsMark,
                                                  const AcGePoint3d& pick, const AcGePoint3d& last,
                                                  const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                                  AcDbIntArray&) const {
  assertReadEnabled();
  if (mode == AcDb::kOsModeIntersec) {  // where the curve crosses itself
    vlt::db::entityOsnaps(this, mode, pick, last, snaps);
    return Acad::eOk;
  }
  const unsigned segs = segmentCount();
  // With a marker, only that segment's points.
  const bool one = gsMark > 0 && static_cast<unsigned>(gsMark) <= segs;
  // Markers count from 1, as subWorldDraw sets them: marker 3 gives the range from 2 up to 3, the
  // third segment. A marker of 0 or beyond the segments takes in the whole polyline.
  const unsigned first = one ? static_cast<unsigned>(gsMark - 1) : 0, stop = one ? first + 1 : segs;
  switch (mode) {
    case AcDb::kOsModeEnd:
      if (segs == 0) {
        for (const Vertex& v : mVerts) snaps.append(toWorld(v.point));
        break;
      }
      for (unsigned i = first; i < stop; ++i) {
        if (i == first || !one) snaps.append(segmentPoint(i, 0.0));
        // Each segment gives its start, so the far end is added for the last one of an open
        // polyline; on a closed one it would repeat the first point. A single marked segment gives
        // both of its ends.
        if (one || (i + 1 == stop && !mClosed)) snaps.append(segmentPoint(i, 1.0));
      }
      break;
    case AcDb::kOsModeMid:
      for (unsigned i = first; i < stop; ++i)
        if (segType(i) == kLine || segType(i) == kArc) snaps.append(segmentPoint(i, 0.5));
      break;
    case AcDb::kOsModeCen:
      for (unsigned i = first; i < stop; ++i)
        if (segType(i) == kArc) {
          AcGeCircArc3d arc;
          getArcSegAt(i, arc);
          snaps.append(arc.center());
        }
      break;
    case AcDb::kOsModeQuad:
      for (unsigned i = first; i < stop; ++i)
        if (segType(i) == kArc) {
          AcGeCircArc3d arc;
          getArcSegAt(i, arc);
          AcDbArc a(arc.center(), mNormal, arc.radius(), 0.0, 0.0);
          const AcGeVector3d x = vlt::db::ecsXAxis(mNormal), y = mNormal.crossProduct(x);
          // The four points at 0, 90, 180 and 270 degrees in the plane's own axes. Those outside
          // the arc's sweep are dropped by the test below.
          for (const AcGeVector3d& d : {x, y, -x, -y}) {
            const AcGePoint3d q = arc.center() + d * arc.radius();
            if (arc.isOn(q)) snaps.append(q);
          }
        }
      break;
    case AcDb::kOsModeNear:
    case AcDb::kOsModePerp: {
      vlt::db::CurvePieces pieces;
      if (!vlt::db::curvePieces(this, pieces, false)) break;
      if (mode == AcDb::kOsModeNear) {
        AcGePoint3d q;
        if (vlt::db::closestPoint(pieces, pick, q)) snaps.append(q);
        break;
      }
      for (const auto& c : pieces) {
        if (c->type() == AcGe::kLineSeg3d) {
          const auto& s = static_cast<const AcGeLineSeg3d&>(*c);
          // The foot is found on the unbounded line and then kept if it lies on the segment
          // itself, so it cannot float beyond the drawn curve.
          const AcGePoint3d foot = AcGeLine3d(s.startPoint(), s.endPoint()).closestPointTo(last);
          if (s.isOn(foot)) snaps.append(foot);
        } else if (c->type() == AcGe::kCircArc3d) {
          const auto& a = static_cast<const AcGeCircArc3d&>(*c);
          AcGeVector3d v = last - a.center();
          // Flattens the direction to the arc's plane, since the last point may lie above or below
          // it.
          v -= a.normal() * v.dotProduct(a.normal());
          // From a point on the arc's axis no direction is singled out, so nothing is offered.
          if (v.length() < kPolylineEps) continue;
          // A line through the centre meets the circle square on at the near side and the far
          // side; those that the arc covers are offered.
          for (double s : {1.0, -1.0}) {
            const AcGePoint3d q = a.center() + v.normal() * (s * a.radius());
            if (a.isOn(q)) snaps.append(q);
          }
        }
      }
      break;
    }
    default:
      break;
  }
  return Acad::eOk;
}

namespace {
namespace inplan {
// Declared ahead for subTransformBy; the definition follows further down in the same unnamed
// namespace.
bool isPlainUniformScaling(const AcGeMatrix3d& m);
}  // namespace inplan
}  // namespace

Acad::ErrorStatus AcDbPolyline::subTransformBy(const AcGeMatrix3d& xform) {
  // A bulge describes a circular arc, and uneven scaling or shearing would turn it into an ellipse
  // that no bulge can express. Without bulges any matrix goes on to the plane tests.
  if (hasBulges() && !inplan::isPlainUniformScaling(xform) && !xform.isUniScaledOrtho())
    return Acad::eNotApplicable;
  // A false result means nothing was changed, so the general way can start from the same state.
  if (transformInPlan(xform)) return Acad::eOk;
  return transformInAnyPlane(xform);
}

namespace {
namespace inplan {

// Whether a matrix only scales, by the same factor along each axis, and
// moves: the translations and scalings drawings are mostly drawn with.
// isUniScaledOrtho holds for it (its axes have the length of the factor,
// their products are zeros) while the factor is above the tolerance and
// its square neither overflows nor comes to zero.
bool isPlainUniformScaling(const AcGeMatrix3d& m) {
  const auto& e = m.entry;
  const double f = e[0][0];
  const double a = std::fabs(f);
  const double tolerance = AcGeContext::gTol.equalVector();
  // The comparisons are exact, so a rotation or a matrix with a NaN fails here and is left to
  // isUniScaledOrtho. A negative factor passes, as the size is taken from its absolute value.
  return e[1][1] == f && e[2][2] == f && e[0][1] == 0.0 && e[0][2] == 0.0 && e[1][0] == 0.0 && e[1][2] == 0.0 &&
         e[2][0] == 0.0 && e[2][1] == 0.0 && e[3][0] == 0.0 && e[3][1] == 0.0 && e[3][2] == 0.0 && e[3][3] == 1.0 &&
         tolerance >= 0.0 && a > tolerance && a > 1e-150 && a < 1e150;
}

// A normal along the world's Z axis, its zeros of either sign.
[[gnu::always_inline]] inline bool isPlanNormal(const AcGeVector3d& n) { return n.x == 0.0 && n.y == 0.0 && n.z == 1.0; }

// The ECS axes of such a normal as ecsXAxis and EcsFrame make them: the
// normal is kept as it is (its length is 1), and the Y axis crossed with it
// has the length 1, so that making it a unit vector divides by 1.
// (The products of the geometry library's inline members are written out
// here, so that they are made in place in this long file.)
[[gnu::always_inline]] inline AcGeVector3d cross(const AcGeVector3d& a, const AcGeVector3d& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
[[gnu::always_inline]] inline double dot(const AcGeVector3d& a, const AcGeVector3d& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

struct PlanAxes {
  AcGeVector3d x, y, n;
  // Y crossed with (0,0,1) gives (1,0,0) for x, and the normal crossed with x gives (0,1,0) for y.
  // The members are initialised in the order they are declared, so x must stay ahead of y, which
  // uses it.
  [[gnu::always_inline]] explicit PlanAxes(const AcGeVector3d& normal)
      : x(cross(AcGeVector3d::kYAxis, normal)), y(cross(normal, x)), n(normal) {}
  // A world point in the plane's terms (EcsFrame::toEcs).
  [[gnu::always_inline]] AcGePoint3d toEcs(const AcGePoint3d& p) const {
    const AcGeVector3d v = p - AcGePoint3d::kOrigin;
    return {dot(v, x), dot(v, y), dot(v, n)};
  }
};

// The matrix's products in the terms of the geometry library's own, term by
// term in its order (the point divided by a fourth row other than 0 or 1).
[[gnu::always_inline]] inline AcGeVector3d linearPart(const AcGeMatrix3d& m, const AcGeVector3d& v) {
  // The fourth column is left out, because vectors have a direction and a length but are not moved
  // by a translation.
  const auto& e = m.entry;
  return {e[0][0] * v.x + e[0][1] * v.y + e[0][2] * v.z, e[1][0] * v.x + e[1][1] * v.y + e[1][2] * v.z,
          e[2][0] * v.x + e[2][1] * v.y + e[2][2] * v.z};
}

[[gnu::always_inline]] inline AcGePoint3d product(const AcGeMatrix3d& m, double px, double py, double pz) {
  const auto& e = m.entry;
  const double xx = e[0][0] * px + e[0][1] * py + e[0][2] * pz + e[0][3];
  const double yy = e[1][0] * px + e[1][1] * py + e[1][2] * pz + e[1][3];
  const double zz = e[2][0] * px + e[2][1] * py + e[2][2] * pz + e[2][3];
  const double w = e[3][0] * px + e[3][1] * py + e[3][2] * pz + e[3][3];
  if (w != 1.0 && w != 0.0) return {xx / w, yy / w, zz / w};
  return {xx, yy, zz};
}

// AcGeMatrix3d::scale: the longest of the columns of the linear part.
double columnScale(const AcGeMatrix3d& m) {
  const auto& e = m.entry;
  const auto length = [&e](int c) {
    return std::sqrt(e[0][c] * e[0][c] + e[1][c] * e[1][c] + e[2][c] * e[2][c]);
  };
  return std::max({length(0), length(1), length(2)});
}

}  // namespace inplan
}  // namespace

// The general way below, for a polyline in the plan whose image is in the
// plan again: both ECS frames are then the world's axes up to the signs of
// zeros, a point comes into the world as its coordinates plus zero, and the
// library's products are made here in the same order.
bool AcDbPolyline::transformInPlan(const AcGeMatrix3d& xform) {
  using namespace inplan;
  if (!isPlanNormal(mNormal) || !std::isfinite(mElevation)) return false;
  // Checked for each vertex before any is changed, as a false result must leave the polyline
  // untouched.
  for (const Vertex& v : mVerts)
    if (!std::isfinite(v.point.x) || !std::isfinite(v.point.y)) return false;
  const PlanAxes from(mNormal);
  const AcGeVector3d x = linearPart(xform, from.x);
  const AcGeVector3d y = linearPart(xform, from.y);
  AcGeVector3d n = cross(x, y);
  const double length = std::sqrt(dot(n, n));
  if (length < kPolylineEps || !(length > AcGeContext::gTol.equalVector()) || !std::isfinite(length)) return false;
  n /= length;
  // The image of X crossed with that of Y. A mirror that turns X to -X gives (0,0,-1) and goes the
  // general way, while a plain move, a turn about Z or a scaling stays here.
  if (!isPlanNormal(n)) return false;
  const PlanAxes to(n);
  // Adding zero turns -0.0 into 0.0 and changes nothing else.
  const double elevation = mElevation + 0.0;
  const AcGePoint3d origin = product(xform, 0.0 + 0.0, 0.0 + 0.0, elevation);
  // Taken from the old normal, which is overwritten further down.
  const AcGeVector3d tn = linearPart(xform, mNormal);
  const double scale = columnScale(xform);
  // Comes after the last return of false, so an attempt that is given up announces no write.
  assertWriteEnabled();
  // Scales the thickness by the stretch along the normal and turns it round if the old normal now
  // points to the other side of the plane. A mirror of Z alone keeps the new normal at (0,0,1) and
  // negates the thickness.
  mThickness *= std::sqrt(dot(tn, tn)) * (dot(tn, n) < 0 ? -1.0 : 1.0);
  mNormal = n;
  mElevation = to.toEcs(origin).z;
  for (Vertex& v : mVerts) {
    // Scaling by 2 and moving by (10,0,0) takes vertex (1,2) to (12,4), and a width of 0.5 becomes
    // 1.
    const AcGePoint3d e = to.toEcs(product(xform, v.point.x + 0.0, v.point.y + 0.0, elevation));
    v.point = AcGePoint2d(e.x, e.y);
    v.startWidth *= scale;
    v.endWidth *= scale;
  }
  mConstantWidth *= scale;
  return true;
}

Acad::ErrorStatus AcDbPolyline::transformInAnyPlane(const AcGeMatrix3d& xform) {
  AcGeVector3d x = vlt::db::ecsXAxis(mNormal), y = mNormal.crossProduct(x);
  x.transformBy(xform);
  y.transformBy(xform);
  AcGeVector3d n = x.crossProduct(y);
  // The matrix has flattened the plane to a line or a point, so there is no new normal. Nothing
  // has been written yet.
  if (n.length() < kPolylineEps) return Acad::eNotApplicable;
  n = n.normal();
  // Mirroring reverses the sense of the arcs unless the normal flips too:
  // the new normal is x' cross y', so the bulges keep their sign.
  // Each vertex goes to the world from the present plane, through the
  // transform and into the new plane, with the axes of both planes and the
  // transform's scale worked out once.
  const vlt::db::EcsFrame from(mNormal);
  const vlt::db::EcsFrame to(n);
  const double elevation = mElevation;
  // The image of the plane's own origin; its Z in the new plane is the new elevation, the same for
  // each vertex.
  const AcGePoint3d origin = xform * from.toWorld(AcGePoint3d(0, 0, elevation));
  AcGeVector3d tn = mNormal;
  tn.transformBy(xform);
  const double scale = xform.scale();
  assertWriteEnabled();
  // The sign keeps the thickness on the side where the transform put it, although the normal comes
  // from the plane's axes and may point the other way.
  mThickness *= tn.length() * (tn.dotProduct(n) < 0 ? -1.0 : 1.0);
  mNormal = n;
  mElevation = to.toEcs(origin).z;
  for (Vertex& v : mVerts) {
    // Uses the elevation saved before the loop, because mElevation already belongs to the new
    // plane.
    const AcGePoint3d e = to.toEcs(xform * from.toWorld(AcGePoint3d(v.point.x, v.point.y, elevation)));
    v.point = AcGePoint2d(e.x, e.y);
    v.startWidth *= scale;
    v.endWidth *= scale;
  }
  mConstantWidth *= scale;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  const unsigned segs = segmentCount();
  if (segs == 0) return Acad::eCannotExplodeEntity;
  for (unsigned i = 0; i < segs; ++i) {
    AcDbCurve* piece = nullptr;
    if (segType(i) == kLine) {
      AcGeLineSeg3d s;
      getLineSegAt(i, s);
      auto* line = new AcDbLine(s.startPoint(), s.endPoint());
      line->setNormal(mNormal);
      line->setThickness(mThickness);
      piece = line;
    } else if (segType(i) == kArc) {
      AcGeCircArc3d a;
      getArcSegAt(i, a);
      auto* arc = new AcDbArc();
      arc->setFromAcGeCurve(a);
      // In the polyline's plane: the normal of the polyline, angles from it.
      if (arc->normal().dotProduct(mNormal) < 0) arc->reverseCurve();
      arc->setThickness(mThickness);
      piece = arc;
    } else {
      // Coincident segments give no piece, so the set may hold fewer entities than there are
      // segments; subSubentPtr counts with that.
      continue;
    }
    piece->setPropertiesFrom(this);
    // The entity passes to whoever called; in this code subGetGeomExtents and subSubentPtr delete
    // what they do not hand on.
    entitySet.append(piece);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents = AcDbExtents();
  if (mVerts.empty()) return Acad::eInvalidExtents;
  for (const Vertex& v : mVerts) extents.addPoint(toWorld(v.point));
  // Only arcs reach past the vertices: a polyline of straight segments
  // makes no pieces to measure.
  bool hasArcs = false;
  for (unsigned i = 0, segs = segmentCount(); i < segs && !hasArcs; ++i) hasArcs = segType(i) == kArc;
  AcDbVoidPtrArray pieces;
  if (hasArcs && subExplode(pieces) == Acad::eOk) {
    for (int i = 0; i < pieces.length(); ++i) {
      auto* e = static_cast<AcDbEntity*>(pieces[i]);
      // The straight pieces are passed over, as their ends are vertices already in the box.
      if (auto* arc = AcDbArc::cast(e)) {
        AcDbExtents ae;
        if (arc->getGeomExtents(ae) == Acad::eOk) extents.addExt(ae);
      }
    }
    // The exploded pieces were made for measuring alone and belong to this function.
    vlt::db::deleteEntities(pieces);
  }
  // Widens the box by the thickness along the normal, after the arcs are in it.
  if (mThickness != 0.0) extents.expandBy(mNormal * mThickness);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                            const AcGePoint3d&, const AcGeMatrix3d&, int& numPaths,
                                                            AcDbFullSubentPath*& subentPaths, int,
                                                            AcDbObjectId*) const {
  assertReadEnabled();
  if (type != AcDb::kEdgeSubentType) return Acad::eWrongSubentityType;
  if (gsMark < 1 || static_cast<unsigned>(gsMark) > segmentCount()) return Acad::eInvalidInput;
  numPaths = 1;
  // Allocated as an array even for one path, so it has to be released with delete[].
  subentPaths = new AcDbFullSubentPath[1];
  // The marker itself serves as the index of the edge, counted from 1, and
  // subGetGsMarkersAtSubentPath returns it unchanged.
  subentPaths[0] = AcDbFullSubentPath(objectId(), AcDb::kEdgeSubentType, gsMark);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& subPath,
                                                            AcArray<Adesk::GsMarker>& gsMarkers) const {
  assertReadEnabled();
  const AcDbSubentId& id = subPath.subentId();
  if (id.type() != AcDb::kEdgeSubentType) return Acad::eWrongSubentityType;
  if (id.index() < 1 || static_cast<unsigned>(id.index()) > segmentCount()) return Acad::eInvalidInput;
  gsMarkers.append(id.index());
  return Acad::eOk;
}

AcDbEntity* AcDbPolyline::subSubentPtr(const AcDbFullSubentPath& path) const {
  const AcDbSubentId& id = path.subentId();
  if (id.type() != AcDb::kEdgeSubentType || id.index() < 1 || static_cast<unsigned>(id.index()) > segmentCount())
    return nullptr;
  AcDbVoidPtrArray pieces;
  if (subExplode(pieces) != Acad::eOk) return nullptr;
  // Explode skips coincident segments: find the piece of this segment.
  AcDbEntity* found = nullptr;
  int k = 0;
  for (unsigned i = 0; i < segmentCount(); ++i) {
    const SegType t = segType(i);
    if (t != kLine && t != kArc) continue;
    // The piece is taken out of the array, so the clean-up below deletes a null pointer in its
    // place, which does nothing. For a line, a coincident segment and a line, index 3 is segment 2
    // but piece 1.
    if (i + 1 == static_cast<unsigned>(id.index())) found = static_cast<AcDbEntity*>(pieces[k]), pieces[k] = nullptr;
    ++k;
  }
  for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcDbEntity*>(pieces[i]);
  // Passes to the caller. It is null when the chosen segment is a coincident one, which has no
  // piece.
  return found;
}

// Drawing.

// Lightweight polylines: a thin polyline without bulges is one chain with a
// selection marker per segment (1 for the first); otherwise each segment
// is drawn on its own: lines, arcs for bulges, and filled bands where the
// segment has a width.
Adesk::Boolean AcDbPolyline::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr) return Adesk::kTrue;
  const unsigned n = numVerts();
  if (n == 0) return Adesk::kTrue;
  vlt::db::DrawPoints room;
  std::vector<AcGePoint3d>& vertices = room.points();
  // One more than the vertices, for the first one repeated at the end of a closed chain.
  vertices.reserve(n + 1);
  for (unsigned i = 0; i < n; ++i) vertices.push_back(toWorld(mVerts[i].point));
  const AcGeVector3d norm = normal();
  if (n == 1) {
    // A single vertex has no segment to draw and is shown as a point.
    wd->geometry().polypoint(1, vertices.data(), &norm);
    return Adesk::kTrue;
  }
  const bool closed = isClosed();
  const unsigned segments = closed ? n : n - 1;
  const double thick = thickness();
  AcGiSubEntityTraits& traits = wd->subEntityTraits();

  if (!hasBulges() && !hasWidth()) {
    // The chain: the vertices, the first again to close it.
    std::vector<AcGePoint3d>& chain = vertices;
    if (closed) {
      const AcGePoint3d first = chain.front();
      chain.push_back(first);
    }
    // One marker per segment, not per vertex, counted from 1; the subentity and snap functions
    // take the same numbers. The vector must live until the polyline call below.
    std::vector<Adesk::LongPtr> markers(segments);
    for (unsigned i = 0; i < segments; ++i) markers[i] = static_cast<Adesk::LongPtr>(i) + 1;
    AcGiPolyline pl(static_cast<Adesk::UInt32>(chain.size()), chain.data(), &norm, 1);
    pl.setSubEntMarkerList(markers.data());
    pl.setThickness(thick);
    if (isPlinegen()) pl.setLinetypeGen(AcGiPolyline::kEndToEnd);
    wd->geometry().polyline(pl);
    if (thick != 0.0) {
      const AcGeVector3d up = vlt::db::extrusion(thick, norm);
      std::vector<AcGePoint3d> top;
      // A second chain shifted by the thickness along the normal draws the upper edge.
      for (const AcGePoint3d& p : chain) top.push_back(p + up);
      wd->geometry().polyline(static_cast<Adesk::UInt32>(top.size()), top.data(), &norm);
    }
    return Adesk::kTrue;
  }

  AcGeCircArc3d arc;  // each bulge segment's, set anew in full where it is made
  for (unsigned i = 0; i < segments; ++i) {
    // Set before anything of the segment is drawn, so that picking it leads back to this number.
    traits.setSelectionMarker(static_cast<Adesk::LongPtr>(i) + 1);
    const double startWidth = mVerts[i].startWidth;
    const double endWidth = mVerts[i].endWidth;
    const SegType type = segType(i);
    if (type == kCoincident || type == kPoint || type == kEmpty) continue;

    // The segment's centre line as a chain of points.
    std::vector<AcGePoint3d> line;
    // The arc getArcSegAt gives, through the ends already taken to the
    // world. A bulge so small (or a chord so short) that no arc passes
    // through the ends and the middle under the tolerance leaves the arc
    // as it was made, a unit circle about the origin: such a segment is
    // drawn as its chord.
    bool isArc = false;
    if (type == kArc) {
      const Vertex& from = mVerts[i];
      const Vertex& to = mVerts[(i + 1) % n];
      AcGe::ErrorCondition made = AcGe::kOk;
      arc.set(vertices[i], toWorld(bulgeMid(from.point, to.point, from.bulge)), vertices[(i + 1) % n], made);
      isArc = made == AcGe::kOk;
    }
    if (isArc) {
      const double sweep = arc.endAng() - arc.startAng();
      if (startWidth == 0.0 && endWidth == 0.0) {
        const AcGeVector3d ref = arc.refVec();
        AcGeVector3d startVector = ref;
        // The reference vector points to angle 0, so it is turned to where the arc begins.
        startVector.rotateBy(arc.startAng(), arc.normal());
        wd->geometry().circularArc(arc.center(), arc.radius(), arc.normal(), startVector, sweep);
        continue;
      }
      const int count = vlt::db::segmentsFor(wd, arc.center(), arc.radius(), sweep);
      // Runs up to and including the count, which gives one more point than steps, so both ends of
      // the arc are in the chain.
      for (int k = 0; k <= count; ++k) {
        const double a = arc.startAng() + sweep * k / count;
        AcGeVector3d v = arc.refVec();
        v.rotateBy(a, arc.normal());
        line.push_back(arc.center() + v * arc.radius());
      }
    } else if (startWidth == 0.0 && endWidth == 0.0) {
      const AcGePoint3d ends[2] = {vertices[i], vertices[(i + 1) % n]};
      wd->geometry().polyline(2, ends, &norm);
      continue;
    } else {
      line = {vertices[i], vertices[(i + 1) % n]};
    }

    if (startWidth == 0.0 && endWidth == 0.0) {
      wd->geometry().polyline(static_cast<Adesk::UInt32>(line.size()), line.data(), &norm);
      continue;
    }
    // A band: the centre line offset by half the width (interpolated
    // along the segment) to both sides, filled.
    const size_t m = line.size();
    std::vector<AcGePoint3d> left(m);
    std::vector<AcGePoint3d> right(m);
    for (size_t k = 0; k < m; ++k) {
      // The last point has no next one and takes the direction of the step before it.
      const AcGeVector3d along = k + 1 < m ? line[k + 1] - line[k] : line[k] - line[k - 1];
      AcGeVector3d side = norm.crossProduct(along);
      // Two equal neighbours give no direction, so the band has no width at that point instead of
      // dividing by zero.
      side = side.isZeroLength() ? AcGeVector3d(0, 0, 0) : side.normal();
      const double t = m > 1 ? static_cast<double>(k) / static_cast<double>(m - 1) : 0.0;
      // Widths from 0 to 2 over three points give halves of 0, 0.5 and 1, a band that widens
      // evenly.
      const double half = 0.5 * (startWidth + (endWidth - startWidth) * t);
      left[k] = line[k] + side * half;
      right[k] = line[k] - side * half;
    }
    std::vector<AcGePoint3d> outline = left;
    // The right side is added backwards, so that the outline goes up one side and down the other
    // without crossing itself.
    outline.insert(outline.end(), right.rbegin(), right.rend());
    const AcGiFillType fill = traits.fillType();
    traits.setFillType(kAcGiFillAlways);
    wd->geometry().polygon(static_cast<Adesk::UInt32>(outline.size()), outline.data());
    // Puts back the fill found before the band, so the segments after it and whatever is drawn
    // next are not affected.
    traits.setFillType(fill);
  }
  // Clears the marker, so that later drawing is not taken for a part of the last segment.
  traits.setSelectionMarker(0);
  return Adesk::kTrue;
}
