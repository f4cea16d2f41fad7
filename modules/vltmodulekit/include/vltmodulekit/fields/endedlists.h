#pragma once
// The form of a list ended by a sentinel value: in binary each element's
// item, then the sentinel, no count; in DXF a counted list (the count's
// group, then one group per element). An element the filer would write as
// the sentinel is left out of the binary form, since it would end the list
// there; the DXF form keeps every element.
#include "vltmodulekit/fields/core.h"
#include "vltmodulekit/fields/lists.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace vlt::kit {

// What ends a list: the sentinel value, and which other elements `filer`
// writes as it (null: only the sentinel itself).
template <class E>
struct Sentinel {
  E value{};
  std::function<bool(const E&, const AcDbDwgFiler&)> writtenAs;
};

// The null id ending a list of ids. An invalid id is written as null, and
// so is an erased object's id in a file or wblock-clone filer.
inline Sentinel<AcDbObjectId> nullIdEnd() {
  return {AcDbObjectId::kNull, [](const AcDbObjectId& id, const AcDbDwgFiler& filer) {
            if (!id.isValid()) return true;
            const AcDb::FilerType type = filer.filerType();
            return id.isErased() && (type == AcDb::kFileFiler || type == AcDb::kWblockCloneFiler);
          }};
}

// These forms as a layer of Fields<T> (fields.h) over `Base`, the layers
// below it and the fields' core (core.h).
template <class Base>
class EndedListForms : public Base {
 public:
  using T = typename Base::Object;

  // A list of plain values ended by `end` in binary, counted by `dxfCount`
  // in DXF, each value one `item` and one `dxf` group (a std::vector, the
  // host's AcArray or an ordered set). A binary reader empties the list,
  // then appends values up to the sentinel; a read that fails ends the
  // record, the values before it kept. The DXF reader reads as `list` does.
  template <detail::ListMember L, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, L> endedList(const wchar_t* name, L C::*member, Item item, Sentinel<typename L::value_type> end,
                               Group dxfCount, Group dxf) {
    using E = typename L::value_type;
    auto sub = Base::template valuesOf<E>(item, dxf);
    Field<T> f;
    f.name = name;
    f.code = dxfCount.code;
    f.bytes = kit::leastBytes(item);
    f.dwgOut = [member, item, end](const T& o, AcDbDwgFiler& filer) {
      for (const E& e : o.*member) {
        if (e == end.value || (end.writtenAs && end.writtenAs(e, filer))) continue;
        kit::writeDwg(filer, item, e);
      }
      kit::writeDwg(filer, item, end.value);
    };
    f.dwgIn = [member, item, end](T& o, DwgRead& in) {
      auto& out = o.*member;
      detail::clearList(out);
      for (;;) {
        E e{};
        kit::readDwg(in.filer, item, e);
        if (in.filer.filerStatus() != Acad::eOk) return false;
        if (e == end.value) return true;
        detail::appendTo(out, std::move(e));
      }
    };
    f.dxfOut = [member, dxfCount, sub](const T& o, AcDbDxfFiler& filer) {
      kit::writeDxf(filer, dxfCount, static_cast<std::int64_t>((o.*member).size()));
      for (const E& e : o.*member) sub->writeDxf(e, filer);
    };
    Base::countedDxf(f, Count{item, dxfCount}, [member, sub](T& o, DxfRead& in, std::int64_t n) {
      if (!Base::countSound(in, n)) return false;
      auto& out = o.*member;
      detail::clearList(out);
      for (std::int64_t i = 0; i < n; ++i) {
        E e{};
        if (!sub->readDxf(e, in, nullptr) || in.filer.filerStatus() != Acad::eOk) return false;
        detail::appendTo(out, std::move(e));
      }
      return true;
    });
    f.listed = Base::listedCount(name, member);
    f.references = Base::template elementReferences<E>(member, sub);
    this->fields_.push_back(std::move(f));
    return this->options(member);
  }
};

}  // namespace vlt::kit
