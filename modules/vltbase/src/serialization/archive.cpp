// The one archive over an item stream.
#include "vltbase/archive.h"

namespace vlt::serialization {

IOutArchive& ItemOutArchive::operator&(const AcDbHardPointerId& value) { return m_items.write(value), *this; }
IOutArchive& ItemOutArchive::operator&(const AcDbSoftPointerId& value) { return m_items.write(value), *this; }
IOutArchive& ItemOutArchive::operator&(const AcGeMatrix3d& value) { return m_items.write(value), *this; }
IOutArchive& ItemOutArchive::operator&(const AcGeVector3d& value) { return m_items.write(value), *this; }
IOutArchive& ItemOutArchive::operator&(const AcGePoint3d& value) { return m_items.write(value), *this; }
IOutArchive& ItemOutArchive::operator&(const AcGeMatrix2d& value) { return m_items.write(value), *this; }
IOutArchive& ItemOutArchive::operator&(const AcGeVector2d& value) { return m_items.write(value), *this; }
IOutArchive& ItemOutArchive::operator&(const AcGePoint2d& value) { return m_items.write(value), *this; }
IOutArchive& ItemOutArchive::operator&(const vlt::Blob& value) {
  return *this & VoidPtrData{const_cast<unsigned char*>(value.data()), value.size()};
}
IOutArchive& ItemOutArchive::operator&(const VoidPtrData& value) {
  return m_items.writeBytes(value.data_, value.size_), *this;
}
IOutArchive& ItemOutArchive::operator&(const std::wstring& value) { return m_items.write(value), *this; }
IOutArchive& ItemOutArchive::operator&(const std::string& value) { return m_items.write(value), *this; }
IOutArchive& ItemOutArchive::operator&(double value) { return m_items.write(value), *this; }
IOutArchive& ItemOutArchive::operator&(float value) { return m_items.write(value), *this; }
IOutArchive& ItemOutArchive::operator&(Adesk::Int64 value) { return m_items.write(value), *this; }
IOutArchive& ItemOutArchive::operator&(int value) { return m_items.write(value), *this; }
IOutArchive& ItemOutArchive::operator&(short value) { return m_items.write(value), *this; }
IOutArchive& ItemOutArchive::operator&(signed char value) { return m_items.write(value), *this; }
IOutArchive& ItemOutArchive::operator&(Adesk::UInt64 value) { return m_items.write(value), *this; }
IOutArchive& ItemOutArchive::operator&(unsigned int value) { return m_items.write(value), *this; }
IOutArchive& ItemOutArchive::operator&(unsigned short value) { return m_items.write(value), *this; }
IOutArchive& ItemOutArchive::operator&(unsigned char value) { return m_items.write(value), *this; }
IOutArchive& ItemOutArchive::operator&(bool value) { return m_items.write(value), *this; }

IInArchive& ItemInArchive::operator&(AcDbHardPointerId& value) { return m_items.read(value), *this; }
IInArchive& ItemInArchive::operator&(AcDbSoftPointerId& value) { return m_items.read(value), *this; }
IInArchive& ItemInArchive::operator&(AcGeMatrix3d& value) { return m_items.read(value), *this; }
IInArchive& ItemInArchive::operator&(AcGeVector3d& value) { return m_items.read(value), *this; }
IInArchive& ItemInArchive::operator&(AcGePoint3d& value) { return m_items.read(value), *this; }
IInArchive& ItemInArchive::operator&(AcGeMatrix2d& value) { return m_items.read(value), *this; }
IInArchive& ItemInArchive::operator&(AcGeVector2d& value) { return m_items.read(value), *this; }
IInArchive& ItemInArchive::operator&(AcGePoint2d& value) { return m_items.read(value), *this; }
IInArchive& ItemInArchive::operator&(vlt::Blob& value) {
  // The stream sees the blob's size (a medium that cannot file it reports
  // it); the blob gets bytes of its own, none for an empty block.
  std::vector<std::uint8_t> bytes(value.size());
  if (!m_items.readBytes(bytes)) return *this;
  value = bytes.empty() ? vlt::Blob() : vlt::Blob(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
  return *this;
}
IInArchive& ItemInArchive::operator&(VoidPtrData& value) { return m_items.readBytes(value.data_, value.size_), *this; }
IInArchive& ItemInArchive::operator&(std::wstring& value) { return m_items.read(value), *this; }
IInArchive& ItemInArchive::operator&(std::string& value) { return m_items.read(value), *this; }
IInArchive& ItemInArchive::operator&(double& value) { return m_items.read(value), *this; }
IInArchive& ItemInArchive::operator&(float& value) { return m_items.read(value), *this; }
IInArchive& ItemInArchive::operator&(Adesk::Int64& value) { return m_items.read(value), *this; }
IInArchive& ItemInArchive::operator&(int& value) { return m_items.read(value), *this; }
IInArchive& ItemInArchive::operator&(short& value) { return m_items.read(value), *this; }
IInArchive& ItemInArchive::operator&(signed char& value) { return m_items.read(value), *this; }
IInArchive& ItemInArchive::operator&(Adesk::UInt64& value) { return m_items.read(value), *this; }
IInArchive& ItemInArchive::operator&(unsigned int& value) { return m_items.read(value), *this; }
IInArchive& ItemInArchive::operator&(unsigned short& value) { return m_items.read(value), *this; }
IInArchive& ItemInArchive::operator&(unsigned char& value) { return m_items.read(value), *this; }
IInArchive& ItemInArchive::operator&(bool& value) { return m_items.read(value), *this; }

vlt::kit::ItemWriter* itemsOf(IOutArchive& archive) { return archive.itemStream(); }

vlt::kit::ItemReader* itemsOf(IInArchive& archive) { return archive.itemStream(); }

}  // namespace vlt::serialization
