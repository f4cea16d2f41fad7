// Extents, closest point, object snaps, intersections and the picked edge
// of an entity, from what it draws into the recording draws.
#include "vltbase/drawqueries.h"

#include "db/dbents.h"
#include "drawsupport.h"
#include "hostlinks.h"
#include "vltbase/gidraw.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Draws the entity into `wd` and, when it draws per viewport, into a
// viewport draw for the viewport of `draw` (else the current one).
void record(const AcDbEntity* entity, VLT_CGiWorldDraw& wd, int regenType, int marker,
            const AcGiCommonDraw* draw) {
  auto* drawn = const_cast<AcDbEntity*>(entity);
  // A nonzero answer means the world drawing was complete and no viewport needs its own, so the
  // recording ends here.
  if (drawn->worldDraw(&wd)) return;
  AcDbObjectId viewportId;
  if (const AcGiViewportDraw* vpd = dynamic_cast<const AcGiViewportDraw*>(draw)) {
    viewportId = vpd->viewportObjectId();
  } else {
    viewportId = VLT_CGiViewportDraw::getCurrentViewportId(vlt::draw::workingDatabase());
  }
  // The viewport draw gets the same regen type and marker as the world draw, so both passes record
  // under the same conditions. What it collects is then added to wd, and the queries have one
  // place to read.
  VLT_CGiViewportDraw vd(viewportId, static_cast<AcGiRegenType>(regenType), 1, marker);
  drawn->viewportDraw(&vd);
  vlt_CopyLinesAndArcs(wd, vd);
}

AcDbLine lineOf(const AcGeLineSeg3d& segment) { return AcDbLine(segment.startPoint(), segment.endPoint()); }

// The arc in its own plane, its angles counted from the arbitrary x axis.
AcDbArc inPlaneArc(const AcGeCircArc3d& arc) {
  const AcGeVector3d normal = arc.normal();
  const AcGeVector3d xAxis = vlt::draw::arbitraryXAxis(normal);
  // The recorded angles count from the reference vector, those of AcDbArc from the arbitrary X
  // axis. With a Z normal and the reference along Y the shift is 90 degrees, and an arc from 0 to
  // 90 becomes one from 90 to 180.
  const double shift = xAxis.angleTo(arc.refVec(), normal);
  return AcDbArc(arc.center(), normal, arc.radius(), arc.startAng() + shift, arc.endAng() + shift);
}

// The arc with the same centre, radius and angles, parallel to the XY plane.
AcDbArc flatArc(const AcGeCircArc3d& arc) {
  return AcDbArc(arc.center(), arc.radius(), arc.startAng(), arc.endAng());
}

}  // namespace

void vlt_CopyLinesAndArcs(VLT_CGiWorldDraw& worldDraw, VLT_CGiViewportDraw& viewportDraw) {
  VLT_CGiWorldGeometry& to = worldDraw.myGeometry();
  VLT_CGiViewportGeometry& from = viewportDraw.myGeometry();
  // Added at the end, so the world primitives stay in front. That order matters to
  // vlt_GetSubentPathsAtGsMarker, which uses the first line or arc. The viewport draw keeps its
  // own lists.
  to.getLineSegs().insert(to.getLineSegs().end(), from.getLineSegs().begin(), from.getLineSegs().end());
  to.getCircArcs().insert(to.getCircArcs().end(), from.getCircArcs().begin(), from.getCircArcs().end());
  to.getPoints3d().insert(to.getPoints3d().end(), from.getPoints3d().begin(), from.getPoints3d().end());
}

