#pragma once
// A step object for `custom`: a value the binary record always holds and
// the DXF record only where it differs from its default (or the filer asks
// for defaults), a record without its group reading the default (the
// normal of an entity, 210, default (0, 0, 1)):
//
//   r.custom(L"normal", vlt::kit::defaultedValue<T, AcGeVector3d>(&T::m_normal, Item::Vector3d, 210,
//                                                                 AcGeVector3d::kZAxis));
//
// Binary: the item, read as a field is (a failed read keeps the member).
// DXF: a group of another code is left for the fields after it; one of the
// code whose value does not take fails the filer and ends the record.
#include "acad/resbuf.h"
#include "db/dxffiler.h"
#include "vltmodulekit/fields/field.h"

#include <functional>
#include <string>
#include <utility>

namespace vlt::kit {

template <class T, class M>
struct DefaultedValue {
  M T::*member;
  Item item;
  int code;
  M standard;
  // Whether a value is the default (null: ==).
  std::function<bool(const M&, const M&)> same;

  bool isStandard(const M& value) const { return same ? same(value, standard) : value == standard; }
  void dwgOut(const T& o, AcDbDwgFiler& f) const { writeDwg(f, item, o.*member); }
  void dwgIn(T& o, AcDbDwgFiler& f, int) const { readDwg(f, item, o.*member); }
  void dxfOut(const T& o, AcDbDxfFiler& f) const {
    if (f.includesDefaultValues() || !isStandard(o.*member)) writeDxf(f, Group{code, item}, o.*member);
  }
  bool dxfIn(T& o, AcDbDxfFiler& f, int) const {
    o.*member = standard;
    resbuf group{};
    if (f.readResBuf(&group) != Acad::eOk) return false;
    if (group.restype != code) {
      f.pushBackItem();
      return true;
    }
    if (takeDxf(f, group, o.*member)) return true;
    refuseGroup(f, code);
    return false;
  }
  std::wstring text(const T& o) const { return listingTextOf(o.*member); }
};

template <class T, class M>
DefaultedValue<T, M> defaultedValue(M T::*member, Item item, int code, M standard,
                                    std::function<bool(const M&, const M&)> same = nullptr) {
  return {member, item, code, std::move(standard), std::move(same)};
}

}  // namespace vlt::kit
