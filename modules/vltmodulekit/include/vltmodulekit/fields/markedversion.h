#pragma once
// The form of a version that stands behind a marker text: records of the
// first layout have no version, and a later layout put a fixed text at the
// place of one of their items, the version further on and the item itself
// after it. A record whose item holds the marker text has a version; one
// whose item holds anything else is of version 0 and that item is its value.
#include "vltmodulekit/fields/core.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vlt::kit {

// These forms as a layer of Fields<T> (fields.h) over `Base`, the layers
// below it and the fields' core (core.h).
template <class Base>
class MarkedVersionForms : public Base {
 public:
  using T = typename Base::Object;

  // The marker at its place: written as `text`; a reader takes the item
  // into `member` (a text member), which records without a version keep as
  // their value and later ones replace with the item filed after the
  // version. Listed as the text.
  template <class M, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, M> versionMarker(const wchar_t* name, M C::*member, std::wstring text, Group dxf) {
    Field<T> f;
    f.name = name;
    f.code = dxf.code;
    f.bytes = kit::leastBytes(Item::String);
    f.dwgOut = [text](const T&, AcDbDwgFiler& filer) { kit::writeDwg(filer, Item::String, text); };
    f.dwgIn = [member](T& o, DwgRead& in) {
      if (!in.lenient) {
        kit::readDwg(in.filer, Item::String, o.*member);
        return true;
      }
      readDwgKeeping(in.filer, Item::String, o.*member);
      return true;
    };
    f.dxfOut = [text, dxf](const T&, AcDbDxfFiler& filer) { kit::writeDxf(filer, dxf, text); };
    f.dxfIn = [member, dxf](T& o, DxfRead& in) { return Base::readDxfValue(in, dxf, o.*member); };
    f.listed = [text, n = std::wstring(name)](const T&) { return std::vector<ListedField>{{n, text}}; };
    fields_.push_back(std::move(f));
    return this->options(member);
  }

  // The version at its place, held by records whose marker `member` read
  // as `text` (versionMarker): written as `current` (every record written
  // has the marker); a reader of such a record takes the stored version as
  // the one the fields after it are filed by, a newer one too (given the
  // hooks' version notice under `appName`, older ones none, and read on as
  // the current layout and beyond); a failed read ends the record. Records
  // without the marker are read as version 0.
  template <class M, class C = T>
    requires std::same_as<C, T>
  Fields<T>& markedVersion(const wchar_t* name, M C::*member, std::wstring text, Item item, int current, Group dxf,
                           const wchar_t* appName = nullptr) {
    Field<T> f;
    f.name = name;
    f.code = dxf.code;
    f.dwgOut = [item, current](const T&, AcDbDwgFiler& filer) { kit::writeDwg(filer, item, current); };
    f.dwgIn = [member, text, item, current, appName](T& o, DwgRead& in) {
      if (!marked(o.*member, text)) {
        in.version = 0;
        return true;
      }
      std::int64_t stored = 0;
      if (!readDwgKeeping(in.filer, item, stored)) return false;
      taken(in.version, stored, current, appName);
      return true;
    };
    f.dxfOut = [dxf, current](const T&, AcDbDxfFiler& filer) { kit::writeDxf(filer, dxf, current); };
    f.dxfIn = [member, text, dxf, current, appName](T& o, DxfRead& in) {
      if (!marked(o.*member, text)) {
        in.version = 0;
        return true;
      }
      std::int64_t stored = 0;
      if (!Base::readDxfValue(in, dxf, stored)) return false;
      taken(in.version, stored, current, appName);
      return true;
    };
    f.listed = [current, n = std::wstring(name)](const T&) {
      return std::vector<ListedField>{{n, std::to_wstring(current)}};
    };
    fields_.push_back(std::move(f));
    return this->asFields();
  }

 protected:
  using Base::fields_;

  template <class M>
  static bool marked(const M& read, const std::wstring& text) {
    return std::wstring(listingTextOf(read)) == text;
  }
  static void taken(int& version, std::int64_t stored, int current, const wchar_t* appName) {
    version = static_cast<int>(stored);
    if (stored > current && appName != nullptr && moduleHooks().versionRead != nullptr)
      moduleHooks().versionRead(version, current, appName);
  }
};

}  // namespace vlt::kit
