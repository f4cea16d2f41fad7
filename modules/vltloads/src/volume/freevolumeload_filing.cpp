// The volume load's records, version 2, after the free-load base's: the
// load type and reference type again, p0, the increment, the reference
// point, the direction code and the reference list, with its own end
// marker (not compared on reading). Versions 1 and 2 hold the same fields.
#include "freeload/kind_filing.h"
#include "vlt_assert/smartassert.h"
#include "vltloads/freevolumeload.h"
#include "vltmodulekit/guard.h"

using namespace vlt::loads;

Acad::ErrorStatus VLT_CPLFreeVolumeLoad::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    return dwgOutKind(
        *this, *filer, kFILER_VERSION_NUMBER, m_reserve,
        [&](AcDbDwgFiler& f) {
          VLT_ASSERT_STATUS(f.writeInt32(static_cast<Adesk::Int32>(getLoadType())));
          VLT_ASSERT_STATUS(f.writeDouble(m_dLoadValueAtReferencePoint));
          VLT_ASSERT_STATUS(f.writeDouble(m_dIncrementValue));
          VLT_ASSERT_STATUS(f.writePoint3d(m_ptReference));
          VLT_ASSERT_STATUS(f.writeInt32(m_eIncrementDirection));
          VLT_ASSERT_STATUS(f.writeInt32(static_cast<Adesk::Int32>(VLT_CFreeLoad::getRefType())));
          VLT_ASSERT_STATUS(f.writeInt32(static_cast<Adesk::Int32>(m_vecRefList.size())));
          for (Adesk::Int32 entry : m_vecRefList) VLT_ASSERT_STATUS(f.writeInt32(entry));
        },
        rEvezOdade);
  });
}

Acad::ErrorStatus VLT_CPLFreeVolumeLoad::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    return dwgInKind(
        *this, *filer, kFILER_VERSION_NUMBER, m_reserve,
        [&](AcDbDwgFiler& f, int) {
          reset();
          readInt32(f, loadTypeField());
          readDouble(f, m_dLoadValueAtReferencePoint);
          readDouble(f, m_dIncrementValue);
          readPoint(f, m_ptReference);
          Adesk::Int32 direction = m_eIncrementDirection;
          readInt32(f, direction);
          m_eIncrementDirection = static_cast<IncrementDirection>(direction);
          readInt32(f, refTypeField());
          Adesk::Int32 n = 0;
          readInt32(f, n);
          if (n < 0 || !fitsInData(f, static_cast<std::uint64_t>(n), sizeof(Adesk::Int32))) {
            VLT_ASSERT(false && "reference count beyond the data left")(n);
            f.setFilerStatus(Acad::eInvalidInput);
            return false;
          }
          for (Adesk::Int32 i = 0; i < n && f.filerStatus() == Acad::eOk; ++i) {
            Adesk::Int32 entry = 0;
            readInt32(f, entry);
            m_vecRefList.push_back(entry);
          }
          return true;
        },
        [&](int) { onPostReadIn(false); });
  });
}

Acad::ErrorStatus VLT_CPLFreeVolumeLoad::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    return dxfOutKind(
        *this, *filer, kDXFNAME, kFILER_VERSION_NUMBER, m_reserve,
        [&](AcDbDxfFiler& f) {
          VLT_ASSERT_STATUS(f.writeInt32(90, static_cast<Adesk::Int32>(getLoadType())));
          VLT_ASSERT_STATUS(f.writeDouble(40, m_dLoadValueAtReferencePoint));
          VLT_ASSERT_STATUS(f.writeDouble(40, m_dIncrementValue));
          VLT_ASSERT_STATUS(f.writePoint3d(10, m_ptReference));
          VLT_ASSERT_STATUS(f.writeInt32(90, m_eIncrementDirection));
          VLT_ASSERT_STATUS(f.writeInt32(90, static_cast<Adesk::Int32>(VLT_CFreeLoad::getRefType())));
          VLT_ASSERT_STATUS(f.writeInt32(90, static_cast<Adesk::Int32>(m_vecRefList.size())));
          for (Adesk::Int32 entry : m_vecRefList) VLT_ASSERT_STATUS(f.writeInt32(90, entry));
        },
        rEvezOdade);
  });
}

Acad::ErrorStatus VLT_CPLFreeVolumeLoad::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    return dxfInKind(
        *this, *filer, kDXFNAME, kFILER_VERSION_NUMBER, m_reserve,
        [&](DxfItems& items, int) {
          reset();
          items.int32(loadTypeField());
          items.real(m_dLoadValueAtReferencePoint);
          items.real(m_dIncrementValue);
          items.point(m_ptReference);
          Adesk::Int32 direction = m_eIncrementDirection;
          if (items.int32(direction)) m_eIncrementDirection = static_cast<IncrementDirection>(direction);
          items.int32(refTypeField());
          Adesk::Int32 n = 0;
          if (!items.int32(n)) return;
          // Each entry is an item of its own: a count beyond the items there
          // ends the record at the first missing one.
          for (Adesk::Int32 i = 0; i < n; ++i) {
            Adesk::Int32 entry = 0;
            if (!items.int32(entry)) return;
            m_vecRefList.push_back(entry);
          }
        },
        [&](int) { onPostReadIn(false); });
  });
}
