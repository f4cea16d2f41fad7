#pragma once
// The forms of older layouts inside a record: fields held only in records of
// a span of versions (or where the fields read before them say so), what
// older records set at a place, and an item of any kind that older records
// held and that is read over.
#include "vltmodulekit/fields/core.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace vlt::kit {

// These forms as a layer of Fields<T> (fields.h) over `Base`, the layers
// below it and the fields' core (core.h).
template <class Base>
class SpanForms : public Base {
 public:
  using T = typename Base::Object;

  // Fields of the object that only records from version `since` below
  // `before` hold at this place (an older layout's), described by
  // `describe` on the object's own description: read in such records only
  // (their own `since` inside the span as usual), never written nor listed.
  Fields<T>& heldIn(const wchar_t* name, int since, int before, const std::function<void(Fields<T>&)>& describe) {
    return heldWhen(
        name, [since, before](const T&, int version) { return version >= since && version < before; }, describe);
  }
  // ... in records below `before`.
  Fields<T>& heldBelow(const wchar_t* name, int before, const std::function<void(Fields<T>&)>& describe) {
    return heldIn(name, INT_MIN, before, describe);
  }
  // ... in records where `held(object, version)` answers true when the
  // reader comes to them (a version, or a value read before them).
  Fields<T>& heldWhen(const wchar_t* name, std::function<bool(const T&, int version)> held,
                      const std::function<void(Fields<T>&)>& describe) {
    auto sub = std::make_shared<Fields<T>>();
    describe(*sub);
    Field<T> f;
    f.name = name;
    // The span's own fields report what fails inside it.
    f.reportsItself = true;
    f.dwgIn = [held, sub](T& o, DwgRead& in) { return !held(o, in.version) || sub->readDwg(o, in); };
    f.dxfIn = [held, sub](T& o, DxfRead& in) { return !held(o, in.version) || sub->readDxf(o, in, nullptr); };
    fields_.push_back(std::move(f));
    return this->asFields();
  }

  // In records below `before`, `set(object)` at this place, in both formats:
  // what an older layout leaves for the fields after it, or derives from
  // those before it. Nothing is filed.
  Fields<T>& setBelow(const wchar_t* name, int before, std::function<void(T&)> set) {
    Field<T> f;
    f.name = name;
    f.dwgIn = [before, set](T& o, DwgRead& in) {
      if (in.version < before) set(o);
      return true;
    };
    f.dxfIn = [before, set](T& o, DxfRead& in) {
      if (in.version < before) set(o);
      return true;
    };
    fields_.push_back(std::move(f));
    return this->asFields();
  }

  // An item of `item`'s kind (a number, text, point, vector, id or chunk)
  // read over at this place: binary, the item; DXF, the next group under
  // `dxf.code` (by position any group, under the record's rules as their
  // reader skips one). Never written nor listed: a value older layouts held
  // (inside heldIn) that nothing takes any more.
  Fields<T>& readOver(const wchar_t* name, Item item, Group dxf) {
    Field<T> f;
    f.name = name;
    f.code = dxf.code;
    f.dwgIn = [item](T&, DwgRead& in) {
      skipDwg(in.filer, item);
      return true;
    };
    f.dxfIn = [dxf](T&, DxfRead& in) {
      if (in.rules != nullptr) return Base::ruledReader(in, dxf.code).skip();
      resbuf group{};
      return in.next(group, dxf.code);
    };
    fields_.push_back(std::move(f));
    return this->asFields();
  }

 protected:
  using Base::fields_;

  static void skipDwg(AcDbDwgFiler& filer, Item item) {
    switch (item) {
      case Item::String:
      case Item::Utf8String: {
        std::wstring read;
        kit::readDwg(filer, Item::String, read);
        return;
      }
      case Item::Point2d: {
        AcGePoint2d read;
        kit::readDwg(filer, item, read);
        return;
      }
      case Item::Point3d: {
        AcGePoint3d read;
        kit::readDwg(filer, item, read);
        return;
      }
      case Item::Vector2d: {
        AcGeVector2d read;
        kit::readDwg(filer, item, read);
        return;
      }
      case Item::Vector3d: {
        AcGeVector3d read;
        kit::readDwg(filer, item, read);
        return;
      }
      case Item::SoftPointer:
      case Item::HardPointer:
      case Item::SoftOwnership:
      case Item::HardOwnership: {
        AcDbObjectId read;
        kit::readDwg(filer, item, read);
        return;
      }
      default: {
        std::int64_t read = 0;
        kit::readDwg(filer, item, read);
        return;
      }
    }
  }
};

}  // namespace vlt::kit
