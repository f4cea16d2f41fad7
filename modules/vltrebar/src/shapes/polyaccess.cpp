// The front and back views of a bar's polyline.
#include "vltrebar/polyaccess.h"

#include "db/dbpl.h"
#include "ge/matrix3d.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "constants.h"

#include <cmath>
#include <cstring>

namespace {

using vlt::rebar::constants::kTolerance;

// The point is taken at z = 0 of the polyline's own system. Unlike the vector overload below, it
// also takes up any translation in the matrix.
AcGePoint3d lifted(const AcGeMatrix3d& ecs, const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0).transformBy(ecs); }

AcGeVector3d lifted(const AcGeMatrix3d& ecs, const AcGeVector2d& v) {
  return AcGeVector3d(v.x, v.y, 0.0).transformBy(ecs);
}

AcGePoint2d polyaccessReadVertex(const AcDbPolyline& poly, unsigned int index) {
  AcGePoint2d p(0.0, 0.0);
  VLT_ASSERT_STATUS(poly.getPointAt(index, p));
  return p;
}

// Segment k read forwards (front) or backwards (back, bulge negated).
void readSegment(const AcDbPolyline& poly, unsigned int k, bool backwards, AcGePoint2d& start, AcGePoint2d& end,
                 double& bulge) {
  // Segment k joins vertices k and k + 1 without wrapping, so the closing segment of a closed
  // polyline is not reached. A bulge is positive for a counterclockwise arc; the same arc
  // travelled from its other end runs clockwise, hence the changed sign.
  VLT_ASSERT_STATUS(poly.getPointAt(backwards ? k + 1 : k, start));
  VLT_ASSERT_STATUS(poly.getPointAt(backwards ? k : k + 1, end));
  VLT_ASSERT_STATUS(poly.getBulgeAt(k, bulge));
  if (backwards) bulge = -bulge;
}

// The index of view vertex i in a back view (wrapping for i >= n, as the
// unsigned arithmetic does; the host then refuses the index).
unsigned int backIndex(const AcDbPolyline& poly, unsigned int i) { return poly.numVerts() - 1 - i; }

// The bulge belongs to the segment that starts at the new vertex. Callers whose new vertex ends a
// segment pass 0 and set the bulge on the vertex before it.
void addVertex(AcDbPolyline& poly, unsigned int index, const AcGePoint2d& p, double bulge) {
  VLT_ASSERT_STATUS(poly.addVertexAt(index, p, bulge, -1.0, -1.0, 0));
}

void setVertex(AcDbPolyline& poly, unsigned int viewIndex, unsigned int index, const AcGePoint2d& p) {
  // The check tests the caller's index, not the converted one, and only reports: the write below
  // is still tried and its status checked. Only the point changes, so arcs on either side keep
  // their included angle.
  if (viewIndex >= poly.numVerts()) {
    ::vlt::smartassert::SmartAssert("index < m_poly.numVerts()").setFileContext(__FILE__, __LINE__);
  }
  VLT_ASSERT_STATUS(poly.setPointAt(index, p));
}

}  // namespace

void VLT_CPolyEcs::fit(const AcDbPolyline& poly) const {
  const AcGeVector3d normal = poly.normal();
  // The matrix is kept for as long as the normal is the same byte for byte. A mere change from 0.0
  // to -0.0 rebuilds it, which costs time but gives no wrong result.
  if (m_made && std::memcmp(&normal, &m_normal, sizeof normal) == 0) return;
  m_normal = normal;
  poly.getEcs(m_ecs);
  m_made = true;
  // The kept inverse belongs to the former matrix, so it has to be made again on the next request.
  m_inverted = false;
}

const AcGeMatrix3d& VLT_CPolyEcs::ecs(const AcDbPolyline& poly) const {
  fit(poly);
  return m_ecs;
}

const AcGeMatrix3d& VLT_CPolyEcs::inverse(const AcDbPolyline& poly) const {
  // This must come before the test of m_inverted, which it may clear. The returned reference is to
  // the member, so its content changes once a later call finds another normal.
  fit(poly);
  if (!m_inverted) {
    m_inverse = m_ecs.inverse();
    m_inverted = true;
  }
  return m_inverse;
}

