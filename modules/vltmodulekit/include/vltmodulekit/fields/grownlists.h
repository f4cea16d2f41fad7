#pragma once
// The forms of counted lists read element by element: an element the
// record ends in is not kept and ends the read, and the elements' fields are
// described by a function of the list's own (two lists of one element type
// may file different fields), filed with the owner's version so that their
// own since/before/heldWhen gates hold. A grown list's count sizes nothing
// ahead (a count beyond the data reads the elements that are there); a
// bounded list's count is refused when the data left cannot hold that many
// elements of the stored version.
#include "vltmodulekit/fields/core.h"
#include "vltmodulekit/fields/lists.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vlt::kit {

// These forms as a layer of Fields<T> (fields.h) over `Base`, the layers
// below it and the fields' core (core.h).
template <class Base>
class GrownListForms : public Base {
 public:
  using T = typename Base::Object;

  // A counted list (a std::vector, std::list or deque of E) whose elements
  // are E's fields as `describe` gives them. Binary: the count (a failed
  // read ends the record), then elements while the filer holds data; each
  // element read whole is appended, one whose read fails (the first field
  // that fails ends it) is dropped and ends the record. DXF: the count's
  // group, then the elements; the first field that fails ends the record.
  // A reader empties the list first. Listed as its count.
  template <class L, class C = T>
    requires std::same_as<C, T> && detail::ListMember<L>
  FieldOptions<T, L> grownList(const wchar_t* name, L C::*member, Count count,
                               const std::function<void(Fields<typename L::value_type>&)>& describe) {
    auto sub = std::make_shared<Fields<typename L::value_type>>();
    describe(*sub);
    addGrown<L>(name, [member](T& o) -> L& { return o.*member; }, count, std::move(sub));
    return this->options(member);
  }
  // The same, the binary count bounded by the data left: a count of more
  // elements than the rest of the record holds, each at the least its
  // fields of the stored version take, fails the filer with eInvalidInput
  // and ends the record, the list empty.
  template <class L, class C = T>
    requires std::same_as<C, T> && detail::ListMember<L>
  FieldOptions<T, L> boundedList(const wchar_t* name, L C::*member, Count count,
                                 const std::function<void(Fields<typename L::value_type>&)>& describe) {
    auto sub = std::make_shared<Fields<typename L::value_type>>();
    describe(*sub);
    addGrown<L>(name, [member](T& o) -> L& { return o.*member; }, count, std::move(sub), true);
    return this->options(member);
  }
  // ... of described parts (E::describe).
  template <class L, class C = T>
    requires std::same_as<C, T> && detail::ListMember<L> && DescribedPart<typename L::value_type>
  FieldOptions<T, L> grownList(const wchar_t* name, L C::*member, Count count) {
    return grownList(name, member, count,
                     [](Fields<typename L::value_type>& f) { PartDescription<typename L::value_type>::describe(f); });
  }
  // The object itself as such a list: the elements of an owner's list that
  // are lists themselves (an outline of vertices among an area's holes).
  template <class L = T>
    requires std::same_as<L, T> && detail::ListMember<L>
  Fields<T>& grownElements(const wchar_t* name, Count count,
                           const std::function<void(Fields<typename L::value_type>&)>& describe) {
    auto sub = std::make_shared<Fields<typename L::value_type>>();
    describe(*sub);
    addGrown<L>(name, [](T& o) -> T& { return o; }, count, std::move(sub));
    fields_.back().whole = true;
    return this->asFields();
  }

 protected:
  using Base::fields_;
  using Base::readDxfValue;
  using Base::takeDxfValue;

