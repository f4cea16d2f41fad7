// Spiral dimensions (one per section and one for the whole length along the
// axis of a spiral laying; diameter and pitch of the E1-changed display of
// a bar-mark view), the text of a dimension or BV2 lap between two points,
// and the E1-changed display itself.
#include "classes/leafcast.h"
#include "db/dbapserv.h"
#include "ge/matrix3d.h"
#include "gi/gitextstyle.h"
#include "db/dbunits.h"
#include "views/drawsupport.h"
#include "vltbase/polygeom.h"
#include "vltbase/commondraw.h"
#include "vltbase/utilities.h"
#include "vltrebar/sbview.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/shapeadds.h"
#include "vltrebar/shapes.h"
#include "vltrebar/sobview.h"
#include "vltrebar/spiraldata.h"

#include <cstdio>

using namespace vlt::rebar::viewdraw;

namespace {

using LineName = VLT_CRcEnums::LineName;
using TextName = VLT_CRcEnums::TextName;

// The dimension values of a bar-mark view: its own when it holds exactly
// three, else its bar mark's.
const std::vector<VLT_CDimValues>* dimValuesOf(const VLT_CRcBMView& view) {
  if (view.getVecDimValues().size() == 3) return &view.getVecDimValues();
  const VLT_CBarMark* mark = view.getBarMark();
  return mark != nullptr ? &mark->getDimData().getVecDimValues() : nullptr;
}

// The text offset of a kind, turned into the view.
AcGeVector3d textOffset(const VLT_CViewObject& view, int kind) {
  // A kind outside the stored list, or a view of another type, keeps the zero vector, so nothing
  // is moved.
  AcGeVector3d offset(0, 0, 0);
  double angle = view.getAngle();
  if (const auto* laying = vlt::rebar::leafCast<VLT_CRcSoBView>(&view)) {
    const std::vector<AcGeVector3d> offsets = laying->getBV2LapText();
    if (kind >= 0 && kind < static_cast<int>(offsets.size())) offset = offsets[kind];
  } else if (const auto* bm = vlt::rebar::leafCast<VLT_CRcBMView>(&view)) {
    const std::vector<VLT_CDimValues>* dims = dimValuesOf(*bm);
    if (dims != nullptr && kind + 1 >= 0 && kind + 1 < static_cast<int>(dims->size()))
      offset = (*dims)[kind + 1].m_PosLegDim;
    // The pitch dimension stands at a quarter turn to the diameter, so its offset turns with it.
    if (kind == 1) angle += kPi / 2;
  }
  return turned(offset, angle, view.normal());
}

void drawDimText(AcGiCommonDraw* draw, const VLT_CViewObject& view, const AcGePoint3d& pos, const AcGeVector3d& normal,
                 const AcGeVector3d& dir, const CString& text, const AcGiTextStyle& style) {
  if (style.textSize() <= 0.0001) return;
  const VLT_CRcStyle* rcStyle = view.getRcStyle();
  vlt_CommonDrawText(draw, pos, normal, dir, text.GetString(), -1, 0, style,
                     rcStyle != nullptr && rcStyle->getWipeOut4Text(), 0.005);
}

}  // namespace

// The two ends of a summary dimension line and its vector.
AcGeVector3d getDimLinePts(const VLT_CViewObject* view, const std::vector<AcGePoint3d>* pts, AcGePoint3d* ends, int j,
                           const VLT_CSpiralData& spiral, const AcGeVector3d& normal) {
  const auto* laying = vlt::rebar::leafCast<VLT_CRcSoBView>(view);
  const auto* bm = vlt::rebar::leafCast<VLT_CRcBMView>(view);
  double c = 0.0;
  // The length to show: the whole spiral for a laying, the diameter (j = 0) or the pitch (j = 1)
  // for a bar-mark view. For another view it stays nought and both ends coincide.
  if (laying != nullptr) {
    c = spiral.getSumLength();
  } else if (bm != nullptr) {
    const VLT_CBarMark* mark = bm->getBarMark();
    c = j == 0 ? (mark != nullptr ? mark->getSpiralDiameter(nullptr) : 0.0) : spiral.getPitch(1);
  }
  c *= view->getNmCorrect();
  if (bm != nullptr) c *= bm->getScaleFactor();
  AcGeVector3d Vd = turned(AcGeVector3d(c, 0, 0), view->getAngle() + (j == 1 ? kPi / 2 : 0.0), normal);
  Vd = acdbUcs2Wcs(Vd, view->database());
  AcGePoint3d A = AcGePoint3d::kOrigin;
  if (laying != nullptr) {
    A = laying->getPtInsertSpiral(1);
  } else if (pts != nullptr && !pts->empty()) {
    // The pitch starts at the third spiral point, or at the last one when there are fewer; the
    // diameter refers to the last point.
    A = j == 1 ? (pts->size() > 2 ? (*pts)[2] : pts->back()) : pts->back();
  }
  AcGePoint3d B = A + Vd;
  // For a bar-mark view the stored offset moves the whole line, and the text follows because it is
  // placed from the line's ends. calcBV2LapsPts therefore adds no offset for these views; it would
  // count twice.
  if (bm != nullptr) {
    const AcGeVector3d shift = textOffset(*view, j);
    A += shift;
    B += shift;
    // The diameter line is centred on its point: a vector 80 long reaches 40 to either side. The
    // pitch line runs on from its point.
    if (j == 0) {
      A -= Vd / 2;
      B -= Vd / 2;
    }
  }
  ends[0] = A;
  ends[1] = B;
  return Vd;
}

