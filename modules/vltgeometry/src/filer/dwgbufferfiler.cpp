/*
 * Keeps filed values in memory as a first-in, first-out queue, so that what one caller writes
 * another can read back in the same order. The typed writers mostly fix the C++ type of their
 * argument and hand it to put(), which appends it to m_values; the matching readers go through
 * take(), which removes the front item and accepts it only if its stored type is exactly the one
 * asked for. Reads must therefore follow the sequence and types of the writes. A read through
 * take() uses its item up, so reading the same values twice needs a copy of the filer.
 */
#include "vltgeometry/dwgbufferfiler.h"

#include "acad/resbuf.h"
#include "core/acstring.h"
#include "db/dbhandle.h"
#include "db/dbid.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/scale.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/archive.h"

#include <algorithm>
#include <cstring>
#include <limits>

ACRX_DEFINE_MEMBERS_EX(vlt::DwgBufferFiler, L"DwgBufferFiler", L"AcDbDwgFiler", 0, 0, 0,
                       vlt::host::pseudoConstructorOf<vlt::DwgBufferFiler>, nullptr, nullptr)

namespace vlt {

DwgBufferFiler::DwgBufferFiler() = default;

// The base class is default-constructed and only the status, the type and the queued items are
// carried over. The copy has its own queue, so reading from it leaves the items of the source in
// place.
DwgBufferFiler::DwgBufferFiler(const DwgBufferFiler& other)
    : AcDbDwgFiler(), m_status(other.m_status), m_type(other.m_type), m_values(other.m_values) {}

DwgBufferFiler::~DwgBufferFiler() = default;

// T is deduced by value, so a const reference passed in is stored as a plain copy. T also becomes
// the type that take() must name later, which is why the callers cast integers explicitly instead
// of relying on a conversion.
template <class T>
Acad::ErrorStatus DwgBufferFiler::put(T value) {
  m_values.emplace_back(std::move(value));
  return Acad::eOk;
}

// A null target or an empty queue fails with eInvalidInput and leaves the queue as it was. A front
// item of another type fails with the same status but is lost, and *out stays unchanged.
template <class T>
Acad::ErrorStatus DwgBufferFiler::take(T* out) {
  VLT_ASSERT(out);
  if (out == nullptr || m_values.empty()) return Acad::eInvalidInput;
  boost::any front = std::move(m_values.front());
  // The item leaves the queue before its type is tested. With a double and then a string queued,
  // readInt32 fails and drops the double, and the next read meets the string.
  m_values.pop_front();
  if (const T* value = boost::any_cast<T>(&front)) {
    *out = *value;
    return Acad::eOk;
  }
  return Acad::eInvalidInput;
}

// The four id kinds are separate types, so an id written as a hard owner cannot be read back as a
// soft pointer, even for the same object.
Acad::ErrorStatus DwgBufferFiler::readHardOwnershipId(AcDbHardOwnershipId* id) { return take(id); }
Acad::ErrorStatus DwgBufferFiler::writeHardOwnershipId(const AcDbHardOwnershipId& id) { return put(id); }
Acad::ErrorStatus DwgBufferFiler::readSoftOwnershipId(AcDbSoftOwnershipId* id) { return take(id); }
Acad::ErrorStatus DwgBufferFiler::writeSoftOwnershipId(const AcDbSoftOwnershipId& id) { return put(id); }
Acad::ErrorStatus DwgBufferFiler::readHardPointerId(AcDbHardPointerId* id) { return take(id); }
Acad::ErrorStatus DwgBufferFiler::writeHardPointerId(const AcDbHardPointerId& id) { return put(id); }
Acad::ErrorStatus DwgBufferFiler::readSoftPointerId(AcDbSoftPointerId* id) { return take(id); }
Acad::ErrorStatus DwgBufferFiler::writeSoftPointerId(const AcDbSoftPointerId& id) { return put(id); }

// The caller receives a newly allocated string, even when take() fails: then it is an empty one,
// so *out can be released the same way in both cases. The pointer that *out held before is
// overwritten, not freed.
Acad::ErrorStatus DwgBufferFiler::readString(ACHAR** out) {
  VLT_ASSERT(out);
  if (out == nullptr) return Acad::eInvalidInput;
  AcString read;
  const Acad::ErrorStatus es = take(&read);
  *out = acutNewString(es == Acad::eOk ? read.kwszPtr() : L"");
  return es;
}

// A null text is filed as an empty string, because the reader needs an item in this place. Both
// writeString overloads store an AcString, so either readString can read what either of them
// wrote.
Acad::ErrorStatus DwgBufferFiler::writeString(const ACHAR* text) { return put(AcString(text != nullptr ? text : L"")); }
Acad::ErrorStatus DwgBufferFiler::readString(AcString& text) { return take(&text); }
Acad::ErrorStatus DwgBufferFiler::writeString(const AcString& text) { return put(text); }

// The chunk comes back in a new buffer that passes to the caller. If take() fails, *out is not
// touched.
Acad::ErrorStatus DwgBufferFiler::readBChunk(ads_binary* out) {
  VLT_ASSERT(out);
  if (out == nullptr) return Acad::eInvalidInput;
  vlt::Blob blob;
  const Acad::ErrorStatus es = take(&blob);
  if (es != Acad::eOk) return es;
  VLT_ASSERT(blob.size() <= std::numeric_limits<short>::max())(blob.size());
  // The length field clen is a 16-bit signed number, so 32767 bytes is the most it can express. A
  // blob of 40000 bytes, which writeBytes can queue, is refused with an empty chunk, and its item
  // is already gone from the queue.
  if (blob.size() > static_cast<std::uint32_t>(std::numeric_limits<short>::max())) {
    out->buf = nullptr;
    out->clen = 0;
    return Acad::eInvalidInput;
  }
  acutNewBuffer(out->buf, blob.size());
  out->clen = static_cast<Adesk::Int16>(blob.size());
  if (out->buf != nullptr && blob.size() > 0) std::memcpy(out->buf, blob.data(), blob.size());
  return Acad::eOk;
}

// A negative clen counts as 0. An empty or null chunk still queues an empty blob, which keeps
// later reads in step.
Acad::ErrorStatus DwgBufferFiler::writeBChunk(const ads_binary& chunk) {
  const auto size = static_cast<std::uint32_t>(std::max<int>(chunk.clen, 0));
  return put(size > 0 && chunk.buf != nullptr ? vlt::Blob(chunk.buf, size) : vlt::Blob());
}

Acad::ErrorStatus DwgBufferFiler::readAcDbHandle(AcDbHandle* handle) { return take(handle); }
Acad::ErrorStatus DwgBufferFiler::writeAcDbHandle(const AcDbHandle& handle) { return put(handle); }

Acad::ErrorStatus DwgBufferFiler::readInt64(Adesk::Int64*) { return Acad::eOk; }
Acad::ErrorStatus DwgBufferFiler::writeInt64(Adesk::Int64) { return Acad::eOk; }
Acad::ErrorStatus DwgBufferFiler::readUInt64(Adesk::UInt64*) { return Acad::eOk; }
Acad::ErrorStatus DwgBufferFiler::writeUInt64(Adesk::UInt64) { return Acad::eOk; }

// The item is filed as long, which boost::any keeps apart from the int used for a Boolean. Reading
// a Boolean item here therefore fails, even where both types have 32 bits.
Acad::ErrorStatus DwgBufferFiler::readInt32(Adesk::Int32* value) {
  long read = 0;
  // A null target is passed on as a null pointer of the same type, so that take() reports it and
  // refuses before removing anything. The status is then not eOk, which keeps the next line from
  // writing through the null pointer. The other readers with a local variable use the same
  // pattern.
  const Acad::ErrorStatus es = value != nullptr ? take(&read) : take(static_cast<long*>(nullptr));
  if (es == Acad::eOk) *value = static_cast<Adesk::Int32>(read);
  return es;
}
Acad::ErrorStatus DwgBufferFiler::writeInt32(Adesk::Int32 value) { return put(static_cast<long>(value)); }

// Accepts an item from writeUInt16 as well as one from writeInt16. The reverse does not hold:
// readUInt16 takes only unsigned short.
Acad::ErrorStatus DwgBufferFiler::readInt16(Adesk::Int16* out) {
  VLT_ASSERT(out);
  if (out == nullptr || m_values.empty()) return Acad::eInvalidInput;
  // Looks at the front item without removing it, because take() would drop an item of the wrong
  // type and leave nothing for the second attempt. An unsigned 65535 comes out as -1.
  if (const auto* u = boost::any_cast<unsigned short>(&m_values.front())) {
    *out = static_cast<Adesk::Int16>(*u);
    m_values.pop_front();
    return Acad::eOk;
  }
  short read = 0;
  const Acad::ErrorStatus es = take(&read);
  if (es == Acad::eOk) *out = read;
  return es;
}
Acad::ErrorStatus DwgBufferFiler::writeInt16(Adesk::Int16 value) { return put(static_cast<short>(value)); }

// Filed as plain char, which C++ treats as a type distinct from both signed char and unsigned
// char, so this item and that of writeUInt8 are not interchangeable.
Acad::ErrorStatus DwgBufferFiler::readInt8(Adesk::Int8* value) {
  char read = 0;
  const Acad::ErrorStatus es = value != nullptr ? take(&read) : take(static_cast<char*>(nullptr));
  if (es == Acad::eOk) *value = static_cast<Adesk::Int8>(read);
  return es;
}
Acad::ErrorStatus DwgBufferFiler::writeInt8(Adesk::Int8 value) { return put(static_cast<char>(value)); }

Acad::ErrorStatus DwgBufferFiler::readUInt32(Adesk::UInt32* value) {
  unsigned long read = 0;
  const Acad::ErrorStatus es = value != nullptr ? take(&read) : take(static_cast<unsigned long*>(nullptr));
  if (es == Acad::eOk) *value = static_cast<Adesk::UInt32>(read);
  return es;
}
Acad::ErrorStatus DwgBufferFiler::writeUInt32(Adesk::UInt32 value) { return put(static_cast<unsigned long>(value)); }

Acad::ErrorStatus DwgBufferFiler::readUInt16(Adesk::UInt16* value) {
  unsigned short read = 0;
  const Acad::ErrorStatus es = value != nullptr ? take(&read) : take(static_cast<unsigned short*>(nullptr));
  if (es == Acad::eOk) *value = read;
  return es;
}
Acad::ErrorStatus DwgBufferFiler::writeUInt16(Adesk::UInt16 value) { return put(static_cast<unsigned short>(value)); }

Acad::ErrorStatus DwgBufferFiler::readUInt8(Adesk::UInt8* value) {
  unsigned char read = 0;
  const Acad::ErrorStatus es = value != nullptr ? take(&read) : take(static_cast<unsigned char*>(nullptr));
  if (es == Acad::eOk) *value = read;
  return es;
}
Acad::ErrorStatus DwgBufferFiler::writeUInt8(Adesk::UInt8 value) { return put(static_cast<unsigned char>(value)); }

// The Boolean item is a 32-bit word (the one-byte bool is another item),
// whatever type the host gives Adesk::Boolean.
Acad::ErrorStatus DwgBufferFiler::readBoolean(Adesk::Boolean* value) {
  int read = 0;
  const Acad::ErrorStatus es = value != nullptr ? take(&read) : take(static_cast<int*>(nullptr));
  // Any non-zero word reads as true: 3 written by writeBooleanWord gives true here and 3 through
  // readBooleanWord.
  if (es == Acad::eOk) *value = read != 0;
  return es;
}
Acad::ErrorStatus DwgBufferFiler::writeBoolean(Adesk::Boolean value) { return put(static_cast<int>(value)); }
// Shares the int item with readBoolean and writeBoolean, so the two pairs can be mixed, but only
// this reader returns the number itself.
Acad::ErrorStatus DwgBufferFiler::readBooleanWord(Adesk::Int32* value) {
  int read = 0;
  const Acad::ErrorStatus es = value != nullptr ? take(&read) : take(static_cast<int*>(nullptr));
  if (es == Acad::eOk) *value = read;
  return es;
}
Acad::ErrorStatus DwgBufferFiler::writeBooleanWord(Adesk::Int32 value) { return put(static_cast<int>(value)); }
// From here to readScale3d the target already has the stored type, so take() writes straight into
// it and also does the null check.
Acad::ErrorStatus DwgBufferFiler::readBool(bool* value) { return take(value); }
Acad::ErrorStatus DwgBufferFiler::writeBool(bool value) { return put(value); }
Acad::ErrorStatus DwgBufferFiler::readDouble(double* value) { return take(value); }
Acad::ErrorStatus DwgBufferFiler::writeDouble(double value) { return put(value); }
Acad::ErrorStatus DwgBufferFiler::readPoint2d(AcGePoint2d* value) { return take(value); }
Acad::ErrorStatus DwgBufferFiler::writePoint2d(const AcGePoint2d& value) { return put(value); }
Acad::ErrorStatus DwgBufferFiler::readPoint3d(AcGePoint3d* value) { return take(value); }
Acad::ErrorStatus DwgBufferFiler::writePoint3d(const AcGePoint3d& value) { return put(value); }
Acad::ErrorStatus DwgBufferFiler::readVector2d(AcGeVector2d* value) { return take(value); }
Acad::ErrorStatus DwgBufferFiler::writeVector2d(const AcGeVector2d& value) { return put(value); }
Acad::ErrorStatus DwgBufferFiler::readVector3d(AcGeVector3d* value) { return take(value); }
Acad::ErrorStatus DwgBufferFiler::writeVector3d(const AcGeVector3d& value) { return put(value); }
Acad::ErrorStatus DwgBufferFiler::readScale3d(AcGeScale3d* value) { return take(value); }
Acad::ErrorStatus DwgBufferFiler::writeScale3d(const AcGeScale3d& value) { return put(value); }

// Reads the blob item that writeBChunk also produces. The caller is not told how many bytes were
// stored.
Acad::ErrorStatus DwgBufferFiler::readBytes(void* buffer, Adesk::UIntPtr length) {
  vlt::Blob blob;
  const Acad::ErrorStatus es = buffer != nullptr ? take(&blob) : take(static_cast<vlt::Blob*>(nullptr));
  if (es == Acad::eOk && blob.size() > 0) {
    // Copies the smaller of the two sizes. With length 16 and a blob of 10 bytes, 10 are copied
    // and the last 6 of the buffer keep their old content; with a blob of 20, the last 4 are
    // dropped with the item.
    std::memcpy(buffer, blob.data(), std::min<std::size_t>(length, blob.size()));
  }
  return es;
}

Acad::ErrorStatus DwgBufferFiler::writeBytes(const void* buffer, Adesk::UIntPtr length) {
  return put(buffer != nullptr && length > 0 ? vlt::Blob(buffer, static_cast<std::uint32_t>(length)) : vlt::Blob());
}

Acad::ErrorStatus DwgBufferFiler::readAddress(void** address) { return take(address); }
// The const is cast away so that the item is stored as void*, the exact type readAddress asks
// take() for. Only the pointer is queued, so the object it points to must outlive the read.
Acad::ErrorStatus DwgBufferFiler::writeAddress(const void* address) { return put(const_cast<void*>(address)); }

Acad::ErrorStatus DwgBufferFiler::seek(Adesk::Int64, int) {
  VLT_ASSERT(false);
  return Acad::eNotImplementedYet;
}

Adesk::Int64 DwgBufferFiler::tell() const {
  VLT_ASSERT(false);
  return static_cast<Adesk::Int64>(m_values.size());
}

}  // namespace vlt
