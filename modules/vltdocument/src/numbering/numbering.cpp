/*
 * Gives objects numbers and finds them by id or by number. acquire fills a new bucket by asking
 * the caller's function about the entities of the model space; later numbers come from allocate or
 * getOrCreateNo. They live in the bucket's memory alone: nothing here writes them to the drawing.
 */
#include "vltdocument/numbering.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "db/dbentity.h"
#include "vlt_assert/status_check.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/guard.h"

#include <map>
#include <set>

namespace vlt::numbering {

// The two directions of one relation, filled together by add. Both keep their first entry for a
// key, so when two ids claim number 5, id2no holds both ids but no2id only the first.
struct NumberingBucket::Impl {
  std::map<AcDbObjectId, int> id2no;
  std::map<int, AcDbObjectId> no2id;
};

namespace {

// May answer null when there are no host services; modelSpaceEntities then gives an empty set.
AcDbDatabase* databaseOrWorking(AcDbDatabase* db) {
  if (db != nullptr) return db;
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  return services != nullptr ? services->workingDatabase() : nullptr;
}

// The entities of the model space of `db` that are there (not erased) and
// open, in id order. A failure ends the walk with what was collected.
std::set<AcDbObjectId> modelSpaceEntities(AcDbDatabase* db) {
  // Kept outside the shielded call, so that the ids gathered before a failure survive it.
  std::set<AcDbObjectId> ids;
  if (db == nullptr) return ids;
  vlt::kit::shieldedVoid([&] {
    VLT_DOZTransactionManager tm(db, false);
    AcDbObject* object = nullptr;
    Acad::ErrorStatus es = tm.getObject(object, db->blockTableId(), AcDb::kForRead, false, true);
    VLT_ASSERT_STATUS(es);
    auto* table = AcDbBlockTable::cast(object);
    if (table == nullptr) return;
    AcDbObjectId modelSpaceId;
    es = table->getAt(ACDB_MODEL_SPACE, modelSpaceId);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) return;
    es = tm.getObject(object, modelSpaceId, AcDb::kForRead, false, true);
    VLT_ASSERT_STATUS(es);
    auto* modelSpace = AcDbBlockTableRecord::cast(object);
    if (modelSpace == nullptr) return;
    AcDbBlockTableRecordIterator* raw = nullptr;
    es = modelSpace->newIterator(raw, true, true);
    VLT_ASSERT_STATUS(es);
    // The iterator belongs to the caller, so it is owned at once and freed on each way out.
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    if (it == nullptr) return;
    for (; !it->done(); it->step(true, true)) {
      AcDbObjectId id;
      if (it->getEntityId(id) != Acad::eOk || id.isNull() || !id.isValid()) continue;
      // An entity can count as erased through its owner without being erased itself, hence the
      // second test.
      if (id.isErased() || id.isEffectivelyErased()) continue;
      AcDbObject* entity = nullptr;
      if (tm.getObject(entity, id, AcDb::kForRead, false, true) != Acad::eOk || entity == nullptr) continue;
      if (entity->isKindOf(AcDbEntity::desc())) ids.insert(id);
    }
  });
  return ids;
}

}  // namespace

NumberingBucket::NumberingBucket() : m_impl(std::make_shared<Impl>()) {}

std::shared_ptr<NumberingBucket> NumberingBucket::acquire(AcDbDatabase* db, const NumberOf& numberOf) {
  std::shared_ptr<NumberingBucket> bucket(new NumberingBucket());
  // The ids come in ascending order, so of two entities with the same number the lower id is the
  // one getIdByNo finds.
  for (const AcDbObjectId& id : modelSpaceEntities(databaseOrWorking(db))) {
    if (const boost::optional<int> no = numberOf(id)) bucket->add(id, *no);
  }
  return bucket;
}

void NumberingBucket::add(const AcDbObjectId& id, int no) {
  m_impl->id2no.emplace(id, no);
  const auto ok = m_impl->no2id.emplace(no, id);
  VLT_ASSERT(ok.second == true)(no);
}

// An id keeps its first number: a second call for it changes nothing and returns false.
bool NumberingBucket::allocate(const AcDbObjectId& id, int no) {
  const auto find_no = m_impl->id2no.find(id);
  VLT_ASSERT(find_no == m_impl->id2no.end())(no);
  if (find_no != m_impl->id2no.end()) return false;
  add(id, no);
  return true;
}

// The result holds a number on both paths; an id not seen before gets the next free one and keeps
// it from then on.
boost::optional<int> NumberingBucket::getOrCreateNo(const AcDbObjectId& id) {
  const auto found = m_impl->id2no.find(id);
  if (found != m_impl->id2no.end()) return found->second;
  const int no = nextFreeNo();
  add(id, no);
  return no;
}

boost::optional<AcDbObjectId> NumberingBucket::getIdByNo(int no) const {
  const auto found = m_impl->no2id.find(no);
  if (found == m_impl->no2id.end()) return boost::none;
  return found->second;
}

// The map is sorted, so its last key is the highest number: 1, 2 and 7 give 8. Gaps are not
// filled, and an empty bucket starts at 1.
int NumberingBucket::nextFreeNo() const { return m_impl->no2id.empty() ? 1 : m_impl->no2id.rbegin()->first + 1; }

}  // namespace vlt::numbering
