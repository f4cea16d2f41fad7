// The gradient exploded into plain entities on "T__GRAD_COPY": one 2d
// polyline for the grade line (vertical curves as arc segments), the labels
// as texts, polylines and circles, and the station band.
#include "acad/utilities.h"
#include "common.h"
#include "db/dbdatabase.h"
#include "gradlabels.h"
#include "gradwalk.h"
#include "stationtext.h"
#include "vltmodulekit/guard.h"
#include "vltroadway/grad.h"

#include <algorithm>

using vlt::roadway::appendPolyline;
using vlt::roadway::appendText;
using vlt::roadway::ExplodeStyle;
using vlt::roadway::kDownwards;
using vlt::roadway::realText;
using vlt::roadway::textWidth;

namespace {

constexpr const wchar_t* kLayer = L"T__GRAD_COPY";

// Radians, counterclockwise from the x axis, in the order given: from (0, 0) to (1, 1) is a
// quarter of pi, and swapping the points adds half a turn.
double planeAngle(const AcGePoint3d& from, const AcGePoint3d& to) {
  const ads_real a[3] = {from.x, from.y, from.z};
  const ads_real b[3] = {to.x, to.y, to.z};
  return acutAngle(a, b);
}

AcGePoint3dArray points(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray out;
  for (const AcGePoint3d& p : list) out.append(p);
  return out;
}

}  // namespace

// Repeats the two passes of commonDraw on a const gradient: the walk fills the ordinates and
// extremes, then the band uses them. No hook runs between them, so one station scope covers both.
Acad::ErrorStatus VLT_CVGrad::subExplode(AcDbVoidPtrArray& entitySet) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    try {
      VLT_COrdinateMap ordinates;
      ABSZISSE_VALUE extremes;
      // As for drawing, the walk expects the y range to start at the start point.
      extremes.dMaxY = extremes.dMinY = m_ptStart.y;
      const vlt::roadway::StationOptionsScope stations(vlt::roadway::databaseOf(this));
      explodeGradPl(entitySet, ordinates, extremes);
      explodeAxes(entitySet, ordinates, extremes);
    } catch (...) {
      return vlt::roadway::kExplosionFailed;
    }
    return Acad::eOk;
  });
}

// Gathers the whole grade line during the walk and appends it as one polyline at the end, after
// the labels of the single points. Unlike the display it leaves out the tangents up to a rounded
// vertex.
void VLT_CVGrad::explodeGradPl(AcDbVoidPtrArray& entities, VLT_COrdinateMap& ordinates,
                               ABSZISSE_VALUE& extremes) const {
  AcDbDatabase* db = vlt::roadway::databaseOf(this);
  const ExplodeStyle style = vlt::roadway::explodeStyleOf(this, drawnTextStyle(), kLayer);
  AcGePoint3dArray vertices;
  AcGeDoubleArray bulges;
  // Vertices and bulges are matched by index, so they may only grow together.
  auto vertex = [&](const AcGePoint3d& p, double bulge) {
    vertices.append(p);
    bulges.append(bulge);
  };
  using Kind = vlt::roadway::GradeVertex::Kind;
  vlt::roadway::walkGradeLine(*this, db, ordinates, extremes, [&](const vlt::roadway::GradeVertex& v) {
    switch (v.kind) {
      // The polyline needs the first vertex as its beginning, whereas the display draws nothing
      // for it and uses it as the start of the next line.
      case Kind::First:
      case Kind::Sharp:
      case Kind::Undefined: vertex(v.c, 0.0); break;
      case Kind::Curve:
        // A bulge belongs to the segment that starts at its vertex. The arc is therefore stored
        // with its start, and the zero at its end makes the next segment straight. For a tangent
        // of 0 both points coincide and the bulge is 0.
        vertex(v.a, vlt::roadway::arcBulge(v.a, v.dome, v.e));
        vertex(v.e, 0.0);
        v.point->textBlockExplode(entities, v.c, this);
        break;
      case Kind::Nothing: break;
    }
    if (v.inclineLabel) v.point->inclineTextExplode(entities, v.c, this);
  });
  appendPolyline(entities, style, vertices, &bulges);
}

