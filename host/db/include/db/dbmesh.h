#pragma once
// Meshes: the polygon mesh ("POLYLINE" with the mesh flag), an M x N grid
// of vertices owning them as a sequence (see db/dbseqend.h), open or closed
// in either direction, optionally smoothed into a fitted surface; and the
// subdivision mesh ("MESH"): vertices and faces of any number of sides,
// with its smoothing level (kept; drawn and measured on the control cage).
#include "db/dbentity.h"
#include "db/dbpoly2d3d.h"
#include "db/dbseqend.h"
#include "ge/point3d.h"

namespace AcDb {
enum PolyMeshType {
  kSimpleMesh = 0,
  kQuadSurfaceMesh = 5,
  kCubicSurfaceMesh = 6,
  kBezierSurfaceMesh = 8,
};
}  // namespace AcDb

class AcDbPolygonMeshVertex : public AcDbVertex {
 public:
  ACRX_DECLARE_MEMBERS(AcDbPolygonMeshVertex);
  AcDbPolygonMeshVertex();
  explicit AcDbPolygonMeshVertex(const AcGePoint3d& position);
  ~AcDbPolygonMeshVertex() override;

  // Simple vertices of the grid; control and fit vertices of a smoothed mesh.
  AcDb::Vertex3dType vertexType() const;
  void setVertexType(AcDb::Vertex3dType type);
  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d& position);

  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  AcGePoint3d mPosition;
  AcDb::Vertex3dType mType = AcDb::k3dSimpleVertex;
};

class AcDbPolygonMesh : public AcDbEntity, public vlt::db::SequenceOwner {
 public:
  ACRX_DECLARE_MEMBERS(AcDbPolygonMesh);
  AcDbPolygonMesh();
  // mSize rows of nSize vertices each, row after row.
  AcDbPolygonMesh(AcDb::PolyMeshType pType, Adesk::Int16 mSize, Adesk::Int16 nSize,
                  const AcGePoint3dArray& vertices, Adesk::Boolean mClosed = true, Adesk::Boolean nClosed = true);
  ~AcDbPolygonMesh() override;

  AcDb::PolyMeshType polyMeshType() const;
  // Simple straightens; the surface types fit the surface.
  Acad::ErrorStatus setPolyMeshType(AcDb::PolyMeshType type);
  Acad::ErrorStatus convertToPolyMeshType(AcDb::PolyMeshType newVal) { return setPolyMeshType(newVal); }
  Adesk::Int16 mSize() const;
  Acad::ErrorStatus setMSize(Adesk::Int16 size);
  Adesk::Int16 nSize() const;
  Acad::ErrorStatus setNSize(Adesk::Int16 size);
  Adesk::Boolean isMClosed() const;
  Acad::ErrorStatus makeMClosed();
  Acad::ErrorStatus makeMOpen();
  Adesk::Boolean isNClosed() const;
  Acad::ErrorStatus makeNClosed();
  Acad::ErrorStatus makeNOpen();
  Adesk::Int16 mSurfaceDensity() const;
  Acad::ErrorStatus setMSurfaceDensity(Adesk::Int16 density);
  Adesk::Int16 nSurfaceDensity() const;
  Acad::ErrorStatus setNSurfaceDensity(Adesk::Int16 density);
  // Smoothing: fit vertices of a B-spline (quadratic or cubic) or Bezier
  // surface over the control grid, at the surface densities.
  Acad::ErrorStatus surfaceFit();
  Acad::ErrorStatus surfaceFit(AcDb::PolyMeshType surfType, Adesk::Int16 surfu, Adesk::Int16 surfv);
  Acad::ErrorStatus straighten();

  Acad::ErrorStatus appendVertex(AcDbPolygonMeshVertex* vertex);
  Acad::ErrorStatus appendVertex(AcDbObjectId& objId, AcDbPolygonMeshVertex* vertex);
  Acad::ErrorStatus openVertex(AcDbPolygonMeshVertex*& vertex, AcDbObjectId vertId, AcDb::OpenMode mode,
                               bool openErasedOne = false) const;
  Acad::ErrorStatus openSequenceEnd(AcDbSequenceEnd*& seqEnd, AcDb::OpenMode mode) const;
  AcDbObjectIterator* vertexIterator() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // Drawn as the grid of the shown vertices (the fit grid when smoothed);
  // grips at the control vertices; explodes into faces.
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subList() const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

  vlt::db::EntitySequence& entitySequence() override { return mVertices; }
  const vlt::db::EntitySequence& entitySequence() const override { return mVertices; }

 protected:
  Acad::ErrorStatus subClose() override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

 private:
  struct Grid {
    int rows = 0, cols = 0;
    bool rowsClosed = false, colsClosed = false;
    std::vector<AcGePoint3d> points;  // row after row
  };
  // The control grid (simple or control vertices) and the shown grid.
  Grid controlGrid() const;
  Grid shownGrid() const;

  vlt::db::EntitySequence mVertices;
  AcDb::PolyMeshType mType = AcDb::kSimpleMesh;
  Adesk::Int16 mM = 0, mN = 0;
  Adesk::Int16 mDensityM = 6, mDensityN = 6;
  bool mMClosed = false, mNClosed = false;
};

class AcDbSubDMesh : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbSubDMesh);
  AcDbSubDMesh();
  ~AcDbSubDMesh() override;

  // The face array: for each face its vertex count, then that many vertex
  // indices. eInvalidInput for indices out of range, faces of fewer than
  // three vertices or a level outside 0..4.
  Acad::ErrorStatus setSubDMesh(const AcGePoint3dArray& vertexArray, const AcArray<Adesk::Int32>& faceArray,
                                int subDLevel);
  // An axis-aligned box (8 vertices, 6 faces) centred at the origin.
  Acad::ErrorStatus setBox(double xLen, double yLen, double zLen, int divX, int divY, int divZ, int subDLevel);
  Acad::ErrorStatus subdLevel(Adesk::Int32& result) const;
  Acad::ErrorStatus subdDivideUp();
  Acad::ErrorStatus subdDivideDown();
  Acad::ErrorStatus numOfVertices(Adesk::Int32& result) const;
  Acad::ErrorStatus numOfFaces(Adesk::Int32& result) const;
  Acad::ErrorStatus numOfEdges(Adesk::Int32& result) const;
  Acad::ErrorStatus getVertices(AcGePoint3dArray& vertexArray) const;
  Acad::ErrorStatus getFaceArray(AcArray<Adesk::Int32>& faceArray) const;
  // Pairs of vertex indices, each edge once.
  Acad::ErrorStatus getEdgeArray(AcArray<Adesk::Int32>& edgeArray) const;
  Acad::ErrorStatus getVertexAt(Adesk::Int32 index, AcGePoint3d& vertex) const;
  Acad::ErrorStatus setVertexAt(Adesk::Int32 index, const AcGePoint3d& vertex);
  // Every edge shared by exactly two faces.
  Acad::ErrorStatus isWatertight(bool& result) const;
  Acad::ErrorStatus computeSurfaceArea(double& area) const;
  // The volume enclosed (watertight meshes only).
  Acad::ErrorStatus computeVolume(double& volume) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // Drawn as a shell (face markers index + 1); grips and node snaps at the
  // vertices; explodes into faces (polygons as fans of triangles).
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subList() const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

 private:
  // The faces as index lists (checked on the way in).
  std::vector<std::vector<Adesk::Int32>> faces() const;
  static bool validFaces(const AcArray<Adesk::Int32>& faces, int numVertices);

  AcGePoint3dArray mVertices;
  AcArray<Adesk::Int32> mFaces;
  Adesk::Int32 mLevel = 0;
};
