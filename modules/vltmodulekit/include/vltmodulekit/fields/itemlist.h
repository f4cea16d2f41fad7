#pragma once
// A counted list of described parts through item streams (plug-in records),
// as a step object for Fields::custom:
//
//   r.custom(L"edges", vlt::kit::itemList(&BEPlugin_AreaEdgeData::m_edges));
//
// Written as the count (UInt32) and each element's fields (E::describe);
// read into an emptied list, each element appended once read whole, with
// the record's version: a count beyond the data ends with the data and
// fails the read, as does an element whose step fails. The elements'
// references go to the audit, each named by the list. Not listed, no keys.
// A list of plain values is `itemList(&T::m_numbers, Item::UInt32)`.
#include "vltmodulekit/fields.h"

#include <string>
#include <vector>

namespace vlt::kit {

template <class T, class C>
struct ItemList {
  using E = typename C::value_type;
  C T::*member;

  void itemOut(const T& o, ItemWriter& out) const {
    const C& list = o.*member;
    out.write(static_cast<unsigned int>(list.size()));
    for (const E& e : list) partOf<E>().writeItems(e, out);
  }
  bool itemIn(T& o, ItemReader& in, int version) const {
    C& list = o.*member;
    list.clear();
    unsigned int count = 0;
    in.read(count);
    for (unsigned int i = 0; i < count; ++i) {
      if (in.status() != Acad::eOk) return false;
      E e{};
      if (!partOf<E>().readItems(e, in, version) || in.status() != Acad::eOk) return false;
      list.push_back(std::move(e));
    }
    return in.status() == Acad::eOk;
  }
  void references(T& o, std::vector<vlt::host::FieldReference>& out, const std::wstring& name) const {
    for (E& e : o.*member) partOf<E>().referencesOf(e, out, name);
  }
};

// A counted list of plain values, each one item: written as the count
// (UInt32) and the values; read into an emptied list (a vector, deque or
// ordered set: a value read twice stands once in a set), each value taken
// once read whole. Not listed, no keys.
template <class T, class C>
struct ItemValueList {
  using E = typename C::value_type;
  C T::*member;
  Item item;

  void itemOut(const T& o, ItemWriter& out) const {
    const C& list = o.*member;
    out.write(static_cast<unsigned int>(list.size()));
    for (const E& e : list) writeItem(out, item, e);
  }
  bool itemIn(T& o, ItemReader& in, int) const {
    C& list = o.*member;
    detail::clearList(list);
    unsigned int count = 0;
    in.read(count);
    for (unsigned int i = 0; i < count; ++i) {
      if (in.status() != Acad::eOk) return false;
      E e{};
      readItem(in, item, e);
      if (in.status() != Acad::eOk) return false;
      detail::appendTo(list, std::move(e));
    }
    return in.status() == Acad::eOk;
  }
};

template <class T, class C>
ItemValueList<T, C> itemList(C T::*member, Item item) {
  return ItemValueList<T, C>{member, item};
}

// The list `member` (a std::vector, std::deque, ... of a described part).
template <class T, class C>
  requires DescribedPart<typename C::value_type>
ItemList<T, C> itemList(C T::*member) {
  return ItemList<T, C>{member};
}

}  // namespace vlt::kit