void VLT_CPolyAccessor::lastSegment(AcGePoint2d& start, AcGePoint2d& end, double& bulge) const {
  // The test also keeps the unsigned count() - 2 from wrapping. With 4 vertices the last segment
  // is number 2, from vertex 2 to vertex 3 of the view; a back view thereby gets the polyline's
  // segment 0, reversed.
  if (count() >= 2) return segment(count() - 2, start, end, bulge);
  start = AcGePoint2d::kOrigin;
  end = AcGePoint2d::kOrigin;
  bulge = 0.0;
}

void VLT_CPolyAccessor::lastSegment(AcGePoint3d& start, AcGePoint3d& end, double& bulge) const {
  if (count() >= 2) return segment(count() - 2, start, end, bulge);
  start = AcGePoint3d::kOrigin;
  end = AcGePoint3d::kOrigin;
  bulge = 0.0;
}

// Accessors.

AcGeVector3d VLT_CPolyAccessorAcad::normal() const { return m_poly.normal(); }
unsigned int VLT_CPolyAccessorAcad::count() const { return m_poly.numVerts(); }
AcGeVector3d VLT_CPolyAccessorAcad::convertTo3d(const AcGeVector2d& vector) const {
  return lifted(m_ecs.ecs(m_poly), vector);
}
AcGePoint3d VLT_CPolyAccessorAcad::convertTo3d(const AcGePoint2d& point) const {
  return lifted(m_ecs.ecs(m_poly), point);
}

void VLT_CPolyAccessorAcad::segment(unsigned int i, AcGePoint3d& start, AcGePoint3d& end, double& bulge) const {
  AcGePoint2d s;
  AcGePoint2d e;
  // Picks the 2D overload of the front or back class, so the direction of travel is settled before
  // the ends are lifted. The bulge stays relative to the polyline's normal.
  segment(i, s, e, bulge);
  start = convertTo3d(s);
  end = convertTo3d(e);
}

AcGePoint2d VLT_CPolyAccessorFrontAcad::vertex(unsigned int i) const { return polyaccessReadVertex(m_poly, i); }

void VLT_CPolyAccessorFrontAcad::segment(unsigned int i, AcGePoint2d& start, AcGePoint2d& end, double& bulge) const {
  readSegment(m_poly, i, false, start, end, bulge);
}

AcGePoint2d VLT_CPolyAccessorBackAcad::vertex(unsigned int i) const {
  return polyaccessReadVertex(m_poly, backIndex(m_poly, i));
}

void VLT_CPolyAccessorBackAcad::segment(unsigned int i, AcGePoint2d& start, AcGePoint2d& end, double& bulge) const {
  // With 4 vertices, view segment 0 is polyline segment 2, read from vertex 3 to vertex 2. The
  // index must be below numVerts() - 1, or the unsigned subtraction wraps.
  readSegment(m_poly, m_poly.numVerts() - 2 - i, true, start, end, bulge);
}

// Changers: reading.

AcGeVector3d VLT_CPolyChangerAcad::normal() const { return m_poly.normal(); }
unsigned int VLT_CPolyChangerAcad::count() const { return m_poly.numVerts(); }
AcGeVector3d VLT_CPolyChangerAcad::convertTo3d(const AcGeVector2d& vector) const {
  return lifted(m_ecs.ecs(m_poly), vector);
}
AcGePoint3d VLT_CPolyChangerAcad::convertTo3d(const AcGePoint2d& point) const {
  return lifted(m_ecs.ecs(m_poly), point);
}

void VLT_CPolyChangerAcad::segment(unsigned int i, AcGePoint3d& start, AcGePoint3d& end, double& bulge) const {
  AcGePoint2d s;
  AcGePoint2d e;
  segment(i, s, e, bulge);
  start = convertTo3d(s);
  end = convertTo3d(e);
}

AcGePoint2d VLT_CPolyChangerFrontAcad::vertex(unsigned int i) const { return polyaccessReadVertex(m_poly, i); }

