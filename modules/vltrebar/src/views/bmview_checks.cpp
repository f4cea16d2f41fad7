// The bar-mark view's invariant check, its layer change (passed on to its
// bar mark), whether it shows the true thickness of its bar, and the scale
// that decision is made at.
#include "vltrebar/bmview.h"

#include "db/dbapserv.h"
#include "gi/gidraw.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/docdata.h"
#include "vltbase/setupaccess.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/viewportscale.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/rcstyle.h"

#include <cmath>

namespace {

constexpr double GL_EPS = 2.220446e-10;
enum : unsigned int { X = 0, Y = 1, Z = 2 };
// One flag for all views, handed to the scope object in check, which decides from it whether the
// body runs.
bool g_bmViewCheckRunning = false;

// The drawing scale the last outline decision of a drawing was made at.
VLT_CDocData<double>& lastScales() {
  static VLT_CDocData<double> scales(1.0);
  return scales;
}

}  // namespace

// Takes the viewport from the draw object if it is one of a viewport, otherwise the current one. A
// viewport scale of 20 gives 1000 / 20 = 50. The result is 1 in every case, so callers need only
// look at scale.
int getScale(const AcGiCommonDraw* draw, double& scale) {
  AcDbObjectId viewport;
  if (const auto* viewportDraw = AcGiViewportDraw::cast(draw)) {
    viewport = viewportDraw->viewportObjectId();
  } else {
    viewport = vltGetCurViewportObjectIdDBX();
  }
  // The value -1 marks that no scale was found. A missing viewport, a viewport scale of 0 and a
  // negative one thus all end at the drawing scale from the setup.
  scale = -1.0;
  if (!viewport.isNull()) {
    const double viewportScale = vltGetViewportScale(draw);
    if (viewportScale != 0.0) scale = 1000.0 / viewportScale;
  }
  if (viewport.isNull() || scale < 0.0) scale = vlt_getDwgScaleFromSetup(nullptr);
  return 1;
}

void VLT_CRcBMView::check() const {
  vlt::rebar::CheckScope scope(g_bmViewCheckRunning);
  if (!scope.run()) return;
  VLT_ASSERT(isClosed() == Adesk::kFalse);
  VLT_ASSERT(m_ViewType == kUndefined || m_ViewType == kOrig_BM || m_ViewType == kCopy_BM || m_ViewType == kFormwork_BM || m_ViewType == kVE_BM || m_ViewType == kSoC_BM || m_ViewType == kVE_BMSoC);
  VLT_ASSERT(m_IsMirrored==Adesk::kTrue || m_IsMirrored==Adesk::kFalse);
  // The small margin lets a factor of zero pass, and one that rounding has pushed slightly below
  // it.
  VLT_ASSERT(m_rScaleFactor > -GL_EPS);
  VLT_ASSERT(m_SMMBView == VLT_CNBEnums::kPosTypeSize || m_SMMBView == VLT_CNBEnums::kPosType || m_SMMBView == VLT_CNBEnums::kOnlyPos);
  for (int i = 0; i < 2; ++i) {
    VLT_ASSERT(m_BendingSymbol[i] == kNoSymbol || m_BendingSymbol[i] == kUpBending || m_BendingSymbol[i] == kDownBending || m_BendingSymbol[i] == kRightDown || m_BendingSymbol[i] == kLeftDown || m_BendingSymbol[i] == kFilledCircle);
  }
  VLT_ASSERT(m_Capped[0] >= 0. || m_Capped[1] >= 0.);
  VLT_ASSERT(m_WdOutLine == TRUE || m_WdOutLine == FALSE);
  VLT_ASSERT(m_WdNoOutLine == TRUE || m_WdNoOutLine == FALSE);
  // The view can force the outline or forbid it, but not both; with neither set, the style and the
  // scale decide in isToDrawOutline.
  VLT_ASSERT(!(m_WdOutLine == TRUE && m_WdNoOutLine == TRUE));
  VLT_ASSERT(m_bE1ViewToggled == Adesk::kTrue || m_bE1ViewToggled == Adesk::kFalse);
  VLT_ASSERT(m_bShowAddition == Adesk::kTrue || m_bShowAddition == Adesk::kFalse);
  VLT_ASSERT(m_CreateVersion >= 0);
  // A new object may not have its bar mark and geometry in place yet, so the tests that depend on
  // them wait until it is no longer new.
  if (!isNewObject()) {
    const VLT_CBarMark* pBarMark = getBarMark();
    if (pBarMark != nullptr &&
        (pBarMark->getShape() == VLT_CNBEnums::kD3 || pBarMark->getShape() == VLT_CNBEnums::kD3a) &&
        getExInFwReestablish() != 0) {
      VLT_ASSERT(!isClosed());
      const unsigned int num = numVerts();
      VLT_ASSERT(num <= 6+getNrOfHooks());
      // Arcs are counted only when all vertices are present, 6 plus one for each hook, so 8 with
      // two hooks. A complete D3 has no arc and a complete D3a exactly one; a polyline with fewer
      // vertices may still be under construction and passes.
      if (num == 6 + getNrOfHooks()) {
        VLT_CNrMGP arcs;
        const int nrOfArcs = getArcVertices(arcs);
        VLT_ASSERT((nrOfArcs == 0 && pBarMark->getShape() == VLT_CNBEnums::kD3) || (nrOfArcs == 1 && pBarMark->getShape() == VLT_CNBEnums::kD3a));
      }
    }
    // The end points are asked for only when the view is in a database and is not being
    // re-established, because until then it may have no usable geometry.
    if (!objectId().isNull() && getExInFwReestablish() == 0) {
      AcGePoint3d point;
      VLT_ASSERT_STATUS(getStartPoint(point));
      VLT_ASSERT_STATUS(getEndPoint(point));
    }
    VLT_ASSERT(m_WdNoBlock == TRUE || m_WdNoBlock == FALSE);
    VLT_ASSERT(m_WdOutLine == TRUE || m_WdOutLine == FALSE);
    VLT_ASSERT(m_WdOnlyTextBlock == TRUE || m_WdOnlyTextBlock == FALSE);
    if (isVEBar() && !objectId().isNull() && pBarMark != nullptr) {
      VLT_ASSERT(pBarMark->getNrOfViews() <= 2);
    }
    for (std::size_t j = 0; j < m_VecDimValues.size(); ++j) {
      // The limit catches wildly wrong coordinates, and a NaN as well, since a comparison with NaN
      // is false.
      VLT_ASSERT(fabs (m_VecDimValues[j].m_PosLegDim[X]) < 10000000. && fabs (m_VecDimValues[j].m_PosLegDim[Y]) < 10000000. && fabs (m_VecDimValues[j].m_PosLegDim[Z]) < 10000000.);
      VLT_ASSERT(m_VecDimValues[j].m_ShowDim == Adesk::kTrue || m_VecDimValues[j].m_ShowDim == Adesk::kFalse);
    }
  }
  VLT_CViewObject::check();
}

