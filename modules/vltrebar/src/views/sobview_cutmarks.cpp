// Cut markers of set-of-bars layings: where a cut line (the laying line or
// one pointer of a pointer laying) crosses a bar, a circle or a slash on
// the bar, a base-line marker across it, a line from the marker to the bar
// and, for one chosen bar, a leader from the text block down to it. The
// marks of each cut line are rebuilt at each draw and keep the shown flags
// the user set while their points stay.
#include "classes/leafcast.h"
#include "db/dbents.h"
#include "db/dbextents.h"
#include "ge/line3d.h"
#include "ge/plane.h"
#include "db/dbunits.h"
#include "views/drawsupport.h"
#include "views/keptbarlines.h"
#include "views/keptviewvalues.h"
#include "vltbase/commondraw.h"
#include "vltbase/polygeom.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/meshgeometry.h"
#include "vltrebar/modulehelpers.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"
#include "vltrebar/textdirs.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

using namespace vlt::rebar::viewdraw;

namespace {

using LineName = VLT_CRcEnums::LineName;


// Without a parameter instance the option counts as off, so no leader is drawn.
bool leaderOption() {
  const VLT_CRcParam* params = VLT_CRcParam::instance(nullptr);
  return params != nullptr && params->getLLUnderTB() != 0;
}

// The module's point equality: per coordinate within the tolerances.
bool samePoint(const AcGePoint3d& a, const AcGePoint3d& b) {
  // One coordinate outside both allowances is enough to make the points differ.
  for (int i = 0; i < 3; ++i) {
    const double d = std::fabs(a[i] - b[i]);
    if (d <= kTol) continue;
    // The second allowance grows with the size of a's coordinate, for points far from the origin:
    // at 1e9 it comes to about 0.0022. It is left out when either coordinate is exactly zero.
    if (a[i] != 0.0 && b[i] != 0.0 && d <= std::fabs(a[i]) * 2.220446049250313e-12) continue;
    return false;
  }
  return true;
}

// The line must come in without vertices, since the points go in at indexes 0 and 1. The normal is
// set first because a polyline holds its vertices in the plane that the normal defines.
void twoPointLine(AcDbPolyline& line, const AcGePoint3d& a, const AcGePoint3d& b, const AcGeVector3d& normal) {
  line.setNormal(normal);
  line.reserveVertices(2);
  vltAddVertexAt(line, 0, a);
  vltAddVertexAt(line, 1, b);
}

// With extend, the curve is taken as running on past its ends. The result starts as p itself, so a
// query that fails without writing gives p back.
AcGePoint3d closest(const AcDbCurve& curve, const AcGePoint3d& p, bool extend) {
  AcGePoint3d q = p;
  ok(curve.getClosestPointTo(p, q, extend ? Adesk::kTrue : Adesk::kFalse));
  return q;
}

bool isLinear(VLT_CRcEnums::LayingType lt) {
  return lt == VLT_CRcEnums::kLT_BV1 || lt == VLT_CRcEnums::kLT_BV2 || lt == VLT_CRcEnums::kLT_Harp ||
         lt == VLT_CRcEnums::kCutLin;
}

// Where a cut line crosses a bar's stand-in line: in space, else seen from
// above where the two are that near in height there.
void crossStandInLine(const AcDbPolyline& line, const AcDbPolyline& cutLine, AcDb::Intersect mode,
                      AcArray<AcGePoint3d>& out) {
  // The list must be empty on entry: intersectWith appends to it, and the emptiness test decides
  // whether the view from above is tried at all.
  line.intersectWith(&cutLine, mode, out);
  if (!out.isEmpty()) return;
  const AcGePlane flat(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);
  line.intersectWith(&cutLine, mode, flat, out);
  if (out.isEmpty()) return;
  // The last crossing stands for all of them. If the two lines lie more than 0.01 apart in height
  // there, for example z 2.00 against 2.03, every crossing found from above is dropped.
  const AcGePoint3d& last = out[out.length() - 1];
  const AcGePoint3d K1 = closest(line, last, false);
  const AcGePoint3d K2 = closest(cutLine, last, false);
  if (std::fabs(K1.z - K2.z) > 0.01) out.setLogicalLength(0);
}

// The crossings of one cut line with one bar, and the cut line's bits they
// were found for.
struct CutCrossings {
  // The full bits are held, not just their hash, so that two cut lines with the same hash are
  // still told apart.
  std::vector<std::uint64_t> cut;
  AcArray<AcGePoint3d> points;
};


// The cut line a set of bars is marking the crossings of in this draw, and
// what the marks take from it, the set of bars and the draw, read when first
// asked: the same for every crossing of the line in the draw.
class MarkingAlong {
 public:
  // `lineBits`, once filled, are what addCutLineBits gives for `line`.
  MarkingAlong(const VLT_CRcSoBView& marker, const AcDbPolyline& line, const std::vector<std::uint64_t>& lineBits)
      : m_marker(marker), m_line(line), m_lineBits(lineBits), m_outer(current()) {
    // Each object puts itself in front of the one that was current, and the destructor brings that
    // one back. Nested markings therefore have to end in reverse order, which scoped locals
    // guarantee; a copy would upset this, so copying is deleted.
    current() = this;
  }

