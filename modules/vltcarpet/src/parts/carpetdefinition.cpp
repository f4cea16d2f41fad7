// The carpet definition: construction, the name it forwards to, the
// conversions between points and relative positions, the parameters and
// edges, turning and mirroring.
#include "vltcarpet/carpetdefinition.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/gl.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetrealisation.h"
#include "vltcarpet/properties.h"

#include <algorithm>
#include <cmath>
#include <utility>

VLT_CROLMAT_CarpetDefinition::VLT_CROLMAT_CarpetDefinition() { initBlock(); }

VLT_CROLMAT_CarpetDefinition::VLT_CROLMAT_CarpetDefinition(const VLT_CROLMAT_Area& area, VLT_CROLMAT_CarpetName* name,
                                                           const AcGeVector2d& rollDirection)
    : m_rollDirection(rollDirection.normal()), m_area(area), m_carpetName(name) {
  initBlock();
}

VLT_CROLMAT_CarpetDefinition::VLT_CROLMAT_CarpetDefinition(const VLT_CROLMAT_CarpetDefinition& other)
    : VLT_CSubEntity(other),
      m_rollDirection(other.m_rollDirection),
      m_startPoint(other.m_startPoint),
      m_definitionDirection(other.m_definitionDirection),
      m_leftEdge(other.m_leftEdge),
      m_rightEdge(other.m_rightEdge),
      m_leftOverlapLength(other.m_leftOverlapLength),
      m_rightOverlapLength(other.m_rightOverlapLength),
      m_baseLine(other.m_baseLine),
      m_area(other.m_area),
      m_carpetName(other.m_carpetName ? other.m_carpetName->clone() : nullptr),
      m_visualBarOffset(other.m_visualBarOffset),
      m_rollSymbolBlockId(other.m_rollSymbolBlockId),
      m_definitionLinetypeId(other.m_definitionLinetypeId),
      m_arrowPoint(other.m_arrowPoint),
      m_carpetLength(other.m_carpetLength),
      m_rollSymbolPosition(other.m_rollSymbolPosition),
      m_textPosition(other.m_textPosition),
      m_textPositionSet(other.m_textPositionSet),
      m_startOfInterconnects(other.m_startOfInterconnects),
      m_interconnects(other.m_interconnects) {
  // The copy's owner gives it its carpet.
  VLT_CROLMAT_CarpetDefinition::setCarpet(nullptr);
}

VLT_CROLMAT_CarpetDefinition::~VLT_CROLMAT_CarpetDefinition() = default;

void VLT_CROLMAT_CarpetDefinition::initBlock() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return;
  AcDbBlockTable* blocks = nullptr;
  const Acad::ErrorStatus es = db->getSymbolTable(blocks, AcDb::kForRead);
  VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es));
  if (es != Acad::eOk || blocks == nullptr) return;
  AcDbObjectId id;
  if (blocks->getAt(L"ROLMATRollSymbol", id) == Acad::eOk) m_rollSymbolBlockId = id;
  blocks->close();
}

void VLT_CROLMAT_CarpetDefinition::setCarpet(VLT_CROLMAT_Carpet* carpet) {
  VLT_CSubEntity::setCarpet(carpet);
  m_area.setCarpet(carpet);
  if (m_carpetName) m_carpetName->setCarpet(carpet);
  for (VLT_CROLMAT_Interconnect& belt : m_interconnects) belt.setCarpet(carpet);
}

void VLT_CROLMAT_CarpetDefinition::setArea(const VLT_CROLMAT_Area& area) {
  m_area = area;
  m_area.setCarpet(getCarpet());
}

std::uint32_t VLT_CROLMAT_CarpetDefinition::carpetNumber() const {
  return m_carpetName ? m_carpetName->carpetNumber() : 0;
}

void VLT_CROLMAT_CarpetDefinition::setCarpetNumber(unsigned long number) {
  if (m_carpetName) m_carpetName->setCarpetNumber(static_cast<std::uint32_t>(number));
}

