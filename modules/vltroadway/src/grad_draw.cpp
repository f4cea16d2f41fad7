// The gradient's longitudinal section on the display and in its proxy
// graphics: the grade line with its vertical curves, incline labels and
// curve data, and the station band below it.
#include "common.h"
#include "gradlabels.h"
#include "gradwalk.h"
#include "stationtext.h"
#include "vltbase/viewportscale.h"
#include "vltmodulekit/guard.h"
#include "vltroadway/grad.h"
#include "vltroadway/resources.h"

#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"

#include <algorithm>
#include <cmath>

using vlt::roadway::drawLine;
using vlt::roadway::drawText;
using vlt::roadway::realText;
using vlt::roadway::textWidth;


// The style saveAs and the explosion fall back on, since neither can rely on a viewport draw
// having run. The flag m_bTextSized goes along with the style, so that bandTextStyle can tell a
// size set by a viewport from one never set.
AcGiTextStyle VLT_CVGrad::drawnTextStyle() const {
  return vlt::roadway::bandTextStyle(m_textStyle, m_bTextSized, m_dTextSizeMM, vlt::roadway::databaseOf(this));
}

// Returning false makes the host call subViewportDraw for each viewport, which is needed because
// the text size depends on the viewport.
Adesk::Boolean VLT_CVGrad::subWorldDraw(AcGiWorldDraw*) { return false; }

// The size has to be in m_textStyle before commonDraw, because the band and the labels measure
// their texts with it. The style keeps the size of the last viewport drawn, which saveAs and the
// explosion then meet.
void VLT_CVGrad::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    m_textStyle.setTextSize(vltGetTextSize(draw, 1.0, m_dTextSizeMM));
    m_bTextSized = true;
    commonDraw(draw);
  });
}

void VLT_CVGrad::saveAs(AcGiWorldDraw* draw, AcDb::SaveType saveType) {
  vlt::kit::shieldedVoid([&] {
    AcDbEntity::saveAs(draw, saveType);
    // Only a gradient that no viewport has drawn yet needs a size here. The flag stays false, so
    // the size is worked out again at the next save.
    if (!m_bTextSized) m_textStyle = drawnTextStyle();
    commonDraw(draw);
  });
}

// Draws in two passes that must keep their order: the walk along the grade line fills the
// ordinates and extremes, and the band below takes its stations, datum and axis height from them.
void VLT_CVGrad::commonDraw(AcGiCommonDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    if (draw->isDragging()) draw->subEntityTraits().setSelectionMarker(0);
    VLT_COrdinateMap ordinates;
    ABSZISSE_VALUE extremes;
    // The walk only widens the y range from the second point on, so both ends must start at the
    // start point. With a single point they stay equal.
    extremes.dMaxY = extremes.dMinY = m_ptStart.y;
    {
      // This scope closes before the hook runs, and a new one is opened for the band, so no
      // station options are held while the drawing may change.
      const vlt::roadway::StationOptionsScope stations(vlt::roadway::databaseOf(this));
      worldDrawGradPl(draw, ordinates, extremes);
    }
    // The editor application's hook may change the drawing.
    if (VLT_CVGrad2ARX* extension = ms_pProtExt; extension != nullptr) extension->onGradDrawn(this);
    const vlt::roadway::StationOptionsScope stations(vlt::roadway::databaseOf(this));
    worldDrawAxes(draw, ordinates, extremes);
  });
}

