// The drawing of a set-of-bars laying view: the viewport draw, the five
// variants by laying type, the arrows and marks of the laying line, the S1
// harp line and the choice of the bars that marks and leaders refer to.
#include "classes/openbyid.h"
#include "db/dbapserv.h"
#include "db/dbents.h"
#include "ge/arc3d.h"
#include "ge/line3d.h"
#include "db/dbunits.h"
#include "views/drawsupport.h"
#include "vltbase/commondraw.h"
#include "vltbase/drawscaler.h"
#include "vltbase/hostservices.h"
#include "vltbase/polygeom.h"
#include "vltbase/textorient.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/utilities.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/bmview.h"
#include "vltrebar/sbview.h"
#include "vltrebar/barmark.h"
#include "vltrebar/modulehelpers.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"
#include "vltrebar/spiraldata.h"

#include <cfloat>
#include <cmath>

using namespace vlt::rebar::viewdraw;

namespace {

using LineName = VLT_CRcEnums::LineName;

// Yields 1.0 unless the style asks for adjusted sizes, so callers can multiply by it
// unconditionally, even in a view without a style.
double adjFactor(const VLT_CViewObject& view) {
  const VLT_CRcStyle* style = view.getRcStyle();
  return style != nullptr && style->getAdjSize() != 0 ? view.getNmCorrect() : 1.0;
}

int marker(const VLT_CViewObject& view, AcGiCommonDraw* draw) {
  return const_cast<VLT_CViewObject&>(view).nextSelectionMarker(draw);
}

AcGeVector3d unitX(const AcGeVector3d& normal) { return vlt_GetArbitraryXAxis(normal).normal(); }

}  // namespace

// Viewport draw and dispatch.

void VLT_CRcSoBView::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    VLT_CDrawScaler scaler(draw);
    m_WorldDrawActive = 1;
    commonDraw(draw);
    m_WorldDrawActive = 0;
  });
  // An exception out of commonDraw skips the reset inside the lambda, so the flag is cleared again
  // here once shieldedVoid has returned.
  m_WorldDrawActive = 0;
}
// The variants.

int VLT_CRcSoBView::commonDrawBV1(AcGiCommonDraw* draw) {
  const bool dragging = draw->isDragging();
  // While dragging, the laying line is drawn even if the base line is switched off, so the user
  // sees what moves.
  if (dragging || getDrawBaseLine() != 0) {
    if (getRcStyle() == nullptr) return 1;
    lineSize(*this, draw, 15);
    AcGePoint3d pts[2];
    // Kind 0 is a straight line from the insertion point; any other kind strokes the view's own
    // polyline. Both branches must fill pts, because the arrows and marks below are placed on
    // these two points.
    const int kind = getPartLengthType();
    if (kind == 0) {
      pts[0] = m_ptInsert;
      pts[1] = dragging ? endPointSoB() : endPoint();
      stroke(draw, pts[0], pts[1]);
    } else {
      ok(getStartPoint(pts[0]));
      ok(getEndPoint(pts[1]));
      vlt_CommonDrawPline(draw, *this, -1, false, 0.0);
    }
    // Handed on through the arrow and mark routines to cDrawLine2TextBlock, so the cut markers
    // have to be drawn before them.
    int leaderDrawn = 0;
    if (!dragging) cDrawCutMarkerBV1(draw, kind == 0 ? pts : nullptr, leaderDrawn);
    switch (getLayingType()) {
      case VLT_CRcEnums::kLT_BV1:
        drawArrows(draw, leaderDrawn, pts, 0);
        break;
      case VLT_CRcEnums::kLT_BV2:
        drawBV2Marks(draw, pts, leaderDrawn);
        break;
      case VLT_CRcEnums::kLT_Harp:
        drawHarpMarks(draw, pts, leaderDrawn);
        break;
      default:
        break;
    }
  }
  AcDbPolyline frame;
  drawBlock(draw, frame);
  return 1;
}

int VLT_CRcSoBView::commonDrawBV3(AcGiCommonDraw* draw) {
  m_ShownLength = 0.0;
  if (isUnset(m_ptInsert)) return 0;
  return drawBlock(draw, getLabelFrameNc(draw));
}

