#pragma once
// Changes the associative objects make to the objects they hold: each is
// opened for write and closed again, or, where the caller holds it open for
// write (an object just added), changed in that open state.
#include "database/dbinternal.h"
#include "db/dbmain.h"

#include <utility>

namespace vlt::db::assoc {

// Runs change(T&) on the object of `id` when it is a T; its status, or the
// open's (eNotThatKindOfClass for another class).
template <class T, class Change>
Acad::ErrorStatus changeObject(const AcDbObjectId& id, Change&& change, bool openErased = false) {
  AcDbObject* obj = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(obj, id, AcDb::kForWrite, openErased);
  bool opened = es == Acad::eOk;
  if (es == Acad::eWasOpenForWrite) {
    obj = static_cast<AcDbStub*>(id)->object;
    es = Acad::eOk;
  }
  if (es != Acad::eOk) return es;
  T* typed = T::cast(obj);
  es = typed == nullptr ? Acad::eNotThatKindOfClass : std::forward<Change>(change)(*typed);
  if (opened) obj->close();
  return es;
}

// Runs look(const T&) on the object of `id` when it is a T, opened for read
// (or as the caller holds it open for write); false when it is not.
template <class T, class Look>
bool readObject(const AcDbObjectId& id, Look&& look) {
  AcDbObject* obj = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(obj, id, AcDb::kForRead);
  const bool opened = es == Acad::eOk;
  if (es == Acad::eWasOpenForWrite) obj = static_cast<AcDbStub*>(id)->object;
  const T* typed = obj == nullptr ? nullptr : T::cast(obj);
  if (typed != nullptr) std::forward<Look>(look)(*typed);
  if (opened) obj->close();
  return typed != nullptr;
}

// Erases (or unerases) the object of `id` where it is not so already.
Acad::ErrorStatus eraseObject(const AcDbObjectId& id, bool erasing = true);

}  // namespace vlt::db::assoc
