// The cross-fall band exploded into plain entities on "T__QNB_COPY": a 2d
// polyline per side, the zero line, and the band as texts, polylines and
// lines with the legend.
#include "common.h"
#include "db/dbdatabase.h"
#include "qnbwalk.h"
#include "stationtext.h"
#include "vltmodulekit/guard.h"
#include "vltroadway/qnb.h"
#include "vltroadway/resources.h"

#include <algorithm>

using vlt::roadway::appendLine;
using vlt::roadway::appendPolyline;
using vlt::roadway::appendText;
using vlt::roadway::ExplodeStyle;
using vlt::roadway::kDownwards;
using vlt::roadway::realText;
using vlt::roadway::textWidth;

namespace {

// Builds the exploded band as independent entities and appends them to the host's array, which
// takes them over. subExplode holds the ordinate maps and extremes for one run: explodeQNBPls
// fills them while producing the side lines and the zero line, and explodeAxes then reads them for
// the table and legend. Vertices and columns come from the same helpers as on the display, but the
// row spacing is calculated here with fixed margins, so a change to the display's table does not
// carry over.
constexpr const wchar_t* kExplodeLayer = L"T__QNB_COPY";

// Lets a straight piece pass through appendPolyline, which takes an array of vertices.
AcGePoint3dArray segment(const AcGePoint3d& from, const AcGePoint3d& to) {
  AcGePoint3dArray points;
  points.append(from);
  points.append(to);
  return points;
}

}  // namespace

Acad::ErrorStatus VLT_CVQnb::subExplode(AcDbVoidPtrArray& entitySet) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    // This inner try gives a failed explosion its own status; without it the shield around it
    // would answer with kCaughtException.
    try {
      VLT_COrdinateMap left, right;
      ABSZISSE_VALUE extremes;
      // The zero line is the starting value, so the table is placed below it even if no vertex
      // lies lower.
      extremes.dMaxY = extremes.dMinY = m_ptStart.y;
      const vlt::roadway::StationOptionsScope stations(vlt::roadway::databaseOf(this));
      // Has to run first: explodeAxes finds its columns and extremes only in what this call fills
      // in.
      explodeQNBPls(entitySet, left, right, extremes);
      explodeAxes(entitySet, left, right, extremes);
    } catch (...) {
      return vlt::roadway::kExplosionFailed;
    }
    return Acad::eOk;
  });
}

void VLT_CVQnb::explodeQNBPls(AcDbVoidPtrArray& entities, VLT_COrdinateMap& left, VLT_COrdinateMap& right,
                              ABSZISSE_VALUE& extremes) const {
  AcDbDatabase* db = vlt::roadway::databaseOf(this);
  const ExplodeStyle style = vlt::roadway::explodeStyleOf(this, drawnTextStyle(), kExplodeLayer);
  // Left before right, because the left side's first point sets the value extremes.
  const AcGePoint3dArray leftVertices = vlt::roadway::sideVertices(*this, true, db, left, extremes);
  appendPolyline(entities, style, leftVertices);
  const AcGePoint3dArray rightVertices = vlt::roadway::sideVertices(*this, false, db, right, extremes);
  appendPolyline(entities, style, rightVertices);
  // The zero line ends at the last right vertex, or at the last left one if the right side is
  // empty, and keeps the start's y so that it stays level. The display follows the same rule in
  // zeroLineEnd.
  const AcGePoint3dArray& last = rightVertices.isEmpty() ? leftVertices : rightVertices;
  const AcGePoint3d end = last.isEmpty() ? AcGePoint3d(0.0, m_ptStart.y, 0.0)
                                         : AcGePoint3d(last.last().x, m_ptStart.y, last.last().z);
  appendPolyline(entities, style, segment(m_ptStart, end));
}

