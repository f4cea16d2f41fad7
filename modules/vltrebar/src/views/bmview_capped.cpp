// The capped display of a bar-mark view: a long bar shortened at its start,
// its end or both, the piece beyond the cap pulled in towards the rest and
// the cut marked by two strokes; and the polyline shortened the same way
// for the drawings that follow the bar.
#include "db/dbpl.h"
#include "ge/line3d.h"
#include "ge/matrix3d.h"
#include "views/drawsupport.h"
#include "vltbase/commondraw.h"
#include "vltbase/polygeom.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"

#include <cmath>
#include <memory>
#include <vector>

using namespace vlt::rebar::viewdraw;

namespace {

// The pieces of a split, owned.
std::vector<std::unique_ptr<AcDbPolyline>> splitInto(const AcDbPolyline& polyline, const AcGeDoubleArray& params,
                                                     bool& splitOk) {
  // getSplitCurves hands over new entities that the caller must free. Polylines go into owning
  // pointers and anything else is deleted at once, so nothing leaks and the number of pieces tells
  // whether the split was as expected.
  std::vector<std::unique_ptr<AcDbPolyline>> pieces;
  AcDbVoidPtrArray curves;
  splitOk = ok(polyline.getSplitCurves(params, curves));
  for (int i = 0; i < curves.length(); ++i) {
    auto* entity = static_cast<AcDbEntity*>(curves[i]);
    auto* piece = dynamic_cast<AcDbPolyline*>(entity);
    if (piece != nullptr)
      pieces.emplace_back(piece);
    else
      delete entity;
  }
  return pieces;
}

void moveBy(AcDbPolyline& polyline, const AcGeVector3d& shift) {
  AcGeMatrix3d move;
  move.setToTranslation(shift);
  ok(polyline.transformBy(move));
}

}  // namespace

// Finds the two parameters that cut the cap segment into stub, dropped piece and rest, and the
// shift that pulls the stub in. At the start with p = 0.5, length 4, stub 0.5 and gap 0.25 the
// cuts are 0.125 and 0.5. The stub's end moves to 0.4375, a gap of 0.25 before the rest. The
// outputs count only when the result is true.
bool VLT_CRcBMView::getSplitParams(bool atStart, AcGeDoubleArray& params, AcGeDoubleArray& outlineParams,
                                   const AcDbPolyline& polyline, AcGeVector3d& shift,
                                   VLT_CNBEnums::ExtractDisplay kind) const {
  const double p = getCapped(atStart ? 0 : 1);
  // A cap value of 0 means that this end is shown in full.
  if (std::fabs(p) <= kTol) return false;
  params.setLogicalLength(0);
  outlineParams.setLogicalLength(0);
  if (polyline.numVerts() < 2) return false;
  // The cap segment's length from its vertices (the host answers no line
  // segment for one without length).
  const unsigned first = atStart ? 0u : polyline.numVerts() - 2;
  AcGePoint3d from, to;
  ok(polyline.getPointAt(first, from));
  ok(polyline.getPointAt(first + 1, to));
  // Dividing by the correction brings the length to the unit of the style's stub and gap, so that
  // stub / l and gap / l are fractions of the segment.
  const double l = from.distanceTo(to) / getNmCorrect();
  // A cap segment without length is not split.
  if (l <= kTol) return false;
  double stub = 0.0, gap = 0.0;
  getStyleCapValues(stub, gap);
  double q = p;
  // In an outline polyline each inner corner has become an arc segment of its own, so a straight
  // leg's index doubles: 2.5 becomes 4.5, still the middle of the third leg. Values below 1 stay
  // as they are.
  if (kind == VLT_CNBEnums::kOutline) q = p + std::floor(p);
  double o = 0.0;
  if (atStart) {
    params.append(std::floor(q) + stub / l);
    params.append(q);
    o = q - gap / l;
  } else {
    // At the end the order is reversed so that the parameters still ascend: first the cut, then
    // the stub's start. With 4 vertices, p = 2.5 and the lengths above, the cuts are 2.5 and
    // 2.875, and the stub is pulled back to 2.5625.
    params.append(q);
    params.append(std::ceil(q) - stub / l);
    o = q + gap / l;
  }
  AcGePoint3d P1, P2;
  if (polyline.getPointAtParam(o, P1) != Acad::eOk) return false;
  if (polyline.getPointAtParam(atStart ? params[0] : params[1], P2) != Acad::eOk) return false;
  shift = P1 - P2;
  getSplitParamsOutline(atStart, l, nullptr, params, outlineParams);
  return true;
}