Acad::ErrorStatus vlt_getGeomExtents(const AcDbEntity* entity, AcDbExtents& extents, const AcGiCommonDraw* draw) {
  VLT_CGiWorldDraw wd(kVltRegenExtents, 1, kVltAllMarkers);
  // The caller's extents are enlarged, not reset, so they must come in empty or hold a box that is
  // meant to be included. An entity that draws nothing leaves them as they were, and the answer is
  // still eOk.
  record(entity, wd, kVltRegenExtents, kVltAllMarkers, draw);
  for (const AcGeLineSeg3d& segment : wd.myGeometry().getLineSegs()) {
    AcDbExtents part;
    const Acad::ErrorStatus es = lineOf(segment).getGeomExtents(part);
    VLT_ASSERT_STATUS(es);
    // A primitive whose extents fail is left out; the rest still count.
    if (es == Acad::eOk) extents.addExt(part);
  }
  for (const AcGeCircArc3d& arc : wd.myGeometry().getCircArcs()) {
    AcDbExtents part;
    const Acad::ErrorStatus es = inPlaneArc(arc).getGeomExtents(part);
    VLT_ASSERT_STATUS(es);
    if (es == Acad::eOk) extents.addExt(part);
  }
  for (const AcGePoint3d& point : wd.myGeometry().getPoints3d()) extents.addPoint(point);
  return Acad::eOk;
}