  // The end point of `marker`.
  static AcGePoint3d endOf(const VLT_CRcSoBView& marker) {
    // The view is matched by address. Another view, or a call outside a marking, gets its end
    // point worked out afresh. The kept value holds until the marking ends, so the view's geometry
    // must not change meanwhile.
    MarkingAlong* marking = current();
    if (marking == nullptr || &marking->m_marker != &marker) return marker.endPoint();
    if (!marking->m_end) marking->m_end = marker.endPoint();
    return *marking->m_end;
  }
  ~MarkingAlong() { current() = m_outer; }
  MarkingAlong(const MarkingAlong&) = delete;
  MarkingAlong& operator=(const MarkingAlong&) = delete;

  // The key part for `line` when it is the line being marked, else null.
  static const CutLineDirsKey* keyFor(const AcDbPolyline& line) {
    // The line is also matched by address, so an equal polyline held in another object gets null.
    MarkingAlong* marking = current();
    if (marking == nullptr || &marking->m_line != &line) return nullptr;
    if (!marking->m_key) {
      // The bits are looked at only now, at the first request, because they are usually filled
      // after this object was made. If they are still empty the key is made from the line itself.
      if (marking->m_lineBits.empty())
        marking->m_key.emplace(line);
      else
        marking->m_key.emplace(line, marking->m_lineBits);
    }
    return &*marking->m_key;
  }

 private:
  static MarkingAlong*& current() {
    // One pointer per thread, so draws running on different threads never see each other's
    // marking.
    thread_local MarkingAlong* marking = nullptr;
    return marking;
  }
  // These are references, so the view, the line and the bits must outlive this object.
  const VLT_CRcSoBView& m_marker;
  const AcDbPolyline& m_line;
  const std::vector<std::uint64_t>& m_lineBits;
  std::optional<AcGePoint3d> m_end;
  MarkingAlong* m_outer;
  std::optional<CutLineDirsKey> m_key;
};

// Counts, for the calling thread, the crossings worked out for keeping. Crossings taken from the
// kept values, found with a bar bent in space, or found without keeping do not raise it.
std::size_t& crossingsMadeHere() {
  thread_local std::size_t made = 0;
  return made;
}

// Being per thread, the kept crossings need no lock.
KeptViewValues<CutCrossings>& keptCrossings() {
  thread_local KeptViewValues<CutCrossings> kept(kKeptPerKind);
  return kept;
}

}  // namespace

std::size_t VLT_CRcSoBView::cutCrossingsMade() { return crossingsMadeHere(); }

