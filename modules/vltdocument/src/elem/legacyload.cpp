/*
 * Puts a load into the drawing as an AutoCAD entity and passes the host's calls on to the load's
 * plug-ins. Grip, stretch and transform edits change a copy of the vertices, store it with
 * setVertices and end in geometryMoved, which tells the free load plug-in. That plug-in also
 * decides whether the entity offers points to edit, while an element load plug-in stops it from
 * being cloned on its own.
 */
#include "vltdocument/legacyload.h"

#include "vlt_assert/report.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/genericload.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/acaddraw.h"
#include "vltmodulekit/guard.h"
#include "vltgeometry/gripdraw.h"
#include "vltgeometry/gripmanager.h"
#include "vltgeometry/segmentedcurve.h"

#include "db/dbidmap.h"
#include "rx/rxclass.h"

namespace vlt::elem::legacy {

// Drawings store the DXF name VLT_LOAD to find this class again, so it must not change.
ACRX_DXF_DEFINE_MEMBERS(VLT_Load, AcDbEntity, 31, 7, 0, L"VLT_LOAD", L"VLT_OE_LOADER_191")

LoadPE* VLT_Load::ms_protExt = nullptr;

VLT_Load::VLT_Load() : LoadBase(static_cast<AcDbObject&>(*this)) {}

VLT_Load::~VLT_Load() = default;

// Null when the load has no free load plug-in; the point methods below use that as their test.
FreeLoadBase* VLT_Load::freeLoad() const { return findPlugin<FreeLoadBase>(); }

// Without a free load this does nothing. The plug-in hears of the change first and then updates
// its visualisation geometry.
void VLT_Load::geometryMoved() {
  if (FreeLoadBase* free = freeLoad()) {
    free->onGeometryModified();
    free->onUpdateVisualisationGeometry();
  }
}

// The load draws nothing of its own: its plug-ins draw it (the legacy
// element loads their arrows and texts in viewports), in the drawing's
// analysis system.
Adesk::Boolean VLT_Load::subWorldDraw(AcGiWorldDraw* mode) {
  return vlt::kit::shielded(Adesk::kFalse, [&] {
    vlt::UseSystem system(this);
    // Without an analysis system in use, neither the pre-draw nor the draw event reaches the
    // plug-ins.
    if (mode == nullptr || !system) return Adesk::kFalse;
    vlt::AcadWorldDraw wd(*mode, *this);
    triggerOnPreWorldDraw(*mode);
    triggerOnWorldDraw(wd, *system);
    // kFalse tells AutoCAD to call subViewportDraw for each viewport as well, which plug-ins that
    // draw there depend on.
    return Adesk::kFalse;
  });
}

void VLT_Load::subViewportDraw(AcGiViewportDraw* mode) {
  vlt::kit::shieldedVoid([&] {
    vlt::UseSystem system(this);
    if (mode == nullptr || !system) return;
    vlt::AcadViewportDraw vd(*mode, *this);
    triggerOnPreViewportDraw(*mode);
    triggerOnViewportDraw(vd, *system);
  });
}

Acad::ErrorStatus VLT_Load::subErase(Adesk::Boolean erasing) {
  // While an undo or redo is running, the write check is skipped.
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) assertWriteEnabled();
  // Plug-ins are told before the base class acts, so its result comes too late to hold the event
  // back. Unerasing passes here too, with false.
  triggerOnErase(erasing != 0);
  return AcDbObject::subErase(erasing);
}

Acad::ErrorStatus VLT_Load::audit(AcDbAuditInfo* info) {
  // The extension pointer starts out null, and an audit without one reports no error.
  if (ms_protExt != nullptr) return ms_protExt->audit(this, info);
  return Acad::eOk;
}

// Names no COM class and leaves the caller's GUID untouched.
Acad::ErrorStatus VLT_Load::subGetClassID(GUID*) const { return Acad::eNotImplementedYet; }

namespace {
// A legacy load whose element carries an element load goes with that
// element only; it cannot be cloned on its own.
bool carriesElementLoad(const VLT_Load& load) { return load.findPlugin<ElementLoad>() != nullptr; }
}  // namespace

