// The definition's share of each plan kind, in the base pass (before the
// bars) and the top pass (after them): production plans show the belts and
// the start-of-carpet symbol; laying plans the outline, base line, roll
// arrow, roll symbol and name; check plans what laying plans show with the
// overlap limits and the belts where their layer can be seen (an
// automatically laid carpet only its outline and limits); overview plans
// the outline, base line, arrow and name. Each plan sets the traits it needs
// from the settings and sets them back; the extents of every plan kind that
// is on.
#include "db/dbextents.h"
#include "db/dbsymtb.h"
#include "db/dbviewport.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"
#include "vlt_assert/smartassert.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/properties.h"
#include "vltbase/gl.h"

#include <algorithm>
#include <cmath>

namespace {

using Def = VLT_CROLMAT_PaperSpaceDefinition::Def;

// Plans are worked out in two dimensions; z is 0 here, and any model transform is left to the
// geometry calls that take the point.
AcGePoint3d liftedPlanPoint(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); }

// The traits a plan changes, as they were on entry.
struct EntryTraits {
  // All four values are read in the initialiser, so the object has to be built before the plan's
  // first set call. Built later, it would keep the plan's own traits as those of the entry.
  explicit EntryTraits(AcGiSubEntityTraits& t)
      : traits(t), color(t.color()), lineWeight(t.lineWeight()), linetype(t.lineTypeId()), layer(t.layerId()) {}
  // For the ways out that break the drawing off: the layer goes back, while colour, weight and
  // linetype stay as the last step left them.
  void restoreLayer() const { traits.setLayer(layer); }
  // For a plan that ran to its end, so that the next plan in drawPlans starts from the caller's
  // traits. The fill type is not among them; a step that changes it has to put it back itself.
  void restore() const {
    traits.setLineType(linetype);
    traits.setLineWeight(lineWeight);
    traits.setColor(color);
    traits.setLayer(layer);
  }

  // A reference to the live traits, not a copy, so the object may not outlive the draw call it was
  // made in.
  AcGiSubEntityTraits& traits;
  Adesk::UInt16 color;
  AcDb::LineWeight lineWeight;
  AcDbObjectId linetype;
  AcDbObjectId layer;
};

Adesk::UInt16 indexOf(const AcCmColor& color) { return color.colorIndex(); }
// The int is taken as the enum's own value, so 25 becomes kLnWt025. Nothing is rounded to the
// nearest valid weight.
AcDb::LineWeight weightOf(int weight) { return static_cast<AcDb::LineWeight>(weight); }

// Whether the belt layer shows in the viewport drawn: the layer neither
// frozen nor off and plottable, and not frozen in the viewport (a context
// that is no viewport passes). A layer record that does not open hides
// the belts.
bool beltLayerShows(AcGiViewportDraw* draw, const AcDbObjectId& layerId) {
  AcDbLayerTableRecord* layer = nullptr;
  const Acad::ErrorStatus es = acdbOpenObject(layer, layerId, AcDb::kForRead);
  VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es));
  if (es != Acad::eOk || layer == nullptr) return false;
  const bool shows = !layer->isFrozen() && !layer->isOff() && layer->isPlottable();
  // The flags are copied into shows first because the record may not be touched after close().
  layer->close();
  if (!shows) return false;
  AcDbViewport* viewport = nullptr;
  if (acdbOpenObject(viewport, draw->viewportObjectId(), AcDb::kForRead) != Acad::eOk || viewport == nullptr) {
    return true;
  }
  AcDbObjectIdArray frozen;
  const Acad::ErrorStatus listed = viewport->getFrozenLayerList(frozen);
  VLT_ASSERT(listed == Acad::eOk)(static_cast<int>(listed));
  // Closed before the status is looked at, so that both ways on leave the viewport closed.
  viewport->close();
  // A list that cannot be read counts as no freeze and the belts are drawn, the opposite of the
  // choice made above for a layer record that does not open.
  if (listed != Acad::eOk) return true;
  for (int i = 0; i < frozen.length(); ++i) {
    if (frozen[i] == layerId) return false;
  }
  return true;
}

}  // namespace

