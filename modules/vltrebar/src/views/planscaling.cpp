// A plan polyline scaled about a point without the transform's frames.
//
// Under a scaling by f > 0 the polyline's normal (the world's Z axis) stays
// the Z axis to the bit: its plane's axes scaled and crossed make (0, 0, f*f),
// whose length is f*f again (the square root of a rounded square), so the
// unit normal is (0, 0, 1); both planes' axes are then the world's. Each
// vertex goes, as the transform takes it, from the plan to the world (its
// coordinates, a zero becoming +0), through the matrix's rows in their
// order, and back along the world's axes (the products with the axes'
// ones and zeros kept, so that the signs of zeros come out alike). The
// thickness is multiplied by the length of the scaled normal, f; widths of
// zero stay zero.
#include "views/planscaling.h"

#include <cmath>

namespace vlt::rebar::viewdraw {

namespace {

bool finite(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The scaling by f about c as its matrix holds it: f on the diagonal, zeros
// beside it, and the move c - (f c) made row by row as the matrix makes it.
struct Scaling {
  double f;
  double move[3];
  Scaling(double factor, const AcGePoint3d& c) : f(factor) {
    move[0] = c.x - (f * c.x + 0.0 * c.y + 0.0 * c.z);
    move[1] = c.y - (0.0 * c.x + f * c.y + 0.0 * c.z);
    move[2] = c.z - (0.0 * c.x + 0.0 * c.y + f * c.z);
  }
  // The matrix's product with a point, as the point's own product makes it
  // (the last row is (0, 0, 0, 1), so no division).
  AcGePoint3d operator*(const AcGePoint3d& p) const {
    return {f * p.x + 0.0 * p.y + 0.0 * p.z + move[0], 0.0 * p.x + f * p.y + 0.0 * p.z + move[1],
            0.0 * p.x + 0.0 * p.y + f * p.z + move[2]};
  }
};

// A world point in the plan's terms: its products with the plan's axes.
AcGePoint3d inPlan(const AcGePoint3d& p) {
  return {p.x * 1.0 + p.y * 0.0 + p.z * 0.0, p.x * 0.0 + p.y * 1.0 + p.z * 0.0, p.x * 0.0 + p.y * 0.0 + p.z * 1.0};
}

// Whether the width a vertex added without widths takes is zero: the one
// width the transform scales that no vertex shows (read through a vertex
// added for it and removed again).
bool constantWidthIsZero(AcDbPolyline& polyline) {
  const unsigned at = polyline.numVerts();
  if (polyline.addVertexAt(at, AcGePoint2d(0.0, 0.0), 0.0, -1.0, -1.0) != Acad::eOk) return false;
  double start = 1.0;
  double end = 1.0;
  const bool read = polyline.getWidthsAt(at, start, end) == Acad::eOk;
  if (polyline.removeVertexAt(at) != Acad::eOk) return false;
  return read && start == 0.0 && end == 0.0;
}

}  // namespace

bool scaleInPlan(AcDbPolyline& polyline, double factor, const AcGePoint3d& center) {
  constexpr double kLeast = 0x1p-16;
  constexpr double kMost = 0x1p16;
  constexpr unsigned kMostVertices = 64;
  if (!(factor >= kLeast && factor <= kMost) || !finite(center)) return false;
  const AcGeVector3d normal = polyline.normal();
  if (!(normal.x == 0.0 && normal.y == 0.0 && normal.z == 1.0)) return false;
  if (std::signbit(normal.x) || std::signbit(normal.y)) return false;
  const double elevation = polyline.elevation();
  const double thickness = polyline.thickness();
  if (!std::isfinite(elevation) || !std::isfinite(thickness)) return false;
  const unsigned count = polyline.numVerts();
  // Every vertex's widths the same, that of the first: zero.
  double width = 1.0;
  if (count == 0 || count > kMostVertices || polyline.getConstantWidth(width) != Acad::eOk || width != 0.0 ||
      !constantWidthIsZero(polyline))
    return false;
  // The vertices' coordinates, x and y in turn (only those read are used).
  double xy[2 * kMostVertices];
  for (unsigned i = 0; i < count; ++i) {
    AcGePoint2d p;
    if (polyline.getPointAt(i, p) != Acad::eOk || !std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    xy[2 * i] = p.x;
    xy[2 * i + 1] = p.y;
  }
  const Scaling m(factor, center);
  const AcGePoint3d origin = inPlan(m * AcGePoint3d(0.0 + 0.0, 0.0 + 0.0, elevation + 0.0));
  for (unsigned i = 0; i < count; ++i) {
    const AcGePoint3d e = inPlan(m * AcGePoint3d(xy[2 * i] + 0.0, xy[2 * i + 1] + 0.0, elevation + 0.0));
    if (!std::isfinite(e.x) || !std::isfinite(e.y)) return false;
    xy[2 * i] = e.x;
    xy[2 * i + 1] = e.y;
  }
  if (!std::isfinite(origin.z)) return false;
  // The scaled normal (0, 0, f) has the length f and points along the normal.
  const double scaledThickness = thickness * (factor * 1.0);
  if (!std::isfinite(scaledThickness)) return false;
  for (unsigned i = 0; i < count; ++i) polyline.setPointAt(i, AcGePoint2d(xy[2 * i], xy[2 * i + 1]));
  polyline.setElevation(origin.z);
  polyline.setThickness(scaledThickness);
  return true;
}

}  // namespace vlt::rebar::viewdraw
