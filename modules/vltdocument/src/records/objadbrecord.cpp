// By hand: a newer record answers 67 in binary and 301 in DXF, where the kit's record answers one status for both.
#include "vltdocument/adbrecord.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/filing.h"
#include "vltbase/sizedbytes.h"
#include "vltmodulekit/guard.h"
#include "vlt_assert/status_check.h"

#include <cstring>
#include <new>
#include <vector>

using namespace vlt::doc;

ACRX_DEFINE_MEMBERS_EX(VLT_CObjAdbRecord, L"VLT_CObjAdbRecord", L"AcDbObject", 21, 126, 0,
                       vlt::host::pseudoConstructorOf<VLT_CObjAdbRecord>, L"VLT_ADBRECORD", L"VLT_OE_LOADER_191")

VLT_CObjAdbRecord::VLT_CObjAdbRecord(const void* data, long length) {
  if (length <= 0) return;
  m_data.reset(new (std::nothrow) unsigned char[static_cast<std::size_t>(length)]);
  VLT_ASSERT(m_data);
  if (!m_data) return;
  m_length = static_cast<Adesk::Int32>(length);
  if (data != nullptr) {
    std::memcpy(m_data.get(), data, static_cast<std::size_t>(length));
  } else {
    std::memset(m_data.get(), 0, static_cast<std::size_t>(length));
  }
}

VLT_CObjAdbRecord::~VLT_CObjAdbRecord() = default;

bool VLT_CObjAdbRecord::resizeData(long length) {
  if (length < 0) length = 0;
  if (length == m_length) return true;
  m_data.reset();
  m_length = 0;
  if (length == 0) return true;
  m_data.reset(new (std::nothrow) unsigned char[static_cast<std::size_t>(length)]());
  VLT_ASSERT(m_data);
  if (!m_data) return false;
  m_length = static_cast<Adesk::Int32>(length);
  return true;
}

void VLT_CObjAdbRecord::setData(const void* data, long length) {
  assertWriteEnabled();
  if (!resizeData(length) || m_length == 0) return;
  if (data != nullptr) std::memcpy(m_data.get(), data, static_cast<std::size_t>(m_length));
}

Acad::ErrorStatus VLT_CObjAdbRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&]() -> Acad::ErrorStatus {
    assertReadEnabled();
    const Acad::ErrorStatus base = AcDbObject::dwgOutFields(filer);
    VLT_ASSERT_STATUS(base);
    if (base != Acad::eOk) return base;
    static const unsigned char kNothing = 0;
    VLT_ASSERT_STATUS(filer->writeInt16(m_version));
    VLT_ASSERT_STATUS(filer->writeInt32(m_length));
    VLT_ASSERT_STATUS(filer->writeBytes(m_data ? m_data.get() : &kNothing, static_cast<Adesk::UIntPtr>(m_length)));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CObjAdbRecord::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&]() -> Acad::ErrorStatus {
    assertWriteEnabled();
    const Acad::ErrorStatus base = AcDbObject::dwgInFields(filer);
    VLT_ASSERT_STATUS(base);
    if (base != Acad::eOk) return base;
    Adesk::Int16 version = 0;
    VLT_ASSERT_STATUS(filer->readInt16(&version));
    if (version > m_version) return Acad::eDwgReadFailed;
    filing::versionRead(version, m_version);

    Adesk::Int32 length = 0;
    VLT_ASSERT_STATUS(filer->readInt32(&length));
    if (length < 0) {
      filer->setFilerStatus(Acad::eInvalidInput);
      return Acad::eInvalidInput;
    }
    std::vector<std::uint8_t> bytes;
    const Acad::ErrorStatus es = vlt::serialization::readSizedBytes(*filer, static_cast<std::uint32_t>(length), bytes);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) return filer->filerStatus() != Acad::eOk ? filer->filerStatus() : es;
    if (resizeData(length) && m_length > 0) std::memcpy(m_data.get(), bytes.data(), bytes.size());
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CObjAdbRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&]() -> Acad::ErrorStatus {
    assertReadEnabled();
    const Acad::ErrorStatus base = AcDbObject::dxfOutFields(filer);
    if (base != Acad::eOk) return base;
    filer->writeItem(AcDb::kDxfSubclass, L"VLT_CObjAdbRecord");
    filer->writeInt16(AcDb::kDxfInt16, m_version);
    filing::writeDxfBytes(*filer, AcDb::kDxfInt32, m_data.get(), static_cast<std::uint32_t>(m_length));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CObjAdbRecord::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&]() -> Acad::ErrorStatus {
    assertWriteEnabled();
    const Acad::ErrorStatus base = AcDbObject::dxfInFields(filer);
    if (base != Acad::eOk) return base;
    std::int64_t version = 0;
    switch (filing::readDxfHead(*filer, L"VLT_CObjAdbRecord", AcDb::kDxfInt16, m_version, version)) {
      case filing::DxfHead::kMissing: resizeData(0); return filer->filerStatus();
      case filing::DxfHead::kFailed: return filer->filerStatus();
      case filing::DxfHead::kNewer: return Acad::eMakeMeProxy;
      case filing::DxfHead::kRead: break;
    }
    std::vector<std::uint8_t> bytes;
    if (filing::readDxfBytes(*filer, AcDb::kDxfInt32, bytes) != Acad::eOk) return filer->filerStatus();
    const long length = static_cast<long>(bytes.size());
    if (resizeData(length) && m_length > 0) std::memcpy(m_data.get(), bytes.data(), bytes.size());
    return filer->filerStatus();
  });
}
