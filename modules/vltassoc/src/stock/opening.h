#pragma once
// How the stock actions open objects: through the evaluation context's
// transaction manager, erased objects not opened, a locked layer unlocked;
// null when the open fails, for a proxy and for another class.
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"

#include "db/dbid.h"

namespace vlt::assoc::arx {

template <class T>
T* openAs(VLT_DOZTransactionManager& tm, const AcDbObjectId& id, AcDb::OpenMode mode) {
  if (id.isNull()) return nullptr;
  AcDbObject* object = nullptr;
  if (tm.getObject(object, id, mode, false, true) != Acad::eOk || object == nullptr) return nullptr;
  if (object->isAProxy()) return nullptr;
  return dynamic_cast<T*>(object);
}

}  // namespace vlt::assoc::arx
