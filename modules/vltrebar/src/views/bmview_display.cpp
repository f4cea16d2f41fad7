// The bar-mark view shown and edited: the viewport drawing, the order of
// everything the view draws (its bar with the dimensions, bar-end labels
// and symbols, its text or label block, the redrawn additions, its end
// markers and bending symbols), the conditions under which it draws nothing
// or goes onto the drawing's erase list, the visibility test of incomplete
// viewport drawing, the editing handed to the editor application's view
// extension and the geometric services of its grips.
#include "vltrebar/bmview.h"

#include "db/dbdatabase.h"
#include "ge/context.h"
#include "ge/polyline3d.h"
#include "gi/gicontext.h"
#include "gi/gidraw.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/commondraw.h"
#include "vltbase/doclock.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gidraw.h"
#include "vltbase/gripappdata.h"
#include "vltbase/hostservices.h"
#include "vltbase/polygeom.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/utilities.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barendadddraw.h"
#include "vltrebar/barmark.h"
#include "vltrebar/barmark2arx.h"
#include "vltrebar/bendingshapes.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/meshbarbase.h"
#include "vltrebar/meshblock.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshgeometry.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/modulehelpers.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/viewobject2arx.h"
#include "views/drawnparts.h"
#include "constants.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

using vlt::rebar::constants::kPi;
using vlt::rebar::constants::kTolerance7Digits;

// The flag set for the scope of the drawing, cleared on every exit.
class BmviewDisplayFlagScope {
 public:
  explicit BmviewDisplayFlagScope(int& flag) : m_flag(flag) { m_flag = 1; }
  ~BmviewDisplayFlagScope() { m_flag = 0; }
  BmviewDisplayFlagScope(const BmviewDisplayFlagScope&) = delete;
  BmviewDisplayFlagScope& operator=(const BmviewDisplayFlagScope&) = delete;

 private:
  int& m_flag;
};

// The scale factor drawn with for one drawing (1.0 for a view of scale 0
// drawn without text block and dimensions), set back on every exit, an
// exception included, so that no temporary value is ever saved.
class ScaleScope {
 public:
  ScaleScope(double& factor, bool temporary) : m_factor(factor), m_saved(factor), m_changed(temporary) {
    if (m_changed) m_factor = 1.0;
  }
  ~ScaleScope() {
    if (m_changed) m_factor = m_saved;
  }
  ScaleScope(const ScaleScope&) = delete;
  ScaleScope& operator=(const ScaleScope&) = delete;

 private:
  double& m_factor;
  double m_saved;
  bool m_changed;
};

bool dragging(const AcGiCommonDraw* draw) { return draw != nullptr && draw->isDragging(); }
bool bmviewDisplayStandardDisplay(const AcGiCommonDraw* draw) {
  return draw != nullptr && draw->regenType() == kAcGiStandardDisplay;
}
bool plotting(AcGiCommonDraw* draw) {
  return draw != nullptr && draw->context() != nullptr && draw->context()->isPlotGeneration();
}

bool isMainCopyOrStage(VLT_CViewObject::ViewType type) {
  return type == VLT_CViewObject::kOrig_BM || type == VLT_CViewObject::kCopy_BM ||
         type == VLT_CViewObject::kSoC_BM;
}

// The angle from the arbitrary X axis of `normal` to `v` about `normal`.
double bmviewDisplayAngleAbout(const AcGeVector3d& v, const AcGeVector3d& normal) {
  return vlt_GetArbitraryXAxis(normal).angleTo(v, normal);
}

}  // namespace

// Drawing.

void VLT_CRcBMView::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    VLT_DOZTransactionManager transactions(database());
    VLT_CDrawScaler scaler(draw);
    BmviewDisplayFlagScope active(m_WorldDrawActive);
    commonDraw(draw);
  });
}

