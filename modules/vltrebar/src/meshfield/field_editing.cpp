// The mesh field's entity protocol: most editing goes to the editor
// application's extension, and without it a field keeps its shape; the
// plane, distances, stretch points, snaps and sub-entity paths are the
// field's own.
#include "vltrebar/meshfield.h"

#include "classes/registration.h"
#include "db/dbentity.h"
#include "db/dbsubent.h"
#include "ge/plane.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/doclock.h"
#include "vltbase/drawqueries.h"
#include "vltbase/gl.h"
#include "vltbase/gripappdata.h"
#include "vltbase/hostservices.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/meshgeometry.h"
#include "vltrebar/viewobject.h"

#include <cmath>

namespace {

// The guarded methods below pass this status to shielded; only explode and erase pass one of their
// own, the same status they return when they refuse.
constexpr Acad::ErrorStatus kFieldEditingCaught = Acad::eNotApplicable;
constexpr unsigned long kMeshFieldId = 0x0053E7F8;

}  // namespace


VLT_REBAR_CLASS_ID(VLT_CAcMeshField, VLT_CAcMeshField::getProtExt() != nullptr, kMeshFieldId)

Acad::ErrorStatus VLT_CAcMeshField::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  // A rectangular field is defined by its insertion point and normal, so its plane is built from
  // those two and reported as planar without consulting the polyline. Any other field answers from
  // its vertices through AcDbPolyline.
  return vlt::kit::shielded(kFieldEditingCaught, [&] {
    if (!m_Rectangular) return AcDbPolyline::getPlane(plane, planarity);
    plane = AcGePlane(m_PtInsert, normal());
    planarity = AcDb::kPlanar;
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CAcMeshField::getStartParam(double& param) const {
  param = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CAcMeshField::getDistAtParam(double param, double& dist) const {
  return vlt::kit::shielded(kFieldEditingCaught, [&] {
    const Acad::ErrorStatus es = AcDbPolyline::getDistAtParam(param, dist);
    // Keeps a distance of zero from reaching the caller: at the start parameter 0.0 the polyline
    // gives 0, which becomes 1e-5, while a distance of 250 passes unchanged. The polyline's status
    // is taken before this and returned as it came.
    if (dist < 1e-5) dist = 1e-5;
    return es;
  });
}

// The spline pointer is left untouched, so a caller must look at the status before using it.
Acad::ErrorStatus VLT_CAcMeshField::getSpline(AcDbSpline*&) const { return Acad::eNotApplicable; }
// Both extend overloads accept the call and change nothing.
Acad::ErrorStatus VLT_CAcMeshField::extend(double) { return Acad::eOk; }
Acad::ErrorStatus VLT_CAcMeshField::extend(Adesk::Boolean, const AcGePoint3d&) { return Acad::eOk; }

// Handed to the extension.

Acad::ErrorStatus VLT_CAcMeshField::subExplode(AcDbVoidPtrArray& entitySet) const {
  // Without the extension the entity set is left as it came, and the status says that the field
  // cannot be exploded.
  return vlt::kit::shielded(Acad::eCannotExplodeEntity, [&] {
    if (ms_pProtExt != nullptr) return ms_pProtExt->explode(this, entitySet);
    return Acad::eCannotExplodeEntity;
  });
}

Acad::ErrorStatus VLT_CAcMeshField::subErase(Adesk::Boolean erasing) {
  return vlt::kit::shielded(Acad::eCannotBeErasedByCaller, [&] {
    if (ms_pProtExt != nullptr) return ms_pProtExt->erase(this, erasing);
    // Without the extension only a field in the kSingleBars view may be erased; the other views
    // refuse. The erasing flag is not examined here, so undoing an erase follows the same rule.
    return m_MeshView == VLT_CNBEnums::kSingleBars ? Acad::eOk : Acad::eCannotBeErasedByCaller;
  });
}

Acad::ErrorStatus VLT_CAcMeshField::audit(AcDbAuditInfo* info) {
  return vlt::kit::shielded(kFieldEditingCaught, [&] {
    if (ms_pProtExt != nullptr) return ms_pProtExt->audit(this, info);
    return Acad::eOk;
  });
}

// Without the extension the matrix is ignored and the status is still eOk, so the status alone
// does not tell a caller whether the field moved.
Acad::ErrorStatus VLT_CAcMeshField::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(kFieldEditingCaught, [&] {
    if (ms_pProtExt != nullptr) return ms_pProtExt->transformBy(this, xform);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CAcMeshField::decomposeForSave(AcDb::AcDbDwgVersion version, AcDbObject*& replaceObj,
                                                     AcDbObjectId& replaceId, Adesk::Boolean& exchangeXData) {
  return vlt::kit::shielded(kFieldEditingCaught, [&] {
    if (ms_pProtExt != nullptr)
      return ms_pProtExt->decomposeForSave(this, version, replaceObj, replaceId, exchangeXData);
    // Null outputs with eOk mean that no other object stands in for the field and it is saved as
    // itself. All three are set because the caller reads them on success.
    replaceObj = nullptr;
    replaceId = AcDbObjectId::kNull;
    exchangeXData = Adesk::kFalse;
    return Acad::eOk;
  });
}

// This older overload adds no points. Grips come only from the overload with AcDbGripData, which
// the stretch points below also rely on.
Acad::ErrorStatus VLT_CAcMeshField::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const {
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CAcMeshField::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                                     const int gripSize, const AcGeVector3d& curViewDir,
                                                     const int bitflags) const {
  return vlt::kit::shielded(kFieldEditingCaught, [&] {
    if (ms_pProtExt != nullptr)
      return ms_pProtExt->getGripPoints(this, grips, curViewUnitSize, gripSize, curViewDir, bitflags);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CAcMeshField::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                        const AcGeVector3d& offset, const int bitflags) {
  return vlt::kit::shielded(kFieldEditingCaught, [&] {
    // A move by nothing ends here for a field already settled in its drawing. A field with a null
    // id, or a new one, goes on even with a zero offset, so the extension still sees the call.
    if (!objectId().isNull() && !isNewObject() && offset.isZeroLength(AcGeContext::gTol)) return Acad::eOk;
    if (ms_pProtExt == nullptr) return Acad::eOk;
    // The extension gets the grips twice: as plain indices unpacked here, and as the untouched
    // application data.
    AcDbIntArray indices;
    vltCopyAppData2IntArray(gripAppData, indices);
    return ms_pProtExt->moveGripPointsAt(this, indices, offset, bitflags, gripAppData);
  });
}

Acad::ErrorStatus VLT_CAcMeshField::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  return vlt::kit::shielded(kFieldEditingCaught, [&] {
    AcDbGripDataPtrArray grips;
    // Stretch points are the grips' points: the grip method is asked with neutral view values and
    // its result converted. Without the extension the grip array stays empty and no points are
    // added.
    const Acad::ErrorStatus es = subGetGripPoints(grips, 0.0, 0, AcGeVector3d(0.0, 0.0, 0.0), 0);
    vltCopyGripData2PtArray(grips, stretchPoints);
    // The array holds bare pointers and does not free them, so the grip data are deleted here.
    // This must follow the copying of their points, and it also happens when the grip call
    // returned an error.
    for (AcDbGripData* grip : grips) delete grip;
    return es;
  });
}

Acad::ErrorStatus VLT_CAcMeshField::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(kFieldEditingCaught, [&] {
    assertWriteEnabled();
    // The indices are wrapped as grip application data so that stretching takes the same path as
    // moving grips, which unpacks them again. The hull is a local and has to live until that call
    // has returned.
    VLT_CGripAppDataHull hull;
    vltCopyIntArray2AppData(indices, hull);
    return subMoveGripPointsAt(hull, offset, 0);
  });
}

Acad::ErrorStatus VLT_CAcMeshField::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                      AcDbIntArray& geomIds) const {
  return vlt::kit::shielded(kFieldEditingCaught, [&] {
    if (ms_pProtExt != nullptr)
      return ms_pProtExt->getOsnapPoints(this, osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform,
                                         snapPoints, geomIds);
    assertReadEnabled();
    // The generic search works from the field's geometry and takes the marker as an int. Its
    // status goes to the assertion only; the caller gets eOk with the points found.
    VLT_ASSERT_STATUS(vlt_getOsnapPoints(this, osnapMode, static_cast<int>(gsSelectionMark), pickPoint, lastPoint,
                                         viewXform, snapPoints, geomIds, nullptr));
    return Acad::eOk;
  });
}

// Cloning needs the editor: without its view extension a field is not
// copied.

Acad::ErrorStatus VLT_CAcMeshField::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                 Adesk::Boolean isPrimary) const {
  return vlt::kit::shielded(kFieldEditingCaught, [&] {
    if (VLT_CViewObject::getProtExt() == nullptr) {
      // A null clone together with eOk tells the cloning code that this object was skipped, not
      // that cloning failed.
      clone = nullptr;
      return Acad::eOk;
    }
    // During grip stretching the clone is refused with an error, unlike the silent skip above. The
    // extension test comes first, so without the view extension the answer is eOk in this command
    // too.
    if (vltGetCurrentCmd() == L"GRIP_STRETCH") {
      clone = nullptr;
      return Acad::eNotApplicable;
    }
    return AcDbPolyline::subDeepClone(owner, clone, idMap, isPrimary);
  });
}

Acad::ErrorStatus VLT_CAcMeshField::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                   Adesk::Boolean isPrimary) const {
  return vlt::kit::shielded(kFieldEditingCaught, [&] {
    // The same skip as in subDeepClone, but with no test of the running command.
    if (VLT_CViewObject::getProtExt() == nullptr) {
      clone = nullptr;
      return Acad::eOk;
    }
    return AcDbPolyline::subWblockClone(owner, clone, idMap, isPrimary);
  });
}

// Extents and intersections, under the document's lock.

Acad::ErrorStatus VLT_CAcMeshField::subGetGeomExtents(AcDbExtents& extents) const {
  return vlt::kit::shielded(kFieldEditingCaught, [&] {
    // The lock is a local of the lambda, so it is held until the extents have been computed and
    // returned.
    VLT_CSimpleDocLockDBX lock;
    return vlt_getGeomExtents(this, extents, nullptr);
  });
}

Acad::ErrorStatus VLT_CAcMeshField::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                     Adesk::GsMarker otherGsMarker) const {
  return vlt::kit::shielded(kFieldEditingCaught, [&] {
    VLT_CSimpleDocLockDBX lock;
    // The helper takes int markers, so both are narrowed here; the overload with a projection
    // plane passes them on in full width.
    return vlt_intersectWith(this, ent, intType, points, static_cast<int>(thisGsMarker),
                             static_cast<int>(otherGsMarker), nullptr);
  });
}

Acad::ErrorStatus VLT_CAcMeshField::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                     const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  return vlt::kit::shielded(kFieldEditingCaught, [&] {
    VLT_CSimpleDocLockDBX lock;
    // With a projection plane the call goes to AcDbEntity directly, passing over the polyline's
    // own intersection.
    return AcDbEntity::subIntersectWith(ent, intType, projPlane, points, thisGsMarker, otherGsMarker);
  });
}