CString VLT_CROLMAT_CarpetDefinition::elementName() const {
  return m_carpetName ? m_carpetName->elementName() : CString();
}

CString VLT_CROLMAT_CarpetDefinition::getCarpetNameText() const {
  return m_carpetName ? m_carpetName->name() : CString();
}

// Geometry.

double VLT_CROLMAT_CarpetDefinition::carpetWidth() const { return std::abs(m_leftEdge - m_rightEdge); }

double VLT_CROLMAT_CarpetDefinition::pointToRelPos(const AcGePoint2d& point) const {
  const AcGeVector2d v = point - m_startPoint;
  const double roll = m_rollDirection.length();
  const double distance = roll > 0.0 ? std::abs(m_rollDirection.crossProduct(v)) / roll : v.length();
  return v.dotProduct(m_definitionDirection) < 0.0 ? -distance : distance;
}

bool VLT_CROLMAT_CarpetDefinition::relPosInCarpet(double x) const {
  return x - std::min(m_leftEdge, m_rightEdge) >= -GL_EPS && x - std::max(m_leftEdge, m_rightEdge) <= GL_EPS;
}

bool VLT_CROLMAT_CarpetDefinition::isInsideCarpetRect(const AcGePoint2d& point) const {
  if (!relPosInCarpet(pointToRelPos(point))) return false;
  const AcGeVector2d v = point - m_startPoint;
  const double along = m_definitionDirection.length();
  double across = along > 0.0 ? std::abs(m_definitionDirection.crossProduct(v)) / along : v.length();
  if (v.dotProduct(m_rollDirection) < 0.0) across = -across;
  return across >= -GL_EPS && across <= m_carpetLength + GL_EPS;
}

AcGeLineSeg2d VLT_CROLMAT_CarpetDefinition::getCentralAxis(bool alongRoll) const {
  if (alongRoll) {
    const AcGePoint2d middle = m_startPoint + m_definitionDirection * ((m_leftEdge + m_rightEdge) / 2.0);
    return AcGeLineSeg2d(middle, middle + m_rollDirection * m_carpetLength);
  }
  const AcGePoint2d from =
      m_startPoint + m_definitionDirection * m_leftEdge + m_rollDirection * (m_carpetLength / 2.0);
  return AcGeLineSeg2d(from, from + m_definitionDirection * std::abs(m_leftEdge - m_rightEdge));
}

AcGePoint2d VLT_CROLMAT_CarpetDefinition::getArrowBasePoint() const {
  const AcGeVector2d along = m_baseLine.endPoint() - m_baseLine.startPoint();
  if (along.isZeroLength()) return m_baseLine.startPoint();
  return AcGeLine2d(m_baseLine.startPoint(), along).closestPointTo(m_arrowPoint);
}

// Parameters.

double VLT_CROLMAT_CarpetDefinition::beltDistance() const { return getProperties().beltDistance(); }

double VLT_CROLMAT_CarpetDefinition::reduced(double x) const {
  const double d = beltDistance();
  return d > 0.0 ? std::fmod(x, d) : x;
}

void VLT_CROLMAT_CarpetDefinition::setDefinitionLine(const AcGePoint2d& start, const AcGeVector2d& direction) {
  m_startPoint = start;
  m_definitionDirection = direction.normal();
}

AcGeVector2d VLT_CROLMAT_CarpetDefinition::takeParameters(const AcGeLineSeg2d& baseLine, const AcGePoint2d& start,
                                                          const AcGeVector2d& direction, double left, double right) {
  const AcGeVector2d offset = start - m_startPoint;
  m_baseLine = baseLine;
  m_startPoint = start;
  m_definitionDirection = direction.normal();
  m_leftEdge = left;
  m_rightEdge = right;
  m_carpetLength = m_area.getExtents(baseLine, m_rollDirection);
  m_arrowPoint = m_startPoint + m_definitionDirection * ((left + right) / 2.0) + m_rollDirection * (m_carpetLength / 2.0);
  return offset;
}

