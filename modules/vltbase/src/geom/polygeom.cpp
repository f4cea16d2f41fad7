// Light-weight polyline geometry and element accessors.
#include "vltbase/polygeom.h"

#include "ge/plane.h"
#include "ge/vector2d.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/elem.h"
#include "vltbase/gl.h"
#include "polyframe.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

double* asDblArray(AcGeVector3d& v) { return &v.x; }
const double* asDblArray(const AcGeVector3d& v) { return &v.x; }

// The axes of a plane with the normal (through whatever point: they depend
// on the normal alone). A polyline's vertices are placed one after another
// with its one normal, so the axes of the last normal are kept; any other
// normal, to the last bit, makes them anew.
struct PlaneAxes {
  AcGeVector3d normal;
  AcGeVector3d u;
  AcGeVector3d v;
  bool made = false;
};

bool sameBits(const AcGeVector3d& a, const AcGeVector3d& b) {
  return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(b.x) &&
         std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(b.y) &&
         std::bit_cast<std::uint64_t>(a.z) == std::bit_cast<std::uint64_t>(b.z);
}

const PlaneAxes& planeAxes(const AcGeVector3d& normal) {
  thread_local PlaneAxes last;
  if (!last.made || !sameBits(last.normal, normal)) {
    const AcGePlane plane(AcGePoint3d::kOrigin, normal);
    AcGePoint3d origin;
    plane.getCoordSystem(origin, last.u, last.v);
    last.normal = normal;
    last.made = true;
  }
  return last;
}

// The point's coordinates along the axes of the plane through `origin` with
// the polyline's normal, measured from the projection of the world origin
// (as the plane's own parameters of both points give them).
AcGePoint2d planeCoordinates(const AcGePoint3d& origin, const AcGeVector3d& normal, const AcGePoint3d& point) {
  const PlaneAxes& axes = planeAxes(normal);
  const AcGeVector3d base = AcGePoint3d::kOrigin - origin;
  const AcGeVector3d p = point - origin;
  return {p.dotProduct(axes.u) - base.dotProduct(axes.u), p.dotProduct(axes.v) - base.dotProduct(axes.v)};
}

// The unsigned angle between two vectors, 0 to pi.
double unsignedAngle(const AcGeVector2d& a, const AcGeVector2d& b) {
  return std::atan2(std::fabs(a.crossProduct(b)), a.dotProduct(b));
}

}  // namespace

AcGeVector3d vlt_GetArbitraryXAxis(const AcGeVector3d& vecNormal) {
  AcGeVector3d xAxis(0.0, 0.0, 0.0);
  VLT_ASSERT(gl_arbaxis ( asDblArray(xAxis), asDblArray(vecNormal)));
  return xAxis;
}

void vlt_el_apt(const ELEM* p_el, double* point) {
  VLT_ASSERT(p_el);
  if (!p_el) return;
  for (int i = 0; i < 3; ++i) point[i] = p_el->el_start[i];
}

void vlt_el_ept(const ELEM* p_el, double* point) {
  VLT_ASSERT(p_el);
  if (!p_el) return;
  const double* end = p_el->el_type == kElemLine ? p_el->el_line.l_end : p_el->el_arc.c_end;
  for (int i = 0; i < 3; ++i) point[i] = end[i];
}

int vlt_el_mpt(const ELEM* p_el, double* point) {
  VLT_ASSERT(p_el);
  if (!p_el || p_el->el_type == kElemLine) return 0;
  for (int i = 0; i < 3; ++i) point[i] = p_el->el_arc.c_centre[i];
  return 1;
}

double vlt_el_bulge(const ELEM* p_el) {
  VLT_ASSERT(p_el);
  if (!p_el || p_el->el_type == kElemLine) return 0.0;
  return p_el->el_bulge;
}

double vlt_el_radius(const ELEM* p_el) {
  VLT_ASSERT(p_el);
  if (!p_el || p_el->el_type == kElemLine) return 0.0;
  return p_el->el_arc.c_radius;
}

