// The carpet area in step with the objects it comes from: the outline and
// basic values of its base slab and the slab's carpet plug-in, staggering
// lengths from partition edges, holes from hole objects and sub-areas from
// reinforcement area objects, or all of these from its display entity in
// drawings of the older kind; the FE-created sub-areas and the concrete
// material from the display entity.
#include "vltcarpet/area.h"

#include "db/dbapserv.h"
#include "db/dbobjptr.h"
#include "ge/matrix2d.h"
#include "ge/matrix3d.h"
#include "ge/tol.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltcarpet/areaspec.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/partitionedgeplugin.h"
#include "vltcarpet/properties.h"
#include "vltcarpet/reinfareaobject.h"
#include "vltcarpet/slabplugin.h"
#include "vltslabparts/edgemodifier.h"
#include "vltslabparts/holeobject.h"
#include "vltslabparts/slabobject.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The key under which the plug-ins are looked up and under which the changes of holes and
// reinforcement areas are asked for.
const wchar_t* const kSyncRolmat = L"ROLMAT";

bool applicationPresent() { return VLT_CROLMAT_ARX_Interface::instance() != nullptr; }

// An object opened for read for the time of one step; a failed open goes
// through the status assertion (an erased object is no failure here: the
// caller asks).
template <class T>
class Opened {
 public:
  // The pointer member closes the object when the Opened goes out of scope. A null id raises no
  // assertion; it merely leaves get() null.
  explicit Opened(const AcDbObjectId& id) : ptr_(id, AcDb::kForRead) {
    const Acad::ErrorStatus es = ptr_.openStatus();
    if (es != Acad::eOk && es != Acad::eWasErased && es != Acad::ePermanentlyErased && id.isValid()) {
      VLT_ASSERT_STATUS(es);
    }
  }
  // Does not check whether the open worked, so callers must test get() or status() first.
  const T* operator->() const { return ptr_.object(); }
  const T* get() const { return ptr_.openStatus() == Acad::eOk ? ptr_.object() : nullptr; }
  Acad::ErrorStatus status() const { return ptr_.openStatus(); }

 private:
  AcDbObjectPointer<T> ptr_;
};

}  // namespace

// An area without a carpet, or whose carpet is not yet in a database, falls back on the working
// database.
AcDbDatabase* VLT_CROLMAT_Area::ownDatabase() const {
  if (const VLT_CROLMAT_Carpet* carpet = getCarpet()) {
    if (AcDbDatabase* db = carpet->database()) return db;
  }
  return acdbHostApplicationServices()->workingDatabase();
}

AcGeMatrix2d VLT_CROLMAT_Area::componentScaling() const {
  const double s = VLT_CROLMAT_Properties::instance(ownDatabase()).scale();
  // At a scale of 50 a length of 5000 becomes 100. A scale of zero or less would spoil the
  // division, so lengths then stay unscaled.
  return s > GL_EPS ? AcGeMatrix2d::scaling(1.0 / s, AcGePoint2d::kOrigin) : AcGeMatrix2d::kIdentity;
}

// ---------------------------------------------------------------------------
// Basic values.

void VLT_CROLMAT_Area::syncBasicReinforcement(const VLT_CROLMAT_AreaSpec*) const {
  // An erased base slab counts as absent; its id stays, so that undoing
  // the erase brings the link back.
  if (m_idBaseAreaObject.isValid() && syncWithSlabObject()) return;
  // Reached without a base slab or with an erased one; any other trouble with the slab makes
  // syncWithSlabObject return true and so keeps this source out.
  if (m_idAreaSpec.isValid()) syncBasicReinforcementOld();
}

