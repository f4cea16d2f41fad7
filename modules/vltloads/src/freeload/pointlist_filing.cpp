#include "freeload/pointlist_filing.h"

#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"

namespace vlt::loads {

namespace {

// A value and a point take at least four doubles.
constexpr std::uint64_t kPairBytes = 4 * sizeof(double);

}  // namespace

void dwgOutPoints(AcDbDwgFiler& filer, Adesk::Int32 storedCount, const std::vector<VLT_CLoadPnt>& points) {
  VLT_ASSERT_STATUS(filer.writeInt32(storedCount));
  VLT_ASSERT_STATUS(filer.writeInt32(static_cast<Adesk::Int32>(points.size())));
  for (const VLT_CLoadPnt& p : points) {
    VLT_ASSERT_STATUS(filer.writeDouble(p.m_dLoadValue));
    VLT_ASSERT_STATUS(filer.writePoint3d(p.m_ptPosition));
  }
}

bool dwgInPoints(AcDbDwgFiler& filer, Adesk::Int32& storedCount, std::vector<VLT_CLoadPnt>& points) {
  readInt32(filer, storedCount);
  Adesk::Int32 n = 0;
  readInt32(filer, n);
  points.clear();
  if (n < 0 || !fitsInData(filer, static_cast<std::uint64_t>(n), kPairBytes)) {
    VLT_ASSERT(false && "point count beyond the data left")(n);
    filer.setFilerStatus(Acad::eInvalidInput);
    return false;
  }
  for (Adesk::Int32 i = 0; i < n && filer.filerStatus() == Acad::eOk; ++i) {
    VLT_CLoadPnt p;
    readDouble(filer, p.m_dLoadValue);
    readPoint(filer, p.m_ptPosition);
    points.push_back(p);
  }
  return true;
}

void dxfOutPoints(AcDbDxfFiler& filer, Adesk::Int32 storedCount, const std::vector<VLT_CLoadPnt>& points) {
  VLT_ASSERT_STATUS(filer.writeInt32(90, storedCount));
  VLT_ASSERT_STATUS(filer.writeInt32(90, static_cast<Adesk::Int32>(points.size())));
  for (const VLT_CLoadPnt& p : points) {
    VLT_ASSERT_STATUS(filer.writeDouble(40, p.m_dLoadValue));
    VLT_ASSERT_STATUS(filer.writePoint3d(10, p.m_ptPosition));
  }
}

void dxfInPoints(DxfItems& items, Adesk::Int32& storedCount, std::vector<VLT_CLoadPnt>& points) {
  items.int32(storedCount);
  Adesk::Int32 n = 0;
  if (!items.int32(n)) return;
  points.clear();
  for (Adesk::Int32 i = 0; i < n && items.ok(); ++i) {
    VLT_CLoadPnt p;
    if (items.real(p.m_dLoadValue) && items.point(p.m_ptPosition)) points.push_back(p);
  }
}

}  // namespace vlt::loads
