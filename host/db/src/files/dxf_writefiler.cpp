// Each write gives the text of the item MemoryDxfFiler would keep for it.
#include "files/dxf_writefiler.h"

#include "acad/resbuf.h"
#include "core/acstring.h"
#include "db/dbmain.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/scale.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"

namespace vlt::host {

// The filer's own precision() stands in for kDfltPrec before the range test, so both are held to 1
// to 16 digits. With precision() at 6, kDfltPrec gives 6; a prec of 17 gives -1.
int DxfWriteFiler::digits(int prec) const {
  const int d = prec == AcDb::kDfltPrec ? precision() : prec;
  return d >= 1 && d <= 16 ? d : -1;
}

// Uses text_ without a null test, so callers must have made it; the same goes for point().
Acad::ErrorStatus DxfWriteFiler::integer(int code, std::int64_t value) {
  text_->integer(code, value);
  return Acad::eOk;
}

// dimensions tells how many of the three coordinates count; 2D callers pass 0.0 for z merely to
// fill the array.
Acad::ErrorStatus DxfWriteFiler::point(int code, double x, double y, double z, int dimensions, int digits) {
  const double xyz[3] = {x, y, z};
  text_->point(code, xyz, dimensions, digits);
  return Acad::eOk;
}

// Points of a buffer keep every digit; the typed values go through the
// typed writes.
Acad::ErrorStatus DxfWriteFiler::writeResBuf(const resbuf& rb) {
  // Each public write tests text_ anew, so groups go to the base class until writeTo names a text,
  // and again once it is set back to null.
  if (text_ == nullptr) return MemoryDxfFiler::writeResBuf(rb);
  const int code = rb.restype;
  // The group code alone decides how resval is read, so restype has to match the member that was
  // filled in.
  switch (resbufValueKind(code)) {
    case ResbufValue::None:
    case ResbufValue::Unknown:
      text_->none(code);
      return Acad::eOk;
    case ResbufValue::Point2d:
      // The fixed -1 bypasses digits(), so precision() has no say over these coordinates.
      return point(code, rb.resval.rpoint[0], rb.resval.rpoint[1], 0.0, 2, -1);
    case ResbufValue::Point3d:
      return point(code, rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2], 3, -1);
    default:
      // The typed writes are virtual, so a value the base class hands to one of them comes back to
      // this class and lands in text_.
      return MemoryDxfFiler::writeResBuf(rb);
  }
}

Acad::ErrorStatus DxfWriteFiler::writeObjectId(int code, const AcDbObjectId& id) {
  if (text_ == nullptr) return MemoryDxfFiler::writeObjectId(code, id);
  // A null id is written as handle 0 without asking it for its handle.
  text_->handle(code, id.isNull() ? 0 : id.handle().value());
  return Acad::eOk;
}

Acad::ErrorStatus DxfWriteFiler::writeString(int code, const ACHAR* value) {
  if (text_ == nullptr) return MemoryDxfFiler::writeString(code, value);
  text_->text(code, value);
  return Acad::eOk;
}

Acad::ErrorStatus DxfWriteFiler::writeString(int code, const AcString& value) {
  if (text_ == nullptr) return MemoryDxfFiler::writeString(code, value);
  // The length comes from the string itself, so no search for a terminator is needed here.
  text_->text(code, std::wstring_view(value.kwszPtr(), value.length()));
  return Acad::eOk;
}

Acad::ErrorStatus DxfWriteFiler::writeBChunk(int code, const ads_binary& chunk) {
  if (text_ == nullptr) return MemoryDxfFiler::writeBChunk(code, chunk);
  // A positive length with no buffer is refused before anything is written. A length of zero or
  // less writes an empty chunk; without the test below, -1 cast to size_t would become the largest
  // size.
  if (chunk.clen > 0 && chunk.buf == nullptr) return Acad::eInvalidInput;
  text_->binary(code, reinterpret_cast<const std::uint8_t*>(chunk.buf),
                chunk.clen > 0 ? static_cast<std::size_t>(chunk.clen) : 0);
  return Acad::eOk;
}

Acad::ErrorStatus DxfWriteFiler::writeAcDbHandle(int code, const AcDbHandle& handle) {
  if (text_ == nullptr) return MemoryDxfFiler::writeAcDbHandle(code, handle);
  // The same digits as the handle's own text.
  text_->handle(code, handle.value());
  return Acad::eOk;
}

