// The bar of a bar-mark view drawn: its schematic line, the line with
// rounded bends, its outline at the real diameter or its 3D bar, always
// with the bar ends; then the linear dimensions of the bending shape and,
// when the parameters ask for them, the bend arcs over acute corners.
#include "vltrebar/bmview.h"

#include "ge/polyline3d.h"
#include "vlt_assert/status_check.h"
#include "vltbase/commondraw.h"
#include "vltbase/polygeom.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/barmark.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/shapeadds.h"
#include "views/keptviewvalues.h"
#include "views/polylinecopy.h"
#include "constants.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace {

using vlt::rebar::constants::kPi;
using vlt::rebar::constants::kTolerance3Digits;
using vlt::rebar::viewdraw::PolylineCopy;

// The outline of a bar-mark view as its drawing makes it from the view's
// own polyline: that polyline corrected and both faces before the bar
// ends, kept per view between draws. A view's first draw keeps only that
// it was drawn (a drawing drawn once, as a picture of it is, would copy
// every outline into the store and out again for nothing); its second
// draw under the same state keeps the outline.
struct KeptOutline {
  // Holds the line after correctOutlineLine, not yet scaled and without bar ends; it is what a
  // caller passing an empty polyline gets back.
  PolylineCopy corrected;
  PolylineCopy first;
  PolylineCopy other;
  // True only when all three copies were taken. The takes are chained with &&, so one that fails
  // leaves the later ones untaken and the entry unusable.
  bool exact = false;  // else made afresh at each draw (or only seen)
};

// Each thread has its own store, so no locking is needed, but an outline kept on one thread is not
// found by a draw on another.
vlt::rebar::viewdraw::KeptViewValues<KeptOutline>& keptOutlines() {
  thread_local vlt::rebar::viewdraw::KeptViewValues<KeptOutline> kept(vlt::rebar::viewdraw::kKeptPerKind);
  return kept;
}

// Counts computations of an outline, not draws: a draw served from the store leaves it unchanged.
// The count belongs to the calling thread.
std::size_t& outlinesMade() {
  thread_local std::size_t made = 0;
  return made;
}

}  // namespace

std::size_t VLT_CRcBMView::drawnOutlinesMade() { return outlinesMade(); }

// Expects a polyline already scaled, because the ends are sized with the scale factor times
// m_nmCorrection. Without a bar mark the real diameter passed is 0.
void VLT_CRcBMView::addBarEnds(AcDbPolyline& poly, VLT_CNBEnums::ExtractDisplay display,
                               VLT_CBarEndAddDraw* barEnds) const {
  const VLT_CBarMark* mark = getBarMark();
  const double realDiameter = mark != nullptr ? mark->getRealDiameter() : 0.0;
  const double f = getScaleFactor() * m_nmCorrection;
  if (display == VLT_CNBEnums::kSimpleRealPoly) {
    barEndDefConst().addToPolyRounded(poly, getDiameter(), realDiameter, mark, *this, f, m_IsMirrored == 1, barEnds,
                                      m_BarEndDimSpec, queryTypeNotFormwork());
  } else {
    barEndDefConst().addToPolySchematic(poly, getDiameter(), realDiameter, mark, *this, f, m_IsMirrored == 1,
                                        barEnds, m_BarEndDimSpec, queryTypeNotFormwork());
  }
}

bool VLT_CRcBMView::drawsOutline(VLT_CNBEnums::ExtractDisplay display) const {
  // Two independent ways lead to an outline: the first ignores the requested display altogether,
  // the second needs kOutline and is switched off by m_WdNoBlock.
  return (getExInFwReestablish() != 0 && m_WdOutLine != 0) || (display == VLT_CNBEnums::kOutline && m_WdNoBlock == 0);
}

