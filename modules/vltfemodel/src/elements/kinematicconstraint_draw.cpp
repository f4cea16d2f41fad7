// The kinematic constraint's drawing (a sphere at its node, a chain between
// two nodes) and its grips: those of the host's line between its points.
#include "db/dbents.h"
#include "db/dbgrip.h"
#include "gi/gidraw.h"
#include "vltdocument/usesystem.h"
#include "vltfemodel/kinematicconstraint.h"
#include "vltfemodel/springsymbol.h"
#include "vltgeometry/acaddraw.h"
#include "vltloads/vltczeichne.h"
#include "vltmodulekit/guard.h"

namespace {

// Draws the constraint as a sphere at its first node or, when a second node is set, as a chain
// between the two cached points, and lets a temporary host line do the grip work. Visibility,
// colour and symbol size come from the drawing system's settings on each draw. Grip edits are
// written back to the cached points, and the element is then passed on as moved.
constexpr unsigned kConstraintShowStructure = 0;
constexpr unsigned kShowConstraints = 29;
constexpr unsigned kConstraintColour = 58;
constexpr unsigned kSymbolSize = 5;
// Ends closer than this count as one point when a grip is moved.
constexpr double kConstraintEqualPoint = 0.0001;

// The symbol takes single precision, so large coordinates are rounded: 1234567.89 becomes
// 1234567.875.
VLT_Point3d point3(double x, double y, double z) {
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

}  // namespace

Adesk::Boolean VLT_CPLFEKinematicConstraint::subWorldDraw(AcGiWorldDraw* draw) {
  return vlt::kit::shielded(Adesk::kTrue, [&]() -> Adesk::Boolean {
    assertReadEnabled();
    vlt::UseSystem system(this);
    if (!system) return Adesk::kFalse;
    const vlt::settings::Settings& settings = system->visSettings();
    // Both settings must allow the symbol. On kFalse the host goes on to subViewportDraw, which
    // draws nothing.
    if (settings.isOff(kShowConstraints) || !settings.isOn(kConstraintShowStructure)) return Adesk::kFalse;
    vlt::AcadWorldDraw wrapper(*draw, *this);
    wrapper.color(settings.getColour(kConstraintColour));
    VLT_SupportSymbolData symbol;
    symbol.options = kSpringShadedSolids | kSpringCallerTraits;
    symbol.pointA = point3(m_node.m_point.x, m_node.m_point.y, m_node.m_point.z);
    const float size = static_cast<float>(settings.getSize(kSymbolSize));
    symbol.length = size;
    symbol.diameter = size;
    if (m_node2.m_nodeId.isNull()) {
      symbol.type = tagFeder::kSphere;
      symbol.direction = point3(m_normal.x, m_normal.y, m_normal.z);
    } else {
      symbol.type = tagFeder::kChain;
      // A zero normal has no direction to normalize and is passed on as it is.
      const AcGeVector3d unit = m_normal.isZeroLength() ? m_normal : m_normal.normal();
      symbol.direction = point3(unit.x, unit.y, unit.z);
      symbol.pointB = point3(m_node2.m_point.x, m_node2.m_point.y, m_node2.m_point.z);
    }
    CVltZeichne back(draw);
    vlt_drawSupportSymbol(&symbol, &back);
    return Adesk::kTrue;
  });
}

void VLT_CPLFEKinematicConstraint::subViewportDraw(AcGiViewportDraw*) {}

Acad::ErrorStatus VLT_CPLFEKinematicConstraint::subGetGripPoints(AcDbGripDataPtrArray& grips,
                                                                 const double viewUnitSize, const int gripSize,
                                                                 const AcGeVector3d& viewDir,
                                                                 const int bitflags) const {
  assertReadEnabled();
  if (ms_pProtocolExtension == nullptr) return Acad::eNotImplementedYet;
  // A line on the stack that never enters a drawing; it only supplies the host's grip behaviour
  // for the two points.
  AcDbLine line(m_node.m_point, m_node2.m_point);
  return line.getGripPoints(grips, viewUnitSize, gripSize, viewDir, bitflags);
}

Acad::ErrorStatus VLT_CPLFEKinematicConstraint::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                                 AcDbIntArray&) const {
  assertReadEnabled();
  if (ms_pProtocolExtension == nullptr) return Acad::eNotImplementedYet;
  points.append(m_node.m_point);
  // The second point counts only while a second node is referenced.
  if (!m_node2.m_nodeId.isNull()) points.append(m_node2.m_point);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFEKinematicConstraint::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                                    const AcGeVector3d& offset, const int bitflags) {
  assertWriteEnabled();
  if (ms_pProtocolExtension == nullptr) return Acad::eNotImplementedYet;
  if (gripAppData.isEmpty() || offset.isZeroLength()) return Acad::eOk;
  AcDbLine line(m_node.m_point, m_node2.m_point);
  const Acad::ErrorStatus es = line.moveGripPointsAt(gripAppData, offset, bitflags);
  AcGeTol tolerance;
  tolerance.setEqualPoint(kConstraintEqualPoint);
  // Refuses a move that would collapse the constraint. With ends 5 apart, moving one by 4.99995
  // towards the other leaves 0.00005, below 0.0001, so the points stay as they were and the line's
  // status is still returned.
  if (es == Acad::eOk && !line.startPoint().isEqualTo(line.endPoint(), tolerance)) {
    m_node.m_point = line.startPoint();
    m_node2.m_point = line.endPoint();
    addMovedElement(objectId());
  }
  return es;
}
