/*
 * Keeps a database's read findings in one list, in the order added, each tied to an object id by
 * which they are copied out or removed.
 */
#include "db/dbreadfindings.h"

#include "database/dbinternal.h"

#include <algorithm>

namespace vlt::db {

void addReadFinding(AcDbDatabase& db, AcDbObjectId object, std::wstring text) {
  db.impl().readFindings.push_back({object, std::move(text)});
}

// Refers to the live list, so adding or clearing findings can invalidate iterators into it.
const std::vector<ReadFinding>& readFindings(const AcDbDatabase& db) { return db.impl().readFindings; }

std::vector<ReadFinding> readFindingsOf(const AcDbDatabase& db, AcDbObjectId object) {
  std::vector<ReadFinding> out;
  for (const ReadFinding& f : db.impl().readFindings)
    if (f.object == object) out.push_back(f);
  return out;
}

void clearReadFindings(AcDbDatabase& db, AcDbObjectId object) {
  std::erase_if(db.impl().readFindings, [&](const ReadFinding& f) { return f.object == object; });
}

}  // namespace vlt::db
