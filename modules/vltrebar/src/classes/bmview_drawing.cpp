// What the drawings that follow a bar-mark view's bar ask of the view: the
// capped polyline, the correction for schematic display and scale, the bar
// at its real diameter with the outlines of its ends, and the direction of
// a 3D bar. The capping, schematic and outline code answers through the
// module's interim services.
#include "ge/vector3d.h"
#include "vltrebar/bmview.h"
#include "vltrebar/interim.h"

void VLT_CRcBMView::makeCappedPolyline(AcDbPolyline& polyline) const {
  if (const auto& service = vlt::rebar::interim::services().cappedPolyline) return service(*this, polyline);
  vlt::rebar::interim::reportMissing("capped bar-mark views");
}

void VLT_CRcBMView::correct4ScaleFactor(AcDbPolyline& polyline, AcGePolyline3d& bar) const {
  if (const auto& service = vlt::rebar::interim::services().correct4ScaleFactor)
    return service(*this, polyline, bar);
  vlt::rebar::interim::reportMissing("schematic bar-mark views");
}

void VLT_CRcBMView::commonDrawRealPoly(AcGiCommonDraw* draw, AcDbPolyline& polyline,
                                       VLT_CNBEnums::ExtractDisplay mode, VLT_CBarEndAddDraw*,
                                       std::vector<AcGePoint3d>&, AcDbPolyline& startSide, AcDbPolyline& endSide,
                                       int) const {
  if (const auto& service = vlt::rebar::interim::services().realPoly)
    return service(*this, draw, polyline, mode, startSide, endSide);
  vlt::rebar::interim::reportMissing("bars at their real diameter");
}

Acad::ErrorStatus VLT_CRcBMView::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const {
  if (isA3DBar() == 0) return AcDbPolyline::getFirstDeriv(point, firstDeriv);
  if (m_3DBar.numControlPoints() < 2 || !m_3DBar.isOn(point)) return Acad::eInvalidInput;
  AcGeVector3dArray derivatives;
  m_3DBar.evalPoint(m_3DBar.paramOf(point), 1, derivatives);
  if (derivatives.length() < 1) return Acad::eInvalidInput;
  firstDeriv = derivatives[0];
  return Acad::eOk;
}