void VLT_CPolyChangerFrontAcad::segment(unsigned int i, AcGePoint2d& start, AcGePoint2d& end, double& bulge) const {
  readSegment(m_poly, i, false, start, end, bulge);
}

AcGePoint2d VLT_CPolyChangerBackAcad::vertex(unsigned int i) const {
  return polyaccessReadVertex(m_poly, backIndex(m_poly, i));
}

void VLT_CPolyChangerBackAcad::segment(unsigned int i, AcGePoint2d& start, AcGePoint2d& end, double& bulge) const {
  readSegment(m_poly, m_poly.numVerts() - 2 - i, true, start, end, bulge);
}

// Changers: 3D editing through the polyline's plane.

AcGePoint2d VLT_CPolyChangerAcad::toPlane(const AcGePoint3d& point) const {
  // transformBy changes its object, hence the copy. Dropping the local z projects the point
  // squarely onto the plane, so a point off the plane is accepted without a report.
  const AcGePoint3d local = AcGePoint3d(point).transformBy(m_ecs.inverse(m_poly));
  return AcGePoint2d(local.x, local.y);
}

// The 3D forms only convert the point; the 2D overloads of the front and back classes decide which
// end of the polyline is meant.
void VLT_CPolyChangerAcad::addPoint(const AcGePoint3d& point) { addPoint(toPlane(point)); }
void VLT_CPolyChangerAcad::addSegment(const AcGePoint3d& point, double bulge) { addSegment(toPlane(point), bulge); }
void VLT_CPolyChangerAcad::addPointFront(const AcGePoint3d& point) { addPointFront(toPlane(point)); }
void VLT_CPolyChangerAcad::addSegmentFront(const AcGePoint3d& point, double bulge) {
  addSegmentFront(toPlane(point), bulge);
}
void VLT_CPolyChangerAcad::changePoint(unsigned int index, const AcGePoint3d& point) {
  changePoint(index, toPlane(point));
}
void VLT_CPolyChangerAcad::changeStartPtSeg(unsigned int index, const AcGePoint3d& point) {
  changeStartPtSeg(index, toPlane(point));
}

// Moves one end of segment k, where moved is k or k + 1, and refits the bulge. For an arc from
// (1,0) to (0,1) about the origin the bulge is 0.4142 and theta 90 degrees; moving either end 30
// degrees along it leaves 60 degrees and a bulge of tan(15) = 0.2679.
void VLT_CPolyChangerAcad::moveOnArc(unsigned int k, unsigned int moved, const AcGePoint2d& point) {
  AcGePoint2d a(0.0, 0.0);
  AcGePoint2d b(0.0, 0.0);
  double bulge = 0.0;
  // Both ends and the bulge are read before the point is written, since the centre has to come
  // from the old arc.
  VLT_ASSERT_STATUS(m_poly.getPointAt(k, a));
  VLT_ASSERT_STATUS(m_poly.getPointAt(k + 1, b));
  VLT_ASSERT_STATUS(m_poly.getBulgeAt(k, bulge));
  const AcGePoint2d old = moved == k ? a : b;
  m_poly.setPointAt(moved, point);
  // A straight segment needs no new bulge, and its angle near 0 would make the division by the
  // tangent below blow up.
  if (std::fabs(bulge) <= kTolerance) return;
  // The arc keeps its centre and radius; its included angle loses the
  // angle the moved end travelled.
  const double sign = bulge < 0.0 ? -1.0 : 1.0;
  // The bulge is the tangent of a quarter of the included angle, so theta has its sign: 1 gives
  // 180 degrees, -1 gives -180.
  const double theta = 4.0 * std::atan(bulge);
  const AcGeVector2d chord = b - a;
  // The signed distance from the chord's middle to the centre, counted to the left of a to b. It
  // turns negative for a clockwise arc, and changes sign again beyond a half circle, so one
  // formula serves all arcs.
  const double d = (chord.length() / 2.0) / std::tan(theta / 2.0);
  const AcGeVector2d left = AcGeVector2d(-chord.y, chord.x).normal();
  const AcGePoint2d centre = a + chord / 2.0 + d * left;
  const AcGeVector2d to = point - centre;
  const AcGeVector2d from = old - centre;
  const double lengths = to.length() * from.length();
  // A point on the centre has no direction; a cosine of 1 then leaves the bulge as it was.
  const double cosine = lengths > 0.0 ? (to.x * from.x + to.y * from.y) / lengths : 1.0;
  // Rounding can carry the cosine just past 1, where acos gives no number. The angle has no sign,
  // so the arc is shortened whichever way the end moved: the point is expected between the old
  // ends.
  const double alpha = std::acos(std::fmax(-1.0, std::fmin(1.0, cosine)));
  m_poly.setBulgeAt(k, std::tan((theta - sign * alpha) / 4.0));
}

