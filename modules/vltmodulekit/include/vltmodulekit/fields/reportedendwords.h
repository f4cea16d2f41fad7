#pragma once
// An end word whose mismatch the class reports with the record's stored
// version, as a step object for Fields::custom (the geometry module's
// segmented curve and axis):
//
//   r.custom(L"end word", vlt::kit::ReportedEndWord<T>{kMagic, {92, Item::Int32},
//            [](std::int32_t found, int version) { VLT_ASSERT(found == kMagic)(found)(version); }}).unlisted();
//
// Binary: an Int32; DXF: the word under `dxf.code`. A word that differs is
// handed to `reports` with the stored version, and the record still reads
// (the word is only reported). A word that cannot be read ends the record
// with the filer's status.
#include "vltmodulekit/fields.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace vlt::kit {

template <class T>
struct ReportedEndWord {
  std::int32_t value = 0;
  Group dxf{92, Item::Int32};
  std::function<void(std::int32_t found, int version)> reports;

  void dwgOut(const T&, AcDbDwgFiler& filer) const { filer.writeInt32(value); }
  bool dwgIn(T&, AcDbDwgFiler& filer, int version) const {
    Adesk::Int32 found = 0;
    const Acad::ErrorStatus es = filer.readInt32(&found);
    if (es != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
    if (filer.filerStatus() != Acad::eOk) return false;
    check(found, version);
    return true;
  }
  void dxfOut(const T&, AcDbDxfFiler& filer) const { filer.writeInt32(dxf.code, value); }
  bool dxfIn(T&, AcDbDxfFiler& filer, int version) const {
    Adesk::Int32 found = 0;
    if (!takeGroup(filer, dxf.code, found)) return false;
    check(found, version);
    return true;
  }

 private:
  void check(std::int32_t found, int version) const {
    if (found != value && reports) reports(found, version);
  }
};

}  // namespace vlt::kit
