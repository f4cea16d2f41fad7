// The drawing of end markers: a line from a bar's end to a point given by
// the marker vector of that end (turned with the bar there and scaled), the
// label at that point and, with the leader option, an arrow at the bar end
// and a shoulder line under the label.
#include "classes/leafcast.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbunits.h"
#include "ge/polyline3d.h"
#include "gi/gitextstyle.h"
#include "views/drawsupport.h"
#include "vltbase/commondraw.h"
#include "vltbase/polygeom.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmstvar.h"
#include "vltrebar/bmview.h"
#include "vltrebar/drawhelpers.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/sbview.h"
#include "vltrebar/sobview.h"

#include <cmath>

using namespace vlt::rebar::viewdraw;

namespace {

// The vertex an end marker of a closed bar sits at: ((n - 1) div 2) - 1;
// a bar of fewer than three vertices takes its last vertex.
int closedEndVertex(unsigned int count) {
  if (count < 3) return count > 0 ? static_cast<int>(count) - 1 : 0;
  // Integer division: 9 vertices give vertex 3, and 3 or 4 give vertex 0.
  return static_cast<int>((count - 1) / 2) - 1;
}

}  // namespace

int VLT_CViewObject::getEndMarker(int end, int k, AcGeVector3d& vector) const {
  const int flag = m_EndMarker.getEntry(end);
  if (flag == 0) {
    vector = AcGeVector3d(0, 0, 0);
    return 0;
  }
  vector = m_EndMarker.getVector(end, k);
  AcDbPolyline bar;
  getPolyWithoutHooks(getBarMark(), this, &bar);
  vector = turned(vector, getAngle4EndMarker(end, bar), normal()) * m_nmCorrection;
  return flag;
}

double VLT_CViewObject::getAngle4EndMarker(int end, const AcDbPolyline& polyline) const {
  double t = end > 0 ? 1.0 : 0.0;
  if (end > 0 && polyline.numVerts() > 0) {
    AcGePoint3d last, first;
    ok(polyline.getEndPoint(last));
    ok(polyline.getStartPoint(first));
    // cDrawEndMarker makes the same test for a bar ending where it starts, so both switch to the
    // middle of a closed bar under the same condition.
    if (getExInFwReestablish() == 0 && first.isEqualTo(last)) {
      const unsigned int n = polyline.numVerts();
      // The parameter lies just below the vertex closedEndVertex names, so the direction is that
      // of the segment leading up to it: 9 vertices give 4 - 1.0000000002 = 2.9999999998, before
      // vertex 3.
      t = n < 3 ? static_cast<double>(closedEndVertex(n)) : ((n - 1) / 2) - 1.0000000002220446;
    }
  }
  AcGeVector3d d;
  if (polyline.getFirstDeriv(t, d) != Acad::eOk) return 0.0;
  return d.angleTo(vlt_GetArbitraryXAxis(normal()));
}

// Only the outline display uses the polyline handed in; otherwise the view's own polyline is
// copied. Without a bar mark, out is then left untouched.
void VLT_CViewObject::endMarkerAtHook(AcGiCommonDraw* draw, const AcDbPolyline& in, AcDbPolyline& out) const {
  if (isToDrawOutline(draw, 0) == VLT_CNBEnums::kOutline) {
    ok(vlt_copyPoly(in, out));
    return;
  }
  const VLT_CBarMark* mark = getBarMark();
  if (mark == nullptr) return;
  ok(vlt_copyPoly(*this, out));
  const auto* view = vlt::rebar::leafCast<VLT_CRcBMView>(this);
  const int shape = static_cast<int>(mark->getShape());
  if (view != nullptr && (shape == 0 || shape == 2 || shape == 6)) {
    AcGePolyline3d scratch;
    view->correct4ScaleFactor(out, scratch);
  }
}

