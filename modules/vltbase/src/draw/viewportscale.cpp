// Viewport scales, text sizes, the layout correction and the point-in-curve
// test.
#include "vltbase/viewportscale.h"

#include "db/dbcurve.h"
#include "db/dbelipse.h"
#include "db/dbents.h"
#include "drawsupport.h"
#include "ge/plane.h"
#include "gi/gidraw.h"
#include "hostlinks.h"
#include "vltbase/docdata.h"
#include "vltbase/doclock.h"
#include "vltbase/gidraw.h"
#include "vltbase/gl.h"
#include "vltbase/textorient.h"
#include "vltbase/transactionmanager.h"

#include <cmath>
#include <exception>

#include "db/dbviewport.h"
#include "db/dbpoly2d3d.h"

namespace {

// Derives text sizes and a layout correction from the scale of the viewport being drawn, and tests
// points against closed curves. The viewport comes from the draw object or the editor, and the
// last one found is remembered for calls that yield none. Scales are kept as well, because while a
// viewport is maximized the kept value is used instead of a fresh one. The two scale functions and
// the correction therefore depend on earlier calls.
struct CachedScale {
  double scale = 1.0;
  int maximized = 0;
};

VLT_CDocData<AcDbObjectId>& lastViewportOfContext() {
  static VLT_CDocData<AcDbObjectId> value;
  return value;
}
[[maybe_unused]] VLT_CDocData<CachedScale>& scaleOfId() {
  static VLT_CDocData<CachedScale> value;
  return value;
}
VLT_CDocData<AcDbObjectId>& lastViewportOfCorrection() {
  static VLT_CDocData<AcDbObjectId> value;
  return value;
}
VLT_CDocData<CachedScale>& scaleOfCorrection() {
  static VLT_CDocData<CachedScale> value;
  return value;
}

// A finite size beyond this limit is replaced by the same tiny value as an infinite one, not cut
// down to the limit.
constexpr double kLargestSize = 3.4028234663852886e35;

// The viewport the host's own viewport draw draws into, else the editor
// application's current one.
AcDbObjectId viewportOfContext(const AcGiCommonDraw* draw) {
  const auto* vpd = dynamic_cast<const AcGiViewportDraw*>(draw);
  if (vpd != nullptr && vlt_IsAcGiViewportDrawImp(draw)) return vpd->viewportObjectId();
  return vltGetCurViewportObjectIdDBX();
}

}  // namespace

// Gives the null id when no extension is registered.
AcDbObjectId vltGetCurViewportObjectIdDBX() {
  VLT_CGiViewportDraw2ARX* ext = VLT_CGiViewportDraw::getProtExt();
  return ext != nullptr ? ext->getCurrentViewportId() : AcDbObjectId::kNull;
}

// Multiplies the draw scaler's factor by the viewport's custom scale. A null id gives the factor
// alone; an object that cannot be opened, or an exception, gives 1.0.
double vltGetViewportScale(const AcDbObjectId& viewportId) {
  const double factor = vlt::draw::drawScaleFactor();
  if (viewportId.isNull()) return factor;
  AcDbObject* obj = nullptr;
  double s = -1.0;
  try {
    // The viewport is read in its own drawing, which need not be the working one.
    AcDbDatabase* db = viewportId.database();
    VLT_DOZTransactionManager manager(db != nullptr ? db : vlt::draw::workingDatabase());
    manager.getObject(obj, viewportId, AcDb::kForRead);
    if (obj == nullptr) return 1.0;
    if (const AcDbViewport* viewport = AcDbViewport::cast(obj)) {
      // One entry serves whichever viewport is asked for; it is not keyed by id. It holds the
      // custom scale without the draw scaler's factor.
      CachedScale& cache = scaleOfId().get();
      int maximized = 0;
      VLT_CVpMaximizedState state(maximized, cache.maximized);
      if (maximized != 0) {
        // The custom scale is not read while maximized. If 0.02 was stored before, 0.02 is still
        // used; with nothing stored it is 1.0.
        s = cache.scale;
      } else {
        s = viewport->customScale();
        cache.scale = s;
      }
    }
  } catch (const std::exception&) {
    return 1.0;
  }
  return factor * s;
}

double vltGetViewportScale(const AcGiCommonDraw* draw) {
  const AcDbObjectId id = viewportOfContext(draw);
  AcDbObjectId& last = lastViewportOfContext().get();
  if (!id.isNull()) {
    last = id;
  } else if (const auto* vpd = dynamic_cast<const AcGiViewportDraw*>(draw)) {
    // Reached when the editor has no current viewport or the host's draw has a null id; the draw's
    // own id is then taken, even if null. Without a viewport draw the remembered id stays.
    last = vpd->viewportObjectId();
  }
  return vltGetViewportScale(last);
}

double vltGetTextSize(AcGiCommonDraw* draw, double factor, double height) {
  AcDbDatabase* db = vlt::draw::workingDatabase();
  double size = 0.0;
  if (db == nullptr || db->tilemode()) {
    // Model space, or no database: factor 1, height 2.5 and a drawing scale of 50 give 0.125.
    size = factor * height * vlt::draw::setupDwgScale(db) / 1000.0;
  } else {
    // In a layout the size is divided by the viewport's scale: 2.5 at a scale of 0.02 gives 125.
    size = factor * height / vltGetViewportScale(draw);
  }
  // A zero scale gives an infinite size (a NaN for 0/0): both are replaced.
  if (!(std::fabs(size) <= kLargestSize)) size = 0.00001;
  return size;
}

