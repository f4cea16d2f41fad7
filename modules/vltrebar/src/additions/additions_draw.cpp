// The drawing of view additions: the views an addition shows on, the point
// and direction of the bar at its vertex, the concrete class's symbol, and
// the text and leader line, whose first vertex is kept on the bar.
#include "classes/leafcast.h"
#include "vltrebar/additions.h"
#include "vltrebar/polylinequeries.h"

#include "acad/resbuf.h"
#include "acad/rescodes.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbunits.h"
#include "gi/gidraw.h"
#include "gi/gitextstyle.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/commondraw.h"
#include "vltbase/doclock.h"
#include "vltbase/drawscaler.h"
#include "vltbase/hostservices.h"
#include "vltbase/polygeom.h"
#include "vltbase/setupaccess.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/utilities.h"
#include "vltbase/viewportscale.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/bmview.h"
#include "vltrebar/drawhelpers.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/textdirs.h"
#include "vltrebar/viewobject2arx.h"
#include "views/drawnparts.h"
#include "views/keptbarlines.h"
#include "views/keptviewvalues.h"
#include "constants.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <stdexcept>

namespace {

using vlt::rebar::constants::kHalfPi;
// Scale factors below this draw nothing.
constexpr double kMinScaleFactor = 2.220446049250313e-10;
// The style's named text and line of additions.
constexpr auto kAdditionText = static_cast<VLT_CRcEnums::TextName>(9);
constexpr auto kAdditionLine = static_cast<VLT_CRcEnums::LineName>(8);

using GetVar = int (*)(const ACHAR*, resbuf*);

// The host's acedGetVar, looked up once; null when the host has none.
GetVar hostGetVar() {
  static const GetVar getVar = reinterpret_cast<GetVar>(vltGetARXFunctPtr(L"accore.dll", "acedGetVar"));
  return getVar;
}

// Whether the leader line may follow the bar: the host has no THICKNESS to
// tell (no acedGetVar, or it fails), or its value is a real one.
bool thicknessAllowsMove() {
  const GetVar getVar = hostGetVar();
  if (getVar == nullptr) return true;
  resbuf value{};
  value.resval.rreal = 0.0;
  if (getVar(L"THICKNESS", &value) != RTNORM) return true;
  return value.resval.rreal < FLT_MAX;
}

bool drawingSuppressed() {
  VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt();
  return (app != nullptr && app->isDrawSuppressed()) || VLT_CViewObject::getExportLayoutIsActive();
}

// Sets a flag for its scope.
class AdditionsDrawFlagScope {
 public:
  explicit AdditionsDrawFlagScope(int& flag) : m_flag(flag) { m_flag = 1; }
  ~AdditionsDrawFlagScope() { m_flag = 0; }
  AdditionsDrawFlagScope(const AdditionsDrawFlagScope&) = delete;
  AdditionsDrawFlagScope& operator=(const AdditionsDrawFlagScope&) = delete;

 private:
  int& m_flag;
};

std::size_t& additionBarsMade() {
  thread_local std::size_t made = 0;
  return made;
}

// The bar polyline an addition takes its point from (copied, capped, at
// the scale drawn with), the 3D bar and the polyline whose end it marks.
struct AdditionBar {
  AcDbPolyline bar;
  AcGePolyline3d bar3D;
  AcDbPolyline outline;
};

// The bar's outline, as every addition on it takes it.
void outlineOfBar(const VLT_CRcBMView& view, AcDbPolyline& outline) {
  if (vlt::rebar::viewdraw::copyBarOutline(view, outline)) return;
  AcDbPolyline startSide;
  AcDbPolyline endSide;
  VLT_ASSERT_STATUS(view.getOutLinePoly(outline, startSide, false, endSide, nullptr, false));
}

// The bar of a bar view without capped side, with its outline or its own
// line: made as each addition would make it, and kept for the bar view
// while it and its drawing are unchanged (and the grid it is drawn in).
const AdditionBar& keptAdditionBar(const VLT_CRcBMView& view, bool outlineMode) {
  thread_local vlt::rebar::viewdraw::KeptViewValues<AdditionBar> kept(vlt::rebar::viewdraw::kKeptPerKind);
  const auto grid = reinterpret_cast<std::uintptr_t>(VLT_CBMGrid::getBMGrid(&view));
  return kept.get(view, outlineMode ? 1 : 0, grid, [&](AdditionBar& made) {
    ++additionBarsMade();
    VLT_ASSERT_STATUS(vlt_copyPoly(view, made.bar));
    made.bar3D = view.isA3DBar() != 0 ? view.get3DBarData() : AcGePolyline3d();
    view.correct4ScaleFactor(made.bar, made.bar3D);
    if (outlineMode)
      outlineOfBar(view, made.outline);
    else
      VLT_ASSERT_STATUS(vlt_copyPoly(view, made.outline));
    AcGePolyline3d scratch = made.bar3D;
    view.correct4ScaleFactor(made.outline, scratch);
  });
}

}  // namespace

