// The structural area: its class data and construction, axes, surface
// description, inner loops and SubD mesh, the border rebuilt from the mesh
// points, and the hooks of the segmented curve it overrides.
#include "vltstructelem/bearea.h"

#include "element/clonegate.h"
#include "element/forwarding.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/exceptions.h"
#include "vltdocument/movedelements.h"
#include "vltgeometry/coordinatesystem.h"
#include "vltstructelem/plugins/elementloads.h"
#include "vltstructelem/plugins/general.h"

#include "db/dbmesh.h"
#include "db/dbseqend.h"
#include "db/dbspline.h"
#include "ge/nurbsurface.h"

#include <optional>

// Registers the class with the host under the parent L"VLT_BESegmentedCurve" and the DXF name
// L"VLT_BEAREA". Saved drawings find the class by these strings, so changing one cuts them off
// from it.
ACRX_DEFINE_MEMBERS_EX(vlt::be::VLT_BEArea, L"VLT_BEArea", L"VLT_BESegmentedCurve", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<vlt::be::VLT_BEArea>, L"VLT_BEAREA", L"VLT_OE_LOADER_191")

namespace vlt::be {

// Shared by all areas. While it is null, transforming and erasing end with eNotImplementedYet,
// canBeModified answers false, and audit falls back on the base class's result.
BEAreaPE* VLT_BEArea::ms_protExt = nullptr;

VLT_BEArea::VLT_BEArea() : BEBase(static_cast<AcDbObject&>(*this)) { setFirstSegmentGsMarker(2); }
VLT_BEArea::~VLT_BEArea() = default;

// ---- axes ----

const AcGeMatrix3d& VLT_BEArea::getXform() const {
  assertReadEnabled();
  return m_xform;
}

// A vector multiplied by a matrix ignores the translation part, so the three axis getters depend
// only on rotation and scale. With m_xform turned 90 degrees about Z, localX is (0,1,0) wherever
// the area lies.
AcGeVector3d VLT_BEArea::localX() const { return getXform() * AcGeVector3d::kXAxis; }
AcGeVector3d VLT_BEArea::localY() const { return getXform() * AcGeVector3d::kYAxis; }
AcGeVector3d VLT_BEArea::normal() const { return getXform() * AcGeVector3d::kZAxis; }

namespace {

// Shared path of the axis setters: the connected elements are notified while the old axes still
// hold, then write access is asserted, and the matrix is written back once the change has been
// applied. xform refers to the area's own m_xform. Border and surface are not moved here, unlike
// in subTransformBy.
template <class Change>
void changeAxes(VLT_BEArea& area, AcGeMatrix3d& xform, Change change) {
  notifyConnectedElements(area);
  area.assertWriteEnabled();
  vlt::geom::CoordinateSystem cs(xform);
  change(cs);
  xform = cs.m_matrix;
}

}  // namespace

void VLT_BEArea::setNormal(const AcGeVector3d& z) {
  changeAxes(*this, m_xform, [&](vlt::geom::CoordinateSystem& cs) { cs.setZ(z); });
}
void VLT_BEArea::setLocalX(const AcGeVector3d& x) {
  changeAxes(*this, m_xform, [&](vlt::geom::CoordinateSystem& cs) { cs.setX(x); });
}
void VLT_BEArea::setLocalY(const AcGeVector3d& y) {
  changeAxes(*this, m_xform, [&](vlt::geom::CoordinateSystem& cs) { cs.setY(y); });
}
void VLT_BEArea::setLocalXZ(const AcGeVector3d& x, const AcGeVector3d& z) {
  changeAxes(*this, m_xform, [&](vlt::geom::CoordinateSystem& cs) { cs.fromXZ(x, z); });
}

// Gives none when no centre is found or the area has no segments, so callers must test the result.
// The offset starts as the zero vector, so without the general plug-in the centre itself is
// returned. With centre (10,5,0) and offset (0,2,0) the origin is (10,7,0).
boost::optional<AcGePoint3d> VLT_BEArea::getCSOrigin() const {
  assertReadEnabled();
  const auto [found, centre] = _getCenter();
  if (!found || empty()) return boost::none;
  AcGeVector3d offset;
  if (const BEPlugin_General* general = findPlugin<BEPlugin_General>()) offset = general->getTextAttachmentOffset();
  return centre + offset;
}

// ---- surface ----

int VLT_BEArea::getSurfaceType() const {
  assertReadEnabled();
  return getProperties().getValueNotThrow<int>(PropId_SurfaceType).value_or(ST_PLANAR);
}

// Changes the property alone. The surface data stays as it is, so the setGeometry overloads clear
// or refill it themselves.
void VLT_BEArea::setSurfaceType(int type) {
  assertWriteEnabled();
  setProperties().set(PropId_SurfaceType, type);
}

Adesk::UInt32 VLT_BEArea::getSurfaceMeshM() const {
  assertReadEnabled();
  return m_curvedSurface.mSize;
}
Adesk::UInt32 VLT_BEArea::getSurfaceMeshN() const {
  assertReadEnabled();
  return m_curvedSurface.nSize;
}
// The points are stored row by row: row r, column k is at r * nSize + k. The reference is to the
// area's own array, so a later setGeometry or transform changes what it shows.
const AcGePoint3dArray& VLT_BEArea::getSurfaceMeshPoints() const {
  assertReadEnabled();
  return m_curvedSurface.points;
}
Adesk::UInt32 VLT_BEArea::getPolyMeshType() const {
  assertReadEnabled();
  return m_curvedSurface.polyMeshType;
}
bool VLT_BEArea::hasNurbSurface() const {
  assertReadEnabled();
  return m_curvedSurface.nurbSurface != nullptr;
}
AcDbObjectId VLT_BEArea::getExternalSurfaceId() const {
  assertReadEnabled();
  return m_curvedSurface.externalSurfaceId;
}
bool VLT_BEArea::geometryValid() const {
  assertReadEnabled();
  return m_geometryValid;
}

// Drops what belongs to the previous surface. The mesh points, their sizes and the external
// reference are not touched, so each caller replaces those it needs to.
void VLT_BEArea::clearSurfaceExtras() {
  m_curvedSurface.previewEntity.reset();
  m_curvedSurface.nurbSurface.reset();
  m_curvedSurface.drawables.clear();
}

// Throws when no surface is held, so ask hasNurbSurface first. The external type is accepted as
// well, because setExternalGeometry keeps a surface that was already there. The area holds the
// surface through a shared pointer; the reference must not be used after the surface is replaced,
// which a transform also does.
const AcGeNurbSurface& VLT_BEArea::getNurbSurface() const {
  assertReadEnabled();
  const int type = getSurfaceType();
  VLT_ASSERT(getSurfaceType() == ST_LOOP_ON_NURB_SURFACE || getSurfaceType() == ST_EXTERNAL_SURFACE)(type);
  if (m_curvedSurface.nurbSurface == nullptr) {
    VLT_ASSERT(m_curvedSurface.nurbSurface.get());
    throw vlt::Exception("VLT_BEArea::m_curvedSurface.nurbSurface is not valid");
  }
  return *m_curvedSurface.nurbSurface;
}

namespace {

// The drawing a surface change works in: the area's, else the source's,
// else the working one; none when there is no drawing at all.
AcDbDatabase* surfaceDatabase(const AcDbObject& area, const AcDbObject* source) {
  if (area.database() != nullptr) return area.database();
  if (source != nullptr && source->database() != nullptr) return source->database();
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  return services != nullptr ? services->workingDatabase() : nullptr;
}

// The transaction context of a surface change, for the length of the call.
struct SurfaceTransaction {
  // Without a database no transaction is started and tm stays empty, which open() takes as the
  // sign to use the iterator's own entities.
  explicit SurfaceTransaction(AcDbDatabase* db) {
    if (db != nullptr) tm.emplace(db, false);
  }
  // The vertex under the iterator, opened for read; a mesh outside any
  // drawing hands its own vertices.
  const AcDbObject* open(AcDbObjectIterator& it) {
    const AcDbObjectId id = it.objectId();
    if (id.isNull() || !tm) return it.entity();
    AcDbObject* object = nullptr;
    // A vertex that cannot be opened comes back as null, and the caller skips it.
    return tm->getObject(object, id, AcDb::kForRead) == Acad::eOk ? object : nullptr;
  }
  // Ends with the struct. Vertices opened through it must not be used afterwards, so
  // simpleVertices copies positions rather than keeping pointers.
  std::optional<VLT_DOZTransactionManager> tm;
};

// The positions of the mesh's simple vertices in the iterator's order;
// control and fit vertices are skipped.
AcGePoint3dArray simpleVertices(AcDbObjectIterator& it, SurfaceTransaction& transaction) {
  AcGePoint3dArray points;
  for (it.start(); !it.done(); it.step()) {
    const AcDbObject* object = transaction.open(it);
    // A proxy or failed vertex is left out rather than replaced, so the gap shows in the count: a
    // 3 x 4 mesh with one unreadable vertex yields 11 points, and setGeometry refuses it against
    // 12.
    const auto* vtx = object != nullptr && !object->isAProxy() ? AcDbPolygonMeshVertex::cast(object) : nullptr;
    if (vtx == nullptr) {
      VLT_ASSERT(vtx);
      continue;
    }
    if (vtx->vertexType() == AcDb::k3dSimpleVertex) points.append(vtx->position());
  }
  return points;
}

}  // namespace

// Keeps its own copy, so the caller's surface may change or go away afterwards. The border is not
// rebuilt, in contrast to the mesh overload.
bool VLT_BEArea::setGeometry(const AcGeNurbSurface& surface) {
  assertWriteEnabled();
  SurfaceTransaction transaction(surfaceDatabase(*this, nullptr));
  setSurfaceType(ST_LOOP_ON_NURB_SURFACE);
  clearSurfaceExtras();
  m_curvedSurface.nurbSurface = std::make_shared<AcGeNurbSurface>(surface);
  return true;
}

// The vertices are read before anything changes: a mesh whose simple
// vertices do not fill rows x columns of at least 2 x 2 is reported and
// leaves type, grid and border as they were.
bool VLT_BEArea::setGeometry(const AcDbPolygonMesh& mesh) {
  assertWriteEnabled();
  SurfaceTransaction transaction(surfaceDatabase(*this, &mesh));
  const bool simple = mesh.polyMeshType() == AcDb::kSimpleMesh;
  // A simple mesh is counted by its own M and N; a smoothed one by its surface densities, since
  // its M and N describe the control vertices.
  const auto mSize = static_cast<Adesk::UInt32>(simple ? mesh.mSize() : mesh.mSurfaceDensity());
  const auto nSize = static_cast<Adesk::UInt32>(simple ? mesh.nSize() : mesh.nSurfaceDensity());
  std::unique_ptr<AcDbObjectIterator> vtxIt(mesh.vertexIterator());
  // Without an iterator the area still becomes a polymesh with the sizes read but no points. The
  // border is left alone, and the result is false.
  if (vtxIt == nullptr) {
    setSurfaceType(ST_POLYMESH);
    clearSurfaceExtras();
    m_curvedSurface.points.setLogicalLength(0);
    m_curvedSurface.polyMeshType = static_cast<Adesk::UInt32>(mesh.polyMeshType());
    m_curvedSurface.mSize = mSize;
    m_curvedSurface.nSize = nSize;
    VLT_ASSERT(vtxIt.get());
    return false;
  }
  AcGePoint3dArray points = simpleVertices(*vtxIt, transaction);
  const auto length = static_cast<std::uint64_t>(points.length());
  // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits and then match an empty
  // point list.
  const std::uint64_t product = static_cast<std::uint64_t>(mSize) * nSize;
  // The count alone is not enough: a 1 x 5 mesh has its 5 points, but its first and last row are
  // the same, so no loop can be formed.
  if (length != product || mSize < 2 || nSize < 2) {
    // Named as the grid's own check, with the counts read.
    vlt::smartassert::SmartAssert("m_curvedSurface.points.length() == mSize*nSize")
        .setFileContext(__FILE__, __LINE__)
        .addValue(length, "m_curvedSurface.points.length()")
        .addValue(product, "mSize*nSize")
        .addValue(nSize, "nSize")
        .addValue(mSize, "mSize")
        .error("the mesh's simple vertices do not fill a grid of at least 2 x 2: the surface is kept");
    return false;
  }
  setSurfaceType(ST_POLYMESH);
  clearSurfaceExtras();
  m_curvedSurface.polyMeshType = static_cast<Adesk::UInt32>(mesh.polyMeshType());
  m_curvedSurface.mSize = mSize;
  m_curvedSurface.nSize = nSize;
  // Points and both sizes must be in place before the border is rebuilt, as the rebuild reads them
  // from the members.
  m_curvedSurface.points = std::move(points);
  rebuildBorderFromMesh();
  return true;
}

// Only the type and the reference: a surface handed over before (the
// reference action's transfer) stays with the area.
bool VLT_BEArea::setExternalGeometry(const AcDbObjectId& id) {
  assertWriteEnabled();
  setSurfaceType(ST_EXTERNAL_SURFACE);
  m_curvedSurface.externalSurfaceId = id;
  return !id.isNull();
}

// Replaces the border by four splines through the outer rows and columns of the grid. It checks
// the sizes itself because it also runs after a transform; on a mismatch the old border stays.
void VLT_BEArea::rebuildBorderFromMesh() {
  assertWriteEnabled();
  const Adesk::UInt32 m = m_curvedSurface.mSize, n = m_curvedSurface.nSize;
  const auto count = static_cast<std::uint64_t>(m_curvedSurface.points.length());
  if (m < 2 || n < 2 || count != static_cast<std::uint64_t>(m) * n) {
    VLT_ASSERT(m >= 2 && n >= 2 && count == static_cast<std::uint64_t>(m) * n)(m)(n)(count)
        .error("mesh points do not fill the mesh: the border is kept");
    return;
  }
  const AcGePoint3dArray& p = m_curvedSurface.points;
  AcGePoint3dArray a, b, c, d;
  for (Adesk::UInt32 r = 0; r < m; ++r) {
    // In a 3 x 4 grid, a takes indices 0, 4, 8 and b takes 3, 7, 11, while c takes 0 to 3 and d
    // takes 8 to 11. Neighbouring sides share a corner point exactly, which lets them join.
    a.append(p[static_cast<int>(r * n)]);
    b.append(p[static_cast<int>(r * n + n - 1)]);
  }
  for (Adesk::UInt32 k = 0; k < n; ++k) {
    c.append(p[static_cast<int>(k)]);
    d.append(p[static_cast<int>((m - 1) * n + k)]);
  }
  // The sides are already collected, so the old border can go. The order a, c, b, d makes each new
  // side touch an end of the chain built so far: c meets a at index 0, b meets c at n - 1, and d
  // closes the loop.
  clear();
  for (const AcGePoint3dArray* side : {&a, &c, &b, &d})
    appendAtStartOrEnd(createSegment(std::make_shared<AcDbSpline>(*side, 4, 0.0)));
  m_curvedSurface.drawables.clear();
  // Clearing checked the empty loop; the new border is checked again.
  checkGeometry();
}

// ---- inner loops ----

void VLT_BEArea::addInnerLoop(std::shared_ptr<VLT_BEArea> loop) {
  assertWriteEnabled();
  if (loop == nullptr || loop->empty()) {
    VLT_ASSERT(!"!loop->empty()");
    return;
  }
  m_innerLoops.push_back(std::move(loop));
}

unsigned VLT_BEArea::numInnerLoops() const {
  assertReadEnabled();
  return static_cast<unsigned>(m_innerLoops.size());
}

// Indices run from 0 to numInnerLoops() - 1; beyond that the result is null, which callers must
// expect.
std::shared_ptr<VLT_BEArea> VLT_BEArea::getInnerLoop(unsigned idx) const {
  assertReadEnabled();
  if (idx >= m_innerLoops.size()) {
    const std::size_t size = m_innerLoops.size();
    VLT_ASSERT(idx < m_innerLoops.size())(idx)(size);
    return nullptr;
  }
  return m_innerLoops[idx];
}

// ---- SubD mesh ----

void VLT_BEArea::setVeltMSHC(AcDbSubDMesh* mesh) {
  assertWriteEnabled();
  m_subDMesh.reset(mesh);
  recordGraphicsModified(true);
}

// ---- hooks ----

bool VLT_BEArea::isReversible() const { return false; }
// Inner loops only make sense inside a border, so they go when it is cleared.
void VLT_BEArea::onClear() { m_innerLoops.clear(); }

// Takes over only the surface type, not the surface data. A source that is no area, or null,
// leaves the type as it was.
void VLT_BEArea::onGeometryCopied(const vlt::geom::VLT_SegmentedCurve* source) {
  if (const auto* area = VLT_BEArea::cast(source)) setSurfaceType(area->getSurfaceType());
  onGeometryChanged();
}

void VLT_BEArea::onPreTransform(AcGeMatrix3d&) {}

// The plug-ins may adjust the matrix; the adjusted one moves the area's
// axes, its border and its surface alike. An area whose border may not be
// moved keeps its axes and surface too, so that they stay with the border.
Acad::ErrorStatus VLT_BEArea::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  if (ms_protExt == nullptr) return Acad::eNotImplementedYet;
  if (!canBeModified()) return Acad::eNotApplicable;
  AcGeMatrix3d matrix = xform;
  triggerOnPreTransform(matrix);
  m_xform = matrix * m_xform;
  const Acad::ErrorStatus es = VLT_BESegmentedCurve::subTransformBy(matrix);
  const int type = getSurfaceType();
  if (type == ST_POLYMESH && !m_curvedSurface.points.isEmpty()) {
    for (AcGePoint3d& p : m_curvedSurface.points) p.transformBy(matrix);
    rebuildBorderFromMesh();
  } else if (type == ST_LOOP_ON_NURB_SURFACE && m_curvedSurface.nurbSurface != nullptr) {
    // A copy: another holder of the surface keeps it where it was.
    auto moved = std::make_shared<AcGeNurbSurface>(*m_curvedSurface.nurbSurface);
    moved->transformBy(matrix);
    m_curvedSurface.nurbSurface = std::move(moved);
  }
  triggerOnPostTransform(matrix);
  // Only an area in a drawing has an id to record as moved.
  if (database() != nullptr) vlt::MovedElements::instance(database()).add(objectId(), isA());
  return es;
}
void VLT_BEArea::onPreMoveGrips(AcGeVector3d& offset) { triggerOnPreMoveGrips(offset); }
void VLT_BEArea::onWorldDrawForSegment(AcGiWorldDraw*, unsigned, const vlt::geom::VLT_GeomCurve&) {}

