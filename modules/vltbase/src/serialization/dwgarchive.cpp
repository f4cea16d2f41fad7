// Archives over the host's DWG filer: one filer call per value.
#include "vltbase/dwgarchive.h"

#include "core/acstring.h"
#include "db/dwgfiler.h"
#include "db/gedwgio.h"
#include "filercheck.h"

namespace vlt::serialization {

using detail::readInto;

// ---- writing ---------------------------------------------------------------


void DwgItemWriter::write(const AcDbHardPointerId& value) {
  VLT_ARCHIVE_CHECK(m_filer.writeHardPointerId(value));
}
void DwgItemWriter::write(const AcDbSoftPointerId& value) {
  VLT_ARCHIVE_CHECK(m_filer.writeSoftPointerId(value));
}
void DwgItemWriter::write(const AcGeMatrix3d& value) {
  VLT_ARCHIVE_CHECK(AcGeDwgIO::outFields(&m_filer, value));
}
void DwgItemWriter::write(const AcGeVector3d& value) {
  VLT_ARCHIVE_CHECK(m_filer.writeVector3d(value));
}
void DwgItemWriter::write(const AcGePoint3d& value) {
  VLT_ARCHIVE_CHECK(m_filer.writePoint3d(value));
}
void DwgItemWriter::write(const AcGeMatrix2d& value) {
  VLT_ARCHIVE_CHECK(AcGeDwgIO::outFields(&m_filer, value));
}
void DwgItemWriter::write(const AcGeVector2d& value) {
  VLT_ARCHIVE_CHECK(m_filer.writeVector2d(value));
}
void DwgItemWriter::write(const AcGePoint2d& value) {
  VLT_ARCHIVE_CHECK(m_filer.writePoint2d(value));
}
void DwgItemWriter::writeBytes(const void*, std::uint32_t size) {
  detail::reportUnfiledBytes("AcadDWGIOutArchive", size, m_status, __FILE__, __LINE__);
}
void DwgItemWriter::write(const std::wstring& value) {
  VLT_ARCHIVE_CHECK(m_filer.writeString(AcString(value.c_str())));
}
void DwgItemWriter::write(const std::string& value) {
  VLT_ARCHIVE_CHECK(m_filer.writeString(AcString(value.c_str())));
}
void DwgItemWriter::write(double value) {
  VLT_ARCHIVE_CHECK(m_filer.writeDouble(value));
}
void DwgItemWriter::write(float value) {
  VLT_ARCHIVE_CHECK(m_filer.writeDouble(static_cast<double>(value)));
}
void DwgItemWriter::write(Adesk::Int64 value) {
  VLT_ARCHIVE_CHECK(m_filer.writeInt64(value));
}
void DwgItemWriter::write(int value) {
  VLT_ARCHIVE_CHECK(m_filer.writeInt32(value));
}
void DwgItemWriter::write(short value) {
  VLT_ARCHIVE_CHECK(m_filer.writeInt16(value));
}
void DwgItemWriter::write(signed char value) {
  VLT_ARCHIVE_CHECK(m_filer.writeInt8(value));
}
void DwgItemWriter::write(Adesk::UInt64 value) {
  VLT_ARCHIVE_CHECK(m_filer.writeUInt64(value));
}
void DwgItemWriter::write(unsigned int value) {
  VLT_ARCHIVE_CHECK(m_filer.writeUInt32(value));
}
void DwgItemWriter::write(unsigned short value) {
  VLT_ARCHIVE_CHECK(m_filer.writeUInt16(value));
}
void DwgItemWriter::write(unsigned char value) {
  VLT_ARCHIVE_CHECK(m_filer.writeUInt8(value));
}
void DwgItemWriter::write(bool value) {
  VLT_ARCHIVE_CHECK(m_filer.writeBool(value));
}

// ---- reading ---------------------------------------------------------------


void DwgItemReader::read(AcDbHardPointerId& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcDbHardPointerId& v) { return m_filer.readHardPointerId(&v); }));
}
void DwgItemReader::read(AcDbSoftPointerId& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcDbSoftPointerId& v) { return m_filer.readSoftPointerId(&v); }));
}
void DwgItemReader::read(AcGeMatrix3d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGeMatrix3d& v) { return AcGeDwgIO::inFields(&m_filer, v); }));
}
void DwgItemReader::read(AcGeVector3d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGeVector3d& v) { return m_filer.readVector3d(&v); }));
}
void DwgItemReader::read(AcGePoint3d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGePoint3d& v) { return m_filer.readPoint3d(&v); }));
}
void DwgItemReader::read(AcGeMatrix2d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGeMatrix2d& v) { return AcGeDwgIO::inFields(&m_filer, v); }));
}
void DwgItemReader::read(AcGeVector2d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGeVector2d& v) { return m_filer.readVector2d(&v); }));
}
void DwgItemReader::read(AcGePoint2d& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](AcGePoint2d& v) { return m_filer.readPoint2d(&v); }));
}
bool DwgItemReader::readBytes(std::vector<std::uint8_t>& bytes) {
  detail::reportUnfiledBytes("AcadDWGIInArchive", static_cast<std::uint32_t>(bytes.size()), m_status, __FILE__, __LINE__);
  return false;
}
void DwgItemReader::readBytes(void*, std::uint32_t size) {
  detail::reportUnfiledBytes("AcadDWGIInArchive", size, m_status, __FILE__, __LINE__);
}
void DwgItemReader::read(std::wstring& value) {
  AcString text;
  const Acad::ErrorStatus es = m_filer.readString(text);
  VLT_ARCHIVE_CHECK(es);
  if (es == Acad::eOk) value = text.kwszPtr();
}
void DwgItemReader::read(std::string& value) {
  AcString text;
  const Acad::ErrorStatus es = m_filer.readString(text);
  VLT_ARCHIVE_CHECK(es);
  if (es == Acad::eOk) value = text.kszPtr();
}
void DwgItemReader::read(double& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](double& v) { return m_filer.readDouble(&v); }));
}
void DwgItemReader::read(float& value) {
  double wide = 0.0;
  const Acad::ErrorStatus es = m_filer.readDouble(&wide);
  VLT_ARCHIVE_CHECK(es);
  if (es == Acad::eOk) value = static_cast<float>(wide);
}
void DwgItemReader::read(Adesk::Int64& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](Adesk::Int64& v) { return m_filer.readInt64(&v); }));
}
void DwgItemReader::read(int& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](int& v) { return m_filer.readInt32(&v); }));
}
void DwgItemReader::read(short& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](short& v) { return m_filer.readInt16(&v); }));
}
void DwgItemReader::read(signed char& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](signed char& v) { return m_filer.readInt8(&v); }));
}
void DwgItemReader::read(Adesk::UInt64& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](Adesk::UInt64& v) { return m_filer.readUInt64(&v); }));
}
void DwgItemReader::read(unsigned int& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](unsigned int& v) { return m_filer.readUInt32(&v); }));
}
void DwgItemReader::read(unsigned short& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](unsigned short& v) { return m_filer.readUInt16(&v); }));
}
void DwgItemReader::read(unsigned char& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](unsigned char& v) { return m_filer.readUInt8(&v); }));
}
void DwgItemReader::read(bool& value) {
  VLT_ARCHIVE_CHECK(readInto(value, [&](bool& v) { return m_filer.readBool(&v); }));
}

}  // namespace vlt::serialization