// Returns false only for an erased slab. A slab that cannot be opened, or one without the plug-in,
// gives true: the stored data stays and the display entity is not asked.
bool VLT_CROLMAT_Area::syncWithSlabObject() const {
  const AcGeMatrix2d m = componentScaling();
  const Opened<VLT_CSlabObject> slab(m_idBaseAreaObject);
  if (slab.status() == Acad::eWasErased || slab.status() == Acad::ePermanentlyErased) return false;
  if (slab.get() == nullptr) return true;
  const Opened<VLT_CROLMAT_SlabPlugin> plugin(slab->getPlugin(kSyncRolmat));
  if (plugin.get() == nullptr) return true;
  // The plug-in takes its flags as direction first and lower layer second, the reverse of this
  // class's own queries. The outline is replaced whole, so the staggering lengths have to be
  // worked in again afterwards by syncToEdges.
  addArea(&slab->getOffsetPoly(), m, plugin->erfAs(true, false), plugin->erfAs(false, false), plugin->erfAs(true, true),
          plugin->erfAs(false, true), true);
  plugin->getReinfPara(true, true, m_dBasicDiamLowerXsi, m_dBasicDistLowerXsi);
  plugin->getReinfPara(false, true, m_dBasicDiamLowerEta, m_dBasicDistLowerEta);
  plugin->getReinfPara(true, false, m_dBasicDiamUpperXsi, m_dBasicDistUpperXsi);
  plugin->getReinfPara(false, false, m_dBasicDiamUpperEta, m_dBasicDistUpperEta);
  if (applicationPresent()) {
    const VLT_CROLMAT_Carpet* carpet = getCarpet();
    syncToEdges(carpet != nullptr ? carpet->getCoordSystem() : AcGeMatrix3d::kIdentity);
  }
  return true;
}

// Gives each edge covered by an edge modifier that modifier's staggering length, and splits an
// edge that is covered only in part. The tests run in world coordinates, and split points are
// brought back into the carpet's plane.
void VLT_CROLMAT_Area::syncToEdges(const AcGeMatrix3d& carpetToWorld) const {
  const AcGeMatrix3d worldToCarpet = carpetToWorld.inverse();
  AcGeVector3d z = AcGeVector3d::kZAxis;
  z.transformBy(carpetToWorld);
  const auto world = [&](const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0).transformBy(carpetToWorld); };
  const auto local = [&](AcGePoint3d p) {
    p.transformBy(worldToCarpet);
    return AcGePoint2d(p.x, p.y);
  };
  for (const AcDbObjectId& id : VLT_CEdgeModifier::getEdgeModifiers(kSyncRolmat, ownDatabase())) {
    const Opened<VLT_CEdgeModifier> edge(id);
    if (edge.get() == nullptr) continue;
    const Opened<VLT_CROLMAT_PartitionEdgePlugin> plugin(edge->getPlugin(kSyncRolmat));
    if (plugin.get() == nullptr) continue;
    const double s = plugin->staggeringLength();
    std::vector<ControlPoint>& pts = m_vecOfBoundary;
    if (s <= GL_EPS || pts.empty()) continue;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const bool last = i + 1 == pts.size();
      const std::size_t end = last ? 0 : i + 1;
      const AcGePoint3d start = world(pts[i].m_pt);
      const AcGePoint3d stop = world(pts[end].m_pt);
      // The modifier covers the whole edge: only the length is set and no vertex is added.
      if (edge->isOnEdge(start, stop, pts[i].m_dBulge)) {
        pts[i].m_dStaggeringLength = s;
        continue;
      }
      AcGePoint3d a3, b3;
      double before = 0.0, inside = 0.0, after = 0.0;
      if (!edge->isContainedInEdge(start, stop, pts[i].m_dBulge, z, a3, b3, before, inside, after)) continue;
      // Puts a3 at the end nearer the start, so that the new vertices follow the direction of the
      // outline.
      if (b3.distanceTo(start) < a3.distanceTo(start)) std::swap(a3, b3);
      const AcGePoint2d a = local(a3);
      const AcGePoint2d b = local(b3);
      // On an edge from 0 to 10 with a modifier from 3 to 7, the old vertex keeps the piece up to
      // 3, a new one at 3 carries the staggering length, and another at 7 takes the rest with 0.0.
      pts[i].m_dBulge = before;
      std::vector<ControlPoint> added;
      // If the covered part begins at the edge's start there is no piece before it, so the
      // existing vertex takes the length itself.
      if (a.isEqualTo(pts[i].m_pt, AcGeContext::gTol)) {
        pts[i].m_dBulge = inside;
        pts[i].m_dStaggeringLength = s;
      } else {
        added.push_back({a, inside, s});
      }
      if (!b.isEqualTo(pts[end].m_pt, AcGeContext::gTol)) added.push_back({b, after, 0.0});
      if (last) {
        // The closing edge ends at the first vertex: the new ones lead.
        pts.insert(pts.begin(), added.begin(), added.end());
        break;
      }
      pts.insert(pts.begin() + static_cast<std::ptrdiff_t>(i + 1), added.begin(), added.end());
      // Steps over the vertices just added, so that the pieces are not tested against the same
      // modifier again.
      i += added.size();
    }
  }
}

