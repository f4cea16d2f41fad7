// The FE load's drawing: arrows on its owner's current geometry (a single
// arrow at a node or a point of a beam, a row of arrows with its envelope
// along a line element, projected loads along the element's projection),
// the value texts and quad loads through the editor application; the
// local element system it offers the load representation; its grip.
#include "db/dbcurve.h"
#include "db/dbents.h"
#include "gi/gidraw.h"
#include "vlt_assert/report.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/loadtypes.h"
#include "vltdocument/loadvalues.h"
#include "vltdocument/usesystem.h"
#include "vltfemodel/beam.h"
#include "vltfemodel/beamload.h"
#include "vltfemodel/boundary.h"
#include "vltfemodel/cableload.h"
#include "vltfemodel/feload.h"
#include "vltfemodel/fefunctions.h"
#include "vltfemodel/linear.h"
#include "vltfemodel/node.h"
#include "vltfemodel/nodeload.h"
#include "vltfemodel/quad.h"
#include "vltfemodel/quadload.h"
#include "vltfemodel/trussload.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/drawhelpers.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/guard.h"

#include <cmath>
#include <memory>

namespace {

// Indices into the display settings. The kShow values are asked through isOff, one for each sort
// of load; kArrowSpacing is read through getSize.
constexpr unsigned kShowNodeLoads = 21;
constexpr unsigned kShowBeamLoads = 23;
constexpr unsigned kShowTrussLoads = 24;
constexpr unsigned kShowCableLoads = 25;
constexpr unsigned kShowQuadLoads = 26;
constexpr unsigned kShowBoundaryLoads = 30;
constexpr unsigned kArrowSpacing = 3;
// The most arrows one line load draws.
constexpr double kMostArrows = 10000.0;
// An offset no longer than this counts as none, and drawSingleLoad omits the line from the node to
// the arrow.
constexpr double kTolerance = 2.220446049250313e-10;

// The tens digit decides: 21 and 120 are moments, as 21 / 10 = 2 and 120 / 10 = 12 with last digit
// 2; 10 is not.
bool isMomentType(Adesk::Int32 type) { return (type / 10) % 10 == 2; }

// The number of arrow steps along a length: one per spacing (a spacing that
// is not positive and finite counts as 1), at least one, at most the cap.
int arrowSteps(double length, double spacing) {
  // Written as a negation so that NaN, for which every comparison is false, is caught as well.
  if (!(spacing > 0.0) || !std::isfinite(spacing)) spacing = 1.0;
  const double n = length / spacing;
  // A length of 0.5 at spacing 1 gives 0.5 and so one step; a NaN length also ends here.
  if (!(n >= 1.0)) return 1;
  // The cap is tested before the cast because converting a double beyond the range of int is
  // undefined.
  if (n >= kMostArrows) return static_cast<int>(kMostArrows);
  // Rounds down, so the arrows stand at least one spacing apart: length 10 at spacing 3 gives 3
  // steps of about 3.33.
  return static_cast<int>(n);
}

// A zero vector has no direction and comes back as it is.
AcGeVector3d unit(const AcGeVector3d& v) { return v.isZeroLength() ? v : v.normal(); }

}  // namespace

// Empty for loads in general; commonDraw calls it for the boundary kind, whose class overrides it.
void VLT_CPLFELoad::drawBoundaryLoad(AcGiWorldDraw*) const {}

void VLT_CPLFELoad::drawLoadTypeText(AcGiViewportDraw* draw, double value, AcGePoint3d point) const {
  VLT_CPLFELoadARX* ext = getProtocolExtension();
  if (ext != nullptr && draw != nullptr) ext->drawLoadTypeText(this, draw, value, point);
}

void VLT_CPLFELoad::drawLoadTypeText(AcGiWorldDraw* draw, double value, AcGePoint3d point) const {
  VLT_CPLFELoadARX* ext = getProtocolExtension();
  if (ext != nullptr && draw != nullptr) ext->drawLoadTypeText(this, draw, value, point);
}

// Draws only what is the same in every view. Returning kFalse makes the host call subViewportDraw
// for each viewport, where the arrow heads and texts follow.
Adesk::Boolean VLT_CPLFELoad::subWorldDraw(AcGiWorldDraw* draw) {
  commonDraw(draw, nullptr, nullptr);
  return Adesk::kFalse;
}