// Sub-entities: marker m is edge m - 1 between vertices m - 1 and m.

Acad::ErrorStatus VLT_CAcMeshField::subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                                const AcGePoint3d&, const AcGeMatrix3d&,
                                                                int& numPaths, AcDbFullSubentPath*& subentPaths,
                                                                int, AcDbObjectId*) const {
  return vlt::kit::shielded(kFieldEditingCaught, [&] {
    assertReadEnabled();
    // The outputs are emptied before any test, so each return that is not eOk leaves a count of 0
    // and a null array.
    numPaths = 0;
    subentPaths = nullptr;
    // Marker 0 belongs to no edge; below, it would give index -1.
    if (gsMark == 0) return Acad::eInvalidInput;
    const auto m = static_cast<Adesk::GsMarker>(gsMark);
    if (type == AcDb::kEdgeSubentType) {
      // Even a single path is allocated as an array, because the caller takes ownership and frees
      // the result with delete[].
      subentPaths = new AcDbFullSubentPath[1];
      subentPaths[0] = AcDbFullSubentPath(objectId(), AcDbSubentId(AcDb::kEdgeSubentType, m - 1));
      numPaths = 1;
      return Acad::eOk;
    }
    if (type == AcDb::kVertexSubentType) {
      // A marked edge yields both its end vertices: marker 3 gives vertices 2 and 3.
      subentPaths = new AcDbFullSubentPath[2];
      subentPaths[0] = AcDbFullSubentPath(objectId(), AcDbSubentId(AcDb::kVertexSubentType, m - 1));
      subentPaths[1] = AcDbFullSubentPath(objectId(), AcDbSubentId(AcDb::kVertexSubentType, m));
      numPaths = 2;
      return Acad::eOk;
    }
    return Acad::eNotApplicable;
  });
}

