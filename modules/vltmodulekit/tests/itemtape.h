/*
 * Keeps written items in memory and hands them back in the same order, one std::any for each
 * write. Both directions share one vector: writes append to it, reads advance a separate position,
 * so a tape just written can be read from its start without rewinding. A read that finds no item,
 * or one of another type, sets the status that status() reports; nothing here sets it back, so a
 * failure is still seen after later reads. Tests may also fill or inspect the items directly.
 */
#pragma once
// An item stream for the kit's tests of item forms.
#include "vltmodulekit/itemstream.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <vector>

namespace vlt::kit::test {

// An item stream that keeps each item as it was written, so that a test
// sees the items in order and a reader takes them back; reading past the
// end fails the stream.
class Tape : public ItemWriter, public ItemReader {
 public:
  std::vector<std::any> items;
  std::size_t next = 0;
  std::size_t ids = 0;
  Acad::ErrorStatus failed = Acad::eOk;

  Acad::ErrorStatus status() const override { return failed; }
  // The answer is the same for each kind of item; it is 0 unless a test sets `ids`.
  std::size_t idsLeft(Item) const override { return ids; }

  // The overload chosen by the caller's argument fixes the stored type: 1u is kept as unsigned
  // int, 0 as int. Hand-written tapes must therefore use the exact type that the reader will ask
  // for.
  template <class V>
  void put(const V& v) {
    items.emplace_back(v);
  }
  // Types must match exactly, with no numeric conversion: a stored int 3 asked for as a double
  // fails. On failure v keeps its value and the position does not move.
  template <class V>
  void take(V& v) {
    if (next >= items.size() || items[next].type() != typeid(V)) {
      failed = Acad::eInvalidInput;
      return;
    }
    v = std::any_cast<V>(items[next++]);
  }

  void write(bool v) override { put(v); }
  void write(signed char v) override { put(v); }
  void write(unsigned char v) override { put(v); }
  void write(short v) override { put(v); }
  void write(unsigned short v) override { put(v); }
  void write(int v) override { put(v); }
  void write(unsigned int v) override { put(v); }
  void write(Adesk::Int64 v) override { put(v); }
  void write(Adesk::UInt64 v) override { put(v); }
  void write(float v) override { put(v); }
  void write(double v) override { put(v); }
  void write(const std::string& v) override { put(v); }
  void write(const std::wstring& v) override { put(v); }
  void write(const AcGePoint2d& v) override { put(v); }
  void write(const AcGePoint3d& v) override { put(v); }
  void write(const AcGeVector2d& v) override { put(v); }
  void write(const AcGeVector3d& v) override { put(v); }
  void write(const AcGeMatrix2d& v) override { put(v); }
  void write(const AcGeMatrix3d& v) override { put(v); }
  // Soft and hard pointers are both stored as a plain AcDbObjectId, so either kind can be read
  // back as the other.
  void write(const AcDbSoftPointerId& v) override { put(AcDbObjectId(v)); }
  void write(const AcDbHardPointerId& v) override { put(AcDbObjectId(v)); }
  void writeBytes(const void* data, std::uint32_t size) override {
    const auto* b = static_cast<const std::uint8_t*>(data);
    put(std::vector<std::uint8_t>(b, b + size));
  }
  void read(bool& v) override { take(v); }
  void read(signed char& v) override { take(v); }
  void read(unsigned char& v) override { take(v); }
  void read(short& v) override { take(v); }
  void read(unsigned short& v) override { take(v); }
  void read(int& v) override { take(v); }
  void read(unsigned int& v) override { take(v); }
  void read(Adesk::Int64& v) override { take(v); }
  void read(Adesk::UInt64& v) override { take(v); }
  void read(float& v) override { take(v); }
  void read(double& v) override { take(v); }
  void read(std::string& v) override { take(v); }
  void read(std::wstring& v) override { take(v); }
  void read(AcGePoint2d& v) override { take(v); }
  void read(AcGePoint3d& v) override { take(v); }
  void read(AcGeVector2d& v) override { take(v); }
  void read(AcGeVector3d& v) override { take(v); }
  void read(AcGeMatrix2d& v) override { take(v); }
  void read(AcGeMatrix3d& v) override { take(v); }
  void read(AcDbSoftPointerId& v) override {
    AcDbObjectId id;
    take(id);
    v = id;
  }
  void read(AcDbHardPointerId& v) override {
    AcDbObjectId id;
    take(id);
    v = id;
  }
  void readBytes(void* data, std::uint32_t size) override {
    // A failed take leaves this empty, so the copy below then writes nothing to the caller's
    // buffer.
    std::vector<std::uint8_t> b;
    take(b);
    std::copy_n(b.begin(), std::min<std::size_t>(size, b.size()), static_cast<std::uint8_t*>(data));
  }
  bool readBytes(std::vector<std::uint8_t>& bytes) override {
    take(bytes);
    // Also false when an earlier read had failed, even if this one found its bytes.
    return failed == Acad::eOk;
  }
};

}  // namespace vlt::kit::test
