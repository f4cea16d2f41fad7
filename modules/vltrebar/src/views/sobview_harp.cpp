// Harp marks of harp layings (a short stroke at every displayed bar on the
// laying line) and the alternating labels of bars of variable lengths where
// the cut line crosses them, from one side of the cut line to the other.
#include "classes/leafcast.h"
#include "db/dbents.h"
#include "ge/arc3d.h"
#include "ge/line3d.h"
#include "views/drawsupport.h"
#include "vltbase/commondraw.h"
#include "vltbase/polygeom.h"
#include "vltbase/textorient.h"
#include "vltbase/utilities.h"
#include "vltrebar/bmview.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmstvar.h"
#include "vltrebar/meshgeometry.h"
#include "vltrebar/modulehelpers.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"

#include <cmath>

using namespace vlt::rebar::viewdraw;

namespace {

using LineName = VLT_CRcEnums::LineName;

// Without a style the kind is 0, which labels no bar; 1 labels every bar and 2 only the two outer
// ones.
int alternatingKind(const VLT_CViewObject& view) {
  const VLT_CRcStyle* style = view.getRcStyle();
  return style != nullptr ? static_cast<int>(style->getStVarAlternatingMarking()) : 0;
}

}  // namespace

namespace vlt::rebar::viewdraw {

// A missing style and the no-width value both come back as 0, so callers can test for zero and
// choose a fallback.
double lineSize(const VLT_CViewObject& view, AcGiCommonDraw* draw, int entry) {
  const VLT_CRcStyle* style = view.getRcStyle();
  if (style == nullptr) return 0.0;
  const double size = style->set_RcLine(draw, &view, LineName(entry));
  return size == kVltNoWidth ? 0.0 : size;
}

// Walks the rows, adding up their bars until the sum passes the zero-based index. With rows of 3,
// 2 and 4 bars, index 3 lies in row 1. An index beyond the last bar returns the number of rows,
// one past the last row.
int rowOfBar(const VLT_CRcBMStVar& table, int index) {
  int sum = 0;
  const long rows = table.getNumber();
  for (long g = 0; g < rows; ++g) {
    sum += table.getNumRow(static_cast<int>(g)).getNumber();
    if (sum > index) return static_cast<int>(g);
  }
  return static_cast<int>(rows);
}

}  // namespace vlt::rebar::viewdraw

void VLT_CRcSoBView::drawHarpMarks(AcGiCommonDraw* draw, const AcGePoint3d* pts, int leaderDrawn) {
  const VLT_CRcStyle* style = getRcStyle();
  if (style == nullptr) return;
  double s = lineSize(*this, draw, 20);
  const double dist = distTo1stBarDBX();
  // A stroke is never longer than the distance to the first bar. With size 0.3 and distance -0.1
  // it becomes 0.1, and the sign then puts it on the other side of the line.
  if (std::fabs(dist) < s) s = std::fabs(dist);
  s *= getViewportTBCorrection();
  if (style->getAdjSize() != 0) s *= m_nmCorrection;
  const double signedLength = dist < 0 ? -s : s;
  const AcGeVector3d N = normal().normal();
  const AcGeVector3d X = vlt_GetArbitraryXAxis(N).normal();
  const AcGeVector3d Y = N.crossProduct(X).normal();
  AcGeVector3d U = turned(signedLength * Y, startAngle(), N);
  // This vector is for the second line position only. It has no sign and follows the end angle,
  // except when the text block is at the front.
  AcGeVector3d W = turned(s * Y, m_TBConnection != VLT_CRcEnums::kFront ? endAngle() : startAngle(), N);
  double span = 0.0;
  if (getPartLengthType() == 1) {
    AcGeCircArc3d arc;
    if (ok(getArcSegAt(0, arc))) {
      // The sweep is turned into a signed angle about the view's normal: an arc whose own normal
      // points the other way runs backwards, so its span is negative. In the other case the mark
      // is flipped instead.
      span = vlt_wmod(arc.endAng() - arc.startAng());
      if (arc.normal().isEqualTo(-N))
        span = -span;
      else
        U = -U;
    }
  }
  int n = 0;
  const AcGeVector3d V = getVecBV2(n);
  // A harp of one bar: its mark at the start, no turning.
  const double stepAngle = n > 1 ? span / (n - 1) : 0.0;
  // The first and last marks are drawn even if drawBarNr hides those bars, so the ends of the
  // laying stay visible.
  for (int i = 0; i < n; ++i)
    if (i == 0 || i == n - 1 || drawBarNr(i)) drawHarpMark(draw, i, n, stepAngle, V, U, pts[0]);
  const VLT_CRcSLView* sl = getRcSLView();
  if (!draw->isDragging() && sl != nullptr && sl->getNrOfChildren() == 1 && m_TBConnection != VLT_CRcEnums::kMid)
    drawHarpLine2Pos(draw, pts, dist, W, leaderDrawn);
}

