#pragma once
// Records of older versions for the readers' tests: a list of items written
// to a binary filer or a DXF filer in the form each format gives them.
#include "acad/resbuf.h"
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "ge/point2d.h"
#include "ge/vector3d.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vlt::rebar::testing {

class RecordItems {
 public:
  enum class Kind { kInt16, kInt32, kFlag, kBool, kReal, kText, kPoint2d, kVector, kChunk, kSub };
  struct Item {
    Kind kind;
    int code = 0;
    std::int64_t integer = 0;
    double real[2] = {0.0, 0.0};
    double vz = 0.0;
    std::wstring text;
    std::vector<std::uint8_t> bytes;
    std::function<void(AcDbDwgFiler*)> dwg;
    std::function<void(AcDbDxfFiler*)> dxf;

    Item(Kind k, int c = 0, std::int64_t v = 0) : kind(k), code(c), integer(v) {}
  };

  // A 16-bit integer (DXF 70), a 32-bit one (DXF 90), a 32-bit flag word
  // (DXF: its value under 70 or 290), a one-byte bool (DXF: 290), a real
  // (40), a text (1), a 2D point (DXF: two reals), a binary chunk (310) and a
  // sub-record written by its own writers.
  RecordItems& int16(std::int64_t v) { return add(Item(Kind::kInt16, 70, v)); }
  RecordItems& int32(std::int64_t v, int code = 90) { return add(Item(Kind::kInt32, code, v)); }
  RecordItems& flag(std::int64_t v, int code = 70) { return add(Item(Kind::kFlag, code, v)); }
  RecordItems& boolean(bool v) { return add(Item(Kind::kBool, 290, v ? 1 : 0)); }
  RecordItems& real(double v) {
    Item item(Kind::kReal, 40);
    item.real[0] = v;
    return add(std::move(item));
  }
  RecordItems& vector(double x, double y, double z) {
    Item item(Kind::kVector, 210);
    item.real[0] = x;
    item.real[1] = y;
    item.vz = z;
    return add(std::move(item));
  }
  RecordItems& text(std::wstring v, int code = 1) {
    Item item(Kind::kText, code);
    item.text = std::move(v);
    return add(std::move(item));
  }
  RecordItems& point2d(double x, double y) {
    Item item(Kind::kPoint2d, 40);
    item.real[0] = x;
    item.real[1] = y;
    return add(std::move(item));
  }
  RecordItems& chunk(std::vector<std::uint8_t> bytes) {
    Item item(Kind::kChunk, 310);
    item.bytes = std::move(bytes);
    return add(std::move(item));
  }
  RecordItems& sub(std::function<void(AcDbDwgFiler*)> dwg, std::function<void(AcDbDxfFiler*)> dxf) {
    Item item(Kind::kSub);
    item.dwg = std::move(dwg);
    item.dxf = std::move(dxf);
    return add(std::move(item));
  }
  // `count` times the same item.
  RecordItems& repeat(int count, const std::function<void(RecordItems&)>& one) {
    for (int i = 0; i < count; ++i) one(*this);
    return *this;
  }

  void toDwg(AcDbDwgFiler* filer) const {
    for (const Item& item : items_) {
      switch (item.kind) {
        case Kind::kInt16: filer->writeInt16(static_cast<Adesk::Int16>(item.integer)); break;
        case Kind::kInt32:
        case Kind::kFlag: filer->writeInt32(static_cast<Adesk::Int32>(item.integer)); break;
        case Kind::kBool: filer->writeBool(item.integer != 0); break;
        case Kind::kReal: filer->writeDouble(item.real[0]); break;
        case Kind::kText: filer->writeString(item.text.c_str()); break;
        case Kind::kPoint2d: filer->writePoint2d(AcGePoint2d(item.real[0], item.real[1])); break;
        case Kind::kVector: filer->writeVector3d(AcGeVector3d(item.real[0], item.real[1], item.vz)); break;
        case Kind::kChunk: filer->writeBChunk(binary(item)); break;
        case Kind::kSub: item.dwg(filer); break;
      }
    }
  }
  void toDxf(AcDbDxfFiler* filer) const {
    for (const Item& item : items_) {
      switch (item.kind) {
        case Kind::kInt16:
        case Kind::kFlag:
        case Kind::kBool: filer->writeInt16(item.code, static_cast<Adesk::Int16>(item.integer)); break;
        case Kind::kInt32: filer->writeInt32(item.code, static_cast<Adesk::Int32>(item.integer)); break;
        case Kind::kReal: filer->writeDouble(40, item.real[0]); break;
        case Kind::kText: filer->writeString(item.code, item.text.c_str()); break;
        case Kind::kVector: filer->writeVector3d(210, AcGeVector3d(item.real[0], item.real[1], item.vz)); break;
        case Kind::kPoint2d:
          filer->writeDouble(40, item.real[0]);
          filer->writeDouble(40, item.real[1]);
          break;
        case Kind::kChunk: filer->writeBChunk(310, binary(item)); break;
        case Kind::kSub: item.dxf(filer); break;
      }
    }
  }

 private:
  RecordItems& add(Item item) {
    items_.push_back(std::move(item));
    return *this;
  }
  static ads_binary binary(const Item& item) {
    ads_binary b;
    b.clen = static_cast<Adesk::Int16>(item.bytes.size());
    b.buf = const_cast<char*>(reinterpret_cast<const char*>(item.bytes.data()));
    return b;
  }
  std::vector<Item> items_;
};

// The bytes of a value, as a chunk holds them.
template <class T>
std::vector<std::uint8_t> bytesOf(const T& value, std::size_t length = sizeof(T)) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
  std::vector<std::uint8_t> bytes(length, 0);
  std::copy_n(p, std::min(length, sizeof(T)), bytes.begin());
  return bytes;
}

}  // namespace vlt::rebar::testing