// Moves both cuts on the second outline by the bar's real diameter, expressed as a fraction of the
// segment. With a diameter of 10, correction 1 and length 2 that is 0.005, so 0.125 becomes 0.130.
// A segment without length, or a missing bar mark, gives no offset.
bool VLT_CRcBMView::getSplitParamsOutline(bool, double segmentLength, int*, const AcGeDoubleArray& params,
                                          AcGeDoubleArray& outlineParams) const {
  const VLT_CBarMark* mark = getBarMark();
  const double real = mark != nullptr ? mark->getRealDiameter() : 0.0;
  const double d = segmentLength > kTol ? real * getNmCorrect() / 1000 / segmentLength : 0.0;
  outlineParams.setLogicalLength(0);
  for (int i = 0; i < params.length() && i < 2; ++i) outlineParams.append(params[i] + d);
  return true;
}

// Works in up to two passes. Side 0 cuts off the start stub, draws it and hands the rest to side
// 1, which cuts at the end and draws what remains. The passed polylines may be changed, since the
// bar's end shapes are added to them directly.
int VLT_CRcBMView::commonDrawCapped(AcGiCommonDraw* draw, AcDbPolyline& polyline, AcDbPolyline& outline2, int side,
                                    VLT_CNBEnums::ExtractDisplay kind, int unused, VLT_CBarEndAddDraw* addDraw,
                                    bool addStartAtEnd) const {
  // An empty second outline means that the bar is shown as a single line; everything done for the
  // second line hangs on this flag.
  const bool two = outline2.numVerts() > 0;
  AcGeDoubleArray params, outlineParams;
  AcGeVector3d shift(0, 0, 0);
  const bool found = getSplitParams(side == 0, params, outlineParams, polyline, shift, kind);
  bool splitOk = false, split2Ok = true;
  std::vector<std::unique_ptr<AcDbPolyline>> pieces, pieces2;
  if (found) {
    pieces = splitInto(polyline, params, splitOk);
    if (two) pieces2 = splitInto(outline2, outlineParams, split2Ok);
  }
  const VLT_CBarMark* mark = getBarMark();
  const double s = getNmCorrect() * getScaleFactor();
  const double real = mark != nullptr ? mark->getRealDiameter() : 0.0;
  const bool flip = getMirrorFlag() == 1;
  const bool lock = queryTypeNotFormwork();
  const VLT_CBarEndDefAcad& ends = barEndDefConst();
  auto addEnd = [&](AcDbPolyline& a, AcDbPolyline& b) {
    if (mark == nullptr) return;
    switch (kind) {
      case VLT_CNBEnums::kSimpleRealPoly:
        // The bends are rounded before the end shape is added, so that the added vertices are not
        // themselves taken for corners of the bar.
        makeSimpleRealPoly(a);
        ends.addToPolyRoundedEnd(a, getDiameter(), real, mark, *this, s, flip, addDraw, barEndDimSpec(), lock);
        break;
      case VLT_CNBEnums::kOutline:
        ends.addToPolyOutlineEnd(a, b, getDiameter(), real, mark, *this, s, flip, addDraw, barEndDimSpec(), lock);
        break;
      default:
        ends.addToPolySchematicEnd(a, getDiameter(), real, mark, *this, s, flip, addDraw, barEndDimSpec(), lock);
        break;
    }
  };
  // Exactly three pieces are needed: stub, dropped middle and rest. Both outlines must have split
  // that way, or the two lines of the bar would be cut differently.
  const bool usable = found && splitOk && pieces.size() == 3 && (!two || (split2Ok && pieces2.size() == 3));
  if (!usable) {
    // The start is not capped or could not be split, so the end is tried on the whole polyline.
    // The last argument tells that pass that its first piece still begins at the bar's real start
    // and needs the start shape.
    if (side == 0) return commonDrawCapped(draw, polyline, outline2, 1, kind, unused, addDraw, true);
    addEnd(polyline, outline2);
    vlt_CommonDrawPline(draw, polyline, 1, false, 0.0);
    if (two) vlt_CommonDrawPline(draw, outline2, 1, false, 0.0);
    return 1;
  }
  AcDbPolyline& first = *pieces[0];
  AcDbPolyline& last = *pieces[2];
  // An empty polyline gives the second-line references something to bind to when there is only one
  // line.
  AcDbPolyline none;
  AcDbPolyline& first2 = two ? *pieces2[0] : none;
  AcDbPolyline& last2 = two ? *pieces2[2] : none;
  // Only the stub moves, the first piece at the start and the last at the end; the rest of the bar
  // stays in place. This has to precede the strokes, which are placed from the gap between the
  // moved pieces.
  if (side == 0) {
    moveBy(first, shift);
    if (two) moveBy(first2, shift);
  } else {
    moveBy(last, shift);
    if (two) moveBy(last2, shift);
  }
  // In the second pass after a start cut, the first piece begins at the cut and not at the bar's
  // start, so it gets no start shape.
  const bool withStart = side == 0 || addStartAtEnd;
  if (mark != nullptr) {
    switch (kind) {
      case VLT_CNBEnums::kSimpleRealPoly:
        makeSimpleRealPoly(first);
        if (withStart)
          ends.addToPolyRoundedStart(first, getDiameter(), real, mark, *this, s, flip, addDraw, barEndDimSpec(), lock);
        break;
      case VLT_CNBEnums::kOutline:
        if (withStart)
          ends.addToPolyOutlineStart(first, first2, getDiameter(), real, mark, *this, s, flip, addDraw,
                                     barEndDimSpec(), lock);
        break;
      default:
        if (withStart)
          ends.addToPolySchematicStart(first, getDiameter(), real, mark, *this, s, flip, addDraw, barEndDimSpec(),
                                       lock);
        break;
    }
  }
  vlt_CommonDrawPline(draw, first, 1, false, 0.0);
  if (kind == VLT_CNBEnums::kOutline && two) vlt_CommonDrawPline(draw, first2, 1, false, 0.0);
  // The cut strokes.
  AcGePoint3d E, S, E2, S2;
  VLT_ASSERT_STATUS(first.getEndPoint(E));
  VLT_ASSERT_STATUS(last.getStartPoint(S));
  if (two) {
    VLT_ASSERT_STATUS(first2.getEndPoint(E2));
    VLT_ASSERT_STATUS(last2.getStartPoint(S2));
  }
  AcGeVector3d d = S - E;
  if (two) {
    const AcGeVector3d across = E2 - E;
    d = across.isZeroLength() ? across : across.normal() * S.distanceTo(E);
  } else {
    d = turned(d, kPi / 4, normal());
  }
  stroke(draw, E - d, two ? E2 + d : E + d);
  stroke(draw, S - d, two ? S2 + d : S + d);
  if (side == 1) {
    addEnd(last, last2);
    vlt_CommonDrawPline(draw, last, 1, false, 0.0);
    if (two) vlt_CommonDrawPline(draw, last2, 1, false, 0.0);
  } else {
    AcDbPolyline empty;
    // A cut within the first segment leaves the rest with as many segments as before, so the end's
    // cap parameter still fits the later segments. The start is already drawn, hence false.
    commonDrawCapped(draw, last, two ? last2 : empty, 1, kind, unused, addDraw, false);
  }
  return 1;
}