void VLT_CRcSoBView::drawHarpMark(AcGiCommonDraw* draw, int i, int n, double stepAngle, const AcGeVector3d& step,
                                  AcGeVector3d mark, const AcGePoint3d& start) {
  const VLT_CRcSLView* sl = getRcSLView();
  const AcGeVector3d N = normal().normal();
  const bool arcLine = getPartLengthType() == 1;
  AcGePoint3d base;
  const VLT_CViewObject* child = getChildNrView(i);
  // Singly laid bars need not be evenly spaced, so each mark is placed from its bar, and a missing
  // bar means no mark. The other layings compute the place from the index alone.
  if (sl != nullptr && sl->getAsSingleBarLay() != 0) {
    if (child == nullptr) return;
    if (arcLine) {
      AcGePoint3d S, E;
      ok(child->getStartPoint(S));
      ok(child->getEndPoint(E));
      // The feet start out equal to the bar's ends, so a failed projection counts as distance
      // zero.
      AcGePoint3d S1 = S, E1 = E;
      ok(getClosestPointTo(S, S1, Adesk::kTrue));
      ok(getClosestPointTo(E, E1, Adesk::kTrue));
      AcGeVector3d direction;
      // The bar end nearer to the arc decides: the mark starts at its foot and points towards that
      // end.
      if (E.distanceTo(E1) > S.distanceTo(S1)) {
        base = S1;
        direction = S - S1;
      } else {
        base = E1;
        direction = E - E1;
      }
      // Only the direction changes, the length stays. An end lying on the arc gives no direction,
      // so the mark passed in is kept.
      if (!direction.isZeroLength()) mark = mark.length() * direction.normal();
      double param = 0.0;
      // The projection works on the extended arc; a foot outside the real one has no parameter,
      // and the bar gets no mark.
      if (getParamAtPoint(base, param) != Acad::eOk) return;
    } else {
      const AcGeLineSeg3d line(m_ptInsert, endPointSoB());
      base = AcGeLine3d(m_ptInsert, endPointSoB() - m_ptInsert).closestPointTo(child->getPtInsert());
      double param = 0.0;
      // The foot is found on the endless line but must lie between insertion and end point.
      if (!line.isOn(base, param)) return;
    }
  } else if (arcLine) {
    // Equal parameter steps are equal angles on the arc, so position and turning match. For five
    // bars on a quarter circle, bar 2 sits at 0.5 and its mark is turned by 45 degrees.
    const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
    ok(getPointAtParam(t, base));
    mark = turned(mark, i * stepAngle, N);
  } else {
    base = start + i * step;
  }
  if (sl != nullptr && sl->getHarpLong() != 0 && child != nullptr) {
    AcGePoint3d K = base;
    ok(child->getClosestPointTo(base, K, Adesk::kFalse));
    // The long form runs from the line to the bar and past it by the mark. If the bar is at (0,
    // -3) from the base and the mark is (0, 0.5), the stroke is (0, -3.5).
    mark = (K - base) - mark;
  }
  nextSelectionMarker(draw);
  stroke(draw, base, base + mark);
}

bool VLT_CRcSoBView::indexHasToBeDisplayedForAlternatingMarking(int j) const {
  const int kind = alternatingKind(*this);
  return kind == 1 || (kind == 2 && (j == 0 || j == getNrOfChildren() - 1));
}