// Without an outline the work goes to the 3D bar or to commonDrawRealPolyNotOutLine. With one, the
// polyline is corrected first and the faces are then made, scaled, given their ends and drawn. The
// polyline handed back therefore carries neither scale nor bar ends.
int VLT_CRcBMView::commonDrawRealPoly(AcGiCommonDraw* draw, AcDbPolyline& polyline,
                                      VLT_CNBEnums::ExtractDisplay display, VLT_CBarEndAddDraw* barEnds,
                                      std::vector<AcGePoint3d>& points, AcDbPolyline*, AcDbPolyline*,
                                      int drawFaces) const {
  VLT_DOZTransactionManager transactions(database());
  int result = 1;
  const bool outline = drawsOutline(display);
  if (!outline) {
    if (isA3DBar() != 0) return commonDraw3DBar(draw, points, 1);
    return commonDrawRealPolyNotOutLine(draw, polyline, display, barEnds, false);
  }
  // Of the whole outline only the corrections of the caller's polyline
  // are kept; the faces drawn are made below. An empty polyline is filled
  // with the view's own, the one the faces start from too (but for a bar
  // bent in space): its preparation then serves both, and what it makes is
  // kept for the view between draws.
  const bool shared = polyline.numVerts() == 0 && isA3DBar() == 0;
  // Null means that the outline has to be computed in this draw; otherwise it points into this
  // thread's store.
  const KeptOutline* kept = nullptr;
  if (shared) {
    // Seen before under this state: the marker left then is not the
    // outline, so the outline is made and kept now.
    bool seen = false;
    const auto make = [&](KeptOutline& made) {
      // On a first draw nothing is computed here and exact stays false, which is the marker that
      // the next draw finds.
      if (!seen) return;
      ++outlinesMade();
      AcDbPolyline corrected;
      AcDbPolyline first;
      AcDbPolyline other;
      PreparedFaces prepared;
      // The same sequence as the path without the store below: correct the line, then derive the
      // faces from it and from what its preparation left in prepared. The two must stay alike, or
      // a bar would look different from its second draw on.
      correctOutlineLine(corrected, true, &prepared);
      outlineFacesFrom(corrected, prepared, first, other);
      made.exact = made.corrected.take(corrected) && made.first.take(first) && made.other.take(other);
    };
    const auto holds = [&](const KeptOutline& value) {
      // Besides judging the entry, this tells make that a marker was there. It has to run before
      // make, which reads seen to choose between leaving a marker and computing the outline.
      seen = !value.exact;
      return value.exact;
    };
    kept = &keptOutlines().get(*this, 0, 0, make, holds);
    // A mere marker holds no geometry, so it is treated as nothing kept and the outline is
    // computed below.
    if (!kept->exact) kept = nullptr;
  }
  PreparedFaces prepared;
  if (kept != nullptr) {
    kept->corrected.into(polyline);
  } else {
    if (shared) ++outlinesMade();
    // The preparation is collected only when the faces will start from this same line. A caller's
    // own polyline is corrected for the caller alone, and the faces then come from
    // getOutLinePolys.
    correctOutlineLine(polyline, true, shared ? &prepared : nullptr);
  }
  // (No other view is drawn before the faces are given out.)
  const auto faces = [&](AcDbPolyline& first, AcDbPolyline& other) {
    if (kept != nullptr) {
      kept->first.into(first);
      kept->other.into(other);
    } else if (shared) {
      // Uses the polyline and its preparation as correctOutlineLine left them, so neither may be
      // changed before the faces are asked for.
      outlineFacesFrom(polyline, prepared, first, other);
    } else {
      getOutLinePolys(first, other);
    }
  };
  // Tested before drawFaces, so a capped bar is drawn even when the caller passes 0 there.
  if (isASideCapped() != 0) {
    AcDbPolyline first;
    AcDbPolyline other;
    faces(first, other);
    return commonDrawCapped(draw, first, other, 0, VLT_CNBEnums::kOutline, 0, barEnds, false);
  }
  // The caller wants only the corrected polyline, which is filled by now; the faces are neither
  // fetched nor drawn.
  if (drawFaces == 0) return result;
  AcDbPolyline first;
  AcDbPolyline other;
  faces(first, other);
  AcGePolyline3d none;
  // Scaling works on the local faces, so the kept ones stay unscaled for the next draw. It comes
  // before the bar ends, which are added at the scaled size.
  correct4ScaleFactor(first, none);
  correct4ScaleFactor(other, none);
  const VLT_CBarMark* mark = getBarMark();
  barEndDefConst().addToPolyOutline(first, other, getDiameter(), mark != nullptr ? mark->getRealDiameter() : 0.0, mark,
                                    *this, getScaleFactor() * m_nmCorrection, m_IsMirrored == 1, barEnds,
                                    m_BarEndDimSpec, queryTypeNotFormwork());
  vlt_CommonDrawPline(draw, first, 1, false, 0.0);
  // The vertex count is read after addToPolyOutline has worked on the first face, so it describes
  // that face as drawn.
  vlt_CommonDrawPline(draw, other, static_cast<int>(first.numVerts()), false, 0.0);
  return result;
}

