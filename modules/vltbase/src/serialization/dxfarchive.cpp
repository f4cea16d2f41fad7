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

namespace vlt::serialization {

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

template <class T, class Read>
Acad::ErrorStatus readInto(T& target, Read read) {
  T value{};
  const Acad::ErrorStatus es = read(value);
  if (es == Acad::eOk) target = value;
  return es;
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
  value = rb.resval.rreal;
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(float& value) {
  VLT_READ_GROUP(rb);
  value = static_cast<float>(rb.resval.rreal);
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(Adesk::Int64& value) {
  VLT_READ_GROUP(rb);
  value = rb.resval.mnInt64;
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(int& value) {
  VLT_READ_GROUP(rb);
  value = rb.resval.rlong;
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(short& value) {
  VLT_READ_GROUP(rb);
  value = rb.resval.rint;
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(signed char& value) {
  VLT_READ_GROUP(rb);
  value = static_cast<signed char>(rb.resval.rint & 0xFF);
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(Adesk::UInt64& value) {
  VLT_READ_GROUP(rb);
  value = static_cast<Adesk::UInt64>(rb.resval.mnInt64);
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(unsigned int& value) {
  VLT_READ_GROUP(rb);
  value = static_cast<unsigned int>(rb.resval.rlong);
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(unsigned short& value) {
  VLT_READ_GROUP(rb);
  value = static_cast<unsigned short>(rb.resval.rint);
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(unsigned char& value) {
  VLT_READ_GROUP(rb);
  value = static_cast<unsigned char>(rb.resval.rint & 0xFF);
  return *this;
}
IInArchive& AcadDXFIInArchive::operator&(bool& value) {
  VLT_READ_GROUP(rb);
  value = rb.resval.rint != 0;
  return *this;
}

#undef VLT_READ_GROUP

}  // namespace vlt::serialization