// Gathers the bars to mark and the cut line, either the two points in pts or a copy of this view's
// own polyline, and marks them under index 0.
void VLT_CRcSoBView::cDrawCutMarkerBV1(AcGiCommonDraw* draw, const AcGePoint3d* pts, int& leaderDrawn) {
  std::set<const VLT_CViewObject*> views;
  if (const VLT_CBarMark* mark = getBarMark()) {
    for (int i = 0; i < mark->getNrOfViews(); ++i) {
      const VLT_CRcBMView* view = mark->getViewNr(i);
      // A bar view that belongs to another set of bars is left out; one without a set is taken.
      if (view != nullptr && (view->getSetOfBarId().isNull() || view->getSetOfBarId() == objectId()))
        views.insert(view);
    }
  }
  getAllVisibleSB(views);
  // cDrawCutMarker gives up on an index that has no entry, so entry 0 must exist before it is
  // called.
  if (m_VecCutMarks.empty()) m_VecCutMarks.emplace_back();
  if (m_VecArrowsSoBBV3.empty()) m_VecArrowsSoBBV3.emplace_back(0, 0, 0);
  AcDbPolyline cut;
  if (pts != nullptr)
    twoPointLine(cut, pts[0], pts[1], normal());
  else
    vlt_copyPoly(*this, cut);
  // The marks are skipped while dragging, but the alternating marking below is still drawn.
  if (!views.empty() && !draw->isDragging()) cDrawCutMarker(draw, cut, views, 0, leaderDrawn);
  if (isAlternatingMarkingActive()) cDrawAlternatingMarkerStVar(draw, cut);
}

