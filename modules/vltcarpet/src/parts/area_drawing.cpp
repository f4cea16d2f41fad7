// How the area shows itself on the carpet's plans: its outline with the
// staggered edges marked, the basic and sub-area required steel areas as
// labels kept apart, the typed sub-areas (hatched when they carry a bar
// laying), the holes; its extents, and the grips on its vertices.
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbextents.h"
#include "db/dbgitextstyle.h"
#include "db/dbhatch.h"
#include "db/dbmtext.h"
#include "db/dbsymtb.h"
#include "db/dbviewport.h"
#include "ge/arc2d.h"
#include "ge/boundblock.h"
#include "ge/matrix3d.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitextstyle.h"
#include "gi/gitraits.h"
#include "vlt_assert/status_check.h"
#include "vltbase/docdata.h"
#include "vltbase/textorient.h"
#include "vltbase/utilities.h"
#include "vltcarpet/area.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/properties.h"
#include "vltbase/gl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// Set for a single edge in drawOutline, which returns to the line colour after that edge.
constexpr Adesk::UInt16 kStaggeredColor = 2;

AcDbDatabase* areaWorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

// The one label text of a drawing, reused for every label of every area.
VLT_CDocData<std::shared_ptr<AcDbMText>>& labelTexts() {
  // Holds one entry per drawing; drawErfAs creates the text when it first finds the entry null.
  static VLT_CDocData<std::shared_ptr<AcDbMText>> texts;
  return texts;
}

// A geometry call that reports an abort ends the drawing only while the
// host is dragging.
bool areaStopped(Adesk::Boolean aborted, bool dragging) { return aborted && dragging; }

// The layer and direction combinations in the order they are labelled:
// the plan's switches, the value of a sub-area and the area's basic one.
struct Combination {
  VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool VLT_CROLMAT_PaperSpaceDefinition::Def::*layer;
  VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool VLT_CROLMAT_PaperSpaceDefinition::Def::*direction;
  double VLT_CROLMAT_Area::ReinforcementArea::*value;
};
// The order is a contract: the basic[] arrays in worldDrawBoundary and worldDrawArea are indexed
// with the same k, so a change here has to be made there too.
constexpr Combination kCombinations[] = {
    {&VLT_CROLMAT_PaperSpaceDefinition::Def::upperLayer, &VLT_CROLMAT_PaperSpaceDefinition::Def::etaDirection,
     &VLT_CROLMAT_Area::ReinforcementArea::m_dErfAsUpperEta},
    {&VLT_CROLMAT_PaperSpaceDefinition::Def::upperLayer, &VLT_CROLMAT_PaperSpaceDefinition::Def::xsiDirection,
     &VLT_CROLMAT_Area::ReinforcementArea::m_dErfAsUpperXsi},
    {&VLT_CROLMAT_PaperSpaceDefinition::Def::lowerLayer, &VLT_CROLMAT_PaperSpaceDefinition::Def::etaDirection,
     &VLT_CROLMAT_Area::ReinforcementArea::m_dErfAsLowerEta},
    {&VLT_CROLMAT_PaperSpaceDefinition::Def::lowerLayer, &VLT_CROLMAT_PaperSpaceDefinition::Def::xsiDirection,
     &VLT_CROLMAT_Area::ReinforcementArea::m_dErfAsLowerXsi},
};

// Both the layer and the direction have to be on: with the upper layer and only xsi switched on,
// just the second of the four combinations passes.
bool switchedOn(const VLT_CROLMAT_PaperSpaceDefinition::Def& def, const Combination& c) {
  using RelayBool = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool;
  return def.*c.layer == RelayBool::Yes && def.*c.direction == RelayBool::Yes;
}

// Whether the layer is off or frozen, in the drawing or in the viewport.
// A viewport that cannot be opened freezes nothing.
bool hiddenLayer(const AcDbLayerTableRecord& layer, const AcDbObjectId& layerId, const AcDbObjectId& viewportId) {
  // The drawing-wide states come first, as they need no viewport to be opened.
  if (layer.isOff() || layer.isFrozen()) return true;
  if (!viewportId.isValid()) return false;
  AcDbViewport* viewport = nullptr;
  const Acad::ErrorStatus es = acdbOpenObject(viewport, viewportId, AcDb::kForRead);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || viewport == nullptr) return false;
  const bool frozen = viewport->isLayerFrozenInViewport(layerId);
  // Closed before returning, because a viewport left open for read would block a later open for
  // write.
  VLT_ASSERT_STATUS(viewport->close());
  return frozen;
}

}  // namespace