// The same walk as worldDrawTop with top false. Steps guarded by !top run here and those guarded
// by top run there, so a whole plan needs both calls.
bool VLT_CROLMAT_CarpetDefinition::worldDraw(AcGiViewportDraw* draw, bool isDragging, double twistAngle,
                                             const Def& def, double viewportScale) {
  return drawPlans(draw, isDragging, twistAngle, def, viewportScale, false);
}

bool VLT_CROLMAT_CarpetDefinition::worldDrawTop(AcGiViewportDraw* draw, bool isDragging, double twistAngle,
                                                const Def& def, double viewportScale) {
  return drawPlans(draw, isDragging, twistAngle, def, viewportScale, true);
}

// The plan kinds do not exclude each other: with laying and check both at Yes, both are drawn, in
// that order. A true from one of them means the drawing was broken off; the remaining kinds are
// skipped and the true is passed on. The overview needs all three flags equal to No, so a flag
// holding neither value would draw no plan and also keep the overview out. Without a draw context
// the answer is false, which is not a break-off.
bool VLT_CROLMAT_CarpetDefinition::drawPlans(AcGiViewportDraw* draw, bool isDragging, double twistAngle,
                                             const Def& def, double viewportScale, bool top) {
  if (draw == nullptr) return false;
  if (def.productionPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes && worldDrawProductionPlan(draw, isDragging, twistAngle, def, viewportScale, top))
    return true;
  if (def.layingPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes && worldDrawLayingPlan(draw, isDragging, twistAngle, def, viewportScale, top)) return true;
  if (def.checkPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes && worldDrawCheckPlan(draw, isDragging, twistAngle, def, viewportScale, top)) return true;
  if (def.productionPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No && def.layingPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No && def.checkPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No &&
      worldDrawOverviewPlan(draw, isDragging, twistAngle, def, viewportScale, top)) {
    return true;
  }
  return false;
}

bool VLT_CROLMAT_CarpetDefinition::worldDrawProductionPlan(AcGiViewportDraw* draw, bool isDragging, double twistAngle,
                                                           const Def& def, double viewportScale, bool top) {
  VLT_CROLMAT_Properties& settings = getProperties();
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const EntryTraits entry(traits);
  traits.setLineType(settings.interconnectsLinetype());
  // Belts belong to the base pass and are left out while the carpet is dragged; the symbol below
  // depends on the pass alone.
  if (!top && !isDragging) {
    traits.setColor(indexOf(settings.interconnectsColor()));
    traits.setLineWeight(weightOf(settings.interconnectsLineWeight()));
    traits.setLayer(settings.interconnectsLayer());
    if (drawInterconnects(draw, twistAngle, def, viewportScale)) {
      entry.restoreLayer();
      return true;
    }
  }
  traits.setColor(indexOf(settings.boundaryColor()));
  traits.setLineWeight(weightOf(settings.boundaryLineWeight()));
  // The belts' linetype was set ahead of the branch, in both passes, so it has to be replaced
  // before the symbol is drawn.
  traits.setLineType(settings.boundaryLinetype());
  traits.setLayer(settings.boundaryLayer());
  if (top && drawStartOfCarpetSymbol(draw, twistAngle, viewportScale)) {
    entry.restoreLayer();
    return true;
  }
  entry.restore();
  return false;
}

bool VLT_CROLMAT_CarpetDefinition::worldDrawLayingPlan(AcGiViewportDraw* draw, bool isDragging, double twistAngle,
                                                       const Def& def, double viewportScale, bool top) {
  VLT_CROLMAT_Properties& settings = getProperties();
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const EntryTraits entry(traits);
  // Puts the layer back and yields the true that tells the caller to stop, so each step can leave
  // in one statement.
  const auto stop = [&] {
    entry.restoreLayer();
    return true;
  };
  traits.setLineWeight(weightOf(settings.boundaryLineWeight()));
  traits.setLayer(settings.boundaryLayer());
  if (!top && m_area.worldDraw(draw, isDragging, twistAngle, def, viewportScale)) return stop();
  if (drawMarks(draw, twistAngle, viewportScale, top, true)) return stop();
  entry.restore();
  return false;
}

