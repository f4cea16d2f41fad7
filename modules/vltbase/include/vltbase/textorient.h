#pragma once
// Readable texts: whether a text must be mirrored or turned by half a turn
// in its viewport, readable angles, the model-to-paper transform of a
// layout viewport, the test for the host's own viewport draw, and the
// annotation scales of draw contexts and drawings.
#include "ge/matrix3d.h"
#include "ge/vector3d.h"

#include <deque>
#include <set>

class AcDbAnnotationScale;
class AcDbDatabase;
class AcDbViewport;
class AcGiCommonDraw;

// An angle in [0, 2 pi) reads upside down inside (kVltTurnLow, kVltTurnHigh].
inline constexpr double kVltTurnLow = 1.5894417122103477;
inline constexpr double kVltTurnHigh = 4.731034365800141;

// mirror: the normal must be reversed; turn: the direction must be reversed.
void vlt_arrangeTextDir(const AcGeVector3d& normal, const AcGeVector3d& textDir, const AcGiCommonDraw* pDraw,
                        bool& mirror, bool& turn);
// The readable angle: measured from the UCS (or the viewport's) reference
// direction when referenceSwitch is nonzero, else from the WCS X axis.
double vlt_ang2(double angle, int referenceSwitch, const AcGiCommonDraw* pDraw);
double vlt_ang1(double angle);
double vlt_ang3(double angle, const AcGiCommonDraw* pDraw);
// Model-space points of the viewport's view to paper-space points.
void modelspace2paperspace(const AcDbViewport* pViewport, AcGeMatrix3d& result);
// 1 when the context is the host's own viewport draw.
int vlt_IsAcGiViewportDrawImp(const AcGiCommonDraw* pDraw);
// The annotation scale of the viewport drawn into, else the drawing's
// current one. The host hands out copies: the caller deletes the result.
AcDbAnnotationScale* vlt_getAnnoScale(AcGiCommonDraw* pDraw);
// The drawing's annotation scales (copies the caller deletes), in the
// collection's order, and as a set.
std::deque<AcDbAnnotationScale*> vlt_getAllAnnoScalesUnsorted(AcDbDatabase* db);
std::set<AcDbAnnotationScale*> vlt_getAllAnnoScales(AcDbDatabase* db);