// A true result means that the drawing was broken off, so a missing draw object gives false, like
// a completed run.
bool VLT_CROLMAT_Area::worldDraw(AcGiViewportDraw* draw, bool, double twistAngle,
                                 const VLT_CROLMAT_PaperSpaceDefinition::Def& def, double scale) {
  if (draw == nullptr) return false;
  return drawPlan(draw, draw->viewportObjectId(), twistAngle, def, scale);
}

// Draws in the order outline, basic labels, sub-areas, holes, and returns true as soon as one of
// them reports an abort during dragging. The label boxes are collected in one list for the whole
// pass, which is how labels of different sub-areas avoid each other.
bool VLT_CROLMAT_Area::drawPlan(AcGiCommonDraw* draw, const AcDbObjectId& viewportId, double twistAngle,
                                const VLT_CROLMAT_PaperSpaceDefinition::Def& def, double scale) {
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  // Colour, linetype and linetype scale are kept here because the steps below overwrite them; they
  // are put back at the end of a full run.
  const Adesk::UInt16 color = traits.color();
  const AcDbObjectId linetype = traits.lineTypeId();
  const double linetypeScale = traits.lineTypeScale();

  VLT_CROLMAT_Properties& settings = getProperties();
  m_idBoundaryLinetype = settings.boundaryLinetype();
  traits.setLineType(m_idBoundaryLinetype);
  traits.setLineTypeScale(settings.boundaryLinetypeScale());
  traits.setColor(settings.boundaryColor().colorIndex());

  // An area that follows a slab leaves its outline to the slab.
  if (!getEffectiveBaseAreaObject().isValid() && drawArea(draw, m_vecOfBoundary, 0, twistAngle, scale, false, -1))
    return true;

  const AcDbObjectId layerId = settings.boundaryAreaLayer();
  AcDbLayerTableRecord* layer = nullptr;
  // The record is opened just to learn whether the layer is visible and is closed again before
  // anything is drawn on it.
  const Acad::ErrorStatus es = acdbOpenObject(layer, layerId, AcDb::kForRead);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || layer == nullptr) return false;
  const bool hidden = hiddenLayer(*layer, layerId, viewportId);
  VLT_ASSERT_STATUS(layer->close());

  // A hidden layer suppresses labels and sub-areas only; the holes further down do not depend on
  // it.
  if (!hidden) {
    traits.setLayer(layerId);
    if (def.checkPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes) {
      std::vector<TextArea> texts;
      if (worldDrawBoundary(draw, twistAngle, def, scale, texts)) return true;
      // Without a carpet that uses old areas, only the sub-areas created by finite elements are
      // drawn.
      const bool all = isOwned() && getCarpet()->usesOldAreas();
      int position = 0;
      for (const ReinforcementArea& area : m_lstOfAreas) {
        if (all || area.m_eType == kCreatedByFE) {
          const int marker = VLT_CROLMAT_Carpet::areaMarkers() + position;
          traits.setSelectionMarker(marker);
          if (worldDrawArea(area, draw, twistAngle, def, scale, position, marker, texts)) return true;
        }
        // Skipped sub-areas are counted as well, so that marker minus areaMarkers() is the
        // position in the list that subArea expects. If the first area is skipped, the second
        // still gets areaMarkers() + 1.
        ++position;
      }
    }
  }
  // Holes are left out only when the area has a carpet and that carpet does not use old areas; an
  // area without a carpet draws them.
  if (!(isOwned() && !getCarpet()->usesOldAreas()) && worldDrawHoles(draw, twistAngle, scale)) return true;

  traits.setSelectionMarker(1);
  traits.setLineType(linetype);
  traits.setColor(color);
  traits.setLineTypeScale(linetypeScale);
  return false;
}

bool VLT_CROLMAT_Area::worldDrawBoundary(AcGiCommonDraw* draw, double twistAngle,
                                         const VLT_CROLMAT_PaperSpaceDefinition::Def& def, double scale,
                                         std::vector<TextArea>& texts) {
  // Same order as kCombinations, which supplies the switches for index k.
  const double basic[] = {m_dBasicErfAsUpperEta, m_dBasicErfAsUpperXsi, m_dBasicErfAsLowerEta, m_dBasicErfAsLowerXsi};
  for (int k = 0; k < 4; ++k) {
    if (switchedOn(def, kCombinations[k]) && drawErfAs(draw, m_vecOfBoundary, basic[k], twistAngle, scale, texts))
      return true;
  }
  return false;
}

