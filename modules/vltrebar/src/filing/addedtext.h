#pragma once
// The added label text of bar marks and set-list views, a step of their
// descriptions: records from 500 to 1099 and from 1104 on hold it.
#include "filing/dxfrules.h"
#include "mfc/cstring.h"
#include "vltmodulekit/fields.h"

#include <string>

namespace vlt::rebar {

template <class T>
vlt::kit::Step<T> addedLabelText(CString T::*member) {
  using vlt::kit::Item;
  const auto holds = [](int v) { return (v >= 500 && v < 1100) || v >= 1104; };
  vlt::kit::Step<T> step;
  step.dwgOut = [member](const T& o, AcDbDwgFiler& filer) { vlt::kit::writeDwg(filer, Item::String, o.*member); };
  step.dwgIn = [member, holds](T& o, AcDbDwgFiler& filer, int v) {
    if (holds(v)) vlt::kit::readDwgKeeping(filer, Item::String, o.*member);
  };
  step.dxfOut = [member](const T& o, AcDbDxfFiler& filer) { vlt::kit::writeDxf(filer, {1, Item::String}, o.*member); };
  step.dxfIn = [member, holds](T& o, AcDbDxfFiler& filer, int v) {
    return !holds(v) || vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).text(o.*member);
  };
  step.text = [member](const T& o) { return std::wstring((o.*member).GetString()); };
  return step;
}

}  // namespace vlt::rebar
