#include "objects/ownedlists.h"

#include "database/dbinternal.h"
#include "db/dbsymtb.h"

#include <algorithm>
#include <unordered_set>

namespace vlt::db {

void appendOwnedIds(AcDbObject* owner, const std::vector<AcDbObjectId>& ids) {
  auto* table = AcDbSymbolTable::cast(owner);
  auto* block = AcDbBlockTableRecord::cast(owner);
  if (table == nullptr && block == nullptr) return;
  std::vector<AcDbObjectId> listed = table != nullptr ? table->recordIds() : block->entityIds();
  const std::size_t before = listed.size();
  // An owner listing nothing yet takes ids without repeats as they are (a
  // drawing read from DXF gives its model space every entity at once): a
  // sorted copy tells, in a fraction of a set's room.
  bool taken = false;
  if (before == 0) {
    // Ids of rising handles, as a read gives them, are without repeats
    // (one object, one handle): no sorting to tell.
    const auto notBefore = [](const AcDbObjectId& a, const AcDbObjectId& b) {
      return !(a.handle().value() < b.handle().value());
    };
    if (std::adjacent_find(ids.begin(), ids.end(), notBefore) == ids.end()) {
      taken = true;
    } else {
      std::vector<const AcDbStub*> sorted(ids.begin(), ids.end());
      std::sort(sorted.begin(), sorted.end());
      taken = std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
    }
    if (taken) listed = ids;
  }
  if (!taken) {
    // Looked up by hash: a drawing's model space lists every one of its entities.
    std::unordered_set<const AcDbStub*> seen;
    seen.reserve(listed.size() + ids.size());
    for (const AcDbObjectId& id : listed) seen.insert(id);
    listed.reserve(listed.size() + ids.size());
    for (const AcDbObjectId& id : ids)
      if (seen.insert(id).second) listed.push_back(id);
  }
  if (listed.size() == before) return;
  Snapshot snapshot;
  if (takeSnapshot(owner, AcDb::kUndoFiler, snapshot) != Acad::eOk) return;
  const std::size_t tail = 4 + 4 * before;
  if (snapshot.data.size() < tail || snapshot.references.size() < before) return;
  snapshot.data.resize(snapshot.data.size() - tail);
  snapshot.references.resize(snapshot.references.size() - before);
  // The count and each id's number among the references, four bytes each
  // from the lowest, written into room taken at once.
  std::size_t at = snapshot.data.size();
  snapshot.data.resize(at + 4 + 4 * listed.size());
  std::uint8_t* const bytes = snapshot.data.data();
  auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at++] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  put32(static_cast<std::uint32_t>(listed.size()));
  snapshot.references.reserve(snapshot.references.size() + listed.size());
  for (const AcDbObjectId& id : listed) {
    put32(static_cast<std::uint32_t>(snapshot.references.size()));
    snapshot.references.push_back({vlt::host::ReferenceKind::kHardOwnership, id});
  }
  restoreSnapshot(owner, AcDb::kUndoFiler, snapshot);
}

std::vector<AcDbObjectId> idsToFile(const AcDbDwgFiler* filer, const std::vector<AcDbObjectId>& ids) {
  if (filer->filerType() != AcDb::kFileFiler) return ids;
  std::vector<AcDbObjectId> out;
  out.reserve(ids.size());
  for (const AcDbObjectId& id : ids)
    if (!id.isErased()) out.push_back(id);
  return out;
}

}  // namespace vlt::db