double vlt_el_winkel(const ELEM* p_el) {
  VLT_ASSERT(p_el);
  if (!p_el || p_el->el_type == kElemLine) return 0.0;
  return p_el->el_arc.c_angle;
}

Acad::ErrorStatus vltSetPointAt(AcDbPolyline& polyline, unsigned int index, const AcGePoint3d& point) {
  AcGePoint3d start;
  Acad::ErrorStatus stat = polyline.getStartPoint(start);
  VLT_ASSERT_STATUS(stat)(__LINE__);
  stat = polyline.setPointAt(index, planeCoordinates(start, polyline.normal(), point));
  VLT_ASSERT_STATUS(stat)(__LINE__);
  return stat;
}

Acad::ErrorStatus vltAddVertexAt(AcDbPolyline& polyline, unsigned int index, const AcGePoint3d& point, double bulge,
                                 double startWidth, double endWidth) {
  // The first vertex is placed from itself: an empty polyline has no start
  // point to ask for.
  const unsigned int before = polyline.numVerts();
  AcGePoint3d origin = point;
  Acad::ErrorStatus stat = Acad::eOk;
  if (before > 0) {
    AcGePoint3d start;
    stat = polyline.getStartPoint(start);
    VLT_ASSERT_STATUS(stat)(__LINE__);
    origin = start;
  }
  const Acad::ErrorStatus result =
      polyline.addVertexAt(index, planeCoordinates(origin, polyline.normal(), point), bulge, startWidth, endWidth, 0);
  VLT_ASSERT_STATUS(result)(__LINE__);
  // A vertex added makes one more; a refused one leaves the count.
  if ((result == Acad::eOk ? before + 1 : before) == 1) {
    AcGePlane plane;
    AcDb::Planarity planarity;
    stat = polyline.getPlane(plane, planarity);
    VLT_ASSERT_STATUS(stat)(__LINE__);
    if (stat == Acad::eOk) polyline.setElevation(polyline.elevation() + plane.signedDistanceTo(point));
  }
  return result;
}

int vltIsItaRectangle(const AcDbPolyline& polyline) {
  if (polyline.numVerts() != 4 || polyline.hasBulges() || !polyline.isClosed()) return 0;
  AcGePoint3d p[4];
  for (unsigned i = 0; i < 4; ++i) {
    const Acad::ErrorStatus stat = polyline.getPointAt(i, p[i]);
    VLT_ASSERT_STATUS(stat)(__LINE__);
  }
  AcGeVector3d e[4];
  for (unsigned i = 0; i < 4; ++i) e[i] = p[(i + 1) % 4] - p[i];
  const AcGeVector3d normal = polyline.normal();
  constexpr double kRight = 1.5707963267948966;
  constexpr double kThreeRight = 4.71238898038469;
  for (unsigned i = 0; i < 4; ++i) {
    const double angle = e[i].angleTo(e[(i + 1) % 4], normal);
    if (!EQUAL(angle, kRight, GL_EPS) && !EQUAL(angle, kThreeRight, GL_EPS)) return 0;
  }
  return 1;
}

namespace vlt::base {

void copyPolylineFrame(const AcDbPolyline& source, AcDbPolyline& destination) {
  destination.reset(Adesk::kFalse, 0);
  destination.setNormal(source.normal());
  destination.setElevation(source.elevation());
  const Acad::ErrorStatus stat = destination.setThickness(source.thickness());
  VLT_ASSERT_STATUS(stat)(__LINE__);
  destination.setPlinegen(source.isPlinegen());
  destination.setClosed(source.isClosed());
  double width = 0.0;
  // A destination used before must not keep a constant width of its own.
  destination.setConstantWidth(source.getConstantWidth(width) == Acad::eOk ? width : 0.0);
}

}  // namespace vlt::base

