// Steel bars: construction, copying, the bar's freeing, its anchorage,
// extents and drawing, plain or in segments.
#include "vltcarpet/steelbar.h"

#include "db/dbextents.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"
#include "vltbase/gl.h"
#include "vltcarpet/basicreinforcement.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/properties.h"
#include "vltcarpet/reinforcement.h"

#include <cmath>

// Builds steel bars and puts them on screen, each bar holding its two end points, a diameter,
// staggering flags and a descriptor that ties it to its realised bar. Drawing enters at worldDraw,
// which calls drawBarAs; the plain bar goes straight to drawPlain, while the segmented one calls
// drawPlain once for each piece. The segmented bar gets its pieces from the basic reinforcement as
// pairs of stations along its length, and layout() turns them into points for both drawing and
// querying. The carpet's definition, realisation and settings decide the colour and line type.
VLT_CROLMAT_Steelbar::VLT_CROLMAT_Steelbar(VLT_CROLMAT_Carpet* carpet, const AcGePoint2d& start,
                                           const AcGePoint2d& end, bool staggered1, bool staggered2, double diameter,
                                           VLT_CROLMAT_Reinforcement* owner)
    : m_start(start),
      m_end(end),
      m_diameter(diameter),
      m_staggered1(staggered1),
      m_staggered2(staggered2),
      m_owner(owner) {
  setCarpet(carpet);
}

VLT_CROLMAT_Steelbar::VLT_CROLMAT_Steelbar(const VLT_CROLMAT_Steelbar& other)
    : VLT_CSubEntity(other),
      VLT_CRefCountBase(other),
      m_start(other.m_start),
      m_end(other.m_end),
      m_diameter(other.m_diameter),
      m_descriptor(other.m_descriptor),
      m_staggered1(other.m_staggered1),
      m_staggered2(other.m_staggered2),
      m_containsAnchorage(other.m_containsAnchorage),
      m_capped(other.m_capped),
      m_owner(other.m_owner) {}

// The reference count base is left out, unlike in the copy constructor: assignment replaces the
// bar's data, not its count.
VLT_CROLMAT_Steelbar& VLT_CROLMAT_Steelbar::operator=(const VLT_CROLMAT_Steelbar& other) {
  if (this == &other) return *this;
  VLT_CSubEntity::operator=(other);
  m_start = other.m_start;
  m_end = other.m_end;
  m_diameter = other.m_diameter;
  m_descriptor = other.m_descriptor;
  m_staggered1 = other.m_staggered1;
  m_staggered2 = other.m_staggered2;
  m_containsAnchorage = other.m_containsAnchorage;
  m_capped = other.m_capped;
  m_owner = other.m_owner;
  return *this;
}

// Type 1 gives a segmented bar; any other number, 0 included, gives a plain one, so the result is
// never null. The type must match the one written, since the segmented bar reads one more field
// from the record.
VLT_CROLMAT_Steelbar* VLT_CROLMAT_Steelbar::createBarType(std::uint32_t type) {
  if (type == 1) return new VLT_CROLMAT_SegmentedSteelbar();
  return new VLT_CROLMAT_Steelbar();
}

// An owned bar first has its layer erase it, then frees itself only if the layer no longer holds
// it. Without an owner it is freed only when m_ownerGone is set; otherwise the call does nothing.
void VLT_CROLMAT_Steelbar::harakiri() {
  if (m_owner != nullptr) {
    m_owner->eraseBar(this);
    if (!m_owner->holds(this)) delete this;
    return;
  }
  if (m_ownerGone) delete this;
}

void VLT_CROLMAT_Steelbar::mirrorXDirections() {
  m_start.x = -m_start.x;
  m_end.x = -m_end.x;
}

// A bar that already contains its anchorage adds none. The diameter is in millimetres and may be
// negative, so -16 is looked up as 0.016.
double VLT_CROLMAT_Steelbar::anchorageLength() const {
  if (m_containsAnchorage) return 0.0;
  return getCarpet()->anchorageLength(std::fabs(m_diameter) / 1000.0);
}

void VLT_CROLMAT_Steelbar::getGeomExtents(AcDbExtents& extents, const AcGeMatrix3d& matrix,
                                          const VLT_CROLMAT_PaperSpaceDefinition::Def&, double) const {
  // The extents use the same visual offset as drawPlain, so that they cover the bar where it is
  // drawn and not where it is stored.
  const AcGeVector2d offset = carpetDefinition().visualBarOffsetVector();
  extents.addPoint(matrix * rewritePoint(m_start + offset));
  extents.addPoint(matrix * rewritePoint(m_end + offset));
}

bool VLT_CROLMAT_Steelbar::worldDraw(AcGiViewportDraw* draw, bool flag, double, const VLT_CROLMAT_PaperSpaceDefinition::Def&,
                                     double) {
  // The last argument asks for segments; the plain bar's drawBarAs ignores it.
  return drawBarAs(m_start, m_end, m_diameter, draw, flag, true);
}

bool VLT_CROLMAT_Steelbar::drawBarAs(const AcGePoint2d& start, const AcGePoint2d& end, double diameter,
                                     AcGiViewportDraw* draw, bool flag, bool) {
  return drawPlain(start, end, diameter, draw, flag);
}