int VLT_CRcBMView::commonDrawRealPolyNotOutLine(AcGiCommonDraw* draw, AcDbPolyline& polyline,
                                                VLT_CNBEnums::ExtractDisplay display, VLT_CBarEndAddDraw* barEnds,
                                                bool copyBack) const {
  // Whatever the caller passed in is replaced by the view's own line; from here on the polyline
  // serves as output.
  VLT_ASSERT_STATUS(vlt_copyPoly(*this, polyline));
  const VLT_CBarMark* mark = getBarMark();
  const VLT_CBarEndDefAcad& ends = barEndDefConst();
  const bool noAngleHook = ends.getStart().hookType() != VLT_CBarEnd::kAngleHook &&
                           ends.getEnd().hookType() != VLT_CBarEnd::kAngleHook;
  // Without a bar mark the shape is kNoCode, which matches none of the special shapes below, so
  // the general path draws the bar.
  const int shape = mark != nullptr ? static_cast<int>(mark->getShape()) : static_cast<int>(VLT_CNBEnums::kNoCode);
  const bool mainOrCopy = m_ViewType == kOrig_BM || m_ViewType == kCopy_BM;
  const bool rounded = display == VLT_CNBEnums::kSimpleRealPoly;
  AcGePolyline3d none;

  if (getExInFwReestablish() != 0 &&
      (shape == VLT_CNBEnums::kB1 || shape == VLT_CNBEnums::kD1 || (shape == VLT_CNBEnums::kB3 && noAngleHook))) {
    AcDbPolyline work;
    VLT_ASSERT_STATUS(vlt_copyPoly(polyline, work));
    correct4ScaleFactor(work, none);
    AcDbPolyline drawn;
    // Rounding and bar ends go onto a second copy, since work is what a B3 shape hands back.
    VLT_ASSERT_STATUS(vlt_copyPoly(work, drawn));
    if (rounded) makeSimpleRealPoly(drawn);
    addBarEnds(drawn, display, barEnds);
    const int result = vlt_CommonDrawPline(draw, drawn, 1, false, 0.0);
    if (shape == VLT_CNBEnums::kB3) {
      VLT_ASSERT_STATUS(vlt_copyPoly(work, polyline));
    }
    // Comes after the B3 copy and so wins over it: with copyBack the caller gets the line as
    // drawn, ends included.
    if (copyBack) {
      VLT_ASSERT_STATUS(vlt_copyPoly(drawn, polyline));
    }
    return result;
  }
  // Here the caller's polyline itself is corrected and scaled and so returned that way; only the
  // drawn copy receives the bar ends. This path does not look at copyBack.
  if (mainOrCopy && (shape == VLT_CNBEnums::kE3 || shape == VLT_CNBEnums::k33)) {
    if (shape == VLT_CNBEnums::kE3) {
      calcE3Upbending(polyline);
    } else {
      calcISO_33Correction(polyline);
    }
    correct4ScaleFactor(polyline, none);
    AcDbPolyline drawn;
    VLT_ASSERT_STATUS(vlt_copyPoly(polyline, drawn));
    addBarEnds(drawn, display, barEnds);
    return vlt_CommonDrawPline(draw, drawn, 0, false, 0.0);
  }

  AcDbPolyline work;
  // While dragging, the line is taken from getPolyWithoutHooks; a B3 shape keeps its full line
  // even then.
  if (draw != nullptr && draw->isDragging() && shape != VLT_CNBEnums::kB3) {
    getPolyWithoutHooks(mark, this, &work);
  } else {
    VLT_ASSERT_STATUS(vlt_copyPoly(*this, work));
  }
  // The scaling is done on a copy, so the view's own m_3DBar keeps its values from one draw to the
  // next.
  AcGePolyline3d bar = m_3DBar;
  correct4ScaleFactor(work, bar);
  int result = 1;
  if (isASideCapped() != 0) {
    AcDbPolyline other;
    result = commonDrawCapped(draw, work, other, 0, display, 0, barEnds, false);
  } else {
    if (rounded) makeSimpleRealPoly(work);
    AcDbPolyline drawn;
    VLT_ASSERT_STATUS(vlt_copyPoly(work, drawn));
    // The ends go onto the copy only, so work remains the bare line for the acute-angle arcs and
    // for the B3 hand-back below.
    addBarEnds(drawn, display, barEnds);
    result = vlt_CommonDrawPline(draw, drawn, 1, false, 0.0);
    if (copyBack) {
      VLT_ASSERT_STATUS(vlt_copyPoly(drawn, polyline));
    }
  }
  const VLT_CRcParam* params = VLT_CRcParam::instance(database());
  if (params != nullptr && params->getDim4AcuteAngle() != 0 && mark != nullptr && !mark->isAStirrup() &&
      getExInFwReestablish() != 0 && (shape == VLT_CNBEnums::kX1 || shape == VLT_CNBEnums::k99) &&
      m_SetOfBarId.isNull())
    cDrawArc4AcuteAngles(draw, work);
  if (shape == VLT_CNBEnums::kB3 && !copyBack) {
    VLT_ASSERT_STATUS(vlt_copyPoly(work, polyline));
  }
  return result;
}

