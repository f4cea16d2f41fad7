// The shared overrides of detail frames and their layings (see
// cprmpolyline.h), made for both classes.
#include "vltrebar/cprmpolyline.h"

#include "db/dbextents.h"
#include "vltbase/doclock.h"
#include "vltbase/drawqueries.h"
#include "vltbase/gripappdata.h"
#include "vltbase/hostservices.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/cprmframe.h"
#include "vltrebar/polylinequeries.h"
#include "vltrebar/viewobject.h"

#include <cwctype>

namespace {

using vlt::kit::kCaughtException;

bool sameNameNoCase(const wchar_t* a, const wchar_t* b) {
  for (; *a != 0 && *b != 0; ++a, ++b)
    if (std::towupper(static_cast<wint_t>(*a)) != std::towupper(static_cast<wint_t>(*b))) return false;
  return *a == *b;
}

}  // namespace

template <class Entity>
int VLT_CCPRMPolyline<Entity>::calcIsInABlock() {
  const wchar_t* block = vlt_BlockTable(this);
  if (block == nullptr || *block == 0) return m_InABlock;
  m_InABlock = sameNameNoCase(block, L"*Model_Space") || sameNameNoCase(block, L"*Paper_Space") ? 0 : 1;
  return m_InABlock;
}

template <class Entity>
Acad::ErrorStatus VLT_CCPRMPolyline<Entity>::decomposeForSave(AcDb::AcDbDwgVersion version, AcDbObject*& replaceObj,
                                                              AcDbObjectId& replaceId,
                                                              Adesk::Boolean& exchangeXData) {
  return vlt::kit::shielded(kCaughtException, [&] {
    auto* app = Entity::getProtExt();
    return app == nullptr ? Acad::eOk : app->decompose(self(), version, replaceObj, replaceId, exchangeXData);
  });
}

template <class Entity>
Acad::ErrorStatus VLT_CCPRMPolyline<Entity>::subErase(Adesk::Boolean erasing) {
  return vlt::kit::shielded(kCaughtException, [&] {
    auto* app = Entity::getProtExt();
    return app == nullptr ? Acad::eCannotBeErasedByCaller : app->erase(self(), erasing);
  });
}

template <class Entity>
Acad::ErrorStatus VLT_CCPRMPolyline<Entity>::subExplode(AcDbVoidPtrArray& entitySet) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    auto* app = Entity::getProtExt();
    return app == nullptr ? Acad::eCannotExplodeEntity : app->explode(self(), entitySet);
  });
}

template <class Entity>
Acad::ErrorStatus VLT_CCPRMPolyline<Entity>::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(kCaughtException, [&] {
    auto* app = Entity::getProtExt();
    return app == nullptr ? Acad::eOk : app->transform(self(), xform);
  });
}

template <class Entity>
Acad::ErrorStatus VLT_CCPRMPolyline<Entity>::subGetGripPoints(AcDbGripDataPtrArray& grips,
                                                              const double curViewUnitSize, const int gripSize,
                                                              const AcGeVector3d& curViewDir,
                                                              const int bitflags) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    auto* app = Entity::getProtExt();
    return app == nullptr ? Acad::eOk
                          : app->getGripPoints(self(), grips, curViewUnitSize, gripSize, curViewDir, bitflags);
  });
}

template <class Entity>
Acad::ErrorStatus VLT_CCPRMPolyline<Entity>::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                                 const AcGeVector3d& offset, const int bitflags) {
  return vlt::kit::shielded(kCaughtException, [&] {
    if (offset.isZeroLength()) return Acad::eOk;
    auto* app = Entity::getProtExt();
    if (app == nullptr) return Acad::eOk;
    AcDbIntArray indices;
    vltCopyAppData2IntArray(gripAppData, indices);
    return app->moveGripPoints(self(), indices, offset, bitflags);
  });
}

template <class Entity>
Acad::ErrorStatus VLT_CCPRMPolyline<Entity>::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    AcDbGripDataPtrArray grips;
    const Acad::ErrorStatus es = getGripPoints(grips, 0.0, 0, AcGeVector3d(0, 0, 0), 0);
    vltCopyGripData2PtArray(grips, stretchPoints);
    for (AcDbGripData* grip : grips) delete grip;
    return es;
  });
}

