#pragma once
// Numeric helpers of the spline entity over the geometry library's NURBS
// curve: consistency of definition data, planarity, sampling, tight
// extents, areas, offsets, perpendicular feet and intersection refinement.
#include "db/dbcurve.h"
#include "ge/nurbcurve3d.h"

namespace vlt::db::splinegeom {

// True when degree, knots, control points and weights make a curve:
// degree >= 1, at least degree + 1 control points, numControlPoints +
// degree + 1 non-decreasing finite knots, one positive weight per point for
// a rational curve.
bool consistent(int degree, bool rational, const AcGePoint3dArray& ctrl, const AcGeDoubleArray& knots,
                const AcGeDoubleArray& weights);

// kLinear, kPlanar (plane filled) or kNonPlanar, judged on the control
// points (the curve lies in their hull).
AcDb::Planarity planarity(const AcGeNurbCurve3d& curve, AcGePlane& plane);

// perSpan points in each knot span, the end included; params when given.
void samples(const AcGeNurbCurve3d& curve, int perSpan, AcGePoint3dArray& points, AcGeDoubleArray* params);

// The box of the curve itself (extremes refined between samples).
void extents(const AcGeNurbCurve3d& curve, AcGePoint3d& lo, AcGePoint3d& hi);

// The signed area enclosed in the plane of normal by the curve and the
// chord from its end back to its start (counter-clockwise positive).
double signedArea(const AcGeNurbCurve3d& curve, const AcGeVector3d& normal);

// The curve moved by dist to the right of its direction of travel seen
// from normal, as an interpolating spline; false when it degenerates.
bool offset(const AcGeNurbCurve3d& curve, const AcGeVector3d& normal, double dist, AcGeNurbCurve3d& out);

// The points of the curve where the line from `from` meets it at a right angle.
void perpendicularFeet(const AcGeNurbCurve3d& curve, const AcGePoint3d& from, AcGePoint3dArray& feet);

// Moves an approximate intersection of the curve with another onto both.
void refineIntersection(const AcGeNurbCurve3d& curve, const AcDbCurve& other, bool extendOther, AcGePoint3d& p);

}  // namespace vlt::db::splinegeom