void VLT_CRcBMView::cDrawDimension(AcGiCommonDraw* draw, AcDbPolyline& polyline, std::vector<AcGePoint3d>& points,
                                   VLT_CNBEnums::ExtractDisplay display) const {
  const VLT_CBarMark* mark = getBarMark();
  if (mark == nullptr) return;
  VLT_CExDimAdds dims = mark->getDimData();
  const AcGiTextStyle& style = calcDimPoints(draw, dims);
  CStringArray texts;
  // One text per dimension, counted after calcDimPoints has had dims to work on. The texts stay
  // empty unless the mark has a getStVar value to fill them from.
  texts.SetSize(dims.getNumberDim());
  if (mark->getStVar() != nullptr) cDrawStVarDimension(texts);
  AcDbPolyline upbent;
  // The dimensions measure the view's own line, except for an E3 shape in an original or copy
  // view, where calcE3Upbending supplies it. The capped and B2 lock changes below touch only the
  // caller's polyline.
  const AcDbPolyline* measured = this;
  if (mark->getShape() == VLT_CNBEnums::kE3 && (m_ViewType == kOrig_BM || m_ViewType == kCopy_BM))
    measured = calcE3Upbending(upbent);
  if (isASideCapped() != 0) makeCappedPolyline(polyline);
  if (isToDrawB2LockVisible()) makeB2LockVisible(polyline, 1);
  VLT_CNBEnums::Units unit = VLT_CNBEnums::kM;
  if (const VLT_CRcStyle* rcStyle = getRcStyle()) {
    unit = rcStyle->getUnit();
  } else if (const VLT_CMeshStyle* meshStyle = getMeshStyle()) {
    unit = meshStyle->getUnit();
  }
  const VLT_CRcParam* params = VLT_CRcParam::instance(database());
  // One hundredth of getSubLen, so 25 gives 0.25; without parameters it is 0.
  const double step = 0.01 * (params != nullptr ? params->getSubLen() : 0.0);
  const double angle = 0.0;
  dims.drawLinearDim(draw, mark->getShape(), *measured, polyline, style, m_nmCorrection, angle, m_IsMirrored, points,
                     display, mark->getRealDiameter(), getDiameter(), mark->getDBRHook(), m_rScaleFactor, unit, &step,
                     texts.GetSize() > 0 ? &texts : nullptr, this);
}

