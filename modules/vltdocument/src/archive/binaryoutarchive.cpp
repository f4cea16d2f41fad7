#include "vltdocument/binaryarchive.h"

#include "core/textcodec.h"
#include "vlt_assert/smartassert.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the archives store memory images little-endian");

namespace vlt::serialization {

void MemoryItemWriter::reserve(std::uint64_t n) {
  const std::uint64_t needed = static_cast<std::uint64_t>(position_) + n;
  if (needed > buffer_.size()) {
    if (needed + 512 > UINT32_MAX) throw std::length_error("BinaryOutArchive: more than 4 GB");
    buffer_.resize(static_cast<std::uint32_t>(needed + 512));
  }
}

void MemoryItemWriter::append(const void* bytes, std::uint32_t n) {
  reserve(n);
  if (n > 0) std::memcpy(buffer_.data() + position_, bytes, n);
  position_ += n;
}

template <class T>
void MemoryItemWriter::appendValue(T value) {
  append(&value, sizeof(T));
}

void MemoryItemWriter::write(const AcDbHardPointerId& value) { hardPointers_.push_back(value); }
void MemoryItemWriter::write(const AcDbSoftPointerId& value) { softPointers_.push_back(value); }

// Points, vectors and matrices: their coordinates (entries row by row) as
// doubles.
void MemoryItemWriter::write(const AcGeMatrix3d& value) {
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) write(value.entry[row][col]);
}

void MemoryItemWriter::write(const AcGeVector3d& value) {
  write(value.x);
  write(value.y);
  write(value.z);
}

void MemoryItemWriter::write(const AcGePoint3d& value) { write(AcGeVector3d(value.x, value.y, value.z)); }

void MemoryItemWriter::write(const AcGeMatrix2d& value) {
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) write(value.entry[row][col]);
}

void MemoryItemWriter::write(const AcGeVector2d& value) {
  write(value.x);
  write(value.y);
}

void MemoryItemWriter::write(const AcGePoint2d& value) { write(AcGeVector2d(value.x, value.y)); }

void MemoryItemWriter::writeBytes(const void* from, std::uint32_t size) {
  reserve(4 + static_cast<std::uint64_t>(size));
  appendValue<std::uint32_t>(size);
  const unsigned int m0 = position();
  if (size > 0) {
    VLT_ASSERT(from);
    if (from != nullptr) {
      append(from, size);
    } else {
      position_ += size;  // zero bytes stand in, so the count still tells the truth
    }
  }
  const unsigned int m1 = position();
  VLT_ASSERT((m1 - m0) == size)(m1)(m0)(size);
}

void MemoryItemWriter::write(const std::wstring& value) {
  const std::u16string units = vlt::host::wideToUtf16(value);
  write(static_cast<unsigned int>(units.size()));
  for (char16_t unit : units) write(static_cast<unsigned int>(unit));
}

void MemoryItemWriter::write(const std::string& value) {
  writeBytes(value.data(), static_cast<std::uint32_t>(value.size()));
}

void MemoryItemWriter::write(double value) { appendValue(value); }
void MemoryItemWriter::write(float value) { appendValue(value); }
void MemoryItemWriter::write(Adesk::Int64 value) { appendValue(value); }
void MemoryItemWriter::write(int value) { appendValue(value); }
void MemoryItemWriter::write(short value) { appendValue(value); }
void MemoryItemWriter::write(signed char value) { appendValue(value); }
void MemoryItemWriter::write(Adesk::UInt64 value) { appendValue(value); }
void MemoryItemWriter::write(unsigned int value) { appendValue(value); }
void MemoryItemWriter::write(unsigned short value) { appendValue(value); }
void MemoryItemWriter::write(unsigned char value) { appendValue(value); }
void MemoryItemWriter::write(bool value) { appendValue<unsigned char>(value ? 1 : 0); }

}  // namespace vlt::serialization
