#pragma once
// The form of a list whose length is not stored: it has one element for
// each element of another list the object holds, read before it (a record
// that files something for each of its plug-ins read earlier). Each
// element's fields are filed in that list's order.
#include "vltmodulekit/fields/core.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vlt::kit {

// These forms as a layer of Fields<T> (fields.h) over `Base`, the layers
// below it and the fields' core (core.h).
template <class Base>
class SizedListForms : public Base {
 public:
  using T = typename Base::Object;

  // `each(o)` gives the elements the list is filed for, in order: a writer
  // those of the object it writes, a reader those of the object as read so
  // far. Each element's fields are `describe`'s, filed with the owner's
  // version; a reader reads them into each element in turn, the first that
  // fails ending the record (the elements before it kept as read). Listed
  // as its length.
  template <class E>
  Fields<T>& listAlong(const wchar_t* name, std::function<std::vector<E*>(T&)> each,
                       const std::function<void(Fields<E>&)>& describe) {
    auto sub = std::make_shared<Fields<E>>();
    describe(*sub);
    Field<T> f;
    f.name = name;
    f.reportsItself = true;  // an element's fields report their own failures
    f.dwgOut = [each, sub](const T& o, AcDbDwgFiler& filer) {
      for (E* e : each(const_cast<T&>(o))) sub->writeDwg(*e, filer);
    };
    f.dwgIn = [each, sub](T& o, DwgRead& in) {
      for (E* e : each(o)) {
        if (in.filer.filerStatus() != Acad::eOk || !sub->readDwg(*e, in)) return false;
      }
      return in.filer.filerStatus() == Acad::eOk;
    };
    f.dxfOut = [each, sub](const T& o, AcDbDxfFiler& filer) {
      for (E* e : each(const_cast<T&>(o))) sub->writeDxf(*e, filer);
    };
    f.dxfIn = [each, sub](T& o, DxfRead& in) {
      for (E* e : each(o)) {
        if (!sub->readDxf(*e, in, nullptr) || in.filer.filerStatus() != Acad::eOk) return false;
      }
      return true;
    };
    f.listed = [each, n = std::wstring(name)](const T& o) {
      return std::vector<ListedField>{{n, std::to_wstring(each(const_cast<T&>(o)).size()) + L" items"}};
    };
    f.references = [each, sub](T& o, std::vector<vlt::host::FieldReference>& out, const std::wstring& n) {
      std::size_t i = 0;
      for (E* e : each(o)) sub->referencesOf(*e, out, n + L" " + std::to_wstring(i++));
    };
    this->fields_.push_back(std::move(f));
    return this->asFields();
  }
};

}  // namespace vlt::kit