void VLT_CRcBMView::cDrawArc4AcuteAngles(AcGiCommonDraw* draw, const AcDbPolyline& polyline) const {
  const VLT_CBarMark* mark = getBarMark();
  if (mark == nullptr) return;
  if (const VLT_CRcStyle* style = getRcStyle()) {
    // Stays -1 for a view type not listed here, and the line settings are then left as they are.
    int entry = -1;
    if (m_ViewType == kOrig_BM || m_ViewType == kSoC_BM) entry = 1;
    if (m_ViewType == kFormwork_BM) entry = 3;
    if (m_ViewType == kCopy_BM) entry = 12;
    if (entry >= 0) style->set_RcLine(draw, this, static_cast<VLT_CRcEnums::LineName>(entry));
  }
  const double s = m_nmCorrection;
  // The diameter is divided by 1000 to match the unit of getDBR: 0.04 and a diameter of 20 give
  // 0.06 at factors of 1.
  const double radius = (mark->getDBR() * s + mark->getRealDiameter() * s / 1000.0) * getScaleFactor();
  const unsigned int n = polyline.numVerts();
  // The end vertices have no corner to mark. Writing i + 1 < n instead of i < n - 1 keeps the
  // unsigned count from wrapping on an empty polyline.
  for (unsigned int i = 1; i + 1 < n; ++i) {
    if (polyline.segType(i - 1) != AcDbPolyline::kLine || polyline.segType(i) != AcDbPolyline::kLine) continue;
    AcGePoint3d prev, at, next;
    VLT_ASSERT_STATUS(polyline.getPointAt(i - 1, prev));
    VLT_ASSERT_STATUS(polyline.getPointAt(i, at));
    VLT_ASSERT_STATUS(polyline.getPointAt(i + 1, next));
    const AcGeVector3d e1 = (prev - at).normal();
    const AcGeVector3d e2 = (next - at).normal();
    // Measured about the view normal, the angle runs from 0 to 2 pi, so an acute corner shows as
    // 60 or as 300 degrees depending on its turn. The tolerance keeps right angles out.
    const double c = e1.angleTo(e2, normal());
    if (c < kPi / 2.0 - kTolerance3Digits || c > 1.5 * kPi + kTolerance3Digits)
      drawArc4AcuteAngle(draw, radius, c, e2, at, e1, normal());
  }
}

int drawArc4AcuteAngle(AcGiCommonDraw* draw, double radius, double angle, const AcGeVector3d& e2,
                       const AcGePoint3d& corner, const AcGeVector3d& e1, const AcGeVector3d& normal) {
  // Near zero the division by sin(angle / 2) below would blow up, so nothing is drawn and 0 is
  // returned.
  if (std::fabs(angle) < kTolerance3Digits) return 0;
  // Distance from the corner to the tangent points, radius times cot(angle / 2): at 60 degrees and
  // radius 0.06 about 0.104. Beyond pi the cosine turns negative, hence the sign change that keeps
  // the points on the legs.
  double t = radius * std::sin(kPi / 2.0 - angle / 2.0) / std::sin(angle / 2.0);
  if (angle > kPi) t = -t;
  AcDbPolyline arc;
  arc.setNormal(normal);
  // A bulge is the tangent of a quarter of the arc's sweep. A 60 degree corner sweeps 120 degrees,
  // giving -tan(30) or about -0.577; at 300 degrees it becomes +0.577, so the arc curves the other
  // way.
  VLT_ASSERT_STATUS(vltAddVertexAt(arc, 0, corner + e1 * t, -std::tan((kPi - angle) / 4.0), -1.0, -1.0));
  VLT_ASSERT_STATUS(vltAddVertexAt(arc, 1, corner + e2 * t, 0.0, -1.0, -1.0));
  return vlt_CommonDrawPline(draw, arc, -1, false, 0.0);
}
