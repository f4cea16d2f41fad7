#pragma once
// The head every FE class's own record shares: its subclass marker, its
// version word (16-bit unless the record says otherwise, a 90 group in
// DXF) with the module's version notice, DXF read by position, failed
// binary reads reported and passed over, and a DXF record without the
// class's part answering eBadDxfSequence. A record that differs gives its
// own head's options, or sets what follows the preset after it.
#include "vltmodulekit/record.h"

namespace vlt::fe::detail {

struct FeRecordHead {
  vlt::kit::Item versionItem = vlt::kit::Item::UInt16;
  vlt::kit::DxfForm form = vlt::kit::DxfForm::ByPosition;
  bool lenient = true;
};

template <class T>
vlt::kit::Record<T>& feRecordHead(vlt::kit::Record<T>& r, const wchar_t* subclass, int version,
                                  FeRecordHead head = {}) {
  using vlt::kit::Item;
  r.subclass(subclass)
      .version(head.versionItem, version, {90, Item::Int32})
      .warnAs(L"VLTPLFE.ARX")
      .dxfForm(head.form)
      .missingSubclass(Acad::eBadDxfSequence);
  if (head.lenient) r.lenient();
  return r;
}

}  // namespace vlt::fe::detail
