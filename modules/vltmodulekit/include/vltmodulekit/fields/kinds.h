#pragma once
// The form of a counted list of parts of several kinds (Kinds): each
// element filed as its kind's class id, then its kind's fields.
#include "vltmodulekit/fields/core.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace vlt::kit {

// The kinds of the elements of a list of parts of several kinds
// (Fields::kindList): each element is filed as its kind's class id (a text)
// and then its kind's fields, each kind a described part derived from E. C
// holds the elements: `clear`, `add` and `each` reach them (a vector of
// unique or shared pointers to E when left unset). A reader makes each
// element by `make` from its class id; a class id of no kind and a count
// beyond the data fail the read with `refused`.
template <class C, class E>
struct Kinds {
  std::function<std::unique_ptr<E>(const std::wstring& id)> make;
  std::function<std::wstring(const E&)> idOf;
  std::function<void(C&)> clear = [](C& c) {
    if constexpr (requires { c.clear(); }) c.clear();
  };
  std::function<void(C&, std::unique_ptr<E>)> add = [](C& c, std::unique_ptr<E> e) {
    if constexpr (requires { c.emplace_back(std::move(e)); }) c.emplace_back(std::move(e));
  };
  std::function<void(const C&, const std::function<void(const E&)>&)> each =
      [](const C& c, const std::function<void(const E&)>& fn) {
        if constexpr (requires { c.begin(); c.end(); }) {
          for (const auto& e : c) {
            if (e) fn(*e);
          }
        }
      };
  Acad::ErrorStatus refused = Acad::eInvalidInput;
  Group id{1, Item::String};  // the class id's DXF group
  Report unknown{};           // a class id that names no kind is reported with these texts

  // The elements of kind K are filed by K's description.
  template <class K>
    requires std::derived_from<K, E> && DescribedPart<K>
  Kinds& kind() {
    Kind k;
    k.is = [](const E& e) { return typeid(e) == typeid(K); };
    k.dwgOut = [](const E& e, AcDbDwgFiler& f) { partOf<K>().writeDwg(static_cast<const K&>(e), f); };
    k.dwgIn = [](E& e, DwgRead& in) { return partOf<K>().readDwg(static_cast<K&>(e), in); };
    k.dxfOut = [](const E& e, AcDbDxfFiler& f) { partOf<K>().writeDxf(static_cast<const K&>(e), f); };
    k.dxfIn = [](E& e, DxfRead& in) { return partOf<K>().readDxf(static_cast<K&>(e), in, nullptr); };
    k.bytes = partOf<K>().leastBytes();
    kinds_.push_back(std::move(k));
    return *this;
  }

  struct Kind {
    std::function<bool(const E&)> is;
    std::function<void(const E&, AcDbDwgFiler&)> dwgOut;
    std::function<bool(E&, DwgRead&)> dwgIn;
    std::function<void(const E&, AcDbDxfFiler&)> dxfOut;
    std::function<bool(E&, DxfRead&)> dxfIn;
    std::uint64_t bytes = 0;
  };
  const Kind* kindOf(const E& e) const {
    for (const Kind& k : kinds_) {
      if (k.is(e)) return &k;
    }
    return nullptr;
  }
  // The least bytes an element takes: its class id and its smallest kind.
  std::uint64_t leastBytes() const {
    std::uint64_t least = 0;
    for (std::size_t i = 0; i < kinds_.size(); ++i) least = i == 0 ? kinds_[i].bytes : std::min(least, kinds_[i].bytes);
    return kit::leastBytes(Item::String) + least;
  }

 private:
  std::vector<Kind> kinds_;
};

// These forms as a layer of Fields<T> (fields.h) over `Base`, the layers
// below it and the fields' core (core.h).
template <class Base>
class KindListForms : public Base {
 public:
  using T = typename Base::Object;

  // A counted list of parts of several kinds (Kinds): the count, then each
  // element's class id and its kind's fields. Read by code, the count's
  // group opens the elements, read in order.
  template <class Ref, class C, class E>
    requires std::invocable<Ref, T&>
  Fields<T>& kindList(const wchar_t* name, Ref ref, Count count, Kinds<C, E> kinds) {
    addKindList(name, std::function<C&(T&)>(std::move(ref)), count, std::make_shared<const Kinds<C, E>>(std::move(kinds)));
    return this->asFields();
  }
  template <class C, class E, class O = T>
    requires std::same_as<O, T>
  Fields<T>& kindList(const wchar_t* name, C O::*member, Count count, Kinds<C, E> kinds) {
    return kindList(name, [member](T& o) -> C& { return o.*member; }, count, std::move(kinds));
  }

