// The bar-mark grid's editing: erasing, exploding, moving and grips go to
// the editor application's extension, which also decides about saving in
// older formats; without it the grid stays as it is. Snaps, extents and
// intersections come from the drawn grid.
#include "vltrebar/bmgrid.h"

#include "db/dbextents.h"
#include "vltbase/doclock.h"
#include "vltbase/drawqueries.h"
#include "vltbase/gripappdata.h"
#include "vltbase/hostservices.h"
#include "vltbase/ostream.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/resources.h"
#include "vltrebar/viewobject.h"

#include "classes/registration.h"

// Answers the host's requests to edit, query and copy the grid. Each override runs its body
// through vlt::kit::shielded with the same kCaughtException status. Editing calls are forwarded to
// ms_pProtExt, and the answer without it differs by call: erase, explode and transform return an
// error, while grips and saving return eOk and do nothing. Stretch points are a detour over the
// grips, so both follow the same rules. Geometric queries take a document lock and compute from
// the drawn lines, with exceptions for certain running commands.
VLT_REBAR_DEFINE_MEMBERS(VLT_CBMGrid, AcDbEntity, L"VLT_B_BARMARK_GRID")
VLT_REBAR_CLASS_ID(VLT_CBMGrid, VLT_CBMGrid::getProtExt() != nullptr, vlt::rebar::kBMGridId)

namespace {
using vlt::kit::kCaughtException;
// Flipped by each closest-point query during BREAK; the notice is given
// when it turns on.
bool g_gridEditingBreakToldLast = false;
}  // namespace

// Without the extension, eOk comes back with replaceObj and replaceId untouched, so no replacement
// is offered.
Acad::ErrorStatus VLT_CBMGrid::decomposeForSave(AcDb::AcDbDwgVersion version, AcDbObject*& replaceObj,
                                                AcDbObjectId& replaceId, Adesk::Boolean& exchangeXData) {
  return vlt::kit::shielded(kCaughtException, [&] {
    if (ms_pProtExt == nullptr) return Acad::eOk;
    return ms_pProtExt->decomposeGridForSave(this, version, replaceObj, replaceId, exchangeXData);
  });
}

// Also receives the call that undoes an erase, with erasing false. The refusal without the
// extension is why settleRegistration checks ms_pProtExt before it erases a duplicate.
Acad::ErrorStatus VLT_CBMGrid::subErase(Adesk::Boolean erasing) {
  return vlt::kit::shielded(kCaughtException, [&] {
    return ms_pProtExt != nullptr ? ms_pProtExt->eraseGrid(this, erasing) : Acad::eCannotBeErasedByCaller;
  });
}

Acad::ErrorStatus VLT_CBMGrid::subExplode(AcDbVoidPtrArray& entitySet) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    if (ms_pProtExt == nullptr) return Acad::eCannotExplodeEntity;
    // The host's explode is const, while the extension takes a grid it may change; the same holds
    // for the grip query below.
    return ms_pProtExt->explodeGrid(const_cast<VLT_CBMGrid*>(this), entitySet);
  });
}

Acad::ErrorStatus VLT_CBMGrid::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(kCaughtException, [&] {
    return ms_pProtExt != nullptr ? ms_pProtExt->transformGrid(this, xform) : Acad::eNotApplicable;
  });
}

Acad::ErrorStatus VLT_CBMGrid::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                                const int gripSize, const AcGeVector3d& curViewDir,
                                                const int bitflags) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    // No grips are added, yet the call succeeds, so the grid can still be selected but offers
    // nothing to drag.
    if (ms_pProtExt == nullptr) return Acad::eOk;
    return ms_pProtExt->getGridGripPoints(const_cast<VLT_CBMGrid*>(this), grips, curViewUnitSize, gripSize,
                                          curViewDir, bitflags);
  });
}

Acad::ErrorStatus VLT_CBMGrid::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                   const int bitflags) {
  return vlt::kit::shielded(kCaughtException, [&] {
    // A zero offset would move nothing and does not reach the extension.
    if (ms_pProtExt == nullptr || offset.isZeroLength()) return Acad::eOk;
    AcDbIntArray indices;
    // The extension works with grip indices, so the host's application data is turned back into
    // integers first.
    vltCopyAppData2IntArray(gripAppData, indices);
    return ms_pProtExt->moveGridGripPoints(this, indices, offset, bitflags);
  });
}

