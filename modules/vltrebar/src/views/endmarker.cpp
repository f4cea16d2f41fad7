// The end-marker sub-record of views.
#include "vltrebar/endmarker.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/items.h"
#include "filing/dxfrules.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/rbutil.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/debugcheck.h"

// Each end is filed as its flag followed, only if that is not 0, by its two vectors. With just the
// second end set the sequence is 0, flag, vector, vector; dwgInFields depends on this order.
Acad::ErrorStatus VLT_CEndMarker::dwgOutFields(AcDbDwgFiler* filer) const {
  for (int end = 0; end < 2; ++end) {
    vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_bEndMarkerExist[end]);
    if (m_bEndMarkerExist[end] == 0) continue;
    vlt::kit::writeDwg(*filer, vlt::kit::Item::Vector3d, m_VecEndMarker[end][0]);
    vlt::kit::writeDwg(*filer, vlt::kit::Item::Vector3d, m_VecEndMarker[end][1]);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CEndMarker::dwgInFields(AcDbDwgFiler* filer, long) {
  for (int end = 0; end < 2; ++end) {
    // Without the flag it is unknown whether vectors follow, so a failed read ends the loop; the
    // filer's status is what the caller gets.
    if (!vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, m_bEndMarkerExist[end])) break;
    // Any other value than TRUE or FALSE is told and counts as set.
    VLT_ASSERT(m_bEndMarkerExist[end] == 0 || m_bEndMarkerExist[end] == 1);
    // An unset end has no vectors in the file; those in memory are left as they were.
    if (m_bEndMarkerExist[end] == 0) continue;
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Vector3d, m_VecEndMarker[end][0]);
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Vector3d, m_VecEndMarker[end][1]);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CEndMarker::dxfOutFields(AcDbDxfFiler* filer) const {
  for (int end = 0; end < 2; ++end) {
    // The flag is reduced to 0 or 1 here, whereas the DWG form writes it as it is. Both vectors
    // share group 210, so only their order tells them apart.
    VLT_ASSERT_STATUS(filer->writeInt16(70, m_bEndMarkerExist[end] != 0 ? 1 : 0));
    if (m_bEndMarkerExist[end] == 0) continue;
    VLT_ASSERT_STATUS(filer->writeVector3d(210, m_VecEndMarker[end][0]));
    VLT_ASSERT_STATUS(filer->writeVector3d(210, m_VecEndMarker[end][1]));
  }
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CEndMarker::dxfInFields(AcDbDxfFiler* filer, long) {
  vlt::kit::PositionalDxfReader in(*filer, vlt::rebar::kDxfRules);
  for (int end = 0; end < 2 && in.ok(); ++end) {
    Adesk::Int16 flag = 0;
    if (!in.int16(flag)) break;
    m_bEndMarkerExist[end] = flag;
    if (flag == 0) continue;
    in.vector(m_VecEndMarker[end][0]);
    in.vector(m_VecEndMarker[end][1]);
  }
  return in.status();
}

void VLT_CEndMarker::check() const {
  if (DebugCheckActive == 0 || VLT_DOZTransactionManager::getUndoRedoActive()) return;
  for (int end = 0; end < 2; ++end) {
    VLT_ASSERT(m_bEndMarkerExist[end] == 0 || m_bEndMarkerExist[end] == 1);
    // The vectors are checked for an unset end too, so they must pass even while the flag is 0.
    VLT_ASSERT(vltDBGChk(m_VecEndMarker[end][0]));
    VLT_ASSERT(vltDBGChk(m_VecEndMarker[end][1]));
  }
}

// Two records with both flags 0 are equal whatever their vectors hold, which matches what survives
// filing.
bool VLT_CEndMarker::operator==(const VLT_CEndMarker& other) const {
  for (int end = 0; end < 2; ++end) {
    if (m_bEndMarkerExist[end] != other.m_bEndMarkerExist[end]) return false;
    if (m_bEndMarkerExist[end] == 0) continue;  // its vectors are not filed
    if (m_VecEndMarker[end][0] != other.m_VecEndMarker[end][0]) return false;
    if (m_VecEndMarker[end][1] != other.m_VecEndMarker[end][1]) return false;
  }
  return true;
}
