#include "vltdocument/adbrecord.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/filing.h"
#include "vltmodulekit/guard.h"
#include "vlt_assert/status_check.h"

#include <vector>

namespace vlt {

using namespace vlt::doc;

ACRX_DEFINE_MEMBERS_EX(VLT_AdbRecord, L"VLT_AdbRecord", L"AcDbObject", 21, 126, 0,
                       vlt::host::pseudoConstructorOf<VLT_AdbRecord>, L"VLT_ADBRECORD", L"VLT_OE_LOADER_191")

VLT_AdbRecord::VLT_AdbRecord(const void* data, unsigned size) : m_data(std::make_shared<vlt::Blob>(data, size)) {}

VLT_AdbRecord::~VLT_AdbRecord() = default;

const void* VLT_AdbRecord::getDataPtr() const {
  assertReadEnabled();
  return m_data ? m_data->data() : nullptr;
}

unsigned VLT_AdbRecord::getDataSize() const {
  assertReadEnabled();
  return m_data ? m_data->size() : 0;
}

Acad::ErrorStatus VLT_AdbRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&]() -> Acad::ErrorStatus {
    assertReadEnabled();
    const Acad::ErrorStatus base = AcDbObject::dwgOutFields(filer);
    VLT_ASSERT_STATUS(base);
    if (base != Acad::eOk) return base;
    const unsigned n = m_data ? m_data->size() : 0;
    VLT_ASSERT_STATUS(filer->writeUInt32(kVersion));
    VLT_ASSERT_STATUS(filer->writeUInt32(n));
    if (n > 0) {
      VLT_ASSERT_STATUS(filer->writeBytes(m_data->data(), n));
    }
    VLT_ASSERT_STATUS(filer->writeUInt32(kEndMarker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_AdbRecord::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&]() -> Acad::ErrorStatus {
    assertWriteEnabled();
    const Acad::ErrorStatus base = AcDbObject::dwgInFields(filer);
    VLT_ASSERT_STATUS(base);
    if (base != Acad::eOk) return base;
    Adesk::UInt32 version = 0;
    VLT_ASSERT_STATUS(filer->readUInt32(&version));
    if (version > kVersion) return Acad::eDwgReadFailed;
    filing::versionRead(static_cast<int>(version), static_cast<int>(kVersion));

    Adesk::UInt32 n = 0;
    VLT_ASSERT_STATUS(filer->readUInt32(&n));
    std::vector<unsigned char> bytes;
    VLT_ASSERT_STATUS(filing::readBytes(*filer, n, bytes));
    m_data = std::make_shared<vlt::Blob>(bytes.data(), static_cast<std::uint32_t>(bytes.size()));

    Adesk::UInt32 marker = 0;
    VLT_ASSERT_STATUS(filer->readUInt32(&marker));
    if (filer->filerStatus() == Acad::eOk) {
      VLT_ASSERT(marker == kEndMarker)(marker).warning("end marker");
    }
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_AdbRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&]() -> Acad::ErrorStatus {
    assertReadEnabled();
    const Acad::ErrorStatus base = AcDbObject::dxfOutFields(filer);
    if (base != Acad::eOk) return base;
    const unsigned n = m_data ? m_data->size() : 0;
    filer->writeItem(AcDb::kDxfSubclass, L"VLT_AdbRecord");
    filer->writeUInt32(AcDb::kDxfInt32, kVersion);
    filer->writeUInt32(AcDb::kDxfInt32 + 1, n);
    if (n > 0) filing::writeChunks(*filer, m_data->data(), n);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_AdbRecord::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&]() -> Acad::ErrorStatus {
    assertWriteEnabled();
    const Acad::ErrorStatus base = AcDbObject::dxfInFields(filer);
    if (base != Acad::eOk) return base;
    m_data = std::make_shared<vlt::Blob>();
    if (!filer->atSubclassData(L"VLT_AdbRecord")) return filer->filerStatus();
    std::int64_t version = 0;
    if (!filing::readInteger(*filer, AcDb::kDxfInt32, version)) return filer->filerStatus();
    if (version < 0 || version > static_cast<std::int64_t>(kVersion)) return Acad::eMakeMeProxy;
    filing::versionRead(static_cast<int>(version), static_cast<int>(kVersion));
    std::int64_t n = 0;
    if (!filing::readInteger(*filer, AcDb::kDxfInt32 + 1, n)) return filer->filerStatus();
    std::vector<unsigned char> bytes;
    if (filing::readChunks(*filer, static_cast<std::uint32_t>(n), bytes) != Acad::eOk) return filer->filerStatus();
    m_data = std::make_shared<vlt::Blob>(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    return filer->filerStatus();
  });
}

}  // namespace vlt
