// Archives over the host's DXF filer: one group per value, its code given
// by the value type.
#include "vltbase/dxfarchive.h"

#include "acad/resbuf.h"
#include "core/acstring.h"
#include "db/dbmain.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "db/gedxfio.h"
#include "filercheck.h"

#include <cmath>
#include <cstdint>

namespace vlt::serialization {

using detail::readInto;

namespace {

// The writers alone use these codes. The readers go by the kind of value a group holds, so a
// changed code alters what new files contain but not which groups are accepted on reading.
constexpr int kBoolCode = 290;
// Shared by signed and unsigned char, as the 16, 32 and 64-bit codes are by their two types. The
// code does not tell the sign apart; the type asked for on reading brings it back.
constexpr int kInt8Code = 280;
constexpr int kInt16Code = 70;
constexpr int kInt32Code = 90;
constexpr int kInt64Code = 160;
constexpr int kRealCode = 40;
constexpr int kTextCode = 300;
constexpr int kSoftPointerCode = 330;
constexpr int kHardPointerCode = 340;

// The number a group holds, read by the kind of its code (a 16-bit, 32-bit
// or 64-bit integer or a real), so that a value read from a group of another
// width or kind is that group's number and never the bits of another
// member of the union. False for a group that holds no number (a text, a
// name, a point, a chunk) or a real no integer can hold.
bool integerOf(AcDbDxfFiler& filer, const resbuf& rb, std::int64_t& out) {
  using vlt::host::ResbufValue;
  const ResbufValue kind = vlt::host::resbufValueKind(rb.restype);
  // Must come before the switch: only the union member that matches the group's kind may be read.
  if (!vlt::host::dxfItemHolds(filer, rb, kind)) return false;
  switch (kind) {
    case ResbufValue::Int16:
      out = rb.resval.rint;
      return true;
    case ResbufValue::Int32:
      out = rb.resval.rlong;
      return true;
    case ResbufValue::Int64:
      out = rb.resval.mnInt64;
      return true;
    case ResbufValue::Real:
      // Both bounds lie just inside the 64-bit range of about 9.223e18, because casting a real
      // beyond that range is undefined. NaN fails both comparisons, so the negated test refuses it
      // as well.
      if (!(rb.resval.rreal > -9.2e18 && rb.resval.rreal < 9.2e18)) return false;
      // Truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
      out = static_cast<std::int64_t>(rb.resval.rreal);
      return true;
    default:
      return false;
  }
}

// The group's number as a real. Integer groups are accepted by way of integerOf, so a 16-bit group
// holding 5 reads as 5.0. `out` is written only on success.
bool realOf(AcDbDxfFiler& filer, const resbuf& rb, double& out) {
  using vlt::host::ResbufValue;
  const ResbufValue kind = vlt::host::resbufValueKind(rb.restype);
  if (kind == ResbufValue::Real) {
    // A real that is not finite is refused: no reader takes back its DXF.
    if (!vlt::host::dxfItemHolds(filer, rb, kind) || !std::isfinite(rb.resval.rreal)) return false;
    out = rb.resval.rreal;
    return true;
  }
  std::int64_t integer = 0;
  if (!integerOf(filer, rb, integer)) return false;
  // Exact up to 2^53 in magnitude; a larger 64-bit integer is rounded to a nearby double.
  out = static_cast<double>(integer);
  return true;
}

}  // namespace

// ---- writing ---------------------------------------------------------------


void DxfItemWriter::write(const AcDbHardPointerId& value) {
  // The check does not leave the method or stop the archive: after a failure later values still go
  // to the filer, and the kept status is what tells the caller.
  VLT_ARCHIVE_CHECK(m_filer.writeObjectId(kHardPointerCode, value));
}
// In DXF a hard pointer protects its target from being purged and a soft one does not, so the id's
// type, which picks the overload, decides more than the code.
void DxfItemWriter::write(const AcDbSoftPointerId& value) {
  VLT_ARCHIVE_CHECK(m_filer.writeObjectId(kSoftPointerCode, value));
}
void DxfItemWriter::write(const AcGeMatrix3d& value) {
  // No code is given for geometry: AcGeDxfIO lays out the groups, so reading has to go through the
  // matching inFields overload.
  VLT_ARCHIVE_CHECK(AcGeDxfIO::outFields(&m_filer, value));
}
void DxfItemWriter::write(const AcGeVector3d& value) {
  VLT_ARCHIVE_CHECK(AcGeDxfIO::outFields(&m_filer, value));
}
void DxfItemWriter::write(const AcGePoint3d& value) {
  VLT_ARCHIVE_CHECK(AcGeDxfIO::outFields(&m_filer, value));
}
void DxfItemWriter::write(const AcGeMatrix2d& value) {
  VLT_ARCHIVE_CHECK(AcGeDxfIO::outFields(&m_filer, value));
}
void DxfItemWriter::write(const AcGeVector2d& value) {
  VLT_ARCHIVE_CHECK(AcGeDxfIO::outFields(&m_filer, value));
}
void DxfItemWriter::write(const AcGePoint2d& value) {
  VLT_ARCHIVE_CHECK(AcGeDxfIO::outFields(&m_filer, value));
}
void DxfItemWriter::writeBytes(const void*, std::uint32_t size) {
  // The pointer is ignored and no group is filed, so a reader finds no gap or placeholder where
  // the bytes would have been.
  detail::reportUnfiledBytes("AcadDXFIOutArchive", size, m_status, __FILE__, __LINE__);
}
void DxfItemWriter::write(const std::wstring& value) {
  // Passed on as a null-terminated string, so the filed text ends at the first null character.
  VLT_ARCHIVE_CHECK(m_filer.writeString(kTextCode, AcString(value.c_str())));
}
void DxfItemWriter::write(const std::string& value) {
  VLT_ARCHIVE_CHECK(m_filer.writeString(kTextCode, AcString(value.c_str())));
}
void DxfItemWriter::write(double value) {
  VLT_ARCHIVE_CHECK(m_filer.writeDouble(kRealCode, value, AcDb::kDfltPrec));
}
void DxfItemWriter::write(float value) {
  // There is no group of its own for float: the value is widened without loss and filed under the
  // code for reals.
  VLT_ARCHIVE_CHECK(m_filer.writeDouble(kRealCode, static_cast<double>(value), AcDb::kDfltPrec));
}
void DxfItemWriter::write(Adesk::Int64 value) {
  VLT_ARCHIVE_CHECK(m_filer.writeInt64(kInt64Code, value));
}
void DxfItemWriter::write(int value) {
  VLT_ARCHIVE_CHECK(m_filer.writeInt32(kInt32Code, value));
}
void DxfItemWriter::write(short value) {
  VLT_ARCHIVE_CHECK(m_filer.writeInt16(kInt16Code, value));
}
void DxfItemWriter::write(signed char value) {
  VLT_ARCHIVE_CHECK(m_filer.writeInt8(kInt8Code, value));
}
void DxfItemWriter::write(Adesk::UInt64 value) {
  VLT_ARCHIVE_CHECK(m_filer.writeUInt64(kInt64Code, value));
}
void DxfItemWriter::write(unsigned int value) {
  VLT_ARCHIVE_CHECK(m_filer.writeUInt32(kInt32Code, value));
}
void DxfItemWriter::write(unsigned short value) {
  VLT_ARCHIVE_CHECK(m_filer.writeUInt16(kInt16Code, value));
}
void DxfItemWriter::write(unsigned char value) {
  VLT_ARCHIVE_CHECK(m_filer.writeUInt8(kInt8Code, value));
}
void DxfItemWriter::write(bool value) {
  VLT_ARCHIVE_CHECK(m_filer.writeBool(kBoolCode, value));
}

// ---- reading ---------------------------------------------------------------


// Reads the next group into `item`; true when the read succeeded.
#define VLT_READ_GROUP(item)                                   \
  resbuf item{};                                               \
  const Acad::ErrorStatus item##Status = m_filer.readResBuf(&item); \
  VLT_ARCHIVE_CHECK(item##Status);                             \
  if (item##Status != Acad::eOk) return

// Turns the name held by the group into an object id. A failed read, a group without a name and a
// name the host cannot resolve each leave `value` as it was and pass a failing status to the
// check.
void DxfItemReader::read(AcDbHardPointerId& value) {
  VLT_READ_GROUP(rb);
  if (!vlt::host::dxfItemHolds(m_filer, rb, vlt::host::ResbufValue::Name)) {
    VLT_ARCHIVE_CHECK(Acad::eInvalidDxfCode);
    return;
  }
  AcDbObjectId id;
  const Acad::ErrorStatus es = acdbGetObjectId(id, rb.resval.rlname);
  VLT_ARCHIVE_CHECK(es);
  if (es == Acad::eOk) value = id;
}
// Asks only that the group holds a name. Whether its code was the soft or the hard one is not
// compared in this method.
void DxfItemReader::read(AcDbSoftPointerId& value) {
  VLT_READ_GROUP(rb);
  if (!vlt::host::dxfItemHolds(m_filer, rb, vlt::host::ResbufValue::Name)) {
    VLT_ARCHIVE_CHECK(Acad::eInvalidDxfCode);
    return;
  }
  AcDbObjectId id;
  const Acad::ErrorStatus es = acdbGetObjectId(id, rb.resval.rlname);
  VLT_ARCHIVE_CHECK(es);
  if (es == Acad::eOk) value = id;
}
void DxfItemReader::read(AcGeMatrix3d& value) {
  // The lambda fills readInto's temporary and not `value`, so a matrix whose read fails halfway
  // never reaches the caller with some entries new and others old.
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGeMatrix3d& v) { return AcGeDxfIO::inFields(&m_filer, v); }));
}
void DxfItemReader::read(AcGeVector3d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGeVector3d& v) { return AcGeDxfIO::inFields(&m_filer, v); }));
}
void DxfItemReader::read(AcGePoint3d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGePoint3d& v) { return AcGeDxfIO::inFields(&m_filer, v); }));
}
void DxfItemReader::read(AcGeMatrix2d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGeMatrix2d& v) { return AcGeDxfIO::inFields(&m_filer, v); }));
}
void DxfItemReader::read(AcGeVector2d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGeVector2d& v) { return AcGeDxfIO::inFields(&m_filer, v); }));
}
void DxfItemReader::read(AcGePoint2d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGePoint2d& v) { return AcGeDxfIO::inFields(&m_filer, v); }));
}
bool DxfItemReader::readBytes(std::vector<std::uint8_t>& bytes) {
  // The vector's present size is only reported. Its content stays unchanged, and false tells the
  // caller that nothing was read.
  detail::reportUnfiledBytes("AcadDXFIInArchive", static_cast<std::uint32_t>(bytes.size()), m_status, __FILE__, __LINE__);
  return false;
}
void DxfItemReader::readBytes(void*, std::uint32_t size) {
  // The buffer is not written to, so after this call it still holds what the caller put there.
  detail::reportUnfiledBytes("AcadDXFIInArchive", size, m_status, __FILE__, __LINE__);
}
void DxfItemReader::read(std::wstring& value) {
  VLT_READ_GROUP(rb);
  if (!vlt::host::dxfItemHolds(m_filer, rb, vlt::host::ResbufValue::String)) {
    VLT_ARCHIVE_CHECK(Acad::eInvalidDxfCode);
    return;
  }
  const AcString text(static_cast<const ACHAR*>(rb.resval.rstring));
  // The pointer belongs to `text`, so the characters are copied into `value` before `text` is
  // destroyed.
  value = text.kwszPtr();
}
void DxfItemReader::read(std::string& value) {
  VLT_READ_GROUP(rb);
  if (!vlt::host::dxfItemHolds(m_filer, rb, vlt::host::ResbufValue::String)) {
    VLT_ARCHIVE_CHECK(Acad::eInvalidDxfCode);
    return;
  }
  const AcString text(static_cast<const ACHAR*>(rb.resval.rstring));
  value = text.kszPtr();
}
void DxfItemReader::read(double& value) {
  VLT_READ_GROUP(rb);
  double real = 0.0;
  // Integer groups pass here too; a group without a number or with a real that is not finite ends
  // as eInvalidDxfCode, with `value` untouched.
  if (!realOf(m_filer, rb, real)) {
    VLT_ARCHIVE_CHECK(Acad::eInvalidDxfCode);
    return;
  }
  value = real;
}
void DxfItemReader::read(float& value) {
  VLT_READ_GROUP(rb);
  double real = 0.0;
  if (!realOf(m_filer, rb, real)) {
    VLT_ARCHIVE_CHECK(Acad::eInvalidDxfCode);
    return;
  }
  // Digits beyond a float's precision are rounded away here.
  value = static_cast<float>(real);
}

