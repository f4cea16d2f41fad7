// Change counts of the objects of a database (db/dbchanges.h).
#include "db/dbchanges.h"

#include "objects/dbobjectstate.h"

namespace vlt::db {

namespace {

// Deeper than any ownership the host or a module builds; a damaged file's
// ownership cycle stops here too.
constexpr int kOwnerDepth = 16;

}  // namespace

void noteChange(AcDbStub* stub) {
  if (stub == nullptr) return;
  AcDbDatabase* db = stub->database;
  if (db != nullptr) ++db->impl().objectChanges;
  for (int depth = 0; depth < kOwnerDepth; ++depth) {
    ++stub->changes;
    const AcDbObject* obj = stub->object;
    if (obj == nullptr) return;
    auto* owner = static_cast<AcDbStub*>(ObjectAccess::state(obj)->owner);
    if (owner == nullptr || owner == stub || owner->database != db) return;
    stub = owner;
  }
}

void noteChange(AcDbObject* obj) {
  AcDbObject::State& s = *ObjectAccess::state(obj);
  if (s.stub == nullptr) return;
  if (s.filing == 0) {
    noteChange(s.stub);
    return;
  }
  ++s.stub->changes;
  if (s.stub->database != nullptr) ++s.stub->database->impl().objectChanges;
  s.changedWhileFiling = true;
}

void noteFilingEnd(AcDbObject* obj) {
  AcDbObject::State& s = *ObjectAccess::state(obj);
  if (s.filing > 0 || !s.changedWhileFiling) return;
  s.changedWhileFiling = false;
  noteChange(s.stub);
}

std::uint32_t changeCount(AcDbObjectId id) {
  const auto* stub = static_cast<const AcDbStub*>(id);
  return stub == nullptr ? 0 : stub->changes;
}

std::uint64_t databaseChangeCount(const AcDbDatabase* db) { return db == nullptr ? 0 : db->impl().objectChanges; }

std::uint64_t databaseSerial(const AcDbDatabase* db) { return db == nullptr ? 0 : db->impl().serial; }

ChangeStamp ChangeStamp::of(AcDbObjectId id) {
  const auto* stub = static_cast<const AcDbStub*>(id);
  if (stub == nullptr) return {};
  return {databaseSerial(stub->database), id, stub->changes};
}

}  // namespace vlt::db
