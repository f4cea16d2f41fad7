#pragma once
// Changes to a mesh field (or its style) made while it draws or is compared.
#include "db/dbdatabase.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/meshfield.h"

#include <stdexcept>

namespace vlt::rebar::meshes {

namespace detail {

// Whether an object in a drawing may be opened for write now: outside
// UNDO and REDO, while transactions are allowed.
inline bool mayChangeNow(const AcDbObject& object) {
  return !VLT_DOZTransactionManager::getUndoRedoActive() &&
         VLT_DOZTransactionManager::getTransactionsAllowed(object.database());
}

inline bool outsideDrawing(const AcDbObject& object) {
  return object.objectId().isNull() || object.database() == nullptr;
}

}  // namespace detail

// Runs `change` on `object` opened for write: an object outside a drawing
// is changed as it is; one in a drawing only outside UNDO and REDO, while
// transactions are allowed, through the object a transaction opened for
// write. Answers whether it ran.
template <class Object, class Change>
bool changeOpened(const Object* object, Change&& change) {
  if (object == nullptr) return false;
  if (detail::outsideDrawing(*object)) {
    change(const_cast<Object&>(*object));
    return true;
  }
  if (!detail::mayChangeNow(*object)) return false;
  try {
    VLT_DOZTransactionManager manager(object->database());
    AcDbObject* opened = nullptr;
    if (manager.getObject(opened, object->objectId(), AcDb::kForWrite) != Acad::eOk) return false;
    Object* writable = Object::cast(opened);
    if (writable == nullptr) return false;
    change(*writable);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

// Runs `change` when the field may change now: a field outside a drawing
// (or none) always; one in a drawing under the rules of changeOpened.
// Answers whether it ran.
template <class Change>
bool whileFieldWritable(const AcDbObject* field, Change&& change) {
  if (field == nullptr) {
    change();
    return true;
  }
  return changeOpened(field, [&change](AcDbObject&) { change(); });
}

}  // namespace vlt::rebar::meshes
