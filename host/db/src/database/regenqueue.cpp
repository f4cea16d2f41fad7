// The entities a drawing draws anew at its next regeneration.
#include "database/dbinternal.h"
#include "db/dbdatabase.h"
#include "db/dbmain.h"

#include <algorithm>
#include <utility>

Acad::ErrorStatus acdbQueueForRegen(const AcDbObjectId* ids, int count) {
  // Null ids are accepted with a count of 0.
  if (count < 0 || (ids == nullptr && count > 0)) return Acad::eInvalidInput;
  for (int i = 0; i < count; ++i) {
    const AcDbObjectId& id = ids[i];
    AcDbDatabase* db = id.isNull() ? nullptr : id.database();
    // A null id is skipped and the rest still queued; the ids may belong to several databases.
    if (db == nullptr) continue;
    std::vector<AcDbObjectId>& queue = db->impl().regenQueue;
    if (std::find(queue.begin(), queue.end(), id) == queue.end()) queue.push_back(id);
  }
  return Acad::eOk;
}

namespace vlt::db {

// Leaves the queue empty, so a queued id is handed out once.
std::vector<AcDbObjectId> takeRegenQueue(AcDbDatabase& db) { return std::exchange(db.impl().regenQueue, {}); }

}  // namespace vlt::db
