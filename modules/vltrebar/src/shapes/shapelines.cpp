// The angle of a bar's polyline at a vertex, and the line entry a view
// draws its bar with.
#include "db/dbpl.h"
#include "vlt_assert/status_check.h"
#include "vltbase/utilities.h"
#include "vltrebar/bendingshapes.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/rcstyle.h"

#include <cmath>

namespace {

AcGePoint2d shapelinesVertex(const AcDbPolyline& poly, unsigned int index) {
  AcGePoint2d point;
  VLT_ASSERT_STATUS(poly.getPointAt(index, point));
  return point;
}

double bulgeOf(const AcDbPolyline& poly, unsigned int index) {
  double bulge = 0.0;
  VLT_ASSERT_STATUS(poly.getBulgeAt(index, bulge));
  return bulge;
}

// The direction of travel of segment `index` at its start (atEnd false) or
// its end, in the polyline's plane: the chord, turned by half the arc's
// sweep for an arc.
AcGeVector2d travel(const AcDbPolyline& poly, unsigned int index, bool atEnd) {
  const unsigned int next = (index + 1) % poly.numVerts();
  AcGeVector2d chord = shapelinesVertex(poly, next) - shapelinesVertex(poly, index);
  if (poly.segType(index) == AcDbPolyline::kArc) {
    const double halfSweep = 2.0 * std::atan(bulgeOf(poly, index));
    chord.rotateBy(atEnd ? halfSweep : -halfSweep);
  }
  return chord;
}

}  // namespace

double getAngleAtVertex(const AcDbPolyline& poly, int index) {
  constexpr double kPi = 3.141592653589793;
  const int count = static_cast<int>(poly.numVerts());
  // The first vertex, a vertex the polyline lacks and the last one of an
  // open polyline have no bend: straight on.
  if (index <= 0 || index > count - 1 || (index == count - 1 && !poly.isClosed())) return kPi;
  const auto i = static_cast<unsigned int>(index);
  const AcGeVector2d back = -travel(poly, i - 1, true);
  const AcGeVector2d forward = travel(poly, i, false);
  const double angle = std::atan2(back.x * forward.y - back.y * forward.x, back.x * forward.x + back.y * forward.y);
  return vlt_wmod(angle < 0.0 ? angle + 2.0 * kPi : angle);
}

void vlt_SetLine4ViewType(const VLT_CRcStyle* rcStyle, const VLT_CMeshStyle* meshStyle, AcGiCommonDraw* draw,
                          const AcDbEntity* entity, unsigned int viewType) {
  if (rcStyle == nullptr && meshStyle == nullptr) return;
  int barMarkLine = -1;
  int meshLine = -1;
  switch (viewType) {
    case 0:
    case 3:
    case 12:
    case 13:
      barMarkLine = 0;
      meshLine = 18;
      break;
    case 1:
      barMarkLine = 2;
      meshLine = 17;
      break;
    case 2:
      barMarkLine = 11;
      meshLine = 18;
      break;
    case 8:
      barMarkLine = 13;
      break;
    default:
      return;
  }
  if (rcStyle != nullptr) {
    rcStyle->set_RcLine(draw, entity, static_cast<VLT_CRcEnums::LineName>(barMarkLine));
  } else if (meshLine >= 0) {
    meshStyle->set_MeshLine(draw, entity, meshLine, 1);
  }
}
