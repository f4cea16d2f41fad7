// Archives over the host's DWG filer: one filer call per value.
#include "vltbase/dwgarchive.h"

#include "core/acstring.h"
#include "db/dwgfiler.h"
#include "db/gedwgio.h"
#include "filercheck.h"

namespace vlt::serialization {

using detail::readInto;

// ---- writing ---------------------------------------------------------------

AcadDWGIOutArchive::AcadDWGIOutArchive(AcDbDwgFiler& filer) : m_filer(filer) {}
AcadDWGIOutArchive::~AcadDWGIOutArchive() = default;
unsigned int AcadDWGIOutArchive::marker() const { return 0; }

IOutArchive& AcadDWGIOutArchive::operator&(const AcDbHardPointerId& value) {
  VLT_ARCHIVE_CHECK(m_filer.writeHardPointerId(value));
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(const AcDbSoftPointerId& value) {
  VLT_ARCHIVE_CHECK(m_filer.writeSoftPointerId(value));
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(const AcGeMatrix3d& value) {
  VLT_ARCHIVE_CHECK(AcGeDwgIO::outFields(&m_filer, value));
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(const AcGeVector3d& value) {
  VLT_ARCHIVE_CHECK(m_filer.writeVector3d(value));
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(const AcGePoint3d& value) {
  VLT_ARCHIVE_CHECK(m_filer.writePoint3d(value));
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(const AcGeMatrix2d& value) {
  VLT_ARCHIVE_CHECK(AcGeDwgIO::outFields(&m_filer, value));
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(const AcGeVector2d& value) {
  VLT_ARCHIVE_CHECK(m_filer.writeVector2d(value));
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(const AcGePoint2d& value) {
  VLT_ARCHIVE_CHECK(m_filer.writePoint2d(value));
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(const vlt::Blob& value) {
  detail::reportUnfiledBytes("AcadDWGIOutArchive", value.size(), m_status, __FILE__, __LINE__);
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(const VoidPtrData& value) {
  detail::reportUnfiledBytes("AcadDWGIOutArchive", value.size_, m_status, __FILE__, __LINE__);
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(const std::wstring& value) {
  VLT_ARCHIVE_CHECK(m_filer.writeString(AcString(value.c_str())));
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(const std::string& value) {
  VLT_ARCHIVE_CHECK(m_filer.writeString(AcString(value.c_str())));
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(double value) {
  VLT_ARCHIVE_CHECK(m_filer.writeDouble(value));
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(float value) {
  VLT_ARCHIVE_CHECK(m_filer.writeDouble(static_cast<double>(value)));
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(Adesk::Int64 value) {
  VLT_ARCHIVE_CHECK(m_filer.writeInt64(value));
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(int value) {
  VLT_ARCHIVE_CHECK(m_filer.writeInt32(value));
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(short value) {
  VLT_ARCHIVE_CHECK(m_filer.writeInt16(value));
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(signed char value) {
  VLT_ARCHIVE_CHECK(m_filer.writeInt8(value));
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(Adesk::UInt64 value) {
  VLT_ARCHIVE_CHECK(m_filer.writeUInt64(value));
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(unsigned int value) {
  VLT_ARCHIVE_CHECK(m_filer.writeUInt32(value));
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(unsigned short value) {
  VLT_ARCHIVE_CHECK(m_filer.writeUInt16(value));
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(unsigned char value) {
  VLT_ARCHIVE_CHECK(m_filer.writeUInt8(value));
  return *this;
}
IOutArchive& AcadDWGIOutArchive::operator&(bool value) {
  VLT_ARCHIVE_CHECK(m_filer.writeBool(value));
  return *this;
}

// ---- reading ---------------------------------------------------------------

AcadDWGIInArchive::AcadDWGIInArchive(AcDbDwgFiler& filer) : m_filer(filer) {}
AcadDWGIInArchive::~AcadDWGIInArchive() = default;
unsigned int AcadDWGIInArchive::marker() const { return 0; }

IInArchive& AcadDWGIInArchive::operator&(AcDbHardPointerId& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcDbHardPointerId& v) { return m_filer.readHardPointerId(&v); }));
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(AcDbSoftPointerId& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcDbSoftPointerId& v) { return m_filer.readSoftPointerId(&v); }));
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(AcGeMatrix3d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGeMatrix3d& v) { return AcGeDwgIO::inFields(&m_filer, v); }));
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(AcGeVector3d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGeVector3d& v) { return m_filer.readVector3d(&v); }));
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(AcGePoint3d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGePoint3d& v) { return m_filer.readPoint3d(&v); }));
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(AcGeMatrix2d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGeMatrix2d& v) { return AcGeDwgIO::inFields(&m_filer, v); }));
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(AcGeVector2d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGeVector2d& v) { return m_filer.readVector2d(&v); }));
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(AcGePoint2d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGePoint2d& v) { return m_filer.readPoint2d(&v); }));
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(vlt::Blob& value) {
  detail::reportUnfiledBytes("AcadDWGIInArchive", value.size(), m_status, __FILE__, __LINE__);
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(VoidPtrData& value) {
  detail::reportUnfiledBytes("AcadDWGIInArchive", value.size_, m_status, __FILE__, __LINE__);
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(std::wstring& value) {
  AcString text;
  const Acad::ErrorStatus es = m_filer.readString(text);
  VLT_ARCHIVE_CHECK(es);
  if (es == Acad::eOk) value = text.kwszPtr();
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(std::string& value) {
  AcString text;
  const Acad::ErrorStatus es = m_filer.readString(text);
  VLT_ARCHIVE_CHECK(es);
  if (es == Acad::eOk) value = text.kszPtr();
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(double& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](double& v) { return m_filer.readDouble(&v); }));
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(float& value) {
  double wide = 0.0;
  const Acad::ErrorStatus es = m_filer.readDouble(&wide);
  VLT_ARCHIVE_CHECK(es);
  if (es == Acad::eOk) value = static_cast<float>(wide);
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(Adesk::Int64& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](Adesk::Int64& v) { return m_filer.readInt64(&v); }));
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(int& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](int& v) { return m_filer.readInt32(&v); }));
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(short& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](short& v) { return m_filer.readInt16(&v); }));
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(signed char& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](signed char& v) { return m_filer.readInt8(&v); }));
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(Adesk::UInt64& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](Adesk::UInt64& v) { return m_filer.readUInt64(&v); }));
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(unsigned int& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](unsigned int& v) { return m_filer.readUInt32(&v); }));
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(unsigned short& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](unsigned short& v) { return m_filer.readUInt16(&v); }));
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(unsigned char& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](unsigned char& v) { return m_filer.readUInt8(&v); }));
  return *this;
}
IInArchive& AcadDWGIInArchive::operator&(bool& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](bool& v) { return m_filer.readBool(&v); }));
  return *this;
}

}  // namespace vlt::serialization
