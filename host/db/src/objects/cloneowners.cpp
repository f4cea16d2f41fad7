#include "objects/cloneowners.h"

#include "database/dbinternal.h"
#include "db/dbdict.h"
#include "db/dbidmap.h"

#include <string>

namespace vlt::db {
namespace {

// Owner chains are short; a longer one is a cycle in a damaged drawing.
constexpr int kMostLevels = 64;

// The dictionary that `destParent` holds under the name `sourceParent` gives
// `source`, when it is one of the destination's own.
AcDbObjectId sameNamedDictionary(AcDbObjectId sourceParent, AcDbObjectId source, AcDbObject* destParent,
                                 AcDbDatabase* destDb) {
  auto* from = AcDbDictionary::cast(objectOf(sourceParent));
  auto* to = AcDbDictionary::cast(destParent);
  if (from == nullptr || to == nullptr) return AcDbObjectId::kNull;
  std::wstring name;
  {
    FilingScope scope(from);
    if (from->nameAt(source, name) != Acad::eOk) return AcDbObjectId::kNull;
  }
  AcDbObjectId existing;
  {
    // A copy made in this clone still lists the source's ids until translation.
    FilingScope scope(to);
    if (to->getAt(name.c_str(), existing) != Acad::eOk) return AcDbObjectId::kNull;
  }
  if (existing.database() != destDb || existing.isErased() || AcDbDictionary::cast(objectOf(existing)) == nullptr)
    return AcDbObjectId::kNull;
  return existing;
}

AcDbObject* ownerAtLevel(AcDbObjectId ownerId, AcDbIdMapping& idMap, AcDbDatabase* destDb, int level) {
  if (ownerId.isNull()) return nullptr;
  AcDbIdPair mapped(ownerId, AcDbObjectId::kNull, false);
  if (idMap.compute(mapped)) return objectOf(mapped.value());
  auto* dict = AcDbDictionary::cast(objectOf(ownerId));
  if (dict == nullptr || ownerId.isErased() || ownerId.database() == destDb || level >= kMostLevels) return nullptr;
  const AcDbObjectId parentId = dict->ownerId();
  AcDbObject* parent = ownerAtLevel(parentId, idMap, destDb, level + 1);
  if (parent == nullptr) return nullptr;
  if (const AcDbObjectId existing = sameNamedDictionary(parentId, ownerId, parent, destDb); !existing.isNull()) {
    idMap.assign(AcDbIdPair(ownerId, existing, false));
    return objectOf(existing);
  }
  AcDbObject* copy = nullptr;
  FilingScope scope(dict);
  if (dict->wblockClone(parent, copy, idMap, false) != Acad::eOk || copy == nullptr) return nullptr;
  copy->close();
  return copy;
}

}  // namespace

AcDbObject* objectOf(AcDbObjectId id) {
  auto* s = static_cast<AcDbStub*>(id);
  return s == nullptr ? nullptr : s->object;
}

AcDbObject* ownerInDestination(AcDbObjectId ownerId, AcDbIdMapping& idMap, AcDbDatabase* destDb) {
  return ownerAtLevel(ownerId, idMap, destDb, 0);
}

}  // namespace vlt::db
