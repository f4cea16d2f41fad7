#pragma once
// An arc segment of a lightweight polyline in the values an arc is drawn
// from, worked out from the segment's ends and bulge without an arc object.
#include "db/dbpl.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

struct VLT_PolyArcDraw {
  AcGePoint3d center;
  double radius = 0.0;
  double sweep = 0.0;   // counter-clockwise about the polyline's normal
  AcGeVector3d start;   // from the centre to where the sweep begins
};

// True, with `out` set, for an arc segment of a polyline in the world's plan
// (normal exactly the Z axis) whose three points give a circle: the values
// come out to the bit as the host's arc of the segment (getArcSegAt) gives
// them, its start or end point (by the bulge's sign) less its centre and its
// end angle less its start. False, with `out` untouched, for every other
// segment: the caller asks the host's arc.
bool vlt_planArcSegAt(const AcDbPolyline& polyline, unsigned int index, VLT_PolyArcDraw& out);

// The same for the arc segment from p0 to p1 with the bulge of p0, of a
// polyline in the plan at the elevation (a segment the host calls an arc).
bool vlt_planArcOf(const AcGePoint2d& p0, const AcGePoint2d& p1, double bulge, double elevation,
                   VLT_PolyArcDraw& out);
