// The axis' drawing: its curve and label in the world draw; while its
// drawing shows a work plane, the label and a dot at the plane's station in
// the viewport draw instead.
#include "vltgeometry/geomaxis.h"

#include "gi/gi.h"
#include "vlt_assert/smartassert.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/colour.h"

namespace vlt::geom {

namespace {

const vlt::ColourRGBA kAxisColour(0.6, 0.6, 1.0, 1.0);
constexpr double kPlaneMarkRadius = 0.025;

}  // namespace

Adesk::Boolean VLT_GeomAxis::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (mode == nullptr) return Adesk::kFalse;
  if (s_activeWorkingPlane.get(database())) return Adesk::kFalse;
  vlt::AcadWorldDraw draw(*mode, *this);
  draw.color(kAxisColour);
  m_vis3d.worldDraw(mode);
  if (!m_geomPoints.empty()) draw.text(m_geomPoints.front().point, label());
  return Adesk::kFalse;
}

void VLT_GeomAxis::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  if (mode == nullptr) return;
  const boost::optional<WorkingPlane>& plane = s_activeWorkingPlane.get(database());
  if (!plane) return;
  AcGePoint3d p;
  const Acad::ErrorStatus es = getPointAtStation(plane->s, p);
  VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es));
  vlt::AcadViewportDraw draw(*mode, *this);
  draw.color(kAxisColour);
  draw.text(p, label());
  mode->subEntityTraits().setFillType(kAcGiFillAlways);
  mode->geometry().circle(p, kPlaneMarkRadius, plane->plane.normal());
}

}  // namespace vlt::geom
