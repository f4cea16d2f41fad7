// The slab's outline: spikes found and taken out, the offset outline, the
// audit that repairs the outline.
#include "vltslabparts/slabobject.h"

#include "acad/commandline.h"
#include "db/dbaudit.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltbase/polygeom.h"
#include "vltmodulekit/guard.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Two segments that leave a vertex less than a degree apart.
constexpr double kSpikeTolerance = 0.01745240643728351;  // sin(pi / 180)

struct SpikeSearch {
  std::vector<unsigned> spikes;  // in the order visited: 1 ... n - 1, 0
  bool arc = false;
};

// Each vertex with its neighbours along the outline (around the closing
// segment, closed or not); vertices at an arc are not tested.
SpikeSearch findSpikes(const AcDbPolyline& outline, bool firstOnly) {
  SpikeSearch found;
  const unsigned n = outline.numVerts();
  for (unsigned step = 1; step <= n; ++step) {
    const unsigned k = step % n, p = (k + n - 1) % n, s = (k + 1) % n;
    double before = 0.0, after = 0.0;
    outline.getBulgeAt(p, before);
    outline.getBulgeAt(k, after);
    if (std::fabs(before) > GL_EPS || std::fabs(after) > GL_EPS) {
      found.arc = true;
      continue;
    }
    AcGePoint3d pk, pp, ps;
    outline.getPointAt(k, pk);
    outline.getPointAt(p, pp);
    outline.getPointAt(s, ps);
    const AcGeVector3d back = (pp - pk).normal(), ahead = (ps - pk).normal();
    if ((back - ahead).length() <= kSpikeTolerance) {
      found.spikes.push_back(k);
      if (firstOnly) return found;
    }
  }
  return found;
}

}  // namespace

bool VLT_CSlabObject::checkPolyline(AcDbPolyline* outline) const {
  const unsigned n = outline->numVerts();
  if (n < 2) return false;
  const SpikeSearch found = findSpikes(*outline, true);
  if (!found.spikes.empty()) return false;
  return n >= 3 || found.arc;
}

void VLT_CSlabObject::fixPolyline(AcDbPolyline* outline) {
  const unsigned n = outline->numVerts();
  if (n < 2) return;
  SpikeSearch found = findSpikes(*outline, false);
  if (n < 3 && !found.arc) {
    // Two vertices joined straight both ways: no slab.
    if (objectId().isValid()) {
      VLT_ASSERT_STATUS(erase(true));
    }
    return;
  }
  std::sort(found.spikes.begin(), found.spikes.end());
  for (auto it = found.spikes.rbegin(); it != found.spikes.rend(); ++it) outline->removeVertexAt(*it);
  const bool endTouched = !found.spikes.empty() && (found.spikes.front() == 0 || found.spikes.back() == n - 1);
  if (endTouched && outline->numVerts() > 0) {
    AcGePoint2d first;
    outline->getPointAt(0, first);
    outline->addVertexAt(outline->numVerts(), first, 0.0, -1.0, -1.0);
  }
}

AcDbPolyline* VLT_CSlabObject::withoutOffset() const {
  for (unsigned i = 0; i < m_border.numVerts(); ++i) {
    AcGePoint2d p;
    m_border.getPointAt(i, p);
    acutPrintf(L"%d: %.1f,%.1f\n", static_cast<int>(i), p.x, p.y);
  }
  auto* copy = new AcDbPolyline();
  vlt_copyPoly(m_border, *copy);
  return copy;
}

void VLT_CSlabObject::calcRealBorder() { rebuildOffsetOutline(m_dCoverage); }

void VLT_CSlabObject::borderChanged() { calcRealBorder(); }

Acad::ErrorStatus VLT_CSlabObject::audit(AcDbAuditInfo* info) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (checkPolyline(&m_border)) return Acad::eOk;
    info->errorsFound(1);
    if (info->fixErrors()) {
      assertWriteEnabled();
      fixPolyline(&m_border);
      borderChanged();
      info->errorsFixed(1);
    }
    return Acad::eOk;
  });
}
