// Lookup records of secondary scales and multiplied areas, the rescale
// list, and the lookups by position.
#include "vltbase/sscale.h"

#include "acad/resbuf.h"
#include "db/dbapserv.h"
#include "db/dbblockref.h"
#include "db/dbchanges.h"
#include "db/dbextents.h"
#include "db/dbunits.h"
#include "db/dbviewport.h"
#include "vlt_assert/smartassert.h"
#include "setup/setupinternal.h"
#include "vltbase/gl.h"
#include "vltbase/rbutil.h"
#include "vltbase/secscale.h"
#include "vltbase/setupaccess.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/viewportcontain.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

AcDbObjectIdArray VLT_CSScRescaleList::ms_SsToRescale;

namespace {

constexpr double kNoScale = 1e10;
constexpr double kScaleRatioTolerance = 0.0001;

// A viewport's custom scale that gives it a scale of its own: neither 1 nor
// too small to divide by.
bool scalesItsView(double custom) { return !EQUAL(custom, 1.0, GL_EPS) && custom > GL_EPS; }

// The drawing scale over the custom scale: what a viewport's model is drawn at.
double viewportScale(const AcDbViewport& viewport) {
  AcDbDatabase* db = viewport.database();
  return vlt_getDwgScaleFromSetup(db) / viewport.customScale();
}

bool extentsOf(const AcDbEntity& entity, AcGePoint3d& min, AcGePoint3d& max) {
  AcDbExtents box;
  if (entity.getGeomExtents(box) != Acad::eOk || box.isEmpty()) return false;
  min = box.minPoint();
  max = box.maxPoint();
  return true;
}

// The first real of the block reference's scale data.
bool scaleDataOf(const AcDbBlockReference& reference, double& scale) {
  resbuf* data = reference.xData(kVltSecondaryScaleApp);
  if (data == nullptr) return false;
  const resbuf* real = vlt_assoc(data, 1040);
  const bool found = real != nullptr;
  if (found) scale = real->resval.rreal;
  acutRelRb(data);
  return found;
}


}  // namespace

VLT_CSScale::VLT_CSScale(VLT_CSecondaryScale* region) {
  if (region == nullptr) return;
  m_objectId = region->objectId();
  m_blockId = region->blockId();
  m_scale = region->getScaleFactor();
  region->boundingBox(m_min, m_max);
  m_isSecondaryScale = 1;
  m_ownState = true;
}

VLT_CSScale::VLT_CSScale(VLT_CMultiplArea* area) {
  if (area == nullptr) return;
  m_objectId = area->objectId();
  m_blockId = area->blockId();
  m_multiplier = area->getMultiplier();
  area->boundingBox(m_min, m_max);
  m_ownState = true;
}

VLT_CSScale::VLT_CSScale(AcDbObjectId id) {
  if (!id.isValid()) return;
  try {
    VLT_DOZTransactionManager tm(id.database());
    AcDbObject* object = nullptr;
    if (tm.getObject(object, id, AcDb::kForRead) != Acad::eOk || object == nullptr) return;
    if (auto* region = VLT_CSecondaryScale::cast(object)) {
      *this = VLT_CSScale(region);
    } else if (const auto* viewport = AcDbViewport::cast(object)) {
      if (!scalesItsView(viewport->customScale())) return;
      m_objectId = id;
      m_blockId = viewport->blockId();
      m_scale = viewportScale(*viewport);
      extentsOf(*viewport, m_min, m_max);
      m_isSecondaryScale = 1;
    } else if (auto* area = VLT_CMultiplArea::cast(object)) {
      *this = VLT_CSScale(area);
    } else if (const auto* reference = AcDbBlockReference::cast(object)) {
      double scale = 0.0;
      if (!scaleDataOf(*reference, scale)) return;
      m_objectId = id;
      m_blockId = reference->blockId();
      extentsOf(*reference, m_min, m_max);
      m_scale = scale;
      m_isSecondaryScale = 1;
    }
  } catch (const std::exception&) {
    // No scoped access to the candidate's drawing: no record.
    *this = VLT_CSScale();
  }
}