// Finds for each bar the crossings to be marked, reduces them according to the kind of bar, and
// hands them to cDrawCutMarker2. Although const, it replaces the stored marks of this index at the
// end. It returns 0 when the index has no entry, otherwise 1, even when there is no style and
// nothing is drawn.
int VLT_CRcSoBView::cDrawCutMarker(AcGiCommonDraw* draw, const AcDbPolyline& cutLine,
                                   std::set<const VLT_CViewObject*>& views, unsigned int index,
                                   int& leaderDrawn) const {
  if (index >= m_VecCutMarks.size()) return 0;
  const VLT_CRcStyle* style = getRcStyle();
  if (style == nullptr) return 1;
  const double tb = getViewportTBCorrection();
  const double s23 = lineSize(*this, draw, 23) * tb;
  const VLT_CRcEnums::LayingType lt = getLayingType();
  const bool baseOn = s23 > kTol && lt != VLT_CRcEnums::kLT_BV3 && lt != VLT_CRcEnums::kLT_Harp &&
                      lt != VLT_CRcEnums::kCutLin && static_cast<int>(lt) != 4;
  const AcGeVector3d X = vlt_GetArbitraryXAxis(normal());
  const bool leader = leaderOption();
  // With the leader option off this stays null, and since null views are skipped in the loop, no
  // bar is then taken for the leader bar.
  const VLT_CViewObject* leaderBar = leader ? getMostMiddleBar() : nullptr;
  const AcGeVector3d T = getTextBlockVecs(draw).getVector(1);
  const bool lineToBar = style->getLineToBar();
  const bool alternating = isAlternatingMarkingActive();
  // Collects the marks of all bars, while the stored ones stay untouched as the source of the
  // flags until the loop is over.
  std::vector<BV3CutMark> newMarks;
  std::vector<std::uint64_t> cutBits;  // the same cut line for every bar
  cutBits.reserve(5 + 3 * static_cast<std::size_t>(cutLine.numVerts()));
  VLT_CCutLineDerivs cutDerivs(cutLine);
  // Declared after cutBits, which it refers to, and alive through the whole loop, so that
  // cDrawCutMarker3 can reach the kept end point and key for every crossing.
  const MarkingAlong marking(*this, cutLine, cutBits);
  for (const VLT_CViewObject* v : views) {
    if (v == nullptr) continue;
    const auto* B = vlt::rebar::leafCast<VLT_CRcBMView>(v);
    const auto* S = vlt::rebar::leafCast<VLT_CRcSBView>(v);
    const VLT_CNBEnums::ExtractDisplay d =
        B != nullptr ? B->isToDrawOutline(draw, 0) : VLT_CNBEnums::kNoOutline;
    AcGePoint3dArray crossings;
    AcGePoint3d P0, P1;
    if (v->numVerts() > 0) {
      ok(v->getStartPoint(P0));
      ok(v->getEndPoint(P1));
    }
    // Bars shown as outlines, VE bars and views of neither kind get only their true crossings: no
    // extension, no projected point and no reduction to one.
    if (S == nullptr && (B == nullptr || d == VLT_CNBEnums::kOutline || B->isVEBar())) {
      findIntersectionsInOriginPlane(cutLine, v, d, AcDb::kOnBothOperands, crossings, &cutBits);
    } else {
      bool extend = baseOn && (B == nullptr || !B->getSetOfBarId().isNull());
      if (B == nullptr && (alternating || lineToBar)) extend = true;
      bool barred = false;
      if (leader && v != leaderBar && std::fabs(s23) <= kTol) {
        extend = false;
        barred = true;
      }
      findIntersectionsInOriginPlane(cutLine, v, d, extend ? AcDb::kExtendThis : AcDb::kOnBothOperands, crossings,
                                     &cutBits);
      // A two-point line that misses the cut line may take the point of the cut line nearest to
      // its start. This serves lines whose ends coincide, which have no direction to extend, and
      // sets with a linear laying that need a place for the leader.
      if (crossings.isEmpty() && v->numVerts() == 2) {
        const bool leaderCondition = leader && S != nullptr && T.length() > kTol && isLinearLaying();
        bool project = leaderCondition;
        if (samePoint(P0, P1))
          project = !(getDrawCutDisplay() != 0 && m_ShownLength == 0.0 && lt == VLT_CRcEnums::kLT_Harp) ||
                    leaderCondition;
        if (project) {
          const AcGePoint3d N1 = closest(cutLine, P0, true);
          const AcGePoint3d N2 = closest(cutLine, N1, true);
          // Projecting the projected point again must leave it where it is; otherwise it is not
          // taken as a point on the cut line.
          if (samePoint(N1, N2) && !barred) crossings.append(N1);
        }
      }
      // One crossing per bar is kept: the first one for a bar view whose getExInFwReestablish is
      // 0, else the one nearest to the insertion point.
      if (B != nullptr && B->getExInFwReestablish() == 0 && crossings.length() >= 2) {
        crossings.setLogicalLength(1);
      } else if (crossings.length() >= 2) {
        // Copied out before the list is emptied, as it is picked from that list.
        const AcGePoint3d nearest = findNearestPt(v->getPtInsert(), crossings);
        crossings.setLogicalLength(0);
        crossings.append(nearest);
      } else if (crossings.isEmpty() && B != nullptr && !B->getSetOfBarId().isNull() && baseOn &&
                 !cutLine.normal().isEqualTo(B->normal())) {
        // A bar of a set whose normal differs from the cut line's may have no crossing at all. The
        // cut line's segments are then met with the bar's plane: one from z 0 to z 4 meets a level
        // bar at z 3 at that height. The point nearest to the bar's insertion point is taken.
        const AcGePlane plane(B->getPtInsert(), B->normal());
        AcGePoint3dArray pierced;
        for (unsigned int i = 0; i + 1 < cutLine.numVerts(); ++i) {
          AcGePoint3d a, b;
          cutLine.getPointAt(i, a);
          cutLine.getPointAt(i + 1, b);
          AcGePoint3d met;
          if (plane.intersectWith(AcGeLineSeg3d(a, b), met)) pierced.append(met);
        }
        if (!pierced.isEmpty()) crossings.append(findNearestPt(B->getPtInsert(), pierced));
      }
      if (B == nullptr && lineToBar && !crossings.isEmpty() && !draw->isDragging()) {
        const AcGePoint3d& x = crossings[0];
        const AcGePoint3d K = closest(*v, x, false);
        const double s30 = lineSize(*this, draw, 30);
        // The gap must exceed both set-backs by a further s30, so the stroke keeps a positive
        // length. With s30 1 and s23 2 the limit is 4; a crossing at 0 and a bar end at 10 give a
        // stroke from 9 to 2.
        if (x.distanceTo(K) > 2 * s30 + s23) {
          // The stroke goes to the nearer end of the bar, but to the start whenever a cut display
          // is set or both ends coincide.
          const AcGePoint3d E = samePoint(P0, P1)                                                ? P0
                                : x.distanceTo(P0) < x.distanceTo(P1) || getDrawCutDisplay() != 0 ? P0
                                                                                                  : P1;
          const AcGeVector3d u = (E - x).normal();
          stroke(draw, E - s30 * u, x + s23 * u);
        }
      }
    }
    // Starts at zero for each bar; within one bar, the direction found at a crossing is passed on
    // to the next.
    AcGeVector3d dir(0, 0, 0);
    cDrawCutMarker2(draw, cutLine, *v, crossings, const_cast<std::vector<BV3CutMark>&>(m_VecCutMarks[index]), newMarks,
                    X, leaderDrawn, dir, v == leaderBar ? 1 : 0, &cutDerivs);
  }
  const std::set<VLT_CViewObject*>& waiting = getRedrawAfterCommand();
  // A view waiting for its redraw after the command keeps its old marks, and with them their
  // flags.
  if (waiting.find(const_cast<VLT_CRcSoBView*>(this)) == waiting.end())
    const_cast<VLT_CRcSoBView*>(this)->m_VecCutMarks[index] = newMarks;
  return 1;
}

