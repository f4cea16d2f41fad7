// Any entity as line and arc pieces: for intersections and object snaps of
// the entities whose geometry is not one curve (faces, solids, meshes,
// texts, hatches, regions, block references, viewports).
#include "db/dbblockref.h"
#include "db/dbextents.h"
#include "db/dbface.h"
#include "db/dbhatch.h"
#include "db/dbmesh.h"
#include "db/dbmtext.h"
#include "db/dbpl.h"
#include "db/dbregion.h"
#include "db/dbtext.h"
#include "db/dbviewport.h"
#include "entities/dbcurvepieces.h"
#include "entities/hatches/dbhatch_internal.h"
#include "entities/text/dbtextutil.h"
#include "ge/arc3d.h"
#include "ge/line3d.h"
#include "gi/giextents.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vlt::db {
namespace {

constexpr int kConicSamples = 64;
// Absolute tolerance, in drawing units, for treating two points as one. onDrawnPiece scales it
// with the size of the coordinates, while addUniqueDrawn and isJoint use it as it stands.
constexpr double kOnTol = 1e-7;

// Appends p unless the array already holds a point within kOnTol. Points the caller put there
// earlier count too, and the first of several close points is the one kept. The scan is linear, so
// the cost grows with the number of snaps found.
void addUniqueDrawn(AcGePoint3dArray& points, const AcGePoint3d& p) {
  for (int i = 0; i < points.length(); ++i)
    if (points[i].distanceTo(p) <= kOnTol) return;
  points.append(p);
}

bool isArcCurve(const AcGeCurve3d& c) { return c.type() == AcGe::kCircArc3d; }
// The margin of 1e-12 lets a sweep that rounding left just short of a full turn still count as
// closed. Such a circle has no end or mid snaps.
bool isFullCircle(const AcGeCircArc3d& a) { return a.endAng() - a.startAng() >= 2.0 * std::numbers::pi - 1e-12; }
// The allowed gap grows with the coordinates, because rounding does: near the origin it is 1e-7,
// at (1000, 0, 0) about 1e-4. Points computed from the unbounded line or full circle are tested
// here against the real extent of the piece.
bool onDrawnPiece(const AcGeCurve3d& c, const AcGePoint3d& p) {
  return c.closestPointTo(p).distanceTo(p) <= kOnTol * (1.0 + std::fabs(p.x) + std::fabs(p.y) + std::fabs(p.z));
}

// A drawn conic as a circular arc when its axes are equal and square, else
// as a fine polygon.
void addConic(const vlt::gi::DrawnEdge& e, CurvePieces& pieces) {
  const double ru = e.u.length();
  const double rv = e.v.length();
  // An axis of no length gives neither a plane nor a usable radius, so the conic adds nothing.
  if (ru <= 0.0 || rv <= 0.0) return;
  // Both tests are relative, so scale does not matter: with ru = 5 the lengths may differ by 5e-9,
  // and the dot product bounds the cosine of the angle between the axes.
  if (std::fabs(ru - rv) <= 1e-9 * ru && std::fabs(e.u.dotProduct(e.v)) <= 1e-9 * ru * rv) {
    const AcGeVector3d normal = e.u.crossProduct(e.v).normal();
    // Taking e.u as the reference vector and u x v as the normal makes the arc's angles the same
    // as the conic's parameter, so start and start + sweep carry over unchanged.
    pieces.push_back(std::make_unique<AcGeCircArc3d>(e.centre, normal, e.u, ru, e.start, e.start + e.sweep));
    return;
  }
  auto at = [&](double t) { return e.centre + e.u * std::cos(t) + e.v * std::sin(t); };
  AcGePoint3d prev = at(e.start);
  for (int i = 1; i <= kConicSamples; ++i) {
    // Steps are equal in the parameter, not in length. A quarter ellipse is cut into 64 chords of
    // about 1.4 degrees each. Each chord starts at the previous point, so neighbours share their
    // ends exactly.
    const AcGePoint3d p = at(e.start + e.sweep * i / kConicSamples);
    pieces.push_back(std::make_unique<AcGeLineSeg3d>(prev, p));
    prev = p;
  }
}

// Loops in a plane as curves, then as their pieces.
void addLoop(const AcDbHatch::Loop& loop, const AcGeVector3d& normal, double elevation, CurvePieces& pieces) {
  AcDbVoidPtrArray curves;
  hatch::loopEntities(loop, normal, elevation, nullptr, curves);
  for (int i = 0; i < curves.length(); ++i) {
    // loopEntities hands over raw pointers, and this takes ownership of each, so the entity is
    // deleted at the end of its turn even when it is no curve or yields no pieces.
    std::unique_ptr<AcDbEntity> owned(static_cast<AcDbEntity*>(curves[i]));
    // Each curve fills a list of its own, which is then moved onto the end of pieces, so that what
    // earlier curves and loops gave stays there.
    CurvePieces more;
    if (const auto* curve = AcDbCurve::cast(owned.get()); curve != nullptr && curvePieces(curve, more, false))
      for (auto& m : more) pieces.push_back(std::move(m));
  }
}

// A loop that cannot be read or converted is skipped and the others still count. The result tells
// only whether pieces holds something, so the list has to be empty on entry, as entityPieces makes
// it.
bool hatchPieces(const AcDbHatch* h, CurvePieces& pieces) {
  for (int i = 0; i < h->numLoops(); ++i) {
    Adesk::Int32 type = 0;
    AcDbHatch::Loop loop;
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    AcGeVoidPointerArray edges;
    AcGeIntArray edgeTypes;
    // The polyline form is asked for first. When the hatch refuses it for this loop, the edge form
    // is tried, and both end up as the same Loop type.
    if (h->getLoopAt(i, type, vertices, bulges) == Acad::eOk) {
      if (hatch::makePolylineLoop(type, vertices, bulges, loop) != Acad::eOk) continue;
    } else if (h->getLoopAt(i, type, edges, edgeTypes) != Acad::eOk ||
               hatch::makeEdgeLoop(type, edges, edgeTypes, loop) != Acad::eOk) {
      continue;
    }
    addLoop(loop, h->normal(), h->elevation(), pieces);
  }
  return !pieces.empty();
}

bool regionPieces(const AcDbRegion* r, CurvePieces& pieces) {
  for (int i = 0; i < r->numLoops(); ++i) {
    AcGeVoidPointerArray edges;
    AcGeIntArray edgeTypes;
    AcDbHatch::Loop loop;
    // Region loops come as edges only, so they go through the hatch's edge loop builder with the
    // default loop type and then share addLoop.
    if (r->getLoopAt(i, edges, edgeTypes) != Acad::eOk ||
        hatch::makeEdgeLoop(AcDbHatch::kDefault, edges, edgeTypes, loop) != Acad::eOk)
      continue;
    addLoop(loop, r->normal(), r->elevation(), pieces);
  }
  return !pieces.empty();
}

// Gives the ends of segments and circular arcs. Other pieces, such as rays and infinite lines,
// return false and leave both points as they were, so isJoint never takes a meeting with them for
// a joint.
bool endsOf(const AcGeCurve3d& c, AcGePoint3d& start, AcGePoint3d& end) {
  if (c.type() == AcGe::kLineSeg3d) {
    start = static_cast<const AcGeLineSeg3d&>(c).startPoint();
    end = static_cast<const AcGeLineSeg3d&>(c).endPoint();
    return true;
  }
  if (isArcCurve(c)) {
    start = static_cast<const AcGeCircArc3d&>(c).startPoint();
    end = static_cast<const AcGeCircArc3d&>(c).endPoint();
    return true;
  }
  return false;
}

// A point where one piece ends and the other starts (either way round).
bool isJoint(const AcGeCurve3d& a, const AcGeCurve3d& b, const AcGePoint3d& p) {
  AcGePoint3d as, ae, bs, be;
  if (!endsOf(a, as, ae) || !endsOf(b, bs, be)) return false;
  // The point must lie at an end of both pieces. Where the end of one touches the middle of the
  // other, onB or onA is false and the intersection snap is kept.
  const bool onA = as.distanceTo(p) <= kOnTol || ae.distanceTo(p) <= kOnTol;
  const bool onB = bs.distanceTo(p) <= kOnTol || be.distanceTo(p) <= kOnTol;
  return onA && onB;
}

void addPerpendicularFeet(const AcGeCurve3d& c, const AcGePoint3d& from, AcGePoint3dArray& snaps) {
  if (c.isKindOf(AcGe::kLinearEnt3d)) {
    const auto& line = static_cast<const AcGeLinearEnt3d&>(c);
    const AcGeVector3d d = line.direction();
    // Projects the point onto the unbounded line, with d of unit length. For a segment from
    // (0,0,0) to (10,0,0), the point (3,4,0) gives the foot (3,0,0); (12,4,0) gives (12,0,0),
    // which lies past the end and is dropped by onDrawnPiece.
    const AcGePoint3d foot = line.pointOnLine() + d * (from - line.pointOnLine()).dotProduct(d);
    if (onDrawnPiece(c, foot)) addUniqueDrawn(snaps, foot);
    return;
  }
  if (!isArcCurve(c)) return;
  const auto& arc = static_cast<const AcGeCircArc3d&>(c);
  AcGeVector3d towards = from - arc.center();
  // Removing the part along the normal moves the direction into the arc's plane, so a point above
  // or below it still gets feet on the arc.
  towards -= arc.normal() * towards.dotProduct(arc.normal());
  // On the axis of the circle no direction is preferred, so there is no foot to offer.
  if (towards.isZeroLength()) return;
  towards = towards.normal() * arc.radius();
  // The line through the centre meets the circle on the near and the far side, and both are
  // perpendicular. With centre at the origin, radius 5 and the point (3,4,7), they are (3,4,0) and
  // (-3,-4,0).
  for (const AcGePoint3d& p : {arc.center() + towards, arc.center() - towards})
    if (onDrawnPiece(c, p)) addUniqueDrawn(snaps, p);
}

// What the measuring draw of the graphics interface takes a `pline` call
// for: the polyline's line and arc segments.
void plineSegments(const AcDbPolyline& pl, unsigned from, unsigned count, std::vector<vlt::gi::DrawnEdge>& out) {
  const unsigned n = pl.numVerts();
  if (n == 0) return;
  // A single vertex has no segment, so it is handed on as an edge of no length. drawnPieces drops
  // such edges.
  if (n == 1) {
    vlt::gi::DrawnEdge e;
    pl.getPointAt(0, e.a);
    e.b = e.a;
    out.push_back(e);
    return;
  }
  const unsigned segments = pl.isClosed() ? n : n - 1;
  // A count of 0 means up to the last segment. An open polyline of 5 vertices has 4 segments, so
  // from = 1 and count = 2 gives segments 1 and 2.
  const unsigned last = count == 0 ? segments : std::min(segments, from + count);
  for (unsigned i = from; i < last; ++i) {
    vlt::gi::DrawnEdge e;
    if (pl.segType(i) == AcDbPolyline::kLine) {
      AcGeLineSeg3d seg;
      pl.getLineSegAt(i, seg);
      e.a = seg.startPoint();
      e.b = seg.endPoint();
    } else if (pl.segType(i) == AcDbPolyline::kArc) {
      AcGeCircArc3d arc;
      pl.getArcSegAt(i, arc);
      e.kind = vlt::gi::DrawnEdge::kConic;
      e.centre = arc.center();
      e.u = arc.refVec().normal() * arc.radius();
      // The second axis is normal x refVec, so that u cos t + v sin t runs in the arc's own
      // direction, and addConic gets the same normal back from u x v.
      e.v = arc.normal().crossProduct(arc.refVec()).normal() * arc.radius();
      e.start = arc.startAng();
      e.sweep = arc.endAng() - arc.startAng();
    } else {
      // Coincident or otherwise empty segments have nothing to draw.
      continue;
    }
    out.push_back(e);
  }
}

// Its initializer hands plineSegments to the graphics interface when static objects are set up.
// The value itself carries no information.
const bool plineSegmentsRegistered = [] {
  vlt::gi::setPlineSegments(&plineSegments);
  return true;
}();

}  // namespace

