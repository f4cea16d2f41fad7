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

#include <cstdint>

namespace vlt::serialization {

using detail::readInto;

namespace {

constexpr int kBoolCode = 290;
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
      if (!(rb.resval.rreal > -9.2e18 && rb.resval.rreal < 9.2e18)) return false;
      out = static_cast<std::int64_t>(rb.resval.rreal);
      return true;
    default:
      return false;
  }
}

bool realOf(AcDbDxfFiler& filer, const resbuf& rb, double& out) {
  using vlt::host::ResbufValue;
  const ResbufValue kind = vlt::host::resbufValueKind(rb.restype);
  if (kind == ResbufValue::Real) {
    if (!vlt::host::dxfItemHolds(filer, rb, kind)) return false;
    out = rb.resval.rreal;
    return true;
  }
  std::int64_t integer = 0;
  if (!integerOf(filer, rb, integer)) return false;
  out = static_cast<double>(integer);
  return true;
}

}  // namespace

// ---- writing ---------------------------------------------------------------

AcadDXFIOutArchive::AcadDXFIOutArchive(AcDbDxfFiler& filer) : m_filer(filer) {}
AcadDXFIOutArchive::~AcadDXFIOutArchive() = default;
unsigned int AcadDXFIOutArchive::marker() const { return 0; }