// Takes the positions of the grips as stretch points, which keeps the indices of both in step. The
// view size, grip size and direction are passed as zero because there is no view here.
Acad::ErrorStatus VLT_CBMGrid::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    AcDbGripDataPtrArray grips;
    const Acad::ErrorStatus es = getGripPoints(grips, 0.0, 0, AcGeVector3d(0, 0, 0), 0);
    vltCopyGripData2PtArray(grips, stretchPoints);
    // The caller owns the grip data returned by getGripPoints. It is freed only after the points
    // have been copied out.
    for (AcDbGripData* grip : grips) delete grip;
    return es;
  });
}

// Wraps the indices as grip application data and calls the grip move, which unwraps them again.
// The hull must live until that call returns, since the data passed on comes from it.
Acad::ErrorStatus VLT_CBMGrid::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(kCaughtException, [&] {
    VLT_CGripAppDataHull hull;
    vltCopyIntArray2AppData(indices, hull);
    return moveGripPointsAt(hull.getGripAddData(), offset, 0);
  });
}

Acad::ErrorStatus VLT_CBMGrid::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                 const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                 const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                 AcDbIntArray& geomIds) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    assertReadEnabled();
    VLT_CSimpleDocLockDBX lock;
    return vlt_getOsnapPoints(this, osnapMode, static_cast<int>(gsSelectionMark), pickPoint, lastPoint, viewXform,
                              snapPoints, geomIds);
  });
}

// Intersects with the drawn lines of the grid; the overload with a projection plane goes to the
// base class instead.
Acad::ErrorStatus VLT_CBMGrid::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                Adesk::GsMarker otherGsMarker) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    assertReadEnabled();
    VLT_CSimpleDocLockDBX lock;
    return vlt_intersectWith(this, ent, intType, points, static_cast<int>(thisGsMarker),
                             static_cast<int>(otherGsMarker));
  });
}

Acad::ErrorStatus VLT_CBMGrid::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    assertReadEnabled();
    VLT_CSimpleDocLockDBX lock;
    // Only the overload with a plane turns TRIM away; the one above answers it as usual.
    if (vltGetCurrentCmd() == L"TRIM") return Acad::eNotApplicable;
    return AcDbEntity::subIntersectWith(ent, intType, projPlane, points, thisGsMarker, otherGsMarker);
  });
}

Acad::ErrorStatus VLT_CBMGrid::subGetGeomExtents(AcDbExtents& extents) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    // Reports success but leaves extents as the caller passed them, which spares drawing the grid
    // for its size during the orbit.
    if (vltGetCurrentCmd() == L"3DORBIT") return Acad::eOk;
    assertReadEnabled();
    VLT_CSimpleDocLockDBX lock;
    return vlt_getGeomExtents(this, extents);
  });
}

// During BREAK the query is refused, and a notice is given on every other call. Starting from
// false, the first query sets the flag and warns, the second clears it silently, the third warns
// again.
Acad::ErrorStatus VLT_CBMGrid::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest, int extend) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    assertReadEnabled();
    if (vltGetCurrentCmd() != L"BREAK") return vlt_getClosestPointTo(this, given, closest, extend);
    g_gridEditingBreakToldLast = !g_gridEditingBreakToldLast;
    if (g_gridEditingBreakToldLast) {
      CString text;
      vlt_loadResString(text, 40075, L"Mit dem BRUCH Kommando k\u00f6nnen keine Bewehrungsobjekte bearbeitet werden");
      vltBeep << text << kVltWarning;
    }
    // The point is filled in although the status is a refusal, so a caller that ignores the status
    // still gets a point on the grid.
    closest = m_ptInsert;
    return Acad::eNotApplicable;
  });
}

Acad::ErrorStatus VLT_CBMGrid::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                            Adesk::Boolean isPrimary) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    // Copying depends on the extension of VLT_CViewObject, not on ms_pProtExt as the editing calls
    // above do.
    if (VLT_CViewObject::getProtExt() != nullptr) return AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
    assertReadEnabled();
    // A null clone with eOk leaves this grid out of the copy while the host goes on with the other
    // objects.
    clone = nullptr;
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CBMGrid::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                              Adesk::Boolean isPrimary) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    // Same rule as in subDeepClone, so a grid is left out of a written block under the same
    // condition.
    if (VLT_CViewObject::getProtExt() != nullptr) return AcDbEntity::subWblockClone(owner, clone, idMap, isPrimary);
    assertReadEnabled();
    clone = nullptr;
    return Acad::eOk;
  });
}