void VLT_CROLMAT_Area::syncBasicReinforcementOld() const {
  // An area with its own FE data keeps its basic values too and takes nothing from the display
  // entity.
  if (!m_idAreaSpec.isValid() || m_bUseOwnFEArea) return;
  const Opened<VLT_CROLMAT_AreaSpec> spec(m_idAreaSpec);
  if (spec.get() == nullptr) return;
  const VLT_CROLMAT_Area& other = spec->area();
  // The display entity holds an area of this same class. If it is this one, the call below would
  // come back here without end.
  if (&other == this) return;
  // The other area may have a base slab of its own, so it is brought up to date before its values
  // are copied.
  other.syncBasicReinforcement();
  m_vecOfBoundary = other.m_vecOfBoundary;
  m_dBasicErfAsUpperXsi = other.m_dBasicErfAsUpperXsi;
  m_dBasicErfAsUpperEta = other.m_dBasicErfAsUpperEta;
  m_dBasicErfAsLowerXsi = other.m_dBasicErfAsLowerXsi;
  m_dBasicErfAsLowerEta = other.m_dBasicErfAsLowerEta;
  m_dBasicDiamUpperXsi = other.m_dBasicDiamUpperXsi;
  m_dBasicDistUpperXsi = other.m_dBasicDistUpperXsi;
  m_dBasicDiamUpperEta = other.m_dBasicDiamUpperEta;
  m_dBasicDistUpperEta = other.m_dBasicDistUpperEta;
  m_dBasicDiamLowerXsi = other.m_dBasicDiamLowerXsi;
  m_dBasicDistLowerXsi = other.m_dBasicDistLowerXsi;
  m_dBasicDiamLowerEta = other.m_dBasicDiamLowerEta;
  m_dBasicDistLowerEta = other.m_dBasicDistLowerEta;
}

// ---------------------------------------------------------------------------
// Holes.

void VLT_CROLMAT_Area::syncHoles() const {
  if (!m_idAreaSpec.isValid()) return;
  const VLT_CROLMAT_Carpet* carpet = getCarpet();
  if (carpet != nullptr && carpet->usesOldAreas()) {
    syncHolesOld();
    return;
  }
  // An area of no carpet takes no holes, and keeps its stamp for when it
  // has one.
  if (!applicationPresent() || carpet == nullptr) return;
  std::vector<AcDbObjectId> ids;
  // A working copy: the member takes the new stamp only when a change is reported. Otherwise the
  // early return keeps both the list and the stamp.
  Adesk::UInt32 stamp = m_ulHoleChangeStamp;
  if (!VLT_CHoleObject::getChangeStatus(kSyncRolmat, ids, stamp, ownDatabase())) return;
  m_ulHoleChangeStamp = stamp;
  const bool upper = !carpet->onLowerLayer();
  const AcGeMatrix2d m = componentScaling();
  m_lstOfHoles.clear();
  for (const AcDbObjectId& id : ids) {
    const Opened<VLT_CHoleObject> hole(id);
    if (hole.get() == nullptr) continue;
    // A hole counts only if it is active on the layer this carpet lies on.
    if (upper ? hole->activeUpper() : hole->activeLower()) addHole(&hole->getOffsetPoly(), m);
  }
}

// Takes the display entity's holes as they are, without asking for a layer.
void VLT_CROLMAT_Area::syncHolesOld() const {
  if (!m_idAreaSpec.isValid()) return;
  const Opened<VLT_CROLMAT_AreaSpec> spec(m_idAreaSpec);
  if (spec.get() == nullptr || &spec->area() == this) return;
  m_lstOfHoles = spec->area().m_lstOfHoles;
}