int VLT_CSScale::isPointInside(AcGePoint3d point, const AcDbEntity* entity) const {
  if (entity != nullptr) {
    if (entity->blockId() != m_blockId) return 0;
  } else {
    AcDbHostApplicationServices* services = acdbHostApplicationServices();
    if (services == nullptr || services->activeLayoutBlockTableRecordId() != m_blockId) return 0;
  }
  if (point.x < m_min.x || point.x > m_max.x || point.y < m_min.y || point.y > m_max.y) return 0;
  AcDbEntity* candidate = nullptr;
  if (acdbOpenAcDbEntity(candidate, m_objectId, AcDb::kForRead) != Acad::eOk || candidate == nullptr) return 0;
  int inside = 0;
  if (auto* region = VLT_CSecondaryScale::cast(candidate)) {
    inside = region->isPointInside(point);
  } else if (auto* area = VLT_CMultiplArea::cast(candidate)) {
    inside = area->isPointInside(point);
  } else if (const auto* viewport = AcDbViewport::cast(candidate)) {
    inside = vlt_isPointInsideViewPort(point, viewport);
  } else if (AcDbBlockReference::cast(candidate) != nullptr) {
    inside = 1;
  }
  VLT_ASSERT_STATUS(candidate->close());
  return inside;
}

Acad::ErrorStatus VLT_CSScale::modified() {
  try {
    AcDbEntity* candidate = nullptr;
    const Acad::ErrorStatus es = acdbOpenAcDbEntity(candidate, m_objectId, AcDb::kForRead);
    if (es != Acad::eOk) return es;
    if (auto* region = VLT_CSecondaryScale::cast(candidate)) {
      m_scale = region->getScaleFactor();
      region->boundingBox(m_min, m_max);
      VLT_CSScRescaleList::addToRescaleList(m_objectId);
    } else if (const auto* viewport = AcDbViewport::cast(candidate)) {
      // As the record was made: the drawing scale over the custom scale, no
      // scale of its own at a custom scale of 1.
      m_scale = scalesItsView(viewport->customScale()) ? viewportScale(*viewport) : 0.0;
      extentsOf(*viewport, m_min, m_max);
      VLT_CSScRescaleList::addToRescaleList(m_objectId);
    } else if (auto* area = VLT_CMultiplArea::cast(candidate)) {
      m_multiplier = area->getMultiplier();
      area->boundingBox(m_min, m_max);
    }
    VLT_ASSERT_STATUS(candidate->close());
    return Acad::eOk;
  } catch (...) {
    vlt::base::setup::reportCriticalError();
    return vlt::base::setup::kCaughtException;
  }
}

void VLT_CSScRescaleList::addToRescaleList(const AcDbObjectId& id) {
  if (!ms_SsToRescale.contains(id)) ms_SsToRescale.append(id);
}

void VLT_CSScRescaleList::deleteRescaleList() { ms_SsToRescale.setLogicalLength(0); }

const AcDbObjectIdArray& VLT_CSScRescaleList::getRescaleList() { return ms_SsToRescale; }