// The viewport drawing is passed twice: once for the value texts and once as the target of the
// arrow heads.
void VLT_CPLFELoad::subViewportDraw(AcGiViewportDraw* draw) { commonDraw(nullptr, draw, draw); }

// The proxy graphics: the world drawing and the heads of the viewport
// drawing (in the plan view).
void VLT_CPLFELoad::saveAs(AcGiWorldDraw* draw, AcDb::SaveType) { commonDraw(draw, nullptr, draw); }

// One routine serves all passes. Each argument may be null and switches off its part: world takes
// shafts and envelope, viewport the value texts, heads the arrow heads. The element kind then
// picks the way of drawing.
void VLT_CPLFELoad::commonDraw(AcGiWorldDraw* world, AcGiViewportDraw* viewport, AcGiCommonDraw* heads) {
  vlt::kit::shieldedVoid([&] {
    assertReadEnabled();
    vlt::UseSystem system(this);
    if (!system) {
      VLT_REPORT("sys");
      return;
    }
    // Nothing is drawn for an erased owner, as the load has no geometry of its own to fall back
    // on.
    if (!m_visible || m_ownerElement.isErased()) return;
    AcGiCommonDraw* common = world != nullptr ? static_cast<AcGiCommonDraw*>(world) : viewport;
    if (common == nullptr) return;
    if (world != nullptr && world->isDragging()) return;
    const Draws draws{world, viewport, heads};
    vlt::AcadCommonDraw traits(*common, *this);
    // Has to come before any geometry, because the host applies the traits to what is drawn after
    // them.
    traits.color(get_vis_color(system));
    if (world != nullptr) {
      AcDbObjectId lineType;
      if (vltg_getAnyLinetypeIdFromString(L"AUSGEZOGEN", lineType, database()) != Acad::eOk) VLT_REPORT("ltId");
      common->subEntityTraits().setLineType(lineType);
    }
    const vlt::settings::Settings& settings = system->visSettings();
    switch (m_elementType) {
      case kNode: {
        if (settings.isOff(kShowNodeLoads)) return;
        AcGePoint3d point;
        if (VLT_FE::getNodePoint(m_ownerElement, point) != Acad::eOk) VLT_REPORT("getNodePoint");
        AcGeVector3d offset;
        if (const auto* nodeLoad = VLT_CPLFENodeLoad::cast(this); nodeLoad != nullptr) {
          // Sum of the eccentricity's components along the load's axes. The axes are brought to
          // unit length so that only the components set the distance: with the world axes, (1, 0,
          // 2) moves the arrow by exactly (1, 0, 2).
          AcGeVector3d x = AcGeVector3d::kXAxis, y = AcGeVector3d::kYAxis, z = AcGeVector3d::kZAxis;
          getDbKSVecs(x, y, z);
          const AcGeVector3d e = nodeLoad->getExcentricOffset();
          offset = e.x * unit(x) + e.y * unit(y) + e.z * unit(z);
        }
        drawSingleLoad(draws, point, offset);
        return;
      }
      case kBoundary:
        // In the viewport pass world is null here, and the override has to cope with that.
        if (!settings.isOff(kShowBoundaryLoads)) drawBoundaryLoad(world);
        return;
      case kBeam: {
        if (VLT_CBeamLoad::cast(this) == nullptr || settings.isOff(kShowBeamLoads)) return;
        // A line load opens its owner in drawLineLoad; only a single load needs the beam itself,
        // for the point at its start parameter.
        if (m_distribution != kSingle) {
          drawLineLoad(draws);
          return;
        }
        VLT_DOZTransactionManager tm(drawing());
        const auto* beam = vltGetObject<VLT_CBeam>(tm, m_ownerElement, AcDb::kForRead);
        if (beam != nullptr) drawSingleLoad(draws, beam->getPointOnLine(m_startParam), AcGeVector3d());
        return;
      }
      case kQuad: {
        VLT_CPLFELoadARX* ext = getProtocolExtension();
        const auto* quad = VLT_CPLQuadLoad::cast(this);
        if (!settings.isOff(kShowQuadLoads) && ext != nullptr && quad != nullptr) ext->drawQuadLoad(quad, common);
        return;
      }
      // Truss and cable loads share the kind kTruss, so only the class tells which display switch
      // applies.
      default:
        if (VLT_CPLFETrussLoad::cast(this) != nullptr && settings.isOff(kShowTrussLoads)) return;
        if (VLT_CPLFECableLoad::cast(this) != nullptr && settings.isOff(kShowCableLoads)) return;
        drawLineLoad(draws);
        return;
    }
  });
}

