// The axis in the host's drawing: dash-dot in the analysis system's axis
// colour (switches 0 and 270), its label in a circle at the start
// (switch 271), the auxiliary curve, grips through the editor application,
// and the snap points of the curve, the auxiliary curve and the placements.
#include "vlt_assert/report.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "vltaxisplace/axis.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/drawhelpers.h"
#include "vltgeometry/gripmanager.h"
#include "vltmodulekit/guard.h"

#include <algorithm>

namespace vlt {
namespace {

// Draws an axis and answers the host's requests for grips, snap points and exploded parts. World
// draw sets colour and linetype, draws the curve and the auxiliary curve, and its return value
// decides whether the viewport pass follows. That pass adds the label, which labelText composes
// and drawLabel places. Both passes take their switches and colours from a UseSystem opened for
// this axis and draw nothing without it.
constexpr unsigned kShowStructure = 0;
constexpr unsigned kShowAxes = 270;
constexpr unsigned kShowAxisLabels = 271;
constexpr unsigned kAxisColour = 251;
constexpr unsigned kLabelHeight = 4;
constexpr const wchar_t* LT_DASHDOT = L"STRICHPUNKT";
constexpr double kLinetypeScale = 0.1;
constexpr int kMiddleCentre = 5;

// Each byte becomes one wide character, with no code page conversion.
std::wstring widen(const std::string& s) { return std::wstring(s.begin(), s.end()); }

}  // namespace

// A secondary is labelled with its primary's name, a dot and its own letter: primary "12" and
// letter 'B' give "12.B". If the primary has no name the label is "?.B", and if it does not open,
// ".B". A primary shows its plain name.
std::wstring VLT_TRASAL_Axis::labelText() const {
  if (m_type == T_SECONDARY && m_secondary_axis_data) {
    std::wstring text;
    VLT_DOZTransactionManager tm(database());
    const auto* primary_axis = vltGetObject<VLT_TRASAL_Axis>(tm, m_secondary_axis_data->primaryAxisId, AcDb::kForRead);
    VLT_ASSERT(primary_axis);
    if (primary_axis != nullptr) {
      // The set starts with this axis, so the name lookup knows where it began. An axis stored as
      // its own primary skips the lookup and gets "?".
      std::set<const VLT_TRASAL_Axis*> visited{this};
      const auto name = primary_axis == this ? std::nullopt : primary_axis->primaryAxisNameVisiting(visited);
      text = name ? widen(*name) : L"?";
    }
    return text + L"." + static_cast<wchar_t>(m_secondary_axis_data->name);
  }
  VLT_ASSERT(m_primary_axis_data);
  return m_primary_axis_data ? widen(m_primary_axis_data->name) : L"?";
}

void VLT_TRASAL_Axis::drawLabel(vlt::AcadCommonDraw& draw, const vlt::settings::Settings& settings) const {
  draw.color(settings.getColour(kAxisColour));
  const AcGePoint3d p0 = startPoint();
  const AcGeVector3d d0 = getFirstDerivAtNormalizedDist(0.0);
  const std::wstring text = labelText();
  // Size and attachment are set before the text is measured, because the circle's radius comes
  // from the extents.
  draw.textSize(settings.getSize(kLabelHeight));
  draw.textAttachment(kMiddleCentre);
  const AcGePoint2d extents = draw.textExtents(text);
  // A plane axis uses the world Z direction; the others use the curve's normal, reversed.
  const AcGeVector3d n = m_geometryType == GT_PLANE ? AcGeVector3d::kZAxis : -VLT_BECurve::normal();
  // The factor leaves room for the corners of centred text: extents of 4 by 4 have a half diagonal
  // of about 2.83, and r is 3.
  const double r = 0.75 * std::max(extents.x, extents.y);
  // The centre lies back from the start, against the curve's direction. With d0 of length 1 the
  // circle just touches the start point.
  const AcGePoint3d pos = p0 - r * d0;
  draw.geometry().circle(pos, r, n);
  draw.text(pos, text, d0, n, extents);
}

Adesk::Boolean VLT_TRASAL_Axis::subWorldDraw(AcGiWorldDraw* mode) {
  return vlt::kit::shielded(Adesk::kTrue, [&]() -> Adesk::Boolean {
    assertReadEnabled();
    vlt::UseSystem system(this);
    VLT_ASSERT(system);
    if (!system || mode == nullptr) return Adesk::kTrue;
    const vlt::settings::Settings& settings = system->visSettings();
    // Both switches must be on. Returning kTrue tells the host that no viewport pass is needed, so
    // the label disappears along with the curve.
    if (!settings.isOn(kShowStructure) || !settings.isOn(kShowAxes)) return Adesk::kTrue;
    vlt::AcadWorldDraw wd(*mode, *this);
    // Colour and linetype are set before the base class draws, since they apply to the geometry
    // that follows.
    wd.color(settings.getColour(kAxisColour));
    AcDbObjectId ltId;
    // If the linetype is not found, this is reported and the axis is still drawn, without its
    // dash-dot pattern.
    if (vltg_getAnyLinetypeIdFromString(LT_DASHDOT, ltId, database()) != Acad::eOk) {
      VLT_REPORT("vltg_getAnyLinetypeIdFromString(LT_DASHDOT, ltId, database())");
    } else {
      mode->subEntityTraits().setLineType(ltId);
    }
    mode->subEntityTraits().setLineTypeScale(kLinetypeScale);
    // The label is drawn per viewport; the proxy graphics keep it through
    // the element's saving.
    if (VLT_BECurve::subWorldDraw(mode)) return Adesk::kTrue;
    // Reached only when the base class answered kFalse. The auxiliary curve takes the same colour
    // and linetype as the axis.
    if (!empty() && m_primary_axis_data && m_primary_axis_data->auxiliaryCurve.getCurve() != nullptr)
      m_primary_axis_data->auxiliaryCurve.worldDraw(mode);
    // kFalse asks the host to call subViewportDraw, which draws the label.
    return Adesk::kFalse;
  });
}

void VLT_TRASAL_Axis::subViewportDraw(AcGiViewportDraw* mode) {
  vlt::kit::shielded(0, [&] {
    assertReadEnabled();
    vlt::UseSystem system(this);
    VLT_ASSERT(system);
    if (!system || mode == nullptr) return 0;
    const vlt::settings::Settings& settings = system->visSettings();
    if (!settings.isOn(kShowAxes)) return 0;
    VLT_BECurve::subViewportDraw(mode);
    // The base class has already drawn its part, so this switch hides only the label. An empty
    // axis has no start point to place one at.
    if (!settings.isOn(kShowAxisLabels) || empty()) return 0;
    vlt::AcadViewportDraw vd(*mode, *this);
    drawLabel(vd, settings);
    return 0;
  });
}

Acad::ErrorStatus VLT_TRASAL_Axis::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                                    const int gripSize, const AcGeVector3d& curViewDir,
                                                    const int bitflags) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertReadEnabled();
    if (s_pe == nullptr) return Acad::eNotApplicable;
    // A general primary takes the base curve's grips, any other primary those of
    // triggerOnGetGrips, and a secondary neither. The grips of s_pe are added in all three cases.
    if (m_type == T_PRIMARY && m_geometryType == GT_GENERAL) {
      const Acad::ErrorStatus es = VLT_BECurve::subGetGripPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags);
      VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es));
    } else if (m_type == T_PRIMARY) {
      // This creator ends with its block, before the second one below starts on the same array.
      vlt::GripManager::ScopedCreator creator(objectId(), grips);
      triggerOnGetGrips(creator);
    }
    vlt::GripManager::ScopedCreator creator(objectId(), grips);
    s_pe->getGrips(const_cast<VLT_TRASAL_Axis*>(this), creator);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_TRASAL_Axis::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                     const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                     AcDbIntArray& geomIds) const {
  // Without an insertion matrix the request is the same as one with the identity matrix.
  return subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds,
                           AcGeMatrix3d::kIdentity);
}

