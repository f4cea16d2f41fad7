// The per-viewport text-block placement of bar-mark views and the order of
// points by distance.
#include "vltrebar/bmviewdata.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/items.h"
#include "filing/dxfrules.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltbase/rbutil.h"
#include "vltrebar/debugcheck.h"
#include "constants.h"

// Orders points by their distance from a shared reference point and stores, reads and checks a
// view's text-block offset and angle. The reference point is static, so changing it changes the
// order for every comparer, including containers already sorted by it.
AcGePoint3d VLT_CPtDistLess::ms_RefPt(0.0, 0.0, 0.0);

namespace {
bool g_bmviewdataCheckRunning = false;
using vlt::rebar::constants::M_2PI;
}  // namespace

bool VLT_CPtDistLess::operator()(const AcGePoint3d& a, const AcGePoint3d& b) const {
  if (a.isEqualTo(b)) return false;
  // With the reference at the origin, (1,0,0) comes before (3,0,0); (1,0,0) and (0,1,0) are
  // equally far, so neither comes first.
  return b.distanceTo(ms_RefPt) > a.distanceTo(ms_RefPt);
}

Acad::ErrorStatus VLT_CBMViewData::dwgOutFields(AcDbDwgFiler* filer) const {
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Vector3d, m_VecToBlock);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Double, m_Angle4Block);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CBMViewData::dwgInFields(AcDbDwgFiler* filer, long) {
  // Vector first, then angle, in the order dwgOutFields writes them; a swap here would misread the
  // record.
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Vector3d, m_VecToBlock);
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, m_Angle4Block);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CBMViewData::dxfOutFields(AcDbDxfFiler* filer) const {
  VLT_ASSERT_STATUS(filer->writeVector3d(210, m_VecToBlock));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_Angle4Block));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CBMViewData::dxfInFields(AcDbDxfFiler* filer, long) {
  vlt::kit::PositionalDxfReader in(*filer, vlt::rebar::kDxfRules);
  in.vector(m_VecToBlock);
  in.real(m_Angle4Block);
  return in.status();
}

void VLT_CBMViewData::check() const {
  vlt::rebar::CheckScope scope(g_bmviewdataCheckRunning);
  // The flag is shared by all instances, and the checks are skipped when the scope says not to
  // run.
  if (!scope.run()) return;
  VLT_ASSERT(vltDBGChk ( m_VecToBlock ));
  VLT_ASSERT(m_VecToBlock.length() < 10000000);
  // The slack applies only at the full turn; a negative angle fails.
  VLT_ASSERT(m_Angle4Block >= 0. && m_Angle4Block <= M_2PI+GL_EPS);
}
