#pragma once
// The forms of a record whose DXF form holds the binary one
// (DxfForm::DwgRecord: the fields after the version as a byte count and
// 310 chunks): a field or a counted list of plain values is given without
// a DXF group, since that form never writes one. A record of another DXF
// form described with such a field is refused: each of its filers fails as
// one that caught an exception does (Record::guarded).
#include "vltmodulekit/fields.h"

#include <concepts>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vlt::kit {

template <class Base>
class BinaryRecordForms : public Base {
 public:
  using T = typename Base::Object;
  using Base::field;
  using Base::list;

  // A member filed as one binary item, without a DXF group.
  template <class M, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, M> field(const wchar_t* name, M C::*member, Item item) {
    auto options = Base::field(name, member, item, Group{-1, item});
    withoutGroup(name);
    return options;
  }
  // A value reached through `ref`, the same way.
  template <class Ref>
    requires std::invocable<Ref, T&> && std::is_lvalue_reference_v<std::invoke_result_t<Ref, T&>>
  auto field(const wchar_t* name, Ref ref, Item item) {
    auto options = Base::field(name, std::move(ref), item, Group{-1, item});
    withoutGroup(name);
    return options;
  }
  // A counted list of plain values: the count as `count`, each value as
  // `item`, without DXF groups.
  template <detail::ListMember L, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, L> list(const wchar_t* name, L C::*member, Item count, Item item) {
    auto options = Base::list(name, member, Count{count, {-1, count}}, item, Group{-1, item});
    withoutGroup(name);
    return options;
  }
  // A counted list of described parts, the count as `count` without a
  // DXF group (the parts' own fields keep theirs: a part is described once
  // for every record that holds it).
  template <class S, class C = T>
    requires std::same_as<C, T> && DescribedPart<typename S::value_type>
  FieldOptions<T, S> list(const wchar_t* name, S C::*member, Item count) {
    auto options = Base::list(name, member, Count{count, {-1, count}});
    withoutGroup(name);
    return options;
  }

 protected:
  // Throws, naming the first field given without a DXF group, unless the
  // record's DXF form holds the binary record (`holdsBinary`).
  void refuseFieldsWithoutGroup(bool holdsBinary) const {
    if (holdsBinary || withoutGroup_.empty()) return;
    const std::wstring& name = withoutGroup_.front();
    throw std::logic_error("a field without a DXF group in a record whose DXF form writes groups: " +
                           std::string(name.begin(), name.end()));
  }

 private:
  void withoutGroup(const wchar_t* name) {
    Field<T>& f = this->fields_.back();
    f.dxfOut = nullptr;
    f.dxfIn = nullptr;
    f.dxfTake = nullptr;
    f.code = -1;
    withoutGroup_.emplace_back(name);
  }

  std::vector<std::wstring> withoutGroup_;
};

}  // namespace vlt::kit
