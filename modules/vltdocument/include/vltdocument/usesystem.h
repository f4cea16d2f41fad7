#pragma once
// vlt::UseSystem: the analysis system that serves one entity, found through
// the system manager by the store dictionary id, then the store name of the
// entity's database element header, else by its layer name (from its tenth
// character on). A scope object: the system it hands out stays valid only
// until the drawing's systems are rebuilt.
#include "vltdocument/system.h"

#include "core/adesk.h"

class AcDbEntity;

namespace vlt {

// An entity's layer name, owned (freed with the host's buffer release).
class VLT_CSaveLayer {
 public:
  explicit VLT_CSaveLayer(ACHAR* name = nullptr) : m_name(name) {}
  ~VLT_CSaveLayer();
  VLT_CSaveLayer(const VLT_CSaveLayer&) = delete;
  VLT_CSaveLayer& operator=(const VLT_CSaveLayer&) = delete;
  void reset(ACHAR* name);
  // Null when no name was taken.
  const ACHAR* name() const { return m_name; }

 private:
  ACHAR* m_name;
};

class UseSystem {
 public:
  explicit UseSystem(const AcDbEntity* ent);
  ~UseSystem() = default;
  UseSystem(const UseSystem&) = delete;
  UseSystem& operator=(const UseSystem&) = delete;

  explicit operator bool() const { return m_system != nullptr; }
  bool empty() const { return m_system == nullptr; }
  // The system; without one reported, then vlt::Exception ("attempt to
  // dereference 0 pointer").
  vlt::System& get();
  // The system; without one reported, then the same exception as get()
  // (the caller tests first).
  vlt::System& operator*();
  vlt::System* operator->() { return m_system; }
  // The entity's layer name, taken when first asked for (the lookup asks
  // only when the element names no system): the entity stays open while
  // the scope lasts.
  const VLT_CSaveLayer& layer() const;

 private:
  const AcDbEntity* m_entity = nullptr;
  mutable VLT_CSaveLayer m_layer;
  vlt::System* m_system = nullptr;
};

}  // namespace vlt