int VLT_CRcSoBView::drawBV3Arrows(AcGiCommonDraw* draw, const AcDbPolyline& frame) {
  const int arrows = static_cast<int>(m_VecArrowsSoBBV3.size());
  const bool special = hasABV3PtrSpecial();
  // The view's own pointer polyline counts as one more arrow after the stored ones. With two
  // arrows and a special pointer, i runs 0, 1, 2, and i = 2 is the polyline. The same index is
  // passed to cDrawCutMarker.
  const int n = arrows + (special ? 1 : 0);
  for (int i = 0; i < n; ++i) {
    AcGePoint3d pts[2] = {m_ptInsert, m_ptInsert};
    if (i < arrows)
      pts[1] = m_ptInsert + getVecArrowNr(i);
    else
      ok(getStartPoint(pts[1]));
    // The cut line below is built from these copies, so it does not depend on what cDrawArrows
    // leaves in pts.
    const AcGePoint3d p0 = pts[0], p1 = pts[1];
    lineSize(*this, draw, 24);
    nextSelectionMarker(draw);
    cDrawArrows(draw, pts, frame, 1, DBL_MAX);
    if (i >= arrows) vlt_CommonDrawPline(draw, *this, -1, false, 0.0);
    if (draw->isDragging() || getLayingType() != VLT_CRcEnums::kLT_BV3) continue;
    // Views with the same label come from two places, the bar mark and the laying positions; the
    // set keeps a view found in both from being counted twice.
    std::set<const VLT_CViewObject*> views;
    const CString label = getLabel();
    AcDbDatabase* db = database();
    if (VLT_CPM<VLT_CBarMark>* marks = vlt_findRcEnginePM(db))
      if (const VLT_CBarMark* mark = marks->first(label)) mark->getAllBV1SB(views);
    for (const auto& entry : vlt_getNSPM(db).positions()) {
      if (entry.first != label) continue;
      for (const VLT_CRcSLView* laying : entry.second) {
        const int lt = laying->getLayingType();
        if (lt == 0 || lt == 1 || lt == 2 || lt == 3 || lt == 12) laying->getAllBV1SB(views);
      }
    }
    if (views.empty()) continue;
    AcDbPolyline cut;
    // A plain arrow is cut along its straight line from p0 to p1. The special pointer is cut along
    // a copy of the polyline with the insertion point put in front as vertex 0, so that the
    // stretch up to the polyline is covered too.
    if (i < arrows) {
      cut.setNormal(normal());
      vltAddVertexAt(cut, 0, p0);
      vltAddVertexAt(cut, 1, p1);
    } else {
      vlt_copyPoly(*this, cut);
      vltAddVertexAt(cut, 0, p0);
    }
    int leaderDrawn = 0;
    cDrawCutMarker(draw, cut, views, static_cast<unsigned int>(i), leaderDrawn);
  }
  return 1;
}

int VLT_CRcSoBView::commonDrawS1(AcGiCommonDraw* draw) {
  const CString command = vltGetCurrentCmd();
  m_ShownLength = 0.0;
  VLT_CViewObject2ARX* app = getProtExt();
  // The block below changes database objects from inside a draw, so it runs only for a standard
  // display with transactions allowed, and not during a regeneration, a layout switch, undo or
  // redo, or a drag.
  if (command != L"REGEN" && command != L"LAYOUT_CONTROL" && !VLT_DOZTransactionManager::getUndoRedoActive() &&
      !draw->isDragging() && draw->regenType() == kAcGiStandardDisplay &&
      VLT_DOZTransactionManager::getTransactionsAllowed()) {
    if (app != nullptr && vlt_IsAcGiViewportDrawImp(draw) == 0) {
      for (int i = 0; i < getNrOfChildren(); ++i)
        if (VLT_CViewObject* child = getChildNrViewNc(i)) child->recordGraphicsModified();
    }
    const VLT_CRcSLView* sl = getRcSLView();
    // cutS1HarpLine clears m_RecalcS1Harp when it succeeds, so the line is shortened once and not
    // again until the flag is set anew.
    if (m_VecArrowsSoBBV3.size() == 1 && m_RecalcS1Harp != 0 && sl != nullptr && sl->getDrawTextBlock() != 0)
      cutS1HarpLine();
  }
  if (app != nullptr && command == L"WBLOCK" && app->getWblockMode() == 1) return 1;
  m_ShownLength = 0.0;
  if (isUnset(m_ptInsert)) return 0;
  return drawBlock(draw, getLabelFrameNc(draw));
}

