// The view additions' editing (handed to the editor application's
// extension), cloning and the queries they answer themselves.
#include "vltrebar/additions.h"

#include "db/dbextents.h"
#include "vltbase/doclock.h"
#include "vltbase/drawqueries.h"
#include "vltbase/gripappdata.h"
#include "vltbase/hostservices.h"
#include "vltbase/ostream.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/entityqueries.h"
#include "vltrebar/polylinequeries.h"
#include "vltrebar/resources.h"
#include "vltrebar/viewobject.h"

#include <stdexcept>

namespace {

using vlt::kit::kCaughtException;

// Every second BREAK query tells the user, the first one included.
bool g_additionsEditBreakToldLast = false;

}  // namespace

// Hands the audit to the extension held in ms_pProtExt; with none registered the answer is eOk.
// The body runs under the guard, which takes kCaughtException as the status to give back for a
// body that throws, and the other status-returning overrides below use it the same way.
Acad::ErrorStatus VLT_CAdditions::audit(AcDbAuditInfo* info) {
  return vlt::kit::shielded(kCaughtException,
                            [&] { return ms_pProtExt != nullptr ? ms_pProtExt->audit(this, info) : Acad::eOk; });
}

Acad::ErrorStatus VLT_CAdditions::decomposeForSave(AcDb::AcDbDwgVersion version, AcDbObject*& replaceObj,
                                                   AcDbObjectId& replaceId, Adesk::Boolean& exchangeXData) {
  return vlt::kit::shielded(kCaughtException, [&] {
    // With no extension the three out parameters stay as the caller set them, so eOk here comes
    // without a replacement object.
    if (ms_pProtExt == nullptr) return Acad::eOk;
    return ms_pProtExt->decomposeForSave(this, version, replaceObj, replaceId, exchangeXData);
  });
}

// Erasing, and undoing an erase, needs the extension: with none registered the call is refused
// with eCannotBeErasedByCaller, whereas the audit and the grip and stretch queries answer eOk.
// Code that erases additions has to expect this refusal.
Acad::ErrorStatus VLT_CAdditions::subErase(Adesk::Boolean erasing) {
  return vlt::kit::shielded(kCaughtException, [&] {
    return ms_pProtExt != nullptr ? ms_pProtExt->subErase(this, erasing) : Acad::eCannotBeErasedByCaller;
  });
}

Acad::ErrorStatus VLT_CAdditions::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    if (ms_pProtExt == nullptr) return Acad::eOk;
    // The extension takes a non-const addition, so the const of this query is cast away; the
    // object itself is open for reading at this point, not for writing.
    return ms_pProtExt->getStretchPoints(const_cast<VLT_CAdditions*>(this), stretchPoints);
  });
}

Acad::ErrorStatus VLT_CAdditions::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(kCaughtException, [&] {
    return ms_pProtExt != nullptr ? ms_pProtExt->moveStretchPointsAt(this, indices, offset) : Acad::eOk;
  });
}

// A transform without the extension reports eNotApplicable instead of eOk, so the caller learns
// that the addition has not moved.
Acad::ErrorStatus VLT_CAdditions::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(kCaughtException, [&] {
    return ms_pProtExt != nullptr ? ms_pProtExt->transformBy(this, xform) : Acad::eNotApplicable;
  });
}

// The older form of the grip query adds no points and still succeeds; the grips come from the
// overload below that fills AcDbGripDataPtrArray.
Acad::ErrorStatus VLT_CAdditions::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const {
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CAdditions::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                                   const int gripSize, const AcGeVector3d& curViewDir,
                                                   const int bitflags) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    if (ms_pProtExt == nullptr) return Acad::eOk;
    return ms_pProtExt->getGripPoints(const_cast<VLT_CAdditions*>(this), grips, curViewUnitSize, gripSize,
                                      curViewDir, bitflags);
  });
}

Acad::ErrorStatus VLT_CAdditions::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                      const int bitflags) {
  return vlt::kit::shielded(kCaughtException, [&] {
    // A zero offset ends here, before the grip data is converted, so a move that changes nothing
    // does not reach the extension.
    if (ms_pProtExt == nullptr || offset.isZeroLength()) return Acad::eOk;
    AcDbIntArray indices;
    // The grips come back as opaque application data; the extension works with integer indices, as
    // it does for the stretch points, so they are unpacked first.
    vltCopyAppData2IntArray(gripAppData, indices);
    return ms_pProtExt->moveGripPointsAt(this, indices, offset, bitflags);
  });
}

