// The host's editing of a gradient: it moves its drawing position; grips,
// listing and the follow-up of cloning and erasing belong to the editor
// application's extension. Snaps, extents and intersections come from what
// the gradient draws.
#include "drawnqueries.h"
#include "vltmodulekit/guard.h"
#include "vltroadway/grad.h"
#include "vltroadway/station.h"

using vlt::kit::kCaughtException;
using vlt::kit::shielded;

// Only the start point is transformed. The walk builds every other vertex from it in steps along x
// and y, so a rotation or scaling moves the gradient but does not turn or enlarge it.
Acad::ErrorStatus VLT_CVGrad::subTransformBy(const AcGeMatrix3d& xform) {
  return shielded(kCaughtException, [&] {
    // Has to come before the first change, as it checks the open mode and lets the host record the
    // state for undo.
    assertWriteEnabled();
    m_ptStart.transformBy(xform);
    // The relation belongs to the place in the drawing and is looked up again after the move. The
    // walk divides by it, so it changes the length and height drawn: 100 m become 100 units at 1
    // but 50 at 2.
    m_dNmRelation = vltv_GetNmForPoint(m_ptStart);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CVGrad::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                               AcDbIntArray& geomIds) const {
  return shielded(kCaughtException, [&] {
    VLT_CVGrad2ARX* extension = ms_pProtExt;
    // Without an extension the arrays stay as they came and the call still succeeds, so the
    // gradient simply shows no grips.
    return extension != nullptr ? extension->getGradGripPoints(this, gripPoints, osnapModes, geomIds) : Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CVGrad::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return shielded(kCaughtException, [&] {
    VLT_CVGrad2ARX* extension = ms_pProtExt;
    // The gradient does not move itself here: with no extension the call succeeds and nothing
    // changes.
    return extension != nullptr ? extension->moveGradGripPointsAt(this, indices, offset) : Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CVGrad::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                           Adesk::Boolean isPrimary) const {
  return shielded(kCaughtException, [&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbObject::subDeepClone(owner, clone, idMap, isPrimary);
    if (es != Acad::eOk) return es;
    // The copy is marked (in memory only) for the editor application.
    if (VLT_CVGrad* copy = VLT_CVGrad::cast(clone); copy != nullptr) copy->setBClone(1);
    // The call passes no object, so the copy has to carry its mark before the extension is told.
    if (VLT_CVGrad2ARX* extension = ms_pProtExt; extension != nullptr) extension->onGradCloned();
    return es;
  });
}

// Also runs when an erase is undone, with erasing false. The flag is handed on so that the
// extension can tell the two apart.
Acad::ErrorStatus VLT_CVGrad::subErase(Adesk::Boolean erasing) {
  return shielded(kCaughtException, [&] {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbObject::subErase(erasing);
    // The extension hears only of an erase that took effect; a refused one leaves its side
    // untouched.
    if (es != Acad::eOk) return es;
    if (VLT_CVGrad2ARX* extension = ms_pProtExt; extension != nullptr) extension->eraseGrad(this, erasing);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CVGrad::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                AcDbIntArray& geomIds) const {
  return shielded(kCaughtException, [&] {
    return vlt::roadway::drawnOsnapPoints(this, osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform,
                                          snapPoints, geomIds);
  });
}

// The extents follow from the drawing code, labels and band included, so a change to commonDraw
// can change them as well.
Acad::ErrorStatus VLT_CVGrad::subGetGeomExtents(AcDbExtents& extents) const {
  return shielded(kCaughtException, [&] { return vlt::roadway::drawnExtents(this, extents); });
}

Acad::ErrorStatus VLT_CVGrad::subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType,
                                               AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                               Adesk::GsMarker otherGsMarker) const {
  return shielded(kCaughtException, [&] {
    return vlt::roadway::drawnIntersections(this, other, intType, points, thisGsMarker, otherGsMarker);
  });
}

void VLT_CVGrad::subList() const {
  vlt::kit::shieldedVoid([&] {
    if (VLT_CVGrad2ARX* extension = ms_pProtExt; extension != nullptr) extension->listGrad(this);
  });
}
