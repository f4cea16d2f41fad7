#pragma once
// Light-weight polyline geometry: vertices set and inserted from 3D world
// points, copies, the rectangle test, keeping corner angles while a vertex
// moves, the parts of a geometry element and the arbitrary x axis of a
// normal. The functions neither open nor close objects: a polyline of a
// drawing must be open for write where it is changed.
#include "core/acad_status.h"
#include "db/dbpl.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

struct ELEM;

// The x axis of the arbitrary-axis system of the normal (not normalised
// first); the unnormalised cross product when the normal is (almost) zero.
AcGeVector3d vlt_GetArbitraryXAxis(const AcGeVector3d& normal);

// Parts of an element; a null element writes nothing and reads as zero.
void vlt_el_apt(const ELEM* p_el, double* point);
void vlt_el_ept(const ELEM* p_el, double* point);
int vlt_el_mpt(const ELEM* p_el, double* point);  // 1 when a centre was written
double vlt_el_bulge(const ELEM* p_el);
double vlt_el_radius(const ELEM* p_el);
double vlt_el_winkel(const ELEM* p_el);

// Vertex `index` set to the projection of a world point; bulge and widths
// stay.
Acad::ErrorStatus vltSetPointAt(AcDbPolyline& polyline, unsigned int index, const AcGePoint3d& point);
// A vertex inserted at `index` from a world point; the first vertex of a
// polyline also sets its elevation to the point's height.
Acad::ErrorStatus vltAddVertexAt(AcDbPolyline& polyline, unsigned int index, const AcGePoint3d& point,
                                 double bulge = 0.0, double startWidth = -1.0, double endWidth = -1.0);
// 1 for a closed polyline of four straight edges meeting at right angles.
int vltIsItaRectangle(const AcDbPolyline& polyline);
// Rebuilds `destination` as a copy of `source` (plane, thickness, flags,
// constant width, vertices and bulges; per-vertex widths are not copied).
Acad::ErrorStatus vlt_copyPoly(const AcDbPolyline& source, AcDbPolyline& destination);
// After vertex n of `edited` was moved, moves the vertices on one side of n
// (flag 0: the following ones, else the preceding ones) rigidly so that the
// corner angles from n on keep their values. Nothing happens for a first or
// last vertex (a missing neighbour).
void vlt_keepPolyAngles(const AcDbPolyline& unedited, AcDbPolyline& edited, int n, int flag);