// Shared by the laying and the check plan. It leaves its traits changed, so the caller must hold
// an EntryTraits and restore from it. The traits run through the same sequence in both passes and
// also with shown false, when nothing is drawn and the result is false.
bool VLT_CROLMAT_CarpetDefinition::drawMarks(AcGiViewportDraw* draw, double twistAngle, double viewportScale, bool top,
                                             bool shown) {
  VLT_CROLMAT_Properties& settings = getProperties();
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  traits.setColor(indexOf(settings.definitionColor()));
  traits.setLineWeight(weightOf(settings.definitionLineWeight()));
  traits.setLayer(settings.definitionTextLayer());
  // The base line is drawn in the linetype the caller left; the one for the arrow is set only
  // after it.
  if (!top && shown && drawBaseLine(draw)) return true;
  const AcGePoint2d b0 = getArrowBasePoint();
  traits.setLineType(settings.interconnectsLinetype());
  // The arrow has the carpet's length only while m_rollDirection is a unit vector: base (3, 0),
  // direction (0, 1) and length 12 put its tip at (3, 12).
  if (!top && shown && drawArrow(draw, b0, b0 + m_rollDirection * m_carpetLength)) return true;
  traits.setLineWeight(weightOf(settings.layingLineWeight()));
  traits.setColor(indexOf(settings.definitionTextColor()));
  // drawRollSymbol copies colour and layer from the traits into the block reference, so both must
  // be set by now.
  if (top && shown && drawRollSymbol(draw, b0, viewportScale)) return true;
  traits.setLayer(settings.definitionTextLayer());
  return top && shown && drawText(draw, twistAngle, viewportScale);
}

bool VLT_CROLMAT_CarpetDefinition::worldDrawCheckPlan(AcGiViewportDraw* draw, bool isDragging, double twistAngle,
                                                      const Def& def, double viewportScale, bool top) {
  VLT_CROLMAT_Properties& settings = getProperties();
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const EntryTraits entry(traits);
  const auto stop = [&] {
    entry.restoreLayer();
    return true;
  };
  traits.setLineWeight(weightOf(settings.boundaryLineWeight()));
  traits.setLayer(settings.boundaryLayer());
  if (!top && m_area.worldDraw(draw, isDragging, twistAngle, def, viewportScale)) return true;
  // What follows lies on the layer of the entry unless a step sets another.
  entry.restoreLayer();
  // Not the same as the parameter: isDragging decides whether limits and belts are drawn at all,
  // draggingNow whether a result of polyline may stop the plan.
  const bool draggingNow = draw->isDragging();
  traits.setColor(indexOf(settings.boundaryColor()));
  traits.setLineType(settings.boundaryLinetype());
  if (!top && !isDragging) {
    // x is measured from m_startPoint along the definition direction, and the line then runs the
    // carpet's length in the roll direction. With edges at 0 and 4 and overlaps of 0.1 the limits
    // lie at 0.1 and 3.9.
    const auto limit = [&](double x) {
      const AcGePoint2d from = m_startPoint + m_definitionDirection * x;
      const AcGePoint3d points[2] = {liftedPlanPoint(from), liftedPlanPoint(from + m_rollDirection * m_carpetLength)};
      return draw->geometry().polyline(2, points) && draggingNow;
    };
    // Without an overlap the limit would fall on the edge itself, so it is left out. The absolute
    // value lets a negative overlap through, which puts the limit on the other side of the edge.
    if (std::abs(m_leftOverlapLength) > GL_EPS && limit(m_leftEdge + m_leftOverlapLength)) return true;
    if (std::abs(m_rightOverlapLength) > GL_EPS && limit(m_rightEdge - m_rightOverlapLength)) return true;
  }
  traits.setColor(entry.color);
  // Also meant for the marks: drawMarks draws the base line before it sets a linetype of its own.
  traits.setLineType(settings.interconnectsLinetype());
  // isOwned() has to come first, as getCarpet() is asked only for a definition that belongs to a
  // carpet.
  if (!top && !isDragging && isOwned() && getCarpet()->hasBelts()) {
    traits.setColor(indexOf(settings.interconnectsColor()));
    traits.setLineWeight(weightOf(settings.interconnectsLineWeight()));
    const AcDbObjectId beltLayer = settings.interconnectsLayer();
    if (beltLayerShows(draw, beltLayer)) {
      traits.setLayer(beltLayer);
      if (drawInterconnects(draw, twistAngle, def, viewportScale)) return stop();
    }
  }
  // A definition without a carpet counts as not automatic and shows its marks.
  const bool automatic = isOwned() && getCarpet()->isAutomaticLaying();
  if (drawMarks(draw, twistAngle, viewportScale, top, !automatic)) return stop();
  entry.restore();
  return false;
}