// The switch is the view object's extension, not ms_pProtExt: additions are cloned when the views
// can be handled too. Otherwise clone is set to null and the result is still eOk, which tells the
// cloning code that this object was left out without an error. Callers must test clone, not the
// status alone.
Acad::ErrorStatus VLT_CAdditions::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                               Adesk::Boolean isPrimary) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    if (VLT_CViewObject::getProtExt() != nullptr) return AcDbPolyline::subDeepClone(owner, clone, idMap, isPrimary);
    assertReadEnabled();
    clone = nullptr;
    return Acad::eOk;
  });
}

// Follows the same rule as subDeepClone, so copying within a drawing and writing to another one
// agree on whether an addition comes along.
Acad::ErrorStatus VLT_CAdditions::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                 Adesk::Boolean isPrimary) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    if (VLT_CViewObject::getProtExt() != nullptr)
      return AcDbPolyline::subWblockClone(owner, clone, idMap, isPrimary);
    assertReadEnabled();
    clone = nullptr;
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CAdditions::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                    const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                    const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                    AcDbIntArray& geomIds) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    assertReadEnabled();
    // The lock is a named local so that it lasts until the return expression has been evaluated;
    // as an unnamed temporary it would end before the query ran.
    VLT_CSimpleDocLockDBX lock;
    return vlt_getOsnapPoints(this, osnapMode, static_cast<int>(gsSelectionMark), pickPoint, lastPoint, viewXform,
                              snapPoints, geomIds);
  });
}

Acad::ErrorStatus VLT_CAdditions::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                   AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                   Adesk::GsMarker otherGsMarker) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    // This overload, without a projection plane, goes to the module's own intersection helper and
    // has no exception for TRIM.
    assertReadEnabled();
    VLT_CSimpleDocLockDBX lock;
    return vlt_intersectWith(this, ent, intType, points, static_cast<int>(thisGsMarker),
                             static_cast<int>(otherGsMarker));
  });
}

Acad::ErrorStatus VLT_CAdditions::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                   const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                   Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    assertReadEnabled();
    VLT_CSimpleDocLockDBX lock;
    // During TRIM the query succeeds with points untouched, so an addition offers no intersections
    // as a cutting edge or as an object to trim.
    if (vltGetCurrentCmd() == L"TRIM") return Acad::eOk;
    // The call names AcDbEntity, which passes over the intersection code of the polyline class in
    // between.
    return AcDbEntity::subIntersectWith(ent, intType, projPlane, points, thisGsMarker, otherGsMarker);
  });
}

Acad::ErrorStatus VLT_CAdditions::subGetGeomExtents(AcDbExtents& extents) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    // During 3DORBIT extents is left as it was passed in although the status is eOk; the test
    // comes first, so neither the read check nor the lock is taken on that path.
    if (vltGetCurrentCmd() == L"3DORBIT") return Acad::eOk;
    assertReadEnabled();
    VLT_CSimpleDocLockDBX lock;
    return vlt_getGeomExtents(this, extents);
  });
}

// The parameter range starts at zero whatever the outline holds, so this needs neither the guard
// nor a read check.
Acad::ErrorStatus VLT_CAdditions::getStartParam(double& param) const {
  param = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CAdditions::getDistAtParam(double param, double& dist) const {
  return vlt::kit::shielded(kCaughtException, [&] { return vlt::rebar::distAtParamAtLeast(*this, param, dist); });
}

Acad::ErrorStatus VLT_CAdditions::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                    Adesk::Boolean extend) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    assertReadEnabled();
    // The flag sits at file scope, so the alternation of the BREAK notice runs across all
    // additions together and not separately for each object.
    return vlt::rebar::closestPointOrBreakNotice(*this, givenPoint, pointOnCurve, extend != 0,
                                                 g_additionsEditBreakToldLast);
  });
}

AcDbEntity* VLT_CAdditions::subSubentPtr(const AcDbFullSubentPath& path) const {
  // A throwing body gives a null entity here, since this query has no status to return.
  return vlt::kit::shielded(static_cast<AcDbEntity*>(nullptr), [&] { return vltsubentPtr(this, path); });
}
