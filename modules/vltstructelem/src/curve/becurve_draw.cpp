// The structural line in the host's drawing: its segments, the end discs,
// the coordinate-system symbol and the segment arrows of area lines, its two
// end points as sub-entities, and highlighting.
#include "element/display.h"
#include "db/dbents.h"
#include "element/properties.h"
#include "ge/context.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/drawhelpers.h"
#include "vltmodulekit/guard.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/plugins/general.h"
#include "vlt_assert/smartassert.h"

namespace vlt::be {
namespace {

using namespace vlt::be::display;

// The arrows of area lines, in analysis-database lengths.
constexpr double kArrowLength = 0.2;

}  // namespace

// This plugin decides whether the line shows its own look: colour, line type, end discs,
// coordinate-system symbol and selectable end points. Without it the base geometry and the
// plugins' drawing remain.
bool VLT_BECurve::hasGeneralPlugin() const { return findPlugin<BEPlugin_General>() != nullptr; }

// The switch puts one colour from the settings on the lines; otherwise the element's own colour is
// used.
void VLT_BECurve::setElementColour(vlt::AcadCommonDraw& draw, const vlt::settings::Settings& settings) const {
  if (settings.isOn(kLineColourSwitch)) {
    draw.color(settings.getColour(kLineColour));
  } else {
    draw.subEntityTraits().setTrueColor(entityColor());
  }
}

// There are two independent ways to a symbol. The general one needs both switches and a non-empty
// line that is no longer new; the other needs its switch and a highlighted line.
bool VLT_BECurve::isDisplayCS() const {
  vlt::UseSystem system(this);
  if (!system) return false;
  const vlt::settings::Settings& settings = system->visSettings();
  if (settings.isOn(kShowAllSystems) && settings.isOn(kShowLineSystems) && !isNewObject() && !empty()) return true;
  return settings.isOn(kShowHighlightedSystems) && isHighlightedElement(*this);
}

// For the host, kTrue means the drawing is complete and kFalse asks for subViewportDraw in each
// viewport. Hidden lines therefore return kTrue, and so does the fallback for an exception, while
// a normal pass ends in kFalse.
Adesk::Boolean VLT_BECurve::subWorldDraw(AcGiWorldDraw* mode) {
  return vlt::kit::shielded(Adesk::kTrue, [&]() -> Adesk::Boolean {
    vlt::UseSystem system(this);
    if (!system) return Adesk::kTrue;
    const vlt::settings::Settings& settings = system->visSettings();
    if (settings.isOff(kShowStructure)) return Adesk::kTrue;
    const bool general = hasGeneralPlugin();
    if (general && settings.isOff(kShowElementLines)) return Adesk::kTrue;
    VLT_ASSERT(mode);
    if (mode == nullptr) return Adesk::kTrue;
    vlt::AcadWorldDraw wd(*mode, *this);
    triggerOnPreWorldDraw(*mode);
    // Traits act on what is drawn after them, so the colour has to be set before the base
    // geometry.
    if (general) setElementColour(wd, settings);
    if (drawBaseGeometry()) {
      if (general) {
        AcDbObjectId linetype;
        // Enabled and disabled lines differ by their line type. When the name is not found the
        // current line type simply stays.
        if (vltg_getAnyLinetypeIdFromString(isEnabled() ? L"AUSGEZOGEN" : L"STRICHLINIE", linetype, database()) == Acad::eOk)
          mode->subEntityTraits().setLineType(linetype);
      }
      // A kTrue from the base class ends the drawing here, without plugin graphics, arrows or
      // symbol.
      if (VLT_BESegmentedCurve::subWorldDraw(mode)) return Adesk::kTrue;
    }
    mode->subEntityTraits().setLineWeight(lineWeight());
    triggerOnWorldDraw(wd, *system);
    if (m_refMode == REF_AREA) drawAreaArrows(wd, *system);
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    double size = 0.0;
    if (general && isDisplayCS() && getCSParameter(origin, x, y, z, size)) {
      // Set right before the symbol, so that picking it can be told from picking the line.
      mode->subEntityTraits().setSelectionMarker(s_coordinateSystemGsMarker);
      if (vlt::drawCoordinateSystem(wd, origin, x, y, z, size)) return Adesk::kTrue;
    }
    return Adesk::kFalse;
  });
}

// Draws one arrow for each segment at the segment's middle, square to the segment and pointing to
// the side of the area's centre. Nothing is drawn when the area or its centre cannot be had.
void VLT_BECurve::drawAreaArrows(vlt::AcadWorldDraw& wd, vlt::System& system) const {
  VLT_DOZTransactionManager tm(referenceDatabase());
  const VLT_BEArea* area = acquireArea();
  if (area == nullptr) return;
  const auto [hasCentre, centre] = area->_getCenter();
  if (!hasCentre) return;
  // The constant is an analysis-database length, so it is scaled to the drawing: if fromAdb(1.0)
  // gives 1000, the arrow is 200 long.
  const double length = kArrowLength * system.converter().fromAdb(1.0);
  for (unsigned i = 0; i < getSegmentCount(); ++i) {
    const vlt::geom::VLT_GeomCurve* segment = getSegmentAt(i);
    double startParam = 0.0;
    double endParam = 0.0;
    double startDist = 0.0;
    double endDist = 0.0;
    AcGePoint3d base;
    AcGeVector3d t;
    // A failed query skips this segment only; the others still get their arrows.
    if (segment->getStartParam(startParam) != Acad::eOk || segment->getEndParam(endParam) != Acad::eOk ||
        segment->getDistAtParam(startParam, startDist) != Acad::eOk ||
        segment->getDistAtParam(endParam, endDist) != Acad::eOk ||
        segment->getPointAtDist(startDist + 0.5 * (endDist - startDist), base) != Acad::eOk ||
        segment->getFirstDeriv(startParam, t) != Acad::eOk)
      continue;
    const AcGeTol& tol = AcGeContext::gTol;
    // Despite its name this vector runs from the centre out to the segment; the double cross
    // product below turns it round.
    const AcGeVector3d toCentre = (base - centre).normalize(tol);
    // For a straight segment with base (2,0,0), centre (0,0,0) and t (0,1,0), the inner product is
    // (0,0,-1) and the outer one (-1,0,0), which points back to the centre.
    const AcGeVector3d direction = t.crossProduct(t.crossProduct(toCentre).normalize(tol)).normalize(tol);
    vlt::drawArrow(wd, base, direction, length);
  }
}

// Holds what depends on the view: end discs turned to the viewer and the texts of the symbol.
void VLT_BECurve::subViewportDraw(AcGiViewportDraw* mode) {
  vlt::kit::shieldedVoid([&] {
    vlt::UseSystem system(this);
    if (!system || mode == nullptr) return;
    const vlt::settings::Settings& settings = system->visSettings();
    // The visibility switches are tested again here, and an empty line has no end points to put
    // discs on.
    if (settings.isOff(kShowStructure) || empty()) return;
    const bool general = hasGeneralPlugin();
    if (general && settings.isOff(kShowElementLines)) return;
    vlt::AcadViewportDraw vd(*mode, *this);
    if (general) {
      setElementColour(vd, settings);
      if (settings.isOn(kEndDiscs)) {
        mode->subEntityTraits().setFillType(kAcGiFillAlways);
        // The radius is 0.3 of the set size, so a size of 10 gives 3.
        const double r = 0.3 * settings.getSize(kDiscSize);
        // Each disc gets its own marker, which subGetSubentPathsAtGsMarker turns into a vertex
        // when the disc is picked.
        mode->subEntityTraits().setSelectionMarker(s_startPointGsMarker);
        mode->geometry().circle(startPoint(), r, vd.viewDir());
        mode->subEntityTraits().setSelectionMarker(s_endPointGsMarker);
        mode->geometry().circle(endPoint(), r, vd.viewDir());
      }
      AcGePoint3d origin;
      AcGeVector3d x, y, z;
      double size = 0.0;
      if (isDisplayCS() && getCSParameter(origin, x, y, z, size)) {
        // Shares the marker of the symbol from subWorldDraw, so axes and texts are picked as one.
        mode->subEntityTraits().setSelectionMarker(s_coordinateSystemGsMarker);
        vlt::drawCoordinateSystemText(vd, origin, x, y, z, size, 0.2 * size);
      }
    }
    // Runs for lines without the general plugin too, after the line's own discs and texts.
    triggerOnPreViewportDraw(*mode);
    triggerOnViewportDraw(vd, *system);
  });
}

// Turns a picked end disc into a vertex path. The marker itself serves as the vertex index, which
// lets subGetGsMarkersAtSubentPath go back without a table.
Acad::ErrorStatus VLT_BECurve::subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                           const AcGePoint3d&, const AcGeMatrix3d&, int& numPaths,
                                                           AcDbFullSubentPath*& subentPaths, int numInserts,
                                                           AcDbObjectId* entAndInsertStack) const {
  assertReadEnabled();
  // Cleared first, so that each error return leaves the caller with no paths.
  numPaths = 0;
  subentPaths = nullptr;
  if (!hasGeneralPlugin()) return Acad::eNotApplicable;
  if (type != AcDb::kVertexSubentType) return Acad::eWrongSubentityType;
  if (gsMark != s_startPointGsMarker && gsMark != s_endPointGsMarker) return Acad::eInvalidInput;
  AcDbObjectIdArray ids;
  if (entAndInsertStack != nullptr && numInserts > 0) {
    for (int i = 0; i < numInserts; ++i) ids.append(entAndInsertStack[i]);
  } else {
    ids.append(objectId());
  }
  // Allocated as an array that passes to the caller, who has to release it with delete[].
  subentPaths = new AcDbFullSubentPath[1];
  subentPaths[0] = AcDbFullSubentPath(ids, AcDbSubentId(AcDb::kVertexSubentType, gsMark));
  numPaths = 1;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_BECurve::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& subPath,
                                                           AcArray<Adesk::GsMarker>& gsMarkers) const {
  assertReadEnabled();
  if (!hasGeneralPlugin()) return Acad::eNotApplicable;
  const AcDbSubentId& subent = subPath.subentId();
  if (subent.type() != AcDb::kVertexSubentType) return Acad::eWrongSubentityType;
  if (subent.index() != s_startPointGsMarker && subent.index() != s_endPointGsMarker) {
    VLT_ASSERT(0);
    return Acad::eInvalidSubentIndex;
  }
  // Appended without clearing the array, so entries already in it stay.
  gsMarkers.append(subent.index());
  return Acad::eOk;
}

