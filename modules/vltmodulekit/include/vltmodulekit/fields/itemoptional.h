#pragma once
// An optional value behind a flag through item streams (plug-in records and
// the parts filed in them), as a step object for Fields::custom:
//
//   f.custom(L"direction", vlt::kit::itemOptional(&ConstraintInfo::direction, Item::Vector3d));
//   f.custom(L"reference point", vlt::kit::itemOptional(&ConstraintInfo::refPoint, Item::Point3d)).since(3);
//
// The item form of Fields::optionalValue: written as the flag (`flag`, Bool
// unless given; true when the member holds a value), then the value as
// `item` when it does. A reader empties the member first and sets it from
// a whole read only; a flag or value the medium could not give fails the
// read. Listed as the value, or "(none)"; no keys.
#include "vltmodulekit/fields.h"

#include <concepts>
#include <string>
#include <utility>

namespace vlt::kit {

template <class T, class O>
struct ItemOptional {
  using V = typename O::value_type;
  O T::*member;
  Item item;
  Item flag;

  void itemOut(const T& o, ItemWriter& out) const {
    const O& value = o.*member;
    writeItem(out, flag, value.has_value());
    if (value.has_value()) writeItem(out, item, *value);
  }
  bool itemIn(T& o, ItemReader& in, int) const {
    O& value = o.*member;
    value.reset();
    bool held = false;
    readItem(in, flag, held);
    if (in.status() != Acad::eOk) return false;
    if (!held) return true;
    V read{};
    readItem(in, item, read);
    if (in.status() != Acad::eOk) return false;
    value = std::move(read);
    return true;
  }
  std::wstring text(const T& o) const {
    const O& value = o.*member;
    return value.has_value() ? itemListingText(*value) : std::wstring(L"(none)");
  }
};

// The optional `member` (std::optional or boost::optional) of T.
template <class T, class O>
  requires requires(O o) {
    typename O::value_type;
    { o.has_value() } -> std::convertible_to<bool>;
    o.reset();
  }
ItemOptional<T, O> itemOptional(O T::*member, Item item, Item flag = Item::Bool) {
  return ItemOptional<T, O>{member, item, flag};
}

}  // namespace vlt::kit
