// Change counts of the objects of a database (db/dbchanges.h).
#include "db/dbchanges.h"

#include "objects/dbobjectstate.h"

namespace vlt::db {

namespace {

// Deeper than any ownership the host or a module builds; a damaged file's
// ownership cycle stops here too.
constexpr int kOwnerDepth = 16;

// Open for write in any of the ways a caller can change it: a write open,
// a transaction's, an upgrade from notify or the reader's hold of an
// object it places. A class's setter need not check for write, so such an
// object may change at any moment without its count showing it.
bool openForWrite(const AcDbStub* stub) {
  const AcDbObject* obj = stub->object;
  if (obj == nullptr) return false;
  const AcDbObject::State* s = ObjectAccess::held(obj);
  return s != nullptr && (s->writer || s->transactionWrite || s->upgraded > 0 || s->loaderHeld);
}

// Every change of state into a write open passes through noteChange: the
// slot goes on its database's list then.
void listIfWritable(AcDbStub* stub) {
  if (stub->listedWritable || stub->database == nullptr || !openForWrite(stub)) return;
  stub->listedWritable = true;
  stub->database->impl().writable.push_back(stub);
}

// Whether an object of the database is open for write; the closed ones at
// the end of the list leave it.
bool anyOpenForWrite(DatabaseImpl& d) {
  while (!d.writable.empty()) {
    AcDbStub* last = d.writable.back();
    if (openForWrite(last)) return true;
    last->listedWritable = false;
    d.writable.pop_back();
  }
  return false;
}

}  // namespace

bool nothingElseOpenForWrite(DatabaseImpl& d, const AcDbStub* self) {
  // The closed ones at the end leave the list, as anyOpenForWrite leaves it.
  while (!d.writable.empty() && !openForWrite(d.writable.back())) {
    d.writable.back()->listedWritable = false;
    d.writable.pop_back();
  }
  constexpr std::size_t kLookedAt = 8;
  if (d.writable.size() > kLookedAt) return false;
  for (const AcDbStub* stub : d.writable)
    if (stub != self && openForWrite(stub)) return false;
  return true;
}

namespace {

// A look at the counts of an object open for write is a change of it: a
// result kept from it then, or checked against it then, never holds.
AcDbStub* looked(AcDbObjectId id) {
  auto* stub = static_cast<AcDbStub*>(id);
  if (stub != nullptr && openForWrite(stub)) noteChange(stub);
  return stub;
}

}  // namespace

void noteChange(AcDbStub* stub) {
  if (stub == nullptr) return;
  AcDbDatabase* db = stub->database;
  if (db != nullptr) ++db->impl().objectChanges;
  listIfWritable(stub);
  for (int depth = 0; depth < kOwnerDepth; ++depth) {
    ++stub->changes;
    const AcDbObject* obj = stub->object;
    if (obj == nullptr) return;
    auto* owner = static_cast<AcDbStub*>(ObjectAccess::view(obj).owner);
    if (owner == nullptr || owner == stub || owner->database != db) return;
    stub = owner;
  }
}

void noteChange(AcDbObject* obj) {
  if (ObjectAccess::view(obj).stub == nullptr) return;
  AcDbObject::State& s = ObjectAccess::own(obj);
  if (s.filing == 0) {
    noteChange(s.stub);
    return;
  }
  ++s.stub->changes;
  if (s.stub->database != nullptr) ++s.stub->database->impl().objectChanges;
  listIfWritable(s.stub);
  s.changedWhileFiling = true;
}

void noteFilingEnd(AcDbObject* obj) {
  if (ObjectAccess::view(obj).filing > 0 || !ObjectAccess::view(obj).changedWhileFiling) return;
  AcDbObject::State& s = ObjectAccess::own(obj);
  s.changedWhileFiling = false;
  noteChange(s.stub);
}

std::uint32_t changeCount(AcDbObjectId id) {
  const AcDbStub* stub = looked(id);
  return stub == nullptr ? 0 : stub->changes;
}

std::uint64_t databaseChangeCount(const AcDbDatabase* db) {
  if (db == nullptr) return 0;
  DatabaseImpl& d = db->impl();
  if (anyOpenForWrite(d)) ++d.objectChanges;
  return d.objectChanges;
}

std::uint64_t databaseSerial(const AcDbDatabase* db) { return db == nullptr ? 0 : db->impl().serial; }

ChangeStamp ChangeStamp::of(AcDbObjectId id) {
  const AcDbStub* stub = looked(id);
  if (stub == nullptr) return {};
  return {databaseSerial(stub->database), id, stub->changes};
}

}  // namespace vlt::db
