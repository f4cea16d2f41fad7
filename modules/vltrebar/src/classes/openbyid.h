#pragma once
// Objects of a view's drawing opened by id for the length of one operation.
#include "db/dbmain.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"

#include <cstddef>
#include <stdexcept>

namespace vlt::rebar {

// Objects opened by id through openForRead and openForWrite on this thread
// so far (a count for tests of how often a drawing opens its objects).
inline thread_local std::size_t opensById = 0;

// The object `id` of the drawing of `from` opened for read as a T, erased
// objects included; null for a null id, a proxy or another class.
template <class T>
const T* openForRead(const AcDbObject& from, const AcDbObjectId& id) {
  if (id.isNull()) return nullptr;
  ++opensById;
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
  ++opensById;
  try {
    VLT_DOZTransactionManager manager(from.database() != nullptr ? from.database() : id.database());
    return vltGetObject<T>(manager, id, AcDb::kForWrite, true);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

}  // namespace vlt::rebar
