#pragma once
// The forms of lists: counted lists of described parts or plain values,
// and lists whose DXF form is uncounted (each element opens with its first
// group).
#include "vltmodulekit/fields/core.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vlt::kit {

namespace detail {
// A list member: std::vector, the host's AcArray (whose elements are
// appended and cleared by its own names) or an ordered set (a reader inserts
// each element; one read twice stands once).
template <class L>
concept ListMember = requires(L& l, const L& c, typename L::value_type e) {
  { c.size() } -> std::convertible_to<std::size_t>;
  c.begin();
  c.end();
};
template <class L>
void clearList(L& list) {
  if constexpr (requires { list.clear(); }) {
    // Clearing an empty list does nothing, and boost's deque offsets the
    // null block map of a list that never held an element when it is
    // cleared: an empty list is left alone.
    if (list.begin() != list.end()) list.clear();
  } else {
    list.removeAll();
  }
}
template <class L, class E>
void appendTo(L& list, E&& element) {
  if constexpr (requires { list.push_back(std::forward<E>(element)); }) {
    list.push_back(std::forward<E>(element));
  } else if constexpr (requires {
                         typename L::key_compare;
                         list.insert(list.end(), std::forward<E>(element));
                       }) {
    // Sets are written in their order, so each element read goes at the end:
    // the end hint places it without a search, and an element out of order
    // is still placed as a plain insert would place it.
    list.insert(list.end(), std::forward<E>(element));
  } else if constexpr (requires { list.insert(std::forward<E>(element)); }) {
    list.insert(std::forward<E>(element));
  } else {
    list.append(std::forward<E>(element));
  }
}
}  // namespace detail

// These forms as a layer of Fields<T> (fields.h) over `Base`, the layers
// below it and the fields' core (core.h).
template <class Base>
class ListForms : public Base {
 public:
  using T = typename Base::Object;

  // A counted list: the count item, then each element's fields. A reader
  // replaces the list; a count below 0 or beyond the data left fails the
  // filer with eInvalidInput and ends the record with the list empty.
  // Read by code, the count's group opens the elements, read in order.
  template <DescribedPart E, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, std::vector<E>> list(const wchar_t* name, std::vector<E> C::*member, Count count) {
    addList<E>(name, member, count, &partOf<E>());
    return options(member);
  }
  // A counted list of plain values, each one item and one group (a
  // std::vector or the host's AcArray).
  template <detail::ListMember L, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, L> list(const wchar_t* name, L C::*member, Count count, Item item, Group dxf) {
    using E = typename L::value_type;
    addList<E>(name, member, count, valuesOf<E>(item, dxf));
    return options(member);
  }
  // (a DXF group of the item's own kind: its code alone)
  template <detail::ListMember L, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, L> list(const wchar_t* name, L C::*member, Count count, Item item, int dxfCode) {
    return list(name, member, count, item, Group{dxfCode, item});
  }
  // An uncounted list in DXF: each element opens with its first field's
  // group (a reader takes elements while the next group has that code; read
  // by code, each group of it opens one element, its other fields read in
  // order). The binary form is counted by `count`.
  template <DescribedPart E, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, std::vector<E>> sequence(const wchar_t* name, std::vector<E> C::*member, Count count = {}) {
    addSequence<E>(name, member, count, &partOf<E>());
    return options(member);
  }
  // A list of plain values, each one group of `dxf.code` in DXF (read by
  // code, each group of it adds a value) and counted by `count` in binary.
  template <detail::ListMember L, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, L> sequence(const wchar_t* name, L C::*member, Count count, Item item, Group dxf) {
    using E = typename L::value_type;
    addSequence<E>(name, member, count, valuesOf<E>(item, dxf));
    return options(member);
  }
  // (a DXF group of the item's own kind: its code alone)
  template <detail::ListMember L, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, L> sequence(const wchar_t* name, L C::*member, Count count, Item item, int dxfCode) {
    return sequence(name, member, count, item, Group{dxfCode, item});
  }

  // A counted list of any sequence container of described parts (a deque).
  template <class S, class C = T>
    requires std::same_as<C, T> && DescribedPart<typename S::value_type> &&
             (!std::same_as<S, std::vector<typename S::value_type>>)
  FieldOptions<T, S> list(const wchar_t* name, S C::*member, Count count) {
    addList<typename S::value_type>(name, member, count, &partOf<typename S::value_type>());
    return options(member);
  }

 protected:
  using Base::fields_;
  using Base::options;
  using Base::readDwgCount;
  using Base::countedDxf;
  using Base::countSound;
  using Base::reported;