// A sub-area appears only where it adds something: for each switched-on combination its value has
// to exceed the area's basic value, unless it is of type B. The outline is drawn with the first
// combination that qualifies, and not at all if none does.
bool VLT_CROLMAT_Area::worldDrawArea(const ReinforcementArea& area, AcGiCommonDraw* draw, double twistAngle,
                                     const VLT_CROLMAT_PaperSpaceDefinition::Def& def, double scale, int index,
                                     int marker, std::vector<TextArea>& texts) {
  VLT_CROLMAT_Properties& settings = getProperties();
  m_idAreaLinetype = settings.boundaryInnerLinetype();
  draw->subEntityTraits().setLineType(m_idAreaLinetype);
  draw->subEntityTraits().setLineTypeScale(settings.boundaryInnerLinetypeScale());
  const double basic[] = {m_dBasicErfAsUpperEta, m_dBasicErfAsUpperXsi, m_dBasicErfAsLowerEta, m_dBasicErfAsLowerXsi};
  const bool typeB = area.m_eType == kTypeB;
  bool outlined = false;
  for (int k = 0; k < 4; ++k) {
    const double value = area.*kCombinations[k].value;
    // With a basic value of 5.0, a sub-area value of 5.0 is passed over and 7.5 is shown. The
    // label then gives the full 7.5, not the difference of 2.5.
    if (!switchedOn(def, kCombinations[k]) || !(value - basic[k] > GL_EPS || typeB)) continue;
    // Up to four labels can share the one outline, so it is drawn once only.
    if (!outlined) {
      if (drawArea(draw, area.m_vecOfPoints, index, twistAngle, scale, typeB, marker)) return true;
      outlined = true;
    }
    if (drawErfAs(draw, area.m_vecOfPoints, value, twistAngle, scale, texts)) return true;
  }
  return false;
}

bool VLT_CROLMAT_Area::worldDrawHoles(AcGiCommonDraw* draw, double, double) {
  VLT_CROLMAT_Properties& settings = getProperties();
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const Adesk::UInt16 holeColor = settings.boundaryHoleColor().colorIndex();
  traits.setColor(holeColor);
  traits.setLineTypeScale(settings.boundaryHoleLinetypeScale());
  m_idHoleLinetype = settings.boundaryHoleLinetype();
  traits.setLineType(m_idHoleLinetype);
  int position = 0;
  for (const std::vector<ControlPoint>& hole : m_lstOfHoles) {
    // The offset from holeMarkers() is the hole's position in the list: the third hole gets
    // holeMarkers() + 2.
    traits.setSelectionMarker(VLT_CROLMAT_Carpet::holeMarkers() + position++);
    // Hole outlines keep the hole colour.
    if (drawOutline(draw, hole, false, -1, holeColor)) return true;
  }
  return false;
}

// The index, angle and scale play no part in the outline, and the marker matters only together
// with the hatch.
bool VLT_CROLMAT_Area::drawArea(AcGiCommonDraw* draw, const std::vector<ControlPoint>& points, int, double, double,
                                bool hatch, int marker) {
  return drawOutline(draw, points, hatch, marker, getProperties().boundaryColor().colorIndex());
}

