#pragma once
// Frames and layings open one another for read through a scoped transaction
// of a drawing: a failed open, a proxy or an object of another class gives
// null (the object stays open for the drawing's transaction).
#include "db/dbmain.h"
#include "vltbase/transactionmanager.h"

#include <stdexcept>

namespace vlt::rebar::frames {

template <class T>
const T* openForRead(AcDbDatabase* db, AcDbObjectId id, bool openErased) {
  if (id.isNull()) return nullptr;
  if (db == nullptr) db = id.database();
  try {
    VLT_DOZTransactionManager manager(db);
    AcDbObject* object = nullptr;
    if (manager.getObject(object, id, AcDb::kForRead, openErased) != Acad::eOk || object == nullptr) return nullptr;
    return T::cast(object);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

}  // namespace vlt::rebar::frames