// Empties the list, fills it with the crossings of one bar and tells whether there are any. A
// caller that cuts many bars with one line passes the same cutBits each time; they must be empty
// or belong to that line.
bool VLT_CRcSoBView::findIntersectionsInOriginPlane(const AcDbPolyline& cutLine, const VLT_CViewObject* view,
                                                    VLT_CNBEnums::ExtractDisplay display, AcDb::Intersect mode,
                                                    AcArray<AcGePoint3d>& out,
                                                    std::vector<std::uint64_t>* cutBits) const {
  out.setLogicalLength(0);
  if (view == nullptr) return false;
  const auto* B = vlt::rebar::leafCast<VLT_CRcBMView>(view);
  if (B != nullptr && B->isA3DBar() != 0) {
    // A bar bent in space: its control points as the bar.
    AcGePoint3dArray points;
    B->get3DBarPts(points);
    // Each piece is tried against each cut segment, without extension whatever the mode. A
    // crossing exactly at a joint of two pieces can be listed twice.
    for (int i = 0; i + 1 < points.length(); ++i) {
      const AcGeLineSeg3d piece(points[i], points[i + 1]);
      for (unsigned int j = 0; j + 1 < cutLine.numVerts(); ++j) {
        AcGePoint3d a, b, met;
        cutLine.getPointAt(j, a);
        cutLine.getPointAt(j + 1, b);
        if (piece.intersectWith(AcGeLineSeg3d(a, b), met)) out.append(met);
      }
    }
    return !out.isEmpty();
  }
  // The bar's outline or its own line, the same for every cut line; the
  // crossings with a bar of its drawing kept for the bar and the cut line
  // (they come from those two alone, so every set of bars cutting the bar
  // along the same line takes them).
  const AcDbObjectId bar = view->objectId();
  // A view without an id, or from another database, is worked out directly and leaves nothing in
  // the kept values.
  if (bar.isNull() || view->database() != database()) {
    crossStandInLine(barStandInLine(*view, display), cutLine, mode, out);
  } else {
    std::vector<std::uint64_t> own;
    std::vector<std::uint64_t>& cut = cutBits != nullptr ? *cutBits : own;
    // Empty means not filled yet, so the bits are made once and reused for the following bars.
    if (cut.empty()) addCutLineBits(cut, cutLine);
    // Display and mode share one number: display 1 with mode 1 gives 9, and as the modes stay
    // below 8 no two pairs coincide. The last function compares the full bits, since equal hashes
    // do not prove equal cut lines.
    const auto& kept = keptCrossings().get(
        *view, static_cast<int>(display) * 8 + static_cast<int>(mode), hashOfBits(cut),
        [&](CutCrossings& made) {
          ++crossingsMadeHere();
          made.cut = cut;
          crossStandInLine(barStandInLine(*view, display), cutLine, mode, made.points);
        },
        [&](const CutCrossings& held) { return held.cut == cut; });
    // A copy, so shortening the list below leaves the kept crossings whole for other callers.
    out = kept.points;
  }
  if (B != nullptr && display == VLT_CNBEnums::kOutline && !out.isEmpty()) {
    // An outline is crossed twice.
    const int keep = getLayingType() == VLT_CRcEnums::kLT_BV3 ? 1 : (out.length() + 1) / 2;
    out.setLogicalLength(keep);
  }
  return !out.isEmpty();
}