CString VLT_CViewObject::getEndMarkerLabel(bool clear) const {
  CString label = getLabel();
  const auto* single = vlt::rebar::leafCast<VLT_CRcSBView>(this);
  const auto* view = vlt::rebar::leafCast<VLT_CRcBMView>(this);
  if (single == nullptr && (view == nullptr || view->getSetOfBarId().isNull())) return label;
  const VLT_CBarMark* mark = getBarMark();
  const VLT_CRcBMStVar* table = mark != nullptr ? mark->getStVar() : nullptr;
  if (table == nullptr) return label;
  // The bar's index picks the row: with rows of 3 and 2 bars, indexes 0 to 2 take row 0 and index
  // 3 takes row 1.
  const int index = single != nullptr ? single->getChildIndexWL() : view->getViewIndexSoB();
  const int row = rowOfBar(*table, index);
  return clear ? table->getClearLabel(row) : table->getLabel(row);
}

void VLT_CViewObject::calcLLOffset(AcGePoint2d& extents, AcGePoint3d& point, const CString& text,
                                   const AcGiTextStyle& style, const AcGeVector3d& dir) const {
  extents = style.extents(text.GetString(), Adesk::kFalse, -1, Adesk::kFalse);
  const AcGeVector3d along = dir.isZeroLength() ? dir : dir.normal();
  // The shifts use the measured size, so they come before the enlargement. Text 10 wide and 2 high
  // moves the point 1 along and 0.4 across, and the extents become 12 by 2.4, leaving a margin of
  // 1 at each end of the text. A zero direction leaves the point alone.
  point += along * (0.1 * extents.x);
  point += turned(along, 1.5707963267948966, normal()) * (0.2 * extents.y);
  extents.x *= 1.2;
  extents.y *= 1.2;
}

void VLT_CViewObject::cDrawArrow4EndMarker(AcGiCommonDraw* draw, const AcGePoint3d& tip, const AcGeVector3d& dir,
                                           double size) const {
  if (dir.isZeroLength()) return;
  AcGeVector3d a = dir.normal() * size;
  a.rotateBy(0.196349541, normal());
  stroke(draw, tip, tip + a);
  // The vector is already turned by pi/16, so twice that angle back puts the second barb equally
  // far on the other side.
  a.rotateBy(-0.392699082, normal());
  stroke(draw, tip, tip + a);
}