int VLT_CRcSoBView::drawS1Arrows(AcGiCommonDraw* draw, const AcDbPolyline& frame) {
  lineSize(*this, draw, 24);
  for (int i = 0; i < getNrOfChildren(); ++i) {
    const VLT_CViewObject* child = getChildNrView(i);
    if (child == nullptr) continue;
    const AcGePoint3d q = child->getPtInsert();
    // Without stored arrows each child gets its own arrow from the insertion point. With a stored
    // arrow the children hang on that harp line, and cDrawS1Harp adds their connecting strokes
    // only during a drag.
    if (m_VecArrowsSoBBV3.empty()) {
      AcGePoint3d pts[2] = {m_ptInsert, q};
      cDrawArrows(draw, pts, frame, 0, DBL_MAX);
    } else {
      cDrawS1Harp(draw, q);
    }
  }
  return 1;
}

void VLT_CRcSoBView::cDrawS1Harp(AcGiCommonDraw* draw, const AcGePoint3d& point) {
  if (!draw->isDragging()) return;
  // The segment is bounded, so the foot stays between its ends. For a line from (0,0) to (10,0), a
  // child at (4,3) is joined to (4,0), and one at (12,3) to the end (10,0).
  const AcGeLineSeg3d line(m_ptInsert, m_ptInsert + getVecArrowNr(0));
  stroke(draw, line.closestPointTo(point), point);
}

// Shortens the harp line to the foot farthest from the insertion point. With an arrow of (10,0)
// and children whose feet lie at 3 and 7, the new arrow is (7,0). Feet lie on the old segment, so
// the line cannot grow here.
void VLT_CRcSoBView::cutS1HarpLine() {
  AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return;
  VLT_DOZTransactionManager scope(db);
  const AcGePoint3d p = m_ptInsert;
  const AcGeVector3d arrow = getVecArrowNr(0);
  if (arrow.isZeroLength()) return;
  const AcGeLineSeg3d line(p, p + arrow);
  bool found = false;
  AcGePoint3d kept = p;
  for (int i = 0; i < getNrOfChildren(); ++i) {
    const VLT_CViewObject* child = getChildNrView(i);
    if (child == nullptr) continue;
    const AcGePoint3d q = line.closestPointTo(child->getPtInsert());
    if (!found || q.distanceTo(p) > kept.distanceTo(p)) kept = q;
    found = true;
  }
  if (!found || !VLT_DOZTransactionManager::getTransactionsAllowed()) return;
  // The view is drawn open for read: the change goes through a write open.
  VLT_CRcSoBView* self = vlt::rebar::openForWrite<VLT_CRcSoBView>(*this, objectId());
  if (self == nullptr) {
    // Without a write open the view may still be changed directly if it is already open for write.
    // Otherwise nothing is changed and the recalculation flag stays set, so a later draw can try
    // again.
    if (!isWriteEnabled()) return;
    self = this;
  }
  self->deleteArrow(0);
  // The vector was measured in drawn size, so the correction factor is divided out before it is
  // stored.
  self->addArrow((kept - p) / m_nmCorrection, -1);
  self->m_RecalcS1Harp = 0;
}

int VLT_CRcSoBView::commonDrawS1S(AcGiCommonDraw* draw) {
  m_ShownLength = 0.0;
  const bool unset = isUnset(m_ptInsert);
  AcDbPolyline& frame = getLabelFrameNc(draw);
  if (!unset) drawBlock(draw, frame);
  if (getNrOfChildren() > 1) {
    const VLT_CViewObject* middle = getChildNrView(getNrMiddle());
    if (middle != nullptr) {
      for (int i = 0; i < getNrOfChildren(); ++i) {
        if (i == getNrMiddle()) continue;
        const VLT_CViewObject* child = getChildNrView(i);
        if (child == nullptr) continue;
        // Offsets from the middle bar are multiplied by the stretch factor: with a factor of 2, a
        // bar 0.15 away gets its frame 0.3 away.
        const AcGeVector3d t = (child->getPtInsert() - middle->getPtInsert()) * ms_StretchFactor;
        AcGeMatrix3d there, back;
        there.setToTranslation(t);
        back.setToTranslation(-t);
        frame.transformBy(there);
        if (auto* viewportDraw = AcGiViewportDraw::cast(draw))
          frame.viewportDraw(viewportDraw);
        else if (auto* worldDraw = AcGiWorldDraw::cast(draw))
          frame.worldDraw(worldDraw);
        // The frame is a reference that is reused for the next child, so each shift must be undone
        // or the offsets would add up.
        frame.transformBy(back);
      }
    }
  }
  return unset ? 0 : 1;
}

