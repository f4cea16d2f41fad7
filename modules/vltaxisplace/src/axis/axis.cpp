// The axis: its class data, the type rule, the links between primary and
// secondary axes, the older association graph and the element hooks.
#include "vltaxisplace/axis.h"

#include "axis/blobs.h"
#include "vlt_assert/report.h"
#include "db/dbents.h"
#include "vltassoc/assocobjectreactor.h"
#include "vltassoc/globalgraphs.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/movedelements.h"
#include "vltgeometry/segmentedcurve.h"

#include <algorithm>

namespace vlt {

// Holds an axis's type, the data that goes with it and its links to other axes. setType gives the
// axis the data block for its type. A secondary axis stores the id of its primary there, while a
// primary stores byte records, and those of kind 104 carry the numbers of its secondaries.
// Sub-curves and erasing depend on s_pe, a pointer shared by the whole class that starts as null,
// so the code tests it before use. After a geometry change the z axis is derived again, except
// while a record is being filed.
ACRX_DEFINE_MEMBERS_EX(VLT_TRASAL_Axis, L"VLT_TRASAL_Axis", L"VLT_BECurve", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<VLT_TRASAL_Axis>, L"VLT_TRASAL_AXIS", L"VLT_OE_LOADER_191")

VLT_TRASAL_Axis::PE* VLT_TRASAL_Axis::s_pe = nullptr;

VLT_TRASAL_Axis::VLT_TRASAL_Axis() = default;
VLT_TRASAL_Axis::~VLT_TRASAL_Axis() = default;

// The access check runs on the owning axis, since this accessor only reaches into that axis's
// data.
AcGeVector3d VLT_TRASAL_Axis::CommonDataAccess::getZAxis() const {
  m_axis.assertReadEnabled();
  return m_data.zAxis;
}
void VLT_TRASAL_Axis::CommonDataAccess::setZAxis(const AcGeVector3d& z) {
  m_axis.assertWriteEnabled();
  m_data.zAxis = z;
}

// A type can be given only while the axis is T_UNKNOWN. To change it, call releaseTypeData first,
// as the filing code does before it applies a stored type.
void VLT_TRASAL_Axis::setType(Type type) {
  assertWriteEnabled();
  // Tested before the refusal below, so naming the current type again is harmless and keeps the
  // filled data block.
  if (type == m_type) return;
  if (m_type != T_UNKNOWN) {
    VLT_REPORT("m_type == T_UNKNOWN").level(::vlt::smartassert::kDefaultLevel, "Cannot switch type of AXIS!");
    return;
  }
  m_type = type;
  // T_UNKNOWN never gets this far: it either equals the current type or is refused above.
  if (type == T_PRIMARY) {
    m_primary_axis_data = std::make_shared<PrimaryAxisData>();
  } else {
    m_secondary_axis_data = std::make_shared<SecondaryAxisData>();
    // Only the secondary branch sets the geometry type; a primary keeps what the member held. When
    // a record is read, the stored geometry type comes after the type and overrides this value.
    m_geometryType = GT_SECONDARY;
  }
}

// Leaves z axis, points, plane and geometry type alone, so a caller that wants a fresh axis must
// reset those itself. No access check is made here.
void VLT_TRASAL_Axis::releaseTypeData() {
  m_type = T_UNKNOWN;
  m_primary_axis_data.reset();
  m_secondary_axis_data.reset();
}

VLT_TRASAL_Axis::Type VLT_TRASAL_Axis::getType() const {
  assertReadEnabled();
  return m_type;
}
bool VLT_TRASAL_Axis::isPrimaryAxis() const {
  assertReadEnabled();
  return m_type == T_PRIMARY;
}
bool VLT_TRASAL_Axis::isSecondaryAxis() const {
  assertReadEnabled();
  return m_type == T_SECONDARY;
}
VLT_TRASAL_Axis::GeometryType VLT_TRASAL_Axis::getGeometryType() const {
  assertReadEnabled();
  return m_geometryType;
}
VLT_TRASAL_Axis::Parametrization VLT_TRASAL_Axis::getParametrizationType() const {
  assertReadEnabled();
  return m_parametrization;
}
const std::optional<AcGePlane>& VLT_TRASAL_Axis::plane() const {
  assertReadEnabled();
  return m_plane;
}
VLT_TRASAL_Axis::CommonDataAccess& VLT_TRASAL_Axis::common() { return m_commonAccess; }
const VLT_TRASAL_Axis::CommonDataAccess& VLT_TRASAL_Axis::common() const { return m_commonAccess; }
const std::vector<adbaxis::GeomPoint>& VLT_TRASAL_Axis::points() const {
  assertReadEnabled();
  return m_common.points;
}

// Null unless the axis is primary and has its data, so test the result. The pointer leads into the
// data block and must not be kept past releaseTypeData.
const std::map<std::string, AcDbObjectId>* VLT_TRASAL_Axis::placements() const {
  assertReadEnabled();
  return m_primary_axis_data ? &m_primary_axis_data->placements : nullptr;
}
// Needs write access even for a lookup, because the caller gets a map it can change.
std::map<std::string, AcDbObjectId>* VLT_TRASAL_Axis::placements() {
  assertWriteEnabled();
  return m_primary_axis_data ? &m_primary_axis_data->placements : nullptr;
}
const vlt::geom::VLT_GeomCurve* VLT_TRASAL_Axis::auxiliaryCurve() const {
  assertReadEnabled();
  return m_primary_axis_data ? &m_primary_axis_data->auxiliaryCurve : nullptr;
}

// ---- primary and secondary links ----

AcDbObjectId VLT_TRASAL_Axis::getPrimaryAxisId() const {
  assertReadEnabled();
  VLT_ASSERT(m_type == T_SECONDARY);
  VLT_ASSERT(m_secondary_axis_data);
  return m_secondary_axis_data ? m_secondary_axis_data->primaryAxisId : AcDbObjectId::kNull;
}

void VLT_TRASAL_Axis::setPrimaryAxisId(const AcDbObjectId& id) {
  assertWriteEnabled();
  VLT_ASSERT(m_type == T_SECONDARY);
  VLT_ASSERT(m_secondary_axis_data);
  if (m_secondary_axis_data) m_secondary_axis_data->primaryAxisId = id;
}

// Lets callers treat both kinds of axis alike: a primary answers with itself, a secondary with the
// axis behind its stored id. The result is null when the secondary data is missing or the id does
// not open. The mode also decides which access this axis itself must have.
VLT_TRASAL_Axis* VLT_TRASAL_Axis::openPrimaryAxis(VLT_DOZTransactionManager& tm, AcDb::OpenMode mode) {
  if (mode == AcDb::kForWrite) {
    assertWriteEnabled();
  } else {
    assertReadEnabled();
  }
  if (m_type == T_PRIMARY) return this;
  VLT_ASSERT(m_secondary_axis_data);
  if (!m_secondary_axis_data) return nullptr;
  VLT_TRASAL_Axis* primary_axis = vltGetObject<VLT_TRASAL_Axis>(tm, m_secondary_axis_data->primaryAxisId, mode);
  VLT_ASSERT(primary_axis);
  return primary_axis;
}

const VLT_TRASAL_Axis* VLT_TRASAL_Axis::openPrimaryAxis(VLT_DOZTransactionManager& tm) const {
  // The cast is sound because the kForRead path changes nothing in this axis, and the result is
  // handed on as const.
  return const_cast<VLT_TRASAL_Axis*>(this)->openPrimaryAxis(tm, AcDb::kForRead);
}

std::set<char> VLT_TRASAL_Axis::enumerateSecondaryAxisIds() const {
  assertReadEnabled();
  std::set<char> ids;
  VLT_ASSERT(m_type == T_PRIMARY);
  if (m_type != T_PRIMARY) return ids;
  VLT_ASSERT(m_primary_axis_data);
  if (!m_primary_axis_data) return ids;
  for (const vlt::Blob& b : m_primary_axis_data->blobs) {
    // A record too short for its kind or its number is passed over.
    if (!axis::hasKind(b, 104)) continue;
    // The number fills bytes 4 to 7, so a record needs at least 8 bytes. One of 7 bytes is
    // reported and skipped, and the loop goes on.
    if (b.size() < 8) {
      VLT_REPORT("b.size() >= 8").addValue(b.size(), "b.size()");
      continue;
    }
    // The low byte of the number is the letter: 66 becomes 'B'. The set drops duplicates and keeps
    // the letters sorted.
    ids.insert(static_cast<char>(axis::int32At(b, 4) & 0xFF));
  }
  return ids;
}

// Works from the primary or from another of its secondaries, since openPrimaryAxis finds the
// primary either way. The result is false only when the primary, its data or the secondary cannot
// be had; a missing number or record still gives true.
bool VLT_TRASAL_Axis::removeSecondaryAxis(const AcDbObjectId& secondaryId, bool erase) {
  assertWriteEnabled();
  VLT_ASSERT(secondaryId != objectId());
  VLT_DOZTransactionManager tm(secondaryId.database());
  VLT_TRASAL_Axis* primary_axis = openPrimaryAxis(tm, AcDb::kForWrite);
  if (!(primary_axis && primary_axis->m_primary_axis_data)) {
    VLT_REPORT("primary_axis && primary_axis->m_primary_axis_data");
    return false;
  }
  const VLT_TRASAL_Axis* secondary = vltGetObject<VLT_TRASAL_Axis>(tm, secondaryId, AcDb::kForRead);
  VLT_ASSERT(secondary);
  if (secondary == nullptr) return false;
  VLT_ASSERT(secondary->isSecondaryAxis());
  const std::optional<int> number = secondary->secondaryAxisId();
  if (number) {
    std::list<vlt::Blob>& blobs = primary_axis->m_primary_axis_data->blobs;
    // The size test must come first, because int32At reads up to byte 7. Only the first matching
    // record is removed.
    const auto found = std::find_if(blobs.begin(), blobs.end(), [&](const vlt::Blob& b) {
      return b.size() >= 8 && axis::hasKind(b, 104) && axis::int32At(b, 4) == *number;
    });
    if (found != blobs.end()) blobs.erase(found);
  } else {
    // A secondary without a number is reported, but an erase that was asked for still goes ahead.
    VLT_REPORT("secondaryId");
  }
  if (erase) {
    // Erased through the secondary axis' own drawing.
    VLT_DOZTransactionManager eraseTm(secondaryId.database(), true);
    // With erase false only the primary's record goes and the entity stays in the drawing.
    if (auto* entity = vltGetObject<AcDbEntity>(eraseTm, secondaryId, AcDb::kForWrite)) entity->erase();
  }
  return true;
}

// ---- the older association graph ----

vlt::AssocGraph& VLT_TRASAL_Axis::refGraph_DEPRECATED() {
  assertWriteEnabled();
  return m_refGraph_DEPRECATED;
}
AcDbObjectId VLT_TRASAL_Axis::refGraphId() const {
  assertReadEnabled();
  return m_refGraphId_DEPRECATED;
}
void VLT_TRASAL_Axis::setRefGraphId(const AcDbObjectId& id) {
  assertWriteEnabled();
  m_refGraphId_DEPRECATED = id;
}

// Opens the reactor that holds the graph, not a graph of its own. The returned pointer belongs to
// that reactor, so use it only while the transaction keeps the reactor open.
vlt::AssocGraph* VLT_TRASAL_Axis::openRefGraph_DEPRECATED(VLT_DOZTransactionManager& tm, AcDb::OpenMode mode) const {
  auto* r = vltGetObject<vlt::VLT_AssocObjectReactor>(tm, m_refGraphId_DEPRECATED, mode);
  VLT_ASSERT(r);
  if (r == nullptr) return nullptr;
  if (mode == AcDb::kForWrite) {
    r->assertWriteEnabled();
  } else {
    r->assertReadEnabled();
  }
  return r->refGraphPtr();
}

bool VLT_TRASAL_Axis::ensurePersistentAssocReactor() {
  assertWriteEnabled();
  // An id that is already set is kept, so the global graph is looked up only for an axis without
  // one.
  if (!m_refGraphId_DEPRECATED.isNull()) return true;
  AcDbDatabase* db = database();
  VLT_ASSERT(db);
  if (db == nullptr) return true;
  VLT_DOZTransactionManager tm(db);
  m_refGraphId_DEPRECATED = vlt::getGlobalAssocGraphObjectId(db, vlt::kGlobalAssocGraph, AcDb::kForWrite, true);
  VLT_ASSERT(!m_refGraphId_DEPRECATED.isNull());
  return true;
}

bool VLT_TRASAL_Axis::hasAssocGraphReactor(const AcDbEntity& entity) {
  for (const AcDbObjectId& id : entity.persistentReactors()) {
    // Reactors of other classes are passed over. The first association reactor decides the answer,
    // and later ones are not looked at.
    if (id.objectClass() == nullptr || !id.objectClass()->isDerivedFrom(vlt::VLT_AssocObjectReactor::desc())) continue;
    return id.isValid() && !id.isErased();
  }
  return false;
}

// Follows the links that lead into the object and returns the first source that is an axis. The id
// stays null when the object has no database, the graph does not open or no axis links to it.
AcDbObjectId VLT_TRASAL_Axis::getAssocParentAxisId(const AcDbObjectId& objectId) {
  AcDbObjectId result;
  AcDbDatabase* db = objectId.database();
  if (db == nullptr) return result;
  VLT_DOZTransactionManager tm(db);
  const vlt::AssocGraph* graph = vlt::openGlobalAssocGraph(db, vlt::kGlobalAssocGraph, AcDb::kForRead, false);
  if (graph == nullptr) return result;
  bool found = false;
  graph->visit_incoming_direct_links(objectId, [&](const AcDbObjectId& from, const AcDbObjectId&, const vlt::AssocGraph::edge_data&) {
    // The visitor returns nothing and so cannot end the walk; the flag turns the remaining calls
    // into no-ops and keeps the first match.
    if (found) return;
    if (from.objectClass() != nullptr && from.objectClass()->isDerivedFrom(desc())) {
      result = from;
      found = true;
    }
  });
  return result;
}

// ---- curves between stations ----

Acad::ErrorStatus VLT_TRASAL_Axis::createSubCurve_3D(double s1, double s2, vlt::geom::VLT_SegmentedCurve& curve) const {
  if (s_pe == nullptr) {
    VLT_REPORT("s_pe");
    return static_cast<Acad::ErrorStatus>(506);
  }
  return s_pe->createSubCurve_3D(this, s1, s2, curve);
}

Acad::ErrorStatus VLT_TRASAL_Axis::createCurve_3D(double, double, vlt::geom::VLT_SegmentedCurve*&) const {
  VLT_REPORT("false");
  return Acad::eNotImplementedYet;
}

// ---- element hooks ----

Acad::ErrorStatus VLT_TRASAL_Axis::subErase(Adesk::Boolean erasing) {
  // Erasing needs s_pe: without it the request is refused before the base class is reached, so the
  // axis stays. onErase runs first and so sees the axis before the base class erases it. Undoing
  // an erase goes straight to the base class.
  if (erasing) {
    if (s_pe == nullptr) return Acad::eNotApplicable;
    s_pe->onErase(this, true);
  }
  return VLT_BECurve::subErase(erasing);
}

void VLT_TRASAL_Axis::onMoved() {
  assertWriteEnabled();
  // The base class goes first, so s_pe is told once the curve has handled the move. Unlike
  // erasing, a move goes through without s_pe.
  VLT_BECurve::onMoved();
  if (s_pe != nullptr) s_pe->onMoved(this);
}

void VLT_TRASAL_Axis::appendElementInfo(vlt::ElementInfoContext& context) const {
  if (s_pe != nullptr) s_pe->appendElementInfo(this, context);
}

void VLT_TRASAL_Axis::onGeometryChanged() {
  // The filers set m_filing for their whole run. Without this return, a geometry change during
  // reading would derive a z axis and register a move from a half-read axis.
  if (m_filing) return;
  VLT_BECurve::onGeometryChanged();
  // Only a general axis takes its z axis from the curve's normal; for the other geometry types the
  // stored vector stands.
  if (m_geometryType == GT_GENERAL) m_common.zAxis = VLT_BECurve::normal();
  // An axis outside a database has no list of moved elements to join.
  if (database() != nullptr && m_geometryType == GT_GENERAL) vlt::MovedElements::instance(database()).add(objectId(), isA());
}

}  // namespace vlt
