#pragma once
// The drawing code acts on: the one an object or id lives in, else (an
// object not yet in a drawing, a null id) the working drawing.
#include "db/dbid.h"
#include "db/dbmain.h"
#include "vltbase/docdata.h"

namespace vlt::base {

inline AcDbDatabase* databaseOf(const AcDbObject* object) {
  AcDbDatabase* db = object != nullptr ? object->database() : nullptr;
  return db != nullptr ? db : detail::workingDatabase();
}

inline AcDbDatabase* databaseOf(const AcDbObjectId& id) {
  AcDbDatabase* db = id.database();
  return db != nullptr ? db : detail::workingDatabase();
}

}  // namespace vlt::base