// Makes a new point at the start or end of the line; it is not in a database and belongs to the
// caller. Ids other than the two end vertices assert and give null.
AcDbEntity* VLT_BECurve::subSubentPtr(const AcDbFullSubentPath& id) const {
  if (ms_protExt == nullptr || !hasGeneralPlugin()) return nullptr;
  const AcDbSubentId& subent = id.subentId();
  if (subent.type() == AcDb::kVertexSubentType && subent.index() == s_startPointGsMarker)
    return new AcDbPoint(startPoint());
  if (subent.type() == AcDb::kVertexSubentType && subent.index() == s_endPointGsMarker)
    return new AcDbPoint(endPoint());
  VLT_ASSERT(0);
  return nullptr;
}

Acad::ErrorStatus VLT_BECurve::subHighlight(const AcDbFullSubentPath& subId, const Adesk::Boolean highlightAll) const {
  // The highlight is noted as a property only when the object is already open for write, which
  // also makes the const_cast workable; the base class highlights in either case.
  if (isWriteEnabled())
    const_cast<VLT_BECurve*>(this)->setProperties().set(kHighlightedProperty, true);
  return VLT_BESegmentedCurve::subHighlight(subId, highlightAll);
}

Acad::ErrorStatus VLT_BECurve::subUnhighlight(const AcDbFullSubentPath& subId,
                                              const Adesk::Boolean highlightAll) const {
  // The property is erased rather than set to false, so an unhighlighted line carries no entry.
  if (isWriteEnabled()) const_cast<VLT_BECurve*>(this)->setProperties().erase(kHighlightedProperty);
  return VLT_BESegmentedCurve::subUnhighlight(subId, highlightAll);
}

}  // namespace vlt::be
