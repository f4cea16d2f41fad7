#include "vltdocument/binaryarchive.h"

#include "core/textcodec.h"
#include "vlt_assert/smartassert.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the archives store memory images little-endian");

namespace vlt::serialization {

void BinaryOutArchive::reserve(std::uint64_t n) {
  const std::uint64_t needed = static_cast<std::uint64_t>(position_) + n;
  if (needed > buffer_.size()) {
    if (needed + 512 > UINT32_MAX) throw std::length_error("BinaryOutArchive: more than 4 GB");
    buffer_.resize(static_cast<std::uint32_t>(needed + 512));
  }
}

void BinaryOutArchive::append(const void* bytes, std::uint32_t n) {
  reserve(n);
  if (n > 0) std::memcpy(buffer_.data() + position_, bytes, n);
  position_ += n;
}

template <class T>
IOutArchive& BinaryOutArchive::appendValue(T value) {
  append(&value, sizeof(T));
  return *this;
}

IOutArchive& BinaryOutArchive::operator&(const AcDbHardPointerId& value) {
  hardPointers_.push_back(value);
  return *this;
}

IOutArchive& BinaryOutArchive::operator&(const AcDbSoftPointerId& value) {
  softPointers_.push_back(value);
  return *this;
}

IOutArchive& BinaryOutArchive::operator&(const AcGeMatrix3d& value) {
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) *this & value.entry[row][col];
  return *this;
}

IOutArchive& BinaryOutArchive::operator&(const AcGeVector3d& value) { return *this & value.x & value.y & value.z; }
IOutArchive& BinaryOutArchive::operator&(const AcGePoint3d& value) { return *this & value.x & value.y & value.z; }

IOutArchive& BinaryOutArchive::operator&(const AcGeMatrix2d& value) {
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) *this & value.entry[row][col];
  return *this;
}

IOutArchive& BinaryOutArchive::operator&(const AcGeVector2d& value) { return *this & value.x & value.y; }
IOutArchive& BinaryOutArchive::operator&(const AcGePoint2d& value) { return *this & value.x & value.y; }

IOutArchive& BinaryOutArchive::operator&(const vlt::Blob& value) {
  VoidPtrData block;
  block.data_ = const_cast<unsigned char*>(value.data());
  block.size_ = value.size();
  return *this & block;
}

IOutArchive& BinaryOutArchive::operator&(const VoidPtrData& value) {
  reserve(4 + static_cast<std::uint64_t>(value.size_));
  appendValue<std::uint32_t>(value.size_);
  const unsigned int m0 = marker();
  if (value.size_ > 0) {
    const void* from = value.data_;
    VLT_ASSERT(from);
    if (from != nullptr) {
      append(from, value.size_);
    } else {
      position_ += value.size_;  // zero bytes stand in, so the count still tells the truth
    }
  }
  const unsigned int m1 = marker();
  VLT_ASSERT((m1 - m0) == value.size_)(m1)(m0)(value.size_);
  return *this;
}

IOutArchive& BinaryOutArchive::operator&(const std::wstring& value) {
  const std::u16string units = vlt::host::wideToUtf16(value);
  *this & static_cast<unsigned int>(units.size());
  for (char16_t unit : units) *this & static_cast<unsigned int>(unit);
  return *this;
}

IOutArchive& BinaryOutArchive::operator&(const std::string& value) {
  VoidPtrData block;
  block.data_ = const_cast<char*>(value.data());
  block.size_ = static_cast<std::uint32_t>(value.size());
  return *this & block;
}

IOutArchive& BinaryOutArchive::operator&(double value) { return appendValue(value); }
IOutArchive& BinaryOutArchive::operator&(float value) { return appendValue(value); }
IOutArchive& BinaryOutArchive::operator&(Adesk::Int64 value) { return appendValue(value); }
IOutArchive& BinaryOutArchive::operator&(int value) { return appendValue(value); }
IOutArchive& BinaryOutArchive::operator&(short value) { return appendValue(value); }
IOutArchive& BinaryOutArchive::operator&(signed char value) { return appendValue(value); }
IOutArchive& BinaryOutArchive::operator&(Adesk::UInt64 value) { return appendValue(value); }
IOutArchive& BinaryOutArchive::operator&(unsigned int value) { return appendValue(value); }
IOutArchive& BinaryOutArchive::operator&(unsigned short value) { return appendValue(value); }
IOutArchive& BinaryOutArchive::operator&(unsigned char value) { return appendValue(value); }
IOutArchive& BinaryOutArchive::operator&(bool value) { return appendValue<unsigned char>(value ? 1 : 0); }

}  // namespace vlt::serialization