// Moves vertices instead of cutting, so the result remains one connected polyline as long as the
// capped display, gap included. Stub and gap are enlarged by the view's scale factor.
void VLT_CRcBMView::makeCappedPolyline(AcDbPolyline& polyline) const {
  double stub = 0.0, gap = 0.0;
  getStyleCapValues(stub, gap);
  const double k = getScaleFactor();
  const double a = stub * k, b = gap * k;
  const double n = getNmCorrect();
  auto shorten = [&](int j, bool atStart, double p) {
    if (j < 0) return;
    AcGeLineSeg3d segment;
    if (polyline.getLineSegAt(static_cast<unsigned int>(j), segment) != Acad::eOk) return;
    const double fraction = p - std::floor(p);
    // The length from the bar's end to the cut: the part before the fraction at the start, the
    // part after it at the end.
    const double L = segment.length() * (atStart ? fraction : 1.0 - fraction);
    // What lies beyond the cut already fits into the stub, so there is nothing to shorten.
    if (L / n <= a) return;
    const AcGeVector3d along = segment.endPoint() - segment.startPoint();
    if (along.isZeroLength()) return;
    // Stub and gap stay, the remainder goes. With a segment of 4 capped at 0.75 from the start,
    // stub 0.5, gap 0.25 and correction 1, L is 3 and the first vertex moves by 2.25. The 1.75
    // left are stub, gap and the uncapped 1.
    const AcGeVector3d move = along.normal() * (n * (L / n - (a + b)));
    const int count = static_cast<int>(polyline.numVerts());
    // Everything on the outer side of the cut moves together, so other segments keep their shape
    // and only segment j gets shorter. The start moves along the segment and the end against it,
    // both towards the middle.
    const int from = atStart ? 0 : j + 1;
    const int to = atStart ? j : count - 1;
    for (int i = from; i <= to; ++i) {
      AcGePoint3d point;
      if (!ok(polyline.getPointAt(static_cast<unsigned int>(i), point))) continue;
      ok(vltSetPointAt(polyline, static_cast<unsigned int>(i), atStart ? point + move : point - move));
    }
  };
  if (getCapped(0) > 0) shorten(0, true, getCapped(0));
  // A polyline with fewer than two vertices gives a negative index here, which shorten turns away.
  if (getCapped(1) > 0) shorten(static_cast<int>(polyline.numVerts()) - 2, false, getCapped(1));
}
