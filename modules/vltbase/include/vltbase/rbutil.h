#pragma once
// Result-buffer lists (search, deep copy, release, printing, the result type
// of a DXF group code), finiteness checks for debug checks, and small plane
// geometry helpers (point on an arc, element type tests, polygon area).
#include "acad/resbuf.h"
#include "ge/arc3d.h"
#include "ge/matrix2d.h"
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"

struct ELEM;

// True when every number of the value is finite.
bool vltDBGChk(double value);
bool vltDBGChk(float value);
bool vltDBGChk(const AcGePoint2d& value);
bool vltDBGChk(const AcGeVector2d& value);
bool vltDBGChk(const AcGePoint3d& value);
bool vltDBGChk(const AcGeVector3d& value);
bool vltDBGChk(const AcGeMatrix2d& value);
bool vltDBGChk(const AcGeMatrix3d& value);

// The first entry of that type, or null (also for a list that loops).
resbuf* vlt_assoc(resbuf* list, int type);
// A deep copy of `source` (texts and binary chunks in buffers of their own);
// null for an empty source or a list that loops. The first argument is not
// used.
resbuf* vlt_rbcpy(resbuf* unused, resbuf* source);
// Releases the list; always null, to be written back into the caller's
// pointer.
resbuf* vlt_relrb(resbuf* list);
// Prints the list on the command line.
void vlt_printRblist(resbuf* list);
// The result type of a DXF group code; `extended` is set for codes of 1000
// and more. Context 7 (and 3 for codes up to 15) takes points as 2D.
short vlt_dxftype(int ssGrpcode, int context, int* extended);

// The point at the fraction t of the arc, turning the shorter way.
AcGePoint3d vlt_PointOnArc(const AcGeCircArc3d& arc, double t);
// Element type tests: line, arc, circle.
int vlt_gl_gerade(const ELEM* element);
int vlt_gl_bogen(const ELEM* element);
int vlt_gl_kreis(const ELEM* element);
// Area (positive counter-clockwise), perimeter and centroid of a polygon
// with arc edges. `points` holds n + 1 entries of x, y and the included
// angle of the edge to the next entry; entries 1 to n are the vertices
// (entry n + 1 wraps to entry 1). 5100, or -5001 for n of 1 or less.
int vlt_gl_area2(const double (*points)[3], int n, double* area, double* perimeter, double centroid[3]);
