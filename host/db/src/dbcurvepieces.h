#pragma once
// Curves as line and arc pieces of the geometry library, for closest points
// and intersections of any two curves.
#include "db/dbcurve.h"

#include <memory>
#include <vector>

namespace vlt::db {

using CurvePieces = std::vector<std::unique_ptr<AcGeCurve3d>>;

// The pieces of a curve: lines and circular arcs as they are, other curves
// as fine polygons. With extend, the end pieces run on beyond the ends
// (lines unbounded, arcs the whole circle). False when the curve gives no
// geometry.
bool curvePieces(const AcDbCurve* curve, CurvePieces& pieces, bool extend);
bool closestPoint(const CurvePieces& pieces, const AcGePoint3d& p, AcGePoint3d& out);
bool closestPointAlong(const CurvePieces& pieces, const AcGePoint3d& p, const AcGeVector3d& dir, AcGePoint3d& out);
// Appends the intersections (each once), with a plane those of the
// projections onto it, given on the first curve.
void intersect(const CurvePieces& a, const CurvePieces& b, const AcGePlane* plane, AcGePoint3dArray& points);

// Extends a piece in place: a segment becomes its line, an arc its circle.
std::unique_ptr<AcGeCurve3d> extended(const AcGeCurve3d& piece);

}  // namespace vlt::db