int VLT_CViewObject::cDrawEndMarker(AcGiCommonDraw* draw, int end, const AcDbPolyline& polyline) {
  const auto* view = vlt::rebar::leafCast<VLT_CRcBMView>(this);
  const VLT_CBarMark* mark = getBarMark();
  const VLT_CRcStyle* rcStyle = getRcStyle();
  const VLT_CMeshStyle* meshStyle = view != nullptr ? view->getMeshStyle() : nullptr;
  // At least one style is set from here on, which is why the else branches below use meshStyle
  // without a test.
  if (rcStyle == nullptr && meshStyle == nullptr) return 1;
  const AcGiTextStyle& style = rcStyle != nullptr
                                   ? rcStyle->set_RcText(draw, VLT_CRcEnums::TextName(view != nullptr ? 15 : 25),
                                                         m_nmCorrection)
                                   : meshStyle->set_Textstyle(draw, 29, m_nmCorrection);
  const VLT_CRcParam* params = vltGetRcParam();
  AcDbPolyline bar;
  if (params != nullptr && params->getEMatHook() != 0)
    endMarkerAtHook(draw, polyline, bar);
  else
    getPolyWithoutHooks(mark, this, &bar);
  AcGePolyline3d bar3d = get3DBarData();
  if (view != nullptr) {
    view->correct4ScaleFactor(bar, bar3d);
    if (view->isASideCapped() != 0) view->makeCappedPolyline(bar);
  }
  AcGePoint3d E = AcGePoint3d::kOrigin;
  if (isA3DBar() != 0) {
    if (bar3d.numFitPoints() > 0) E = bar3d.fitPointAt(end == 0 ? 0 : bar3d.numFitPoints() - 1);
  } else if (bar.numVerts() > 0) {
    if (end == 0) {
      ok(bar.getStartPoint(E));
    } else {
      ok(bar.getEndPoint(E));
      AcGePoint3d first;
      ok(bar.getStartPoint(first));
      if (getExInFwReestablish() == 0 && first.isEqualTo(E))
        ok(bar.getPointAt(static_cast<unsigned int>(closedEndVertex(bar.numVerts())), E));
    }
    if (view != nullptr) correctPickPt4ScaleFactor(view, E, 0);
  }
  AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
  const AcGeVector3d Xw = db != nullptr ? db->ucsxdir() : AcGeVector3d::kXAxis;
  const AcGeVector3d Xu = acdbWcs2Ucs(Xw, db);
  AcGeVector3d V;
  getEndMarker(end, 0, V);
  AcGePoint3d T = E + V;
  const double alpha = V.isZeroLength() ? 0.0 : Xw.angleTo(V, normal());
  CString text = getEndMarkerLabel(false);
  const bool leader = params != nullptr && params->getLL4EndMarker() != 0;
  // With a leader, a marker pointing away from the UCS X axis, such as alpha at 180 degrees, has
  // its label and shoulder line laid out to the other side.
  const bool flip = leader && alpha > kPi / 2 && alpha < 4.71238898038469;
  if (!leader && alpha > kPi && alpha < 4.71238898038469) {
    AcGeVector3d S;
    // The size is measured for display and stored; plotting and saving take the stored shift, so
    // they depend on an earlier display. This store is why the method is not const.
    if (vltIsPlotOrSave(draw) == 0) {
      const AcGePoint2d size = style.extents(text.GetString(), Adesk::kFalse, -1, Adesk::kFalse);
      S = acdbUcs2Wcs(AcGeVector3d(size.x, size.y, 0), db);
      m_EndMarker.setLabelShift(end, S);
    } else {
      S = m_EndMarker.getLabelShift(end);
    }
    T -= S;
  }
  AcGePoint2d extents(0, 0);
  text = getAddLabelText() + text;
  // Measured after the added text is put in front, so the shoulder line spans the whole label.
  if (leader) calcLLOffset(extents, T, text, style, Xu);
  const AcGeVector3d unitXu = Xu.isZeroLength() ? Xu : Xu.normal();
  // calcLLOffset has already moved T forward by a tenth of the width. For text 10 wide, T goes
  // from 1 to -11, and the text covers -11 to -1 within a shoulder line running from 0 to -12.
  if (flip) T -= unitXu * extents.x;
  AcGeVector3d N = normal();
  if (view != nullptr && !view->getSetOfBarId().isNull())
    if (const VLT_CRcSoBView* set = view->getRcSoBView()) N = set->normal();
  const bool wipeOut = rcStyle != nullptr ? rcStyle->getWipeOut4Text() : meshStyle->getWipeOut4Text();
  vlt_CommonDrawText(draw, T, N, Xw, text.GetString(), -1, 0, style, wipeOut, 0.005);
  // The text is drawn by now, so the line entry's traits can be set for the strokes that follow.
  if (rcStyle != nullptr)
    rcStyle->set_RcLine(draw, this, VLT_CRcEnums::LineName(view != nullptr ? 10 : 29));
  else
    meshStyle->set_MeshLine(draw, this, 21, 1);
  // Ends at E + V rather than T, since T may have been moved by the label offset, shift or flip.
  stroke(draw, E, E + V);
  if (leader) {
    if (style.textSize() > kTol && V.length() > kTol) cDrawArrow4EndMarker(draw, E, V, style.textSize());
    AcGeVector3d U = unitXu * extents.x;
    if (flip) U = -U;
    stroke(draw, E + V + U, E + V);
  }
  return 1;
}
