#pragma once
// The forms of older layouts inside a record: fields held only in records of
// a span of versions (or where the fields read before them say so), gated
// as a single field's `since`/`before` is, what older records set at a
// place, and an item of any kind that older records held and that is read
// over.
#include "vltmodulekit/fields/core.h"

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

  // Fields of the object that only an older layout holds at this place,
  // described by `describe` on the object's own description: one field
  // whose readers read them, held as any field is (Field::holds): by
  // records from `since` below `before`, or where `held` answers true when
  // the reader comes to them. They are read in such records only (their own
  // `since` inside the span as usual), never written nor listed; the
  // options after the form (`olderSets`, `before`, ...) are every field's.
  FieldOptions<T, T> heldIn(const wchar_t* name, int since, int before,
                            const std::function<void(Fields<T>&)>& describe) {
    return span(name, describe).since(since).before(before);
  }
  // ... in records below `before`.
  FieldOptions<T, T> heldBelow(const wchar_t* name, int before, const std::function<void(Fields<T>&)>& describe) {
    return span(name, describe).before(before);
  }
  // ... in records where `held(object, version)` answers true when the
  // reader comes to them (a version, or a value read before them).
  FieldOptions<T, T> heldWhen(const wchar_t* name, std::function<bool(const T&, int version)> held,
                              const std::function<void(Fields<T>&)>& describe) {
    return span(name, describe).heldWhen(std::move(held));
  }

  // In records below `before`, `set(object)` at this place, in both formats:
  // what an older layout leaves for the fields after it, or derives from
  // those before it. Nothing is filed: a field held from `before` on that
  // holds nothing, whose readers of older records run `set` (olderSets).
  Fields<T>& setBelow(const wchar_t* name, int before, std::function<void(T&)> set) {
    Field<T> f;
    f.name = name;
    f.since = before;
    f.older = std::move(set);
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

  // The field that reads the fields `describe` gives, wherever it is held.
  FieldOptions<T, T> span(const wchar_t* name, const std::function<void(Fields<T>&)>& describe) {
    auto sub = std::make_shared<Fields<T>>();
    describe(*sub);
    Field<T> f;
    f.name = name;
    // The span's own fields report what fails inside it.
    f.reportsItself = true;
    f.dwgIn = [sub](T& o, DwgRead& in) { return sub->readDwg(o, in); };
    f.dxfIn = [sub](T& o, DxfRead& in) { return sub->readDxf(o, in, nullptr); };
    fields_.push_back(std::move(f));
    return FieldOptions<T, T>(*this, fields_.size() - 1, [](T& o) -> T& { return o; });
  }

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