Acad::ErrorStatus vlt_getClosestPointTo(const AcDbEntity* entity, const AcGePoint3d& givenPoint,
                                        AcGePoint3d& pointOnEntity, int extend, const AcGiCommonDraw* draw) {
  VLT_CGiWorldDraw wd(kVltRegenClosestPoint, 1, kVltAllMarkers);
  record(entity, wd, kVltRegenClosestPoint, kVltAllMarkers, draw);
  double best = std::numeric_limits<double>::max();
  auto offer = [&](const AcGePoint3d& candidate) {
    const double d = candidate.distanceTo(givenPoint);
    // The strict comparison keeps the first of several equally near points. If nothing is
    // recorded, pointOnEntity is not written although the function answers eOk.
    if (d < best) {
      best = d;
      pointOnEntity = candidate;
    }
  };
  for (const AcGeLineSeg3d& segment : wd.myGeometry().getLineSegs()) {
    // Once a point lies within kEps of the given one, no other could be better by a useful amount,
    // and the remaining primitives are skipped.
    if (!(best > vlt::draw::kEps)) break;
    AcGePoint3d candidate;
    const Acad::ErrorStatus es = lineOf(segment).getClosestPointTo(givenPoint, candidate, extend != 0);
    VLT_ASSERT_STATUS(es);
    if (es == Acad::eOk) offer(candidate);
  }
  for (const AcGeCircArc3d& arc : wd.myGeometry().getCircArcs()) {
    if (!(best > vlt::draw::kEps)) break;
    // Extending an arc to its full circle is left to the database arc. Without extension the
    // recorded geometric arc answers by itself, and no temporary entity is built.
    if (extend != 0) {
      AcGePoint3d candidate;
      const Acad::ErrorStatus es = flatArc(arc).getClosestPointTo(givenPoint, candidate, true);
      VLT_ASSERT_STATUS(es);
      if (es == Acad::eOk) offer(candidate);
    } else {
      offer(arc.closestPointTo(givenPoint));
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus vlt_getOsnapPoints(const AcDbEntity* entity, AcDb::OsnapMode osnapMode, int gsSelectionMark,
                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                     const AcGeMatrix3d& viewXform, AcArray<AcGePoint3d>& snapPoints,
                                     AcArray<int>& geomIds, const AcGiCommonDraw* draw) {
  VLT_CGiWorldDraw wd(kVltRegenOsnap, 1, gsSelectionMark);
  record(entity, wd, kVltRegenOsnap, gsSelectionMark, draw);
  for (const AcGeLineSeg3d& segment : wd.myGeometry().getLineSegs()) {
    // The snap points and ids of all primitives gather in the caller's arrays. A status other than
    // eOk does not stop the loop; a general modeling failure is expected from primitives that
    // cannot answer and is let pass by the assertion.
    const Acad::ErrorStatus es =
        lineOf(segment).getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                                       geomIds);
    VLT_ASSERT(es == Acad::eOk || es == Acad::eGeneralModelingFailure)(static_cast<int>(es));
  }
  for (const AcGeCircArc3d& arc : wd.myGeometry().getCircArcs()) {
    const Acad::ErrorStatus es =
        flatArc(arc).getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                                    geomIds);
    // Arcs may also answer eInvalidInput without raising the assertion, which lines may not.
    VLT_ASSERT(es == Acad::eOk || es == Acad::eGeneralModelingFailure || es == Acad::eInvalidInput)
    (static_cast<int>(es));
  }
  return Acad::eOk;
}

// Each host answer is taken as it comes: a point where two drawn primitives
// meet is answered by both and stays twice.
Acad::ErrorStatus vlt_intersectWith(const AcDbEntity* entity, const AcDbEntity* other, AcDb::Intersect intType,
                                    AcArray<AcGePoint3d>& points, int thisGsMarker, int otherGsMarker,
                                    const AcGiCommonDraw* draw) {
  VLT_CGiWorldDraw mine(kVltRegenIntersect, 1, thisGsMarker);
  record(entity, mine, kVltRegenIntersect, thisGsMarker, draw);
  auto& myLines = mine.myGeometry().getLineSegs();
  auto& myArcs = mine.myGeometry().getCircArcs();

  // An entity of a built-in class can be intersected by the host directly, so it is passed on
  // whole with both markers. A custom one is recorded like the first, and the two sets of
  // primitives are intersected with each other.
  if (!acdbIsCustomObject(other->objectId())) {
    for (const AcGeLineSeg3d& segment : myLines) {
      // A fresh array for each primitive, so that appending it cannot add earlier points again.
      AcGePoint3dArray found;
      const Acad::ErrorStatus es = lineOf(segment).intersectWith(other, intType, found, thisGsMarker, otherGsMarker);
      VLT_ASSERT(es == Acad::eOk || es == Acad::eGeneralModelingFailure)(static_cast<int>(es));
      points.append(found);
    }
    for (const AcGeCircArc3d& arc : myArcs) {
      AcGePoint3dArray found;
      const Acad::ErrorStatus es = flatArc(arc).intersectWith(other, intType, found, thisGsMarker, otherGsMarker);
      VLT_ASSERT(es == Acad::eOk || es == Acad::eGeneralModelingFailure)(static_cast<int>(es));
      points.append(found);
    }
    return Acad::eOk;
  }

  VLT_CGiWorldDraw theirs(kVltRegenIntersect, 1, otherGsMarker);
  record(other, theirs, kVltRegenIntersect, otherGsMarker, draw);
  auto& otherLines = theirs.myGeometry().getLineSegs();
  auto& otherArcs = theirs.myGeometry().getCircArcs();
  // The four double loops below cover each pairing once: lines with lines, arcs with arcs, my
  // lines with the other's arcs, and the other's lines with my arcs. 2 lines and 1 arc against 3
  // lines and 1 arc make 6 + 1 + 2 + 3 = 12 tests.
  for (const AcGeLineSeg3d& a : myLines) {
    const AcDbLine la = lineOf(a);
    for (const AcGeLineSeg3d& b : otherLines) {
      const AcDbLine lb = lineOf(b);
      AcGePoint3dArray found;
      // The temporary line and its partner are plain entities outside the drawing, so the callers'
      // markers mean nothing to them and 0 is passed. The markers have already done their work in
      // the recording.
      VLT_ASSERT_STATUS(la.intersectWith(&lb, intType, found, 0, 0));
      points.append(found);
    }
  }
  for (const AcGeCircArc3d& a : myArcs) {
    const AcDbArc aa = flatArc(a);
    for (const AcGeCircArc3d& b : otherArcs) {
      const AcDbArc ab = flatArc(b);
      AcGePoint3dArray found;
      const Acad::ErrorStatus es = aa.intersectWith(&ab, intType, found, 0, 0);
      VLT_ASSERT(es==Acad::eOk || es==Acad::eGeneralModelingFailure)(static_cast<int>(es));
      points.append(found);
    }
  }
  for (const AcGeLineSeg3d& a : myLines) {
    const AcDbLine la = lineOf(a);
    for (const AcGeCircArc3d& b : otherArcs) {
      const AcDbArc ab = flatArc(b);
      AcGePoint3dArray found;
      const Acad::ErrorStatus es = ab.intersectWith(&la, intType, found, 0, 0);
      VLT_ASSERT(es==Acad::eOk || es==Acad::eGeneralModelingFailure)(static_cast<int>(es));
      points.append(found);
    }
  }
  for (const AcGeLineSeg3d& b : otherLines) {
    const AcDbLine lb = lineOf(b);
    for (const AcGeCircArc3d& a : myArcs) {
      const AcDbArc aa = flatArc(a);
      AcGePoint3dArray found;
      const Acad::ErrorStatus es = aa.intersectWith(&lb, intType, found, 0, 0);
      VLT_ASSERT(es==Acad::eOk || es==Acad::eGeneralModelingFailure)(static_cast<int>(es));
      points.append(found);
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus vlt_GetSubentPathsAtGsMarker(const AcDbEntity* entity, AcDbPolyline*& tempPolyline,
                                               Adesk::UInt32 type, int gsMark, const AcGePoint3d& pickPoint,
                                               const AcGeMatrix3d& viewXform, int& numPaths,
                                               AcDbFullSubentPath*& subentPaths, int numInserts,
                                               AcDbObjectId* entAndInsertStack, const AcGiCommonDraw* draw) {
  // Requests for faces or vertices are answered with eOk and leave the outputs untouched, the
  // temporary polyline included.
  if (type != AcDb::kEdgeSubentType) return Acad::eOk;
  // The pointer must be null or own a polyline made with new, for instance by an earlier call. The
  // new one is left to the caller, who has to keep it as long as the paths are in use and delete
  // it at the end.
  delete tempPolyline;
  tempPolyline = new AcDbPolyline();
  if (AcDbDatabase* db = vlt::draw::workingDatabase()) tempPolyline->setDatabaseDefaults(db);

  VLT_CGiWorldDraw wd(kAcGiStandardDisplay, 1, gsMark);
  record(entity, wd, kAcGiStandardDisplay, gsMark, draw);
  int marker = gsMark;
  auto& lines = wd.myGeometry().getLineSegs();
  auto& arcs = wd.myGeometry().getCircArcs();
  if (!lines.empty()) {
    VLT_ASSERT_STATUS(vlt::draw::addVertexAt(*tempPolyline, 0, lines[0].startPoint(), 0.0, -1.0, -1.0));
    VLT_ASSERT_STATUS(vlt::draw::addVertexAt(*tempPolyline, 1, lines[0].endPoint(), 0.0, -1.0, -1.0));
    // The polyline now has a single segment, whose edge marker is 1, so the entity's own marker
    // would no longer fit. Further recorded lines and any arcs are ignored.
    marker = 1;
  } else if (!arcs.empty()) {
    tempPolyline->setNormal(arcs[0].normal());
    const AcDbArc arc = inPlaneArc(arcs[0]);
    // A bulge is the tangent of a quarter of the sweep: 90 degrees gives about 0.414 and a half
    // circle gives 1. The difference goes through wmod because an arc across the zero direction
    // has an end angle smaller than its start.
    const double bulge = std::tan(vlt::draw::wmod(arc.endAngle() - arc.startAngle()) / 4.0);
    AcGePoint3d start, end;
    VLT_ASSERT_STATUS(arc.getStartPoint(start));
    VLT_ASSERT_STATUS(arc.getEndPoint(end));
    VLT_ASSERT_STATUS(vlt::draw::addVertexAt(*tempPolyline, 0, start, bulge, -1.0, -1.0));
    VLT_ASSERT_STATUS(vlt::draw::addVertexAt(*tempPolyline, 1, end, 0.0, -1.0, -1.0));
    marker = 1;
  } else if (const AcDbPolyline* source = AcDbPolyline::cast(entity)) {
    // With nothing recorded, a polyline is copied whole, and the caller's marker stays valid
    // because the copy has the same segments.
    VLT_ASSERT_STATUS(vlt::draw::copyPoly(*source, *tempPolyline));
  }
  // For an entity that recorded neither lines nor arcs and is no polyline, the temporary polyline
  // is still empty here, and the host's answer to that is returned.
  return tempPolyline->getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, marker, pickPoint, viewXform, numPaths,
                                                subentPaths, numInserts, entAndInsertStack);
}
