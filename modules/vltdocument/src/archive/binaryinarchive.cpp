#include "vltdocument/binaryarchive.h"

#include "core/textcodec.h"
#include "vlt_assert/smartassert.h"
#include "vltdocument/exceptions.h"
#include "vltdocument/typeinfo.h"

#include <algorithm>
#include <cstring>

namespace vlt::serialization {

BinaryInArchive::BinaryInArchive(const void* data, std::uint32_t size)
    : start_(static_cast<const unsigned char*>(data)),
      size_(data != nullptr ? size : 0),
      position_(static_cast<const unsigned char*>(data)) {}

template <class T>
void BinaryInArchive::read(T& value) {
  const std::uint32_t currOffset = offset();
  if (currOffset + sizeof(T) > size_) {
    const std::string type = typeName(&typeid(T));
    VLT_ASSERT((currOffset + sizeof(T)) <= size_)(type)(sizeof(T))(size_)(currOffset);
    throw vlt::Exception("filer error");
  }
  std::memcpy(&value, position_, sizeof(T));
  position_ += sizeof(T);
}

void BinaryInArchive::requireBytes(const unsigned char* before, std::uint64_t count) {
  const std::uint32_t currOffset = offset();
  if (currOffset + count <= size_) return;
  position_ = before;
  VLT_ASSERT((currOffset + count) <= size_)(count)(size_)(currOffset);
  throw vlt::Exception("filer error");
}

namespace {

// The front id of `queue`, taken off it; an empty queue is reported with
// `expression` and gives the null id.
AcDbObjectId takeFront(std::deque<AcDbObjectId>& queue, const char* expression) {
  if (queue.empty()) {
    vlt::smartassert::SmartAssert(expression).setFileContext(__FILE__, __LINE__);
    return AcDbObjectId::kNull;
  }
  const AcDbObjectId id = queue.front();
  queue.pop_front();
  return id;
}

}  // namespace

IInArchive& BinaryInArchive::operator&(AcDbHardPointerId& value) {
  value = takeFront(hardPointers_, "!hardPointers_.empty()");
  return *this;
}

IInArchive& BinaryInArchive::operator&(AcDbSoftPointerId& value) {
  value = takeFront(softPointers_, "!softPointers_.empty()");
  return *this;
}

// Geometry is read whole into a copy, so that a failed read leaves the
// target and the read position as they were.
template <class T, class Body>
IInArchive& BinaryInArchive::readWhole(T& value, Body&& body) {
  const unsigned char* before = position_;
  T read = value;
  try {
    body(read);
  } catch (...) {
    position_ = before;
    throw;
  }
  value = read;
  return *this;
}

IInArchive& BinaryInArchive::operator&(AcGeMatrix3d& value) {
  return readWhole(value, [this](AcGeMatrix3d& m) {
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 4; ++col) *this & m.entry[row][col];
  });
}

IInArchive& BinaryInArchive::operator&(AcGeVector3d& value) {
  return readWhole(value, [this](AcGeVector3d& v) { *this & v.x & v.y & v.z; });
}

IInArchive& BinaryInArchive::operator&(AcGePoint3d& value) {
  return readWhole(value, [this](AcGePoint3d& v) { *this & v.x & v.y & v.z; });
}

IInArchive& BinaryInArchive::operator&(AcGeMatrix2d& value) {
  return readWhole(value, [this](AcGeMatrix2d& m) {
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) *this & m.entry[row][col];
  });
}

IInArchive& BinaryInArchive::operator&(AcGeVector2d& value) {
  return readWhole(value, [this](AcGeVector2d& v) { *this & v.x & v.y; });
}

IInArchive& BinaryInArchive::operator&(AcGePoint2d& value) {
  return readWhole(value, [this](AcGePoint2d& v) { *this & v.x & v.y; });
}

IInArchive& BinaryInArchive::operator&(vlt::Blob& value) {
  const std::uint32_t currOffset = offset();
  VLT_ASSERT((currOffset + sizeof(std::uint32_t)) <= size_)(currOffset)(size_);
  const unsigned char* before = position_;
  std::uint32_t n = 0;
  read(n);
  requireBytes(before, n);
  vlt::Blob bytes(n);
  if (n > 0) std::memcpy(bytes.data(), position_, n);
  value = std::move(bytes);
  position_ += n;
  return *this;
}

IInArchive& BinaryInArchive::operator&(VoidPtrData& in) {
  const std::uint32_t currOffset = offset();
  VLT_ASSERT((currOffset + sizeof(std::uint32_t) + in.size_) <= size_)(currOffset)(size_)(in.size_);
  const unsigned char* before = position_;
  std::uint32_t storedSize = 0;
  read(storedSize);
  VLT_ASSERT(storedSize == in.size_)(storedSize)(in.size_);
  requireBytes(before, storedSize);
  const std::uint32_t copied = std::min(in.size_, storedSize);
  if (copied > 0 && in.data_ != nullptr) std::memcpy(in.data_, position_, copied);
  position_ += storedSize;
  return *this;
}

IInArchive& BinaryInArchive::operator&(std::wstring& value) {
  const unsigned char* before = position_;
  std::uint32_t n = 0;
  read(n);
  requireBytes(before, static_cast<std::uint64_t>(n) * 4);
  std::u16string units(n, u'\0');
  for (std::uint32_t k = 0; k < n; ++k) {
    std::uint32_t unit = 0;
    std::memcpy(&unit, position_, 4);
    position_ += 4;
    units[k] = static_cast<char16_t>(unit & 0xFFFFu);
  }
  value = vlt::host::utf16ToWide(units);
  return *this;
}

IInArchive& BinaryInArchive::operator&(std::string& value) {
  const unsigned char* before = position_;
  std::uint32_t n = 0;
  read(n);
  requireBytes(before, n);
  value.assign(reinterpret_cast<const char*>(position_), n);
  position_ += n;
  return *this;
}

IInArchive& BinaryInArchive::operator&(double& value) { return read(value), *this; }
IInArchive& BinaryInArchive::operator&(float& value) { return read(value), *this; }
IInArchive& BinaryInArchive::operator&(Adesk::Int64& value) { return read(value), *this; }
IInArchive& BinaryInArchive::operator&(int& value) { return read(value), *this; }
IInArchive& BinaryInArchive::operator&(short& value) { return read(value), *this; }
IInArchive& BinaryInArchive::operator&(signed char& value) { return read(value), *this; }
IInArchive& BinaryInArchive::operator&(Adesk::UInt64& value) { return read(value), *this; }
IInArchive& BinaryInArchive::operator&(unsigned int& value) { return read(value), *this; }
IInArchive& BinaryInArchive::operator&(unsigned short& value) { return read(value), *this; }
IInArchive& BinaryInArchive::operator&(unsigned char& value) { return read(value), *this; }

IInArchive& BinaryInArchive::operator&(bool& value) {
  unsigned char byte = 0;
  read(byte);
  value = byte == 1;
  return *this;
}

}  // namespace vlt::serialization