// Draws the entity into a list of edges and turns each into a curve object. Anything already in
// pieces is discarded, and false means that nothing usable was drawn.
bool drawnPieces(const AcDbEntity* entity, CurvePieces& pieces) {
  pieces.clear();
  if (entity == nullptr) return false;
  std::vector<vlt::gi::DrawnEdge> edges;
  vlt::gi::drawnEdges(const_cast<AcDbEntity*>(entity), edges, entity->database());
  for (const vlt::gi::DrawnEdge& e : edges) {
    switch (e.kind) {
      case vlt::gi::DrawnEdge::kSegment:
        if (!e.a.isEqualTo(e.b)) pieces.push_back(std::make_unique<AcGeLineSeg3d>(e.a, e.b));
        break;
      case vlt::gi::DrawnEdge::kConic:
        addConic(e, pieces);
        break;
      case vlt::gi::DrawnEdge::kLine:
        // For lines and rays, b is a second point that sets the direction and not an end.
        pieces.push_back(std::make_unique<AcGeLine3d>(e.a, e.b));
        break;
      case vlt::gi::DrawnEdge::kRay:
        pieces.push_back(std::make_unique<AcGeRay3d>(e.a, e.b));
        break;
    }
  }
  return !pieces.empty();
}

// Curves come first and are the only ones that heed extend. Hatches and regions are taken from
// their stored loops, so a hatch meets others at its boundary and not at its pattern lines.
// Everything else is taken as drawn.
bool entityPieces(const AcDbEntity* entity, CurvePieces& pieces, bool extend) {
  pieces.clear();
  if (entity == nullptr) return false;
  if (const auto* curve = AcDbCurve::cast(entity)) return curvePieces(curve, pieces, extend);
  if (const auto* h = AcDbHatch::cast(entity)) return hatchPieces(h, pieces);
  if (const auto* r = AcDbRegion::cast(entity)) return regionPieces(r, pieces);
  return drawnPieces(entity, pieces);
}