  template <class L, class Ref, class Sub>
  void addGrown(const wchar_t* name, Ref ref, Count count, Sub sub, bool bounded = false) {
    using E = typename L::value_type;
    Field<T> f;
    f.name = name;
    f.code = count.dxf.code;
    f.bytes = kit::leastBytes(count.item);
    f.dwgOut = [ref, count, sub](const T& o, AcDbDwgFiler& filer) {
      const L& list = ref(const_cast<T&>(o));
      kit::writeDwg(filer, count.item, static_cast<std::int64_t>(list.size()));
      for (const E& e : list) sub->writeDwg(e, filer);
    };
    f.dwgIn = [ref, count, sub, bounded](T& o, DwgRead& in) {
      L& list = ref(o);
      detail::clearList(list);
      std::int64_t n = 0;
      kit::readDwg(in.filer, count.item, n);
      if (in.filer.filerStatus() != Acad::eOk) return false;
      const bool beyond =
          bounded && n > 0 && !mayHold(in.filer, static_cast<std::uint64_t>(n), leastBytesAt(*sub, in.version));
      if (n < 0 || beyond) {
        in.filer.setFilerStatus(Acad::eInvalidInput);
        return false;
      }
      if constexpr (requires { list.reserve(std::size_t{}); })
        list.reserve(list.size() + static_cast<std::size_t>(std::min(n, kReservedAhead)));
      DwgRead element{in.filer, in.version, false};
      for (std::int64_t i = 0; i < n && in.filer.filerStatus() == Acad::eOk; ++i) {
        E e{};
        if (!readWholeDwg(*sub, e, element)) return false;
        detail::appendTo(list, std::move(e));
      }
      return in.filer.filerStatus() == Acad::eOk;
    };
    f.dxfOut = [ref, count, sub](const T& o, AcDbDxfFiler& filer) {
      const L& list = ref(const_cast<T&>(o));
      kit::writeDxf(filer, count.dxf, static_cast<std::int64_t>(list.size()));
      for (const E& e : list) sub->writeDxf(e, filer);
    };
    auto elements = [ref, sub](T& o, DxfRead& in, std::int64_t n) {
      L& list = ref(o);
      if (n < 0) {
        in.filer.setFilerStatus(Acad::eInvalidInput);
        return false;
      }
      for (std::int64_t i = 0; i < n && in.filer.filerStatus() == Acad::eOk; ++i) {
        E e{};
        if (!sub->readDxf(e, in, nullptr) || in.filer.filerStatus() != Acad::eOk) return false;
        detail::appendTo(list, std::move(e));
      }
      return in.filer.filerStatus() == Acad::eOk;
    };
    f.dxfIn = [ref, count, elements](T& o, DxfRead& in) {
      detail::clearList(ref(o));
      std::int64_t n = 0;
      return readDxfValue(in, count.dxf, n) && elements(o, in, unsignedAs(count, n));
    };
    f.dxfTake = [ref, count, elements](T& o, DxfRead& in, const resbuf& item) {
      detail::clearList(ref(o));
      std::int64_t n = 0;
      if (!takeDxfValue(in, item, count.dxf.code, n)) return false;
      DxfRead checked{in.filer, in.version, DxfForm::Checked, in.lenient, false, in.expected};
      return elements(o, checked, unsignedAs(count, n));
    };
    f.listed = [ref, n = std::wstring(name)](const T& o) {
      return std::vector<ListedField>{{n, std::to_wstring(ref(const_cast<T&>(o)).size()) + L" items"}};
    };
    // The elements' references, each named by its place (those of a list
    // kept in order, a set, are not mended in place: none are given).
    f.references = [ref, sub](T& o, std::vector<vlt::host::FieldReference>& out, const std::wstring& n) {
      L& list = ref(o);
      if constexpr (!std::is_const_v<std::remove_reference_t<decltype(*list.begin())>>) {
        std::size_t i = 0;
        for (E& e : list) sub->referencesOf(e, out, n + L" " + std::to_wstring(i++));
      }
    };
    fields_.push_back(std::move(f));
  }

  // The least bytes an element's fields take in records of `version`.
  template <class E>
  static std::uint64_t leastBytesAt(const Fields<E>& sub, int version) {
    std::uint64_t n = 0;
    for (const Field<E>& f : sub.fields()) {
      if (f.role == Field<E>::Role::Field && f.heldIn(version) && !f.when) n += f.bytes;
    }
    return n;
  }

  // A DXF group holds a 32-bit count as a signed value: an unsigned count
  // takes it as its own 32 bits.
  static std::int64_t unsignedAs(const Count& count, std::int64_t n) {
    return count.item == Item::UInt32 ? static_cast<std::int64_t>(static_cast<std::uint32_t>(n)) : n;
  }

  // An element's fields in order, the first whose read leaves the filer
  // failing ending it: false when it did not read whole. (`ok` true: the
  // field's read found the filer at eOk, no need to ask it again.)
  template <class E>
  static bool readWholeDwg(const Fields<E>& sub, E& e, DwgRead& in) {
    bool ok = true;
    for (const Field<E>& f : sub.fields()) {
      if (f.role != Field<E>::Role::Field) continue;
      if (!sub.readDwgField(f, e, in, ok)) return false;
      if (!ok && in.filer.filerStatus() != Acad::eOk) return false;
    }
    return true;
  }
};

}  // namespace vlt::kit
