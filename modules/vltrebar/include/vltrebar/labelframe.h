#pragma once
// The frame around a label: a closed outline centred on the label, in one
// of the frame forms of mesh and bar-mark styles. Only geometry; drawing it
// is the caller's.
#include "db/dbpl.h"
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "vltrebar/enums.h"

// Rebuilds `frame` (closed, default widths) around content of `size` (x
// along the text, y across it) with `margin` free space, carried into world
// directions by `orientation` and centred on `centre`:
//   0 rectangle, 1 chamfered rectangle, 2 hexagon pointed left and right,
//   3 and 5 oblong with round ends (its growth after the drawing's old
//   text-block alignment switch), 4 rectangle with round corners.
// Answers the half extents of the frame in label coordinates; a form
// outside 0 to 5 answers (0, 0, 0) and leaves the polyline as it was. The
// normal is the caller's to set on the polyline.
AcGePoint3d calcFrame(const AcGeVector3d& normal, const AcGePoint3d& centre, const AcGePoint2d& size, double margin,
                      const AcGeMatrix3d& orientation, const VLT_CMSEnums::FrameForm& form, AcDbPolyline& frame);
