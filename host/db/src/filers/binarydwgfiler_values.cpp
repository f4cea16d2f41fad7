// The host's binary DWG filer: geometry values, texts handed out in host
// buffers, binary chunks.
#include <cstring>
#include <cwchar>
#include <string>
#include <utility>

#include "acad/resbuf.h"
#include "core/acstring.h"
#include "db/binarydwgfiler.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/scale.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"

namespace vlt::host {

namespace {

// The array type supplies N, so the count handed to readReals cannot differ from the buffer's real
// size.
template <std::size_t N>
Acad::ErrorStatus readDoubles(BinaryDwgFiler& filer, double (&values)[N]) {
  return filer.readReals(values, static_cast<int>(N));
}

// Taking the array by const reference lets a caller pass a braced list: {value.x, value.y} deduces
// N as 2, and the temporary array lives until the call returns.
template <std::size_t N>
Acad::ErrorStatus writeDoubles(BinaryDwgFiler& filer, const double (&values)[N]) {
  return filer.writeReals(values, static_cast<int>(N));
}

}  // namespace

// The reals are read before the null test, so the stream is consumed in the same order even when
// the caller gives no target. A null target yields eInvalidInput whatever the read returned. After
// a failed read the point is still set, from an array that started as zeros, so check the status
// before using it.
Acad::ErrorStatus BinaryDwgFiler::readPoint2d(AcGePoint2d* value) {
  double v[2] = {};
  const Acad::ErrorStatus es = readDoubles(*this, v);
  if (value == nullptr) return Acad::eInvalidInput;
  value->set(v[0], v[1]);
  return es;
}

Acad::ErrorStatus BinaryDwgFiler::writePoint2d(const AcGePoint2d& value) {
  return writeDoubles(*this, {value.x, value.y});
}

Acad::ErrorStatus BinaryDwgFiler::readPoint3d(AcGePoint3d* value) {
  double v[3] = {};
  const Acad::ErrorStatus es = readDoubles(*this, v);
  if (value == nullptr) return Acad::eInvalidInput;
  value->set(v[0], v[1], v[2]);
  return es;
}

Acad::ErrorStatus BinaryDwgFiler::writePoint3d(const AcGePoint3d& value) {
  return writeDoubles(*this, {value.x, value.y, value.z});
}

Acad::ErrorStatus BinaryDwgFiler::readVector2d(AcGeVector2d* value) {
  double v[2] = {};
  const Acad::ErrorStatus es = readDoubles(*this, v);
  if (value == nullptr) return Acad::eInvalidInput;
  value->set(v[0], v[1]);
  return es;
}

Acad::ErrorStatus BinaryDwgFiler::writeVector2d(const AcGeVector2d& value) {
  return writeDoubles(*this, {value.x, value.y});
}

Acad::ErrorStatus BinaryDwgFiler::readVector3d(AcGeVector3d* value) {
  double v[3] = {};
  const Acad::ErrorStatus es = readDoubles(*this, v);
  if (value == nullptr) return Acad::eInvalidInput;
  value->set(v[0], v[1], v[2]);
  return es;
}

Acad::ErrorStatus BinaryDwgFiler::writeVector3d(const AcGeVector3d& value) {
  return writeDoubles(*this, {value.x, value.y, value.z});
}

Acad::ErrorStatus BinaryDwgFiler::readScale3d(AcGeScale3d* value) {
  double v[3] = {};
  const Acad::ErrorStatus es = readDoubles(*this, v);
  if (value == nullptr) return Acad::eInvalidInput;
  value->set(v[0], v[1], v[2]);
  return es;
}

Acad::ErrorStatus BinaryDwgFiler::writeScale3d(const AcGeScale3d& value) {
  return writeDoubles(*this, {value.sx, value.sy, value.sz});
}

// The caller owns the returned buffer and must release it with the matching acut call. A null text
// gives eOk with a null pointer, while an empty one gives a buffer holding just the terminator.
Acad::ErrorStatus BinaryDwgFiler::readString(ACHAR** text) {
  std::wstring value;
  bool isNull = true;
  const Acad::ErrorStatus es = readWide(value, isNull);
  if (text == nullptr) return Acad::eInvalidInput;
  *text = nullptr;
  if (es != Acad::eOk || isNull) return es;
  ACHAR* copy = nullptr;
  if (acutNewBuffer(copy, value.size() + 1) == nullptr) return fail();
  // The extra character copies the terminator: "abc" takes four.
  std::wmemcpy(copy, value.c_str(), value.size() + 1);
  *text = copy;
  return Acad::eOk;
}

Acad::ErrorStatus BinaryDwgFiler::readString(AcString& text) {
  // Most texts of a record (colour and book names) are null or empty.
  if (encoding_ == FilerEncoding::kCompact && position_ < size() && base()[position_] <= 1) {
    // A first byte of 0 or 1 is the entire text, so one step passes it. Null and empty both become
    // an empty string here.
    ++position_;
    text.setEmpty();
    return Acad::eOk;
  }
  return readWholeString(text);
}

Acad::ErrorStatus BinaryDwgFiler::readWholeString(AcString& text) {
  std::wstring value;
  bool isNull = true;
  const Acad::ErrorStatus es = readWide(value, isNull);
  // This also clears the target's old content when a failed read decoded nothing.
  if (value.empty())
    text.setEmpty();
  else
    text = AcString(std::move(value));
  return es;
}

Acad::ErrorStatus BinaryDwgFiler::writeString(const AcString& text) {
  return writeWide(text.kwszPtr(), text.length(), false);
}

Acad::ErrorStatus BinaryDwgFiler::writeString(const ACHAR* text) {
  // The flag keeps null apart from "", since both have length 0; wcslen must not be given null.
  return writeWide(text, text != nullptr ? std::wcslen(text) : 0, text == nullptr);
}

// Binary chunks: the byte count as a UInt32 value, then the bytes. A chunk
// that a 16-bit length cannot describe is refused on both sides.
Acad::ErrorStatus BinaryDwgFiler::readBChunk(ads_binary* chunk) {
  std::uint32_t count = 0;
  Acad::ErrorStatus es = readUInt32(&count);
  if (chunk == nullptr) return Acad::eInvalidInput;
  // Emptied before the status test, so an early failure leaves no stale pointer or length.
  chunk->clen = 0;
  chunk->buf = nullptr;
  if (es != Acad::eOk) return es;
  // Tested before allocating. 0x7FFF is the largest count the Int16 clen holds; 32768 would turn
  // negative.
  if (count > 0x7FFF || count > left()) return fail();
  if (count == 0) return Acad::eOk;
  char* bytes = nullptr;
  if (acutNewBuffer(bytes, count) == nullptr) return fail();
  es = readBytes(bytes, count);
  // The chunk takes the buffer even if readBytes failed, so the caller must release it in that
  // case too.
  chunk->clen = static_cast<Adesk::Int16>(count);
  chunk->buf = bytes;
  return es;
}

// Copies nothing: the span points into the filer's own bytes and is valid only while that storage
// stays in place.
Acad::ErrorStatus BinaryDwgFiler::readBChunkInPlace(std::span<const std::uint8_t>& bytes) {
  bytes = {};
  std::uint32_t count = 0;
  const Acad::ErrorStatus es = readUInt32(&count);
  if (es != Acad::eOk) return es;
  if (count > 0x7FFF || count > left()) return fail();
  bytes = {base() + position_, count};
  // With position 10 and count 4, the span covers bytes 10 to 13 and the next read starts at 14.
  position_ += count;
  return Acad::eOk;
}

Acad::ErrorStatus BinaryDwgFiler::writeBChunk(const ads_binary& chunk) {
  // A negative clen counts as 0; cast directly, -1 would become 4294967295.
  const std::uint32_t count = chunk.clen > 0 ? static_cast<std::uint32_t>(chunk.clen) : 0;
  // Refused before the count goes out, so no length is written without its bytes.
  if (count > 0 && chunk.buf == nullptr) return Acad::eInvalidInput;
  const Acad::ErrorStatus es = writeUInt32(count);
  if (es != Acad::eOk) return es;
  return writeBytes(chunk.buf, count);
}

}  // namespace vlt::host
