// The cross-fall band on the display and in its proxy graphics: the left
// line continuous, the right one hidden, the zero line dash-dotted, and
// below them the band of stations, left and right values and the legend.
#include "common.h"
#include "gradwalk.h"
#include "qnbwalk.h"
#include "stationtext.h"
#include "vltbase/viewportscale.h"
#include "vltmodulekit/guard.h"
#include "vltroadway/qnb.h"
#include "vltroadway/resources.h"

#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"

#include <algorithm>

using vlt::roadway::drawLine;
using vlt::roadway::drawText;
using vlt::roadway::realText;
using vlt::roadway::textWidth;

namespace {

// Draws the band through one common path for the display and for proxy graphics. The display comes
// in per viewport, because the text height depends on the viewport; saving comes in through saveAs
// and reuses that height if there is one. commonDraw then owns two ordinate maps and the extremes:
// worldDrawQnbPl draws the side lines and fills them, and worldDrawAxes reads them to place the
// table and legend, so the two calls cannot be swapped. A side with fewer than two vertices gives
// no line.
void drawPolyline(AcGiCommonDraw* draw, const AcGePoint3dArray& vertices) {
  if (vertices.length() < 2) return;
  draw->rawGeometry()->polyline(static_cast<Adesk::UInt32>(vertices.length()), vertices.asArrayPtr(), nullptr, -1);
}

// The end of the zero line: the last vertex drawn (of the right side, else
// of the left), at the start's height.
AcGePoint3d zeroLineEnd(const AcGePoint3d& start, const AcGePoint3dArray& left, const AcGePoint3dArray& right) {
  // The right side decides the length as soon as it has a vertex, even where the left one runs
  // further.
  const AcGePoint3dArray& last = right.isEmpty() ? left : right;
  if (last.isEmpty()) return {0.0, start.y, 0.0};
  return {last.last().x, start.y, last.last().z};
}

}  // namespace

AcGiTextStyle VLT_CVQnb::drawnTextStyle() const {
  // Passes on whether a viewport has already set the height, along with the stored millimetre
  // height and the database. The explosion and saveAs use this, since neither has a viewport to
  // ask.
  return vlt::roadway::bandTextStyle(m_textStyle, m_bTextSized, m_dTextSizeMM, vlt::roadway::databaseOf(this));
}

// Returning false tells the host that the drawing depends on the viewport, which makes it call
// subViewportDraw for each one.
Adesk::Boolean VLT_CVQnb::subWorldDraw(AcGiWorldDraw*) { return false; }

void VLT_CVQnb::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    // The height stays in the member after drawing. The flag below records this, and getTextSize
    // and drawnTextStyle read the same style later.
    m_textStyle.setTextSize(vltGetTextSize(draw, 1.0, m_dTextSizeMM));
    m_bTextSized = true;
    commonDraw(draw);
  });
}

void VLT_CVQnb::saveAs(AcGiWorldDraw* draw, AcDb::SaveType saveType) {
  vlt::kit::shieldedVoid([&] {
    AcDbEntity::saveAs(draw, saveType);
    // Only needed if no viewport has drawn the band yet; otherwise the style already carries a
    // height.
    if (!m_bTextSized) m_textStyle = drawnTextStyle();
    commonDraw(draw);
  });
}

void VLT_CVQnb::commonDraw(AcGiCommonDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    if (draw->isDragging()) draw->subEntityTraits().setSelectionMarker(0);
    VLT_COrdinateMap left, right;
    ABSZISSE_VALUE extremes;
    // Starting both y extremes at the zero line keeps it inside them: with positive cross falls
    // only, dMinY remains the start's y and the table hangs below that.
    extremes.dMaxY = extremes.dMinY = m_ptStart.y;
    // Must live until both calls below are done, as both of them format stations.
    const vlt::roadway::StationOptionsScope stations(vlt::roadway::databaseOf(this));
    worldDrawQnbPl(draw, left, right, extremes);
    worldDrawAxes(draw, left, right, extremes);
  });
}

int VLT_CVQnb::worldDrawQnbPl(AcGiCommonDraw* draw, VLT_COrdinateMap& left, VLT_COrdinateMap& right,
                              ABSZISSE_VALUE& extremes) {
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  traits.setFillType(draw->isDragging() ? kAcGiFillNever : kAcGiFillAlways);
  traits.setSelectionMarker(2);
  AcDbDatabase* db = vlt::roadway::databaseOf(this);
  const AcDbObjectId hidden = vlt::roadway::linetypeId(db, L"VERDECKT");
  traits.setLineType(vlt::roadway::linetypeByText(db, kVltvStrContinuous, L"AUSGEZOGEN"));
  // The left side has to be walked before the right one: its first point sets the value extremes,
  // which the right side then only widens.
  const AcGePoint3dArray leftVertices = vlt::roadway::sideVertices(*this, true, db, left, extremes);
  drawPolyline(draw, leftVertices);
  traits.setLineType(hidden);
  const AcGePoint3dArray rightVertices = vlt::roadway::sideVertices(*this, false, db, right, extremes);
  drawPolyline(draw, rightVertices);
  traits.setLineType(vlt::roadway::linetypeByText(db, kVltvStrDashDot, L"STRICHPUNKT"));
  drawLine(draw, m_ptStart, zeroLineEnd(m_ptStart, leftVertices, rightVertices));
  return 1;
}

