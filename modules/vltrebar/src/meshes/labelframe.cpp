// The outlines of label frames.
#include "vltrebar/labelframe.h"

#include "vltrebar/rcparam.h"
#include "constants.h"

#include <cmath>
#include <initializer_list>

namespace {

using vlt::rebar::constants::kTolerance;
// The bulge of a quarter circle as styles have always drawn it.
constexpr double kQuarterBulge = 0.4142;

// The bulge shapes the edge that leaves this vertex: 0 draws it straight, 1 as a half circle, and
// a positive value turns counterclockwise.
struct Vertex {
  double x;
  double y;
  double bulge = 0.0;
};

// Replaces whatever the frame held. As the polyline is closed, the bulge of the last vertex shapes
// the edge back to the first.
void build(AcDbPolyline& frame, std::initializer_list<Vertex> vertices) {
  frame.reset(Adesk::kFalse, 0);
  frame.setClosed(Adesk::kTrue);
  for (const Vertex& v : vertices) frame.addVertexAt(frame.numVerts(), AcGePoint2d(v.x, v.y), v.bulge, -1.0, -1.0);
}

// The oblong with round ends: the result, after filling the frame.
AcGePoint3d oblong(const AcGePoint2d& size, double a, double b, double m, AcDbPolyline& frame) {
  const VLT_CRcParam* params = VLT_CRcParam::instance(nullptr);
  const bool oldAlign = params != nullptr && params->getOldTBAlign() != 0;
  // Here each round end is one half circle of radius e about (-r, 0) or (r, 0). At equal width and
  // height r is 0, so the two straight edges would have no length; their start vertices are left
  // out and two half circles make a full circle.
  if (size.x > size.y - kTolerance) {
    const double r = (size.x - size.y) / 2.0;
    const double e = oldAlign ? b + m : b + 1.5 * m;
    frame.reset(Adesk::kFalse, 0);
    frame.setClosed(Adesk::kTrue);
    frame.addVertexAt(frame.numVerts(), AcGePoint2d(-r, e), 1.0, -1.0, -1.0);
    if (r > kTolerance) frame.addVertexAt(frame.numVerts(), AcGePoint2d(-r, -e), 0.0, -1.0, -1.0);
    frame.addVertexAt(frame.numVerts(), AcGePoint2d(r, -e), 1.0, -1.0, -1.0);
    if (r > kTolerance) frame.addVertexAt(frame.numVerts(), AcGePoint2d(r, e), 0.0, -1.0, -1.0);
    return AcGePoint3d(e, e, 0.0);
  }
  // With the old alignment the arc of radius b + m about (e, 0) passes through (a + m, b).
  // Otherwise the ends reach x = a + 2m: a = 1, b = 1.5 and m = 1 give e = 0.5, f = 2.5 and ends
  // at 3.
  const double e = oldAlign ? a + m - std::sqrt(m * (size.y + m)) : a + m - b;
  const double f = b + m;
  build(frame, {{-e, -f}, {e, -f, 1.0}, {e, f}, {-e, f, 1.0}});
  return AcGePoint3d(e, f, 0.0);
}

}  // namespace

// Builds the outline about the origin and returns half sizes in the frame's own axes, before
// orientation. They need not cover the whole outline: form 2 returns a for x, while its tips reach
// a + b + m / 2.
AcGePoint3d calcFrame(const AcGeVector3d&, const AcGePoint3d& centre, const AcGePoint2d& size, double margin,
                      const AcGeMatrix3d& orientation, const VLT_CMSEnums::FrameForm& form, AcDbPolyline& frame) {
  const double a = size.x / 2.0;
  const double b = size.y / 2.0;
  const double m = margin;
  AcGePoint3d half;
  switch (static_cast<int>(form)) {
    case 0:
      build(frame, {{-(a + m), -(b + m)}, {a + m, -(b + m)}, {a + m, b + m}, {-(a + m), b + m}});
      half.set(a + m, b + m, 0.0);
      break;
    case 1:
      build(frame, {{-a - m, -b}, {-a, -b - m}, {a, -b - m}, {a + m, -b}, {a + m, b}, {a, b + m}, {-a, b + m}, {-a - m, b}});
      half.set(a, b, 0.0);
      break;
    case 2:
      build(frame, {{-a, -(b + m)}, {a, -(b + m)}, {a + b + m / 2.0, 0.0}, {a, b + m}, {-a, b + m}, {-(a + b + m / 2.0), 0.0}});
      half.set(a, b + m, 0.0);
      break;
    case 3:
    case 5:
      half = oblong(size, a, b, m, frame);
      break;
    case 4:
      build(frame, {{-a, -b - m},
                    {a, -b - m, kQuarterBulge},
                    {a + m, -b},
                    {a + m, b, kQuarterBulge},
                    {a, b + m},
                    {-a, b + m, kQuarterBulge},
                    {-a - m, b},
                    {-a - m, -b, kQuarterBulge}});
      half.set(a, b, 0.0);
      break;
    default:
      // An unknown form leaves the frame as it came, neither emptied nor moved.
      return AcGePoint3d(0.0, 0.0, 0.0);
  }
  // The orientation comes before the move; the other way round it would also swing the centre
  // about the origin.
  frame.transformBy(orientation);
  AcGeMatrix3d move;
  move.setToTranslation(centre - AcGePoint3d::kOrigin);
  frame.transformBy(move);
  return half;
}
