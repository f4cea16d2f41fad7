#pragma once
// Objects of a view's drawing opened by id for the length of one operation.
#include "db/dbmain.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"

#include <stdexcept>

namespace vlt::rebar {

// The object `id` of the drawing of `from` opened for read as a T, erased
// objects included; null for a null id, a proxy or another class.
template <class T>
const T* openForRead(const AcDbObject& from, const AcDbObjectId& id) {
  if (id.isNull()) return nullptr;
  try {
    VLT_DOZTransactionManager manager(from.database() != nullptr ? from.database() : id.database());
    return vltGetObject<T>(manager, id, AcDb::kForRead, true);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

// The same opened for write.
template <class T>
T* openForWrite(const AcDbObject& from, const AcDbObjectId& id) {
  if (id.isNull()) return nullptr;
  try {
    VLT_DOZTransactionManager manager(from.database() != nullptr ? from.database() : id.database());
    return vltGetObject<T>(manager, id, AcDb::kForWrite, true);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

}  // namespace vlt::rebar