template <class Entity>
Acad::ErrorStatus VLT_CCPRMPolyline<Entity>::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                                    const AcGeVector3d& offset) {
  return vlt::kit::shielded(kCaughtException, [&] {
    VLT_CGripAppDataHull hull;
    vltCopyIntArray2AppData(indices, hull);
    return subMoveGripPointsAt(hull.getGripAddData(), offset, 0);
  });
}

template <class Entity>
Acad::ErrorStatus VLT_CCPRMPolyline<Entity>::subGetOsnapPoints(AcDb::OsnapMode osnapMode,
                                                               Adesk::GsMarker gsSelectionMark,
                                                               const AcGePoint3d& pickPoint,
                                                               const AcGePoint3d& lastPoint,
                                                               const AcGeMatrix3d& viewXform,
                                                               AcGePoint3dArray& snapPoints,
                                                               AcDbIntArray& geomIds) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    assertReadEnabled();
    VLT_CSimpleDocLockDBX lock;
    return vlt_getOsnapPoints(this, osnapMode, static_cast<int>(gsSelectionMark), pickPoint, lastPoint, viewXform,
                              snapPoints, geomIds);
  });
}

template <class Entity>
Acad::ErrorStatus VLT_CCPRMPolyline<Entity>::subGetGeomExtents(AcDbExtents& extents) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    if (vltGetCurrentCmd() == L"3DORBIT") return Acad::eOk;
    assertReadEnabled();
    VLT_CSimpleDocLockDBX lock;
    return vlt_getGeomExtents(this, extents);
  });
}

template <class Entity>
Acad::ErrorStatus VLT_CCPRMPolyline<Entity>::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                              const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                              Adesk::GsMarker thisGsMarker,
                                                              Adesk::GsMarker otherGsMarker) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    assertReadEnabled();
    VLT_CSimpleDocLockDBX lock;
    if (vltGetCurrentCmd() == L"TRIM") return Acad::eNotApplicable;
    return AcDbPolyline::subIntersectWith(ent, intType, projPlane, points, thisGsMarker, otherGsMarker);
  });
}

template <class Entity>
Acad::ErrorStatus VLT_CCPRMPolyline<Entity>::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                              AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                              Adesk::GsMarker otherGsMarker) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    assertReadEnabled();
    VLT_CSimpleDocLockDBX lock;
    return vlt_intersectWith(this, ent, intType, points, static_cast<int>(thisGsMarker),
                             static_cast<int>(otherGsMarker));
  });
}

template <class Entity>
Acad::ErrorStatus VLT_CCPRMPolyline<Entity>::getClosestPointTo(const AcGePoint3d& givenPoint,
                                                               AcGePoint3d& pointOnCurve,
                                                               Adesk::Boolean extend) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    assertReadEnabled();
    return vlt::rebar::closestPointOrBreakNotice(*this, givenPoint, pointOnCurve, extend != 0, ms_breakToldLast);
  });
}

template <class Entity>
Acad::ErrorStatus VLT_CCPRMPolyline<Entity>::getSpline(AcDbSpline*& spline) const {
  spline = nullptr;
  return Acad::eNotApplicable;
}

template <class Entity>
Acad::ErrorStatus VLT_CCPRMPolyline<Entity>::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                          Adesk::Boolean isPrimary) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    if (VLT_CViewObject::getProtExt() != nullptr) return AcDbPolyline::subDeepClone(owner, clone, idMap, isPrimary);
    assertReadEnabled();
    clone = nullptr;
    return Acad::eOk;
  });
}

template <class Entity>
Acad::ErrorStatus VLT_CCPRMPolyline<Entity>::subWblockClone(AcRxObject* owner, AcDbObject*& clone,
                                                            AcDbIdMapping& idMap, Adesk::Boolean isPrimary) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    if (VLT_CViewObject::getProtExt() != nullptr)
      return AcDbPolyline::subWblockClone(owner, clone, idMap, isPrimary);
    assertReadEnabled();
    clone = nullptr;
    return Acad::eOk;
  });
}

template class VLT_CCPRMPolyline<VLT_CCPRMFrame>;
template class VLT_CCPRMPolyline<VLT_CCPRMLaying>;
