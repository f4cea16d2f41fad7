#pragma once
// The forms of parts filed in place: a described struct's fields, a member
// object of the host's through its own filers, and the record of a base class.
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
class PartForms : public Base {
 public:
  using T = typename Base::Object;

  // A member of a described struct, its fields filed in place.
  template <DescribedPart E, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, E> part(const wchar_t* name, E C::*member) {
    Field<T> f;
    f.name = name;
    const Fields<E>* sub = &partOf<E>();
    f.code = sub->firstCode();
    f.bytes = sub->leastBytes();
    f.dwgOut = [member, sub](const T& o, AcDbDwgFiler& filer) { sub->writeDwg(o.*member, filer); };
    f.dwgIn = [member, sub](T& o, DwgRead& in) { return sub->readDwg(o.*member, in); };
    f.dxfOut = [member, sub](const T& o, AcDbDxfFiler& filer) { sub->writeDxf(o.*member, filer); };
    f.dxfIn = [member, sub](T& o, DxfRead& in) { return sub->readDxf(o.*member, in, nullptr); };
    f.dxfTake = [member, sub](T& o, DxfRead& in, const resbuf& item) { return sub->readDxfChecked(o.*member, in, &item); };
    f.listed = [member, sub, prefix = std::wstring(name)](const T& o) { return sub->listFields(o.*member, prefix); };
    f.references = [member, sub](T& o, std::vector<vlt::host::FieldReference>& out, const std::wstring& n) {
      sub->referencesOf(o.*member, out, n);
    };
    // Through item streams (plug-in records) and key/value stores: the
    // part's own fields in place.
    f.itemOut = [member, sub](const T& o, ItemWriter& out) { sub->writeItems(o.*member, out); };
    f.itemIn = [member, sub](T& o, ItemReader& in, int version) { return sub->readItems(o.*member, in, version); };
    f.keyOut = [member, sub](const T& o, KeyWriter& out) { sub->writeKeys(o.*member, out); };
    f.keyIn = [member, sub](T& o, const KeyReader& in) { sub->readKeys(o.*member, in); };
    fields_.push_back(std::move(f));
    return options(member);
  }

  // A member object of the host's (a polyline held by value, a member of T
  // or of a base of T) filed at its place through its own four filers, its
  // base parts included; a status
  // its filer answers is left in the filer. Listed by `text` when given.
  template <class M, class C = T>
    requires std::derived_from<T, C> && requires(M& m, const M& c, AcDbDwgFiler* d, AcDbDxfFiler* x) {
      c.dwgOutFields(d);
      m.dwgInFields(d);
      c.dxfOutFields(x);
      m.dxfInFields(x);
    }
  FieldOptions<T, M> object(const wchar_t* name, M C::*member,
                            std::type_identity_t<std::function<std::wstring(const M&)>> text = nullptr) {
    Field<T> f;
    f.name = name;
    f.dwgOut = [member](const T& o, AcDbDwgFiler& filer) { keep(filer, (o.*member).dwgOutFields(&filer)); };
    f.dwgIn = [member](T& o, DwgRead& in) {
      keep(in.filer, (o.*member).dwgInFields(&in.filer));
      return true;
    };
    f.dxfOut = [member](const T& o, AcDbDxfFiler& filer) { keep(filer, (o.*member).dxfOutFields(&filer)); };
    f.dxfIn = [member](T& o, DxfRead& in) {
      keep(in.filer, (o.*member).dxfInFields(&in.filer));
      return in.filer.filerStatus() == Acad::eOk;
    };
    if (text) {
      f.listed = [member, text, n = std::wstring(name)](const T& o) {
        return std::vector<ListedField>{{n, text(o.*member)}};
      };
    }
    fields_.push_back(std::move(f));
    return options(member);
  }

  // The record of T's base class B at its place, filed by B's own binary
  // filers (qualified: B's, not T's override); a status B's reader answers
  // ends the read, left in the filer and not reported again (B reports its
  // own failures). Binary only; not listed.
  template <class B>
    requires std::derived_from<T, B> && (!std::same_as<T, B>) && requires(T& m, const T& c, AcDbDwgFiler* d) {
      c.B::dwgOutFields(d);
      m.B::dwgInFields(d);
    }
  Fields<T>& base(const wchar_t* name) {
    Field<T> f;
    f.name = name;
    f.reportsItself = true;
    f.dwgOut = [](const T& o, AcDbDwgFiler& filer) { keep(filer, o.B::dwgOutFields(&filer)); };
    f.dwgIn = [](T& o, DwgRead& in) {
      const Acad::ErrorStatus es = o.B::dwgInFields(&in.filer);
      keep(in.filer, es);
      return es == Acad::eOk;
    };
    fields_.push_back(std::move(f));
    return this->asFields();
  }

 protected:
  using Base::fields_;
  using Base::options;
  using Base::keep;
};

}  // namespace vlt::kit