// Draws one line over the whole length, marks its ends and inner borders, then writes a text for
// each section longer than the tolerance. Scale and normal come from the first child view, so a
// laying without children draws nothing.
void VLT_CRcSoBView::cDrawSpiralSingleDims(AcGiCommonDraw* draw, const VLT_CSpiralData& spiral) {
  const VLT_CViewObject* first = getChildNrView(0);
  if (first == nullptr) return;
  const double k = first->getNmCorrect();
  AcGeVector3d V = turned(AcGeVector3d(spiral.getSumLength() * k, 0, 0), m_Angle, first->normal());
  V = acdbUcs2Wcs(V, database());
  const AcGePoint3d A = getPtInsertSpiral(0);
  const AcGePoint3d B = A + V;
  lineSize(*this, draw, 15);
  stroke(draw, A, B);
  drawBV2Mark(draw, A, m_Angle, 1);
  drawBV2Mark(draw, B, vlt_wmod(m_Angle + kPi), 1);
  const double d0 = spiral.getDist(0) * k, d1 = spiral.getDist(1) * k, d2 = spiral.getDist(2) * k;
  const AcGeVector3d u = V.isZeroLength() ? V : V.normal();
  if (d0 > kTol) drawBV2Mark(draw, A + d0 * u, m_Angle, 0);
  if (d2 > kTol) drawBV2Mark(draw, B - d2 * u, m_Angle, 0);
  if (d0 > kTol) cDrawSpiralSingleDim(draw, A, A + d0 * u, 0, V);
  // The middle section takes what the outer two leave; d1 only decides whether it is written. With
  // a length of 1000 and outer sections of 200 and 300 it runs from 200 to 700 and measures 500.
  if (d1 > kTol) cDrawSpiralSingleDim(draw, A + d0 * u, B - d2 * u, 1, V);
  if (d2 > kTol) cDrawSpiralSingleDim(draw, B - d2 * u, B, 2, V);
}

// section is also the index of the stored text offset: 0 to 2 here, while the summary dimension of
// a laying uses 3.
void VLT_CRcSoBView::cDrawSpiralSingleDim(AcGiCommonDraw* draw, const AcGePoint3d& a, const AcGePoint3d& b,
                                          int section, AcGeVector3d dir) {
  const VLT_CViewObject* first = getChildNrView(0);
  const VLT_CRcStyle* style = getRcStyle();
  if (first == nullptr || style == nullptr) return;
  AcGePoint3d pos;
  AcGeVector3d normal = first->normal();
  CString text;
  AcGeVector3d textDir = dir;
  calcBV2LapsPts(draw, pos, a, b, 0.0, section, normal, textDir, text, 1);
  dir = acdbUcs2Wcs(dir, database());
  const AcGiTextStyle& textStyle = style->set_RcText(draw, TextName(4), getNmCorrect());
  drawDimText(draw, *this, pos, first->normal(), dir, text, textStyle);
}