bool VLT_CROLMAT_CarpetDefinition::worldDrawOverviewPlan(AcGiViewportDraw* draw, bool isDragging, double twistAngle,
                                                         const Def& def, double viewportScale, bool top) {
  VLT_CROLMAT_Properties& settings = getProperties();
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const EntryTraits entry(traits);
  traits.setLineWeight(weightOf(settings.boundaryLineWeight()));
  if (!top && m_area.worldDraw(draw, isDragging, twistAngle, def, viewportScale)) return true;
  traits.setColor(indexOf(settings.definitionColor()));
  traits.setLineWeight(weightOf(settings.definitionLineWeight()));
  traits.setLineType(settings.interconnectsLinetype());
  if (!top && drawBaseLine(draw)) return true;
  const AcGePoint2d b0 = getArrowBasePoint();
  if (!top && drawArrow(draw, b0, b0 + m_rollDirection * m_carpetLength)) return true;
  traits.setLineWeight(weightOf(settings.labelLineWeight()));
  traits.setColor(indexOf(settings.definitionTextColor()));
  if (top && drawText(draw, twistAngle, viewportScale)) return true;
  // This method sets no layer, so only linetype, weight and colour are put back.
  traits.setLineType(entry.linetype);
  traits.setLineWeight(entry.lineWeight);
  traits.setColor(entry.color);
  return false;
}

// Extents are only added to, so several plan kinds that are on yield their common room. The flags
// are tested as in drawPlans, and a change there has to be repeated here.
void VLT_CROLMAT_CarpetDefinition::getGeomExtents(AcDbExtents& extents, const AcGeMatrix3d& matrix, const Def& def,
                                                  double viewportScale) const {
  const auto belts = [&] {
    for (const VLT_CROLMAT_Interconnect& belt : m_interconnects) belt.getGeomExtents(extents, matrix, def, viewportScale);
  };
  const auto frame = [&](bool withBelts) {
    m_area.getGeomExtents(extents, matrix, def, viewportScale);
    if (withBelts) belts();
    baseLineGeomExt(extents, matrix);
    arrowGeomExt(extents, matrix);
  };
  if (def.productionPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes) {
    belts();
    startOfCarpetSymbolGeomExt(extents, matrix, viewportScale);
  }
  if (def.layingPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes) {
    frame(false);
    rollSymbolGeomExt(extents, matrix, viewportScale);
    textGeomExt(extents, matrix, viewportScale);
  }
  if (def.checkPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes) {
    // The belts count here whatever the state of their layer, since there is no viewport to ask.
    frame(true);
    rollSymbolGeomExt(extents, matrix, viewportScale);
    textGeomExt(extents, matrix, viewportScale);
  }
  if (def.productionPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No && def.layingPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No && def.checkPlan == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No) {
    frame(true);
    textGeomExt(extents, matrix, viewportScale);
  }
}