bool VLT_CROLMAT_Steelbar::drawPlain(const AcGePoint2d& start, const AcGePoint2d& end, double diameter,
                                     AcGiViewportDraw* draw, bool flag) {
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const Adesk::UInt16 color = traits.color();
  const bool automatic = getCarpet()->isAutomaticLaying();
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  const AcGeVector2d offset = definition.visualBarOffsetVector();
  bool damaged = false;
  const VLT_CROLMAT_CarpetRealisation& realisation = carpetRealisation();
  // The gap is only looked up for bars that are thick against the grid. With a grid of 0.05 the
  // limit is 50, so a diameter of 28 (56) is checked and one of 20 (40) is not. A negative
  // diameter does not get this far.
  if (2.0 * diameter > 1000.0 * realisation.grid()) damaged = !realisation.isGapBetweenBarsOk(m_descriptor);
  VLT_CROLMAT_Properties& settings = getProperties();
  // The tests use the points without the visual offset. Connection and distance to the belt count
  // only for bars laid by hand; an automatically laid bar is judged by diameter, gap and length
  // alone.
  const bool normal = diameter >= 0.0 && !damaged &&
                      start.distanceTo(end) <= settings.maxSteelbarLength(automatic) + GL_EPS &&
                      (automatic || (definition.barConnected(start, end) && !definition.barToNearToBelt(start, end)));
  const AcGePoint3d points[2] = {rewritePoint(start + offset), rewritePoint(end + offset)};
  bool result = false;
  if (normal) {
    if (settings.usePerDiameterColoring()) traits.setColor(settings.barColorForDiameter(diameter).colorIndex());
    result = draw->geometry().polyline(2, points, nullptr, -1);
  } else {
    traits.setColor(diameter < 0.0 ? settings.nonExistingDiameterColor().colorIndex()
                                   : settings.incorrectSteelbarColor().colorIndex());
    // The line type is saved and put back here, as later drawing with the same traits would
    // otherwise inherit it. The colour is restored at the end for both branches.
    const AcDbObjectId linetype = traits.lineTypeId();
    traits.setLineType(settings.boundaryHoleLinetype());
    const bool stopped = draw->geometry().polyline(2, points, nullptr, -1);
    traits.setLineType(linetype);
    // With the flag set, a stop reported while drawing a defective bar is not passed on, so the
    // caller carries on with its next piece.
    result = stopped && !flag;
  }
  traits.setColor(color);
  return result;
}

VLT_CROLMAT_SegmentedSteelbar::Layout VLT_CROLMAT_SegmentedSteelbar::layout(const AcGePoint2d& start,
                                                                            const AcGePoint2d& end) const {
  Layout l;
  l.u = (end - start).normal();
  l.offset = carpetDefinition().visualBarOffsetVector();
  // Neighbouring segments are set apart sideways by 0.02 each way, along the visual offset if
  // there is one, otherwise at right angles to the bar.
  l.shift = l.offset.length() > 0.0 ? l.offset.normal() : AcGeVector2d(-l.u.y, l.u.x);
  l.shift *= 0.02;
  // Tells whether the bar runs against the positive x direction, or against positive y when it is
  // upright. A bar from (5, 0) to (0, 0) has u = (-1, 0) and is reversed.
  l.reversed = std::fabs(l.u.x) < GL_EPS ? l.u.y < 0.0 : l.u.x < 0.0;
  return l;
}

bool VLT_CROLMAT_SegmentedSteelbar::drawBarAs(const AcGePoint2d& start, const AcGePoint2d& end, double diameter,
                                              AcGiViewportDraw* draw, bool flag, bool segmented) {
  const double length = start.distanceTo(end);
  // Bars shorter than 10 are drawn in one piece even when segments are asked for.
  if (!segmented || length < 10.0) return drawPlain(start, end, diameter, draw, flag);
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const Adesk::UInt16 color = traits.color();
  const Layout l = layout(start, end);
  const std::vector<double> stations = carpetBasicReinforcement().segment(m_strategy, length, l.reversed);
  bool stopped = false;
  // Stations come in pairs, start and end of a segment. Stations 0, 12, 11, 20 give 0 to 12 on one
  // side and 11 to 20 on the other, which keeps the overlap visible. A last station without a
  // partner is not drawn.
  for (std::size_t k = 0; 2 * k + 1 < stations.size(); ++k) {
    const AcGeVector2d shift = k % 2 == 0 ? l.shift : -l.shift;
    const AcGePoint2d a = start + l.u * stations[2 * k] + l.offset + shift;
    const AcGePoint2d b = start + l.u * stations[2 * k + 1] + l.offset + shift;
    if (drawPlain(a, b, diameter, draw, flag)) {
      stopped = true;
      break;
    }
  }
  traits.setColor(color);
  return stopped;
}

std::vector<AcGePoint2d> VLT_CROLMAT_SegmentedSteelbar::pointsForSegments(bool plain) const {
  AcGePoint2d start;
  AcGePoint2d end;
  points(start, end);
  Layout l = layout(start, end);
  // Plain points lie on the bar's own axis, without the visual offset and the sideways shift.
  if (plain) {
    l.offset = AcGeVector2d(0.0, 0.0);
    l.shift = AcGeVector2d(0.0, 0.0);
  }
  std::vector<AcGePoint2d> result;
  const std::vector<double> stations = carpetBasicReinforcement().segment(m_strategy, length(), l.reversed);
  for (std::size_t i = 0; i < stations.size(); ++i) {
    // i / 2 is the segment's number, so both ends of one segment get the same shift: 0 and 1 on
    // one side, 2 and 3 on the other.
    const AcGeVector2d shift = (i / 2) % 2 == 0 ? l.shift : -l.shift;
    result.push_back(start + l.u * stations[i] + l.offset + shift);
  }
  return result;
}
