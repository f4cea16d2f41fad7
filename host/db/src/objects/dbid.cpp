/*
 * Answers questions about an object id through the stub it points to, which holds the object, its
 * database, its handle and the erased flag. A null id has no stub and gets a plain answer such as
 * false, null or an empty handle. Ids are also ordered here, and can be recovered from an integer
 * that once held a stub's address.
 */
#include "db/dbid.h"

#include "database/dbinternal.h"

const AcDbObjectId AcDbObjectId::kNull;

bool AcDbObjectId::isValid() const { return mStub != nullptr && mStub->object != nullptr; }

// The flag is kept in the stub, so this needs neither an open nor a loaded object. A null id does
// not count as erased.
bool AcDbObjectId::isErased() const { return mStub != nullptr && mStub->erased; }

bool AcDbObjectId::isEffectivelyErased() const {
  const AcDbStub* s = mStub;
  // Climbs from owner to owner until one is erased, so an object inside an erased owner counts as
  // erased. The limit of 1000 steps ends the climb if owners form a ring.
  for (int depth = 0; s != nullptr && depth < 1000; ++depth) {
    if (s->erased) return true;
    if (s->object == nullptr) return false;
    s = static_cast<AcDbStub*>(s->object->ownerId());
  }
  return false;
}

bool AcDbObjectId::isResident() const { return isValid(); }

AcDbDatabase* AcDbObjectId::database() const { return mStub == nullptr ? nullptr : mStub->database; }

AcDbHandle AcDbObjectId::handle() const { return mStub == nullptr ? AcDbHandle() : mStub->handle; }

AcRxClass* AcDbObjectId::objectClass() const {
  return (mStub == nullptr || mStub->object == nullptr) ? nullptr : mStub->object->isA();
}

AcDbObjectId& AcDbObjectId::setFromOldId(Adesk::IntDbId oldId) {
  mStub = nullptr;
  // The number may be stale, so the pointer made from it is just compared with the addresses of
  // stubs in live databases and is not followed. If none matches, the id stays null.
  const auto* wanted = reinterpret_cast<const AcDbStub*>(static_cast<Adesk::IntPtr>(oldId));
  if (wanted == nullptr) return *this;
  for (vlt::db::DatabaseImpl* db : vlt::db::liveDatabases()) {
    for (AcDbStub& stub : db->stubs) {
      if (&stub == wanted) {
        mStub = &stub;
        return *this;
      }
    }
  }
  return *this;
}

std::strong_ordering operator<=>(const AcDbObjectId& a, const AcDbObjectId& b) {
  if (a.mStub == b.mStub) return std::strong_ordering::equal;
  // A null id sorts before the others.
  if (a.mStub == nullptr) return std::strong_ordering::less;
  if (b.mStub == nullptr) return std::strong_ordering::greater;
  if (a.mStub->database != b.mStub->database) {
    // compare_three_way gives a total order even for unrelated pointers, which the built-in
    // comparison does not promise. The order of two databases follows their addresses and can
    // differ from run to run.
    return std::compare_three_way()(static_cast<const void*>(a.mStub->database),
                                    static_cast<const void*>(b.mStub->database));
  }
  if (a.mStub->handle != b.mStub->handle) return a.mStub->handle <=> b.mStub->handle;
  // Different stubs with equal handles must not compare as equal, so the address decides last.
  return std::compare_three_way()(static_cast<const void*>(a.mStub), static_cast<const void*>(b.mStub));
}