Acad::ErrorStatus VLT_TRASAL_Axis::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                     const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                     AcDbIntArray& geomIds, const AcGeMatrix3d& insertionMat) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = vlt::geom::VLT_SegmentedCurve::subGetOsnapPoints(
        osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds, insertionMat);
    VLT_ASSERT(es == Acad::eOk);
    if (es != Acad::eOk) return es;
    // A secondary axis is done here, as only primary data holds an auxiliary curve and placements.
    if (!m_primary_axis_data) return Acad::eOk;
    if (!m_primary_axis_data->auxiliaryCurve.empty())
      m_primary_axis_data->auxiliaryCurve.getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform,
                                                         snapPoints, geomIds);
    // Leaves before a transaction is opened for nothing.
    if (m_primary_axis_data->placements.empty()) return Acad::eOk;
    VLT_DOZTransactionManager tm(database());
    for (const auto& [key, id] : m_primary_axis_data->placements) {
      const auto* ent = vltGetObject<AcDbEntity>(tm, id, AcDb::kForRead);
      VLT_ASSERT(ent);
      // A placement that does not open is skipped, so the remaining ones still offer their snap
      // points.
      if (ent == nullptr) continue;
      ent->getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
    }
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_TRASAL_Axis::subExplode(AcDbVoidPtrArray& entitySet) const {
  return vlt::kit::shielded(Acad::eOk, [&] {
    // The parts come from the segmented curve alone; label, auxiliary curve and placements add
    // nothing to entitySet.
    const Acad::ErrorStatus es = vlt::geom::VLT_SegmentedCurve::subExplode(entitySet);
    VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es));
    return Acad::eOk;
  });
}

}  // namespace vlt
