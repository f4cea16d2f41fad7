#pragma once
// The clone rule the structural entities share: an entity that may not be
// cloned gives no clone and eOk; without the editing application's
// extension cloning is not done (eNotImplementedYet); else the host clones.
#include "core/acad_status.h"

class AcDbObject;

namespace vlt::be {

template <class HostClone>
Acad::ErrorStatus gatedClone(bool mayBeCloned, bool hasExtension, AcDbObject*& clone, HostClone&& hostClone) {
  if (!mayBeCloned) {
    clone = nullptr;
    return Acad::eOk;
  }
  if (!hasExtension) return Acad::eNotImplementedYet;
  return hostClone();
}

}  // namespace vlt::be
