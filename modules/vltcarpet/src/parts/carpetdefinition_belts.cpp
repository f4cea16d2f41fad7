// The carpet definition's belts, drawing, extents, grips, listing and
// audit.
#include "acad/commandline.h"
#include "db/dbaudit.h"
#include "db/dbextents.h"
#include "ge/matrix3d.h"
#include "gi/gidraw.h"
#include "gi/gitraits.h"
#include "vltbase/gl.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetrealisation.h"
#include "vltcarpet/properties.h"

#include <algorithm>
#include <cmath>

namespace {

bool stopped(Adesk::Boolean aborted, bool dragging) { return aborted && dragging; }

AcGePoint3d through(const AcGePoint2d& p, const AcGeMatrix3d& matrix) {
  return VLT_CSubEntity::rewritePoint(p).transformBy(matrix);
}

}  // namespace

std::vector<double> VLT_CROLMAT_CarpetDefinition::positionOfInterconnects() const {
  std::vector<double> positions;
  const double d = beltDistance();
  if (!(d > 0.0)) return positions;
  for (double x = m_leftEdge + m_startOfInterconnects; x < m_rightEdge; x += d) {
    positions.push_back(x);
    if (x + d == x) break;  // a distance too small to move on
  }
  return positions;
}

void VLT_CROLMAT_CarpetDefinition::calculateInterconnects(const AcGeMatrix3d&) {
  m_interconnects.clear();
  if (!isOwned()) return;
  for (double x : positionOfInterconnects()) {
    const AcGePoint2d from = relPosToPoint(x);
    AcGeVector2d along = m_rollDirection * m_carpetLength;
    if (along.isZeroLength()) along = m_rollDirection;
    if (along.isZeroLength()) return;
    AcGePoint2d origin;
    AcGeVector2d direction;
    std::vector<double> crossings;
    carpetRealisation().getIntersectionPoints(AcGeLine2d(from, along), origin, direction, crossings);
    if (crossings.size() < 2) continue;
    m_interconnects.emplace_back(origin + direction * crossings.front(), origin + direction * crossings.back());
    m_interconnects.back().setCarpet(getCarpet());
  }
}

std::vector<double> VLT_CROLMAT_CarpetDefinition::interconnectsLengths() const {
  std::vector<double> lengths;
  for (const VLT_CROLMAT_Interconnect& belt : m_interconnects) lengths.push_back(belt.length());
  return lengths;
}

void VLT_CROLMAT_CarpetDefinition::setInterconnects(const std::vector<VLT_CROLMAT_Interconnect>& belts) {
  m_interconnects = belts;
  for (VLT_CROLMAT_Interconnect& belt : m_interconnects) belt.setCarpet(getCarpet());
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

// Drawing.

bool VLT_CROLMAT_CarpetDefinition::drawBaseLine(AcGiViewportDraw* draw) {
  const bool dragging = draw->isDragging();
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const AcDbObjectId former = traits.lineTypeId();
  m_definitionLinetypeId = getProperties().definitionLinetype();
  traits.setLineType(m_definitionLinetypeId);
  const AcGePoint3d line[2] = {rewritePoint(m_baseLine.startPoint()), rewritePoint(m_baseLine.endPoint())};
  if (stopped(draw->geometry().polyline(2, line), dragging)) return true;
  traits.setLineType(former);
  return false;
}

bool VLT_CROLMAT_CarpetDefinition::drawArrow(AcGiViewportDraw* draw, const AcGePoint2d& from, const AcGePoint2d& to) {
  const bool dragging = draw->isDragging();
  const VLT_CROLMAT_Properties& settings = getProperties();
  const double w = settings.arrowWidth();
  const double h = settings.arrowLength();
  AcGiGeometry& geometry = draw->geometry();
  const AcGePoint3d shaft[2] = {rewritePoint(from), rewritePoint(to)};
  if (stopped(geometry.polyline(2, shaft), dragging)) return true;

  const AcGeVector2d n = AcGeVector2d(-m_rollDirection.y, m_rollDirection.x).normal();
  const AcGePoint2d back = to - m_rollDirection * h;
  const AcGePoint3d head[3] = {rewritePoint(to), rewritePoint(back + n * (w / 2.0)), rewritePoint(back - n * (w / 2.0))};
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const AcGiFillType fill = traits.fillType();
  traits.setFillType(kAcGiFillAlways);
  const Adesk::Boolean headAborted = geometry.polygon(3, head);
  traits.setFillType(fill);
  if (stopped(headAborted, dragging)) return true;

  const AcGePoint3d cross[2] = {rewritePoint(to + m_definitionDirection * (0.75 * w)),
                                rewritePoint(to - m_definitionDirection * (0.75 * w))};
  return stopped(geometry.polyline(2, cross), dragging);
}

bool VLT_CROLMAT_CarpetDefinition::drawInterconnects(AcGiViewportDraw* draw, double scale,
                                                     const VLT_CROLMAT_PaperSpaceDefinition::Def& plan, double value) {
  for (VLT_CROLMAT_Interconnect& belt : m_interconnects) {
    if (belt.worldDraw(draw, false, scale, plan, value)) return true;
  }
  return false;
}

void VLT_CROLMAT_CarpetDefinition::baseLineGeomExt(AcDbExtents& extents, const AcGeMatrix3d& matrix) const {
  extents.addPoint(through(m_baseLine.startPoint(), matrix));
  extents.addPoint(through(m_baseLine.endPoint(), matrix));
}

void VLT_CROLMAT_CarpetDefinition::arrowGeomExt(AcDbExtents& extents, const AcGeMatrix3d& matrix) const {
  const AcGePoint2d base = getArrowBasePoint();
  extents.addPoint(through(base, matrix));
  extents.addPoint(through(base + m_rollDirection * m_carpetLength, matrix));
}

// Grips.

void VLT_CROLMAT_CarpetDefinition::getGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                                 AcDbIntArray& geomIds, const AcGeMatrix3d& matrix, double scale,
                                                 int& counter) const {
  if (!isOwned() || !getCarpet()->isAutomaticLaying()) {
    for (const AcGePoint2d& grip : {m_arrowPoint, rollSymbolPoint(), shownTextPosition(scale)}) {
      counter += VLT_CROLMAT_Carpet::appendPointToArray(points, through(grip, matrix));
    }
  }
  m_area.getGripPoints(points, osnapModes, geomIds, matrix, scale, counter);
}

