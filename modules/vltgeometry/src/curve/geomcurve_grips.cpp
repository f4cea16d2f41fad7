// The segment's grips: a spline offers its fit points (else its control
// points) through the grip manager; every other kind the grips of its
// wrapped curve. Moving grips runs the manager's callbacks, passes the move
// on to the wrapped curve and inverts an arc whose ends the host swapped.
#include "vltgeometry/geomcurve.h"

#include "db/dbents.h"
#include "db/dbspline.h"
#include "vlt_assert/smartassert.h"
#include "vltgeometry/gripdraw.h"
#include "vltgeometry/gripmanager.h"

#include <boost/bind/bind.hpp>

namespace vlt::geom {

namespace {

vlt::GripManager::IconFn referenceButtonIcon() {
  using namespace boost::placeholders;
  return boost::bind(&vlt::drawGripPointIcon_GripButton, _1, _2,
                     boost::cref(vlt::getReferenceGeometryGripPointColors()));
}

}  // namespace

Acad::ErrorStatus VLT_GeomCurve::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                                  const int gripSize, const AcGeVector3d& curViewDir,
                                                  const int bitflags) const {
  using namespace boost::placeholders;
  assertReadEnabled();
  vlt::GripManager::ScopedCreator creator(objectId(), grips);
  if (!m_curve) return Acad::eOk;
  if (m_curveType != CT_SPLINE) {
    return m_curve->getGripPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags);
  }
  const AcDbSpline* elem = AcDbSpline::cast(m_curve.get());
  VLT_ASSERT(elem);
  if (elem == nullptr) return Acad::eOk;
  const vlt::GripManager::IconFn icon = referenceButtonIcon();
  if (elem->hasFitData()) {
    AcGePoint3dArray fitPoints;
    int degree = 0;
    double fitTolerance = 0.0;
    Adesk::Boolean tangentsExist = Adesk::kFalse;
    AcGeVector3d startTangent, endTangent;
    elem->getFitData(fitPoints, degree, fitTolerance, tangentsExist, startTangent, endTangent);
    for (int i = 0; i < fitPoints.length(); ++i) {
      creator.createPointGrip(fitPoints[i], boost::bind(&VLT_GeomCurve::spline_onMoveFitPoint, i, _1, _2, _3, _4),
                              icon, L"Move fit point ...", {}, {});
    }
    return Acad::eOk;
  }
  for (int i = 0; i < elem->numControlPoints(); ++i) {
    AcGePoint3d pt;
    VLT_ASSERT(elem->getControlPointAt(i,pt) == Acad::eOk);
    creator.createPointGrip(pt, boost::bind(&VLT_GeomCurve::spline_onMoveControlPoint, i, _1, _2, _3, _4), icon,
                            L"Move control point ...", {}, {});
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_GeomCurve::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                                  AcDbIntArray& geomIds) const {
  assertReadEnabled();
  return m_curve ? m_curve->getGripPoints(gripPoints, osnapModes, geomIds) : Acad::eOk;
}

// The manager's grips move through their callbacks; the wrapped curve is
// handed the other grips only (the manager's records are no grips of its
// own: taken for its grip indices they would name none, or the wrong one).
Acad::ErrorStatus VLT_GeomCurve::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                     const int bitflags) {
  assertWriteEnabled();
  vlt::GripManager& manager = vlt::GripManager::instance();
  AcDbVoidPtrArray mine, others;
  manager.filterMyAppData(database(), gripAppData, mine, others);
  manager.onMove(this, mine, offset, {});
  if (!m_curve) return Acad::eOk;
  Acad::ErrorStatus es = Acad::eOk;
  if (m_curveType == CT_ARC) {
    const AcGePoint3d s = startPoint(), e = endPoint();
    es = m_curve->moveGripPointsAt(others, offset, bitflags);
    if (gripAppData.length() == 1) reinvertSwappedArc(s, e);
  } else if (!others.isEmpty()) {
    es = m_curve->moveGripPointsAt(others, offset, bitflags);
  }
  recordGraphicsModified(true);
  return es;
}

Acad::ErrorStatus VLT_GeomCurve::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  if (!m_curve) {
    recordGraphicsModified(true);
    return Acad::eOk;
  }
  if (m_curveType != CT_ARC) return m_curve->moveGripPointsAt(indices, offset);
  const AcGePoint3d s = startPoint(), e = endPoint();
  const Acad::ErrorStatus es = m_curve->moveGripPointsAt(indices, offset);
  reinvertSwappedArc(s, e);
  recordGraphicsModified(true);
  return es;
}

void VLT_GeomCurve::subGripStatus(const AcDb::GripStat status) {
  if (m_curve && m_curveType != CT_SPLINE) m_curve->gripStatus(status);
  vlt::GripManager::instance().onGripStatus(objectId(), status);
  AcDbEntity::subGripStatus(status);
}

namespace {

// The spline a spline callback moves: null (reported) for another entity
// or kind.
AcDbSpline* movedSpline(AcDbEntity* entity, const AcGeVector3d& offset) {
  if (offset.isZeroLength()) return nullptr;
  VLT_GeomCurve* elem = VLT_GeomCurve::cast(entity);
  VLT_ASSERT(elem);
  if (elem == nullptr) return nullptr;
  elem->assertWriteEnabled();
  elem->assertReadEnabled();
  VLT_ASSERT(elem->getCurveType() == CT_SPLINE);
  AcDbSpline* crv = AcDbSpline::cast(elem->getCurve());
  VLT_ASSERT(crv);
  return crv;
}

}  // namespace

void VLT_GeomCurve::spline_onMoveControlPoint(int i, AcDbEntity* entity, const AcDbObjectId&, void*,
                                              const AcGeVector3d& offset) {
  AcDbSpline* crv = movedSpline(entity, offset);
  if (crv == nullptr) return;
  AcGePoint3d p;
  if (crv->getControlPointAt(i, p) == Acad::eOk) crv->setControlPointAt(i, p + offset);
}

void VLT_GeomCurve::spline_onMoveFitPoint(int i, AcDbEntity* entity, const AcDbObjectId&, void*,
                                          const AcGeVector3d& offset) {
  AcDbSpline* crv = movedSpline(entity, offset);
  if (crv == nullptr) return;
  AcGePoint3d p;
  if (crv->getFitPointAt(i, p) == Acad::eOk) crv->setFitPointAt(i, p + offset);
}

}  // namespace vlt::geom
