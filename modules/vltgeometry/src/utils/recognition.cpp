// Regions of entities, the recognition of circles and rectangles, and the
// part of a curve between two parameters.
#include "db/dbents.h"
#include "db/dbregion.h"
#include "ge/arc3d.h"
#include "vlt_assert/report.h"
#include "vltbase/gl.h"
#include "vltgeometry/curvequeries.h"
#include "vltgeometry/geomutils.h"
#include "vltgeometry/segmentedcurve.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace vlt::geom {

namespace {

// Deletes the objects a pointer array still holds.
struct Owned {
  AcDbVoidPtrArray items;
  ~Owned() {
    for (int i = 0; i < items.length(); ++i) delete static_cast<AcRxObject*>(items[i]);
  }
};

template <class T>
void setIf(T* out, const T& value) {
  if (out != nullptr) *out = value;
}

// |distance at the end parameter - distance at the start parameter|, 0
// when one of the queries fails.
double sideLength(const AcDbCurve& side) {
  double sp = 0.0, ep = 0.0, ds = 0.0, de = 0.0;
  if (side.getStartParam(sp) != Acad::eOk || side.getEndParam(ep) != Acad::eOk ||
      side.getDistAtParam(sp, ds) != Acad::eOk || side.getDistAtParam(ep, de) != Acad::eOk) {
    return 0.0;
  }
  return std::fabs(de - ds);
}

}  // namespace

AcDbRegion* createRegion(const AcDbEntity& entity) {
  Owned pieces;
  entity.explode(pieces.items);
  if (pieces.items.isEmpty()) return nullptr;
  Owned regions;
  AcDbRegion::createFromCurves(pieces.items, regions.items);
  if (regions.items.isEmpty()) return nullptr;
  auto* first = static_cast<AcDbRegion*>(regions.items[0]);
  regions.items.removeAt(0);
  return first;
}

bool getCircle(const VLT_SegmentedCurve& curve, double& radius, AcGePoint3d* center, AcGeVector3d* normal) {
  if (curve.empty() || !curve.isClosed()) return false;
  const AcGeTol& g = gTol();
  const unsigned count = curve.getSegmentCount();
  if (count == 1 && curve.getSegmentTypeAt(0) == CT_CIRCLE) {
    const AcDbCircle* circ = AcDbCircle::cast(curve.getSegmentAt(0)->getCurve());
    VLT_ASSERT(circ);
    if (circ == nullptr) return false;
    radius = circ->radius();
    setIf(center, circ->center());
    setIf(normal, circ->normal());
    return true;
  }
  if (count >= 5) {
    // A regular polygon: its circumscribed circle through three corners.
    const AcGeCircArc3d circle(curve.getSegmentAt(0)->startPoint(), curve.getSegmentAt(1)->startPoint(),
                               curve.getSegmentAt(2)->startPoint());
    const double l0 = curve.getSegmentAt(0)->length();
    bool regular = true;
    for (unsigned i = 1; i < count && regular; ++i) {
      const VLT_GeomCurve& side = *curve.getSegmentAt(i);
      regular = side.getCurveType() == CT_LINE && EQUAL(side.length(), l0, g.equalPoint());
    }
    if (regular) {
      radius = circle.radius();
      setIf(center, circle.center());
      setIf(normal, circle.normal());
      return true;
    }
  }
  const AcDbArc* first = nullptr;
  for (unsigned i = 0; i < count; ++i) {
    if (curve.getSegmentTypeAt(i) != CT_ARC) return false;
    const AcDbArc* arc = AcDbArc::cast(curve.getSegmentAt(i)->getCurve());
    if (arc == nullptr) return false;
    if (first == nullptr) {
      first = arc;
      continue;
    }
    if (!arc->center().isEqualTo(first->center(), g) || std::fabs(arc->radius() - first->radius()) > g.equalVector()) {
      return false;
    }
  }
  if (first == nullptr) return false;
  radius = first->radius();
  setIf(center, first->center());
  setIf(normal, first->normal());
  return true;
}

bool getCircle(const AcDbRegion& region, double& radius, AcGePoint3d* center, AcGeVector3d* normal) {
  VLT_SegmentedCurve outline;
  fromEntity(region, outline);
  if (outline.empty() || !outline.isClosed()) return false;
  return getCircle(outline, radius, center, normal);
}

bool getRectangle(const AcDbRegion& region, AcGeVector2d& size, AcGeVector3d& firstDir, AcGeVector3d& secondDir) {
  VLT_SegmentedCurve outline;
  fromEntity(region, outline);
  if (outline.empty() || !outline.isClosed() || outline.getSegmentCount() != 4) return false;
  double sides[4] = {};
  for (unsigned i = 0; i < 4; ++i) {
    const VLT_GeomCurve& side = *outline.getSegmentAt(i);
    const VLT_GeomCurve& next = *outline.getSegmentAt((i + 1) % 4);
    if (!getEndTangent(side).isPerpendicularTo(getStartTangent(next), AcGeContext::gTol)) return false;
    sides[i] = sideLength(side);
  }
  size.set(std::max(sides[0], sides[2]), std::max(sides[1], sides[3]));
  firstDir = getStartTangent(*outline.getSegmentAt(0));
  secondDir = getStartTangent(*outline.getSegmentAt(1));
  return true;
}

std::shared_ptr<AcDbCurve> splitCurve(const AcDbCurve& crv, double p1, double p2) {
  AcGeDoubleArray params;
  params.append(std::min(p1, p2));
  params.append(p1 < p2 ? p2 : p1);
  if (p1 == p2) {
    params[0] = p2;
    params[1] = p1;
  }
  Owned pieces;
  if (crv.getSplitCurves(params, pieces.items) != Acad::eOk) return {};
  AcGePoint3d from, to;
  if (crv.getPointAtParam(p1, from) != Acad::eOk) VLT_REPORT("crv.getPointAtParam( p1, from )");
  if (crv.getPointAtParam(p2, to) != Acad::eOk) VLT_REPORT("crv.getPointAtParam( p2, to )");
  const double t = gTol().equalPoint();
  for (int i = 0; i < pieces.items.length(); ++i) {
    auto* piece = AcDbCurve::cast(static_cast<AcRxObject*>(pieces.items[i]));
    if (piece == nullptr) continue;
    double sp = 0.0, ep = 0.0;
    AcGePoint3d s, e;
    if (piece->getStartParam(sp) != Acad::eOk || piece->getEndParam(ep) != Acad::eOk ||
        piece->getPointAtParam(sp, s) != Acad::eOk || piece->getPointAtParam(ep, e) != Acad::eOk) {
      continue;
    }
    if (s.distanceTo(from) < t && e.distanceTo(to) < t) {
      pieces.items.removeAt(i);
      return std::shared_ptr<AcDbCurve>(piece);
    }
  }
  VLT_REPORT("out").addValue(p1, "p1").addValue(p2, "p2");
  return {};
}

}  // namespace vlt::geom
