#pragma once
// Helpers shared by the old-style polylines and meshes.
#include "db/dbpl.h"
#include "db/dbpoly2d3d.h"
#include "db/dbseqend.h"
#include "gi/gidraw.h"

#include <cstddef>
#include <vector>

namespace vlt::db::poly {

// Points of the uniform B-spline of a frame (degree 2 or 3; fewer frame
// points lower the degree), segs points per frame span; a closed frame
// gives the periodic curve (its first point not repeated at the end).
std::vector<AcGePoint3d> splineFitPoints(const std::vector<AcGePoint3d>& frame, int degree, int segs, bool closed);

// Draws the segments of a light-weight polyline: lines and arcs with the
// segment's marker (index + 1), wide straight segments as filled outlines.
void drawShape(const AcDbPolyline& shape, AcGiCommonDraw* draw);

// The SPLINESEGS and SURFU/SURFV defaults of a fit.
inline constexpr int kSplineSegs = 8;
inline constexpr int kSurfaceDensity = 6;

// The vertices of an owner.

// Inserts vertex after `after` (a vertex or its id; none: at the front), as
// insertVertexAt does: eInvalidInput when `after` is not one of the owner's.
template <class After>
Acad::ErrorStatus insertVertexAfter(AcDbEntity* owner, EntitySequence& vertices, const After& after, bool none,
                                    AcDbEntity* vertex, AcDbObjectId& id) {
  if (vertex == nullptr) return Acad::eNullEntityPointer;
  std::size_t at = 0;
  if (!none) {
    at = vertices.indexOf(after);
    if (at == vertices.size()) return Acad::eInvalidInput;
    ++at;
  }
  owner->assertWriteEnabled();
  return vertices.insert(owner, at, vertex, id);
}

// Appends a vertex made here; one the sequence refuses is deleted.
Acad::ErrorStatus appendNewVertex(AcDbEntity* owner, EntitySequence& vertices, AcDbEntity* vertex);

// Removes the vertices of type Vertex that `dropped` picks (each open for
// read), the last first.
template <class Vertex, class Pick>
void removeVertices(EntitySequence& vertices, Pick dropped) {
  for (std::size_t i = vertices.size(); i > 0; --i) {
    bool drop = false;
    vertices.with(i - 1, AcDb::kForRead, [&](AcDbEntity* e) { drop = dropped(*static_cast<const Vertex*>(e)); });
    if (drop) vertices.remove(i - 1);
  }
}

// Moves every vertex of type Vertex (one with a position) by xform.
template <class Vertex>
void transformVertices(EntitySequence& vertices, const AcGeMatrix3d& xform) {
  vertices.forEach(AcDb::kForWrite, [&](AcDbEntity* e, std::size_t) {
    auto* v = static_cast<Vertex*>(e);
    AcGePoint3d p = v->position();
    p.transformBy(xform);
    v->setPosition(p);
    return true;
  });
}

// The fields of the vertices that are a position and a Vertex3dType (3D
// polylines' and polygon meshes'), after the vertex's base fields. Binary:
// the version, the type and the position. DXF: the vertex's subclass, the
// position and the flags (the kind of owner, spline fit or frame). Both
// readers refuse a position that is not finite.
struct PointVertexForm {
  const ACHAR* subclass;
  int kindFlag;             // 32: of a 3D polyline, 64: of a mesh
  const ACHAR* outOfRange;  // what the DXF reader says of a position that is not finite
};
Acad::ErrorStatus dwgOutPointVertex(AcDbDwgFiler* filer, AcDb::Vertex3dType type, const AcGePoint3d& position);
Acad::ErrorStatus dwgInPointVertex(AcDbDwgFiler* filer, AcDb::Vertex3dType& type, AcGePoint3d& position);
Acad::ErrorStatus dxfOutPointVertex(AcDbDxfFiler* filer, const PointVertexForm& form, AcDb::Vertex3dType type,
                                    const AcGePoint3d& position);
Acad::ErrorStatus dxfInPointVertex(AcDbDxfFiler* filer, const PointVertexForm& form, AcDb::Vertex3dType& type,
                                   AcGePoint3d& position);

}  // namespace vlt::db::poly
