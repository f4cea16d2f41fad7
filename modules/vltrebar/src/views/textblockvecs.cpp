// The text-block layout record.
#include "vltrebar/textblockvecs.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dwgitems.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/rbutil.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/debugcheck.h"

#include <cmath>

namespace {

bool equalWithin(double a, double b, double eps) {
  const double d = std::fabs(a - b);
  return d <= eps || (a != 0.0 && d <= std::fabs(a) * eps * 0.01);
}

}  // namespace

int VLT_CTextBlockVecs::numberOfNeededVecs() const {
  int count = 0;
  for (Adesk::Boolean needed : m_Needed)
    if (needed != 0) ++count;
  return count;
}

void VLT_CTextBlockVecs::check() const {
  if (DebugCheckActive == 0 || VLT_DOZTransactionManager::getUndoRedoActive()) return;
  for (int i = 0; i < kParts; ++i) {
    VLT_ASSERT(m_Needed[i] == 0 || m_Needed[i] == 1);
    VLT_ASSERT(vltDBGChk(m_Vector[i]));
    VLT_ASSERT(m_Vector[i].length() < 1e8);
  }
  VLT_ASSERT(equalWithin(m_Normal.length(), 1.0, 0.0011920928955078125));
}

Acad::ErrorStatus VLT_CTextBlockVecs::dwgOutFields(AcDbDwgFiler* filer) const {
  using namespace vlt::rebar::dwg;
  for (int i = 0; i < kParts; ++i) {
    writeFlag(filer, m_Needed[i]);
    writeVector3d(filer, m_Vector[i]);
  }
  writeVector3d(filer, m_Normal);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CTextBlockVecs::dwgInFields(AcDbDwgFiler* filer, long ownerVersion) {
  using namespace vlt::rebar::dwg;
  const int parts = ownerVersion < 400 ? 5 : kParts;
  for (int i = 0; i < parts; ++i) {
    readFlagInto(filer, m_Needed[i]);
    if (m_Needed[i] != 0 || ownerVersion >= 602) readVector3d(filer, m_Vector[i]);
  }
  if (ownerVersion >= 800) readVector3d(filer, m_Normal);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CTextBlockVecs::dxfOutFields(AcDbDxfFiler* filer) const {
  for (int i = 0; i < kParts; ++i) {
    VLT_ASSERT_STATUS(filer->writeInt32(90, m_Needed[i]));
    VLT_ASSERT_STATUS(filer->writeVector3d(210, m_Vector[i]));
  }
  VLT_ASSERT_STATUS(filer->writeVector3d(210, m_Normal));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CTextBlockVecs::dxfInFields(AcDbDxfFiler* filer, long ownerVersion) {
  vlt::rebar::DxfPositionalReader in(filer);
  const int parts = ownerVersion < 400 ? 5 : kParts;
  for (int i = 0; i < parts; ++i) {
    in.int16Into(m_Needed[i]);
    in.vector(m_Vector[i]);
  }
  if (ownerVersion >= 800) in.vector(m_Normal);
  return in.status();
}

bool VLT_CTextBlockVecs::operator==(const VLT_CTextBlockVecs& other) const {
  for (int i = 0; i < kParts; ++i)
    if (m_Needed[i] != other.m_Needed[i] || m_Vector[i] != other.m_Vector[i]) return false;
  return m_Normal == other.m_Normal;
}
