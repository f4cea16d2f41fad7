#pragma once
// The archives over memory: the one archive (vltbase/archive.h) over the
// memory item streams. BinaryOutArchive appends every value to a growing
// byte buffer, BinaryInArchive reads the same values back in the same order
// from bytes somebody else owns. Values are plain little-endian memory
// images without tags or padding; wide strings are a count of UTF-16 code
// units, then each unit as a 32-bit value; strings, blobs and raw blocks a
// 32-bit count, then their bytes. Object ids never enter the bytes: they go
// into two queues beside them (soft and hard pointers), which the owner files
// as references and hands back to the input archive before reading.
#include "vltbase/archive.h"

#include "db/dbid.h"
#include "vltdocument/idqueue.h"

#include <cstdint>

namespace vlt::serialization {

// The memory item stream: each item appended to the buffer, ids queued.
class MemoryItemWriter : public vlt::kit::ItemWriter {
 public:
  MemoryItemWriter() = default;
  MemoryItemWriter(const MemoryItemWriter&) = delete;
  MemoryItemWriter& operator=(const MemoryItemWriter&) = delete;

  // Bytes written so far.
  unsigned int position() const override { return position_; }
  const vlt::Blob& buffer() const { return buffer_; }

  VLT_KIT_ITEM_WRITER_OVERRIDES;

  // Ids written as soft / hard pointers, in write order.
  IdQueue softPointers_;
  IdQueue hardPointers_;

 private:
  // Makes room for n more bytes: the buffer grows to position + n + 512 when
  // they do not fit.
  void reserve(std::uint64_t n);
  void append(const void* bytes, std::uint32_t n);
  template <class T>
  void appendValue(T value);

  vlt::Blob buffer_;
  std::uint32_t position_ = 0;
};

class MemoryItemReader : public vlt::kit::ItemReader {
 public:
  // Reads from the `size` bytes at `data`, which must outlive the reader.
  MemoryItemReader(const void* data, std::uint32_t size);
  MemoryItemReader(const MemoryItemReader&) = delete;
  MemoryItemReader& operator=(const MemoryItemReader&) = delete;

  unsigned int position() const override { return offset(); }
  std::uint32_t size() const { return size_; }
  std::size_t idsLeft(vlt::kit::Item kind) const override {
    return kind == vlt::kit::Item::SoftPointer ? softPointers_.size() : hardPointers_.size();
  }

  // Every read that would run past the data reports the failed condition and
  // throws vlt::Exception("filer error"); the target and the read position
  // stay as they were. Strings, blobs and raw blocks are checked for their
  // bytes as well as for their count. A raw block fills at most the given
  // size and skips the whole stored block; a stored size other than the
  // given one is reported. A bool is true exactly when the stored byte is 1.
  VLT_KIT_ITEM_READER_OVERRIDES;

  // Filled by the owner before reading; each id read takes the front one (an
  // empty queue is reported and gives the null id).
  IdQueue softPointers_;
  IdQueue hardPointers_;

 private:
  std::uint32_t offset() const { return static_cast<std::uint32_t>(position_ - start_); }
  template <class T>
  void readValue(T& value);
  // Checks that `count` bytes follow a count word read from `before`; else
  // goes back there, reports and throws.
  void requireBytes(const unsigned char* before, std::uint64_t count);
  template <class T, class Body>
  void readWhole(T& value, Body&& body);

  const unsigned char* start_;
  std::uint32_t size_;
  const unsigned char* position_;
};

class BinaryOutArchive : public detail::ArchiveOver<MemoryItemWriter, ItemOutArchive> {
 public:
  BinaryOutArchive() : softPointers_(stream().softPointers_), hardPointers_(stream().hardPointers_) {}

  // Bytes written so far.
  unsigned int marker() const override { return stream().position(); }
  // The buffer: its first marker() bytes are the data, zero bytes follow.
  const vlt::Blob& buffer() const { return stream().buffer(); }
  const unsigned char* data() const { return buffer().data(); }

  // Ids written as soft / hard pointers, in write order.
  IdQueue& softPointers_;
  IdQueue& hardPointers_;
};

class BinaryInArchive : public detail::ArchiveOver<MemoryItemReader, ItemInArchive> {
 public:
  // Reads from the `size` bytes at `data`, which must outlive the archive
  // (the reads: MemoryItemReader).
  BinaryInArchive(const void* data, std::uint32_t size)
      : ArchiveOver(data, size), softPointers_(stream().softPointers_), hardPointers_(stream().hardPointers_) {}

  // Bytes consumed so far.
  unsigned int marker() const override { return stream().position(); }
  std::uint32_t size() const { return stream().size(); }

  // Filled by the owner before reading; each id read takes the front one.
  IdQueue& softPointers_;
  IdQueue& hardPointers_;
};

}  // namespace vlt::serialization
