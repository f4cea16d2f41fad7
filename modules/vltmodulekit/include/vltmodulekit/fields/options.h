#pragma once
// The options a field takes after its form (FieldOptions): the version it
// is filed from, the format it is filed in, its key/value form and its audit.
#include "vltmodulekit/fields/field.h"
#include "vltmodulekit/hooks.h"
#include "vltmodulekit/items.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vlt::kit {

template <class T>
class FieldsCore;

// The options of the field just added.
template <class T, class M>
class FieldOptions {
 public:
  FieldOptions(FieldsCore<T>& fields, std::size_t index, std::function<M&(T&)> ref)
      : fields_(fields), index_(index), ref_(std::move(ref)) {}

  // Filed from `version` on; readers of older records set `olderValue`.
  FieldOptions& since(int version, M olderValue) {
    Field<T>& f = field();
    f.since = version;
    f.older = [ref = ref_, olderValue](T& object) { ref(object) = olderValue; };
    return *this;
  }
  // Filed from `version` on; readers of older records set what `older`
  // answers for the object (a value derived from its other members).
  FieldOptions& sinceDerived(int version, std::function<M(const T&)> older) {
    Field<T>& f = field();
    f.since = version;
    f.older = [ref = ref_, older = std::move(older)](T& object) { ref(object) = older(object); };
    return *this;
  }
  // Filed from `version` on; readers of older records keep the member.
  FieldOptions& since(int version) {
    Field<T>& f = field();
    f.since = version;
    f.older = nullptr;
    return *this;
  }
  // Held by records below `version` only (a field later records dropped or
  // hold elsewhere): read from them, never written nor listed; readers of
  // later records set what the field's older value or step sets.
  FieldOptions& before(int version) {
    Field<T>& f = field();
    f.before = version;
    f.listed = nullptr;
    return *this;
  }
  // Held, within its versions, only where `held(object, version)` answers
  // true: a reader comes to it with the object as read so far (a value
  // read before it selects the layout), a writer with the object it writes
  // and the version it writes (a field written only while a condition
  // holds). Elsewhere readers run what olderSets gives.
  FieldOptions& heldWhen(std::function<bool(const T&, int version)> held) {
    field().when = std::move(held);
    return *this;
  }
  // A reader of a record that does not hold the field (since, before) runs
  // `step` on the object (a step of a class's own: what such records leave).
  FieldOptions& olderSets(std::function<void(T&)> step) {
    field().older = std::move(step);
    return *this;
  }
  // ... and the DXF reader `step`, where it leaves something else than the
  // binary one does.
  FieldOptions& dxfOlderSets(std::function<void(T&)> step) {
    field().olderDxf = std::move(step);
    return *this;
  }
  // Records older than `version` hold the field in another binary form,
  // read by `read`.
  FieldOptions& olderDwg(int version, std::function<void(T&, AcDbDwgFiler&, int)> read) {
    Field<T>& f = field();
    auto current = std::move(f.dwgIn);
    f.dwgIn = [version, read = std::move(read), current](T& object, DwgRead& in) {
      if (in.version < version) {
        read(object, in.filer, in.version);
        return true;
      }
      return current(object, in);
    };
    return *this;
  }
  // Filed in the DXF record only.
  FieldOptions& dxfOnly() {
    Field<T>& f = field();
    f.dwgOut = nullptr;
    f.dwgIn = nullptr;
    f.bytes = 0;
    return *this;
  }
  // DXF writes the field after the listed groups of the record (a field its
  // DXF form did not hold at first).
  FieldOptions& dxfAfter() {
    field().dxfAfter = true;
    return *this;
  }
  // Filed in the binary record only (its DXF form has no group for it, or
  // holds it elsewhere).
  FieldOptions& binaryOnly() {
    Field<T>& f = field();
    f.dxfOut = nullptr;
    f.dxfIn = nullptr;
    f.dxfTake = nullptr;
    f.code = -1;
    return *this;
  }
  // A failure inside the field (a part's own fields) was reported there:
  // not reported again at the field.
  FieldOptions& reportsItself() {
    field().reportsItself = true;
    return *this;
  }
  // Not listed: the field is listed at its place in the other format (a
  // step the two formats file at different places).
  FieldOptions& unlisted() {
    field().listed = nullptr;
    return *this;
  }
  // Its DXF group may be absent (DXF written before the field was added):
  // the member then keeps its value.
  FieldOptions& optional() {
    field().dxfOptional = true;
    return *this;
  }
  // Records older than `version` hold the field in another item form, read
  // by `read`.
  FieldOptions& olderItems(int version, std::function<void(T&, ItemReader&, int)> read) {
    Field<T>& f = field();
    auto current = std::move(f.itemIn);
    f.itemIn = [version, read = std::move(read), current](T& object, ItemReader& in, int stored) {
      if (stored < version) {
        read(object, in, stored);
        return true;
      }
      return current(object, in, stored);
    };
    return *this;
  }
  // The key/value form: the value under `key`, as the member's type; a
  // reader of a store without it (or with a value of another type) sets the
  // member's empty value.
  FieldOptions& key(const char* key) {
    Field<T>& f = field();
    f.key = key;
    f.keyOut = [ref = ref_, k = std::string(key)](const T& o, KeyWriter& keys) {
      keys.set(k, boost::any(ref(const_cast<T&>(o))));
    };
    f.keyIn = [ref = ref_, k = std::string(key)](T& o, const KeyReader& keys) {
      const boost::any stored = keys.get(k);
      const M* value = boost::any_cast<M>(&stored);
      ref(o) = value != nullptr ? *value : M{};
    };
    return *this;
  }
  // The same with the value stored as the number of item `as` (a member
  // kept unsigned and stored as an int).
  FieldOptions& key(const char* key, Item as)
    requires detail::kIsNumber<M>
  {
    Field<T>& f = field();
    f.key = key;
    f.keyOut = [ref = ref_, k = std::string(key), as](const T& o, KeyWriter& keys) {
      detail::withNumberItem(as, [&](auto kind) { keys.set(k, boost::any(detail::numberAs<decltype(kind)>(ref(const_cast<T&>(o))))); });
    };
    f.keyIn = [ref = ref_, k = std::string(key), as](T& o, const KeyReader& keys) {
      const boost::any stored = keys.get(k);
      detail::withNumberItem(as, [&](auto kind) {
        const auto* value = boost::any_cast<decltype(kind)>(&stored);
        detail::setNumber(ref(o), value != nullptr ? static_cast<std::int64_t>(*value) : 0);
      });
    };
    return *this;
  }
  // Audit: a reference field (or a part or list holding references) names
  // objects of class C (or derived from it); a reference to an object of
  // another class is damage.
  template <class C>
  FieldOptions& takes() {
    field().takes = &C::desc;
    return *this;
  }
  // Audit: a reference to the object itself may be meant (otherwise, as for
  // every reference field, it is damage).
  FieldOptions& mayBeItself() {
    field().mayBeItself = true;
    return *this;
  }
  // Audit: `sound` tells whether a value is sound.
  // A value read at or above `limit` is reported (recordCheck, with the
  // value and the limit) and kept.
  FieldOptions& reportsFrom(M limit, Report report) {
    Field<T>& f = field();
    auto told = [ref = ref_, limit, report](T& object) {
      const M& value = ref(object);
      if (value >= limit && moduleHooks().recordCheck != nullptr)
        moduleHooks().recordCheck(report.condition, report.note, static_cast<std::int64_t>(value),
                                  static_cast<std::int64_t>(limit));
    };
    if (f.dwgIn) {
      f.dwgIn = [in = std::move(f.dwgIn), told](T& object, DwgRead& r) {
        const bool go = in(object, r);
        if (r.filer.filerStatus() == Acad::eOk) told(object);
        return go;
      };
    }
    if (f.dxfIn) {
      f.dxfIn = [in = std::move(f.dxfIn), told](T& object, DxfRead& r) {
        const bool go = in(object, r);
        if (go) told(object);
        return go;
      };
    }
    if (f.dxfTake) {
      f.dxfTake = [in = std::move(f.dxfTake), told](T& object, DxfRead& r, const resbuf& item) {
        const bool go = in(object, r, item);
        if (go) told(object);
        return go;
      };
    }
    return *this;
  }

