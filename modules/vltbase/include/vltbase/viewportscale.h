#pragma once
// Sizes on paper turned into drawing units: the scale of the viewport a
// draw context draws into, text heights and the layout correction factor;
// the current viewport; and whether a point lies inside a closed curve.
#include "db/dbid.h"
#include "ge/point3d.h"

class AcDbCurve;
class AcGiCommonDraw;

// The draw scale factor times the viewport's custom scale (the factor alone
// for a null id, 1 for an id that opens nothing, minus the factor for an
// object that is no viewport).
double vltGetViewportScale(const AcDbObjectId& viewportId);
double vltGetViewportScale(const AcGiCommonDraw* draw);
// factor * height in drawing units of the model or of the viewport drawn
// into (0.00001 where that overflows).
double vltGetTextSize(AcGiCommonDraw* draw, double factor, double height);
// 1000 / (drawing scale * viewport scale) in a layout, 1 in model space
// (and 1 where that cannot be formed).
double vlt_GetViewPortTBCorrection(AcGiCommonDraw* draw);
// The editor application's current viewport; null without one.
AcDbObjectId vltGetCurViewportObjectIdDBX();
// 1 when the point lies inside or on the closed planar curve.
int vlt_isPointInsideClosedCurve(const AcGePoint3d& point, const AcDbCurve* curve);
