#pragma once
// A counted list of byte blocks, each its size and its bytes, as a step
// object for Fields::custom (the geometry module's axis, its blobs):
//
//   vlt::kit::BlockList<T, vlt::Blob> blobs{&T::m_blobs};
//   blobs.changed = [](T& a) { a.blobsChanged(); };
//   r.custom(L"blobs", blobs);
//
// Binary: the count (`count.item`), then per block its size (`sizeItem`) and,
// when not empty, its bytes, read in slices (a damaged size costs no more
// memory than the data holds). DXF: the count under `count.dxf.code`, then each block
// as vlt::kit::writeDxfBytes files it under `sizeCode` (size, 310 chunks).
//
// A reader empties the list first. In binary each block is added before its
// size is read, so a record cut inside it keeps those before and an empty
// one; in DXF a block joins the list once it reads whole. A DXF count below
// zero fails with eInvalidInput. `changed` runs on the object as the list's
// read ends, however it ends. B: constructible from (bytes, size), data()
// and size().
#include "vltmodulekit/fields.h"
#include "vltmodulekit/handrecord.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vlt::kit {

template <class T, class B>
struct BlockList {
  std::vector<B> T::*list = nullptr;
  Count count{Item::UInt32, {92, Item::Int32}};
  Item sizeItem = Item::UInt32;
  int sizeCode = 93;
  std::function<void(T&)> changed;

  void dwgOut(const T& o, AcDbDwgFiler& filer) const {
    const std::vector<B>& blocks = o.*list;
    writeDwg(filer, count.item, static_cast<std::int64_t>(blocks.size()));
    for (const B& b : blocks) {
      if (filer.filerStatus() != Acad::eOk) return;
      writeDwg(filer, sizeItem, static_cast<std::int64_t>(b.size()));
      if (b.size() > 0) keep(filer, filer.writeBytes(b.data(), b.size()));
    }
  }
  bool dwgIn(T& o, AcDbDwgFiler& filer, int) const {
    const Changed done{this, o};
    std::vector<B>& blocks = o.*list;
    blocks.clear();
    std::int64_t n = 0;
    readDwg(filer, count.item, n);
    if (filer.filerStatus() != Acad::eOk) return false;
    std::vector<std::uint8_t> bytes;
    for (std::int64_t i = 0; i < n; ++i) {
      blocks.emplace_back();
      std::int64_t size = 0;
      readDwg(filer, sizeItem, size);
      if (filer.filerStatus() != Acad::eOk) return false;
      if (size == 0) continue;
      if (size < 0 || size > INT32_MAX) {
        filer.setFilerStatus(Acad::eInvalidInput);
        return false;
      }
      keep(filer, readBytes(filer, static_cast<std::size_t>(size), bytes));
      if (filer.filerStatus() != Acad::eOk) return false;
      blocks.back() = B(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
    return true;
  }
  void dxfOut(const T& o, AcDbDxfFiler& filer) const {
    const std::vector<B>& blocks = o.*list;
    writeDxf(filer, count.dxf, static_cast<std::int64_t>(blocks.size()));
    for (const B& b : blocks) writeDxfBytes(filer, sizeCode, static_cast<const std::uint8_t*>(static_cast<const void*>(b.data())), b.size());
  }
  bool dxfIn(T& o, AcDbDxfFiler& filer, int) const {
    const Changed done{this, o};
    std::vector<B>& blocks = o.*list;
    blocks.clear();
    Adesk::Int32 n = 0;
    if (!takeGroup(filer, count.dxf.code, n)) return false;
    if (n < 0) {
      filer.setFilerStatus(Acad::eInvalidInput);
      return false;
    }
    for (Adesk::Int32 i = 0; i < n; ++i) {
      std::vector<std::uint8_t> bytes;
      const Acad::ErrorStatus es = readDxfBytes(filer, sizeCode, bytes);
      if (es != Acad::eOk) {
        if (filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
        return false;
      }
      blocks.emplace_back(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
    return true;
  }
  std::wstring text(const T& o) const { return std::to_wstring((o.*list).size()); }

 private:
  struct Changed {
    const BlockList* step;
    T& object;
    ~Changed() {
      if (step->changed) step->changed(object);
    }
  };
  template <class Filer>
  static void keep(Filer& filer, Acad::ErrorStatus es) {
    if (es != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
  }
  static Acad::ErrorStatus readBytes(AcDbDwgFiler& filer, std::size_t size, std::vector<std::uint8_t>& out) {
    out.clear();
    constexpr std::size_t kSlice = 64 * 1024;
    while (out.size() < size) {
      const std::size_t done = out.size();
      out.resize(done + std::min(kSlice, size - done));
      if (const Acad::ErrorStatus es = filer.readBytes(out.data() + done, out.size() - done); es != Acad::eOk) {
        out.clear();
        return es;
      }
    }
    return Acad::eOk;
  }
};

}  // namespace vlt::kit