int VLT_CRcSoBView::commonDrawSpiral(AcGiCommonDraw* draw) {
  AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return 1;
  VLT_DOZTransactionManager scope(db);
  const VLT_CSpiralData* spiral = getSpiralData();
  if (spiral == nullptr) return 1;
  // The dimensions follow the first bar; without it nothing is drawn.
  const VLT_CViewObject* first = getChildNrView(0);
  if (first == nullptr) return 1;
  // The draw itself sets the view's angle, a quarter turn from the first bar's, and must do so
  // before the dimensions are drawn.
  m_Angle = vlt_wmod(first->getAngle() + kPi / 2);
  if (getDrawFilled() != 0) cDrawSpiralSingleDims(draw, *spiral);
  if (getDrawBaseLine() != 0) cDrawSpiralSummaryDim(draw, *spiral, nullptr, 0);
  return 1;
}

void VLT_CRcSoBView::calcInsertVecSpiral(const AcGePoint3dArray&) {
  if (!m_VecArrowsSoBBV3.empty()) return;
  // Dividing by the correction makes the arrow 0.4 long once the factor is applied again. Arrows
  // already present are kept, and the two arrows, two cut-mark lists and four lap texts are set up
  // together.
  const AcGeVector3d arrow(0.4 / m_nmCorrection, 0, 0);
  m_VecArrowsSoBBV3 = {arrow, arrow};
  m_VecCutMarks.resize(2);
  m_VecBV2LapText.assign(4, AcGeVector3d(0, 0, 0));
}

void VLT_CRcSoBView::drawBV3PtrSpecial(AcGiCommonDraw* draw, const AcDbPolyline&) const {
  vlt_CommonDrawPline(draw, *this, -1, false, 0.0);
}

// Arrows and marks of the laying line.

void VLT_CRcSoBView::drawArrows(AcGiCommonDraw* draw, int leaderDrawn, const AcGePoint3d* pts, int single) const {
  if (getRcStyle() == nullptr) return;
  const double tb = getViewportTBCorrection();
  const double adj = adjFactor(*this);
  const double L = lineSize(*this, draw, 16) * tb * adj;
  // Half the tick size, because drawOneArrow strokes the tick to both sides of the point.
  const double W = lineSize(*this, draw, 17) * tb * 0.5 * adj;
  const AcGeVector3d N = normal().normal();
  const AcGeVector3d X = unitX(N);
  const AcGeVector3d Y = N.crossProduct(X).normal();
  // The angle is 22.5 degrees in radians, so the two barbs open 45 degrees. With L = 1 they are
  // about (0.924, 0.383) and (0.924, -0.383) before turning.
  static const double c = std::cos(0.392699082), s = std::sin(0.392699082);
  const AcGeVector3d A = L * (c * X + s * Y), B = L * (c * X - s * Y);
  double t = 0.0;
  const int kind = getPartLengthType();
  if (kind == 1 && single == 0) {
    AcGeVector3d d;
    if (getFirstDeriv(pts[0], d) == Acad::eOk) {
      // This angleTo gives only 0 to pi, so a tangent pointing down is mirrored: (0,-1) measures
      // pi/2 against an x axis of (1,0) and becomes 3pi/2.
      t = d.angleTo(X);
      if (d.y < 0) t = 2 * kPi - t;
    }
  } else {
    const AcGeVector3d D = pts[1] - pts[0];
    t = D.isZeroLength() ? 0.0 : X.angleTo(D, N);
  }
  AcGeVector3d C = turned(W * Y, t, N);
  drawOneArrow(draw, 0, pts, C, A, B, t, single);
  if (single != 0) return;
  if (kind == 1) {
    AcGeCircArc3d arc;
    if (ok(getArcSegAt(0, arc))) {
      // The tangent at the far end is the start tangent turned by the arc's included angle, with
      // the sign of the bulge. A quarter arc starting at angle 0 ends at pi/2, or at -pi/2 with a
      // negative bulge.
      const double included = arc.endAng() - arc.startAng();
      double bulge = 0.0;
      ok(getBulgeAt(0, bulge));
      t += bulge >= 0 ? included : -included;
    }
  }
  // Rebuilt because drawOneArrow has overwritten C and an arc has changed the angle. The barbs
  // below have their x part negated, so the second head points the other way.
  C = turned(W * Y, t, N);
  const AcGeVector3d A2 = L * (-c * X + s * Y), B2 = L * (-c * X - s * Y);
  drawOneArrow(draw, 1, pts, C, A2, B2, t, 0);
  const VLT_CRcSLView* sl = getRcSLView();
  // After the second arrow C holds its last barb, and that direction is what the leader receives.
  // Only a laying with a single child and a label not connected in the middle gets this leader.
  if (!draw->isDragging() && sl != nullptr && sl->getNrOfChildren() == 1 && m_TBConnection != VLT_CRcEnums::kMid)
    drawHarpLine2Pos(draw, pts, sl->getDistTo1stBar(), C, leaderDrawn);
}