int VLT_CVGrad::worldDrawGradPl(AcGiCommonDraw* draw, VLT_COrdinateMap& ordinates, ABSZISSE_VALUE& extremes) {
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  traits.setFillType(kAcGiFillNever);
  traits.setSelectionMarker(2);
  AcDbDatabase* db = vlt::roadway::databaseOf(this);
  const AcDbObjectId continuous = vlt::roadway::linetypeByText(db, kVltvStrContinuous, L"AUSGEZOGEN");
  using Kind = vlt::roadway::GradeVertex::Kind;
  // The walk computes the geometry and this visitor only draws it. explodeGradPl handles the same
  // kinds, so a new kind needs a case in both.
  vlt::roadway::walkGradeLine(*this, db, ordinates, extremes, [&](const vlt::roadway::GradeVertex& v) {
    switch (v.kind) {
      case Kind::Sharp:
      // Both kinds end at the vertex; they differ only in where the walk lets the line begin.
      case Kind::Undefined: drawLine(draw, v.from, v.c); break;
      case Kind::Curve:
        drawLine(draw, v.from, v.a);
        // A curve of no length (tangent 0) has no arc to show.
        if (!v.a.isEqualTo(v.e)) draw->rawGeometry()->circularArc(v.a, v.dome, v.e, kAcGiArcSimple);
        // The two tangents up to the vertex are shown together with the arc, so the intersection
        // of the grades stays visible above or below the curve.
        drawLine(draw, v.a, v.c);
        drawLine(draw, v.c, v.e);
        traits.setLineType(continuous);
        v.point->textBlock(draw, v.c, this);
        break;
      case Kind::First:
      case Kind::Nothing: break;
    }
    if (v.inclineLabel) v.point->inclineText(draw, v.c, this);
  });
  return 1;
}

void VLT_CVGrad::worldDrawAxes(AcGiCommonDraw* draw, VLT_COrdinateMap& ordinates, ABSZISSE_VALUE& extremes) {
  // Without points the walk has set no extreme values, and begin() and rbegin() below would have
  // nothing to refer to.
  if (m_mapPoints.empty()) return;
  AcDbDatabase* db = vlt::roadway::databaseOf(this);
  const int prec = vlt::roadway::linearPrecision(db);
  const double ts = m_textStyle.textSize();
  const CString a = realText(prec, extremes.dMaxValue);
  const CString b = L" *" + a;
  const CString m = realText(prec, extremes.dMinValue);
  const CString s1 = vlt::roadway::stationText(m_mapPoints.begin()->second->getStation(), db);
  const CString s2 = vlt::roadway::stationText(m_mapPoints.rbegin()->second->getStation(), db);
  // The blanks and the star reserve room beyond the bare number, and the factor adds a tenth as
  // margin.
  const double hw = 1.1 * std::max(textWidth(m_textStyle, L" " + b), textWidth(m_textStyle, L" " + m));
  // Only the first and last stations are measured and stand for all those between them. The star
  // is the mark that additional stations carry.
  const double w = 1.1 * std::max(textWidth(m_textStyle, L" *" + s1), textWidth(m_textStyle, L" *" + s2));
  const double y0 = vlt::roadway::datumY(extremes);
  // The band hangs from the datum: stations between y0 and y1, heights between y1 and y2. With w =
  // 22 and hw = 11 the lines lie 22 and 33 below y0, station texts start 1.1 below y0 and height
  // texts 24.2 below it.
  const double y1 = y0 - w;
  const double y2 = y0 - w - hw;
  const AcGeVector3d down(0.0, -1.0, 0.0);
  std::vector<double> drawnX;
  double lastX = 0.0;
  vlt::roadway::placeOrdinates(ordinates, ts, [&](int, const ORDINATE_VALUE& o, double x) {
    drawText(draw, AcGePoint3d(x, y0 - 0.05 * w, 0.0), m_vecGradNormal, down, o.strStation, m_textStyle);
    drawnX.push_back(x);
    drawText(draw, AcGePoint3d(x, y0 - 1.1 * w, 0.0), m_vecGradNormal, down, realText(prec, o.dValue), m_textStyle);
    // The x after shifting, so that the band's lines reach the last text even when crowding has
    // pushed it past its vertex.
    lastX = x;
  });
  if (m_bDrawUserStations)
    worldDrawAxisAdditionalStation(draw, m_mapUserStations, y0, y0 - 1.1 * w, drawnX, down, ordinates);
  if (m_bDrawAxisStations)
    worldDrawAxisAdditionalStation(draw, m_mapAxisStations, y0, y0 - 1.1 * w, drawnX, down, ordinates);
  const double xs = m_ptStart.x;
  for (const double y : {y0, y1, y2}) drawLine(draw, AcGePoint3d(xs, y, 0.0), AcGePoint3d(lastX, y, 0.0));
  // The height axis runs from the highest vertex through the datum down to the foot of the band.
  drawLine(draw, AcGePoint3d(xs, extremes.dMaxY, 0.0), AcGePoint3d(xs, y2, 0.0));
  const AcGeVector3d right(1.0, 0.0, 0.0);
  // The extreme values stand at the heights of the extreme vertices, moved left by the width
  // measured for them; the name goes one text line below the lower value.
  drawText(draw, AcGePoint3d(xs - hw, extremes.dMaxY, 0.0), m_vecGradNormal, right, a, m_textStyle);
  drawText(draw, AcGePoint3d(xs - hw, extremes.dMinY, 0.0), m_vecGradNormal, right, m, m_textStyle);
  drawText(draw, AcGePoint3d(xs - hw, extremes.dMinY - ts - 1.0, 0.0), m_vecGradNormal, right, m_strGradName,
           m_textStyle);
}

