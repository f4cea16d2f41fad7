// The structural line's geometry: every query works on one curve, the
// referenced entity (idPolyline) when there is one, else the line's own
// polyline; and its editing: erase, audit, transformation, grips, explode.
#include "db/dbspline.h"
#include "elem/elemsteps.h"
#include "vlt_assert/report.h"
#include "ge/tol.h"
#include "vltbase/rightclickrx.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/guard.h"
#include "vltstructmodel/structedge.h"

namespace {

// The drawing the line's references live in.
AcDbDatabase* drawingOf(const AcDbObject& object, const AcDbObjectId& reference) {
  // The line's own drawing comes first; a line not yet added to one falls back on the drawing of
  // the id it refers to.
  return object.database() != nullptr ? object.database() : reference.database();
}

// Runs `query` on the line's curve; false when the referenced curve does not
// open (or its drawing is gone).
template <class Query>
bool onCurve(const VLT_CStructEdge& line, Query&& query) {
  if (line.idPolyline().isNull()) {
    query(static_cast<const AcDbCurve&>(line));
    return true;
  }
  AcDbDatabase* db = drawingOf(line, line.idPolyline());
  if (db == nullptr) return false;
  VLT_DOZTransactionManager tm(db);
  const auto* curve = vltGetObject<AcDbCurve>(tm, line.idPolyline(), AcDb::kForRead);
  if (curve == nullptr) return false;
  query(*curve);
  return true;
}

}  // namespace

// Unlike onCurve this hands the pointer out, so a referenced curve needs a scoped open by the
// caller that outlives its use. Answers null without one or when the curve does not open, and the
// line itself, const cast away, when nothing is referenced.
AcDbCurve* VLT_CStructEdge::GetCurve() const {
  if (m_idPolyline.isNull()) return const_cast<VLT_CStructEdge*>(this);
  AcDbDatabase* db = drawingOf(*this, m_idPolyline);
  if (db == nullptr) return nullptr;
  // The curve stays open as long as the enclosing scoped open does.
  if (VLT_DOZTransactionManager::ms_mdiData.get(db).contextStack.empty()) {
    VLT_REPORT("a scoped open of the line's drawing is active");
    return nullptr;
  }
  VLT_DOZTransactionManager tm(db);
  return vltGetObject<AcDbCurve>(tm, m_idPolyline, AcDb::kForRead);
}

// Answers the origin when the curve does not open or gives no start, so that value alone does not
// prove a position.
AcGePoint3d VLT_CStructEdge::position1() const {
  AcGePoint3d p = AcGePoint3d::kOrigin;
  onCurve(*this, [&](const AcDbCurve& c) {
    if (c.getStartPoint(p) != Acad::eOk) p = AcGePoint3d::kOrigin;
  });
  return p;
}

AcGePoint3d VLT_CStructEdge::position2() const {
  AcGePoint3d p = AcGePoint3d::kOrigin;
  onCurve(*this, [&](const AcDbCurve& c) {
    if (c.getEndPoint(p) != Acad::eOk) p = AcGePoint3d::kOrigin;
  });
  return p;
}

// Takes t as a fraction of the parameter range, not of the length. With parameters 0 to 2, as on
// an open polyline of two segments, t 0.25 gives 0.5, the middle of the first segment; t 1.5 gives
// 3, clamped to 2, the end point.
AcGePoint3d VLT_CStructEdge::position(double t) const {
  AcGePoint3d p = AcGePoint3d::kOrigin;
  onCurve(*this, [&](const AcDbCurve& c) {
    double p0 = 0.0;
    double p1 = 0.0;
    c.getStartParam(p0);
    c.getEndParam(p1);
    double at = p0 + (p1 - p0) * t;
    // The inner min and max keep the clamp right where the start parameter is the larger one.
    at = std::min(std::max(at, std::min(p0, p1)), std::max(p0, p1));
    if (at == p1) {
      c.getEndPoint(p);
    } else {
      c.getPointAtParam(at, p);
    }
  });
  return p;
}

AcGePoint3d VLT_CStructEdge::ClosestPointTo(const AcGePoint3d& point, bool extend) {
  AcGePoint3d p = AcGePoint3d::kOrigin;
  onCurve(*this, [&](const AcDbCurve& c) { c.getClosestPointTo(point, p, extend); });
  return p;
}

double VLT_CStructEdge::DistanceTo(const AcGePoint3d& point, bool extend) const {
  return point.distanceTo(const_cast<VLT_CStructEdge*>(this)->ClosestPointTo(point, extend));
}

// Has no tolerance of its own: the point is on the line when the curve finds a parameter for it. A
// curve that does not open answers 0.
int VLT_CStructEdge::IsPointOn(AcGePoint3d& point) const {
  int on = 0;
  onCurve(*this, [&](const AcDbCurve& c) {
    double param = 0.0;
    on = c.getParamAtPoint(point, param) == Acad::eOk ? 1 : 0;
  });
  return on;
}