// Front changer: the view is the polyline.

void VLT_CPolyChangerFrontAcad::addPoint(const AcGePoint2d& point) { addVertex(m_poly, m_poly.numVerts(), point, 0.0); }

void VLT_CPolyChangerFrontAcad::addSegment(const AcGePoint2d& point, double bulge) {
  // The count is taken before the vertex is added: with 3 vertices the new one gets index 3 and
  // the bulge goes to vertex 2, where the new segment starts. In an empty polyline there is no
  // segment yet and the bulge is dropped.
  const int before = static_cast<int>(m_poly.numVerts());
  addVertex(m_poly, m_poly.numVerts(), point, 0.0);
  if (before > 0) {
    VLT_ASSERT_STATUS(m_poly.setBulgeAt(static_cast<unsigned int>(before - 1), bulge));
  }
}

void VLT_CPolyChangerFrontAcad::addPointFront(const AcGePoint2d& point) { addVertex(m_poly, 0, point, 0.0); }

void VLT_CPolyChangerFrontAcad::addSegmentFront(const AcGePoint2d& point, double bulge) {
  // The new vertex starts the new segment, so it carries the bulge itself.
  addVertex(m_poly, 0, point, bulge);
}

void VLT_CPolyChangerFrontAcad::changePoint(unsigned int index, const AcGePoint2d& point) {
  setVertex(m_poly, index, index, point);
}

void VLT_CPolyChangerFrontAcad::changeStartPtSeg(unsigned int index, const AcGePoint2d& point) {
  moveOnArc(index, index, point);
}

// Back changer: the view is the polyline travelled backwards.

void VLT_CPolyChangerBackAcad::addPoint(const AcGePoint2d& point) { addVertex(m_poly, 0, point, 0.0); }

void VLT_CPolyChangerBackAcad::addSegment(const AcGePoint2d& point, double bulge) {
  // The view ends at polyline vertex 0. The new vertex goes before it and starts the new segment
  // in the polyline's direction, against the view's, so it holds the negated bulge.
  addVertex(m_poly, 0, point, -bulge);
}

void VLT_CPolyChangerBackAcad::addPointFront(const AcGePoint2d& point) {
  addVertex(m_poly, m_poly.numVerts(), point, 0.0);
}

void VLT_CPolyChangerBackAcad::addSegmentFront(const AcGePoint2d& point, double bulge) {
  const int before = static_cast<int>(m_poly.numVerts());
  // The view starts at the polyline's last vertex, so the new one is appended. The segment then
  // starts at the former last vertex, which takes the negated bulge.
  addVertex(m_poly, m_poly.numVerts(), point, 0.0);
  if (before > 0) {
    VLT_ASSERT_STATUS(m_poly.setBulgeAt(static_cast<unsigned int>(before - 1), -bulge));
  }
}

void VLT_CPolyChangerBackAcad::changePoint(unsigned int index, const AcGePoint2d& point) {
  setVertex(m_poly, index, backIndex(m_poly, index), point);
}

void VLT_CPolyChangerBackAcad::changeStartPtSeg(unsigned int index, const AcGePoint2d& point) {
  // The view's start of a segment is its end in the polyline: with 4 vertices, view segment 0 is k
  // = 2 and vertex 3 moves.
  const unsigned int k = m_poly.numVerts() - 2 - index;
  moveOnArc(k, k + 1, point);
}