// Draws one arrow whose head lies at the shifted point. The vector from calcDirVec runs from the
// head back to the tail, so the shaft goes from at to at + v. The text is placed at the unshifted
// point.
void VLT_CPLFELoad::drawSingleLoad(const Draws& draws, const AcGePoint3d& point, const AcGeVector3d& offset) const {
  vlt::UseSystem system(this);
  if (!system) {
    VLT_REPORT("sys");
    return;
  }
  const AcGeVector3d v = calcDirVec(m_startValue);
  const AcGePoint3d at = point + offset;
  // The drawing helpers take a non-const entity, though this method is const.
  auto& self = const_cast<VLT_CPLFELoad&>(*this);
  if (draws.world != nullptr) {
    vlt::AcadWorldDraw draw(*draws.world, self);
    if (offset.length() > kTolerance) draw.line(point, at);
    draw.line(at, at + v);
  }
  if (draws.heads != nullptr) {
    vlt::AcadCommonDraw draw(*draws.heads, self);
    vlt::drawArrowHead2D(draw, at, unit(v), vlt::elem::getArrowHeadLen(*system, v.length()),
                         isMomentType(m_iLoadType), true);
  }
  if (draws.viewport != nullptr) drawLoadTypeText(draws.viewport, m_startValue, point);
}

void VLT_CPLFELoad::drawLineLoad(const Draws& draws) const {
  VLT_DOZTransactionManager tm(drawing());
  const auto* element = vltGetObject<VLT_CPLFELinear>(tm, m_ownerElement, AcDb::kForRead);
  if (element == nullptr) return;
  AcGePoint3d a = element->getPointOnLine(m_startParam);
  // The load length is counted in the same parameter as the start: start 0.25 and length 0.5 cover
  // the stretch from 0.25 to 0.75.
  AcGePoint3d b = element->getPointOnLine(m_startParam + m_loadLength);
  const AcGeVector3d v1 = calcDirVec(m_startValue);
  // A uniform load's end shows the start's arrow (worked out anew where the
  // start gave none, as a missing system is reported at every asking).
  const bool uniform = m_endValue == m_startValue && (v1.x != 0.0 || v1.y != 0.0 || v1.z != 0.0);
  const AcGeVector3d v2 = uniform ? v1 : calcDirVec(m_endValue);
  // The change of the arrow vector from start to end; a zero vector for a uniform load.
  AcGeVector3d d = v2 - v1;
  // Only the last two digits of the type count here, so 110 is looked up as 10.
  const bool projected = vlt::elem::isProjected(m_iLoadType % 100);
  if (projected) {
    // Must run before length and direction are taken below, since it replaces a and b with the
    // ends of the projection. The direction is that of the load's action, from tail to head. The
    // added line gives the arrows something to stand on away from the element.
    getPointsForRelativeLoads(a, b, unit(-v1), element);
    if (draws.world != nullptr) vlt::AcadWorldDraw(*draws.world, const_cast<VLT_CPLFELoad&>(*this)).line(a, b);
  }
  const double length = (b - a).length();
  const AcGeVector3d u = unit(b - a);
  vlt::UseSystem system(this);
  if (!system) {
    VLT_REPORT("sys");
    return;
  }
  const int n = arrowSteps(length, system->visSettings().getSize(kArrowSpacing));
  // n is at least 1, so neither division can be by zero.
  const double step = length == 0.0 ? 0.0 : length / n;
  // Takes the length of d before the next statement reduces d to a unit vector; swapping the two
  // would lose the growth per step. With arrow lengths 1 at the start and 4 at the end in one
  // direction and n = 3, dstep is 1 and the arrows are 1, 2, 3 and 4 long.
  const double dstep = d.isZeroLength() ? 0.0 : d.length() / n;
  d = unit(d);
  const bool moment = isMomentType(m_iLoadType);
  auto& self = const_cast<VLT_CPLFELoad&>(*this);
  if (draws.world != nullptr) {
    vlt::AcadWorldDraw draw(*draws.world, self);
    // Includes both ends, so n steps give n + 1 arrows.
    for (int i = 0; i <= n; ++i) {
      const AcGePoint3d base = a + u * (step * i);
      draw.line(base + v1 + d * (dstep * i), base);
    }
    // The envelope along the tails of the arrows.
    draw.line(a + v1, b + v2);
  }
  if (draws.heads != nullptr) {
    vlt::AcadCommonDraw draw(*draws.heads, self);
    // Uses the same feet and vectors as the shaft loop above. The two run in different passes, so
    // a change to one has to be made in the other or heads and shafts come apart.
    for (int i = 0; i <= n; ++i) {
      const AcGeVector3d vi = v1 + d * (dstep * i);
      vlt::drawArrowHead2D(draw, a + u * (step * i), unit(vi), vlt::elem::getArrowHeadLen(*system, vi.length()),
                           moment, true);
    }
  }
  if (draws.viewport != nullptr) {
    drawLoadTypeText(draws.viewport, m_startValue, a);
    drawLoadTypeText(draws.viewport, m_endValue, b);
  }
}