// Returns eOk once both sides have pieces, whether or not they meet, so callers must look at
// points to learn that. Only the argument is lengthened here; the caller decides how mine was
// built.
Acad::ErrorStatus intersectPieces(const CurvePieces& mine, const AcDbEntity* other, AcDb::Intersect type,
                                  const AcGePlane* plane, AcGePoint3dArray& points) {
  if (other == nullptr) return Acad::eNullEntityPointer;
  const bool extendArg = type == AcDb::kExtendArg || type == AcDb::kExtendBoth;
  if (mine.empty()) return Acad::eNotApplicable;
  CurvePieces own;
  // Keeps alive a shared list that curvePieces may return in place of own, so it must outlive the
  // use of theirs below.
  std::shared_ptr<const CurvePieces> held;
  const CurvePieces* theirs = &own;
  if (const auto* curve = AcDbCurve::cast(other)) {
    theirs = curvePieces(curve, extendArg, own, held);
    if (theirs == nullptr) return Acad::eNotApplicable;
  } else if (!entityPieces(other, own, extendArg)) {
    return Acad::eNotApplicable;
  }
  intersect(mine, *theirs, plane, points);
  return Acad::eOk;
}

// Appends to snaps and does not clear it. Only the near mode uses pick and only the perpendicular
// mode uses last; modes without a case add nothing.
void pieceOsnaps(const CurvePieces& pieces, AcDb::OsnapMode mode, const AcGePoint3d& pick, const AcGePoint3d& last,
                 AcGePoint3dArray& snaps) {
  switch (mode) {
    case AcDb::kOsModeEnd:
      for (const auto& c : pieces) {
        if (c->type() == AcGe::kLineSeg3d) {
          const auto& s = static_cast<const AcGeLineSeg3d&>(*c);
          addUniqueDrawn(snaps, s.startPoint());
          addUniqueDrawn(snaps, s.endPoint());
        } else if (c->type() == AcGe::kRay3d) {
          // A ray has one end, its base point. Infinite lines and full circles have none.
          addUniqueDrawn(snaps, static_cast<const AcGeRay3d&>(*c).pointOnLine());
        } else if (isArcCurve(*c) && !isFullCircle(static_cast<const AcGeCircArc3d&>(*c))) {
          addUniqueDrawn(snaps, static_cast<const AcGeCircArc3d&>(*c).startPoint());
          addUniqueDrawn(snaps, static_cast<const AcGeCircArc3d&>(*c).endPoint());
        }
      }
      break;
    case AcDb::kOsModeMid:
      for (const auto& c : pieces) {
        if (c->type() == AcGe::kLineSeg3d) {
          const auto& s = static_cast<const AcGeLineSeg3d&>(*c);
          addUniqueDrawn(snaps, s.startPoint() + (s.endPoint() - s.startPoint()) / 2.0);
        } else if (isArcCurve(*c) && !isFullCircle(static_cast<const AcGeCircArc3d&>(*c))) {
          const auto& a = static_cast<const AcGeCircArc3d&>(*c);
          // The middle of the angle range is also the middle of the arc's length: 0 to 90 degrees
          // gives the point at 45.
          addUniqueDrawn(snaps, a.evalPoint((a.startAng() + a.endAng()) / 2.0));
        }
      }
      break;
    case AcDb::kOsModeCen:
      for (const auto& c : pieces)
        if (isArcCurve(*c)) addUniqueDrawn(snaps, static_cast<const AcGeCircArc3d&>(*c).center());
      break;
    case AcDb::kOsModeQuad:
      for (const auto& c : pieces) {
        if (!isArcCurve(*c)) continue;
        const auto& a = static_cast<const AcGeCircArc3d&>(*c);
        // The quadrant directions come from the plane's normal and not from where the arc starts,
        // so they do not turn with its reference vector. Those that fall outside the arc's sweep
        // are dropped below.
        const AcGeVector3d x = ecsXAxis(a.normal());
        const AcGeVector3d y = a.normal().crossProduct(x).normal();
        for (const AcGeVector3d& d : {x, y, -x, -y}) {
          const AcGePoint3d q = a.center() + d * a.radius();
          if (onDrawnPiece(a, q)) addUniqueDrawn(snaps, q);
        }
      }
      break;
    case AcDb::kOsModeNear: {
      AcGePoint3d nearest;
      if (closestPoint(pieces, pick, nearest)) snaps.append(nearest);
      break;
    }
    case AcDb::kOsModePerp:
      for (const auto& c : pieces) addPerpendicularFeet(*c, last, snaps);
      break;
    case AcDb::kOsModeIntersec:
      // Where two pieces cross or meet, except the joint of a piece with
      // the next (the end snap has those).
      for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
          // intersect works on lists that own their curves, so each pair is copied into two lists
          // of one piece.
          CurvePieces a, b;
          a.emplace_back(static_cast<AcGeCurve3d*>(pieces[i]->copy()));
          b.emplace_back(static_cast<AcGeCurve3d*>(pieces[j]->copy()));
          AcGePoint3dArray found;
          intersect(a, b, nullptr, found);
          // The first and the last piece count as neighbours too, since a closed outline joins
          // there. For the 4 sides of a rectangle these are (0,1), (1,2), (2,3) and (0,3).
          // Neighbours that cross away from their ends still give a snap.
          const bool next = j == i + 1 || (i == 0 && j + 1 == pieces.size());
          for (int k = 0; k < found.length(); ++k) {
            if (next && isJoint(*pieces[i], *pieces[j], found[k])) continue;
            addUniqueDrawn(snaps, found[k]);
          }
        }
      break;
    default:
      break;
  }
}

