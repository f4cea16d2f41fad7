#pragma once
// Readable texts in a draw context: the twist of the viewport drawn into,
// the angle a text shows at, and the coordinate system of a text.
#include "ge/matrix3d.h"
#include "ge/vector3d.h"

class AcGiCommonDraw;

// The twist angle of the layout viewport a viewport draw draws in; 0 for
// any other context.
double getTwistAngle(const AcGiCommonDraw* draw);
// 1 when a text at that angle would read upside down in the context and
// must be turned by pi, else 0.
int turnTextDir(double angle, AcGiCommonDraw* draw);
// The angle plus pi (in [0, 2 pi)) when a text at that angle would read
// upside down in the context, else the angle.
double getDisplAngle(double angle, AcGiCommonDraw* draw);
// The x axis of a text at the angle in the plane of the normal, turned by
// pi when it would read upside down, and the text's coordinate system.
void vlt_setTextCoordSys(AcGeVector3d& direction, AcGeMatrix3d& matrix, double angle, const AcGeVector3d& normal,
                         AcGiCommonDraw* draw);