void VLT_CRcSoBView::cDrawAlternatingMarkerStVar(AcGiCommonDraw* draw, const AcDbPolyline& cutLine) {
  std::vector<const VLT_CViewObject*> bars;
  getAllBars(bars);
  const int m = static_cast<int>(bars.size());
  if (m == 0) return;
  std::vector<AcGePoint3d> points(m, AcGePoint3d::kOrigin);
  std::vector<AcGeVector3d> dirs(m, AcGeVector3d(0, 0, 0));
  std::vector<CString> labels(m);
  AcGePoint3d start, end;
  ok(cutLine.getStartPoint(start));
  ok(cutLine.getEndPoint(end));
  const VLT_CRcSLView* sl = getRcSLView();
  if (sl != nullptr && sl->getTurnStVarDir() != 0) std::swap(start, end);
  // The outer bars are preset to the ends of the cut line and keep them if they do not meet it;
  // guessIntersectionPoints relies on this.
  points[0] = start;
  points[m - 1] = end;
  AcGePoint3d last = start;
  // Length of the current run of bars without a crossing. It can be filled only once the next
  // crossing, or the end of the line, is known.
  int missing = 0;
  for (int f = 0; f < m; ++f) {
    const auto* single = vlt::rebar::leafCast<VLT_CRcSBView>(bars[f]);
    if (single == nullptr) {
      ++missing;
      continue;
    }
    AcGePoint3dArray met;
    // The bar is extended for this test, not the cut line, so a bar that stops short of the line
    // still gets its point.
    single->polyIntersectWith(&cutLine, AcDb::kExtendThis, met);
    if (met.isEmpty()) {
      ++missing;
      continue;
    }
    const AcGePoint3d x = met.length() > 1 ? findNearestPt(single->getPtInsert(), met) : met[0];
    points[f] = x;
    labels[f] = single->getEndMarkerLabel(true);
    AcGeVector3d direction(0, 0, 0), crossDir(0, 0, 0);
    int inUcs = 0;
    vlt_calcCutMarkDir(x, &cutLine, single, direction, nullptr, normal(), crossDir, &inUcs);
    // A zero vector is kept as it is because it cannot be normalised; the label code tests for it.
    dirs[f] = crossDir.isZeroLength() ? crossDir : crossDir.normal();
    if (missing > 0) {
      // The run ends just before this bar: if bars 2 and 3 missed and bar 4 hits, f - missing is
      // 2.
      guessIntersectionPoints(cutLine, last, x, f - missing, missing, draw, points, dirs, labels);
      missing = 0;
    }
    last = x;
  }
  if (missing > 0) guessIntersectionPoints(cutLine, last, end, m - missing, missing, draw, points, dirs, labels);
  drawAlternatingLabels(draw, cutLine, points, dirs, labels);
}

void VLT_CRcSoBView::guessIntersectionPoints(const AcDbPolyline& cutLine, AcGePoint3d p1, AcGePoint3d p2, int first,
                                             int count, AcGiCommonDraw* draw, std::vector<AcGePoint3d>& points,
                                             std::vector<AcGeVector3d>& dirs, std::vector<CString>& labels) {
  if (count <= 0) return;
  double t1 = 0.0, t2 = 0.0;
  ok(cutLine.getParamAtPoint(p1, t1));
  ok(cutLine.getParamAtPoint(p2, t2));
  const bool firstRun = first == 0;
  const bool lastRun = first + count == static_cast<int>(points.size());
  // The divisor is the number of gaps between the known points. An inner run of 2 between
  // parameters 1 and 4 has 3 gaps and lands on 2 and 3. A run touching one end has one gap less,
  // since its outer bar already sits there, and a run over all bars two less.
  const int divisor = firstRun && lastRun ? count - 1 : (!firstRun && !lastRun ? count + 1 : count);
  const double step = divisor > 0 ? (t2 - t1) / divisor : 0.0;
  const VLT_CBarMark* mark = getBarMark();
  const VLT_CRcBMStVar* table = mark != nullptr ? mark->getStVar() : nullptr;
  const int before = getNrOfBarsBefore();
  for (int c = 0; c < count; ++c) {
    const int j = first + c;
    if (j < 0 || j >= static_cast<int>(points.size())) continue;
    // The preset points of the outer bars are not moved.
    if (!((firstRun && c == 0) || (lastRun && c == count - 1))) {
      const int k = firstRun ? c : c + 1;
      ok(cutLine.getPointAtParam(t1 + k * step, points[j]));
    }
    // The point is set for every bar of the run, but marker and label only for those displayed.
    if (!indexHasToBeDisplayedForAlternatingMarking(j)) continue;
    AcGeVector3d dir(0, 0, 0);
    drawCutMarkerForNonVisbileBar(draw, cutLine, points[j], dir);
    dirs[j] = dir.isZeroLength() ? dir : dir.normal();
    // The table counts bars across all parts of the set, so the bars of earlier parts are added:
    // with 6 before, bar 2 here is looked up as 8.
    if (table != nullptr) labels[j] = table->getClearLabel(rowOfBar(*table, j + before));
  }
}

