// The structural point under the host's editing: grips, stretching,
// transformation, erasing and cloning (most of it with the editor
// application's protocol extension only), and the load vertex that follows
// the point.
#include "element/properties.h"
#include "ge/context.h"
#include "vltdocument/genericload.h"
#include "vltdocument/movedelements.h"
#include "vltgeometry/gripmanager.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/plugins/general.h"
#include "vltstructelem/protext.h"
#include "vlt_assert/smartassert.h"

namespace vlt::be {
namespace {

// Callback of the position grip that subGetGripPoints creates. Going through setPosition also
// registers the move and the changed graphics.
void movePosition(AcDbEntity* entity, const AcDbObjectId&, void*, const AcGeVector3d& offset) {
  auto* elem = VLT_BEPoint::cast(entity);
  if (elem == nullptr) {
    VLT_ASSERT(elem);
    return;
  }
  elem->setPosition(elem->getPosition() + offset);
}

}  // namespace

void VLT_BEPoint::recordMoved() const {
  if (database() != nullptr) vlt::MovedElements::instance(database()).add(objectId(), isA());
}

// Only the first vertex is tied to the point; any others stay where they are. Call it after
// m_position has its final value.
void VLT_BEPoint::followLoadVertex() {
  vlt::elem::GenericLoad* load = findPlugin<vlt::elem::GenericLoad>();
  if (load == nullptr || load->numVertices() == 0) return;
  load->getVerticesForWrite().front().pt = m_position;
}

Acad::ErrorStatus VLT_BEPoint::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  assertReadEnabled();
  // The only stretch point, hence index 0, the one index that subMoveStretchPointsAt acts on.
  stretchPoints.append(m_position);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_BEPoint::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  if (indices.isEmpty()) return Acad::eOk;
  for (int i = 0; i < indices.length(); ++i) {
    if (indices[i] != 0) continue;
    assignGuarded(m_position, m_position + offset);
    recordMoved();
    recordGraphicsModified(true);
  }
  recordMoved();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_BEPoint::subGetGripPoints(AcDbGripDataPtrArray& grips, const double, const int,
                                                const AcGeVector3d&, const int) const {
  assertReadEnabled();
  if (ms_protExt == nullptr) return Acad::eNotApplicable;
  {
    vlt::GripManager::ScopedCreator creator(objectId(), grips);
    const vlt::elem::GenericLoad* load = findPlugin<vlt::elem::GenericLoad>();
    // A load that refers to no element can be moved by itself, so its point gets a grip even
    // without the general plug-in.
    const bool freeLoad = load != nullptr && load->getElement().isNull();
    // A point referenced to an axis gets no position grip of its own; its plug-ins may still add
    // theirs.
    if (m_refMode != REF_AXIS && (findPlugin<BEPlugin_General>() != nullptr || freeLoad))
      creator.createPointGrip(m_position, &movePosition, {}, L"", {}, {});
    triggerOnGetGrips(creator);
    vlt::GripManager::instance().clearFilter();
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_BEPoint::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                   const int) {
  assertWriteEnabled();
  // The manager passes the offset to the grips' callbacks, movePosition among them. The load
  // vertex follows afterwards so that it takes the new position.
  vlt::GripManager::instance().onMove(this, gripAppData, offset, {});
  recordMoved();
  followLoadVertex();
  return Acad::eOk;
}

void VLT_BEPoint::subGripStatus(const AcDb::GripStat status) {
  VLT_CEntity<AcDbEntity>::subGripStatus(status);
  vlt::GripManager::instance().onGripStatus(objectId(), status);
}

Acad::ErrorStatus VLT_BEPoint::subTransformBy(const AcGeMatrix3d& m) {
  if (ms_protExt == nullptr) return Acad::eNotImplementedYet;
  assertWriteEnabled();
  // A point that may not move, or that is tied to a reference, reports success and stays where it
  // is.
  if (!isModifiableElement(*this) || !canBeTransformed() || m_refMode != REF_FREE) return Acad::eOk;
  AcGeMatrix3d matrix = m;
  triggerOnPreTransform(matrix);
  m_position.transformBy(m);
  AcGeVector3d x = (m_xform * AcGeVector3d::kXAxis).normalize(AcGeContext::gTol);
  AcGeVector3d z = (m_xform * AcGeVector3d::kZAxis).normalize(AcGeContext::gTol);
  // Normalizing after the transformation keeps a scale out of the axes.
  x.transformBy(m).normalize(AcGeContext::gTol);
  z.transformBy(m).normalize(AcGeContext::gTol);
  // The y axis is rebuilt from z and x instead of being transformed, which keeps the system
  // right-handed under mirroring. With x (1,0,0) and z (0,0,1), a mirror that negates x gives x
  // (-1,0,0) and y (0,-1,0), where transforming y would have left it at (0,1,0).
  setCoordSystem(x, z.crossProduct(x), z);
  triggerOnPostTransform(m);
  recordMoved();
  followLoadVertex();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_BEPoint::subErase(Adesk::Boolean erasing) {
  if (ms_protExt == nullptr) return Acad::eNotImplementedYet;
  // Plug-ins hear of it before the base class acts. The flag is passed on because the host uses
  // the same call with false to bring an erased point back.
  triggerOnErase(erasing);
  return VLT_CEntity<AcDbEntity>::subErase(erasing);
}

AcRxObject* VLT_BEPoint::clone() const {
  // No id map exists in a plain clone, so the context is empty; a refusal shows as a null result.
  if (!canElementBeCloned(vlt::elem::ElementCloneContext{})) return nullptr;
  return VLT_CEntity<AcDbEntity>::clone();
}

Acad::ErrorStatus VLT_BEPoint::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                            Adesk::Boolean isPrimary) const {
  // A refusal is not an error: a null clone with eOk lets the host go on with the other objects.
  // It is tested before the extension, so a refused point returns eOk with or without one.
  if (!canElementBeCloned(vlt::elem::ElementCloneContext{&idMap})) {
    clone = nullptr;
    return Acad::eOk;
  }
  if (ms_protExt == nullptr) return Acad::eNotImplementedYet;
  return VLT_CEntity<AcDbEntity>::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus VLT_BEPoint::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                              Adesk::Boolean isPrimary) const {
  // The same rule as in subDeepClone holds when objects are written to another database.
  if (!canElementBeCloned(vlt::elem::ElementCloneContext{&idMap})) {
    clone = nullptr;
    return Acad::eOk;
  }
  if (ms_protExt == nullptr) return Acad::eNotImplementedYet;
  return VLT_CEntity<AcDbEntity>::subWblockClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus VLT_BEPoint::subGetClassID(GUID* pClsid) const {
  return ms_protExt != nullptr ? ms_protExt->getClassID(pClsid) : Acad::eNotApplicable;
}

// The host's audit of the point (its references among it) comes first.
Acad::ErrorStatus VLT_BEPoint::audit(AcDbAuditInfo* info) {
  const Acad::ErrorStatus es = VLT_CEntity<AcDbEntity>::audit(info);
  // With the extension present its status is returned; the base class's status counts only without
  // it.
  return ms_protExt != nullptr ? ms_protExt->audit(this, info) : es;
}

}  // namespace vlt::be
