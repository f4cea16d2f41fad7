#pragma once
// The "AssocGraphs" dictionary of a drawing and its entries: the action
// network under "global", the global association reactor under "Global1".
#include "db/dbid.h"
#include "db/dbmain.h"

#include <functional>

class AcDbDatabase;

namespace vlt::assoc::arx::detail {

// The id of entry `name`, made with `make` (stored and closed at once) when
// missing and createIfNotExists is set; null otherwise or on failure. The
// checks report under the texts of the callers' layout.
AcDbObjectId assocGraphsEntry(AcDbDatabase* db, const wchar_t* name, AcDb::OpenMode openMode, bool createIfNotExists,
                              const std::function<AcDbObject*()>& make, const char* setAtText,
                              const char* closeText);

}  // namespace vlt::assoc::arx::detail