// Matches each crossing with the old marks, adds to the new ones and draws those whose flag is on.
// A null cutDerivs is accepted, as drawCutMarkerForNonVisbileBar relies on the default.
int VLT_CRcSoBView::cDrawCutMarker2(AcGiCommonDraw* draw, const AcDbPolyline& cutLine, const AcDbPolyline& bar,
                                    AcArray<AcGePoint3d>& crossings, std::vector<BV3CutMark>& oldMarks,
                                    std::vector<BV3CutMark>& newMarks, const AcGeVector3d& xAxis, int& leaderDrawn,
                                    AcGeVector3d& dir, int isLeaderBar, VLT_CCutLineDerivs* cutDerivs) const {
  const double s22 = lineSize(*this, draw, 22);
  const double s23 = lineSize(*this, draw, 23);
  const bool alternating = isAlternatingMarkingActive();
  // With nothing to draw, the return comes before the marks are recalculated, so this bar adds
  // none to newMarks.
  if (std::fabs(s23) <= kTol && getDrawCutDisplay() != 0 && !leaderOption() && !alternating) return 1;
  const double radius = s22 * getViewportTBCorrection();
  // A slash reaching half along both x and y is as long from its middle as the radius: radius 2
  // gives 1.414 each way.
  const double half = radius / std::sqrt(2.0);
  for (int i = 0; i < crossings.length(); ++i) {
    // The bar's parameter at the crossing, for the marker's direction too.
    VLT_CBarDerivAtPoint atBar;
    atBar.paramAsked = true;
    atBar.cutLine = cutDerivs;
    atBar.paramFound = bar.getParamAtPoint(crossings[i], atBar.param) == Acad::eOk;
    const bool onBar = atBar.paramFound;
    vltRecalcNewCutMark(draw->regenType(), static_cast<unsigned>(i), crossings[i], oldMarks, newMarks);
    // The last new mark is taken as the one for this crossing. A flag of 0 stops only the drawing;
    // the mark itself stays in the list.
    if (!newMarks.empty() && newMarks.back().m_DrawCut != 0)
      cDrawCutMarker3(draw, crossings, i, bar, cutLine, radius, half, onBar && !alternating ? 1 : 0, xAxis,
                      isLeaderBar, leaderDrawn, dir, &atBar);
  }
  return 1;
}

