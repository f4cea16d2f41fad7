#pragma once
// The deep clone of a section object that is never copied: the read check,
// no clone and eOk; a caught exception also gives no clone, answered
// eNotApplicable.
#include "db/dbmain.h"
#include "vltmodulekit/guard.h"

namespace vlt::ck {

inline Acad::ErrorStatus noDeepClone(const AcDbObject& object, AcDbObject*& clone) {
  clone = nullptr;
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    object.assertReadEnabled();
    clone = nullptr;
    return Acad::eOk;
  });
}

}  // namespace vlt::ck
