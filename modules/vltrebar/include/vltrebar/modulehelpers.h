#pragma once
// Helpers the module's meshes and views share: texts by id, the default
// grades, selection markers, whether texts must turn to read upright, and
// a few questions of draw contexts and points.
#include "core/acarray.h"
#include "ge/arrays.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"

class AcGiCommonDraw;

// Text `id` of the module's string table, else `fallback` (told in a
// framed notice).
CString vlt_loadResString(int id, const CString& fallback);
// The default concrete grade into the buffer (at least 7 characters); the
// default mesh and bar steel grades.
wchar_t* vlt_bbmatrDBX(wchar_t* buffer);
void vlt_bmmatrDBX(CString& grade);
void vlt_bsmatrDBX(CString& grade);
void vltSetSelectionMarker(AcGiCommonDraw* draw, int marker);
// 1 when a text at the angle must turn by pi to read upright in the
// context.
int turnTextDir(double angle, const AcGiCommonDraw* draw);
// 1 when the vector points more than 120 degrees away from the working
// drawing's UCS z axis.
int zAxisDown(const AcGeVector3d& vector);
// 1 when a viewport draw of incomplete viewport drawing has to test whether
// an object is visible in its viewport.
int isVisibleInVPNeeded(const AcGiCommonDraw* draw);
// The first point at the smallest distance; the origin for no points.
AcGePoint3d findNearestPt(const AcGePoint3d& point, const AcGePoint3dArray& points);
