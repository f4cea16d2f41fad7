#pragma once
// A 32-bit number filed in binary as a byte block of a fixed size, its
// little-endian bytes first and zeros after them, and in DXF as an Int32
// group; a step object for Fields::custom (the geometry module's
// segmented curve, its first segment's marker in 8 bytes):
//
//   r.custom(L"first segment marker", vlt::kit::ByteBlockWord<T>{&T::m_marker, 8, {91, Item::Int32}}).since(3);
//
// A reader takes the low four bytes (the rest is read over) and hands the
// object to `afterDwgIn` (a check of the value read); a block that cannot
// be read ends the record with the filer's status, the member as it was.
#include "vltmodulekit/fields.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace vlt::kit {

template <class T>
struct ByteBlockWord {
  Adesk::Int32 T::*member = nullptr;
  std::size_t size = 8;  // at least 4
  Group dxf{91, Item::Int32};
  std::function<void(const T&)> afterDwgIn;

  void dwgOut(const T& o, AcDbDwgFiler& filer) const {
    std::vector<unsigned char> bytes(size < 4 ? 4 : size, 0);
    const auto word = static_cast<std::uint32_t>(o.*member);
    for (std::size_t i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(word >> (8 * i));
    filer.writeBytes(bytes.data(), static_cast<Adesk::UIntPtr>(bytes.size()));
  }
  bool dwgIn(T& o, AcDbDwgFiler& filer, int) const {
    std::vector<unsigned char> bytes(size < 4 ? 4 : size, 0);
    const Acad::ErrorStatus es = filer.readBytes(bytes.data(), static_cast<Adesk::UIntPtr>(bytes.size()));
    if (es != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
    if (filer.filerStatus() != Acad::eOk) return false;
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) word |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    o.*member = static_cast<Adesk::Int32>(word);
    if (afterDwgIn) afterDwgIn(o);
    return true;
  }
  void dxfOut(const T& o, AcDbDxfFiler& filer) const { filer.writeInt32(dxf.code, o.*member); }
  bool dxfIn(T& o, AcDbDxfFiler& filer, int) const { return takeGroup(filer, dxf.code, o.*member); }
  std::wstring text(const T& o) const { return std::to_wstring(o.*member); }
};

}  // namespace vlt::kit