// Gives 1000 / (drawing scale * viewport scale) in a layout and 1.0 in model space or where no
// viewport is known. A drawing scale of 100 and a viewport scale of 0.01 give 1000.
double vlt_GetViewPortTBCorrection(AcGiCommonDraw* draw) {
  AcDbDatabase* db = vlt::draw::workingDatabase();
  if (db == nullptr || db->tilemode()) return 1.0;
  AcDbObjectId id = viewportOfContext(draw);
  AcDbObjectId& last = lastViewportOfCorrection().get();
  if (draw != nullptr) {
    const bool hostViewportDraw = vlt_IsAcGiViewportDrawImp(draw) != 0;
    const bool plainWorldDraw = draw->isA() != nullptr && draw->isA() == AcGiWorldDraw::desc();
    // Only these two kinds of draw update the remembered id, even to null. Other draws merely read
    // it when they have no id, and a null draw does neither.
    if (hostViewportDraw || plainWorldDraw) last = id;
    if (id.isNull()) id = last;
  }
  if (id.isNull()) return 1.0;
  CachedScale& cache = scaleOfCorrection().get();
  int maximized = 0;
  double s = 0.0;
  {
    // The braces end this object before vltGetViewportScale creates its own for the other cache.
    VLT_CVpMaximizedState state(maximized, cache.maximized);
  }
  if (maximized != 0) {
    s = cache.scale;
  } else {
    s = vltGetViewportScale(draw);
    // Unlike the other cache, this one holds the scale with the draw scaler's factor already in
    // it.
    cache.scale = s;
  }
  const double d = vlt::draw::setupDwgScale(db);
  const double product = d * s;
  // No factor can be formed for a zero scale (nor for one so small that the
  // factor overflows).
  if (product == 0.0 || !std::isfinite(product)) return 1.0;
  const double factor = 1000.0 / product;
  return std::isfinite(factor) ? factor : 1.0;
}

namespace {

// Which side of the ray the curve runs at parameter t: 1, 0, or 2 when it
// runs along the ray.
int side(const AcDbCurve& curve, double t, const AcGeVector3d& r, const AcGeVector3d& n) {
  // The side comes from the sign of the tangent's cross product with the ray along the plane's
  // normal. Where the tangent runs along the ray, the second derivative decides with the opposite
  // sign; a failed derivative gives 2.
  AcGeVector3d v, w;
  if (curve.getFirstDeriv(t, v) != Acad::eOk) return 2;
  if (!v.isParallelTo(r)) return v.crossProduct(r).dotProduct(n) >= 0.0 ? 1 : 0;
  if (curve.getSecondDeriv(t, w) != Acad::eOk) return 2;
  if (w.isZeroLength() || w.isParallelTo(r)) return 2;
  return w.crossProduct(r).dotProduct(n) < 0.0 ? 1 : 0;
}

bool nearSameViewPoint(const AcGePoint3d& a, const AcGePoint3d& b) {
  return EQUAL(a.x, b.x, GL_EPS) && EQUAL(a.y, b.y, GL_EPS) && EQUAL(a.z, b.z, GL_EPS);
}

}  // namespace

// Sends a ray from the point through the curve's plane and counts crossings: an odd number means
// inside. A point on the curve counts as inside, and one off the plane is judged by its
// projection. Open or non-planar curves and failed geometry calls give 0, except that a failed
// first closest-point query just moves on to the ray.
int vlt_isPointInsideClosedCurve(const AcGePoint3d& point, const AcDbCurve* curve) {
  if (curve == nullptr || !curve->isClosed()) return 0;
  if (const AcDb2dPolyline* pl = AcDb2dPolyline::cast(curve)) {
    // Only simple 2D polylines go on to the test; the other types are answered with 0.
    if (pl->polyType() != AcDb::k2dSimplePoly) return 0;
  }
  AcGePoint3d closest;
  if (curve->getClosestPointTo(point, closest, false) == Acad::eOk && closest.isEqualTo(point)) return 1;
  AcGePlane plane;
  AcDb::Planarity planarity = AcDb::kNonPlanar;
  if (curve->getPlane(plane, planarity) != Acad::eOk || planarity == AcDb::kNonPlanar) return 0;
  const AcGeVector3d n = plane.normal();
  const double d = plane.signedDistanceTo(point);
  AcGePoint3d q = point;
  if (std::fabs(d) > 2.220446e-10) q = point - n.normal() * d;
  const AcGeVector3d r = n.perpVector();
  AcDbRay ray;
  ray.setBasePoint(q);
  ray.setUnitDir(r);
  AcGePoint3dArray hits;
  if (curve->intersectWith(&ray, AcDb::kOnBothOperands, hits) != Acad::eOk) return 0;
  int counted = 0;
  int touches = 0;
  for (int i = 0; i < hits.length(); ++i) {
    const AcGePoint3d& h = hits[i];
    AcGePoint3d onCurve;
    // Drops reported hits that do not lie on the curve within GL_EPS, so they cannot upset the
    // parity.
    if (curve->getClosestPointTo(h, onCurve, false) != Acad::eOk || !nearSameViewPoint(h, onCurve)) continue;
    ++counted;
    double t = 0.0;
    if (curve->getParamAtPoint(h, t) != Acad::eOk) return 0;
    // Sampled just before and just after the hit, since at a corner the direction changes at the
    // hit itself.
    const int before = side(*curve, t - 2e-6, r, n);
    const int after = side(*curve, t + 2e-6, r, n);
    // Opposite sides mean the curve comes up to the ray and turns back without crossing it. A side
    // of 2 does not make a touch, so such a hit counts as a crossing.
    if ((before == 1 && after == 0) || (before == 0 && after == 1)) ++touches;
  }
  // Three hits with one touch leave two crossings, hence outside; a single true crossing gives 1.
  return (counted - touches) % 2 != 0 ? 1 : 0;
}