void entityOsnaps(const AcDbEntity* entity, AcDb::OsnapMode mode, const AcGePoint3d& pick, const AcGePoint3d& last,
                  AcGePoint3dArray& snaps) {
  CurvePieces pieces;
  // An entity without pieces leaves snaps as it was.
  if (entityPieces(entity, pieces)) pieceOsnaps(pieces, mode, pick, last, snaps);
}

}  // namespace vlt::db

// The entities whose geometry is not one curve meet others where their
// pieces do.
#define VLT_DB_PIECE_INTERSECTIONS(Class)                                                                      \
  Acad::ErrorStatus Class::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,                   \
                                            AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const { \
    assertReadEnabled();                                                                                      \
    vlt::db::CurvePieces mine;                                                                                \
    vlt::db::entityPieces(this, mine);                                                                        \
    return vlt::db::intersectPieces(mine, ent, intType, nullptr, points);                                     \
  }                                                                                                           \
  Acad::ErrorStatus Class::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,                   \
                                            const AcGePlane& projPlane, AcGePoint3dArray& points,             \
                                            Adesk::GsMarker, Adesk::GsMarker) const {                         \
    assertReadEnabled();                                                                                      \
    vlt::db::CurvePieces mine;                                                                                \
    vlt::db::entityPieces(this, mine);                                                                        \
    return vlt::db::intersectPieces(mine, ent, intType, &projPlane, points);                                  \
  }