// Sets start and end to the ends of the element's projection onto a plane across the load
// direction. On any failure both keep their values, and the caller draws the load on the element
// itself.
void VLT_CPLFELoad::getPointsForRelativeLoads(AcGePoint3d& start, AcGePoint3d& end, const AcGeVector3d& direction,
                                              const AcDbObject* element) const {
  const auto* line = VLT_CPLFELinear::cast(element);
  if (line == nullptr) return;
  AcDbExtents extents;
  if (line->getGeomExtents(extents) != Acad::eOk) {
    VLT_REPORT("getGeomExtents");
    return;
  }
  // Puts the plane on the side the load comes from. For a load acting downwards, direction (0, 0,
  // -1), the sum is -1 and the upper corner of the extents is taken, so the projection lies above
  // the element.
  const double sum = direction.x + direction.y + direction.z;
  const AcGePoint3d corner = sum >= 0.0 ? extents.minPoint() : extents.maxPoint();
  AcDbCurve* projected = nullptr;
  if (line->getOrthoProjectedCurve(AcGePlane(corner, direction), projected) != Acad::eOk || projected == nullptr) {
    VLT_REPORT("getOrthoProjectedCurve");
    return;
  }
  // The projected curve is new and belongs to the caller; it is in no database and would leak
  // without this.
  const std::unique_ptr<AcDbCurve> owned(projected);
  owned->getStartPoint(start);
  owned->getEndPoint(end);
}

// When the owner is null, cannot be opened or is of none of the classes below, the four outputs
// keep what the caller put in, so they need sensible starting values.
void VLT_CPLFELoad::getLocalElementCS(AcGePoint3d& origin, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) const {
  vlt::kit::shieldedVoid([&] {
    VLT_DOZTransactionManager tm(drawing());
    AcDbObject* object = nullptr;
    if (m_ownerElement.isNull() || tm.getObject(object, m_ownerElement, AcDb::kForRead) != Acad::eOk ||
        object == nullptr)
      return;
    if (const auto* line = VLT_CPLFELinear::cast(object); line != nullptr) {
      line->getLocalCoordinateSystem(origin, x, y, z);
    } else if (const auto* boundary = VLT_CPLFEBoundary::cast(object); boundary != nullptr) {
      origin = boundary->getStartPoint();
      x = AcGeVector3d::kXAxis;
      y = AcGeVector3d::kYAxis;
      z = AcGeVector3d::kZAxis;
    } else if (const auto* quad = VLT_CPLQuad::cast(object); quad != nullptr) {
      origin = quad->getMiddlePoint();
      x = quad->getLocalXAxis();
      z = quad->getNormal();
      // The order z cross x keeps the system right-handed: z = (0, 0, 1) and x = (1, 0, 0) give y
      // = (0, 1, 0).
      y = z.crossProduct(x);
    } else if (const auto* node = VLT_CPLNode::cast(object); node != nullptr) {
      origin = node->getKnotPoint();
      x = AcGeVector3d::kXAxis;
      y = AcGeVector3d::kYAxis;
      z = AcGeVector3d::kZAxis;
    }
  });
}

// ---------------------------------------------------------------- grips

Acad::ErrorStatus VLT_CPLFELoad::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  if (m_elementType != kNode) return Acad::eOk;
  AcGePoint3d point;
  if (VLT_FE::getNodePoint(m_ownerElement, point) != Acad::eOk) VLT_REPORT("getNodePoint");
  points.append(point);
  return Acad::eOk;
}

// Accepts the move without changing anything, because the load's place comes from its owner.
Acad::ErrorStatus VLT_CPLFELoad::subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&) {
  assertWriteEnabled();
  return Acad::eOk;
}