int VLT_CRcBMView::commonDraw(AcGiCommonDraw* draw) {
  // 1. Suppressed drawing and layout export.
  if (VLT_CViewObject2ARX* app = getProtExt(); app != nullptr && app->isDrawSuppressed()) return 0;
  if (getExportLayoutIsActive()) return 0;
  // 2. Without a drawable bar mark the view goes.
  const VLT_CBarMark* mark = getBarMark();
  const bool drawable = mark != nullptr && !mark->isErased() && mark->getNrOfViews() != 0 &&
                        !(m_ViewType == kFormwork_BM && m_rScaleFactor < kTolerance7Digits);
  if (!drawable) {
    putOnEraseList();
    return 0;
  }
  const vlt::rebar::DrawnViewScope drawn(*this, mark);
  // 3. and 4. Outside the viewport, or a stirrup whose label is not shown.
  if (isVisibleInVP(draw, mark) == 0) return 0;
  const bool stirrup = mark->isAStirrup();
  if (stirrup) {
    const std::set<CString>& shown = VLT_CAcMeshField::getStaticVisibleLabels();
    if (!shown.empty() && shown.count(getLabel()) == 0) return 0;
  }
  // 5. The view object's common part.
  if (commonDrawBase(draw) == 0) return 0;
  // 6. The style and the line of the view type.
  const VLT_CMeshStyle* meshStyle = stirrup ? getInitialMeshStyleObj() : nullptr;
  const VLT_CRcStyle* rcStyle = stirrup ? nullptr : getInitialRcStyleObj();
  if (meshStyle == nullptr && rcStyle == nullptr) return 0;
  vlt_SetLine4ViewType(rcStyle, meshStyle, draw, this, static_cast<unsigned int>(m_ViewType));
  // 7. and 8. Regeneration, and extracts that are not plotted.
  const CString command = vltGetCurrentCmd();
  const bool regenerating = command == L"REGEN" || command == L"LAYOUT_CONTROL";
  if (const VLT_CRcParam* params = VLT_CRcParam::instance(database());
      params != nullptr && params->getNoExtractPlot() != 0 && isMainCopyOrStage(m_ViewType) && plotting(draw))
    return 0;
  // 9. The document stays locked to the end.
  VLT_CSimpleDocLockDBX lock(database());
  const bool inGrid = VLT_CBMGrid::getBMGrid(this) != nullptr;
  AcDbPolyline bar;
  {
    // 10. to 13. The bar at the scale drawn with.
    ScaleScope scale(m_rScaleFactor, m_rScaleFactor < kTolerance7Digits && m_WdNoBlock != 0 && m_WdNoDim != 0);
    if (m_WdOnlyTextBlock == 0 && m_rScaleFactor > kTolerance7Digits)
      drawBarWithDims(draw, *mark, rcStyle, meshStyle, regenerating, inGrid, bar);
  }
  // 14. The text block, or the label block of a stirrup.
  if (m_ViewType != kFormwork_BM && m_WdNoBlock == 0) {
    if (stirrup) {
      const AcGePoint3d at = getPtInsert() + getBMViewData(draw).getVecToBlock();
      drawMeshBlock(draw, AcGeVector3d(1.0, 0.0, 0.0), at, nullptr, this, stirrupLabelCount(), m_SMMBView,
                    getAngle4TextBlock(), getTextBlockVecsNc(draw), nullptr, 0);
    } else {
      AcDbPolyline frame;
      drawBlock(draw, frame);
    }
  }
  // 15. The additions, outside the base module's own viewport drawing.
  if (draw != nullptr && VLT_CGiViewportDraw::cast(draw) == nullptr && bmviewDisplayStandardDisplay(draw) &&
      !regenerating)
    redrawAdditions();
  // 16. End markers and bending symbols.
  if (m_WdOutLine == 0 && m_WdOnlyTextBlock == 0 && m_rScaleFactor > kTolerance7Digits) {
    const bool markersInGrid = inGrid && (m_ViewType == kOrig_BM || m_ViewType == kSoC_BM);
    for (int end = 0; end < 2; ++end)
      if (m_EndMarker.getEntry(end) != 0 && isA3DBar() == 0 && !markersInGrid) cDrawEndMarker(draw, end, bar);
    cDrawBendingSymbols(draw);
  }
  return 1;
}