  // The references of a list's elements, each named by its place.
  template <class E, class Member, class SubPtr>
  static decltype(Field<T>::references) elementReferences(Member member, SubPtr sub) {
    return [member, sub](T& o, std::vector<vlt::host::FieldReference>& out, const std::wstring& name) {
      auto& elements = o.*member;
      std::size_t i = 0;
      if constexpr (std::is_const_v<std::remove_reference_t<decltype(*elements.begin())>>) {
        // Elements kept in order (a std::set of ids): mending takes the
        // element out and puts what replaces it in.
        if constexpr (detail::kIsId<E>) {
          const std::vector<E> held(elements.begin(), elements.end());
          for (const E& id : held) {
            E copy = id;
            const std::size_t first = out.size();
            sub->referencesOf(copy, out, name + L" " + std::to_wstring(i++));
            for (std::size_t k = first; k < out.size(); ++k) {
              out[k].set = [&elements, id](const AcDbObjectId& to) {
                elements.erase(id);
                if (!to.isNull()) elements.insert(E(to));
              };
            }
          }
        }
      } else {
        for (auto& e : elements) sub->referencesOf(e, out, name + L" " + std::to_wstring(i++));
      }
    };
  }

  // The description of a list of plain values E.
  template <class E>
  static std::shared_ptr<const Fields<E>> valuesOf(Item item, Group dxf) {
    auto f = std::make_shared<Fields<E>>();
    f->self(L"value", item, dxf);
    return f;
  }

  template <class E, class Member, class SubPtr>
  void addList(const wchar_t* name, Member member, Count count, SubPtr sub) {
    Field<T> f;
    f.name = name;
    f.code = count.dxf.code;
    f.bytes = kit::leastBytes(count.item);
    addElementsDwg<E>(f, member, count, sub);
    f.dxfOut = [member, count, sub](const T& o, AcDbDxfFiler& filer) {
      kit::writeDxf(filer, count.dxf, static_cast<std::int64_t>((o.*member).size()));
      for (const E& e : o.*member) sub->writeDxf(e, filer);
    };
    countedDxf(f, count, [member, sub](T& o, DxfRead& in, std::int64_t n) {
      if (!countSound(in, n)) return false;
      auto& out = o.*member;
      detail::clearList(out);
      for (std::int64_t i = 0; i < n; ++i) {
        E e{};
        if (!sub->readDxf(e, in, nullptr) || in.filer.filerStatus() != Acad::eOk) return false;
        detail::appendTo(out, std::move(e));
      }
      return true;
    });
    f.listed = listedCount(name, member);
    f.references = elementReferences<E>(member, sub);
    fields_.push_back(std::move(f));
  }

  template <class E, class Member, class SubPtr>
  void addSequence(const wchar_t* name, Member member, Count count, SubPtr sub) {
    Field<T> f;
    f.name = name;
    f.code = sub->firstCode();
    f.repeats = true;
    f.bytes = kit::leastBytes(count.item);
    addElementsDwg<E>(f, member, count, sub);
    f.dxfOut = [member, sub](const T& o, AcDbDxfFiler& filer) {
      for (const E& e : o.*member) sub->writeDxf(e, filer);
    };
    const int opener = f.code;
    f.dxfIn = [member, sub, opener](T& o, DxfRead& in) {
      auto& out = o.*member;
      detail::clearList(out);
      while (in.nextHas(opener)) {
        E e{};
        if (!sub->readDxf(e, in, nullptr)) return false;
        detail::appendTo(out, std::move(e));
      }
      return true;
    };
    f.clear = [member](T& o) { detail::clearList(o.*member); };
    f.dxfTake = [member, sub](T& o, DxfRead& in, const resbuf& item) {
      E e{};
      if (!sub->readDxfChecked(e, in, &item)) return false;
      detail::appendTo(o.*member, std::move(e));
      return true;
    };
    f.listed = listedCount(name, member);
    f.references = elementReferences<E>(member, sub);
    fields_.push_back(std::move(f));
  }

  template <class E, class Member, class SubPtr>
  static void addElementsDwg(Field<T>& f, Member member, Count count, SubPtr sub) {
    f.dwgOut = [member, count, sub](const T& o, AcDbDwgFiler& filer) {
      const bool wasOk = filer.filerStatus() == Acad::eOk;
      kit::writeDwg(filer, count.item, static_cast<std::int64_t>((o.*member).size()));
      if (wasOk) reported(filer, true);
      for (const E& e : o.*member) sub->writeDwg(e, filer);
    };
    // An element's failed read is reported by its own fields; the list
    // reports only a failure of its count (once, as a field does).
    f.reportsItself = true;
    f.dwgIn = [member, count, sub](T& o, DwgRead& in) {
      auto& out = o.*member;
      std::int64_t n = 0;
      const bool wasOk = in.filer.filerStatus() == Acad::eOk;
      const bool sound = readDwgCount(in, count, sub->leastBytes(), n);
      detail::clearList(out);
      if ((wasOk || in.lenient) && !reported(in.filer, true)) return sound;
      if (!sound) return false;
      for (std::int64_t i = 0; i < n && in.filer.filerStatus() == Acad::eOk; ++i) {
        E e{};
        if (!sub->readDwg(e, in)) return false;
        detail::appendTo(out, std::move(e));
      }
      return true;
    };
  }

  template <class Member>
  static std::function<std::vector<ListedField>(const T&)> listedCount(const wchar_t* name, Member member) {
    return [member, n = std::wstring(name)](const T& o) {
      return std::vector<ListedField>{{n, std::to_wstring((o.*member).size()) + L" items"}};
    };
  }
};

}  // namespace vlt::kit
