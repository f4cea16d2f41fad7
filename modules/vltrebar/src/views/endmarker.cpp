// The end-marker sub-record of views.
#include "vltrebar/endmarker.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dwgitems.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/rbutil.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/debugcheck.h"

Acad::ErrorStatus VLT_CEndMarker::dwgOutFields(AcDbDwgFiler* filer) const {
  using namespace vlt::rebar::dwg;
  writeInt32(filer, m_Start);
  writeInt32(filer, m_End);
  for (const AcGeVector3d& vector : m_Vectors) writeVector3d(filer, vector);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CEndMarker::dwgInFields(AcDbDwgFiler* filer, long) {
  using namespace vlt::rebar::dwg;
  readInt32Into(filer, m_Start);
  readInt32Into(filer, m_End);
  for (AcGeVector3d& vector : m_Vectors) readVector3d(filer, vector);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CEndMarker::dxfOutFields(AcDbDxfFiler* filer) const {
  VLT_ASSERT_STATUS(filer->writeInt32(90, m_Start));
  VLT_ASSERT_STATUS(filer->writeInt32(90, m_End));
  for (const AcGeVector3d& vector : m_Vectors) VLT_ASSERT_STATUS(filer->writeVector3d(210, vector));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CEndMarker::dxfInFields(AcDbDxfFiler* filer, long) {
  vlt::rebar::DxfPositionalReader in(filer);
  Adesk::Int32 value = 0;
  if (in.int32(value)) m_Start = value;
  if (in.int32(value)) m_End = value;
  for (AcGeVector3d& vector : m_Vectors) in.vector(vector);
  return in.status();
}

void VLT_CEndMarker::check() const {
  if (DebugCheckActive == 0 || VLT_DOZTransactionManager::getUndoRedoActive()) return;
  for (const AcGeVector3d& vector : m_Vectors) VLT_ASSERT(vltDBGChk(vector));
}

bool VLT_CEndMarker::operator==(const VLT_CEndMarker& other) const {
  if (m_Start != other.m_Start || m_End != other.m_End) return false;
  for (int i = 0; i < kVectors; ++i)
    if (m_Vectors[i] != other.m_Vectors[i]) return false;
  return true;
}