// Unset counts as modifiable, so a plain area without the property can be moved. An external
// surface rules it out even when the property is true.
bool VLT_BEArea::canBeModified() const {
  if (ms_protExt == nullptr) return false;
  const bool modifiable = getProperties().getValueNotThrow<bool>(PropId_Modifiable).value_or(true);
  return modifiable && getSurfaceType() != ST_EXTERNAL_SURFACE;
}

// Types 3 to 6, both included, are refused outright; for the others canBeClonedImpl decides.
bool VLT_BEArea::canBeCloned(AcDbIdMapping* mapping) const {
  const int type = getSurfaceType();
  if (type >= 3 && type <= 6) return false;
  return canBeClonedImpl(mapping);
}

void VLT_BEArea::modified(const AcDbObject*) {}

// Null means the copy was refused, so callers must check before using it.
AcRxObject* VLT_BEArea::clone() const {
  return canBeCloned(nullptr) ? VLT_BESegmentedCurve::clone() : nullptr;
}

// The write check is left out while undo or redo runs. The trigger fires before the base class
// erases, and also on unerase, with erasing telling which.
Acad::ErrorStatus VLT_BEArea::subErase(Adesk::Boolean erasing) {
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) acdb_assertWriteEnabled();
  if (ms_protExt == nullptr) return Acad::eNotImplementedYet;
  triggerOnErase(erasing);
  return VLT_BESegmentedCurve::subErase(erasing);
}

