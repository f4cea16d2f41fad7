// By hand: a newer record answers 67 in binary and 301 in DXF, where the kit's record answers one status for both.
#include "vltdocument/adbrecord.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/filing.h"
#include "vltbase/sizedbytes.h"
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
    std::vector<std::uint8_t> bytes;
    VLT_ASSERT_STATUS(vlt::serialization::readSizedBytes(*filer, n, bytes));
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
    filer->writeItem(AcDb::kDxfSubclass, L"VLT_AdbRecord");
    filer->writeUInt32(AcDb::kDxfInt32, kVersion);
    filing::writeDxfBytes(*filer, AcDb::kDxfInt32 + 1, m_data ? m_data->data() : nullptr, m_data ? m_data->size() : 0);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_AdbRecord::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&]() -> Acad::ErrorStatus {
    assertWriteEnabled();
    const Acad::ErrorStatus base = AcDbObject::dxfInFields(filer);
    if (base != Acad::eOk) return base;
    m_data = std::make_shared<vlt::Blob>();
    std::int64_t version = 0;
    switch (filing::readDxfHead(*filer, L"VLT_AdbRecord", AcDb::kDxfInt32, static_cast<int>(kVersion), version)) {
      case filing::DxfHead::kMissing:
      case filing::DxfHead::kFailed: return filer->filerStatus();
      case filing::DxfHead::kNewer: return Acad::eMakeMeProxy;
      case filing::DxfHead::kRead: break;
    }
    std::vector<std::uint8_t> bytes;
    if (filing::readDxfBytes(*filer, AcDb::kDxfInt32 + 1, bytes) != Acad::eOk) return filer->filerStatus();
    m_data = std::make_shared<vlt::Blob>(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    return filer->filerStatus();
  });
}

}  // namespace vlt