// Each use defines both overloads of the class, without and with a projection plane. The result of
// entityPieces can go unused there, because intersectPieces answers an empty list with
// eNotApplicable. The markers are ignored, so the whole entity takes part.
VLT_DB_PIECE_INTERSECTIONS(AcDbFace)
VLT_DB_PIECE_INTERSECTIONS(AcDbSolid)
VLT_DB_PIECE_INTERSECTIONS(AcDbText)
VLT_DB_PIECE_INTERSECTIONS(AcDbMText)
VLT_DB_PIECE_INTERSECTIONS(AcDbHatch)
VLT_DB_PIECE_INTERSECTIONS(AcDbRegion)
VLT_DB_PIECE_INTERSECTIONS(AcDbPolygonMesh)
VLT_DB_PIECE_INTERSECTIONS(AcDbSubDMesh)
VLT_DB_PIECE_INTERSECTIONS(AcDbBlockReference)
VLT_DB_PIECE_INTERSECTIONS(AcDbViewport)

namespace {

// The twelve edges of an entity's extents box (fewer when it is flat).
Acad::ErrorStatus boxEdges(const AcDbEntity* entity, vlt::db::CurvePieces& edges) {
  AcDbExtents box;
  const Acad::ErrorStatus es = entity->getGeomExtents(box);
  if (es != Acad::eOk) return es;
  const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
  // Bits 1, 2 and 4 of the index choose the high side in x, y and z: corner 5 is (hi.x, lo.y,
  // hi.z).
  auto corner = [&](int i) { return AcGePoint3d(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z); };
  AcGePoint3dArray seen;
  for (int i = 0; i < 8; ++i)
    for (int bit : {1, 2, 4}) {
      // An edge joins two corners that differ in one bit. Taking it only from the corner where
      // that bit is clear visits it once, leaving 12 of the 24 combinations.
      if ((i & bit) != 0) continue;
      const AcGePoint3d a = corner(i), b = corner(i | bit);
      // With no extent along an axis, the four edges in that direction shrink to points. For a box
      // flat in z, the other 8 then coincide in pairs and 4 remain.
      if (a.isEqualTo(b)) continue;
      bool again = false;  // a flat box repeats its edges
      // seen holds start and end alternately. Comparing in one order is enough, because a is the
      // low end of its edge each time.
      for (int k = 0; k + 1 < seen.length(); k += 2)
        again |= seen[k].isEqualTo(a) && seen[k + 1].isEqualTo(b);
      if (again) continue;
      seen.append(a);
      seen.append(b);
      edges.push_back(std::make_unique<AcGeLineSeg3d>(a, b));
    }
  // A box that is a single point still gives one piece, of no length, so that a successful return
  // never comes with an empty list.
  if (edges.empty()) edges.push_back(std::make_unique<AcGeLineSeg3d>(lo, lo));
  return Acad::eOk;
}

// Either entity failing to give its extents ends the call with that error before points is
// touched. With a plane, it is passed on to intersect.
Acad::ErrorStatus boxIntersections(const AcDbEntity* a, const AcDbEntity* b, const AcGePlane* plane,
                                   AcGePoint3dArray& points) {
  if (b == nullptr) return Acad::eNullEntityPointer;
  vlt::db::CurvePieces mine, theirs;
  Acad::ErrorStatus es = boxEdges(a, mine);
  if (es == Acad::eOk) es = boxEdges(b, theirs);
  if (es != Acad::eOk) return es;
  vlt::db::intersect(mine, theirs, plane, points);
  return Acad::eOk;
}

}  // namespace

// The intersection type has no effect here: box edges are used at their own length and never
// extended.
Acad::ErrorStatus AcDbEntity::boundingBoxIntersectWith(const AcDbEntity* ent, AcDb::Intersect,
                                                       AcGePoint3dArray& points, Adesk::GsMarker,
                                                       Adesk::GsMarker) const {
  return boxIntersections(this, ent, nullptr, points);
}

Acad::ErrorStatus AcDbEntity::boundingBoxIntersectWith(const AcDbEntity* ent, AcDb::Intersect,
                                                       const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                       Adesk::GsMarker, Adesk::GsMarker) const {
  return boxIntersections(this, ent, &projPlane, points);
}