Acad::ErrorStatus vlt_copyPoly(const AcDbPolyline& source, AcDbPolyline& destination) {
  vlt::base::copyPolylineFrame(source, destination);
  const unsigned n = source.numVerts();
  if (n == 0) return Acad::eOk;
  destination.reserveVertices(n);
  const unsigned segments = source.isClosed() ? n : n - 1;
  for (unsigned i = 0; i < segments; ++i) {
    Acad::ErrorStatus stat = Acad::eOk;
    switch (source.segType(i)) {
      case AcDbPolyline::kArc: {
        AcGeCircArc3d arc;
        stat = source.getArcSegAt(i, arc);
        if (stat != Acad::eOk) stat = source.getArcSegAt(i + 1, arc);
        VLT_ASSERT_STATUS(stat)(__LINE__);
        if (stat != Acad::eOk) break;
        double bulge = 0.0;
        stat = source.getBulgeAt(i, bulge);
        VLT_ASSERT_STATUS(stat)(__LINE__);
        vltAddVertexAt(destination, i, arc.startPoint(), bulge, -1.0, -1.0);
        break;
      }
      case AcDbPolyline::kLine: {
        AcGeLineSeg3d line;
        stat = source.getLineSegAt(i, line);
        VLT_ASSERT_STATUS(stat)(__LINE__);
        vltAddVertexAt(destination, i, line.startPoint(), 0.0, -1.0, -1.0);
        break;
      }
      case AcDbPolyline::kCoincident:
      case AcDbPolyline::kPoint: {
        // A segment without length starts (and ends) at its vertex.
        AcGePoint3d point;
        stat = source.getPointAt(i, point);
        VLT_ASSERT_STATUS(stat)(__LINE__);
        vltAddVertexAt(destination, i, point, 0.0, -1.0, -1.0);
        break;
      }
      default:
        break;
    }
  }
  if (!source.isClosed()) {
    AcGePoint3d last;
    const Acad::ErrorStatus stat = source.getPointAt(n - 1, last);
    VLT_ASSERT_STATUS(stat)(__LINE__);
    vltAddVertexAt(destination, n - 1, last, 0.0, -1.0, -1.0);
  }
  return Acad::eOk;
}

void vlt_keepPolyAngles(const AcDbPolyline& unedited, AcDbPolyline& edited, int n, int flag) {
  // The moved vertex needs a neighbour on both sides in both polylines.
  const long count = static_cast<long>(std::min(edited.numVerts(), unedited.numVerts()));
  if (n < 1 || n + 1 >= count) return;
  const int d = flag != 0 ? -1 : 1;
  const unsigned a = static_cast<unsigned>(n + d);
  const unsigned b = static_cast<unsigned>(n - d);
  const unsigned moved = static_cast<unsigned>(n);

  AcGePoint2d a1, n1, b1, a0, n0, b0;
  edited.getPointAt(a, a1);
  edited.getPointAt(moved, n1);
  edited.getPointAt(b, b1);
  const double alpha = unsignedAngle(b1 - n1, a1 - n1);
  unedited.getPointAt(a, a0);
  unedited.getPointAt(moved, n0);
  unedited.getPointAt(b, b0);

  const AcGeVector2d shift = n1 - n0;
  double theta = 0.0;
  if (!EQUAL(alpha, std::numbers::pi / 2.0, GL_EPS)) {
    const AcGeVector2d before = n0 - b0;
    const AcGeVector2d after = n1 - b1;
    theta = unsignedAngle(before, after);
    // Clockwise when turning the old direction by theta does not give the
    // new one (decided by the turn's sense, so a quarter turn is safe too).
    if (before.crossProduct(after) < 0.0) theta = -theta;
  }

  auto follow = [&](unsigned index, AcGePoint2d p) {
    p += shift;
    p.rotateBy(theta, n1);
    const Acad::ErrorStatus stat = edited.setPointAt(index, p);
    VLT_ASSERT_STATUS(stat)(__LINE__);
  };
  follow(a, a1);
  if (flag != 0) {
    for (int i = n - 2; i >= 0; --i) {
      AcGePoint2d p;
      edited.getPointAt(static_cast<unsigned>(i), p);
      follow(static_cast<unsigned>(i), p);
    }
  } else {
    for (long i = n + 2; i < static_cast<long>(edited.numVerts()); ++i) {
      AcGePoint2d p;
      edited.getPointAt(static_cast<unsigned>(i), p);
      follow(static_cast<unsigned>(i), p);
    }
  }
}