void VLT_CViewObject::cDrawSpiralSummaryDim(AcGiCommonDraw* draw, const VLT_CSpiralData& spiral,
                                            const std::vector<AcGePoint3d>* pts, int j) const {
  const VLT_CRcStyle* style = getRcStyle();
  if (style == nullptr) return;
  // The method is const, so moving on to this dimension's own selection marker needs the cast.
  const_cast<VLT_CViewObject*>(this)->nextSelectionMarker(draw);
  const auto* laying = vlt::rebar::leafCast<VLT_CRcSoBView>(this);
  AcGeVector3d normal = this->normal();
  if (laying != nullptr) {
    const VLT_CViewObject* first = laying->getChildNrView(0);
    if (first == nullptr) return;
    normal = first->normal();
  }
  AcGePoint3d ends[2];
  getDimLinePts(this, pts, ends, j, spiral, normal);
  lineSize(*this, draw, 15);
  stroke(draw, ends[0], ends[1]);
  const double x = getAngle() + (j == 1 ? kPi / 2 : 0.0);
  drawBV2Mark(draw, ends[0], x, 1);
  drawBV2Mark(draw, ends[1], vlt_wmod(x + kPi), 1);
  const AcGiTextStyle& textStyle = style->set_RcText(draw, TextName(24), getNmCorrect());
  AcGePoint3d pos;
  AcGeVector3d dir, textNormal = normal;
  CString text;
  calcBV2LapsPts(draw, pos, ends[0], ends[1], 0.0, laying != nullptr ? 3 : j, textNormal, dir, text, 1);
  if (j == 1) dir = turned(dir, kPi / 2, normal);
  dir = acdbUcs2Wcs(dir, database());
  if (textStyle.textSize() > 0.0001)
    vlt_CommonDrawText(draw, pos, textNormal, dir, text.GetString(), -1, 0, textStyle, style->getWipeOut4Text(),
                       0.005);
}

// Works out text, start point, normal and direction without drawing. With withValue set the text
// is the distance from p1 to p2, otherwise the value of getMaxDistOfBars. Without a style the
// outputs stay as they came in, so the callers test the style first.
void VLT_CViewObject::calcBV2LapsPts(AcGiCommonDraw* draw, AcGePoint3d& pos, const AcGePoint3d& p1,
                                     const AcGePoint3d& p2, double lift, int kind, AcGeVector3d& normal,
                                     AcGeVector3d& dir, CString& text, int withValue) const {
  const VLT_CRcStyle* style = getRcStyle();
  if (style == nullptr) return;
  const AcGiTextStyle& textStyle =
      style->set_RcText(draw, TextName(withValue != 0 ? 4 : 5), style->getAdjSize() != 0 ? getNmCorrect() : 1.0);
  AcGeMatrix3d MO, MT;
  double g = 0.0;
  AcGePoint2d L, K0;
  AcGeVector3d dirObj;
  getValues4TextBlock(draw, textStyle, MO, MT, g, L, K0, dirObj, dir, normal, nullptr);
  const auto* bm = vlt::rebar::leafCast<VLT_CRcBMView>(this);
  const auto* laying = vlt::rebar::leafCast<VLT_CRcSoBView>(this);
  if (withValue != 0) {
    double l = p1.distanceTo(p2) / getNmCorrect();
    if (bm != nullptr && bm->getScaleFactor() != 0.0) l /= bm->getScaleFactor();
    const double u = correctStyleUnit(l, style, 0);
    const int unit = static_cast<int>(style->getUnit());
    wchar_t buffer[64];
    // Long values are divided down and get fixed decimals: 250 in unit 0 becomes 2.50, 2500 in
    // unit 4 becomes 2.500. Exactly 100 or 1000 still goes through the block format.
    if (unit == 0 && u > 100) {
      std::swprintf(buffer, 64, L"%.2f", u / 100);
      text = buffer;
    } else if (unit == 4 && u > 1000) {
      std::swprintf(buffer, 64, L"%.3f", u / 1000);
      text = buffer;
    } else {
      text = vlt_GetStr4Block(u, style, nullptr);
    }
  } else {
    text = vlt_GetStr4Block(laying != nullptr ? laying->getMaxDistOfBars(1, 0) * 100 : 0.0, style, nullptr);
  }
  const AcGePoint2d size = textStyle.extents(text.GetString(), Adesk::kFalse, -1, Adesk::kFalse);
  // Half the text width back and three quarters of its height plus lift up centres the text above
  // the line: 40 by 10 without lift gives (-20, 7.5) before MT is applied.
  AcGeVector3d O = MT * AcGeVector3d(-size.x / 2, 0.75 * size.y + lift, 0);
  if (bm != nullptr && kind == 1) O = turned(O, kPi / 2, this->normal());
  const AcGeVector3d G = laying != nullptr ? textOffset(*this, kind) : AcGeVector3d(0, 0, 0);
  if (withValue != 0) O = acdbUcs2Wcs(O, database());
  AcGePoint3d middle;
  vlt_pzzpRX(p1, p2, 0.5, middle);
  pos = middle + O + G;
}