// The base class's copy sits in a lambda, so it runs only if gatedClone calls it. Both conditions
// are worked out beforehand, and clone is passed by reference for the result.
Acad::ErrorStatus VLT_BEArea::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                           Adesk::Boolean isPrimary) const {
  return gatedClone(canBeCloned(nullptr), ms_protExt != nullptr, clone,
                    [&] { return VLT_BESegmentedCurve::subDeepClone(owner, clone, idMap, isPrimary); });
}

Acad::ErrorStatus VLT_BEArea::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                             Adesk::Boolean isPrimary) const {
  return gatedClone(canBeCloned(nullptr), ms_protExt != nullptr, clone,
                    [&] { return VLT_BESegmentedCurve::subWblockClone(owner, clone, idMap, isPrimary); });
}

Acad::ErrorStatus VLT_BEArea::subGetClassID(GUID* clsid) const {
  return ms_protExt != nullptr ? ms_protExt->getClassID(*this, clsid) : Acad::eNotApplicable;
}

Acad::ErrorStatus VLT_BEArea::subGetSubentClassId(const AcDbFullSubentPath& path, GUID* clsid) const {
  return ms_protExt != nullptr ? ms_protExt->getSubentClassId(*this, path, clsid) : Acad::eNotApplicable;
}

// The host's audit of the area (its references among it) comes first.
Acad::ErrorStatus VLT_BEArea::audit(AcDbAuditInfo* info) {
  const Acad::ErrorStatus es = VLT_BESegmentedCurve::audit(info);
  return ms_protExt != nullptr ? ms_protExt->audit(*this, info) : es;
}

VLT_BE_FORWARD_HOST_ACCESS(VLT_BEArea)

}  // namespace vlt::be