IOutArchive& AcadDXFIOutArchive::operator&(const AcDbHardPointerId& value) {
  VLT_ARCHIVE_CHECK(m_filer.writeObjectId(kHardPointerCode, value));
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(const AcDbSoftPointerId& value) {
  VLT_ARCHIVE_CHECK(m_filer.writeObjectId(kSoftPointerCode, value));
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(const AcGeMatrix3d& value) {
  VLT_ARCHIVE_CHECK(AcGeDxfIO::outFields(&m_filer, value));
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(const AcGeVector3d& value) {
  VLT_ARCHIVE_CHECK(AcGeDxfIO::outFields(&m_filer, value));
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(const AcGePoint3d& value) {
  VLT_ARCHIVE_CHECK(AcGeDxfIO::outFields(&m_filer, value));
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(const AcGeMatrix2d& value) {
  VLT_ARCHIVE_CHECK(AcGeDxfIO::outFields(&m_filer, value));
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(const AcGeVector2d& value) {
  VLT_ARCHIVE_CHECK(AcGeDxfIO::outFields(&m_filer, value));
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(const AcGePoint2d& value) {
  VLT_ARCHIVE_CHECK(AcGeDxfIO::outFields(&m_filer, value));
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(const vlt::Blob& value) {
  detail::reportUnfiledBytes("AcadDXFIOutArchive", value.size(), m_status, __FILE__, __LINE__);
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(const VoidPtrData& value) {
  detail::reportUnfiledBytes("AcadDXFIOutArchive", value.size_, m_status, __FILE__, __LINE__);
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(const std::wstring& value) {
  VLT_ARCHIVE_CHECK(m_filer.writeString(kTextCode, AcString(value.c_str())));
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(const std::string& value) {
  VLT_ARCHIVE_CHECK(m_filer.writeString(kTextCode, AcString(value.c_str())));
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(double value) {
  VLT_ARCHIVE_CHECK(m_filer.writeDouble(kRealCode, value, AcDb::kDfltPrec));
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(float value) {
  VLT_ARCHIVE_CHECK(m_filer.writeDouble(kRealCode, static_cast<double>(value), AcDb::kDfltPrec));
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(Adesk::Int64 value) {
  VLT_ARCHIVE_CHECK(m_filer.writeInt64(kInt64Code, value));
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(int value) {
  VLT_ARCHIVE_CHECK(m_filer.writeInt32(kInt32Code, value));
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(short value) {
  VLT_ARCHIVE_CHECK(m_filer.writeInt16(kInt16Code, value));
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(signed char value) {
  VLT_ARCHIVE_CHECK(m_filer.writeInt8(kInt8Code, value));
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(Adesk::UInt64 value) {
  VLT_ARCHIVE_CHECK(m_filer.writeUInt64(kInt64Code, value));
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(unsigned int value) {
  VLT_ARCHIVE_CHECK(m_filer.writeUInt32(kInt32Code, value));
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(unsigned short value) {
  VLT_ARCHIVE_CHECK(m_filer.writeUInt16(kInt16Code, value));
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(unsigned char value) {
  VLT_ARCHIVE_CHECK(m_filer.writeUInt8(kInt8Code, value));
  return *this;
}
IOutArchive& AcadDXFIOutArchive::operator&(bool value) {
  VLT_ARCHIVE_CHECK(m_filer.writeBool(kBoolCode, value));
  return *this;
}

// ---- reading ---------------------------------------------------------------

AcadDXFIInArchive::AcadDXFIInArchive(AcDbDxfFiler& filer) : m_filer(filer) {}
AcadDXFIInArchive::~AcadDXFIInArchive() = default;
unsigned int AcadDXFIInArchive::marker() const { return 0; }

// Reads the next group into `item`; true when the read succeeded.
#define VLT_READ_GROUP(item)                                   \
  resbuf item{};                                               \
  const Acad::ErrorStatus item##Status = m_filer.readResBuf(&item); \
  VLT_ARCHIVE_CHECK(item##Status);                             \
  if (item##Status != Acad::eOk) return *this

IInArchive& AcadDXFIInArchive::operator&(AcDbHardPointerId& value) {
  VLT_READ_GROUP(rb);
  if (!vlt::host::dxfItemHolds(m_filer, rb, vlt::host::ResbufValue::Name)) {
    VLT_ARCHIVE_CHECK(Acad::eInvalidDxfCode);
    return *this;
  }
  AcDbObjectId id;
  const Acad::ErrorStatus es = acdbGetObjectId(id, rb.resval.rlname);
  VLT_ARCHIVE_CHECK(es);
  if (es == Acad::eOk) value = id;
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(AcDbSoftPointerId& value) {
  VLT_READ_GROUP(rb);
  if (!vlt::host::dxfItemHolds(m_filer, rb, vlt::host::ResbufValue::Name)) {
    VLT_ARCHIVE_CHECK(Acad::eInvalidDxfCode);
    return *this;
  }
  AcDbObjectId id;
  const Acad::ErrorStatus es = acdbGetObjectId(id, rb.resval.rlname);
  VLT_ARCHIVE_CHECK(es);
  if (es == Acad::eOk) value = id;
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(AcGeMatrix3d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGeMatrix3d& v) { return AcGeDxfIO::inFields(&m_filer, v); }));
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(AcGeVector3d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGeVector3d& v) { return AcGeDxfIO::inFields(&m_filer, v); }));
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(AcGePoint3d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGePoint3d& v) { return AcGeDxfIO::inFields(&m_filer, v); }));
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(AcGeMatrix2d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGeMatrix2d& v) { return AcGeDxfIO::inFields(&m_filer, v); }));
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(AcGeVector2d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGeVector2d& v) { return AcGeDxfIO::inFields(&m_filer, v); }));
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(AcGePoint2d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGePoint2d& v) { return AcGeDxfIO::inFields(&m_filer, v); }));
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(vlt::Blob& value) {
  detail::reportUnfiledBytes("AcadDXFIInArchive", value.size(), m_status, __FILE__, __LINE__);
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(VoidPtrData& value) {
  detail::reportUnfiledBytes("AcadDXFIInArchive", value.size_, m_status, __FILE__, __LINE__);
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(std::wstring& value) {
  VLT_READ_GROUP(rb);
  if (!vlt::host::dxfItemHolds(m_filer, rb, vlt::host::ResbufValue::String)) {
    VLT_ARCHIVE_CHECK(Acad::eInvalidDxfCode);
    return *this;
  }
  const AcString text(static_cast<const ACHAR*>(rb.resval.rstring));
  value = text.kwszPtr();
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(std::string& value) {
  VLT_READ_GROUP(rb);
  if (!vlt::host::dxfItemHolds(m_filer, rb, vlt::host::ResbufValue::String)) {
    VLT_ARCHIVE_CHECK(Acad::eInvalidDxfCode);
    return *this;
  }
  const AcString text(static_cast<const ACHAR*>(rb.resval.rstring));
  value = text.kszPtr();
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(double& value) {
  VLT_READ_GROUP(rb);
  double real = 0.0;
  if (!realOf(m_filer, rb, real)) {
    VLT_ARCHIVE_CHECK(Acad::eInvalidDxfCode);
    return *this;
  }
  value = real;
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(float& value) {
  VLT_READ_GROUP(rb);
  double real = 0.0;
  if (!realOf(m_filer, rb, real)) {
    VLT_ARCHIVE_CHECK(Acad::eInvalidDxfCode);
    return *this;
  }
  value = static_cast<float>(real);
  return *this;
}

// The integer readers: the group's number, cut to the target's width (the
// low 8 bits for the 8-bit types, as they are filed under a 16-bit code).
#define VLT_READ_INTEGER(T)                                    \
  VLT_READ_GROUP(rb);                                          \
  std::int64_t integer = 0;                                    \
  if (!integerOf(m_filer, rb, integer)) {                      \
    VLT_ARCHIVE_CHECK(Acad::eInvalidDxfCode);                  \
    return *this;                                              \
  }                                                            \
  value = static_cast<T>(integer);                             \
  return *this

IInArchive& AcadDXFIInArchive::operator&(Adesk::Int64& value) { VLT_READ_INTEGER(Adesk::Int64); }
IInArchive& AcadDXFIInArchive::operator&(int& value) { VLT_READ_INTEGER(int); }
IInArchive& AcadDXFIInArchive::operator&(short& value) { VLT_READ_INTEGER(short); }
IInArchive& AcadDXFIInArchive::operator&(signed char& value) { VLT_READ_INTEGER(signed char); }
IInArchive& AcadDXFIInArchive::operator&(Adesk::UInt64& value) { VLT_READ_INTEGER(Adesk::UInt64); }
IInArchive& AcadDXFIInArchive::operator&(unsigned int& value) { VLT_READ_INTEGER(unsigned int); }
IInArchive& AcadDXFIInArchive::operator&(unsigned short& value) { VLT_READ_INTEGER(unsigned short); }
IInArchive& AcadDXFIInArchive::operator&(unsigned char& value) { VLT_READ_INTEGER(unsigned char); }
IInArchive& AcadDXFIInArchive::operator&(bool& value) {
  VLT_READ_GROUP(rb);
  std::int64_t integer = 0;
  if (!integerOf(m_filer, rb, integer)) {
    VLT_ARCHIVE_CHECK(Acad::eInvalidDxfCode);
    return *this;
  }
  value = integer != 0;
  return *this;
}

#undef VLT_READ_INTEGER
#undef VLT_READ_GROUP

}  // namespace vlt::serialization
