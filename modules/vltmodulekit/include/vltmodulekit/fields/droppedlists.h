#pragma once
// The form of a counted list that older binary records held and later ones
// dropped: read over, never written, listed nor kept.
#include "vltmodulekit/fields/core.h"

#include <cstdint>
#include <string>

namespace vlt::kit {

// These forms as a layer of Fields<T> (fields.h) over `Base`, the layers
// below it and the fields' core (core.h).
template <class Base>
class DroppedListForms : public Base {
 public:
  using T = typename Base::Object;

  // Records from version `since` up to `before` hold, in binary only, a
  // count (`count.item`) and that many items of `item` (numbers, texts or
  // ids), read over. A count below 0 or beyond the data left fails the
  // filer with eInvalidInput and ends the record; an item that fails to
  // read ends it with the filer's status.
  Fields<T>& droppedList(const wchar_t* name, Count count, Item item, int before, int since = 0) {
    Field<T> f;
    f.name = name;
    f.since = since;
    f.before = before;
    f.bytes = kit::leastBytes(count.item);
    f.dwgIn = [count, item](T&, DwgRead& in) {
      std::int64_t n = 0;
      if (!Base::readDwgCount(in, count, kit::leastBytes(item), n)) return false;
      if (in.filer.filerStatus() != Acad::eOk) return false;
      for (std::int64_t i = 0; i < n; ++i) {
        if (!skipItem(in.filer, item)) return false;
      }
      return true;
    };
    this->fields_.push_back(std::move(f));
    return this->asFields();
  }

 private:
  static bool skipItem(AcDbDwgFiler& filer, Item item) {
    switch (item) {
      case Item::String: {
        std::wstring text;
        kit::readDwg(filer, item, text);
        break;
      }
      case Item::SoftPointer:
      case Item::HardPointer:
      case Item::SoftOwnership:
      case Item::HardOwnership: {
        AcDbObjectId id;
        kit::readDwg(filer, item, id);
        break;
      }
      default: {
        std::int64_t value = 0;
        kit::readDwg(filer, item, value);
        break;
      }
    }
    return filer.filerStatus() == Acad::eOk;
  }
};

}  // namespace vlt::kit