// Draws the closed outline edge by edge, because each edge may differ in colour and be a line or
// an arc. Edge i runs from vertex i to the next one and takes its bulge and staggering length from
// vertex i.
bool VLT_CROLMAT_Area::drawOutline(AcGiCommonDraw* draw, const std::vector<ControlPoint>& points, bool hatch,
                                   int marker, Adesk::UInt16 lineColor) {
  const bool dragging = draw->isDragging();
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  AcGiGeometry& geometry = *draw->rawGeometry();
  traits.setLineWeight(AcDb::kLnWt018);
  const Adesk::UInt16 color = traits.color();
  traits.setColor(lineColor);
  const std::size_t n = points.size();

  // Outlines of fewer than four vertices get no hatch, just their edges.
  if (hatch && n >= 4) {
    AcDbHatch fill;
    VLT_ASSERT_STATUS(fill.setNormal(AcGeVector3d::kZAxis));
    VLT_ASSERT_STATUS(fill.setElevation(0.0));
    VLT_ASSERT_STATUS(fill.setPattern(AcDbHatch::kPreDefined, L"ANSI31"));
    VLT_ASSERT_STATUS(fill.setHatchStyle(AcDbHatch::kOuter));
    VLT_ASSERT_STATUS(fill.setPatternScale(0.1));
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    for (const ControlPoint& p : points) {
      vertices.append(p.m_pt);
      bulges.append(p.m_dBulge);
    }
    // The first vertex is repeated so that the hatch loop ends where it began.
    vertices.append(points.front().m_pt);
    bulges.append(points.front().m_dBulge);
    VLT_ASSERT_STATUS(fill.appendLoop(AcDbHatch::kExternal, vertices, bulges));
    // The pattern lines are computed from the loop and the pattern settings, so this has to follow
    // them and precede the draw.
    VLT_ASSERT_STATUS(fill.evaluateHatch());
    const AcDbObjectId layer = traits.layerId();
    VLT_ASSERT_STATUS(fill.setLayer(layer));
    geometry.draw(&fill);
    // Layer and marker are set again after the hatch, so that the edges below are drawn with them
    // whatever drawing the hatch did to the traits.
    traits.setLayer(layer);
    traits.setSelectionMarker(marker);
  }

  for (std::size_t i = 0; i < n; ++i) {
    const ControlPoint& from = points[i];
    // The remainder closes the outline: with four vertices, the edge from vertex 3 ends at vertex
    // 0.
    const AcGePoint2d& to = points[(i + 1) % n].m_pt;
    if (std::abs(from.m_dStaggeringLength) > GL_EPS) traits.setColor(kStaggeredColor);
    Adesk::Boolean aborted = Adesk::kFalse;
    if (std::abs(from.m_dBulge) < GL_EPS) {
      const AcGePoint3d segment[2] = {rewritePoint(from.m_pt), rewritePoint(to)};
      aborted = geometry.polyline(2, segment);
    } else {
      const AcGeCircArc2d arc(from.m_pt, to, from.m_dBulge, false);
      // Counter-clockwise from its start: a clockwise arc is drawn from its end.
      const AcGePoint2d start = arc.isClockWise() ? to : from.m_pt;
      // A bulge is the tangent of a quarter of the arc's angle: 1 gives 4 * atan(1) = pi, a half
      // circle, and 0.4142 a quarter circle. The sign can be dropped because the choice of start
      // above already accounts for the direction.
      const double sweep = 4.0 * std::atan(std::abs(from.m_dBulge));
      aborted = geometry.circularArc(rewritePoint(arc.center()), arc.radius(), AcGeVector3d::kZAxis,
                                     rewriteVector(start - arc.center()), sweep, kAcGiArcSimple);
    }
    if (areaStopped(aborted, dragging)) return true;
    // Resets the colour after a staggered edge, so that the next one does not inherit it.
    traits.setColor(lineColor);
  }
  traits.setColor(color);
  return false;
}

