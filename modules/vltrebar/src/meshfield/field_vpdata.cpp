// The mesh field's per-viewport record and the references a purge must
// keep.
#include "vltrebar/meshfield.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/items.h"
#include "filing/dxfrules.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/rbutil.h"
#include "vltrebar/meshstyle.h"

Acad::ErrorStatus VLT_CMeshFieldData::dwgOutFields(AcDbDwgFiler* filer) const {
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Double, m_DistLabelMem[0]);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Double, m_DistLabelMem[1]);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CMeshFieldData::dwgInFields(AcDbDwgFiler* filer, long) {
  if (vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, m_DistLabelMem[0]))
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, m_DistLabelMem[1]);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CMeshFieldData::dxfOutFields(AcDbDxfFiler* filer) const {
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_DistLabelMem[0]));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_DistLabelMem[1]));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CMeshFieldData::dxfInFields(AcDbDxfFiler* filer, long) {
  vlt::kit::PositionalDxfReader in(*filer, vlt::rebar::kDxfRules);
  in.real(m_DistLabelMem[0]);
  in.real(m_DistLabelMem[1]);
  return in.status();
}

void VLT_CMeshFieldData::check() const {
  VLT_ASSERT(vltDBGChk(m_DistLabelMem[0]));
  VLT_ASSERT(vltDBGChk(m_DistLabelMem[1]));
}

Acad::ErrorStatus VLT_CAcMeshField::dwgOutFieldsPurge(AcDbDwgFiler* filer) const {
  const VLT_CMeshStyle* style = getMS();
  if (style == nullptr) return filer->filerStatus();
  AcDbObjectIdArray linetypes;
  AcDbObjectIdArray textStyles;
  style->getAllLinetypes(linetypes);
  style->getAllTextstyles(textStyles);
  for (const AcDbObjectId& id : linetypes) VLT_ASSERT_STATUS(filer->writeHardPointerId(id));
  for (const AcDbObjectId& id : textStyles) VLT_ASSERT_STATUS(filer->writeHardPointerId(id));
  return filer->filerStatus();
}