std::size_t VLT_CAdditions::barsMadeForAdditions() { return additionBarsMade(); }

Adesk::Boolean VLT_CAdditions::subWorldDraw(AcGiWorldDraw* draw) {
  return vlt::kit::shielded(Adesk::kTrue, [&]() -> Adesk::Boolean {
    if (vlt::rebar::redrawnOnceLoaded(this)) {
      m_RedrawPending = 1;
      return Adesk::kTrue;
    }
    if (VLT_CAcMeshField::getOnlyWorldDraw() == 0) return Adesk::kFalse;
    VLT_CDrawScaler scaler(draw);
    {
      AdditionsDrawFlagScope active(m_WorldDrawActive);
      commonDraw(draw);
    }
    m_RedrawPending = 0;
    return Adesk::kTrue;
  });
}

void VLT_CAdditions::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    VLT_CDrawScaler scaler(draw);
    commonDraw(draw);
  });
}

void VLT_CAdditions::saveAs(AcGiWorldDraw* draw, AcDb::SaveType) {
  vlt::kit::shieldedVoid([&] {
    if (!vlt::rebar::proxyGraphicsWanted()) return;
    vlt::rebar::drawAtDrawingScale(draw, [&] {
      AcDbPolyline::subWorldDraw(draw);
      commonDraw(draw);
    });
  });
}

void VLT_CAdditions::commonDraw(AcGiCommonDraw* draw) {
  if (draw == nullptr || drawingSuppressed()) return;
  try {
    VLT_DOZTransactionManager manager(database());
    vltSetSelectionMarker(draw, 0);
    m_ViewportTBCorrection = vlt_GetViewPortTBCorrection(draw);
    const VLT_CViewObject* view = getViewObj();
    if (const auto* bmView = vlt::rebar::leafCast<VLT_CRcBMView>(view)) {
      // An addition placed on one view of a bar mark shows on every view
      // of it that shows additions.
      const VLT_CBarMark* mark = bmView->getBarMark();
      if (mark == nullptr) return;
      for (int i = 0; i < mark->getNrOfViews(); ++i) {
        const VLT_CRcBMView* shown = mark->getViewNr(i);
        if (shown != nullptr && shown->getShowAddition() != 0) commonDrawPerView(draw, shown);
      }
    } else if (view != nullptr) {
      commonDrawPerView(draw, view);
    } else if (VLT_CViewObject::getProtExt() != nullptr) {
      // The view is gone: so is the addition.
      AcDbObject* self = nullptr;
      const Acad::ErrorStatus open = manager.getObject(self, objectId(), AcDb::kForWrite, false);
      VLT_ASSERT_STATUS(open);
      if (open == Acad::eOk && self != nullptr) {
        VLT_ASSERT_STATUS(self->erase(true));
      }
    }
  } catch (const std::runtime_error&) {
    // No access to the drawing: nothing to draw.
  }
}