Acad::ErrorStatus VLT_CStructEdge::getPointAtDist(double dist, AcGePoint3d& point) const {
  // Calls the base by name: onCurve would pass this same line, and the virtual call would come
  // back here and recurse without end.
  if (m_idPolyline.isNull()) return AcDbPolyline::getPointAtDist(dist, point);
  Acad::ErrorStatus es = Acad::eNotApplicable;
  if (!onCurve(*this, [&](const AcDbCurve& c) { es = c.getPointAtDist(dist, point); })) return Acad::eNotApplicable;
  return es;
}

// Builds a right-handed system: x runs along the chord from start to end, even on a curved line,
// and z is the line's own normal. From (0,0,0) to (5,0,0) with normal (0,0,1), y becomes (0,1,0).
void GetLocalSystem(const VLT_CStructEdge* line, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) {
  x = (line->position2() - line->position1()).normal(AcGeContext::gTol);
  z = line->normal();
  y = z.crossProduct(x).normal(AcGeContext::gTol);
}

namespace {

// Opens the referenced object for read and hands it to `use`; a failing
// open is reported and answered.
template <class Use>
Acad::ErrorStatus withReferenced(const VLT_CStructEdge& line, Use&& use) {
  AcDbDatabase* db = drawingOf(line, line.idPolyline());
  if (db == nullptr) return Acad::eNullObjectId;
  VLT_DOZTransactionManager tm(db);
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus es = tm.getObject(object, line.idPolyline(), AcDb::kForRead);
  if (es != Acad::eOk || object == nullptr) {
    VLT_REPORT("tm.getObject( pObj, m_idPolyline, AcDb::kForRead ) == Acad::eOk");
    return es;
  }
  return use(object);
}

}  // namespace

// With a reference the extents are those of the referenced curve alone; the line's own vertices do
// not count.
Acad::ErrorStatus VLT_CStructEdge::subGetGeomExtents(AcDbExtents& extents) const {
  if (m_idPolyline.isNull()) return AcDbPolyline::subGetGeomExtents(extents);
  return withReferenced(*this, [&](AcDbObject* object) {
    auto* curve = dynamic_cast<AcDbCurve*>(object);
    if (curve == nullptr) return Acad::eNullFilerPointer;  // status 15: not a curve
    return curve->getGeomExtents(extents);
  });
}

Acad::ErrorStatus VLT_CStructEdge::subErase(Adesk::Boolean erasing) {
  return vlt::structmodel::eraseElement(*this, erasing, vltRightClickOf(*this));
}

// A line without a right-click extension passes the audit with eOk.
Acad::ErrorStatus VLT_CStructEdge::audit(AcDbAuditInfo* info) {
  VLT_CRightClickRx* extension = vltRightClickOf(*this);
  if (extension == nullptr) return Acad::eOk;
  return extension->audit(this, info);
}

Acad::ErrorStatus VLT_CStructEdge::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbPolyline::subTransformBy(xform);
    // Leaves before the marks below, so a failed transformation does not flag the loads as
    // changed.
    if (es != Acad::eOk) return es;
    recordGraphicsModified();
    assertWriteEnabledForLoads();
    recordGraphicsModifiedForLoads();
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CStructEdge::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(Acad::eOk, [&] {
    assertWriteEnabled();
    // A line that is still new moves without marking its loads; any other marks them before the
    // move.
    if (!isNewObject()) recordGraphicsModifiedForLoads();
    return AcDbPolyline::subMoveGripPointsAt(indices, offset);
  });
}

Acad::ErrorStatus VLT_CStructEdge::subExplode(AcDbVoidPtrArray& entitySet) const {
  if (m_idPolyline.isNull()) return AcDbPolyline::subExplode(entitySet);
  return withReferenced(*this, [&](AcDbObject* object) {
    auto* entity = dynamic_cast<AcDbEntity*>(object);
    // A referenced object that is no entity adds nothing and still answers eOk.
    if (entity == nullptr) return Acad::eOk;
    // A spline is answered by a rebuilt copy with the same control points, knots and weights, not
    // by its own explode; the copy goes on this line's layer.
    if (auto* spline = dynamic_cast<AcDbSpline*>(entity)) {
      int degree = 0;
      Adesk::Boolean rational = false;
      Adesk::Boolean closed = false;
      Adesk::Boolean periodic = false;
      AcGePoint3dArray points;
      AcGeDoubleArray knots;
      AcGeDoubleArray weights;
      double pointTol = 0.0;
      double knotTol = 0.0;
      spline->getNurbsData(degree, rational, closed, periodic, points, knots, weights, pointTol, knotTol);
      auto* copy = new AcDbSpline(degree, rational, closed, periodic, points, knots, weights, pointTol, knotTol);
      copy->setLayer(layerId());
      // The new spline is in no database; whoever receives entitySet takes it over.
      entitySet.append(copy);
      return Acad::eOk;
    }
    return entity->explode(entitySet);
  });
}