void VLT_CVQnb::explodeAxes(AcDbVoidPtrArray& entities, VLT_COrdinateMap& left, VLT_COrdinateMap& right,
                            ABSZISSE_VALUE& extremes) const {
  if (m_mapPointsLeft.empty()) return;
  AcDbDatabase* db = vlt::roadway::databaseOf(this);
  // A local copy of the style, as the band is open for reading only and its own style must stay as
  // it is.
  const AcGiTextStyle textStyle = drawnTextStyle();
  const ExplodeStyle style = vlt::roadway::explodeStyleOf(this, textStyle, kExplodeLayer);
  const int prec = vlt::roadway::linearPrecision(db);
  const double ts = textStyle.textSize();
  const double minY = extremes.dMinY;
  const CString s1 = vlt::roadway::stationText(m_mapPointsLeft.begin()->second->getStation(), db);
  const CString s2 = vlt::roadway::stationText(m_mapPointsLeft.rbegin()->second->getStation(), db);
  // The margins are fixed lengths here: 3 for the station row and 1 for a value row, where the
  // display adds a tenth.
  const double w = std::max(textWidth(textStyle, s1), textWidth(textStyle, s2)) + 3.0;
  const CString a = realText(prec, extremes.dMaxValue);
  const CString m = realText(prec, extremes.dMinValue);
  // The signs are measured too, so that the widest value still fits its row with a sign in front.
  const double hw = std::max(textWidth(textStyle, L"+" + a), textWidth(textStyle, L"-" + m)) + 1.0;
  // k1 and k2 are the depths of the last two lines below minY, less 1. With minY 100, a widest
  // station of 20 and a widest signed value of 10: w = 23, hw = 11, k1 = 36, k2 = 47, and the
  // lines lie at 99, 76, 63 and 52.
  const double k1 = hw + w + 2.0;
  const double k2 = w + 2.0 * hw + 2.0;
  double lastX = 0.0;
  vlt::roadway::placeColumns(left, right, ts, [&](const ORDINATE_VALUE& l, const ORDINATE_VALUE* r, double x) {
    // Each text starts one text height below minY plus the depth of its row: with a height of 3
    // and the numbers above at 97, 74 and 61.
    appendText(entities, style, AcGePoint3d(x, minY - ts, 0.0), l.strStation, kDownwards);
    appendText(entities, style, AcGePoint3d(x, minY - ts - w, 0.0), realText(prec, l.dValue), kDownwards);
    if (r != nullptr) appendText(entities, style, AcGePoint3d(x, minY - ts - k1, 0.0), realText(prec, r->dValue), kDownwards);
    // Ends up as the x of the last column, where the horizontal lines stop.
    lastX = x;
  });
  const double xs = m_ptStart.x;
  for (const double y : {minY - 1.0, minY - w - 1.0, minY - k1 - 1.0, minY - k2 - 1.0})
    appendPolyline(entities, style, segment(AcGePoint3d(xs, y, 0.0), AcGePoint3d(lastX, y, 0.0)));
  // begin() may be read only if both sides have an ordinate, hence the test.
  if (!left.empty() && !right.empty())
    appendPolyline(entities, style, segment(AcGePoint3d(xs, left.begin()->second.ptDraw.y, 0.0),
                                            AcGePoint3d(xs, right.begin()->second.ptDraw.y, 0.0)));
  appendLine(entities, style, AcGePoint3d(xs, minY - 1.0, 0.0), AcGePoint3d(xs, minY - k2 - 1.0, 0.0));
  // The legend starts one value width and 1 more to the left of the band, so the extreme values
  // end before the table.
  const double x0 = xs - hw - 1.0;
  appendText(entities, style, AcGePoint3d(x0, extremes.dMaxY, 0.0), a, 0.0);
  appendText(entities, style, AcGePoint3d(x0, minY, 0.0), m, 0.0);
  appendText(entities, style, AcGePoint3d(x0, m_ptStart.y, 0.0), L"0,0000", 0.0);
  appendText(entities, style, AcGePoint3d(x0, m_ptStart.y - ts - 1.0, 0.0), m_strQnbName, 0.0);
  CString word;
  // Half a value row below the station row, and y8 one and a half: 71.5 and 60.5 with the numbers
  // above. The sample lines lie half a text height higher, level with the middle of the word.
  const double y7 = minY - w - 0.5 * hw;
  appendText(entities, style, AcGePoint3d(x0, y7, 0.0), vlt_loadResString(word, kVltvStrLeft, L"links"), 0.0);
  appendLine(entities, style, AcGePoint3d(x0 - 10.0, y7 + 0.5 * ts, 0.0), AcGePoint3d(x0 - 1.0, y7 + 0.5 * ts, 0.0));
  const double y8 = minY - w - 1.5 * hw;
  appendText(entities, style, AcGePoint3d(x0, y8, 0.0), vlt_loadResString(word, kVltvStrRight, L"rechts"), 0.0);
  appendLine(entities, style, AcGePoint3d(x0 - 10.0, y8 + 0.5 * ts, 0.0), AcGePoint3d(x0 - 1.0, y8 + 0.5 * ts, 0.0));
}