namespace {

// The drawing a lookup for the entity walks: the entity's own, the working
// one (null) for no entity or one in no drawing.
AcDbDatabase* lookupDatabase(const AcDbEntity* entity) { return entity != nullptr ? entity->database() : nullptr; }

// An entity owned by no block (one just made, not yet appended) lies in no
// candidate: a candidate holds only entities of its own block, and every
// candidate is an entity of a block. Its lookups answer "no scale" without
// making the records.
bool inNoBlock(const AcDbEntity* entity) { return entity != nullptr && entity->blockId().isNull(); }

AcGePoint3d worldPoint(const double point[3], AcDbDatabase* db) {
  return acdbUcs2Wcs(AcGePoint3d(point[0], point[1], point[2]), db);
}

// The records of a drawing's list of candidates, made once for the lookups
// of one state of it: kept while none of its objects changes (a
// candidate's scale, multiplier or outline, the drawing's set-up, an undo),
// its list holds the same ids (the list is its code's to change without a
// change of the drawing) and its drawing scale, which a viewport's record
// takes in, is the same. Where every record is a region's or an area's,
// whose record is made of the candidate's own state alone, they are kept
// also while other objects of the drawing change (a read adding objects,
// an edit elsewhere) as long as each candidate's own stamp holds.
struct KeptRecords {
  std::uint64_t serial = 0;
  std::uint64_t changes = 0;
  double drawingScale = 0.0;
  AcDbObjectIdArray ids;
  std::vector<VLT_CSScale> records;
  std::vector<vlt::db::ChangeStamp> stamps;  // of the candidates, when each record is of its own state
};

bool stampsHold(const std::vector<vlt::db::ChangeStamp>& stamps, const AcDbObjectIdArray& ids) {
  if (stamps.size() != static_cast<std::size_t>(ids.length())) return false;
  for (int i = 0; i < ids.length(); ++i)
    if (!stamps[static_cast<std::size_t>(i)].holdsFor(ids[i])) return false;
  return true;
}

// The records of `ids`, db's list, in its order; made into `made` where
// none are kept. Kept only when each id gives a record of a candidate of
// db itself (an empty one may come of a passing want of access) and db (or,
// for records of their own states, each candidate) did not change while
// they were made.
const std::vector<VLT_CSScale>& recordsOf(KeptRecords& kept, const AcDbObjectIdArray& ids, AcDbDatabase* db,
                                          double drawingScale, std::vector<VLT_CSScale>& made) {
  const std::uint64_t serial = vlt::db::databaseSerial(db);
  const std::uint64_t changes = vlt::db::databaseChangeCount(db);
  if (db != nullptr && kept.serial == serial && kept.ids == ids &&
      (kept.drawingScale == drawingScale || (std::isnan(kept.drawingScale) && std::isnan(drawingScale)))) {
    if (kept.changes == changes) return kept.records;
    if (!kept.stamps.empty() && stampsHold(kept.stamps, ids)) {
      kept.changes = changes;
      return kept.records;
    }
  }
  bool keepable = db != nullptr;
  bool ownStates = keepable;
  std::vector<vlt::db::ChangeStamp> stamps;
  made.reserve(static_cast<std::size_t>(ids.length()));
  stamps.reserve(static_cast<std::size_t>(ids.length()));
  for (int i = 0; i < ids.length(); ++i) {
    stamps.push_back(vlt::db::ChangeStamp::of(ids[i]));
    made.emplace_back(ids[i]);
    ownStates = ownStates && made.back().isOfItsOwnState();
    keepable = keepable && ids[i].database() == db && made.back().objectId() == ids[i];
  }
  // While an object of db is open for write (one being read, say) its count
  // moves at each look: records of their candidates' own states are kept
  // then by their stamps alone.
  if (!keepable) return made;
  if (vlt::db::databaseChangeCount(db) != changes && !(ownStates && stampsHold(stamps, ids))) return made;
  kept.serial = serial;
  kept.changes = changes;
  kept.drawingScale = drawingScale;
  kept.ids = ids;
  kept.records = std::move(made);
  kept.stamps = ownStates ? std::move(stamps) : std::vector<vlt::db::ChangeStamp>{};
  return kept.records;
}

}  // namespace

int PvmuChkEnt(const double point[3], const AcDbEntity* entity) {
  if (inNoBlock(entity)) return 1;
  AcDbDatabase* db = lookupDatabase(entity);
  const AcGePoint3d w = worldPoint(point, db);
  int result = 1;
  std::vector<VLT_CSScale> made;
  thread_local KeptRecords kept;
  for (const VLT_CSScale& record : recordsOf(kept, get_MultiplList(db), db, 0.0, made))
    if (record.isPointInside(w, entity) == 1) result = record.getMultiplier();
  return result;
}

int PvmuChk(const double point[3]) { return PvmuChkEnt(point, nullptr); }

double vlt_nm_checkEnt(const double point[3], int /*unused*/, const AcDbEntity* entity) {
  if (inNoBlock(entity)) return 1.0;
  AcDbDatabase* db = lookupDatabase(entity);
  const AcGePoint3d w = worldPoint(point, db);
  const double drawingScale = vlt_getDwgScaleFromSetup(db);
  bool found = false;
  double s = 0.0;
  std::vector<VLT_CSScale> made;
  thread_local KeptRecords kept;
  for (const VLT_CSScale& record : recordsOf(kept, get_SecScaleList(db), db, drawingScale, made)) {
    // A scale of 0 is no scale: such a candidate scales nothing.
    if (!(record.nmst() > 0.0)) continue;
    if (record.isPointInside(w, entity) == 1) {
      s = record.nmst();
      found = true;
      break;
    }
  }
  double r = kNoScale;
  if (found) {
    // A drawing without a scale gives no ratio.
    if (drawingScale == 0.0 || !std::isfinite(drawingScale)) return 1.0;
    r = s / drawingScale;
    if (!std::isfinite(r)) return 1.0;
  }
  if (EQUAL(r, 1.0, kScaleRatioTolerance)) r = kNoScale;
  if (EQUAL(r, kNoScale, kScaleRatioTolerance)) r = 1.0;
  return r;
}
