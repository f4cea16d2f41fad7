#pragma once
// The forms of plain values: a member as one item and one group, a value
// reached through a reference, an item stream's member, the value itself,
// a getter and setter pair and an optional value behind a flag.
#include "vltmodulekit/fields/core.h"

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vlt::kit {

// These forms as a layer of Fields<T> (fields.h) over `Base`, the layers
// below it and the fields' core (core.h).
template <class Base>
class ValueForms : public Base {
 public:
  using T = typename Base::Object;

  // A member filed as one binary item and one DXF group.
  template <class M, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, M> field(const wchar_t* name, M C::*member, Item item, Group dxf) {
    return this->template value<M>(name, [member](T& o) -> M& { return o.*member; }, item, dxf);
  }
  // A value reached through `ref` (a member of a member, a field the base
  // class lends): ref(T&) answers the member.
  template <class Ref>
    requires std::invocable<Ref, T&> && std::is_lvalue_reference_v<std::invoke_result_t<Ref, T&>>
  auto field(const wchar_t* name, Ref ref, Item item, Group dxf) {
    using M = std::remove_reference_t<std::invoke_result_t<Ref, T&>>;
    return this->template value<M>(name, std::move(ref), item, dxf);
  }
  // The same with a DXF group of the item's own kind: its code alone.
  template <class M, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, M> field(const wchar_t* name, M C::*member, Item item, int dxfCode) {
    return field(name, member, item, Group{dxfCode, item});
  }
  template <class Ref>
    requires std::invocable<Ref, T&> && std::is_lvalue_reference_v<std::invoke_result_t<Ref, T&>>
  auto field(const wchar_t* name, Ref ref, Item item, int dxfCode) {
    return field(name, std::move(ref), item, Group{dxfCode, item});
  }
  // A member filed as one item of an item stream (no DXF form).
  template <class M, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, M> field(const wchar_t* name, M C::*member, Item item) {
    return this->template itemValue<M>(name, [member](T& o) -> M& { return o.*member; }, item);
  }
  // The value itself (the elements of a list of plain values).
  FieldOptions<T, T> self(const wchar_t* name, Item item, Group dxf) {
    auto options = this->template value<T>(name, [](T& o) -> T& { return o; }, item, dxf);
    fields_.back().whole = true;
    return options;
  }
  FieldOptions<T, T> self(const wchar_t* name, Item item, int dxfCode) { return self(name, item, Group{dxfCode, item}); }

  // A value the class gives and takes through a getter and a setter (a
  // text it converts): filed as one item and one group; a reader hands a
  // value it read whole to `set`.
  template <class M>
  Fields<T>& property(const wchar_t* name, std::function<M(const T&)> get, std::function<void(T&, const M&)> set,
                   Item item, Group dxf) {
    Field<T> f;
    f.name = name;
    f.code = dxf.code;
    f.bytes = kit::leastBytes(item);
    f.dwgOut = [get, item](const T& o, AcDbDwgFiler& filer) { kit::writeDwg(filer, item, get(o)); };
    f.dwgIn = [set, item](T& o, DwgRead& in) {
      M read{};
      kit::readDwg(in.filer, item, read);
      if (in.filer.filerStatus() == Acad::eOk) set(o, read);
      return true;
    };
    f.dxfOut = [get, dxf](const T& o, AcDbDxfFiler& filer) { kit::writeDxf(filer, dxf, get(o)); };
    f.dxfIn = [set, dxf](T& o, DxfRead& in) {
      M read{};
      if (!readDxfValue(in, dxf, read)) return false;
      set(o, read);
      return true;
    };
    f.dxfTake = [set, dxf](T& o, DxfRead& in, const resbuf& item) {
      M read{};
      if (!takeDxfValue(in, item, dxf.code, read, dxf.item)) return false;
      set(o, read);
      return true;
    };
    f.listed = [get, n = std::wstring(name)](const T& o) {
      return std::vector<ListedField>{{n, listingTextOf(get(o))}};
    };
    fields_.push_back(std::move(f));
    return this->asFields();
  }
  template <class M>
  Fields<T>& property(const wchar_t* name, std::function<M(const T&)> get, std::function<void(T&, const M&)> set,
                   Item item, int dxfCode) {
    return property<M>(name, std::move(get), std::move(set), item, Group{dxfCode, item});
  }

  // An optional value (std::optional or boost::optional) behind a flag: the
  // flag as `flag` (true when it holds a value), then the value as `item`
  // when it does. A reader empties the member first and sets it from a
  // whole read; with `emptyIsNone` a text read empty leaves it empty. Not in
  // records read by code.
  template <class O, class C = T>
    requires std::same_as<C, T> && requires(O o) {
      typename O::value_type;
      { o.has_value() } -> std::convertible_to<bool>;
      o.reset();
    }
  FieldOptions<T, O> optionalValue(const wchar_t* name, O C::*member, Item flag, Item item, Group flagDxf, Group dxf,
                                   bool emptyIsNone = false) {
    using V = typename O::value_type;
    Field<T> f;
    f.name = name;
    f.code = flagDxf.code;
    f.bytes = kit::leastBytes(flag);
    auto keepRead = [member, emptyIsNone](T& o, V&& value) {
      if constexpr (requires { value.empty(); }) {
        if (emptyIsNone && value.empty()) return;
      }
      o.*member = std::move(value);
    };
    f.dwgOut = [member, flag, item](const T& o, AcDbDwgFiler& filer) {
      kit::writeDwg(filer, flag, (o.*member).has_value());
      if ((o.*member).has_value()) kit::writeDwg(filer, item, *(o.*member));
    };
    f.dwgIn = [member, flag, item, keepRead](T& o, DwgRead& in) {
      (o.*member).reset();
      bool held = false;
      kit::readDwg(in.filer, flag, held);
      if (in.filer.filerStatus() != Acad::eOk || !held) return true;
      V value{};
      kit::readDwg(in.filer, item, value);
      if (in.filer.filerStatus() == Acad::eOk) keepRead(o, std::move(value));
      return true;
    };
    f.dxfOut = [member, flagDxf, dxf](const T& o, AcDbDxfFiler& filer) {
      kit::writeDxf(filer, flagDxf, (o.*member).has_value());
      if ((o.*member).has_value()) kit::writeDxf(filer, dxf, *(o.*member));
    };
    f.dxfIn = [member, flagDxf, dxf, keepRead](T& o, DxfRead& in) {
      (o.*member).reset();
      bool held = false;
      if (!readDxfValue(in, flagDxf, held)) return false;
      if (!held) return true;
      V value{};
      if (!readDxfValue(in, dxf, value)) return false;
      keepRead(o, std::move(value));
      return true;
    };
    f.listed = [member, n = std::wstring(name)](const T& o) {
      const O& value = o.*member;
      return std::vector<ListedField>{{n, value.has_value() ? listingTextOf(*value) : std::wstring(L"(none)")}};
    };
    fields_.push_back(std::move(f));
    return options(member);
  }

 protected:
  using Base::fields_;
  using Base::options;
  using Base::readDxfValue;
  using Base::takeDxfValue;
};

}  // namespace vlt::kit
