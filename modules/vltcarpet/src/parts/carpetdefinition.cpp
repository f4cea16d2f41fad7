// The carpet definition's queries of bars against the belts.
#include "vltcarpet/carpetdefinition.h"

#include "ge/line2d.h"
#include "vltbase/gl.h"
#include "vltcarpet/properties.h"

void VLT_CROLMAT_CarpetDefinition::setCarpet(VLT_CROLMAT_Carpet* carpet) {
  VLT_CSubEntity::setCarpet(carpet);
  m_area.setCarpet(carpet);
  for (VLT_CROLMAT_Interconnect& belt : m_interconnects) belt.setCarpet(carpet);
}

void VLT_CROLMAT_CarpetDefinition::setArea(const VLT_CROLMAT_Area& area) {
  m_area = area;
  m_area.setCarpet(getCarpet());
}

void VLT_CROLMAT_CarpetDefinition::setDefinitionLine(const AcGePoint2d& start, const AcGeVector2d& direction) {
  m_startPoint = start;
  m_definitionDirection = direction.normal();
}

void VLT_CROLMAT_CarpetDefinition::mirrorXDirections() {
  m_startPoint.x = -m_startPoint.x;
  m_definitionDirection.x = -m_definitionDirection.x;
  m_rollDirection.x = -m_rollDirection.x;
  m_area.mirrorXDirections();
}

void VLT_CROLMAT_CarpetDefinition::setInterconnects(const std::vector<VLT_CROLMAT_Interconnect>& belts) {
  m_interconnects = belts;
  for (VLT_CROLMAT_Interconnect& belt : m_interconnects) belt.setCarpet(getCarpet());
}

double VLT_CROLMAT_CarpetDefinition::pointToRelPos(const AcGePoint2d& point) const {
  const AcGeLine2d across(m_startPoint, m_rollDirection);
  return distanceLinePt(across, point, m_definitionDirection);
}

bool VLT_CROLMAT_CarpetDefinition::barConnected(const AcGePoint2d& a, const AcGePoint2d& b) const {
  double ra = pointToRelPos(a);
  double rb = pointToRelPos(b);
  if (ra > rb) std::swap(ra, rb);
  int count = 0;
  for (const VLT_CROLMAT_Interconnect& belt : m_interconnects) {
    AcGePoint2d first;
    AcGePoint2d second;
    belt.getPoints(first, second);
    const double c = pointToRelPos(first);
    if (ra - c < GL_EPS && c - rb < GL_EPS && ++count > 1) return true;
  }
  return false;
}

bool VLT_CROLMAT_CarpetDefinition::barToNearToBelt(const AcGePoint2d& a, const AcGePoint2d& b) const {
  const double ra = pointToRelPos(a);
  const double rb = pointToRelPos(b);
  const double m = getProperties().interconnectMinimalBarDistance();
  for (const VLT_CROLMAT_Interconnect& belt : m_interconnects) {
    AcGePoint2d first;
    AcGePoint2d second;
    belt.getPoints(first, second);
    const double c = pointToRelPos(first);
    if ((c - m < ra && ra < c + m) || (c - m < rb && rb < c + m)) return true;
  }
  return false;
}
