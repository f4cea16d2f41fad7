// The line load's records, version 4, after the free-load base's: hand
// filers (versioned fields, a stored list, DXF items by position) inside
// the kit's filer boundary.
#include "freeload/kind_filing.h"
#include "freeload/pointlist_filing.h"
#include "vltloads/freelineload.h"
#include "vltmodulekit/guard.h"

using namespace vlt::loads;

namespace {
constexpr const wchar_t* kSubclass = L"VLT_CFreeLineLoad";
}

Acad::ErrorStatus VLT_CFreeLineLoad::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    return dwgOutKind(*this, *filer, kCurrentVersion, m_reserve, [&](AcDbDwgFiler& f) {
      dwgOutPoints(f, m_iLoadPntNb, m_vecLoadPnt);
      VLT_ASSERT_STATUS(f.writeBoolean(m_bIsUDL));
      VLT_ASSERT_STATUS(f.writeBoolean(m_bLoadIsPolygon));
      VLT_ASSERT_STATUS(f.writeDouble(m_dLineDist4Hatch));
    });
  });
}

Acad::ErrorStatus VLT_CFreeLineLoad::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    return dwgInKind(
        *this, *filer, kCurrentVersion, m_reserve,
        [&](AcDbDwgFiler& f, int version) {
          if (!dwgInPoints(f, m_iLoadPntNb, m_vecLoadPnt)) return false;
          if (version >= 2) {
            readFlag(f, m_bIsUDL);
            readFlag(f, m_bLoadIsPolygon);
          }
          if (version >= 3) readDouble(f, m_dLineDist4Hatch);
          return true;
        },
        [&](int version) { onPostReadIn(version <= 3); });
  });
}

Acad::ErrorStatus VLT_CFreeLineLoad::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    return dxfOutKind(*this, *filer, kSubclass, kCurrentVersion, m_reserve, [&](AcDbDxfFiler& f) {
      dxfOutPoints(f, m_iLoadPntNb, m_vecLoadPnt);
      VLT_ASSERT_STATUS(f.writeBool(290, m_bIsUDL != 0));
      VLT_ASSERT_STATUS(f.writeBool(290, m_bLoadIsPolygon != 0));
      VLT_ASSERT_STATUS(f.writeDouble(40, m_dLineDist4Hatch));
    });
  });
}

Acad::ErrorStatus VLT_CFreeLineLoad::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    return dxfInKind(
        *this, *filer, kSubclass, kCurrentVersion, m_reserve,
        [&](DxfItems& items, int version) {
          dxfInPoints(items, m_iLoadPntNb, m_vecLoadPnt);
          if (version >= 2) {
            items.flag(m_bIsUDL);
            items.flag(m_bLoadIsPolygon);
          }
          if (version >= 3) items.real(m_dLineDist4Hatch);
        },
        [&](int version) { onPostReadIn(version <= 3); });
  });
}