// The work vector is both input and output: it arrives as the half tick and leaves as the second
// turned barb. Each stroke gets its own selection marker, so marker must be called before it.
void VLT_CRcSoBView::drawOneArrow(AcGiCommonDraw* draw, int i, const AcGePoint3d* pts, AcGeVector3d& work,
                                  const AcGeVector3d& barbA, const AcGeVector3d& barbB, double angle,
                                  int noTick) const {
  const AcGePoint3d& q = pts[i];
  const AcGeVector3d N = normal().normal();
  if (noTick == 0) {
    lineSize(*this, draw, 17);
    marker(*this, draw);
    stroke(draw, q + work, q - work);
  }
  work = turned(barbA, angle, N);
  lineSize(*this, draw, noTick != 0 ? 23 : 16);
  marker(*this, draw);
  stroke(draw, q + work, q);
  work = turned(barbB, angle, N);
  marker(*this, draw);
  stroke(draw, q + work, q);
}

void VLT_CRcSoBView::drawBV2Marks(AcGiCommonDraw* draw, const AcGePoint3d* pts, int leaderDrawn) const {
  double s = startAngle(), e = endAngle();
  if (zAxisDown(normal()) != 0) {
    s = -s;
    e = -e;
  }
  drawBV2Mark(draw, pts[0], s, 1);
  // The half turn makes the short stroke point away from the line at this end as well. On a line
  // at angle 0 the strokes run to the left of the start and to the right of the end.
  drawBV2Mark(draw, pts[1], e + kPi, 1);
  const double d = lineSize(*this, draw, 20) * adjFactor(*this);
  AcGeVector3d V = turned(AcGeVector3d(0, d, 0), m_Angle, normal());
  const VLT_CRcSLView* sl = getRcSLView();
  if (!draw->isDragging() && sl != nullptr && sl->getNrOfChildren() == 1 && m_TBConnection != VLT_CRcEnums::kMid)
    drawHarpLine2Pos(draw, pts, distTo1stBarDBX(), V, leaderDrawn);
}

// Draws a tick across the line, an optional half stroke along it and a slash at 45 degrees, and
// returns half the tick length, or 0.0 without a style.
double VLT_CViewObject::drawBV2Mark(AcGiCommonDraw* draw, const AcGePoint3d& p, double angle, int withStroke) const {
  if (getRcStyle() == nullptr) return 0.0;
  const double tb = getViewportTBCorrection();
  const double adj = adjFactor(*this);
  const double h19 = lineSize(*this, draw, 19) * tb * 0.5 * adj;
  const double h17 = lineSize(*this, draw, 17) * tb * 0.5 * adj;
  const AcGeVector3d N = normal().normal();
  AcGeVector3d V1 = turned(AcGeVector3d(0, h17, 0), angle, N);
  AcGeVector3d V2 = turned(AcGeVector3d(h19, 0, 0), angle + kPi / 4, N);
  const bool spiral = getViewType() == kSpiral;
  if (spiral) V1 = acdbUcs2Wcs(V1, database());
  lineSize(*this, draw, 17);
  stroke(draw, p + V1, p - V1);
  if (withStroke != 0) {
    V1 = turned(V1, kPi / 2, N);
    stroke(draw, p, p + V1);
  }
  if (spiral) V2 = acdbUcs2Wcs(V2, database());
  lineSize(*this, draw, 19);
  stroke(draw, p + V2, p - V2);
  return h17;
}

void VLT_CRcSoBView::cDrawBaseLineMarker(AcGiCommonDraw* draw, const AcGePoint3d& p, AcGeVector3d& dir) const {
  if (dir.isZeroLength() || !isLinearLaying()) return;
  double s = lineSize(*this, draw, 23);
  // With alternating marking the mark must not vanish when its size is zero: it falls back to
  // twice size 22, and to 0.05 if that is zero too. Without alternating marking a zero size draws
  // nothing.
  if (isAlternatingMarkingActive() && std::fabs(s) <= kTol) {
    s = 2 * lineSize(*this, draw, 22);
    if (std::fabs(s) <= kTol) s = 0.05;
  }
  s *= getViewportTBCorrection();
  if (s < kTol) return;
  // The caller's vector is rescaled in place to half the mark's length.
  dir = dir.normal() * s;
  stroke(draw, p + dir, p - dir);
}