void VLT_CRcSoBView::cDrawCutMarker3(AcGiCommonDraw* draw, const AcArray<AcGePoint3d>& crossings, int i,
                                     const AcDbPolyline& bar, const AcDbPolyline& cutLine, double radius, double half,
                                     int decide, const AcGeVector3d& xAxis, int isLeaderBar, int& leaderDrawn,
                                     AcGeVector3d& dir, const VLT_CBarDerivAtPoint* barParam) const {
  const VLT_CRcStyle* style = getRcStyle();
  if (style == nullptr) return;
  const AcGePoint3d P = crossings[i];
  const double dE = P.distanceTo(MarkingAlong::endOf(*this)) / m_nmCorrection;
  const double dS = P.distanceTo(m_ptInsert) / m_nmCorrection;
  // Half the diameter, scaled down by 1000: a diameter of 20 gives 0.01, plus the tolerance.
  const double barRadius = getDiameter() / 2000 + kTol;
  int kind = static_cast<int>(style->getIntersec());
  VLT_CBarDerivAtPoint barAtP;
  if (barParam != nullptr) barAtP = *barParam;
  // Worked out even for a crossing that gets no marker, because the leader further down needs the
  // direction too.
  const CutMarkDirs dirs =
      cutMarkDirs(P, cutLine, bar, normal(), kind == 1, kind == 2, barAtP, dir, MarkingAlong::keyFor(cutLine));
  dir = dirs.dir;
  const AcGeVector3d turnedDir = dirs.turned;
  const AcGeVector3d crossDir = dirs.dirUcs;
  const int inUcs = dirs.inUcs;
  const int answer = dirs.answer;
  const VLT_CRcEnums::LayingType lt = getLayingType();
  // In BV1 and BV2 layings a crossing closer than the bar radius to either end of the laying line
  // gets no marker and no base-line marker. The leader can still be drawn from it.
  const bool accepted = !((lt == VLT_CRcEnums::kLT_BV1 || lt == VLT_CRcEnums::kLT_BV2) &&
                          (dE < barRadius || dS < barRadius));
  const AcGeVector3d T = getTextBlockVecs(draw).getVector(1);
  const VLT_CRcSLView* sl = getRcSLView();
  const bool parentDrawsBlock = sl != nullptr && sl->getDrawTextBlock() != 0;
  if (accepted) {
    // A style kind of 0 leaves the choice open: the answer of cutMarkDirs decides if the crossing
    // lies on the bar and no alternating marking is active, else a slash is drawn.
    if (kind == 0) kind = decide != 0 ? answer : 2;
    const bool marked = lt == VLT_CRcEnums::kLT_BV3 || isLinear(lt) || std::fabs(lineSize(*this, draw, 23)) > kTol ||
                        (isLeaderBar != 0 && parentDrawsBlock && T.length() > kTol);
    if (radius > kTol && marked) {
      lineSize(*this, draw, 22);
      if (kind == 1) {
        draw->rawGeometry()->circle(P, radius, normal());
      } else if (kind == 2) {
        AcGeVector3d H(half, half, 0);
        // half times the root of 2 is the radius again, so the turned slash is as long as the
        // default one.
        if (!turnedDir.isZeroLength()) H = turnedDir.normal() * half * 1.414213562;
        if (decide == 0 && !crossDir.isZeroLength()) {
          const AcGeVector3d cross = inUcs != 0 ? acdbWcs2Ucs(crossDir, database()) : crossDir;
          // A cross direction at 90 degrees to the x axis leaves the slash as it is; one at 45
          // degrees turns it by -45.
          H.rotateBy(xAxis.angleTo(cross) - kPi / 2, normal());
        }
        // The slash was built in user coordinates, while P is in world coordinates, so it is
        // converted before the two are added.
        H = acdbUcs2Wcs(H, database());
        stroke(draw, P - H, P + H);
      }
    }
  }
  const bool leader = leaderOption();
  if (decide != 0 && !leader) return;
  if (accepted) cDrawBaseLineMarker(draw, P, dir);
  // Only the chosen bar gets a leader, and only when it has exactly one crossing, so that there is
  // a single point to lead to.
  if (isLeaderBar == 0 || crossings.length() != 1 || !leader || T.length() <= kTol) return;
  AcGePoint3d Q = P;
  AcGePoint3d R = closest(bar, P, false);
  double param = 0.0;
  // When only part of the bar is shown and the foot is not at parameter 0 or 1, the foot moves to
  // the bar point nearest to the low corner of the text block's extents.
  if (getDrawCutDisplay() == 0 && m_ShownLength != 0.0 && bar.getParamAtPoint(R, param) == Acad::eOk &&
      param != 0.0 && param != 1.0) {
    AcDbExtents extents;
    if (ok(getGeomExtentsOnlyTextBlock(extents, getAngle4TextBlock(), AcGePoint3d::kOrigin, 0))) {
      const AcGePoint3d oldR = R;
      R = closest(bar, extents.minPoint(), false);
      // Q is set 0.001 beyond the new foot, just enough to give the arrow a direction: from 0 to 5
      // it lands at 5.001. The test keeps a zero vector from being normalized.
      if (!R.isEqualTo(oldR)) Q = R + 0.001 * (R - oldR).normal();
    }
  }
  if (parentDrawsBlock) cDrawLLUnderTB(draw, Q, dir, R, leaderDrawn);
}

