// The geometry and dimension additions of a bending shape and the extract
// additions of a mesh field: their parts, transformations and radial
// dimensions (their records: shapeadds_filing.cpp).
#include "vltrebar/shapeadds.h"

#include "db/dbentity.h"
#include "gi/gidraw.h"
#include "vlt_assert/status_check.h"

const VLT_CExDimAdds* VLT_CExGeoAdds::getExDimAdds() const {
  const auto* extract = dynamic_cast<const VLT_CExtractAdds*>(this);
  return extract != nullptr ? static_cast<const VLT_CExDimAdds*>(extract) : nullptr;
}

VLT_CExDimAdds* VLT_CExGeoAdds::getExDimAddsNc() {
  auto* extract = dynamic_cast<VLT_CExtractAdds*>(this);
  return extract != nullptr ? static_cast<VLT_CExDimAdds*>(extract) : nullptr;
}

int VLT_CExGeoAdds::operator==(const VLT_CExGeoAdds& other) const {
  return m_Shape == other.m_Shape && m_StDiam == other.m_StDiam ? 1 : 0;
}

const VLT_CExGeoAdds* VLT_CExDimAdds::getExGeoAdds() const {
  const auto* extract = dynamic_cast<const VLT_CExtractAdds*>(this);
  return extract != nullptr ? static_cast<const VLT_CExGeoAdds*>(extract) : nullptr;
}

VLT_CExGeoAdds* VLT_CExDimAdds::getExGeoAddsNc() {
  auto* extract = dynamic_cast<VLT_CExtractAdds*>(this);
  return extract != nullptr ? static_cast<VLT_CExGeoAdds*>(extract) : nullptr;
}

void VLT_CExDimAdds::transformBy(const AcGeMatrix3d& matrix) {
  for (VLT_CDimValues& values : m_VecDimValues) values.m_PosLegDim.transformBy(matrix);
}

void VLT_CExDimAdds::drawRadialDim(AcGiCommonDraw* draw) const {
  if (draw == nullptr) return;
  for (const AcDbObjectId& id : m_RadialDimIds) {
    AcDbEntity* entity = nullptr;
    // An entity that does not open (erased, or open elsewhere) is left out
    // of this drawing; its id stays.
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk || entity == nullptr) continue;
    if (auto* viewport = dynamic_cast<AcGiViewportDraw*>(draw)) {
      entity->viewportDraw(viewport);
    } else if (auto* world = dynamic_cast<AcGiWorldDraw*>(draw)) {
      entity->worldDraw(world);
    }
    VLT_ASSERT_STATUS(entity->close());
  }
}

void VLT_CExtractAdds::transformBy(const AcGeMatrix3d& matrix, int mirror) {
  m_TransVector.transformBy(matrix);
  if (mirror == 0) return;
  MirrorFlag = MirrorFlag == 0 ? 1 : 0;
  for (VLT_CDimValues& values : getVecDimValuesNc()) values.m_PosLegDim = -values.m_PosLegDim;
}