void VLT_CRcBMView::drawBarWithDims(AcGiCommonDraw* draw, const VLT_CBarMark& mark, const VLT_CRcStyle* rcStyle,
                                    const VLT_CMeshStyle* meshStyle, bool regenerating, bool inGrid,
                                    AcDbPolyline& bar) {
  std::vector<AcGePoint3d> points;
  const VLT_CNBEnums::ExtractDisplay display = isToDrawOutline(draw, 0);
  // The editor application hears of a main view being drawn.
  if (!dragging(draw) && bmviewDisplayStandardDisplay(draw) && m_WdNoBlock == 0 && !regenerating &&
      m_ViewType == kOrig_BM && VLT_CAcMeshField::getProtExt() != nullptr &&
      !VLT_DOZTransactionManager::getUndoRedoActive())
    if (VLT_CBarMark2ARX* app = VLT_CBarMark::getProtExt()) app->origViewDrawn(&mark);
  const bool dims = !isE1ViewToggled() && !(m_WdNoBlock != 0 && m_WdNoDim != 0) && isMainCopyOrStage(m_ViewType);
  AcGePolyline3d bar3d = get3DBarData();
  std::optional<VLT_CBarEndAddDraw> barEnds;
  if (m_ViewType == kFormwork_BM && getExInFwReestablish() == 0 && getCreateVersion() < 1100) {
    vlt_CommonDrawPline(draw, *this, 1, false, 0.0);
  } else if ((m_ViewType == kOrig_BM || m_ViewType == kSoC_BM) && isE1ViewToggled()) {
    commonDrawE1Changed(draw, bar);
  } else if (!isVEBar()) {
    barEnds.emplace(draw, rcStyle, meshStyle, static_cast<int>(m_ViewType), getNmCorrect());
    commonDrawRealPoly(draw, bar, display, &*barEnds, points, nullptr, nullptr, 1);
  }
  const VLT_CNBEnums::ShapeForm form = mark.getShape();
  const bool corrected = form == VLT_CNBEnums::kB3   ? dragging(draw)
                         : form == VLT_CNBEnums::kE3 ? false
                         : form == VLT_CNBEnums::k33 ? false
                                                     : true;
  if (corrected) correct4ScaleFactor(bar, bar3d);
  if (dims) {
    cDrawDimension(draw, bar, points, display);
    if (barEnds) barEnds->drawBarEndLabels(1000 + mark.getDimData().getNumberDim(), this, inGrid);
  }
  if (barEnds) barEnds->drawSymbols(this);
}

double VLT_CRcBMView::stirrupLabelCount() const {
  double sum = -1.0;
  const VLT_CPM<VLT_CMeshBarBase>& manager = vlt_getPM(database());
  if (!manager.empty())
    if (const auto* members = manager.find(getLabel()); members != nullptr) {
      sum = 0.0;
      for (const VLT_CMeshBarBase* member : *members) sum += member->getRealMulti(getSoCId(), 1);
    }
  return std::max(0.0, std::ceil(sum));
}

void VLT_CRcBMView::putOnEraseList() const {
  if (VLT_DOZTransactionManager::getUndoRedoActive() || getProtExt() == nullptr) return;
  const AcDbObjectId id = objectId();
  if (id.isNull() || !id.isValid()) return;
  VLT_CAcMeshField::getCollected2Erase(database()).insert(id);
}

