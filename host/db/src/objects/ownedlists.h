#pragma once
// The lists of owned ids that symbol tables (their records), blocks (their
// entities), block references (their attributes) and polylines (their
// vertices) keep.
#include "db/dbid.h"
#include "db/dwgfiler.h"

#include <vector>

class AcDbObject;

namespace vlt::db {

// Lists `ids` after those a symbol table or block table record lists
// already, each once; other owners are left as they are. The owner's
// binary record (as undo files it, erased ids too) ends with that list (a
// count and the ids): the list is replaced and the record read back in.
void appendOwnedIds(AcDbObject* owner, const std::vector<AcDbObjectId>& ids);

// The ids of a list as a filer files them: a drawing file leaves out the
// objects that are erased (they are not saved); every other filer keeps
// the whole list.
std::vector<AcDbObjectId> idsToFile(const AcDbDwgFiler* filer, const std::vector<AcDbObjectId>& ids);

}  // namespace vlt::db
