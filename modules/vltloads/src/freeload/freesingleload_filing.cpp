// The single load's records, version 3, after the free-load base's: hand
// filers (older records convert values and the reference type, DXF items by
// position) inside the kit's filer boundary.
#include "filing/loadfiling.h"
#include "vlt_assert/status_check.h"
#include "vltloads/freesingleload.h"
#include "vltmodulekit/guard.h"

using namespace vlt::loads;

namespace {

constexpr const wchar_t* kSubclass = L"VLT_CFreeSingleLoad";

}  // namespace

Acad::ErrorStatus VLT_CFreeSingleLoad::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    const Acad::ErrorStatus es = VLT_CFreeLoad::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    VLT_ASSERT_STATUS(filer->writeInt32(kCurrentVersion));
    VLT_ASSERT_STATUS(filer->writePoint3d(m_LoadPnt.m_ptPosition));
    VLT_ASSERT_STATUS(filer->writeDouble(m_LoadPnt.m_dLoadValue));
    vlt_dwgOutBinaryChunk(m_reserve, filer);
    VLT_ASSERT_STATUS(filer->writeInt32(kEndMarker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CFreeSingleLoad::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (VLT_CFreeLoad::dwgInFields(filer) == kNewerRecord) return kNewerRecord;
    Adesk::Int32 version = 0;
    readInt32(*filer, version);
    if (version > kCurrentVersion) return kNewerRecord;
    warnOnVersion(version, kCurrentVersion);
    readPoint(*filer, m_LoadPnt.m_ptPosition);
    readDouble(*filer, m_LoadPnt.m_dLoadValue);
    vlt_dwgInBinaryChunk(m_reserve, filer);
    Adesk::Int32 marker = 0;
    readInt32(*filer, marker);
    onPostReadIn(version == 1);
    if (version < 3 && getRefType() == 100) VLT_CFreeLoad::setRefType(104);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CFreeSingleLoad::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    const Acad::ErrorStatus es = VLT_CFreeLoad::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    VLT_ASSERT_STATUS(filer->writeString(100, kSubclass));
    VLT_ASSERT_STATUS(filer->writeInt32(90, kCurrentVersion));
    VLT_ASSERT_STATUS(filer->writePoint3d(10, m_LoadPnt.m_ptPosition));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_LoadPnt.m_dLoadValue));
    vlt_dxfOutBinaryChunk(m_reserve, filer);
    VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
    return filer->filerStatus();
  });
}

// A version 2 record's reference type 100 becomes 104, from DXF as from DWG.
Acad::ErrorStatus VLT_CFreeSingleLoad::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (VLT_CFreeLoad::dxfInFields(filer) == kNewerRecord) return kNewerRecord;
    if (!filer->atSubclassData(kSubclass)) return kNoSubclass;
    DxfItems items(*filer);
    Adesk::Int32 version = 0;
    if (!items.int32(version)) return items.status();
    if (static_cast<Adesk::UInt32>(version) > static_cast<Adesk::UInt32>(kCurrentVersion)) return kNewerRecord;
    warnOnVersion(version, kCurrentVersion);
    items.point(m_LoadPnt.m_ptPosition);
    items.real(m_LoadPnt.m_dLoadValue);
    items.chunk(m_reserve);
    items.skip();
    if (items.ok()) {
      onPostReadIn(version == 1);
      if (version < 3 && getRefType() == 100) VLT_CFreeLoad::setRefType(104);
    }
    return items.status();
  });
}
