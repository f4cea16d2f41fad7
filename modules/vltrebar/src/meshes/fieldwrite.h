#pragma once
// Changes to a mesh field (or its style) made while it draws or is compared.
#include "db/dbdatabase.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/meshfield.h"

#include <stdexcept>

namespace vlt::rebar::meshes {

// Runs `change` when the field may change now: a field outside a drawing
// (or none) always; one in a drawing only outside UNDO and REDO, while
// transactions are allowed, with the field opened for write through a
// transaction. Answers whether it ran.
template <class Change>
bool whileFieldWritable(const AcDbObject* field, Change&& change) {
  if (field == nullptr || field->objectId().isNull() || field->database() == nullptr) {
    change();
    return true;
  }
  if (VLT_DOZTransactionManager::getUndoRedoActive() ||
      !VLT_DOZTransactionManager::getTransactionsAllowed(field->database()))
    return false;
  try {
    VLT_DOZTransactionManager manager(field->database());
    AcDbObject* object = nullptr;
    const Acad::ErrorStatus es = manager.getObject(object, field->objectId(), AcDb::kForWrite);
    if (es != Acad::eOk || object == nullptr) return false;
    change();
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

}  // namespace vlt::rebar::meshes
