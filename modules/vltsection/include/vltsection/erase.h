#pragma once
// The erase pattern the section classes share: during the host's undo or
// redo a class with the undo check does nothing and answers eOk; otherwise
// the write check, the host's base erase (a failure answered as it is) and
// the erase notice of the class extension when one is registered.
#include "db/dbentity.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/guard.h"
#include "vltsection/protext.h"

namespace vlt::ck {

enum class UndoCheck { No, Yes };

// `baseErase` runs the host's base erase of the entity.
template <class BaseErase>
Acad::ErrorStatus eraseWithNotice(AcDbEntity& entity, Adesk::Boolean erasing, UndoCheck undo,
                                  VLT_CKclassProtExt* ext, BaseErase&& baseErase) {
  if (undo == UndoCheck::Yes && VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  entity.assertWriteEnabled();
  const Acad::ErrorStatus es = baseErase();
  if (es != Acad::eOk) return es;
  if (ext != nullptr) ext->onErase(&entity, erasing != 0);
  return Acad::eOk;
}

}  // namespace vlt::ck

// subErase of CLASS on BASE through the pattern, shielded (eNotApplicable).
#define VLT_CK_DEFINE_ERASE(CLASS, BASE, UNDO)                                                      \
  Acad::ErrorStatus CLASS::subErase(Adesk::Boolean erasing) {                                       \
    return vlt::kit::shielded(Acad::eNotApplicable, [&] {                                           \
      return vlt::ck::eraseWithNotice(*this, erasing, vlt::ck::UndoCheck::UNDO, getProtExt(),       \
                                      [&] { return BASE::subErase(erasing); });                     \
    });                                                                                             \
  }