void VLT_CROLMAT_CarpetDefinition::setParameters(const AcGeLineSeg2d& baseLine, const AcGePoint2d& start,
                                                 const AcGeVector2d& direction, double left, double right) {
  const AcGeVector2d offset = takeParameters(baseLine, start, direction, left, right);
  m_rollSymbolPosition = 1.0;
  m_startOfInterconnects = getProperties().interconnectsStandardPosition();
  if (isOwned()) carpetRealisation().startOfCarpetChanged(offset);
}

void VLT_CROLMAT_CarpetDefinition::updateParameters(const AcGeLineSeg2d& baseLine, const AcGePoint2d& start,
                                                    const AcGeVector2d& direction, double left, double right,
                                                    bool keepBeltStart) {
  takeParameters(baseLine, start, direction, left, right);
  if (!keepBeltStart) {
    const VLT_CROLMAT_Properties& settings = getProperties();
    double s = settings.interconnectsStandardPosition();
    const double m = settings.interconnectMinimalBarDistance();
    const double d = settings.beltDistance();
    if (d > 0.0 && m > std::abs((m_leftEdge + m_rightEdge - s) / d)) s += 2.0 * m;
    m_startOfInterconnects = s;
  }
  m_startOfInterconnects = reduced(m_leftEdge + m_startOfInterconnects - m_leftEdge);
  calculateInterconnects(AcGeMatrix3d());
}

void VLT_CROLMAT_CarpetDefinition::setEdges(double left, double right) {
  m_startOfInterconnects = reduced(m_leftEdge + m_startOfInterconnects - left);
  m_leftEdge = left;
  m_rightEdge = right;
  calculateInterconnects(AcGeMatrix3d());
}

void VLT_CROLMAT_CarpetDefinition::setStartOfInterconnects(double start) {
  const double d = beltDistance();
  if (!(d > 0.0)) {
    m_startOfInterconnects = start;
    return;
  }
  double s = std::fmod(start, d);
  if (s < 0.0) s += d;
  m_startOfInterconnects = s;
}

void VLT_CROLMAT_CarpetDefinition::calculateStartingEdge() {
  if (!isOwned()) return;
  m_area.calculateStartingEdge(m_rollDirection, carpetBasicReinforcement().barDistance());
}

void VLT_CROLMAT_CarpetDefinition::swapRollDirection() {
  const double realLength = isOwned() ? carpetRealisation().getRealCarpetLength() : m_carpetLength;
  m_startPoint += m_rollDirection * realLength;
  m_rollDirection = -m_rollDirection;
  m_definitionDirection = -m_definitionDirection;
  std::tie(m_leftEdge, m_rightEdge) = std::pair(-m_rightEdge, -m_leftEdge);
  std::swap(m_leftOverlapLength, m_rightOverlapLength);
  m_startOfInterconnects = reduced(m_rightEdge - m_leftEdge - m_startOfInterconnects);
  rebuildBaseLine();
}

void VLT_CROLMAT_CarpetDefinition::mirrorXDirections() {
  const double before = m_rollDirection.crossProduct(m_definitionDirection);
  m_rollDirection.x = -m_rollDirection.x;
  m_startPoint.x = -m_startPoint.x;
  m_definitionDirection.x = -m_definitionDirection.x;
  const double after = m_rollDirection.crossProduct(m_definitionDirection);
  if (before * after < 0.0) {
    const double left = m_leftEdge;
    const double right = m_rightEdge;
    const double leftOverlap = m_leftOverlapLength;
    const double rightOverlap = m_rightOverlapLength;
    m_definitionDirection = -m_definitionDirection;
    m_leftEdge = -right;
    m_rightEdge = -left;
    m_leftOverlapLength = -rightOverlap;
    m_rightOverlapLength = -leftOverlap;
    m_startOfInterconnects = reduced(right - left - m_startOfInterconnects);
  }
  rebuildBaseLine();
  m_area.mirrorXDirections();
  m_arrowPoint.x = -m_arrowPoint.x;
  m_textPosition.x = -m_textPosition.x;
  for (VLT_CROLMAT_Interconnect& belt : m_interconnects) belt.mirrorXDirections();
}
