#pragma once
// The class id of an automation wrapper kept by a class: a copy owned by the
// class, replaced by each setClsid and released by a null one. The class's
// subGetClassID does not consult it.
#include "com/guid.h"

#include <memory>

namespace vlt::ck {

class ClassIdSlot {
 public:
  void set(const GUID* id) { m_id = id != nullptr ? std::make_unique<GUID>(*id) : nullptr; }
  const GUID* get() const { return m_id.get(); }

 private:
  std::unique_ptr<GUID> m_id;
};

}  // namespace vlt::ck

#define VLT_CK_CLSID_SLOT                                                       \
 public:                                                                        \
  static void setClsid(const GUID* id) { ms_clsid.set(id); }                    \
  static const GUID* storedClsid() { return ms_clsid.get(); }                   \
                                                                                \
 protected:                                                                     \
  Acad::ErrorStatus subGetClassID(GUID* id) const override;                     \
                                                                                \
 private:                                                                       \
  static vlt::ck::ClassIdSlot ms_clsid

#define VLT_CK_DEFINE_CLSID_SLOT(CLASS)                                          \
  vlt::ck::ClassIdSlot CLASS::ms_clsid;                                          \
  Acad::ErrorStatus CLASS::subGetClassID(GUID*) const { return Acad::eNotImplementedYet; }