  // DXF readers by position take the field's group as `item`: a word
  // written whole and read as its low 16 bits (Item::Int16), as positional
  // records of flags have it.
  FieldOptions& dxfReadsAs(Item item) {
    Field<T>& f = field();
    if (!f.dxfIn) return *this;
    f.dxfIn = [ref = ref_, group = Group{f.code, item}](T& object, DxfRead& in) {
      return FieldsCore<T>::readDxfValue(in, group, ref(object));
    };
    return *this;
  }

  // Listed by `text` of its value (a flag as the class words it, a real to
  // the digits the class shows) in place of the kit's listing text.
  FieldOptions& listedAs(std::function<std::wstring(const M&)> text) {
    Field<T>& f = field();
    if (!f.listed) return *this;
    f.listed = [ref = ref_, text = std::move(text), n = f.name](const T& object) {
      return std::vector<ListedField>{{n, text(ref(const_cast<T&>(object)))}};
    };
    return *this;
  }

  FieldOptions& check(std::function<bool(const M&)> sound) {
    field().check = [ref = ref_, sound = std::move(sound)](const T& object) {
      return sound(ref(const_cast<T&>(object)));
    };
    return *this;
  }

 private:
  Field<T>& field() { return fields_.fields_[index_]; }
  FieldsCore<T>& fields_;
  std::size_t index_;
  std::function<M&(T&)> ref_;
};

}  // namespace vlt::kit
