#pragma once
// The forms of a value format of one layout that other records hold in
// their data (a tree of typed values, a map of named values), filed alone by
// readPart/writePart, binary only: its version word, any version but the
// current one refused, and its end word, another word refused with the
// format's own status. Each refusal is reported by the format's `report`
// with the word read, and nothing after it is read.
#include "vltmodulekit/fields/core.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace vlt::kit {

// These forms as a layer of Fields<T> (fields.h) over `Base`, the layers
// below it and the fields' core (core.h).
template <class Base>
class OneLayoutForms : public Base {
 public:
  using T = typename Base::Object;

  // Written as `current`; a stored version above or below it fails the
  // filer with 301 (a layout the format does not know).
  Fields<T>& layoutVersion(Item item, int current, std::function<void(std::int64_t stored)> report = {}) {
    Field<T> f;
    f.name = L"version";
    f.bytes = kit::leastBytes(item);
    f.dwgOut = [item, current](const T&, AcDbDwgFiler& filer) { kit::writeDwg(filer, item, current); };
    f.dwgIn = [item, current, report = std::move(report)](T&, DwgRead& in) {
      std::int64_t stored = 0;
      kit::readDwg(in.filer, item, stored);
      if (in.filer.filerStatus() != Acad::eOk) return false;
      if (stored != current) {
        if (report) report(stored);
        in.filer.setFilerStatus(kNewerRecord);
        return false;
      }
      in.version = current;
      return true;
    };
    this->fields_.push_back(std::move(f));
    return this->asFields();
  }

  // Written as `value` (unless a write before it failed); another word
  // read fails the filer with `refused`.
  Fields<T>& layoutEnd(Item item, std::uint32_t value, Acad::ErrorStatus refused,
                       std::function<void(std::uint32_t read)> report = {}) {
    Field<T> f;
    f.name = L"end word";
    f.bytes = kit::leastBytes(item);
    // Not written after a failed write: the format ends where it failed.
    f.dwgOut = [item, value](const T&, AcDbDwgFiler& filer) {
      if (filer.filerStatus() == Acad::eOk) kit::writeDwg(filer, item, value);
    };
    f.dwgIn = [item, value, refused, report = std::move(report)](T&, DwgRead& in) {
      std::int64_t read = 0;
      kit::readDwg(in.filer, item, read);
      if (in.filer.filerStatus() != Acad::eOk) return false;
      const auto word = static_cast<std::uint32_t>(read);
      if (word != value) {
        if (report) report(word);
        in.filer.setFilerStatus(refused);
        return false;
      }
      return true;
    };
    this->fields_.push_back(std::move(f));
    return this->asFields();
  }
};

}  // namespace vlt::kit
