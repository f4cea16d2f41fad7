// The placement symbol: a filled, slightly transparent square in the work
// plane about the point (a line seen edge-on), per viewport (the point's
// proxy graphics keep the square).
#include "vltaxisplace/placement.h"

#include "vlt_assert/report.h"
#include "common/treevalues.h"
#include "db/dbcolor.h"
#include "ge/context.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/colour.h"
#include "vltgeometry/settings.h"
#include "vltstructelem/bepoint.h"

#include <array>

namespace vlt {
namespace {

constexpr unsigned kPlacementShowStructure = 0;
constexpr unsigned kShowPlacements = 272;
constexpr unsigned kSmallColour = 252;
constexpr unsigned kLargeColour = 253;
// Transparency is given as an alpha byte, where 255 is opaque: 216 / 255 is about 85 percent
// opaque.
constexpr Adesk::UInt8 kAlpha = 216;

// A unit square centred on the origin, so the model transform alone sets its size, direction and
// place.
const std::array<AcGePoint3d, 4> kSquare{AcGePoint3d(-0.5, -0.5, 0), AcGePoint3d(0.5, -0.5, 0),
                                         AcGePoint3d(0.5, 0.5, 0), AcGePoint3d(-0.5, 0.5, 0)};
// The shell's face list gives a vertex count and then that many indices: one face of four corners,
// 0 to 3.
const std::array<Adesk::Int32, 5> kFaces{4, 0, 1, 2, 3};

}  // namespace

// Saving the proxy graphics draws the viewport part too, with no view.
void Plugin_Axis_Placement::onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) {
  drawSymbol(vd, system, vd.vd().regenType() == kAcGiSaveWorldDrawForProxy);
}

// Every early return comes before the model transform is pushed, so the push and the pop below
// stay paired.
void Plugin_Axis_Placement::drawSymbol(vlt::AcadCommonDraw& draw, vlt::System& system, bool forProxy) {
  const boost::optional<bool> cme = system.properties().getValueNotThrow<bool>("cme_is_active");
  if (cme && *cme) return;
  const auto* point = dynamic_cast<const vlt::be::VLT_BEPoint*>(owner());
  if (point == nullptr) {
    VLT_REPORT("elem").level(::vlt::smartassert::kDefaultLevel, "placements can only be attached to 'points'");
    return;
  }
  const vlt::settings::Settings& settings = system.visSettings();
  if (settings.isOff(kPlacementShowStructure) || settings.isOff(kShowPlacements)) return;
  const AcGePoint3d p = point->getPosition();
  AcGeMatrix3d r = getWorkPlane();
  // Only the orientation is taken from the work plane. The position comes from the point, and a
  // translation left in r would be added to it.
  r.setTranslation(AcGeVector3d(0.0, 0.0, 0.0));
  const int type = vlt::axis::tree::get<int>(properties(), "typeADB_AXIS_PLC.typ").value_or(0);
  // The lowest bit of the type selects size and colour: type 3 gives factor 3.0 and the large
  // colour; type 2, or a missing type, gives 2.0 and the small colour.
  const bool odd = (type & 1) != 0;
  const double size = system.converter().fromAdb(1.0) * (odd ? 3.0 : 2.0);
  const ColourRGBA colour = settings.getColour(odd ? kLargeColour : kSmallColour);
  AcGiGeometry& geometry = draw.geometry();
  // Applied from right to left: scale, rotate, move. With size 2, no rotation and the point at
  // (10, 0, 0), corner (0.5, 0.5, 0) lands on (11, 1, 0).
  geometry.pushModelTransform(AcGeMatrix3d::translation(p.asVector()) * r * AcGeMatrix3d::scaling(size));
  AcGiSubEntityTraits& traits = draw.subEntityTraits();
  traits.setTrueColor(colour.toEntityColor());
  traits.setFillType(kAcGiFillAlways);
  traits.setTransparency(AcCmTransparency(kAlpha));
  // The proxy graphics have no view: they keep the square.
  const AcGeVector3d normal = r * AcGeVector3d::kZAxis;
  // forProxy is tested first so that the view direction is not asked for when there is no view.
  if (!forProxy && draw.viewDir().isPerpendicularTo(normal, AcGeContext::gTol)) {
    const AcGePoint3d line[2] = {AcGePoint3d(-0.5, 0, 0), AcGePoint3d(0.5, 0, 0)};
    geometry.polyline(2, line);
  } else {
    geometry.shell(static_cast<Adesk::UInt32>(kSquare.size()), kSquare.data(), static_cast<Adesk::UInt32>(kFaces.size()),
                   kFaces.data(), nullptr, nullptr, nullptr, nullptr, true);
  }
  geometry.popModelTransform();
}

}  // namespace vlt
