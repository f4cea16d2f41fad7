#include "vltdocument/binaryarchive.h"

#include "core/textcodec.h"
#include "vlt_assert/smartassert.h"
#include "vltdocument/exceptions.h"
#include "vltdocument/typeinfo.h"

#include <algorithm>
#include <cstring>

namespace vlt::serialization {

MemoryItemReader::MemoryItemReader(const void* data, std::uint32_t size)
    : start_(static_cast<const unsigned char*>(data)),
      size_(data != nullptr ? size : 0),
      position_(static_cast<const unsigned char*>(data)) {}

template <class T>
void MemoryItemReader::readValue(T& value) {
  const std::uint32_t currOffset = offset();
  if (currOffset + sizeof(T) > size_) {
    const std::string type = typeName(&typeid(T));
    VLT_ASSERT((currOffset + sizeof(T)) <= size_)(type)(sizeof(T))(size_)(currOffset);
    throw vlt::Exception("filer error");
  }
  std::memcpy(&value, position_, sizeof(T));
  position_ += sizeof(T);
}

void MemoryItemReader::requireBytes(const unsigned char* before, std::uint64_t count) {
  const std::uint32_t currOffset = offset();
  if (currOffset + count <= size_) return;
  position_ = before;
  VLT_ASSERT((currOffset + count) <= size_)(count)(size_)(currOffset);
  throw vlt::Exception("filer error");
}

namespace {

// The front id of `queue`, taken off it; an empty queue is reported with
// `expression` and gives the null id.
AcDbObjectId takeFront(IdQueue& queue, const char* expression) {
  if (queue.empty()) {
    vlt::smartassert::SmartAssert(expression).setFileContext(__FILE__, __LINE__);
    return AcDbObjectId::kNull;
  }
  const AcDbObjectId id = queue.front();
  queue.pop_front();
  return id;
}

}  // namespace

void MemoryItemReader::read(AcDbHardPointerId& value) { value = takeFront(hardPointers_, "!hardPointers_.empty()"); }
void MemoryItemReader::read(AcDbSoftPointerId& value) { value = takeFront(softPointers_, "!softPointers_.empty()"); }

// Geometry is read whole into a copy, so that a failed read leaves the
// target and the read position as they were.
template <class T, class Body>
void MemoryItemReader::readWhole(T& value, Body&& body) {
  const unsigned char* before = position_;
  T read = value;
  try {
    body(read);
  } catch (...) {
    position_ = before;
    throw;
  }
  value = read;
}

void MemoryItemReader::read(AcGeMatrix3d& value) {
  readWhole(value, [this](AcGeMatrix3d& m) {
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 4; ++col) read(m.entry[row][col]);
  });
}

void MemoryItemReader::read(AcGeVector3d& value) {
  readWhole(value, [this](AcGeVector3d& v) { read(v.x); read(v.y); read(v.z); });
}

void MemoryItemReader::read(AcGePoint3d& value) {
  readWhole(value, [this](AcGePoint3d& v) { read(v.x); read(v.y); read(v.z); });
}

void MemoryItemReader::read(AcGeMatrix2d& value) {
  readWhole(value, [this](AcGeMatrix2d& m) {
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) read(m.entry[row][col]);
  });
}

void MemoryItemReader::read(AcGeVector2d& value) {
  readWhole(value, [this](AcGeVector2d& v) { read(v.x); read(v.y); });
}

void MemoryItemReader::read(AcGePoint2d& value) {
  readWhole(value, [this](AcGePoint2d& v) { read(v.x); read(v.y); });
}

bool MemoryItemReader::readBytes(std::vector<std::uint8_t>& value) {
  const std::uint32_t currOffset = offset();
  VLT_ASSERT((currOffset + sizeof(std::uint32_t)) <= size_)(currOffset)(size_);
  const unsigned char* before = position_;
  std::uint32_t n = 0;
  readValue(n);
  requireBytes(before, n);
  value.assign(position_, position_ + n);
  position_ += n;
  return true;
}

void MemoryItemReader::readBytes(void* data, std::uint32_t size) {
  const VoidPtrData in{data, size};
  const std::uint32_t currOffset = offset();
  VLT_ASSERT((currOffset + sizeof(std::uint32_t) + in.size_) <= size_)(currOffset)(size_)(in.size_);
  const unsigned char* before = position_;
  std::uint32_t storedSize = 0;
  readValue(storedSize);
  VLT_ASSERT(storedSize == in.size_)(storedSize)(in.size_);
  requireBytes(before, storedSize);
  const std::uint32_t copied = std::min(in.size_, storedSize);
  if (copied > 0 && in.data_ != nullptr) std::memcpy(in.data_, position_, copied);
  position_ += storedSize;
}

void MemoryItemReader::read(std::wstring& value) {
  const unsigned char* before = position_;
  std::uint32_t n = 0;
  readValue(n);
  requireBytes(before, static_cast<std::uint64_t>(n) * 4);
  std::u16string units(n, u'\0');
  for (std::uint32_t k = 0; k < n; ++k) {
    std::uint32_t unit = 0;
    std::memcpy(&unit, position_, 4);
    position_ += 4;
    units[k] = static_cast<char16_t>(unit & 0xFFFFu);
  }
  value = vlt::host::utf16ToWide(units);
}

void MemoryItemReader::read(std::string& value) {
  const unsigned char* before = position_;
  std::uint32_t n = 0;
  readValue(n);
  requireBytes(before, n);
  value.assign(reinterpret_cast<const char*>(position_), n);
  position_ += n;
}

void MemoryItemReader::read(double& value) { readValue(value); }
void MemoryItemReader::read(float& value) { readValue(value); }
void MemoryItemReader::read(Adesk::Int64& value) { readValue(value); }
void MemoryItemReader::read(int& value) { readValue(value); }
void MemoryItemReader::read(short& value) { readValue(value); }
void MemoryItemReader::read(signed char& value) { readValue(value); }
void MemoryItemReader::read(Adesk::UInt64& value) { readValue(value); }
void MemoryItemReader::read(unsigned int& value) { readValue(value); }
void MemoryItemReader::read(unsigned short& value) { readValue(value); }
void MemoryItemReader::read(unsigned char& value) { readValue(value); }

void MemoryItemReader::read(bool& value) {
  unsigned char byte = 0;
  readValue(byte);
  value = byte == 1;
}

}  // namespace vlt::serialization
