// The structural point in the host's drawing: the node disc, the local
// system and its labels, the plug-ins' drawing, extents, snaps and
// highlighting.
#include "element/display.h"
#include "db/dbextents.h"
#include "element/properties.h"
#include "ge/context.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "vltdocument/genericload.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/geomcurve.h"
#include "vltmodulekit/guard.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/plugins/general.h"
#include "vltstructelem/plugins/pointdata.h"
#include "vlt_assert/smartassert.h"

namespace vlt::be {
namespace {

using namespace vlt::be::display;

}  // namespace

// The return value steers the host: kTrue ends the drawing here, kFalse asks for subViewportDraw
// as well. The early exits therefore also suppress the disc and the labels.
Adesk::Boolean VLT_BEPoint::subWorldDraw(AcGiWorldDraw* mode) {
  return vlt::kit::shielded(Adesk::kTrue, [&]() -> Adesk::Boolean {
    VLT_ASSERT(mode);
    if (mode == nullptr) return Adesk::kTrue;
    vlt::UseSystem system(this);
    if (!system) return Adesk::kTrue;
    const vlt::settings::Settings& settings = system->visSettings();
    if (settings.isOff(kShowElementPoints) || settings.isOff(kShowStructure)) return Adesk::kTrue;
    // Plug-ins get this call before the drawing helper exists and before any of them draws.
    triggerOnPreWorldDraw(*mode);
    vlt::AcadWorldDraw wd(*mode, *this);
    triggerOnWorldDraw(wd, *system);
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    double size = 0.0;
    // getCSParameter stands last because it fills the origin, axes and size; they are used only if
    // it succeeds.
    if (findPlugin<BEPlugin_General>() != nullptr && findPlugin<BEPlugin_PointData>() != nullptr && isDisplayCS() &&
        getCSParameter(origin, x, y, z, size))
      vlt::drawCoordinateSystem(wd, origin, x, y, z, size);
    return Adesk::kFalse;
  });
}

void VLT_BEPoint::subViewportDraw(AcGiViewportDraw* mode) {
  vlt::kit::shieldedVoid([&] {
    VLT_ASSERT(mode);
    if (mode == nullptr) return;
    const bool general = findPlugin<BEPlugin_General>() != nullptr;
    const bool load = findPlugin<vlt::elem::GenericLoad>() != nullptr;
    vlt::UseSystem system(this);
    if (!system) return;
    const vlt::settings::Settings& settings = system->visSettings();
    // The element point switch counts here only for a point with the general plug-in; the
    // structure switch hides any point.
    if (settings.isOff(kShowStructure) || (general && settings.isOff(kShowElementPoints))) return;
    {
      // The block ends this helper before the labels get one of their own.
      vlt::AcadViewportDraw vd(*mode, *this);
      if (general && !load) {
        if (settings.isOn(kPointColourSwitch)) {
          vd.color(settings.getColour(kPointColour));
        } else {
          mode->subEntityTraits().setTrueColor(entityColor());
        }
        // The setting is a diameter: a size of 8 gives a radius of 4.
        const double radius = settings.getSize(kDiscSize) * 0.5;
        AcGeVector3d normal = m_xform * AcGeVector3d::kZAxis;
        // Seen edge-on, the disc would shrink to a line, so it is turned to face the viewer
        // instead.
        if (normal.isPerpendicularTo(vd.viewDir(), AcGeContext::gTol)) normal = vd.viewDir();
        // Traits apply to geometry drawn after them, so the fill must be set before the circle.
        mode->subEntityTraits().setFillType(kAcGiFillAlways);
        mode->geometry().circle(m_position, radius, normal);
      }
      triggerOnPreViewportDraw(*mode);
      triggerOnViewportDraw(vd, *system);
    }
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    double size = 0.0;
    if (!load && isDisplayCS() && getCSParameter(origin, x, y, z, size)) {
      // Set before the text is drawn, so that a pick on a label carries this marker and can be
      // told from a pick on the rest of the point.
      mode->subEntityTraits().setSelectionMarker(kAxisLabelsGsMarker);
      vlt::AcadViewportDraw labels(*mode, *this);
      // The last argument scales the text with the axes: a size of 10 gives 2.
      vlt::drawCoordinateSystemText(labels, origin, x, y, z, size, 0.2 * size);
    }
  });
}

// Gives the point a tiny cube instead of an empty box: a tolerance of 0.001 reaches 0.0005 to each
// side. The disc, the labels and the plug-ins' symbols are not included.
Acad::ErrorStatus VLT_BEPoint::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  const double half = 0.5 * vlt::geom::gTol().equalPoint();
  const AcGeVector3d corner(half, half, half);
  extents.set(m_position - corner, m_position + corner);
  return Acad::eOk;
}

// The listed modes all yield the position itself, whatever the pick point or view; other modes
// append nothing and return an error status.
Acad::ErrorStatus VLT_BEPoint::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                 const AcGePoint3d&, const AcGeMatrix3d&,
                                                 AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
  assertReadEnabled();
  switch (osnapMode) {
    case AcDb::kOsModeEnd:
    case AcDb::kOsModeMid:
    case AcDb::kOsModeCen:
    case AcDb::kOsModeNode:
    case AcDb::kOsModeQuad:
    case AcDb::kOsModeNear:
      snapPoints.append(m_position);
      return Acad::eOk;
    default:
      return Acad::eInvalidInput;
  }
}

Acad::ErrorStatus VLT_BEPoint::subHighlight(const AcDbFullSubentPath& subId, const Adesk::Boolean highlightAll) const {
  // Notes the state as a property only if the point is already open for write. The cast is needed
  // because the host's signature is const; the highlighting itself goes to the base class either
  // way.
  if (isWriteEnabled()) const_cast<VLT_BEPoint*>(this)->setProperties().set(kHighlightedProperty, true);
  return VLT_CEntity<AcDbEntity>::subHighlight(subId, highlightAll);
}

Acad::ErrorStatus VLT_BEPoint::subUnhighlight(const AcDbFullSubentPath& subId,
                                              const Adesk::Boolean highlightAll) const {
  // Removes the property rather than setting it to false, so its absence means not highlighted.
  if (isWriteEnabled()) const_cast<VLT_BEPoint*>(this)->setProperties().erase(kHighlightedProperty);
  return VLT_CEntity<AcDbEntity>::subUnhighlight(subId, highlightAll);
}

}  // namespace vlt::be