void VLT_CVQnb::worldDrawAxes(AcGiCommonDraw* draw, VLT_COrdinateMap& left, VLT_COrdinateMap& right,
                              ABSZISSE_VALUE& extremes) {
  // Columns and row heights come from the left side, so without left points there is neither table
  // nor legend.
  if (m_mapPointsLeft.empty()) return;
  AcDbDatabase* db = vlt::roadway::databaseOf(this);
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const int prec = vlt::roadway::linearPrecision(db);
  const double ts = m_textStyle.textSize();
  const CString s1 = vlt::roadway::stationText(m_mapPointsLeft.begin()->second->getStation(), db);
  const CString s2 = vlt::roadway::stationText(m_mapPointsLeft.rbegin()->second->getStation(), db);
  // The table's texts run downwards, so a text's width becomes the height of its row. The factor
  // 1.1 leaves a tenth as margin.
  const double w = 1.1 * std::max(textWidth(m_textStyle, s1), textWidth(m_textStyle, s2));
  const CString a = realText(prec, extremes.dMaxValue);
  const CString m = realText(prec, extremes.dMinValue);
  const double hw = 1.1 * std::max(textWidth(m_textStyle, L"+" + a), textWidth(m_textStyle, L"-" + m));
  // With a widest station of 20, a widest signed value of 10 and dMinY 100: w = 22, hw = 11, v =
  // 90.1, rowA = 90.1 - 24.2 = 65.9 and b = 12.1. The horizontal lines then lie at 90.1, 65.9,
  // 53.8 and 41.7.
  const double v = extremes.dMinY - 0.9 * hw;
  const double rowA = v - 1.1 * w;
  const double b = 1.1 * hw;
  const AcGeVector3d down(0.0, -1.0, 0.0);
  double lastX = 0.0;
  // The left ordinates make the columns; a right point whose station has no left one gets no
  // column. A null r leaves the lower cell empty.
  vlt::roadway::placeColumns(left, right, ts, [&](const ORDINATE_VALUE& l, const ORDINATE_VALUE* r, double x) {
    drawText(draw, AcGePoint3d(x, v - 0.05 * w, 0.0), m_vecQnbNormal, down, l.strStation, m_textStyle);
    drawText(draw, AcGePoint3d(x, rowA - 0.05 * hw, 0.0), m_vecQnbNormal, down, realText(prec, l.dValue), m_textStyle);
    if (r != nullptr)
      drawText(draw, AcGePoint3d(x, rowA - b - 0.05 * hw, 0.0), m_vecQnbNormal, down, realText(prec, r->dValue),
               m_textStyle);
    // Columns come in ascending x, so the last one left here is where the horizontal lines end.
    lastX = x;
  });
  const AcDbObjectId continuous = vlt::roadway::linetypeByText(db, kVltvStrContinuous, L"AUSGEZOGEN");
  // worldDrawQnbPl leaves the dash-dotted linetype set, and traits hold until changed.
  traits.setLineType(continuous);
  const double xs = m_ptStart.x;
  for (const double y : {v, rowA, rowA - b, rowA - 2.0 * b})
    drawLine(draw, AcGePoint3d(xs, y, 0.0), AcGePoint3d(lastX, y, 0.0));
  // Joins the first left and first right vertex at the band's start. Both maps must have an entry
  // before begin() may be read.
  if (!left.empty() && !right.empty())
    drawLine(draw, AcGePoint3d(xs, left.begin()->second.ptDraw.y, 0.0),
             AcGePoint3d(xs, right.begin()->second.ptDraw.y, 0.0));
  drawLine(draw, AcGePoint3d(xs, v, 0.0), AcGePoint3d(xs, rowA - 2.0 * b, 0.0));
  const AcGeVector3d across(1.0, 0.0, 0.0);
  const double x0 = xs - hw - 1.0;
  drawText(draw, AcGePoint3d(x0, extremes.dMaxY, 0.0), m_vecQnbNormal, across, a, m_textStyle);
  drawText(draw, AcGePoint3d(x0, extremes.dMinY, 0.0), m_vecQnbNormal, across, m, m_textStyle);
  drawText(draw, AcGePoint3d(x0, m_ptStart.y, 0.0), m_vecQnbNormal, across, L"0,0000", m_textStyle);
  drawText(draw, AcGePoint3d(x0, m_ptStart.y - ts - 1.0, 0.0), m_vecQnbNormal, across, m_strQnbName, m_textStyle);
  // The middle of the left row, as yRight is that of the right row: 59.85 and 47.75 with the
  // numbers above. The short line beside each word shows the linetype of its side.
  const double yLeft = rowA - b / 2.0;
  drawText(draw, AcGePoint3d(x0, yLeft, 0.0), m_vecQnbNormal, across, L"links", m_textStyle);
  drawLine(draw, AcGePoint3d(x0 - 10.0, yLeft, 0.0), AcGePoint3d(x0 - 1.0, yLeft, 0.0));
  const double yRight = rowA - 1.5 * b;
  drawText(draw, AcGePoint3d(x0, yRight, 0.0), m_vecQnbNormal, across, L"rechts", m_textStyle);
  // Switched only now, so that the sample beside the left word is still continuous.
  traits.setLineType(vlt::roadway::linetypeId(db, L"VERDECKT"));
  drawLine(draw, AcGePoint3d(x0 - 10.0, yRight, 0.0), AcGePoint3d(x0 - 1.0, yRight, 0.0));
}