 protected:
  using Base::fields_;
  using Base::readDwgCount;
  using Base::countedDxf;
  using Base::countSound;
  using Base::readDxfValue;
  using Base::reportText;

  template <class C, class E>
  void addKindList(const wchar_t* name, std::function<C&(T&)> ref, Count count,
                   std::shared_ptr<const Kinds<C, E>> kinds) {
    Field<T> f;
    f.name = name;
    f.code = count.dxf.code;
    f.bytes = kit::leastBytes(count.item);
    auto size = [kinds](const C& c) {
      std::int64_t n = 0;
      kinds->each(c, [&](const E&) { ++n; });
      return n;
    };
    f.dwgOut = [ref, count, kinds, size](const T& o, AcDbDwgFiler& filer) {
      const C& c = ref(const_cast<T&>(o));
      kit::writeDwg(filer, count.item, size(c));
      kinds->each(c, [&](const E& e) {
        const auto* kind = kinds->kindOf(e);
        kit::writeDwg(filer, Item::String, kinds->idOf(e));
        if (kind != nullptr) {
          kind->dwgOut(e, filer);
        } else if (filer.filerStatus() == Acad::eOk) {
          filer.setFilerStatus(Acad::eInvalidInput);
        }
      });
    };
    f.dwgIn = [ref, count, kinds](T& o, DwgRead& in) {
      C& c = ref(o);
      kinds->clear(c);
      std::int64_t n = 0;
      if (!readDwgCount(in, count, kinds->leastBytes(), n, kinds->refused)) return false;
      if (in.filer.filerStatus() != Acad::eOk) return false;
      for (std::int64_t i = 0; i < n; ++i) {
        std::wstring id;
        kit::readDwg(in.filer, Item::String, id);
        if (in.filer.filerStatus() != Acad::eOk) return false;
        std::unique_ptr<E> e;
        const auto* kind = madeOf(*kinds, id, e, in.filer);
        if (kind == nullptr) return false;
        if (!kind->dwgIn(*e, in) || in.filer.filerStatus() != Acad::eOk) return false;
        kinds->add(c, std::move(e));
      }
      return true;
    };
    f.dxfOut = [ref, count, kinds, size](const T& o, AcDbDxfFiler& filer) {
      const C& c = ref(const_cast<T&>(o));
      kit::writeDxf(filer, count.dxf, size(c));
      kinds->each(c, [&](const E& e) {
        kit::writeDxf(filer, kinds->id, kinds->idOf(e));
        if (const auto* kind = kinds->kindOf(e)) kind->dxfOut(e, filer);
      });
    };
    countedDxf(f, count, [ref, kinds](T& o, DxfRead& in, std::int64_t n) {
      C& c = ref(o);
      kinds->clear(c);
      if (!countSound(in, n)) return false;
      for (std::int64_t i = 0; i < n; ++i) {
        std::wstring id;
        if (!readDxfValue(in, kinds->id, id)) return false;
        std::unique_ptr<E> e;
        const auto* kind = madeOf(*kinds, id, e, in.filer);
        if (kind == nullptr) return false;
        if (!kind->dxfIn(*e, in) || in.filer.filerStatus() != Acad::eOk) return false;
        kinds->add(c, std::move(e));
      }
      return true;
    });
    f.clear = [ref, kinds](T& o) { kinds->clear(ref(o)); };
    f.listed = [ref, kinds, size, n = std::wstring(name)](const T& o) {
      const C& c = ref(const_cast<T&>(o));
      std::vector<ListedField> out{{n, std::to_wstring(size(c)) + L" items"}};
      std::int64_t i = 0;
      kinds->each(c, [&](const E& e) { out.push_back({n + L" " + std::to_wstring(i++), kinds->idOf(e)}); });
      return out;
    };
    fields_.push_back(std::move(f));
  }

  // The element of class id `id` and its kind; null, the filer failing
  // with the kinds' `refused`, for a class id of no kind.
  template <class C, class E, class Filer>
  static const typename Kinds<C, E>::Kind* madeOf(const Kinds<C, E>& kinds, const std::wstring& id,
                                                  std::unique_ptr<E>& e, Filer& filer) {
    e = kinds.make ? kinds.make(id) : nullptr;
    const auto* kind = e ? kinds.kindOf(*e) : nullptr;
    if (kind == nullptr) {
      reportText(id, nullptr, kinds.unknown);
      filer.setFilerStatus(kinds.refused);
    }
    return kind;
  }

};

}  // namespace vlt::kit