// Draws a line under the text block, joins it to the line through q along dir, and runs from there
// to r with an arrow between r and q. It returns before drawing anything if dir is zero or there
// is no style.
void VLT_CRcSoBView::cDrawLLUnderTB(AcGiCommonDraw* draw, const AcGePoint3d& q, AcGeVector3d& dir,
                                    const AcGePoint3d& r, int& leaderDrawn) const {
  const VLT_CRcStyle* style = getRcStyle();
  if (dir.isZeroLength() || style == nullptr) return;
  // dir then takes the length of the marker, which sets how far the fallback point below lies from
  // q. The caller's vector changes with it.
  if (std::fabs(lineSize(*this, draw, 23)) <= kTol)
    dir = dir * lineSize(*this, draw, 22) * getViewportTBCorrection();
  const AcGiTextStyle& textStyle = style->set_RcText(draw, VLT_CRcEnums::TextName(19), getNmCorrect());
  const double a = getAngle4TextBlock();
  AcDbExtents E;
  const AcGePoint3d O = getPt4TextBlock();
  ok(getGeomExtentsOnlyTextBlock(E, a, O, 0));
  const bool turnedText = turnTextDir(a, draw) != 0;
  const AcGeVector3d N = normal();
  const AcGePoint3d lo = E.minPoint(), hi = E.maxPoint();
  // The extents are used as offsets from the block's point and turned with the text. For turned
  // text the upper edge is taken, which is the side the reader sees as below.
  AcGePoint3d A = O + turned(AcGeVector3d(lo.x, turnedText ? hi.y : lo.y, turnedText ? hi.z : lo.z), a, N);
  AcGePoint3d B = O + turned(AcGeVector3d(hi.x, turnedText ? hi.y : lo.y, turnedText ? hi.z : lo.z), a, N);
  // D points from the edge into the text, so subtracting it moves the line away from the text by a
  // fifth of the text size: 0.5 for a size of 2.5.
  AcGeVector3d D = turned(B - A, turnedText ? -kPi / 2 : kPi / 2, N);
  if (!D.isZeroLength()) D = D.normal() * (0.2 * textStyle.textSize());
  A -= D;
  B -= D;
  lineSize(*this, draw, 23);
  stroke(draw, A, B);
  const AcGeVector3d e = (B - A).isZeroLength() ? AcGeVector3d(0, 0, 0) : (B - A).normal();
  const AcGeVector3d v = dir.normal();
  const double dot = std::fabs(e.dotProduct(v));
  AcGePoint3d met;
  // A dot of 0.9 or more, directions within about 26 degrees of each other, counts as parallel,
  // since the meeting point could lie far off.
  const bool parallel = std::fabs(dot - 1) <= 0.1 || std::fabs(dot - 1) <= 0.001 * dot;
  if (parallel || !AcGeLine3d(A, B - A).intersectWith(AcGeLine3d(q, dir), met)) {
    // Without a usable meeting point, the nearer end of the underline is joined to whichever of q
    // + dir and q - dir is closer to it.
    A = A.distanceTo(q) <= B.distanceTo(q) ? A : B;
    B = (q + dir).distanceTo(A) <= (q - dir).distanceTo(A) ? q + dir : q - dir;
  } else {
    B = met;
  }
  // The meeting point may lie beyond the underline, and this stroke then lengthens the underline
  // to reach it.
  stroke(draw, A, B);
  stroke(draw, r, B);
  stroke(draw, r, q);
  const AcGePoint3d pts[2] = {r, q};
  drawArrows(draw, 0, pts, 1);
  leaderDrawn = 1;
}

// Marks a point where no bar view is at hand, by building a short bar across the cut line there
// and sending it through cDrawCutMarker2.
void VLT_CRcSoBView::drawCutMarkerForNonVisbileBar(AcGiCommonDraw* draw, const AcDbPolyline& cutLine,
                                                   AcGePoint3d point, AcGeVector3d& dir) {
  AcGeVector3d derivative(1, 0, 0);
  ok(cutLine.getFirstDeriv(point, derivative));
  AcGeVector3d D = cutLine.normal().crossProduct(derivative);
  if (!D.isZeroLength()) D.normalize();
  bool linesOnly = true;
  // For a closed line the segment from the last vertex back to the first is checked as well.
  for (unsigned int i = 0; i + 1 < cutLine.numVerts() || (cutLine.isClosed() && i < cutLine.numVerts()); ++i)
    if (cutLine.segType(i) == AcDbPolyline::kArc) linesOnly = false;
  // Without arcs the bar points the other way: with normal z and a cut line along x, D becomes -y
  // and the bar runs from the point towards +y.
  if (linesOnly) D = -D;
  AcDbPolyline bar;
  twoPointLine(bar, point, point - D, normal());
  bar.setDatabaseDefaults();
  if (m_VecCutMarks.empty()) m_VecCutMarks.emplace_back();
  AcGePoint3dArray crossings;
  crossings.append(point);
  // The new marks and the leader flag are thrown away. Entry 0 serves only as the old marks, so
  // this call does not replace the stored list.
  std::vector<BV3CutMark> scratch;
  int scratchFlag = 0;
  cDrawCutMarker2(draw, cutLine, bar, crossings, m_VecCutMarks[0], scratch, vlt_GetArbitraryXAxis(normal()),
                  scratchFlag, dir, 0);
}