// The integer readers: the group's number, cut to the target's width (the
// low 8 bits for the 8-bit types, as they are filed under a 16-bit code).
#define VLT_READ_INTEGER(T)                                    \
  VLT_READ_GROUP(rb);                                          \
  std::int64_t integer = 0;                                    \
  if (!integerOf(m_filer, rb, integer)) {                      \
    VLT_ARCHIVE_CHECK(Acad::eInvalidDxfCode);                  \
    return;                                              \
  }                                                            \
  value = static_cast<T>(integer);                             \
  return

void DxfItemReader::read(Adesk::Int64& value) { VLT_READ_INTEGER(Adesk::Int64); }
// A group wider than the target is cut without a status: 4294967301 from a 64-bit group becomes 5.
void DxfItemReader::read(int& value) { VLT_READ_INTEGER(int); }
void DxfItemReader::read(short& value) { VLT_READ_INTEGER(short); }
void DxfItemReader::read(signed char& value) { VLT_READ_INTEGER(signed char); }
void DxfItemReader::read(Adesk::UInt64& value) { VLT_READ_INTEGER(Adesk::UInt64); }
// A large unsigned number can sit in the signed union member as a negative one. The cast restores
// it: -294967296 gives 4000000000.
void DxfItemReader::read(unsigned int& value) { VLT_READ_INTEGER(unsigned int); }
void DxfItemReader::read(unsigned short& value) { VLT_READ_INTEGER(unsigned short); }
// Keeping the low 8 bits makes the sign of the wider group irrelevant: 200 and -56 both give 200
// here, and for signed char 251 gives -5.
void DxfItemReader::read(unsigned char& value) { VLT_READ_INTEGER(unsigned char); }
void DxfItemReader::read(bool& value) {
  VLT_READ_GROUP(rb);
  std::int64_t integer = 0;
  if (!integerOf(m_filer, rb, integer)) {
    VLT_ARCHIVE_CHECK(Acad::eInvalidDxfCode);
    return;
  }
  // Compared with zero and not cut to 8 bits, so 256 is true. A real has already been truncated by
  // integerOf, so 0.5 is false.
  value = integer != 0;
}

#undef VLT_READ_INTEGER
#undef VLT_READ_GROUP

}  // namespace vlt::serialization
