#include "vltrebar/ptinside.h"

#include "db/dbelipse.h"
#include "db/dbpl.h"
#include "ge/matrix3d.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltbase/polygeom.h"

#include <cmath>

namespace {

bool ptinsideEqual(const AcGePoint3d& a, const AcGePoint3d& b) {
  return EQUAL(a.x, b.x, GL_EPS) && EQUAL(a.y, b.y, GL_EPS) && EQUAL(a.z, b.z, GL_EPS);
}

// Rays turned by 0.1 radian, one turn; then the majority decides, a tie
// counting as outside (issue 40, fault 2).
constexpr int kMostRays = 63;

}  // namespace

int vltTestPtInside(const AcGePoint3d& point, const AcDbPolyline& polyline, int onBoundary) {
  // A plain copy: the entity's own overrides (BREAK, TRIM) do not answer here.
  AcDbPolyline outline;
  if (vlt_copyPoly(polyline, outline) != Acad::eOk) return 0;
  outline.setNormal(polyline.normal());
  outline.setElevation(polyline.elevation());
  outline.setClosed(Adesk::kTrue);
  AcGePoint3d closest;
  const Acad::ErrorStatus es = outline.getClosestPointTo(point, closest, Adesk::kFalse);
  VLT_ASSERT_STATUS(es);
  if (es == Acad::eOk && ptinsideEqual(closest, point)) return onBoundary;
  const AcGeVector3d normal = polyline.normal();
  AcGeVector3d direction = vlt_GetArbitraryXAxis(normal);
  int inside = 0;
  int outside = 0;
  for (int i = 0; i < kMostRays; ++i) {
    direction.rotateBy(0.1, normal);
    AcDbRay ray;
    ray.setBasePoint(point);
    ray.setUnitDir(direction.normal());
    AcGePoint3dArray crossings;
    if (outline.intersectWith(&ray, AcDb::kOnBothOperands, crossings) != Acad::eOk) return 0;
    (crossings.length() % 2 == 1 ? inside : outside) += 1;
    if (inside - outside > 1) return 1;
    if (outside - inside > 1) return 0;
  }
  return inside > outside ? 1 : 0;
}