void VLT_CRcSoBView::drawHarpLine2Pos(AcGiCommonDraw* draw, const AcGePoint3d* pts, double distToFirstBar,
                                      AcGeVector3d& dir, int leaderDrawn) const {
  double s = lineSize(*this, draw, 20) * getViewportTBCorrection();
  if (s < kTol) s = 0.1;
  // Only the direction of the caller's vector counts; its length is replaced, and a zero vector
  // stays zero.
  if (!dir.isZeroLength()) dir = dir.normal() * s;
  VLT_CViewObject2ARX* app = getProtExt();
  // The constant is the negative of the largest float and stands for a distance not yet set. Only
  // then is the parent asked to update it, and not during undo or redo.
  if (isEqual(distToFirstBar, -3.4028235e38) && !VLT_DOZTransactionManager::getUndoRedoActive() && app != nullptr) {
    // Only through a write open the host grants.
    if (VLT_CRcSLView* parent = const_cast<VLT_CRcSoBView*>(this)->getRcSLViewNc()) app->updateDistTo1stBar(parent);
  }
  AcGePoint3d points[2] = {pts[0], pts[1]};
  cDrawLine2TextBlock(draw, points, dir, leaderDrawn);
}

// The bars that marks and leaders refer to.

const VLT_CViewObject* VLT_CRcSoBView::getExistingBar(int i) const {
  const int n = getNrOfChildren();
  if (n == 0) return nullptr;
  // The search runs in the direction of the offset and wraps round at that end; a zero offset
  // searches backwards. With 5 children, i = 1 and offset -2, k starts at -1, wraps to 4 and goes
  // on to 3, 2, 1 and 0.
  const int step = getLL2LLOffset() > 0 ? 1 : -1;
  int k = i + static_cast<int>(getLL2LLOffset());
  const int start = k;
  for (int steps = 0; steps <= n; ++steps) {
    if (k < 0 && step < 0) k = n - 1;
    if (k >= n && step > 0) k = 0;
    if (k >= 0 && k < n && !m_ChildIdList[k].isNull()) {
      // The first non-null id ends the search: if its child view cannot be had, the result of
      // getExInFwNrView is returned even when it is null.
      if (const VLT_CViewObject* child = getChildNrView(k)) return child;
      return getExInFwNrView(k);
    }
    k += step;
    if (k == start) break;
  }
  return nullptr;
}

const VLT_CViewObject* VLT_CRcSoBView::getMostMiddleBar() const {
  if (m_DrawNoBars != 0) return nullptr;
  const int d0 = m_NrBarsDispl[0], d1 = m_NrBarsDispl[1], d2 = m_NrBarsDispl[2];
  const int n = getNrOfChildren();
  int k = 0;
  // Examples with n = 10: all bars give 5; d0 = 4 alone gives 2; d2 = 4 alone gives 7. With both
  // ends shown, the inner bar of the larger group is taken: d0 = 2, d2 = 3 gives 7, and d0 = 3, d2
  // = 2 gives 2.
  if (m_DrawAllBars != 0 || d1 > 0)
    k = n / 2;
  else if (d2 == 0 && d0 > 0)
    k = d0 / 2;
  else if (d0 == 0 && d2 > 0)
    k = n - d2 / 2 - 1;
  else if (d0 < d2)
    k = n - d2;
  else
    k = d0 - 1;
  // Reached with -1 when all three counts are zero and not all bars are drawn.
  if (k < 0) return nullptr;
  return getExistingBar(k);
}

void VLT_CRcSoBView::getAllBars(std::vector<const VLT_CViewObject*>& bars) const {
  bars.clear();
  // Null entries are kept so that an index in the list equals the child number; callers must test
  // each entry.
  for (int i = 0; i < getNrOfChildren(); ++i) bars.push_back(getChildNrView(i));
}

void VLT_CRcSoBView::getAllVisibleSB(std::set<const VLT_CViewObject*>& bars) const {
  // Adds to the caller's set without clearing it, so bars of several views can be gathered, and
  // skips children that are missing.
  for (int i = 0; i < getNrOfChildren(); ++i)
    if (!m_ChildIdList[i].isNull())
      if (const VLT_CViewObject* child = getChildNrView(i)) bars.insert(child);
}