void VLT_CAdditions::commonDrawPerView(AcGiCommonDraw* draw, const VLT_CViewObject* view) {
  if (draw == nullptr || view == nullptr) return;
  const auto* bmView = vlt::rebar::leafCast<VLT_CRcBMView>(view);
  // The view's bar mark and style are asked for throughout: held for the
  // drawing on this view.
  const vlt::rebar::DrawnViewScope held(*view, bmView != nullptr ? bmView->getBarMark() : nullptr);
  setAdditionLine(draw, view);
  draw->subEntityTraits().setFillType(kAcGiFillAlways);
  const double scaleFactor = bmView != nullptr ? bmView->getScaleFactor() : 1.0;
  double f1 = 1.0;
  double f2 = 1.0;
  getFactors(f1, f2, scaleFactor, view);
  if (scaleFactor < kMinScaleFactor) return;

  // The bar polyline P, the 3D bar Q and the polyline O the point is
  // taken from.
  const bool capped = bmView != nullptr && bmView->isASideCapped() != 0;
  const bool is3D = bmView != nullptr && bmView->isA3DBar() != 0;
  const bool outlineMode = view->isToDrawOutline(draw, 0) == 1 && bmView != nullptr;
  if (outlineMode) getFactorsOutl(f1, f2);
  AdditionBar own;
  // A bar view's bar and outline are the same for every addition on it,
  // while a capped side or an outline drawn without text block takes the
  // addition's end and the draw context.
  const bool shared = bmView != nullptr && !capped && (!outlineMode || bmView->drawsOutline(VLT_CNBEnums::kOutline));
  const AdditionBar& made = shared ? keptAdditionBar(*bmView, outlineMode) : own;
  if (!shared) {
    VLT_ASSERT_STATUS(vlt_copyPoly(*view, own.bar));
    if (capped) bmView->makeCappedPolyline(own.bar);
    own.bar3D = is3D ? bmView->get3DBarData() : AcGePolyline3d();
    if (bmView != nullptr && !capped) bmView->correct4ScaleFactor(own.bar, own.bar3D);
    if (outlineMode) {
      outlineOfBar(*bmView, own.outline);
      getOutlinePolyCapped(draw, bmView, own.outline, VLT_CNBEnums::kOutline);
    } else {
      VLT_ASSERT_STATUS(vlt_copyPoly(*view, own.outline));
    }
    if (bmView != nullptr && !capped) {
      // The 3D bar was corrected with the bar polyline already.
      AcGePolyline3d scratch = own.bar3D;
      bmView->correct4ScaleFactor(own.outline, scratch);
    }
  }
  const AcDbPolyline& bar = made.bar;
  const AcGePolyline3d& bar3D = made.bar3D;
  const AcDbPolyline& outline = made.outline;

  // The point and direction of the bar at the vertex (the last vertex
  // there is at or below it); no vertex at all: nothing to draw.
  if (m_Vertex < 0) return;
  AcGePoint3d point;
  AcGeVector3d dir;
  if (is3D) {
    const int i = std::min<int>(m_Vertex, bar3D.numKnots() - 1);
    if (i < 0 || bar3D.numControlPoints() <= i) return;
    point = bar3D.controlPointAt(i);
    VLT_ASSERT_STATUS(bmView->getFirstDeriv(point, dir));
  } else {
    int i = std::min<int>(m_Vertex, static_cast<int>(bar.numVerts()) - 1);
    while (i >= 0 && bar.getPointAt(static_cast<unsigned int>(i), point) != Acad::eOk) --i;
    if (i < 0) return;
    VLT_ASSERT_STATUS(bar.getFirstDeriv(point, dir));
  }
  if (outlineMode && m_Vertex > 0) dir = -dir;
  dir.normalize();
  AcGeVector3d perp = dir;
  perp.rotateBy(kHalfPi, bar.normal());

  f1 *= m_ScaleXY.value().x;
  f2 *= m_ScaleXY.value().y;
  getVectors(f1, f2, dir, perp);

  const int outlineVerts = static_cast<int>(outline.numVerts());
  if (outlineMode) {
    // The middle of the bar end.
    const int n = m_Vertex > 0 ? outlineVerts / 2 : 0;
    const int k = outlineVerts == 2 ? 3 : outlineVerts;
    const int first = m_Vertex == 0 ? k - 2 : n - 1;
    AcGePoint3d a;
    AcGePoint3d b;
    const Acad::ErrorStatus sa = first >= 0 ? outline.getPointAt(static_cast<unsigned int>(first), a)
                                            : Acad::eInvalidInput;
    const Acad::ErrorStatus sb = outline.getPointAt(static_cast<unsigned int>(n), b);
    VLT_ASSERT_STATUS(sa);
    VLT_ASSERT_STATUS(sb);
    if (sa == Acad::eOk && sb == Acad::eOk) vlt_pzzpRX(a, b, 0.5, point);
  }
  if (m_Vertex == outlineVerts - 1) dir = -dir;

  cDrawSymbol(draw, point, dir, perp, f1);
  cDrawTextAndLine(draw, point, f2, dir, view);
}

