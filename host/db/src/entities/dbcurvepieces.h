#pragma once
// Curves as line and arc pieces of the geometry library, for closest points
// and intersections of any two curves.
#include "db/dbcurve.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace vlt::db {

using CurvePieces = std::vector<std::unique_ptr<AcGeCurve3d>>;

// The pieces of a curve: lines and circular arcs as they are, other curves
// as fine polygons. With extend, the end pieces run on beyond the ends
// (lines unbounded, arcs the whole circle). False when the curve gives no
// geometry.
bool curvePieces(const AcDbCurve* curve, CurvePieces& pieces, bool extend);
// The same pieces, read only: a polyline's are kept on this thread while
// nothing they are made from changes (its vertices, bulges, plane,
// closedness and the geometry's tolerance, compared to the bit at each
// call) and `held` holds them; other curves' are made into `own`. Null when
// the curve gives no geometry.
const CurvePieces* curvePieces(const AcDbCurve* curve, bool extend, CurvePieces& own,
                               std::shared_ptr<const CurvePieces>& held);
// Polyline pieces this thread has made (not taken from those kept).
std::size_t polylinePiecesMade();
bool closestPoint(const CurvePieces& pieces, const AcGePoint3d& p, AcGePoint3d& out);
bool closestPointAlong(const CurvePieces& pieces, const AcGePoint3d& p, const AcGeVector3d& dir, AcGePoint3d& out);
// Appends the intersections (each once), with a plane those of the
// projections onto it, given on the first curve.
void intersect(const CurvePieces& a, const CurvePieces& b, const AcGePlane* plane, AcGePoint3dArray& points);
// Pairs of pieces this thread has intersected exactly so far (pairs whose
// boxes lie apart are passed over).
std::size_t piecePairsIntersected();
// Points this thread has checked against a piece (the crossings of two
// straight pieces; an arc's own intersection checks its points itself).
std::size_t piecePointChecks();

// Extends a piece in place: a segment becomes its line, an arc its circle.
std::unique_ptr<AcGeCurve3d> extended(const AcGeCurve3d& piece);

// The pieces of any entity: a curve's own (extended on request), the
// boundary loops of a hatch or region, otherwise what the entity draws
// (segments, circular arcs, fine polygons of other conics, lines, rays).
bool entityPieces(const AcDbEntity* entity, CurvePieces& pieces, bool extend = false);
// The pieces of what an entity draws.
bool drawnPieces(const AcDbEntity* entity, CurvePieces& pieces);
// Intersections of an entity with another from their pieces (the first
// given, the second's found with entityPieces): eNotApplicable when either
// gives no geometry, eNullEntityPointer without another.
Acad::ErrorStatus intersectPieces(const CurvePieces& mine, const AcDbEntity* other, AcDb::Intersect type,
                                  const AcGePlane* plane, AcGePoint3dArray& points);
// The snap points of pieces: ends, middles, centres and quadrants (of arcs,
// about the axes of their normal's coordinate system), the nearest point to
// the pick, the feet of perpendiculars from the last point and the points
// where two pieces meet. Other modes add nothing.
void pieceOsnaps(const CurvePieces& pieces, AcDb::OsnapMode mode, const AcGePoint3d& pick, const AcGePoint3d& last,
                 AcGePoint3dArray& snaps);
// The snap points of an entity's pieces (entityPieces).
void entityOsnaps(const AcDbEntity* entity, AcDb::OsnapMode mode, const AcGePoint3d& pick, const AcGePoint3d& last,
                  AcGePoint3dArray& snaps);

}  // namespace vlt::db
