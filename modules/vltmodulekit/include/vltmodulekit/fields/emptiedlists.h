#pragma once
// A counted list whose elements the class no longer keeps, its count still
// filed: written as an empty list in both formats; a binary reader reads
// over the elements a stored count gives (each the items of `element`, a
// byte block where `bytes` is set), DXF requires a count of 0. A step
// object for Fields::custom (the geometry module's segmented curve, its
// legacy entries: 4 bytes and an Int32 each):
//
//   r.custom(L"legacy entries", vlt::kit::EmptiedList<T>{{Item::UInt16, {71, Item::Int16}}, {{4}, {0, Item::Int32}}}).unlisted();
//
// A binary count beyond the data left, or an element that cannot be read,
// ends the record (eInvalidInput or the filer's status); a DXF count other
// than 0 ends it with `refusedDxf`.
#include "vltmodulekit/fields.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vlt::kit {

// One item of a dropped element: a byte block of `bytes` bytes, or (bytes 0)
// a number of `item`.
struct ReadOver {
  std::size_t bytes = 0;
  Item item = Item::Int32;
};

template <class T>
struct EmptiedList {
  Count count;
  std::vector<ReadOver> element;
  Acad::ErrorStatus refusedDxf = Acad::eInvalidInput;

  void dwgOut(const T&, AcDbDwgFiler& filer) const { writeDwg(filer, count.item, std::int64_t{0}); }
  bool dwgIn(T&, AcDbDwgFiler& filer, int) const {
    std::int64_t n = 0;
    readDwg(filer, count.item, n);
    if (filer.filerStatus() != Acad::eOk) return false;
    if (n < 0 || !mayHold(filer, static_cast<std::uint64_t>(n), elementBytes())) {
      filer.setFilerStatus(Acad::eInvalidInput);
      return false;
    }
    std::vector<unsigned char> block;
    for (std::int64_t i = 0; i < n; ++i) {
      for (const ReadOver& part : element) {
        if (part.bytes > 0) {
          block.assign(part.bytes, 0);
          const Acad::ErrorStatus es = filer.readBytes(block.data(), static_cast<Adesk::UIntPtr>(block.size()));
          if (es != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
        } else {
          std::int64_t value = 0;
          readDwg(filer, part.item, value);
        }
        if (filer.filerStatus() != Acad::eOk) return false;
      }
    }
    return true;
  }
  void dxfOut(const T&, AcDbDxfFiler& filer) const { writeDxf(filer, count.dxf, std::int64_t{0}); }
  bool dxfIn(T&, AcDbDxfFiler& filer, int) const {
    Adesk::Int16 n = 0;
    if (!takeGroup(filer, count.dxf.code, n)) return false;
    if (n == 0) return true;
    filer.setFilerStatus(refusedDxf);
    return false;
  }
  std::wstring text(const T&) const { return L"0"; }

 private:
  std::uint64_t elementBytes() const {
    std::uint64_t n = 0;
    for (const ReadOver& part : element) n += part.bytes > 0 ? part.bytes : leastBytes(part.item);
    return n == 0 ? 1 : n;
  }
};

}  // namespace vlt::kit
