#pragma once
// The extents of whatever a drawable draws: a world draw that keeps no
// primitives, only the box around them (model transforms and nested
// drawables included). The host's entities without extents of their own
// answer getGeomExtents from it.
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <vector>

class AcGiDrawable;
class AcDbDatabase;
class AcDbPolyline;

namespace vlt::gi {

// The box of a drawable's world draw (regen type kAcGiStandardDisplay).
// Circles, arcs and elliptical arcs count with their exact extremes, texts
// with the box of the host's font metric, rays with their base point;
// construction lines not at all. A drawable that tells its extents
// (AcGiWorldGeometry::setExtents) adds those. False when nothing was drawn.
bool drawnExtents(AcGiDrawable* drawable, AcGePoint3d& min, AcGePoint3d& max, AcDbDatabase* database = nullptr);

// One piece of what a drawable draws, in world coordinates: a segment a-b,
// a conic centre + u cos t + v sin t for t from start over sweep (circles,
// arcs and elliptical arcs), an infinite line or a ray through a and b.
// Polygons give their closing edge, meshes and shells the edges of their
// faces, texts the outline of their box.
struct DrawnEdge {
  enum Kind { kSegment, kConic, kLine, kRay };
  Kind kind = kSegment;
  AcGePoint3d a, b;
  AcGePoint3d centre;
  AcGeVector3d u, v;
  double start = 0.0;
  double sweep = 0.0;
};

// The edges of a drawable's world draw (as drawnExtents draws it). False
// when nothing was drawn.
bool drawnEdges(AcGiDrawable* drawable, std::vector<DrawnEdge>& edges, AcDbDatabase* database = nullptr);

// The segments a `pline` call draws, in world coordinates: host_db, which
// knows the polyline, registers the function when it loads, so that the
// measuring draw needs no link to it. Segments of the polyline from index
// `from`, `count` of them (0: all), appended as segments and conics.
using PlineSegments = void (*)(const AcDbPolyline& polyline, unsigned from, unsigned count,
                               std::vector<DrawnEdge>& out);
void setPlineSegments(PlineSegments segments);

}  // namespace vlt::gi