Acad::ErrorStatus VLT_CAcMeshField::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& subPath,
                                                                AcArray<Adesk::GsMarker>& gsMarkers) const {
  return vlt::kit::shielded(kFieldEditingCaught, [&] {
    const AcDbSubentId id = subPath.subentId();
    const Adesk::GsMarker index = id.index();
    // The reverse of the mapping above. Edge 2 gives marker 3. Vertex 3 also gives marker 3, the
    // edge that ends there, and vertex 0, which has no edge before it by index, gives marker 1.
    // Other sub-entity types add nothing and still return eOk.
    if (id.type() == AcDb::kEdgeSubentType)
      gsMarkers.append(index + 1);
    else if (id.type() == AcDb::kVertexSubentType)
      gsMarkers.append(index == 0 ? 1 : index);
    return Acad::eOk;
  });
}

AcDbEntity* VLT_CAcMeshField::subSubentPtr(const AcDbFullSubentPath& id) const {
  // A rectangular field offers no sub-entity objects; for the others AcDbEntity is asked, not the
  // polyline.
  if (m_Rectangular) return nullptr;
  return AcDbEntity::subSubentPtr(id);
}

// The snaps the editor application asks for.

Acad::ErrorStatus VLT_CAcMeshField::osnapEnd(AcGePoint3dArray& points) const {
  if (m_Rectangular) {
    std::vector<AcGePoint3d> corners(4);
    getCornerPts(corners, 1, nullptr, 0);
    // Corners 1 and 3 are the two neighbours of corner 0. The side view setting picks one as the
    // far end: corner 3 when the length is shown, corner 1 otherwise. Corner 0 always follows as
    // the second point.
    points.append(m_SideView != VLT_CNBEnums::kShowLength ? corners[1] : corners[3]);
    points.append(corners[0]);
    return Acad::eOk;
  }
  // Vertex 1 comes before vertex 0, matching the rectangular case, where the far end is also added
  // first. A vertex that cannot be read is left out and the other is still added.
  for (unsigned index : {1u, 0u}) {
    AcGePoint3d vertex;
    const Acad::ErrorStatus es = getPointAt(index, vertex);
    VLT_ASSERT_STATUS(es);
    if (es == Acad::eOk) points.append(vertex);
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CAcMeshField::osnapNode(AcGePoint3dArray& points) const {
  // Relies on the order of the view values: each view above kSideView has no node snaps. The same
  // comparison is used in osnapPerp.
  if (m_MeshView > VLT_CNBEnums::kSideView) return Acad::eOk;
  for (const VLT_CMeshRow& row : m_MeshRowArray) {
    // A row that fails is reported to the assertion, and the remaining rows still add their
    // points.
    VLT_ASSERT_STATUS(row.osnapNode(points));
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CAcMeshField::osnapPerp(const AcGePoint3d& lastPoint, AcGePoint3dArray& points) const {
  // This view has a single snap, the insertion point. It is tested before the range check so that
  // its place in the enumeration does not matter.
  if (m_MeshView == VLT_CNBEnums::kMPOS) {
    points.append(m_PtInsert);
    return Acad::eOk;
  }
  if (m_MeshView > VLT_CNBEnums::kSideView) return Acad::eOk;
  std::vector<AcGePoint3d> corners(4);
  getCornerPts(corners, 1, nullptr, 0);
  AcGePoint3d foot;
  // One foot is added for each side of the rectangle. The remainder closes the ring: for i = 3 the
  // side runs from corner 3 back to corner 0.
  for (std::size_t i = 0; i < 4; ++i) {
    vlt_LotRX(lastPoint, corners[i], corners[(i + 1) % 4], foot);
    points.append(foot);
  }
  // A side view with a distance on both sides has one more line. The corners vector is reused for
  // its end points, so this must come after the loop over the four sides.
  if (m_MeshView == VLT_CNBEnums::kSideView && std::fabs(m_DistBothSides) > GL_EPS) {
    bothSidesPts(corners);
    vlt_LotRX(lastPoint, corners[0], corners[1], foot);
    points.append(foot);
  }
  return Acad::eOk;
}
