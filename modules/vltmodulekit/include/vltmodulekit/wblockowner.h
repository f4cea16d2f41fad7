#pragma once
// A step of records whose wblock clone carries the object's owner: a hard
// pointer to it, written and read (and passed over) only by a wblock clone
// filer, where the step stands in the record. Used as
// `r.custom(L"wblock owner", vlt::kit::WblockCloneOwner<T>{})`.
#include "db/dbid.h"
#include "db/dwgfiler.h"

namespace vlt::kit {

template <class T>
struct WblockCloneOwner {
  void dwgOut(const T& object, AcDbDwgFiler& filer) const {
    if (filer.filerType() == AcDb::kWblockCloneFiler) filer.writeHardPointerId(object.ownerId());
  }
  // The clone's owner is the one it is added to: what was read goes.
  bool dwgIn(T&, AcDbDwgFiler& filer, int) const {
    if (filer.filerType() != AcDb::kWblockCloneFiler) return true;
    AcDbHardPointerId owner;
    filer.readHardPointerId(&owner);
    return filer.filerStatus() == Acad::eOk;
  }
};

}  // namespace vlt::kit
