#pragma once
// The form of a block of bytes filed whole (ByteBlock): its size, then its
// bytes; in DXF, chunks of at most 127 bytes.
#include "vltmodulekit/fields/core.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vlt::kit {

// A block of bytes filed whole (vlt::Blob): its bytes, its size and a
// reset to a size of zero bytes.
template <class M>
concept ByteBlock = requires(M m, const M& c, std::uint32_t n) {
  { c.size() } -> std::convertible_to<std::uint64_t>;
  { c.data() };
  m.reset(n);
  { *m.data() } -> std::convertible_to<std::uint8_t>;
};

// How a block's bytes stand in DXF: in groups of `code`; a record that ends
// before the bytes its size names answers `endedShort` when set (else, as
// for a group of another code, eInvalidDxfCode).
struct Chunks {
  int code = 310;
  std::optional<Acad::ErrorStatus> endedShort;
};

// These forms as a layer of Fields<T> (fields.h) over `Base`, the layers
// below it and the fields' core (core.h).
template <class Base>
class BlockForms : public Base {
 public:
  using T = typename Base::Object;

  // A block of bytes (ByteBlock): its size as `count`, then its bytes (none
  // for an empty block); in DXF the size under count.dxf and the bytes in
  // groups of `chunk` (310) of at most 127 bytes. A size beyond the data
  // left fails the filer with eInvalidInput.
  template <ByteBlock M, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, M> block(const wchar_t* name, M C::*member, Count count, int chunk = 310) {
    return block(name, member, count, Chunks{chunk, std::nullopt});
  }
  // ... its DXF chunks as `chunks` says.
  template <ByteBlock M, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, M> block(const wchar_t* name, M C::*member, Count count, Chunks chunks) {
    addBlock<M>(name, [member](T& o) -> M& { return o.*member; }, count, chunks);
    return options(member);
  }

 protected:
  using Base::fields_;
  using Base::options;
  using Base::readDwgCount;
  using Base::countedDxf;
  using Base::countSound;

  template <class M>
  void addBlock(const wchar_t* name, std::function<M&(T&)> ref, Count count, Chunks chunks) {
    const int chunk = chunks.code;
    Field<T> f;
    f.name = name;
    f.code = count.dxf.code;
    f.bytes = kit::leastBytes(count.item);
    f.dwgOut = [ref, count](const T& o, AcDbDwgFiler& filer) {
      const M& b = ref(const_cast<T&>(o));
      kit::writeDwg(filer, count.item, static_cast<std::int64_t>(b.size()));
      if (b.size() != 0) filer.writeBytes(b.data(), static_cast<Adesk::UInt32>(b.size()));
    };
    f.dwgIn = [ref, count](T& o, DwgRead& in) {
      std::int64_t n = 0;
      if (!readDwgCount(in, count, 1, n, Acad::eInvalidInput, 0xFFFFFFFFll)) return false;
      if (in.filer.filerStatus() != Acad::eOk) return true;
      M read;
      read.reset(static_cast<std::uint32_t>(n));
      if (n != 0) in.filer.readBytes(read.data(), static_cast<Adesk::UInt32>(n));
      if (in.filer.filerStatus() == Acad::eOk) ref(o) = std::move(read);
      return true;
    };
    f.dxfOut = [ref, count, chunk](const T& o, AcDbDxfFiler& filer) {
      const M& b = ref(const_cast<T&>(o));
      kit::writeDxf(filer, count.dxf, static_cast<std::int64_t>(b.size()));
      for (std::uint64_t at = 0; at < b.size(); at += 127) {
        const std::uint64_t n = std::min<std::uint64_t>(127, b.size() - at);
        ads_binary part{static_cast<Adesk::Int16>(n),
                        reinterpret_cast<char*>(const_cast<std::uint8_t*>(b.data() + at))};
        filer.writeBChunk(chunk, part);
      }
    };
    countedDxf(f, count, [ref, chunk, chunks](T& o, DxfRead& in, std::int64_t n) {
      if (!countSound(in, n) || n > 0xFFFFFFFFll) {
        in.filer.setFilerStatus(Acad::eInvalidInput);
        return false;
      }
      std::vector<std::uint8_t> got;
      while (got.size() < static_cast<std::uint64_t>(n)) {
        if (chunks.endedShort && in.filer.atEndOfObject()) {
          in.filer.setFilerStatus(*chunks.endedShort);
          return false;
        }
        resbuf item{};
        if (!expectGroup(in.filer, item, chunk)) return false;
        if (!vlt::host::dxfItemHolds(in.filer, item, vlt::host::ResbufValue::Binary) ||
            item.resval.rbinary.clen <= 0 ||
            got.size() + static_cast<std::uint64_t>(item.resval.rbinary.clen) > static_cast<std::uint64_t>(n)) {
          refuseGroup(in.filer, chunk);
          return false;
        }
        got.insert(got.end(), item.resval.rbinary.buf, item.resval.rbinary.buf + item.resval.rbinary.clen);
      }
      M read;
      read.reset(static_cast<std::uint32_t>(n));
      for (std::size_t i = 0; i < got.size(); ++i) read.data()[i] = got[i];
      ref(o) = std::move(read);
      return true;
    });
    f.listed = [ref, n = std::wstring(name)](const T& o) {
      return std::vector<ListedField>{{n, std::to_wstring(ref(const_cast<T&>(o)).size()) + L" bytes"}};
    };
    fields_.push_back(std::move(f));
  }

};

}  // namespace vlt::kit