// ---------------------------------------------------------------------------
// Sub-areas.

bool VLT_CROLMAT_Area::overlaps(const std::vector<ControlPoint>& outline) const {
  if (outline.empty() || m_vecOfBoundary.empty()) return false;
  AcGePoint2d aMin, aMax, bMin, bMax;
  getExtentsInternal(outline, aMin, aMax);
  getExtentsInternal(m_vecOfBoundary, bMin, bMax);
  return !(aMin.x > bMax.x || aMax.x < bMin.x || aMin.y > bMax.y || aMax.y < bMin.y);
}

// The caller must rule out that other is this area, as the loop would append to the list it runs
// over. Earlier FE-created entries have to be gone beforehand, or they would be doubled.
void VLT_CROLMAT_Area::appendOverlappingFEAreas(const VLT_CROLMAT_Area& other) const {
  for (const ReinforcementArea& area : other.m_lstOfAreas) {
    if (area.m_eType == kCreatedByFE && overlaps(area.m_vecOfPoints)) m_lstOfAreas.push_back(area);
  }
}

void VLT_CROLMAT_Area::syncAdditionalReinforcement() const {
  const VLT_CROLMAT_Carpet* carpet = getCarpet();
  if (carpet != nullptr && carpet->usesOldAreas()) {
    if (m_idAreaSpec.isValid()) syncAdditionalReinforcementOld();
    return;
  }
  // Without the carpet application nothing would rebuild the sub-areas:
  // the filed ones stay as they are.
  if (!applicationPresent()) return;
  std::vector<AcDbObjectId> ids;
  unsigned long stamp = m_ulReinfAreaChangeStamp;
  // No reported change leaves the list alone, so descriptors given out earlier stay valid until
  // the next change.
  if (!VLT_CReinfAreaObject::getChangeStatus(kSyncRolmat, ids, stamp, ownDatabase())) return;
  m_ulReinfAreaChangeStamp = static_cast<std::uint32_t>(stamp);
  // On the first rebuild of a legacy area all entries go, because the FE-created ones are fetched
  // again from the display entity at the end. Later, or with FE data of its own, the area keeps
  // those and rebuilds only the rest.
  if (!m_bUseOwnFEArea && m_idAreaSpec.isValid() && m_bLegacySubAreas) {
    m_lstOfAreas.clear();
  } else {
    m_lstOfAreas.remove_if([](const ReinforcementArea& area) { return area.m_eType != kCreatedByFE; });
  }
  const AcGeMatrix2d m = componentScaling();
  for (const AcDbObjectId& id : ids) {
    const Opened<VLT_CReinfAreaObject> object(id);
    if (object.get() == nullptr) continue;
    // An object on the upper layer is no use to a carpet on the lower one, and the reverse. Equal
    // flags mean different layers here, since one says upper and the other lower.
    if (carpet != nullptr && object->upperLayer() == carpet->onLowerLayer()) continue;
    for (bool xsi : {true, false}) {
      // A carpet takes only its own direction; an area without a carpet collects both.
      if (carpet == nullptr || carpet->inXsiDirection() == xsi)
        syncAddReinfLayer(object.get(), object->upperLayer(), xsi, m);
    }
  }
  if (m_idAreaSpec.isValid() && m_bLegacySubAreas) {
    // Cleared before the open, so the handover is tried once even if the display entity cannot be
    // read.
    m_bLegacySubAreas = false;
    const Opened<VLT_CROLMAT_AreaSpec> spec(m_idAreaSpec);
    if (spec.get() == nullptr) return;
    if (!m_bUseOwnFEArea && &spec->area() != this) appendOverlappingFEAreas(spec->area());
  }
}

