// The spring element's drawing (its coil, the direction arrow of a spring
// in manual mode, its number) and its grips: those of the host's line
// between its points.
#include "db/dbents.h"
#include "db/dbgrip.h"
#include "gi/gidraw.h"
#include "vlt_assert/report.h"
#include "vltdocument/usesystem.h"
#include "vltfemodel/spring.h"
#include "vltfemodel/springsymbol.h"
#include "vltgeometry/acaddraw.h"
#include "vltloads/vltczeichne.h"
#include "vltmodulekit/guard.h"

#include <cwchar>

namespace {

// These numbers index the display settings, and the accessor decides which kind of setting is
// meant. The value 5 occurs twice: isOn(5) asks about axes of marked springs, while getSize(5)
// gives the symbol size. A number must therefore stay paired with its accessor.
constexpr unsigned kSpringShowStructure = 0;
constexpr unsigned kSpringShowAxes = 1;
constexpr unsigned kSpringShowMarkedAxes = 5;
constexpr unsigned kShowSprings = 28;
constexpr unsigned kShowNumbers = 48;
constexpr unsigned kShowSpringAxes = 69;
constexpr unsigned kNumberColour = 57;
constexpr unsigned kSpringColour = 58;
constexpr unsigned kSpringTextHeight = 4;
constexpr unsigned kSpringSymbolSize = 5;
constexpr unsigned kSpringAxisSize = 6;
// Smallest distance kept between the two points when a grip is moved, in drawing units.
constexpr double kSpringEqualPoint = 0.0001;

// The symbol takes single precision, so large coordinates are rounded: x = 1234567.89 arrives as
// 1234567.875. Only the coil goes through here; the arrow and the number use the stored double
// points.
VLT_Point3d point3(const AcGePoint3d& p) {
  return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}
VLT_Point3d point3(const AcGeVector3d& v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

bool springsShown(const vlt::settings::Settings& settings) {
  return !settings.isOff(kShowSprings) && settings.isOn(kSpringShowStructure);
}

}  // namespace

// Each path through the body answers kFalse, which tells AutoCAD that viewport-dependent graphics
// follow, so subViewportDraw is called and adds the number. Answering kTrue here would lose the
// number, on screen as well as in saveAs.
Adesk::Boolean VLT_CPLFESpring::subWorldDraw(AcGiWorldDraw* draw) {
  return vlt::kit::shielded(Adesk::kTrue, [&]() -> Adesk::Boolean {
    assertReadEnabled();
    vlt::UseSystem system(this);
    if (!system) {
      VLT_REPORT("system");
      return Adesk::kFalse;
    }
    const vlt::settings::Settings& settings = system->visSettings();
    if (!springsShown(settings)) return Adesk::kFalse;
    vlt::AcadWorldDraw wrapper(*draw, *this);
    wrapper.color(settings.getColour(kSpringColour));
    // Only the normal passes through the system's converter; the points are used as stored.
    const AcGeVector3d normal = system->converter().normalFromAdb(m_normal);
    tagFeder symbol;
    symbol.pointA = point3(m_startPoint);
    // The second node's id, not m_type, decides the form here: with it the coil spans both points,
    // without it the symbol has one point and follows the normal.
    const bool twoNodes = !m_secondNode.isNull();
    if (twoNodes) {
      symbol.type = tagFeder::kCoilBetween;
      symbol.pointB = point3(m_endPoint);
      // In manual mode the coil follows the stored normal even between two nodes. Otherwise the
      // direction is the unit vector from start to end: (0,0,0) to (3,4,0) gives (0.6, 0.8, 0).
      symbol.direction =
          point3(m_normalMode == VLT_FE::kManual ? normal : (m_endPoint - m_startPoint).normal());
    } else {
      symbol.type = tagFeder::kCoil;
      symbol.direction = point3(normal);
    }
    symbol.options = kSpringShadedSolids | kSpringCallerTraits;
    const float size = static_cast<float>(settings.getSize(kSpringSymbolSize));
    // The length is twice the diameter, so a size setting of 0.5 gives a coil 1.0 long and 0.5
    // across.
    symbol.length = 2.0f * size;
    symbol.diameter = size;
    CVltZeichne back(draw);
    drawSpringSymbol(&symbol, &back);
    // The arrow can be asked for in general, or by the marked-axes setting together with this
    // spring's own showCoordinateSystem flag. Either way kSpringShowAxes must also be on, and the
    // arrow is limited to two-node springs in manual mode.
    const bool axesAsked =
        settings.isOn(kShowSpringAxes) || (settings.isOn(kSpringShowMarkedAxes) && showCoordinateSystem());
    if (settings.isOn(kSpringShowAxes) && axesAsked && twoNodes && m_normalMode == VLT_FE::kManual)
      vlt::drawArrow(wrapper, m_startPoint, normal, settings.getSize(kSpringAxisSize));
    return Adesk::kFalse;
  });
}

// Shared by the viewport drawing and saveAs, hence the common draw base as parameter. It tests the
// display switches itself because it also runs after a subWorldDraw that drew nothing.
// missingSystem is only the text reported when no system is found.
void VLT_CPLFESpring::drawNumber(AcGiCommonDraw& draw, const char* missingSystem) {
  vlt::UseSystem system(this);
  if (!system) {
    VLT_REPORT(missingSystem);
    return;
  }
  const vlt::settings::Settings& settings = system->visSettings();
  if (settings.isOff(kShowSprings) || settings.isOff(kSpringShowStructure) || !settings.isOn(kShowNumbers)) return;
  vlt::AcadCommonDraw wrapper(draw, *this);
  wrapper.textSize(settings.getSize(kSpringTextHeight));
  wrapper.color(settings.getColour(kNumberColour));
  // Sixteen characters are enough for a 32-bit value: the longest, -2147483648, takes 11 plus the
  // terminator.
  wchar_t number[16];
  std::swprintf(number, 16, L"%d", static_cast<int>(getNumber()));
  wrapper.text(m_startPoint, number);
}

void VLT_CPLFESpring::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] { drawNumber(*draw, "sys"); });
}