// The bar mark changes first and the view after it, both while the transaction manager lives. A
// failure at the mark goes to the assertion only; the returned status is that of the view itself.
Acad::ErrorStatus VLT_CRcBMView::setLayer(const ACHAR* newVal, Adesk::Boolean doSubents, bool allowHiddenLayer) {
  VLT_DOZTransactionManager manager(acdbHostApplicationServices()->workingDatabase());
  if (VLT_CBarMark* mark = getBarMarkNc()) {
    VLT_ASSERT_STATUS(mark->setLayer(newVal, doSubents, allowHiddenLayer));
  }
  return AcDbPolyline::setLayer(newVal, doSubents, allowHiddenLayer);
}

// Follows the same order as the overload that takes a name; keep the two in step.
Acad::ErrorStatus VLT_CRcBMView::setLayer(AcDbObjectId newVal, Adesk::Boolean doSubents, bool allowHiddenLayer) {
  VLT_DOZTransactionManager manager(acdbHostApplicationServices()->workingDatabase());
  if (VLT_CBarMark* mark = getBarMarkNc()) {
    VLT_ASSERT_STATUS(mark->setLayer(newVal, doSubents, allowHiddenLayer));
  }
  return AcDbPolyline::setLayer(newVal, doSubents, allowHiddenLayer);
}

// Goes from hard exclusions to the style's choice. A forbidden outline, a 3D bar, a view with a
// bar set, a missing bar mark and a schematic display rule it out before any scale is looked up,
// so those cases leave the stored scale as it was.
VLT_CNBEnums::ExtractDisplay VLT_CRcBMView::isToDrawOutline(AcGiCommonDraw* draw, int flag) const {
  if (m_WdNoOutLine != 0 || isA3DBar() != 0 || !m_SetOfBarId.isNull()) return VLT_CNBEnums::kNoOutline;
  if (getBarMark() == nullptr || isToDrawSchematic()) return VLT_CNBEnums::kNoOutline;
  // Only these two view types are tested for a grid; other views go on to the scale even if they
  // have one.
  if ((m_ViewType == kOrig_BM || m_ViewType == kSoC_BM) && VLT_CBMGrid::getBMGrid(this) != nullptr)
    return VLT_CNBEnums::kNoOutline;
  // A reference to the drawing's stored value: with flag 0 it is refreshed from draw, with another
  // flag the last decision's scale is used again. A caller without a suitable draw object thus
  // gets an answer that agrees with what was last displayed.
  double& scale = lastScales().get();
  if (flag == 0) getScale(draw, scale);
  const VLT_CRcStyle* style = getRcStyle();
  if (style == nullptr) return VLT_CNBEnums::kNoOutline;
  // The small amount taken off lets a scale pass that is above the style's limit only by rounding.
  // With a limit of 25 and correction 1, a scale of 25.001 still gives the outline and 25.01 does
  // not.
  if (style->getAlways() != 0 || scale / m_nmCorrection - 0.0011920929 <= style->getFromScale())
    return VLT_CNBEnums::kOutline;
  return style->getSimpleReal() != 0 ? VLT_CNBEnums::kSimpleRealPoly : VLT_CNBEnums::kNoOutline;
}