// Takes the sub-areas over once, while m_bLegacySubAreas is set; later calls return at once and
// leave the list to changes made on this area.
void VLT_CROLMAT_Area::syncAdditionalReinforcementOld() const {
  if (!m_idAreaSpec.isValid() || !m_bLegacySubAreas) return;
  m_bLegacySubAreas = false;
  const Opened<VLT_CROLMAT_AreaSpec> spec(m_idAreaSpec);
  if (spec.get() == nullptr || &spec->area() == this) return;
  if (m_bUseOwnFEArea) {
    // With FE data of its own, the area keeps whatever overlaps its outline. Otherwise the
    // FE-created entries go, as the display entity supplies them below.
    m_lstOfAreas.remove_if([this](const ReinforcementArea& area) { return !overlaps(area.m_vecOfPoints); });
  } else {
    m_lstOfAreas.remove_if([](const ReinforcementArea& area) { return area.m_eType == kCreatedByFE; });
  }
  const std::size_t kept = m_lstOfAreas.size();
  for (const ReinforcementArea& area : spec->area().m_lstOfAreas) {
    if (m_bUseOwnFEArea && area.m_eType == kCreatedByFE) continue;
    if (!overlaps(area.m_vecOfPoints)) continue;
    // Only the entries present before the loop are compared. The end is worked out anew each time,
    // because at first it is the end of the list, and an iterator kept from then would take in the
    // entries appended since.
    const auto keptEnd = std::next(m_lstOfAreas.begin(), static_cast<std::ptrdiff_t>(kept));
    if (std::find(m_lstOfAreas.begin(), keptEnd, area) == keptEnd) m_lstOfAreas.push_back(area);
  }
}

// Turns one direction of a reinforcement object into at most one sub-area. The layer is read from
// the object itself; the unnamed flag is not used.
void VLT_CROLMAT_Area::syncAddReinfLayer(const VLT_CReinfAreaObject* object, bool, bool xsi,
                                         const AcGeMatrix2d& m) const {
  if (!object->isActive(xsi)) return;
  const bool upper = object->upperLayer();
  const AcDbPolyline& outline = object->getAreaPoly();
  int position = -1;
  switch (object->getType(xsi)) {
    case VLT_CReinfAreaObject::kReqAs: {
      double reqAs = 0.0;
      object->getReqAs(xsi, reqAs);
      // The value lands in one of four places: 3.5 on the upper layer in xsi direction gives 3.5,
      // 0, 0, 0.
      position = addArea(&outline, m, upper && xsi ? reqAs : 0.0, upper && !xsi ? reqAs : 0.0,
                         !upper && xsi ? reqAs : 0.0, !upper && !xsi ? reqAs : 0.0, false);
      break;
    }
    case VLT_CReinfAreaObject::kDiamDist: {
      double diameter = 0.0, distance = 0.0;
      object->getDistDiam(xsi, diameter, distance);
      position = addArea(&outline, m, upper, xsi, diameter, distance);
      break;
    }
    case VLT_CReinfAreaObject::kDiamCount: {
      double diameter = 0.0;
      int count = 0;
      object->getDiamCount(xsi, diameter, count);
      position = addAreaInbetween(&outline, m, upper, xsi, diameter, count);
      break;
    }
    default: return;
  }
  // The adders return a list position, by which the new entry is found again to set the two flags;
  // both take part in the equality of sub-areas.
  if (ReinforcementArea* area = position < 0 ? nullptr : subArea(position)) {
    area->m_bAnchorage = object->containsAnchorage(xsi);
    area->m_bExclusive = object->isExclusive(xsi);
  }
}

// The old FE-created sub-areas go before the display entity is opened; if that fails, the area is
// left with none.
void VLT_CROLMAT_Area::copyFEAData() {
  if (m_bUseOwnFEArea) return;
  deleteAreasCreatedByFE();
  const Opened<VLT_CROLMAT_AreaSpec> spec(m_idAreaSpec);
  if (spec.get() == nullptr || &spec->area() == this) return;
  appendOverlappingFEAreas(spec->area());
}

CString VLT_CROLMAT_Area::concreteMaterial() const {
  if (m_idAreaSpec.isValid()) {
    const Opened<VLT_CROLMAT_AreaSpec> spec(m_idAreaSpec);
    // The name is kept in this area as well, so the last known material is still returned when the
    // display entity cannot be opened.
    if (spec.get() != nullptr && &spec->area() != this)
      m_strConcreteMaterial = spec->area().m_strConcreteMaterial;
  }
  return m_strConcreteMaterial;
}
