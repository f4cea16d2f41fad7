/*
 * Checks indices into a list of load points and reads or changes the points in place. movePoints
 * reaches each point through pointAt, which asks inList first, while the other loops walk the
 * whole list and need no check. No state is kept between calls: the caller owns the vector, and a
 * pointer from pointAt holds only until that vector grows or goes away.
 */
#include "freeload/loadpoints.h"

#include "vlt_assert/smartassert.h"

namespace vlt::loads {

namespace {

bool inList(std::size_t size, int index) {
  const bool ok = index >= 0 && static_cast<std::size_t>(index) < size;
  if (!ok) {
    VLT_ASSERT(index >= 0 && static_cast<std::size_t>(index) < size)(index)(size);
  }
  return ok;
}

}  // namespace

const VLT_CLoadPnt* pointAt(const std::vector<VLT_CLoadPnt>& points, int index) {
  return inList(points.size(), index) ? &points[static_cast<std::size_t>(index)] : nullptr;
}

VLT_CLoadPnt* pointAt(std::vector<VLT_CLoadPnt>& points, int index) {
  return inList(points.size(), index) ? &points[static_cast<std::size_t>(index)] : nullptr;
}

void spreadFirstValue(std::vector<VLT_CLoadPnt>& points) {
  if (points.empty()) return;
  // The first point is assigned its own value, which changes nothing: 5, 7, 9 becomes 5, 5, 5.
  for (VLT_CLoadPnt& p : points) p.m_dLoadValue = points.front().m_dLoadValue;
}

void appendPositions(const std::vector<VLT_CLoadPnt>& points, AcGePoint3dArray& out) {
  for (const VLT_CLoadPnt& p : points) out.append(p.m_ptPosition);
}

void movePoints(std::vector<VLT_CLoadPnt>& points, const AcArray<int>& indices, const AcGeVector3d& offset) {
  for (int i = 0; i < indices.length(); ++i) {
    if (VLT_CLoadPnt* p = pointAt(points, indices[i])) p->m_ptPosition += offset;
  }
}

void transformPoints(std::vector<VLT_CLoadPnt>& points, const AcGeMatrix3d& xform) {
  for (VLT_CLoadPnt& p : points) p.m_ptPosition.transformBy(xform);
}

}  // namespace vlt::loads