void VLT_CROLMAT_CarpetDefinition::moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset,
                                                    const AcGeMatrix3d& matrix, double scale, bool flag,
                                                    int& counter) {
  if (!isOwned() || !getCarpet()->isAutomaticLaying()) {
    const AcGeVector2d o = convertVector(AcGeVector3d(offset).transformBy(matrix));
    for (int index : indices) {
      if (index == counter) {
        m_arrowPoint += o;
      } else if (index == counter + 1) {
        const AcGePoint2d q = rollSymbolPoint() + o;
        const AcGeVector2d along = m_baseLine.endPoint() - m_baseLine.startPoint();
        const AcGePoint2d foot =
            along.isZeroLength() ? m_baseLine.startPoint() : AcGeLine2d(m_baseLine.startPoint(), along).closestPointTo(q);
        double position = (q - foot).length();
        if ((q - foot).dotProduct(m_rollDirection) <= 0.0) position = -position;
        m_rollSymbolPosition = std::max(std::min(position, m_carpetLength), 0.0);
      } else if (index == counter + 2) {
        m_textPosition = shownTextPosition(scale) + o;
        m_textPositionSet = true;
      }
    }
    counter += 3;
  }
  m_area.moveGripPointsAt(indices, offset, matrix, scale, flag, counter);
}

void VLT_CROLMAT_CarpetDefinition::list(const AcGeMatrix3d& matrix) const {
  acutPrintf(L"%s: %s\n", VLT_CROLMAT_ARX_Interface::getStringFromResource(1035).GetString(),
             getCarpetNameText().GetString());
  m_area.list(matrix);
}

Acad::ErrorStatus VLT_CROLMAT_CarpetDefinition::audit(AcDbAuditInfo* info) {
  if (info == nullptr) return Acad::eOk;
  const auto fixed = [info] {
    info->errorsFixed(1);
    info->requestRegen();
  };
  if (!std::isfinite(m_rollSymbolPosition) || m_rollSymbolPosition < 0.0 || m_rollSymbolPosition > m_carpetLength) {
    info->errorsFound(1);
    if (info->fixErrors()) {
      m_rollSymbolPosition = 0.0;
      fixed();
    }
  }
  if ((m_baseLine.endPoint() - m_baseLine.startPoint()).isZeroLength()) {
    info->errorsFound(1);
    if (info->fixErrors()) {
      rebuildBaseLine();
      fixed();
    }
  }
  const Acad::ErrorStatus status = m_area.audit(info);
  const AcGeVector2d along = m_baseLine.endPoint() - m_baseLine.startPoint();
  std::vector<double> crossings;
  if (!along.isZeroLength()) {
    AcGePoint2d origin;
    AcGeVector2d direction;
    m_area.getIntersectionPoints(AcGeLine2d(m_baseLine.startPoint(), along), origin, direction, crossings, false);
  }
  if (crossings.size() < 2) {
    info->errorsFound(1);
    // The carpet's name goes in as text, never as a format.
    CString message = VLT_CROLMAT_ARX_Interface::getStringFromResource(1202);
    const int at = message.Find(L"%s");
    if (at >= 0) message = message.Left(at) + getCarpetNameText() + message.Mid(at + 2);
    acutPrintf(L"%s\n", message.GetString());
  }
  return status;
}