Acad::ErrorStatus VLT_Load::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                         Adesk::Boolean isPrimary) const {
  // On refusal, clone stays as the caller passed it.
  if (carriesElementLoad(*this)) return Acad::eNotApplicable;
  return AcDbObject::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus VLT_Load::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                           Adesk::Boolean isPrimary) const {
  if (carriesElementLoad(*this)) return Acad::eNotApplicable;
  return AcDbObject::subWblockClone(owner, clone, idMap, isPrimary);
}

void VLT_Load::moveGrip(unsigned index, const AcGeVector3d& offset) {
  assertWriteEnabled(true, true);
  acdb_assertWriteEnabled();
  // The edit is made on a copy so that it takes effect through setVertices. Callers must call
  // geometryMoved themselves, as subMoveGripPointsAt does once for all its grips.
  VertexList vertices = m_vertices;
  // The index was fixed when the grip was made; if the list has become shorter since, no vertex
  // moves.
  if (index < vertices.size()) {
    VLT_ASSERT(vertices[index].posSource == VLT_Load::PS_POINT)(index);
    vertices[index].pt += offset;
  }
  setVertices(vertices);
}

Acad::ErrorStatus VLT_Load::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                             int) const {
  assertReadEnabled();
  if (freeLoad() == nullptr) return Acad::eNotImplementedYet;
  vlt::GripManager::ScopedCreator creator(objectId(), grips);
  for (unsigned i = 0; i < m_vertices.size(); ++i) {
    // The callback runs after this method has returned, so it captures the index by value and
    // works on the entity it is handed instead of on this object.
    const vlt::GripManager::MoveFn move = [i](AcDbEntity* entity, const AcDbObjectId&, void*,
                                              const AcGeVector3d& offset) {
      auto* elem = VLT_Load::cast(entity);
      if (elem == nullptr) {
        VLT_REPORT("elem");
        return;
      }
      elem->moveGrip(i, offset);
    };
    const vlt::GripManager::IconFn icon = [](vlt::VectorIconDraw& draw, AcDbGripOperations::DrawType type) {
      vlt::drawGripPointIcon_GripButton(draw, type, vlt::getReferenceGeometryGripPointColors());
    };
    creator.createPointGrip(m_vertices[i].pt, move, icon, std::wstring(), {}, {});
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_Load::subMoveGripPointsAt(const AcDbVoidPtrArray& appData, const AcGeVector3d& offset, int) {
  assertWriteEnabled();
  AcDbVoidPtrArray mine;
  AcDbVoidPtrArray others;
  vlt::GripManager::instance().filterMyAppData(database(), appData, mine, others);
  vlt::GripManager::instance().onMove(this, mine, offset, {});
  // Called once after all the grips have moved, not once for each.
  geometryMoved();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_Load::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  if (freeLoad() == nullptr) return Acad::eNotImplementedYet;
  // One point for each vertex, in order: subMoveStretchPointsAt relies on point k being vertex k.
  for (const Vertex& v : m_vertices) points.append(v.pt);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_Load::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                              const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& points,
                                              AcDbIntArray&) const {
  // The snap mode plays no part: every vertex of a free load is offered, and other loads return
  // the same refusal as for stretching.
  return subGetStretchPoints(points);
}

Acad::ErrorStatus VLT_Load::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  if (freeLoad() == nullptr) return Acad::eNotImplementedYet;
  if (indices.isEmpty()) return Acad::eOk;
  VertexList vertices = m_vertices;
  for (int k = 0; k < indices.length(); ++k) {
    const int i = indices[k];
    // Indices outside the list are passed over: with three vertices, {0, 3} moves only the first.
    if (i >= 0 && i < static_cast<int>(vertices.size())) vertices[static_cast<std::size_t>(i)].pt += offset;
  }
  setVertices(vertices);
  geometryMoved();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_Load::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  acdb_assertReadEnabled();
  // A load on an element keeps its vertices as they are; only a load without one is transformed
  // here.
  if (m_element.isNull()) {
    VertexList vertices = m_vertices;
    // Only vertices placed by a point of their own move. A shift by (10, 0, 0) takes such a vertex
    // from (1, 2, 0) to (11, 2, 0) and leaves the others alone.
    for (Vertex& v : vertices)
      if (v.posSource == PS_POINT) v.pt.transformBy(xform);
    setVertices(vertices);
    geometryMoved();
  }
  // Stands outside the condition, so a load on an element is redrawn too, though its vertices did
  // not change.
  recordGraphicsModified(true);
  return Acad::eOk;
}

}  // namespace vlt::elem::legacy
