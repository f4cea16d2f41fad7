// The single load's records, version 3, after the free-load base's: hand
// filers (older records convert values and the reference type, DXF items by
// position) inside the kit's filer boundary.
#include "freeload/kind_filing.h"
#include "vltloads/freesingleload.h"
#include "vltmodulekit/guard.h"

using namespace vlt::loads;

namespace {

constexpr const wchar_t* kSubclass = L"VLT_CFreeSingleLoad";

}  // namespace

// Values of version 1 records are converted; a version 2 record's reference
// type 100 becomes 104, from DXF as from DWG.
void VLT_CFreeSingleLoad::convertOlder(int version) {
  onPostReadIn(version == 1);
  if (version < 3 && getRefType() == 100) VLT_CFreeLoad::setRefType(104);
}

Acad::ErrorStatus VLT_CFreeSingleLoad::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    return dwgOutKind(*this, *filer, kCurrentVersion, m_reserve, [&](AcDbDwgFiler& f) {
      VLT_ASSERT_STATUS(f.writePoint3d(m_LoadPnt.m_ptPosition));
      VLT_ASSERT_STATUS(f.writeDouble(m_LoadPnt.m_dLoadValue));
    });
  });
}

Acad::ErrorStatus VLT_CFreeSingleLoad::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    return dwgInKind(
        *this, *filer, kCurrentVersion, m_reserve,
        [&](AcDbDwgFiler& f, int) {
          readPoint(f, m_LoadPnt.m_ptPosition);
          readDouble(f, m_LoadPnt.m_dLoadValue);
          return true;
        },
        [&](int version) { convertOlder(version); });
  });
}

Acad::ErrorStatus VLT_CFreeSingleLoad::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    return dxfOutKind(*this, *filer, kSubclass, kCurrentVersion, m_reserve, [&](AcDbDxfFiler& f) {
      VLT_ASSERT_STATUS(f.writePoint3d(10, m_LoadPnt.m_ptPosition));
      VLT_ASSERT_STATUS(f.writeDouble(40, m_LoadPnt.m_dLoadValue));
    });
  });
}

Acad::ErrorStatus VLT_CFreeSingleLoad::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    return dxfInKind(
        *this, *filer, kSubclass, kCurrentVersion, m_reserve,
        [&](DxfItems& items, int) {
          items.point(m_LoadPnt.m_ptPosition);
          items.real(m_LoadPnt.m_dLoadValue);
        },
        [&](int version) { convertOlder(version); });
  });
}
