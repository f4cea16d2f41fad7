// The tendon's arrows in viewport drawing: one along the line at 49 % of
// its length, and those at the ends its kind names, each 6 pixels long at
// every zoom.
#include "vltprestress/tendon/plugin_tendon.h"

#include "gi/gidraw.h"
#include "gi/giviewport.h"
#include "rx/rxclass.h"
#include "vlt_assert/smartassert.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/curvequeries.h"
#include "vltgeometry/segmentedcurve.h"

#include <cmath>

namespace vlt::pt {
namespace {

constexpr double kArrowPixels = 6.0;
constexpr double kDirectionFraction = 0.49;

// The arrow head of 6 pixels whose base lies half its length ahead of P,
// pointing along D. Left out where the viewport gives no pixel density to
// size it by, and from the proxy graphics, which have no view to size it by.
void drawArrow(vlt::AcadViewportDraw& vd, const AcGePoint3d& p, const AcGeVector3d& d) {
  if (vd.vd().regenType() == kAcGiSaveWorldDrawForProxy) return;
  AcGePoint2d pixels;
  vd.vd().viewport().getNumPixelsInUnitSquare(p, pixels, true);
  const double px = pixels.x;
  if (!std::isfinite(px) || px <= 0.0) return;
  const double s = kArrowPixels / px;
  const AcGePoint3d tip = p + 1.5 * s * d;
  vlt::drawArrowHead2D(vd, tip, -d, s, false, true);
}

// The line of the tendon's element: a structural line (the class the host
// names "VLT_BECurve") as the segmented curve it is.
const vlt::geom::VLT_SegmentedCurve* lineOf(const vlt::elem::ElementBase* element) {
  if (element == nullptr) return nullptr;
  AcRxClass* lineClass = vlt::host::findClass(L"VLT_BECurve");
  const AcDbObject& object = element->owner();
  if (lineClass == nullptr || !object.isKindOf(lineClass)) return nullptr;
  return dynamic_cast<const vlt::geom::VLT_SegmentedCurve*>(&object);
}

}  // namespace

void Plugin_Tendon::onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System&) {
  const vlt::geom::VLT_SegmentedCurve* elem = lineOf(owner());
  if (elem == nullptr) {
    VLT_ASSERT(elem);
    return;
  }
  drawArrow(vd, vlt::geom::getPointAtFraction(*elem, kDirectionFraction),
            vlt::geom::getTangentAtS(*elem, kDirectionFraction));

  const auto stored = value().get_child_optional("tendon._sig.kind");
  const std::string kind = stored ? boost::any_cast<std::string>(stored->data()) : std::string();
  if (kind == "le" || kind == "leri" || kind == "rile") drawArrow(vd, elem->startPoint(), vlt::geom::getStartTangent(*elem));
  if (kind == "ri" || kind == "leri" || kind == "rile") drawArrow(vd, elem->endPoint(), -vlt::geom::getEndTangent(*elem));
}

}  // namespace vlt::pt
