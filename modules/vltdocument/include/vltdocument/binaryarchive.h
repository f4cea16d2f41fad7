#pragma once
// The archives over memory: BinaryOutArchive appends every value to a
// growing byte buffer, BinaryInArchive reads the same values back in the same
// order from bytes somebody else owns. Values are plain little-endian memory
// images without tags or padding; wide strings are a count of UTF-16 code
// units, then each unit as a 32-bit value; strings, blobs and raw blocks a
// 32-bit count, then their bytes. Object ids never enter the bytes: they go
// into two queues beside them (soft and hard pointers), which the owner files
// as references and hands back to the input archive before reading.
#include "vltbase/archive.h"

#include "db/dbid.h"

#include <cstdint>
#include <deque>

namespace vlt::serialization {

class BinaryOutArchive : public IOutArchive {
 public:
  BinaryOutArchive() = default;
  BinaryOutArchive(const BinaryOutArchive&) = delete;
  BinaryOutArchive& operator=(const BinaryOutArchive&) = delete;
  ~BinaryOutArchive() override = default;

  // Bytes written so far.
  unsigned int marker() const override { return position_; }
  // The buffer: its first marker() bytes are the data, zero bytes follow.
  const vlt::Blob& buffer() const { return buffer_; }
  const unsigned char* data() const { return buffer_.data(); }

  IOutArchive& operator&(const AcDbHardPointerId& value) override;
  IOutArchive& operator&(const AcDbSoftPointerId& value) override;
  IOutArchive& operator&(const AcGeMatrix3d& value) override;
  IOutArchive& operator&(const AcGeVector3d& value) override;
  IOutArchive& operator&(const AcGePoint3d& value) override;
  IOutArchive& operator&(const AcGeMatrix2d& value) override;
  IOutArchive& operator&(const AcGeVector2d& value) override;
  IOutArchive& operator&(const AcGePoint2d& value) override;
  IOutArchive& operator&(const vlt::Blob& value) override;
  IOutArchive& operator&(const VoidPtrData& value) override;
  IOutArchive& operator&(const std::wstring& value) override;
  IOutArchive& operator&(const std::string& value) override;
  IOutArchive& operator&(double value) override;
  IOutArchive& operator&(float value) override;
  IOutArchive& operator&(Adesk::Int64 value) override;
  IOutArchive& operator&(int value) override;
  IOutArchive& operator&(short value) override;
  IOutArchive& operator&(signed char value) override;
  IOutArchive& operator&(Adesk::UInt64 value) override;
  IOutArchive& operator&(unsigned int value) override;
  IOutArchive& operator&(unsigned short value) override;
  IOutArchive& operator&(unsigned char value) override;
  IOutArchive& operator&(bool value) override;

  // Ids written as soft / hard pointers, in write order.
  std::deque<AcDbObjectId> softPointers_;
  std::deque<AcDbObjectId> hardPointers_;

 private:
  // Makes room for n more bytes: the buffer grows to position + n + 512 when
  // they do not fit.
  void reserve(std::uint64_t n);
  void append(const void* bytes, std::uint32_t n);
  template <class T>
  IOutArchive& appendValue(T value);

  vlt::Blob buffer_;
  std::uint32_t position_ = 0;
};

class BinaryInArchive : public IInArchive {
 public:
  // Reads from the `size` bytes at `data`, which must outlive the archive.
  BinaryInArchive(const void* data, std::uint32_t size);
  BinaryInArchive(const BinaryInArchive&) = delete;
  BinaryInArchive& operator=(const BinaryInArchive&) = delete;
  ~BinaryInArchive() override = default;

  // Bytes consumed so far.
  unsigned int marker() const override { return static_cast<unsigned int>(position_ - start_); }
  std::uint32_t size() const { return size_; }

  // Every read that would run past the data reports the failed condition and
  // throws vlt::Exception("filer error"); the target and the read position
  // stay as they were. Strings, blobs and raw blocks are checked for their
  // bytes as well as for their count.
  IInArchive& operator&(AcDbHardPointerId& value) override;
  IInArchive& operator&(AcDbSoftPointerId& value) override;
  IInArchive& operator&(AcGeMatrix3d& value) override;
  IInArchive& operator&(AcGeVector3d& value) override;
  IInArchive& operator&(AcGePoint3d& value) override;
  IInArchive& operator&(AcGeMatrix2d& value) override;
  IInArchive& operator&(AcGeVector2d& value) override;
  IInArchive& operator&(AcGePoint2d& value) override;
  IInArchive& operator&(vlt::Blob& value) override;
  // Fills at most value.size_ bytes and skips the whole stored block; a
  // stored size other than value.size_ is reported.
  IInArchive& operator&(VoidPtrData& value) override;
  IInArchive& operator&(std::wstring& value) override;
  IInArchive& operator&(std::string& value) override;
  IInArchive& operator&(double& value) override;
  IInArchive& operator&(float& value) override;
  IInArchive& operator&(Adesk::Int64& value) override;
  IInArchive& operator&(int& value) override;
  IInArchive& operator&(short& value) override;
  IInArchive& operator&(signed char& value) override;
  IInArchive& operator&(Adesk::UInt64& value) override;
  IInArchive& operator&(unsigned int& value) override;
  IInArchive& operator&(unsigned short& value) override;
  IInArchive& operator&(unsigned char& value) override;
  // True exactly when the stored byte is 1.
  IInArchive& operator&(bool& value) override;

  // Filled by the owner before reading; each id read takes the front one (an
  // empty queue is reported and gives the null id).
  std::deque<AcDbObjectId> softPointers_;
  std::deque<AcDbObjectId> hardPointers_;

 private:
  std::uint32_t offset() const { return static_cast<std::uint32_t>(position_ - start_); }
  template <class T>
  void read(T& value);
  // Checks that `count` bytes follow a count word read from `before`; else
  // goes back there, reports and throws.
  void requireBytes(const unsigned char* before, std::uint64_t count);
  template <class T, class Body>
  IInArchive& readWhole(T& value, Body&& body);

  const unsigned char* start_;
  std::uint32_t size_;
  const unsigned char* position_;
};

}  // namespace vlt::serialization