void VLT_CRcSoBView::drawAlternatingLabels(AcGiCommonDraw* draw, const AcDbPolyline& cutLine,
                                           std::vector<AcGePoint3d> points, std::vector<AcGeVector3d> dirs,
                                           std::vector<CString> labels) {
  const VLT_CRcStyle* style = getRcStyle();
  if (style == nullptr) return;
  double off = lineSize(*this, draw, 23);
  // If the first size is zero, twice another line size is used, and finally a fixed 0.05, so
  // labels keep a gap from the cut line.
  if (std::fabs(off) <= kTol) {
    off = 2 * lineSize(*this, draw, 22);
    if (std::fabs(off) <= kTol) off = 0.05;
  }
  off *= getViewportTBCorrection();
  const AcGiTextStyle& textStyle = style->set_RcText(draw, VLT_CRcEnums::TextName(25), getNmCorrect());
  const double h1 = textStyle.extents(L"1g", Adesk::kFalse, -1, Adesk::kFalse).y;
  off += h1;
  bool linesOnly = true;
  for (unsigned int i = 0; i + 1 < cutLine.numVerts(); ++i)
    if (cutLine.segType(i) == AcDbPolyline::kArc) linesOnly = false;
  // On a straight cut line with a middle text block and a zero first vector, all labels go to one
  // side and alternate in distance instead of side.
  const bool oneSide =
      getTextBlockVecs(draw).getVector(0).isZeroLength() && m_TBConnection == VLT_CRcEnums::kMid && linesOnly;
  const int kind = alternatingKind(*this);
  bool flip = false;
  for (std::size_t j = 0; j < points.size(); ++j) {
    if (!indexHasToBeDisplayedForAlternatingMarking(static_cast<int>(j))) continue;
    const AcGePoint2d size = textStyle.extents(labels[j].GetString(), Adesk::kFalse, -1, Adesk::kFalse);
    const AcGeVector3d D = -dirs[j];
    AcGeVector3d N = normal().normal();
    // Text runs at right angles to the marker direction. Without a direction it takes the normal's
    // x axis, and the shifts along D below have no effect.
    AcGeVector3d P = D.isZeroLength() ? vlt_GetArbitraryXAxis(N) : N.crossProduct(D).normal();
    AcGePoint3d base = points[j];
    // With off at 0.5 and h1 at 0.2, labels lie in turn at -0.5 and 0.5 along D, or at 0.7 and 0.5
    // when all are on one side.
    if (flip)
      base += off * D;
    else if (oneSide)
      base += (off + h1) * D;
    else
      base -= off * D;
    bool mirror = false, turn = false;
    vlt_arrangeTextDir(N, P, draw, mirror, turn);
    if (mirror) N = -N;
    // Half the height and then half the width are taken off to centre the label on its point.
    // Turning the text reverses its up direction, so the height shift changes sign with it.
    if (turn) {
      P = -P;
      base -= (size.y / 2) * D;
    } else {
      base += (size.y / 2) * D;
    }
    base -= (size.x / 2) * P;
    vlt_CommonDrawText(draw, base, N, P, labels[j].GetString(), -1, 0, textStyle, style->getWipeOut4Text(), 0.005);
    // With only the two outer bars labelled there is nothing to alternate, so both keep the same
    // offset.
    if (kind != 2) flip = !flip;
  }
}