void VLT_CAdditions::getOutlinePolyCapped(AcGiCommonDraw* draw, const VLT_CRcBMView* view, AcDbPolyline& out,
                                          VLT_CNBEnums::ExtractDisplay mode) const {
  if (view == nullptr) return;
  // Outlined without capped sides, the real-polyline drawing below draws
  // nothing (no faces are asked for) and changes only its own copy.
  if (view->drawsOutline(mode) && view->isASideCapped() == 0) return;
  AcDbPolyline real;
  VLT_ASSERT_STATUS(vlt_copyPoly(*view, real));
  std::vector<AcGePoint3d> points;
  AcDbPolyline startSide;
  AcDbPolyline endSide;
  view->commonDrawRealPoly(draw, real, mode, nullptr, points, &startSide, &endSide, 0);
  // The real-polyline drawing leaves both sides as they are: without a
  // side polygon the bar's outline stays.
  const AcDbPolyline& side = m_Vertex == 0 ? startSide : endSide;
  if (side.numVerts() > 0) {
    VLT_ASSERT_STATUS(vlt_copyPoly(side, out));
  }
}

int VLT_CAdditions::cDrawTextAndLine(AcGiCommonDraw* draw, const AcGePoint3d& pt, double lineFactor,
                                     const AcGeVector3d& dir, const VLT_CViewObject* view) {
  AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
  try {
    VLT_DOZTransactionManager manager(db);
    if (view == nullptr) view = getViewObj();
    const VLT_CRcStyle* style = view != nullptr ? view->getRcStyle() : nullptr;

    AcGiTextStyle textStyle;
    textStyle.setTextSize(0.0);
    if (style != nullptr) textStyle = style->set_RcText(draw, kAdditionText, view->getNmCorrect());

    AcGeVector3d textDir = db != nullptr ? db->ucsxdir() : AcGeVector3d::kXAxis;
    textDir.rotateBy(m_Angle, normal());
    textDir = acdbWcs2Ucs(textDir, db);
    const AcGePoint2d extents = textStyle.extents(m_Text.GetString(), Adesk::kFalse, -1, Adesk::kFalse);
    AcGePoint3d textPoint = m_PtInsert;
    if (turnTextDir(m_Angle, draw) != 0) {
      // The turned text covers the place of the unturned one.
      textDir = -textDir;
      textDir.normalize();
      textPoint -= extents.x * textDir;
    }
    AcGeVector3d up = textDir;
    up.rotateBy(kHalfPi, normal());
    up.normalize();
    if (vltIsPlotOrSave(draw) == 0) m_TextDir = textDir;
    if (style != nullptr && textStyle.textSize() > 0.0001) {
      vlt_CommonDrawText(draw, textPoint - (extents.y * 0.5) * up, normal(), m_TextDir, m_Text.GetString(), -1, 0,
                         textStyle, style->getWipeOut4Text(), 0.005);
    }

    keepLineOnBar(manager, pt - lineFactor * dir);

    if (style != nullptr) style->set_RcLine(draw, this, kAdditionLine);
    if (m_ShowLine != 0) {
      const auto* own = vlt::rebar::leafCast<VLT_CRcBMView>(getViewObj());
      if (own == nullptr || VLT_CBMGrid::getBMGrid(own) == nullptr) vlt_CommonDrawPline(draw, *this, 1, false, 0.0);
    }
  } catch (const std::runtime_error&) {
    // No access to the drawing: nothing more is drawn.
  }
  return 0;
}

void VLT_CAdditions::keepLineOnBar(VLT_DOZTransactionManager& manager, const AcGePoint3d& target) {
  if (isNewObject() || VLT_DOZTransactionManager::getUndoRedoActive() ||
      !VLT_DOZTransactionManager::getTransactionsAllowed(database()))
    return;
  const CString command = vltGetCurrentCmd();
  if (command == L"3DORBIT" || command == L"LAYOUT_CONTROL") return;
  VLT_CSimpleDocLockDBX lock(database());
  const VLT_CAdditions* self = vltGetObject<VLT_CAdditions>(manager, objectId(), AcDb::kForRead);
  if (self == nullptr) return;
  AcGePoint3d first;
  if (self->getPointAt(0, first) != Acad::eOk || first.isEqualTo(target)) return;
  if (!thicknessAllowsMove()) return;
  VLT_CSimpleDocLockDBX writeLock(database());
  VLT_CAdditions* writable = vltGetObject<VLT_CAdditions>(manager, objectId(), AcDb::kForWrite);
  if (writable == nullptr) return;
  VLT_ASSERT_STATUS(vltSetPointAt(*writable, 0, target));
  writable->recordGraphicsModified(Adesk::kFalse);
}