int VLT_CRcBMView::isVisibleInVP(AcGiCommonDraw* draw, const VLT_CBarMark* mark) const {
  const AcDbDatabase* db = database();
  if ((db != nullptr && !db->xrefBlockId().isNull()) || isVisibleInVPNeeded(draw) == 0) return 1;
  std::vector<AcGePoint3d> points;
  const VLT_CBMGrid* grid = nullptr;
  if (m_ViewType == kOrig_BM || m_ViewType == kSoC_BM || m_ViewType == kVE_BMSoC)
    grid = VLT_CBMGrid::getBMGrid(getSoCId(), mark);
  if (isA3DBar() != 0) {
    // A 3D bar gives no points.
  } else if (grid != nullptr) {
    points.push_back(getPt4Scaling());
    points.push_back(grid->getPtInsert());
  } else if (m_ViewType == kFormwork_BM && numVerts() > 1) {
    AcGePoint3d p;
    for (unsigned int i = 0; i + 1 < numVerts(); ++i) {
      if (getPointAt(i, p) == Acad::eOk) points.push_back(p);
      if (getPointAtParam(i + 0.5, p) == Acad::eOk) points.push_back(p);
    }
    if (getEndPoint(p) == Acad::eOk) points.push_back(p);
  } else if (m_ViewType == kVE_BM) {
    AcGePoint3d t[6];
    getTextBlockPts(draw, t, 1);
    points.push_back(t[0]);
    for (int k : {1, 2, 4, 5}) {
      const AcGeVector3d away = t[0] - t[k];
      points.push_back(t[0] + 2.0 * away);
      points.push_back(t[0] - 2.0 * away);
    }
  }
  return ptsVisibleInVP(points, draw);
}

// Editing.

Acad::ErrorStatus VLT_CRcBMView::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                     const int bitflags) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    if (app == nullptr) return Acad::eOk;
    if (!isNewObject() && offset.isZeroLength(AcGeContext::gTol)) return Acad::eOk;
    AcDbIntArray indices;
    vltCopyAppData2IntArray(gripAppData, indices);
    return app->moveGripPointsAtBMView(this, indices, offset, bitflags);
  });
}

Acad::ErrorStatus VLT_CRcBMView::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->moveStretchPointsAtBMView(this, indices, offset) : Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRcBMView::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->transformByBMView(this, xform) : Acad::eOk;
  });
}

// Grip geometry.

bool VLT_CRcBMView::isObliqueSide(int side) const {
  const VLT_CBarMark* mark = getBarMark();
  if (mark == nullptr) return false;
  switch (mark->getShape()) {
    case VLT_CNBEnums::kB1:
    case VLT_CNBEnums::kB4:
    case VLT_CNBEnums::k31B2:
      return side == 0;
    case VLT_CNBEnums::kB3:
      return side == 0 || side == 2;
    case VLT_CNBEnums::kC1:
    case VLT_CNBEnums::kC2:
    case VLT_CNBEnums::kC3:
    case VLT_CNBEnums::k15:
    case VLT_CNBEnums::k26:
    case VLT_CNBEnums::k46:
      return side == 1 || side == 3;
    case VLT_CNBEnums::kD2:
    case VLT_CNBEnums::kD3:
      return side == 2 || side == 4;
    default:
      return false;
  }
}

int VLT_CRcBMView::offsetParallel2Vertex(unsigned int vertex, const AcGeVector3d& offset) const {
  AcGePoint3d from;
  AcGePoint3d to;
  if (getPointAt(vertex, from) != Acad::eOk || getPointAt(vertex + 1, to) != Acad::eOk) return FALSE;
  const AcGeVector3d n = normal();
  const double alpha = bmviewDisplayAngleAbout(offset, n);
  const double beta = bmviewDisplayAngleAbout(to - from, n);
  const double w = vlt_wmod(alpha - beta);
  if (std::fabs(w) < kTolerance7Digits) return TRUE;
  const double tol = w != 0.0 ? w * kTolerance7Digits * 0.01 : kTolerance7Digits;
  for (const double target : {kPi, 2.0 * kPi})
    if (std::fabs(w - target) < kTolerance7Digits || std::fabs(w - target) < tol) return TRUE;
  return FALSE;
}
