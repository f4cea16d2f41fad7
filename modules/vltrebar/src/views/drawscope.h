#pragma once
// What every view's drawing and query begins with: whether views draw at
// all now, and a transaction on the view's own drawing for the operation.
#include "db/dbmain.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/viewobject.h"

#include <memory>
#include <stdexcept>

namespace vlt::rebar::viewdraw {

// The editor holds drawing back, or a layout export runs.
inline bool drawSuppressed() {
  VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt();
  return (app != nullptr && app->isDrawSuppressed()) || VLT_CViewObject::getExportLayoutIsActive();
}

// A transaction on db for the length of one operation; none for an object
// outside a drawing or when the drawing grants none.
inline std::unique_ptr<VLT_DOZTransactionManager> scopedTransaction(AcDbDatabase* db) {
  if (db == nullptr) return nullptr;
  try {
    return std::make_unique<VLT_DOZTransactionManager>(db);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

}  // namespace vlt::rebar::viewdraw