// Places one value as a label along an edge of the outline: choose the edge, turn the text
// readable, measure it, shift it clear of the labels in texts and add its own box there. Callers
// pass the same list for a whole plan, so the order of the calls decides which label keeps its
// place and which one moves.
bool VLT_CROLMAT_Area::drawErfAs(AcGiCommonDraw* draw, const std::vector<ControlPoint>& points, double erfAs,
                                 double twistAngle, double scale, std::vector<TextArea>& texts) {
  const std::size_t n = points.size();
  // A value of practically zero gets no label, and fewer than two points have no edge to carry
  // one.
  if (erfAs < GL_EPS || n < 2) return false;
  AcGiGeometry& geometry = *draw->rawGeometry();
  AcGeMatrix3d toWorld;
  geometry.getModelToWorldTransform(toWorld);

  // The label goes to the straight segment whose one-third point lies
  // lowest in the world; ties keep the earlier one.
  AcGePoint2d at = points[0].m_pt + (points[1].m_pt - points[0].m_pt) / 3.0;
  AcGeVector2d direction = points[1].m_pt - points[0].m_pt;
  for (std::size_t i = 0; i < n; ++i) {
    if (std::abs(points[i].m_dBulge) >= GL_EPS) continue;
    const AcGePoint2d& p = points[i].m_pt;
    const AcGePoint2d& q = points[(i + 1) % n].m_pt;
    // For an edge from (0,0) to (6,0) this is (2,0).
    const AcGePoint2d third = p + (q - p) / 3.0;
    // Comparing a difference instead of two positions makes the transform's translation
    // irrelevant; only its rotation and scale decide what is lower.
    AcGeVector3d down = rewriteVector(third - at);
    down.transformBy(toWorld);
    if (down.y < -GL_EPS) {
      at = third;
      direction = q - p;
    }
  }
  AcGeVector3d zAxis = AcGeVector3d::kZAxis;
  zAxis.transformBy(toWorld);
  // When the transform turns the plan's z axis downwards, the text gets the opposite normal, so
  // that it does not read mirrored.
  const AcGeVector3d normal = zAxis.z < 0.0 ? -AcGeVector3d::kZAxis : AcGeVector3d::kZAxis;
  AcGeVector3d worldDirection = rewriteVector(direction);
  worldDirection.transformBy(toWorld);
  const double angle = vlt_wmod(AcGeVector3d::kXAxis.angleTo(worldDirection, normal) + twistAngle);
  // The text is turned round when vlt_ang1 changes the size of the angle; the tolerance keeps
  // rounding from causing a turn.
  const bool flipped = std::abs(std::abs(angle) - std::abs(vlt_wmod(vlt_ang1(angle)))) > GL_EPS;
  if (flipped) direction = -direction;

  VLT_CROLMAT_Properties& settings = getProperties();
  AcDbDatabase* db = areaWorkingDb();
  // A reference into the per-drawing store, so that the text created on the next line stays there
  // for later labels.
  std::shared_ptr<AcDbMText>& label = labelTexts().get(db);
  if (label == nullptr) label = std::make_shared<AcDbMText>();
  char contents[64];
  // One decimal: 7.54 is shown as 7.5. The width measured below is that of this rounded text.
  std::snprintf(contents, sizeof contents, "%.1f", erfAs);
  const CString text(contents);
  // A text height setting of 2.5 at scale 0.02 gives 2.5 / 20 = 0.125 drawing units.
  const double h = settings.boundaryTextHeight() / (1000.0 * scale);
  // The text object still carries the values of the label before it, so each property a label
  // depends on is set anew.
  label->setContents(text.GetString());
  VLT_ASSERT_STATUS(label->setTextStyle(settings.boundaryTextStyle()));
  VLT_ASSERT_STATUS(label->setColorIndex(settings.definitionColor().colorIndex()));
  VLT_ASSERT_STATUS(label->setTextHeight(h));
  VLT_ASSERT_STATUS(label->setNormal(normal));

  // Measures the text in the label's own style and height; with another height the collision box
  // would not fit what is drawn.
  AcGiTextStyle style(db);
  VLT_ASSERT_STATUS(fromAcDbTextStyle(style, settings.boundaryTextStyle()));
  style.setTextSize(h);
  const AcGePoint2d size = style.extents(text.GetString(), Adesk::kFalse, -1, Adesk::kFalse);
  const double w = size.x;
  const double e = size.y;

  // Sideways past the labels already placed, always to the side chosen at
  // the first collision.
  double c = at.x;
  const double y0 = at.y;
  // The box is 1.4 text widths wide, which leaves a margin of 0.2 widths on either side, and it
  // lies along the plan's axes whatever the text's direction.
  TextArea box(c - 0.7 * w, c + 0.7 * w, y0 + h, y0 + h + e);
  int side = 0;
  // Each move passes one kept label for good; a label of no width could
  // not pass any, so the moves are bounded.
  std::size_t moves = 0;
  // With two labels kept, at most three moves are made; after that the label stays where it is,
  // even if it still overlaps.
  for (std::size_t k = 0; k < texts.size() && moves <= texts.size();) {
    if (!box.collidesWith(texts[k])) {
      ++k;
      continue;
    }
    // The centre c cancels out of the comparison, so the widths decide: a new box wider than the
    // kept one goes left, otherwise right. A width of 1.4 against 1.0 goes left.
    if (side == 0) side = (c + 0.7 * w - texts[k].m_dMaxX) > (c - 0.7 * w - texts[k].m_dMinX) ? -1 : 1;
    // Since the box reaches 0.7 w from its centre, 0.8 w leaves a gap of 0.1 w, which is needed
    // because touching boxes count as colliding. For w = 1 and a kept label ending at 5.4, the new
    // centre is 6.2 and the box starts at 5.5.
    c = side < 0 ? texts[k].m_dMinX - 0.8 * w : texts[k].m_dMaxX + 0.8 * w;
    box = TextArea(c - 0.7 * w, c + 0.7 * w, y0 + h, y0 + h + e);
    ++moves;
    // The scan starts over, as the new place may hit a label that the old one had cleared.
    k = 0;
  }
  texts.push_back(box);

  const AcGeVector3d textDirection(direction.x, direction.y, 0.0);
  VLT_ASSERT_STATUS(label->setDirection(textDirection));
  VLT_ASSERT_STATUS(label->setLayer(draw->subEntityTraits().layerId()));
  VLT_ASSERT_STATUS(label->setAttachment(AcDbMText::kMiddleCenter));
  // Perpendicular to the text within the plan. For a text along +x with normal +z this is +y, so
  // the label's middle sits one text height above the edge point; the unit length makes h the
  // exact distance.
  const AcGeVector3d up = normal.crossProduct(textDirection).normal(AcGeContext::gTol);
  VLT_ASSERT_STATUS(label->setLocation(AcGePoint3d(c, y0, 0.0) + h * up));
  geometry.draw(label.get());
  // Labels do not report an abort, so a caller's test on this result does not end the drawing.
  return false;
}

