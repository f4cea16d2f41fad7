#pragma once
// The head every FE class's own record shares: its subclass marker, a 16-bit
// version word (a 90 group in DXF) with the module's version notice, DXF
// read by position, failed binary reads reported and passed over.
#include "vltmodulekit/record.h"

namespace vlt::fe::detail {

template <class T>
vlt::kit::Record<T>& feRecordHead(vlt::kit::Record<T>& r, const wchar_t* subclass, int version) {
  using vlt::kit::Item;
  r.subclass(subclass)
      .version(Item::UInt16, version, {90, Item::Int32})
      .warnAs(L"VLTPLFE.ARX")
      .dxfForm(vlt::kit::DxfForm::ByPosition)
      .lenient();
  return r;
}

}  // namespace vlt::fe::detail