Acad::ErrorStatus DxfWriteFiler::writeInt64(int code, Adesk::Int64 v) {
  // The integer writes meet in integer(), which takes a signed 64-bit value; narrower signed
  // values widen to it with their sign.
  return text_ == nullptr ? MemoryDxfFiler::writeInt64(code, v) : integer(code, v);
}
Acad::ErrorStatus DxfWriteFiler::writeInt32(int code, Adesk::Int32 v) {
  return text_ == nullptr ? MemoryDxfFiler::writeInt32(code, v) : integer(code, v);
}
Acad::ErrorStatus DxfWriteFiler::writeInt16(int code, Adesk::Int16 v) {
  return text_ == nullptr ? MemoryDxfFiler::writeInt16(code, v) : integer(code, v);
}
Acad::ErrorStatus DxfWriteFiler::writeInt8(int code, Adesk::Int8 v) {
  return text_ == nullptr ? MemoryDxfFiler::writeInt8(code, v) : integer(code, v);
}
Acad::ErrorStatus DxfWriteFiler::writeUInt64(int code, Adesk::UInt64 v) {
  // Up to 2^63 - 1 the number stays the same; above that the bits are read as signed, so 2^64 - 1
  // goes on as -1.
  return text_ == nullptr ? MemoryDxfFiler::writeUInt64(code, v) : integer(code, static_cast<std::int64_t>(v));
}
Acad::ErrorStatus DxfWriteFiler::writeUInt32(int code, Adesk::UInt32 v) {
  return text_ == nullptr ? MemoryDxfFiler::writeUInt32(code, v) : integer(code, v);
}
Acad::ErrorStatus DxfWriteFiler::writeUInt16(int code, Adesk::UInt16 v) {
  return text_ == nullptr ? MemoryDxfFiler::writeUInt16(code, v) : integer(code, v);
}
Acad::ErrorStatus DxfWriteFiler::writeUInt8(int code, Adesk::UInt8 v) {
  return text_ == nullptr ? MemoryDxfFiler::writeUInt8(code, v) : integer(code, v);
}
Acad::ErrorStatus DxfWriteFiler::writeBoolean(int code, Adesk::Boolean v) {
  // The number is passed on as it is, where writeBool gives exactly 1 or 0.
  return text_ == nullptr ? MemoryDxfFiler::writeBoolean(code, v) : integer(code, static_cast<std::int64_t>(v));
}
Acad::ErrorStatus DxfWriteFiler::writeBool(int code, bool v) {
  return text_ == nullptr ? MemoryDxfFiler::writeBool(code, v) : integer(code, v ? 1 : 0);
}

Acad::ErrorStatus DxfWriteFiler::writeDouble(int code, double v, int prec) {
  if (text_ == nullptr) return MemoryDxfFiler::writeDouble(code, v, prec);
  text_->real(code, v, digits(prec));
  return Acad::eOk;
}

Acad::ErrorStatus DxfWriteFiler::writePoint2d(int code, const AcGePoint2d& v, int prec) {
  return text_ == nullptr ? MemoryDxfFiler::writePoint2d(code, v, prec) : point(code, v.x, v.y, 0.0, 2, digits(prec));
}

Acad::ErrorStatus DxfWriteFiler::writePoint3d(int code, const AcGePoint3d& v, int prec) {
  return text_ == nullptr ? MemoryDxfFiler::writePoint3d(code, v, prec) : point(code, v.x, v.y, v.z, 3, digits(prec));
}

Acad::ErrorStatus DxfWriteFiler::writeVector2d(int code, const AcGeVector2d& v, int prec) {
  return text_ == nullptr ? MemoryDxfFiler::writeVector2d(code, v, prec) : point(code, v.x, v.y, 0.0, 2, digits(prec));
}

Acad::ErrorStatus DxfWriteFiler::writeVector3d(int code, const AcGeVector3d& v, int prec) {
  return text_ == nullptr ? MemoryDxfFiler::writeVector3d(code, v, prec) : point(code, v.x, v.y, v.z, 3, digits(prec));
}

Acad::ErrorStatus DxfWriteFiler::writeScale3d(int code, const AcGeScale3d& v, int prec) {
  // A scale goes out as a 3D point, with sx, sy and sz as its coordinates.
  return text_ == nullptr ? MemoryDxfFiler::writeScale3d(code, v, prec)
                          : point(code, v.sx, v.sy, v.sz, 3, digits(prec));
}

Acad::ErrorStatus DxfWriteFiler::writeEmbeddedObjectStart() {
  if (text_ == nullptr) return MemoryDxfFiler::writeEmbeddedObjectStart();
  // The marker is an ordinary text group with fixed wording, written at the point in the record
  // where the caller stands.
  text_->text(AcDb::kDxfEmbeddedObjectStart, L"Embedded Object");
  return Acad::eOk;
}

}  // namespace vlt::host