// Only the boundary contributes; an empty one leaves the extents as they were.
void VLT_CROLMAT_Area::getGeomExtents(AcDbExtents& extents, const AcGeMatrix3d& transform,
                                      const VLT_CROLMAT_PaperSpaceDefinition::Def&, double) const {
  const std::size_t n = m_vecOfBoundary.size();
  for (std::size_t i = 0; i < n; ++i) {
    const ControlPoint& from = m_vecOfBoundary[i];
    if (std::abs(from.m_dBulge) < GL_EPS) {
      // The start point is enough for a straight edge, because its end is the start of the next
      // edge and is added there or with that edge's arc box.
      extents.addPoint(transform * rewritePoint(from.m_pt));
      continue;
    }
    const AcGeCircArc2d arc(from.m_pt, m_vecOfBoundary[(i + 1) % n].m_pt, from.m_dBulge, false);
    AcGePoint2d low;
    AcGePoint2d high;
    arc.orthoBoundBlock().getMinMaxPoints(low, high);
    // All four corners are needed because the transform may rotate: a unit box turned by 45
    // degrees would have its low and high corners at the same x and lose its width.
    for (const AcGePoint2d& corner : {low, AcGePoint2d(high.x, low.y), high, AcGePoint2d(low.x, high.y)})
      extents.addPoint(transform * rewritePoint(corner));
  }
}

// The one definition of which vertices have grips and in what order. getGripPoints and
// moveGripPointsAt both go through it, so the index a grip gets when listed finds the same vertex
// when moved. Four boundary vertices and one kErfAs area with three points give 0 to 6.
template <class Visit>
void VLT_CROLMAT_Area::forEachGrip(Visit visit) const {
  for (ControlPoint& vertex : m_vecOfBoundary) visit(vertex.m_pt);
  for (ReinforcementArea& area : m_lstOfAreas) {
    // Sub-areas of other types have no grips and take up no index.
    if (area.m_eType != kErfAs) continue;
    for (ControlPoint& vertex : area.m_vecOfPoints) visit(vertex.m_pt);
  }
}

// The caller's count is carried on, not reset, so that grips of several parts can share one
// numbering.
void VLT_CROLMAT_Area::getGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&,
                                     const AcGeMatrix3d& transform, double, int& count) const {
  forEachGrip([&](const AcGePoint2d& p) {
    count += VLT_CROLMAT_Carpet::appendPointToArray(points, transform * rewritePoint(p));
  });
}

void VLT_CROLMAT_Area::moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset,
                                        const AcGeMatrix3d& transform, double, bool, int& count) {
  // The offset is transformed as a vector, so a translation in the transform does not shift the
  // vertices.
  AcGeVector3d moved = offset;
  moved.transformBy(transform);
  const AcGeVector2d planOffset = convertVector(moved);
  int k = 0;
  forEachGrip([&](AcGePoint2d& p) {
    // The indices run over the caller's whole numbering: if count is 10 on entry, index 13 is this
    // area's fourth vertex.
    if (indices.contains(count + k)) p += planOffset;
    ++k;
  });
  // Added only after the loop, because the test inside needs the starting value; grips that did
  // not move count as well, so that the next part starts at its own first index.
  count += k;
}