// Adds stations from a stored map to the band, marked with a star. Stations the walk has already
// entered are skipped, so a gradient point is not labelled twice.
void VLT_CVGrad::worldDrawAxisAdditionalStation(AcGiCommonDraw* draw, const VLT_COrdinateMap& stations,
                                                double yStation, double yHeight, std::vector<double>& drawnX,
                                                const AcGeVector3d& direction, const VLT_COrdinateMap& ordinates) {
  const int prec = vlt::roadway::linearPrecision(vlt::roadway::databaseOf(this));
  std::sort(drawnX.begin(), drawnX.end());
  // Every station whose key is not an ordinate is drawn.
  for (const auto& [key, station] : stations) {
    if (ordinates.count(key) != 0) continue;
    // The stored x is used as it is, without the shifting placeOrdinates does, and the band's
    // lines are not lengthened for it.
    const double x = station.ptDraw.x;
    drawText(draw, AcGePoint3d(x, yStation, 0.0), m_vecGradNormal, direction, L"*" + station.strStation, m_textStyle);
    drawnX.push_back(x);
    drawText(draw, AcGePoint3d(x, yHeight, 0.0), m_vecGradNormal, direction, realText(prec, station.dValue),
             m_textStyle);
  }
}


// Draws what InclineLabel has laid out. The style must already have its size, as every offset in
// the label is a multiple of it.
void VLT_CVGradPoint::inclineText(AcGiCommonDraw* draw, AcGePoint3d vertex, const VLT_CVGrad* grad) const {
  const AcGiTextStyle& style = grad->getTextStyle();
  const vlt::roadway::InclineLabel l(*this, vertex, *grad, style);
  const AcGeVector3d normal = grad->getGradNormal();
  // The direction from the base makes the text follow the exaggerated slope. With size 2, an
  // incline of 4% and a superelevation of 10 it starts 3 to the right and 3 * 0.04 * 10 = 1.2 up,
  // clear of the circle of radius 2.
  drawText(draw, l.followAt, normal, l.followAt - l.base, l.follow, style);
  drawLine(draw, l.base, l.followEnd);
  drawLine(draw, l.base, l.previousAt);
  // The text starts at the far left end and runs towards the base, so it reads from left to right
  // like the other one.
  drawText(draw, l.previousAt, normal, l.base - l.previousAt, l.previous, style);
  drawLine(draw, AcGePoint3d(l.base.x, l.base.y - l.size, 0.0), AcGePoint3d(l.base.x, l.base.y + l.size, 0.0));
  draw->rawGeometry()->circle(l.base, l.size, normal);
}

// Stacks the three texts at 1.5 text heights from one another, with a common left edge that
// centres the H line over the vertex.
void VLT_CVGradPoint::textBlock(AcGiCommonDraw* draw, AcGePoint3d vertex, const VLT_CVGrad* grad) const {
  const AcGiTextStyle& style = grad->getTextStyle();
  const vlt::roadway::CurveData d(*this, vertex, *grad, style);
  const AcGeVector3d normal = grad->getGradNormal();
  const AcGeVector3d right(1.0, 0.0, 0.0);
  drawText(draw, d.fAt(), normal, right, d.f, style);
  drawText(draw, d.tAt(), normal, right, d.t, style);
  drawText(draw, d.hAt(), normal, right, d.h, style);
}