// The proxy graphics: the world drawing and the number of the viewport
// drawing.
void VLT_CPLFESpring::saveAs(AcGiWorldDraw* draw, AcDb::SaveType) {
  vlt::kit::shieldedVoid([&] {
    // worldDraw passes on the answer of subWorldDraw, and false means the viewport part is still
    // due. There is no viewport here, so the number is drawn straight into the same world draw.
    if (!worldDraw(draw)) drawNumber(*draw, "sys");
  });
}

Acad::ErrorStatus VLT_CPLFESpring::subGetGripPoints(AcDbGripDataPtrArray& grips, const double viewUnitSize,
                                                    const int gripSize, const AcGeVector3d& viewDir,
                                                    const int bitflags) const {
  assertReadEnabled();
  // eNotImplementedYet makes AutoCAD fall back to the older grip overload below, which gives the
  // same answer without the extension, so the spring then shows no grips.
  if (ms_pProtocolExtension == nullptr) return Acad::eNotImplementedYet;
  // A temporary line supplies the grips. subMoveGripPointsAt builds the same kind of line to
  // interpret their data, so the two must stay in step.
  AcDbLine line(m_startPoint, m_endPoint);
  return line.getGripPoints(grips, viewUnitSize, gripSize, viewDir, bitflags);
}

Acad::ErrorStatus VLT_CPLFESpring::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  if (ms_pProtocolExtension == nullptr) return Acad::eNotImplementedYet;
  points.append(m_startPoint);
  // Index 0 is the start point; index 1 exists only when the type is kTwoNodes.
  if (m_type == VLT_FE::Spring::kTwoNodes) points.append(m_endPoint);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFESpring::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                       const int bitflags) {
  assertWriteEnabled();
  if (ms_pProtocolExtension == nullptr) return Acad::eNotImplementedYet;
  if (gripAppData.isEmpty() || offset.isZeroLength()) return Acad::eOk;
  AcDbLine line(m_startPoint, m_endPoint);
  const Acad::ErrorStatus es = line.moveGripPointsAt(gripAppData, offset, bitflags);
  if (es != Acad::eOk) VLT_REPORT("acadErrorStatusText(stat)").addValue(static_cast<long>(es), "stat");
  AcGeTol tolerance;
  tolerance.setEqualPoint(kSpringEqualPoint);
  // The moved line is taken over only if its ends stay apart. For a spring from (0,0,0) to
  // (1,0,0), moving the end by (-1,0,0) would make both equal, so the old points remain, nothing
  // is registered as moved, and the caller still gets eOk.
  if (es == Acad::eOk && !line.startPoint().isEqualTo(line.endPoint(), tolerance)) {
    m_startPoint = line.startPoint();
    m_endPoint = line.endPoint();
    addMovedElement(objectId());
  }
  return es;
}

Acad::ErrorStatus VLT_CPLFESpring::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  // The index-based move is left wholly to the extension; without one it does nothing and reports
  // success, unlike the overload above.
  if (ms_pProtocolExtension == nullptr) return Acad::eOk;
  return ms_pProtocolExtension->moveGripPointsAt(this, indices, offset);
}