// Writes the band with the same datum and spacing as worldDrawAxes but with its own measures: a
// fixed unit of margin in place of a tenth, and no room for a star, since only the stations of the
// walk are written.
void VLT_CVGrad::explodeAxes(AcDbVoidPtrArray& entities, VLT_COrdinateMap& ordinates,
                             ABSZISSE_VALUE& extremes) const {
  if (m_mapPoints.empty()) return;
  AcDbDatabase* db = vlt::roadway::databaseOf(this);
  // A local style, as the gradient is const here and may never have been drawn.
  const AcGiTextStyle textStyle = drawnTextStyle();
  const ExplodeStyle style = vlt::roadway::explodeStyleOf(this, textStyle, kLayer);
  const int prec = vlt::roadway::linearPrecision(db);
  const double ts = textStyle.textSize();
  const CString a = realText(prec, extremes.dMaxValue);
  const CString m = realText(prec, extremes.dMinValue);
  const CString s1 = vlt::roadway::stationText(m_mapPoints.begin()->second->getStation(), db);
  const CString s2 = vlt::roadway::stationText(m_mapPoints.rbegin()->second->getStation(), db);
  const double hw = std::max(textWidth(textStyle, a), textWidth(textStyle, m)) + 1.0;
  const double w = std::max(textWidth(textStyle, s1), textWidth(textStyle, s2)) + 1.0;
  // With a widest station text of 20 and a widest height of 9, w is 21, hw 10 and bottom 32. The
  // stations then end 1 above the middle line, and the heights run from 22 to 31 below the datum,
  // 1 clear of both lines.
  const double bottom = w + hw + 1.0;
  const double y0 = vlt::roadway::datumY(extremes);
  double lastX = 0.0;
  // The same text height as in the style must be passed, because it is the least distance between
  // neighbouring texts.
  vlt::roadway::placeOrdinates(ordinates, ts, [&](int, const ORDINATE_VALUE& o, double x) {
    appendText(entities, style, AcGePoint3d(x, y0, 0.0), o.strStation, kDownwards);
    appendText(entities, style, AcGePoint3d(x, y0 - w - 1.0, 0.0), realText(prec, o.dValue), kDownwards);
    lastX = x;
  });
  const double xs = m_ptStart.x;
  for (const double y : {y0, y0 - w, y0 - bottom})
    appendPolyline(entities, style, points({AcGePoint3d(xs, y, 0.0), AcGePoint3d(lastX, y, 0.0)}));
  appendPolyline(entities, style, points({AcGePoint3d(xs, extremes.dMaxY, 0.0), AcGePoint3d(xs, y0 - bottom, 0.0)}));
  appendText(entities, style, AcGePoint3d(xs - hw, extremes.dMaxY, 0.0), a, 0.0);
  appendText(entities, style, AcGePoint3d(xs - hw, extremes.dMinY, 0.0), m, 0.0);
  appendText(entities, style, AcGePoint3d(xs - hw, extremes.dMinY - ts - 1.0, 0.0), m_strGradName, 0.0);
}

// Uses CurveData like textBlock, so the exploded texts land where the display shows them as long
// as the text size is the same. The angle 0 stands for the display's direction to the right.
void VLT_CVGradPoint::textBlockExplode(AcDbVoidPtrArray& entities, AcGePoint3d vertex, const VLT_CVGrad* grad) const {
  const AcGiTextStyle textStyle = grad->drawnTextStyle();
  const ExplodeStyle style = vlt::roadway::explodeStyleOf(grad, textStyle, kLayer);
  const vlt::roadway::CurveData d(*this, vertex, *grad, textStyle);
  appendText(entities, style, d.fAt(), d.f, 0.0);
  appendText(entities, style, d.tAt(), d.t, 0.0);
  appendText(entities, style, d.hAt(), d.h, 0.0);
}

void VLT_CVGradPoint::inclineTextExplode(AcDbVoidPtrArray& entities, AcGePoint3d vertex,
                                         const VLT_CVGrad* grad) const {
  const AcGiTextStyle textStyle = grad->drawnTextStyle();
  const ExplodeStyle style = vlt::roadway::explodeStyleOf(grad, textStyle, kLayer);
  const vlt::roadway::InclineLabel l(*this, vertex, *grad, textStyle);
  // The angle is taken from the base outwards here and towards the base for the preceding incline,
  // so both texts read from left to right along their slopes.
  appendText(entities, style, l.followAt, l.follow, planeAngle(l.base, l.followAt));
  // One polyline bent at the base replaces the two lines of the display.
  appendPolyline(entities, style, points({l.followEnd, l.base, l.previousAt}));
  appendText(entities, style, l.previousAt, l.previous, planeAngle(l.previousAt, l.base));
  appendPolyline(entities, style,
                 points({AcGePoint3d(l.base.x, l.base.y - l.size, 0.0), AcGePoint3d(l.base.x, l.base.y + l.size, 0.0)}));
  vlt::roadway::appendCircle(entities, style, l.base, grad->getGradNormal(), l.size);
}
