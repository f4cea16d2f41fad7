// The line load's records, version 4, after the free-load base's: hand
// filers (versioned fields, a stored list, DXF items by position) inside
// the kit's filer boundary.
#include "filing/loadfiling.h"
#include "freeload/pointlist_filing.h"
#include "vlt_assert/status_check.h"
#include "vltloads/freelineload.h"
#include "vltmodulekit/guard.h"

using namespace vlt::loads;

namespace {
constexpr const wchar_t* kSubclass = L"VLT_CFreeLineLoad";
}

Acad::ErrorStatus VLT_CFreeLineLoad::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    const Acad::ErrorStatus es = VLT_CFreeLoad::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    VLT_ASSERT_STATUS(filer->writeInt32(kCurrentVersion));
    dwgOutPoints(*filer, m_iLoadPntNb, m_vecLoadPnt);
    VLT_ASSERT_STATUS(filer->writeBoolean(m_bIsUDL));
    VLT_ASSERT_STATUS(filer->writeBoolean(m_bLoadIsPolygon));
    VLT_ASSERT_STATUS(filer->writeDouble(m_dLineDist4Hatch));
    vlt_dwgOutBinaryChunk(m_reserve, filer);
    VLT_ASSERT_STATUS(filer->writeInt32(kEndMarker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CFreeLineLoad::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (VLT_CFreeLoad::dwgInFields(filer) == kNewerRecord) return kNewerRecord;
    Adesk::Int32 version = 0;
    readInt32(*filer, version);
    if (version > kCurrentVersion) return kNewerRecord;
    warnOnVersion(version, kCurrentVersion);
    if (!dwgInPoints(*filer, m_iLoadPntNb, m_vecLoadPnt)) return filer->filerStatus();
    if (version >= 2) {
      readFlag(*filer, m_bIsUDL);
      readFlag(*filer, m_bLoadIsPolygon);
    }
    if (version >= 3) readDouble(*filer, m_dLineDist4Hatch);
    vlt_dwgInBinaryChunk(m_reserve, filer);
    Adesk::Int32 marker = 0;
    readInt32(*filer, marker);
    onPostReadIn(version <= 3);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CFreeLineLoad::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    const Acad::ErrorStatus es = VLT_CFreeLoad::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    VLT_ASSERT_STATUS(filer->writeString(100, kSubclass));
    VLT_ASSERT_STATUS(filer->writeInt32(90, kCurrentVersion));
    dxfOutPoints(*filer, m_iLoadPntNb, m_vecLoadPnt);
    VLT_ASSERT_STATUS(filer->writeBool(290, m_bIsUDL != 0));
    VLT_ASSERT_STATUS(filer->writeBool(290, m_bLoadIsPolygon != 0));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_dLineDist4Hatch));
    vlt_dxfOutBinaryChunk(m_reserve, filer);
    VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CFreeLineLoad::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    const Acad::ErrorStatus base = VLT_CFreeLoad::dxfInFields(filer);
    if (base == kNewerRecord) return kNewerRecord;
    if (!filer->atSubclassData(kSubclass)) return kNoSubclass;
    DxfItems items(*filer);
    Adesk::Int32 version = 0;
    if (!items.int32(version)) return items.status();
    if (static_cast<Adesk::UInt32>(version) > static_cast<Adesk::UInt32>(kCurrentVersion)) return kNewerRecord;
    warnOnVersion(version, kCurrentVersion);
    dxfInPoints(items, m_iLoadPntNb, m_vecLoadPnt);
    if (version >= 2) {
      items.flag(m_bIsUDL);
      items.flag(m_bLoadIsPolygon);
    }
    if (version >= 3) items.real(m_dLineDist4Hatch);
    items.chunk(m_reserve);
    items.skip();
    if (items.ok()) onPostReadIn(version <= 3);
    return items.status();
  });
}