void VLT_CRcSoBView::drawBV2Laps(AcGiCommonDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2, double lift,
                                 int kind) const {
  const VLT_CRcStyle* style = getRcStyle();
  if (style == nullptr) return;
  const AcGiTextStyle& textStyle = style->set_RcText(draw, TextName(24), getNmCorrect());
  AcGePoint3d pos;
  AcGeVector3d normal(0, 0, 0), dir(0, 0, 0);
  CString text;
  // The closing 0 asks for the bar distance instead of a measured length; p1 and p2 then only fix
  // the middle point the text is placed from.
  calcBV2LapsPts(draw, pos, p1, p2, lift, kind, normal, dir, text, 0);
  drawDimText(draw, *this, pos, normal, dir, text, textStyle);
}

void VLT_CRcBMView::getE1ChangedPts(std::vector<AcGePoint3d>& points) const {
  points.clear();
  const VLT_CBarMark* mark = getBarMark();
  const VLT_CSpiralData* spiral = mark != nullptr ? mark->getSpiralData() : nullptr;
  if (spiral == nullptr) return;
  const double p = spiral->getPitch(1);
  // A temporary spiral of three pitches replaces the real length, so the display has three turns
  // however long the bar is: pitch 100 gives a length of 300.
  VLT_CSpiralData three(nullptr);
  three.setDist(1, 3 * p);
  three.setPitch(1, p);
  AcGePoint3dArray drawn;
  three.calcTotalSpiral(getSpiralPtMid(), getAngle(), normal(), mark->getSpiralDiameter(nullptr), drawn,
                        getScaleFactor() * getNmCorrect());
  for (int i = 0; i < drawn.length(); ++i) points.push_back(drawn[i]);
  // Fewer than eight points are not centred.
  if (points.size() < 8) return;
  // Every point is moved back by half the way from point 0 to point 7 plus half the way from point
  // 2 to the middle of points 1 and 3. Reading point 7 is what needs the eight points.
  AcGePoint3d m13;
  vlt_pzzpRX(points[1], points[3], 0.5, m13);
  const AcGeVector3d shift = -((points[7] - points[0]) / 2 + (m13 - points[2]) / 2);
  for (AcGePoint3d& point : points) point += shift;
}

int VLT_CRcBMView::commonDrawE1Changed(AcGiCommonDraw* draw, AcDbPolyline& polyline) {
  std::vector<AcGePoint3d> points;
  getE1ChangedPts(points);
  // Normal and elevation are read before the old vertices go and set again before new ones come
  // in, since the vertices of an AcDbPolyline lie in the plane these two define.
  const AcGeVector3d kept = polyline.normal();
  const double elevation = polyline.elevation();
  while (polyline.numVerts() > 0) polyline.removeVertexAt(0);
  polyline.setNormal(kept);
  polyline.setElevation(elevation);
  for (std::size_t i = 0; i < points.size(); ++i) {
    ok(vltAddVertexAt(polyline, static_cast<unsigned int>(i), points[i]));
  }
  if (polyline.numVerts() > 0) vlt_CommonDrawPline(draw, polyline, -1, false, 0.0);
  const VLT_CBarMark* mark = getBarMark();
  const VLT_CSpiralData* spiral = mark != nullptr ? mark->getSpiralData() : nullptr;
  if (spiral == nullptr) return 1;
  if (getWdNoBlock() == 0 || getWdE1ToggledDim() != 0) {
    const std::vector<VLT_CDimValues>& dims =
        getVecDimValues().empty() ? mark->getDimData().getVecDimValues() : getVecDimValues();
    // Numbering starts from a fixed marker, and a hidden dimension still uses up its own below, so
    // the pitch keeps the same marker whether or not the diameter is shown.
    m_SelectionMarker = 4;
    draw->subEntityTraits().setSelectionMarker(4);
    for (int j = 0; j < 2; ++j) {
      const bool shown = static_cast<int>(dims.size()) > j + 1 && dims[j + 1].m_ShowDim != 0;
      if (shown)
        cDrawSpiralSummaryDim(draw, *spiral, &points, j);
      else
        nextSelectionMarker(draw);
    }
  }
  return 1;
}
