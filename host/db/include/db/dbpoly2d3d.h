/*
 * Models old-style polylines as a curve plus a chain of vertex entities, so geometry is spread
 * over several database objects rather than held in one array as in AcDbPolyline. The two polyline
 * classes keep their vertices in an EntitySequence and expose it through SequenceOwner. For
 * geometry, vertexData() copies the vertices into plain structs; the 2d class can then view the
 * drawn ones as an AcDbPolyline through shape(), and the 3d class as a list of points through
 * path(). Fitting changes the stored vertices themselves, so the polyline's type and the kinds of
 * its vertices have to stay in step.
 */
#pragma once
// The old-style polylines ("POLYLINE"): a 2d polyline in the plane of its
// normal at an elevation, and a 3d polyline, each owning its vertices
// ("VERTEX") as separate entities closed by a sequence end (see
// db/dbseqend.h).
//
// Vertex kinds: simple vertices; for a spline-fit polyline the frame's
// control vertices and the fit vertices generated on the B-spline of the
// frame; for a curve-fit 2d polyline the fit vertices between the user's.
// The curve runs through every vertex but the control vertices. The
// parameter at the i-th such vertex is i, as for the light-weight polyline.
#include "db/dbcurve.h"
#include "db/dbseqend.h"
#include "ge/point3d.h"

// A forward declaration is enough for the return type of shape(), but code that destroys the
// returned unique_ptr needs the full class from db/dbpl.h.
class AcDbPolyline;

// Common base of the 2d and 3d vertices, with no fields of its own. A vertex is a full entity, so
// it can be opened by id apart from its polyline.
class AcDbVertex : public AcDbEntity {
 public:
  // Supplies the static desc() that AcDbObjectPointer passes to acdbOpenObject as the expected
  // class.
  ACRX_DECLARE_MEMBERS(AcDbVertex);
  AcDbVertex();
  ~AcDbVertex() override;

  // Dwg data carries no field tags: a value is known by its place in the stream. Reading must
  // therefore follow the exact order of dwgOutFields, and the two have to be changed together.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Dxf values come with group codes, so here a field is recognised by its code rather than by its
  // position.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};

// A corner of a 2d polyline together with the shape of the segment that leaves it: bulge and
// widths describe the way to the next vertex, not the one arriving. The position means nothing in
// world terms without the owner's normal and elevation; AcDb2dPolyline::vertexPosition combines
// them.
class AcDb2dVertex : public AcDbVertex {
 public:
  ACRX_DECLARE_MEMBERS(AcDb2dVertex);
  AcDb2dVertex();
  // position: in the polyline's coordinate system (its z is ignored: the
  // polyline's elevation holds).
  explicit AcDb2dVertex(const AcGePoint3d& position, double bulge = 0.0, double startWidth = 0.0,
                        double endWidth = 0.0, double tangent = 0.0, Adesk::Int32 vertexIdentifier = 0);
  ~AcDb2dVertex() override;

  AcDb::Vertex2dType vertexType() const;
  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d& position);
  double startWidth() const;
  Acad::ErrorStatus setStartWidth(double width);
  double endWidth() const;
  Acad::ErrorStatus setEndWidth(double width);
  double bulge() const;
  Acad::ErrorStatus setBulge(double bulge);
  Adesk::Boolean isTangentUsed() const;
  Acad::ErrorStatus useTangent();
  Acad::ErrorStatus ignoreTangent();
  // The curve-fit tangent direction (an angle in the polyline's plane).
  double tangent() const;
  Acad::ErrorStatus setTangent(double tangent);
  Adesk::Int32 vertexIdentifier() const;
  Acad::ErrorStatus setVertexIdentifier(Adesk::Int32 id);
  // The host sets the kind when it fits polylines.
  void setVertexType(AcDb::Vertex2dType type);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  // In the owner's plane coordinates. The z is carried but does not place the vertex.
  AcGePoint3d mPosition;
  // Tangent of a quarter of the arc's included angle: a half circle gives tan(45 degrees) = 1, a
  // quarter circle tan(22.5 degrees), about 0.414, and a straight segment 0.
  double mBulge = 0.0;
  double mStartWidth = 0.0;
  double mEndWidth = 0.0;
  double mTangent = 0.0;
  // Kept apart from mTangent because an angle of 0 is a valid direction and so cannot stand for
  // "no tangent".
  bool mTangentUsed = false;
  // A number chosen by the caller, unrelated to the database object id; 0 unless one is given.
  Adesk::Int32 mId = 0;
  AcDb::Vertex2dType mType = AcDb::k2dVertex;
};

// Holds a world position and no bulge or widths, which is why segments between such vertices are
// straight.
class AcDb3dPolylineVertex : public AcDbVertex {
 public:
  ACRX_DECLARE_MEMBERS(AcDb3dPolylineVertex);
  AcDb3dPolylineVertex();
  explicit AcDb3dPolylineVertex(const AcGePoint3d& position);
  ~AcDb3dPolylineVertex() override;

  AcDb::Vertex3dType vertexType() const;
  void setVertexType(AcDb::Vertex3dType type);
  // In world coordinates.
  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d& position);

  // Possible on a single vertex because its position is in world coordinates. AcDb2dVertex
  // declares no such override, its position being relative to the owner's plane.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  AcGePoint3d mPosition;
  AcDb::Vertex3dType mType = AcDb::k3dSimpleVertex;
};

// A planar polyline whose plane, closure and fit type are stored here, while positions, bulges and
// widths sit on the vertices.
class AcDb2dPolyline : public AcDbCurve, public vlt::db::SequenceOwner {
 public:
  ACRX_DECLARE_MEMBERS(AcDb2dPolyline);
  AcDb2dPolyline();
  // Simple vertices at the points (their z ignored), with the default
  // widths and the bulges when given (one per point).
  AcDb2dPolyline(AcDb::Poly2dType type, const AcGePoint3dArray& vertices, double elevation = 0.0,
                 Adesk::Boolean closed = false, double defStartWidth = 0.0, double defEndWidth = 0.0,
                 const AcGeDoubleArray* bulges = nullptr);
  ~AcDb2dPolyline() override;

  AcDb::Poly2dType polyType() const;
  // Simple straightens; the spline types fit the frame; curve fit fits arcs.
  Acad::ErrorStatus setPolyType(AcDb::Poly2dType type);
  Acad::ErrorStatus makeClosed();
  Acad::ErrorStatus makeOpen();
  Acad::ErrorStatus setClosed(Adesk::Boolean closed);
  // The width of every vertex when they all agree (eInvalidInput otherwise).
  Acad::ErrorStatus constantWidth(double& width) const;
  Acad::ErrorStatus setConstantWidth(double width);
  double defaultStartWidth() const;
  Acad::ErrorStatus setDefaultStartWidth(double width);
  double defaultEndWidth() const;
  Acad::ErrorStatus setDefaultEndWidth(double width);
  double thickness() const;
  Acad::ErrorStatus setThickness(double thickness);
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double elevation() const;
  Acad::ErrorStatus setElevation(double elevation);
  // When on, a dash pattern runs on through the vertices instead of starting afresh at each one.
  Adesk::Boolean isLinetypeGenerationOn() const;
  Acad::ErrorStatus setLinetypeGenerationOn();
  Acad::ErrorStatus setLinetypeGenerationOff();

  // Fitting. splineFit uses the spline type (cubic by default) and
  // segments per frame span (8 by default).
  Acad::ErrorStatus curveFit();
  Acad::ErrorStatus splineFit();
  // An open frame of 4 control vertices has 3 spans, so 8 segments per span make 24 segments,
  // which take 25 fit vertices.
  Acad::ErrorStatus splineFit(AcDb::Poly2dType splineType, Adesk::Int16 splineSegs);
  // The way back from a fit; setPolyType with the simple type leads to the same state.
  Acad::ErrorStatus straighten();

  // Vertices.
  Acad::ErrorStatus appendVertex(AcDb2dVertex* vertex);
  // objId receives the new vertex's id, the handle that openVertex and the id form of
  // insertVertexAt work with.
  Acad::ErrorStatus appendVertex(AcDbObjectId& objId, AcDb2dVertex* vertex);
  // Inserts after the vertex indexVt (null id: at the start).
  Acad::ErrorStatus insertVertexAt(const AcDb2dVertex* indexVt, AcDb2dVertex* newVertex);
  // The output id comes first and the reference vertex second. Both are AcDbObjectId, so two
  // swapped variables still compile.
  Acad::ErrorStatus insertVertexAt(AcDbObjectId& newVertId, const AcDbObjectId& indexVt, AcDb2dVertex* newVertex);
  // The caller has to close the opened vertex. Handing it to an AcDbObjectPointer does that, since
  // its destructor closes an object that has an id and deletes one that has none.
  Acad::ErrorStatus openVertex(AcDb2dVertex*& vertex, AcDbObjectId vertId, AcDb::OpenMode mode,
                               bool openErasedOne = false) const;
  Acad::ErrorStatus openSequenceEnd(AcDbSequenceEnd*& seqEnd, AcDb::OpenMode mode) const;
  AcDbObjectIterator* vertexIterator() const;
  // A vertex's position in world coordinates.
  AcGePoint3d vertexPosition(const AcDb2dVertex& vert) const;
  // The number of vertices (of every kind).
  unsigned int numVerts() const;

  // Curve protocol.
  Adesk::Boolean isClosed() const override;
  Adesk::Boolean isPeriodic() const override;
  Acad::ErrorStatus getStartParam(double& param) const override;
  // Counts drawn vertices, so it cannot be taken from numVerts(), which includes the control
  // vertices. With 4 control and 25 fit vertices numVerts() is 29, yet the open curve ends at 24.
  // Closing a polyline adds one more segment and so raises the end by 1.
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  // Measured along arcs, not chords. A half circle from (0,0) to (2,0) as first segment has length
  // pi, so parameter 1 lies at distance pi and parameter 0.5 at pi/2.
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;
  Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& secDeriv) const override;
  using AcDbCurve::getFirstDeriv;
  using AcDbCurve::getSecondDeriv;
  // Declaring one overload hides the others inherited under the same name; the using line below
  // brings them back for callers holding this type.
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      Adesk::Boolean extend = false) const override;
  using AcDbCurve::getClosestPointTo;
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  // Whole numbers cut at drawn vertices and fractions inside a segment: 1.5 cuts the second
  // segment halfway.
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
  using AcDbCurve::getSplitCurves;
  Acad::ErrorStatus getArea(double& area) const override;
  // Turning the vertex order round is not enough by itself. Bulge and widths belong to the segment
  // leaving a vertex, so they have to move to the segment's other end, with the bulge negated and
  // start and end widths swapped.
  Acad::ErrorStatus reverseCurve() override;
  Acad::ErrorStatus getAcGeCurve(AcGeCurve3d*& curve, const AcGeTol& tol = AcGeContext::gTol) const override;
  Adesk::Boolean isPlanar() const override;
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;
  void getEcs(AcGeMatrix3d& retVal) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // Entity protocol: grips at the simple and control vertices; explode
  // into lines and arcs (through the fit vertices of a fitted polyline).
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subList() const override;
  // Fit vertices get no grip, so a grip's index is not its vertex's index. With vertices user,
  // fit, user, grips 0 and 1 stand for vertices 0 and 2.
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  // The indices refer to the list subGetGripPoints builds, so both must skip the same vertices in
  // the same order.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // Vertex positions are relative to mNormal and mElevation, so plane and vertices have to change
  // as one; updating either alone would misplace the curve.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  // The box of the vertices is not enough where there are arcs: a half circle over a chord of
  // length 2 reaches 1 beyond it.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;

  // Gives code that knows only SequenceOwner the stored sequence itself, not a copy. Changes made
  // through it bypass the polyline's own vertex and fitting methods.
  vlt::db::EntitySequence& entitySequence() override { return mVertices; }
  const vlt::db::EntitySequence& entitySequence() const override { return mVertices; }

 protected:
  Acad::ErrorStatus subClose() override;
  // erasing is false when an erase is undone, so the owned vertices are concerned in both
  // directions.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

 private:
  // Plain copy of what drawing needs from a vertex; tangent and identifier are left out, so
  // vertices cannot be rebuilt in full from it.
  struct VertexData {
    AcGePoint3d position;  // in the polyline's coordinates
    double bulge = 0.0, startWidth = 0.0, endWidth = 0.0;
    AcDb::Vertex2dType type = AcDb::k2dVertex;
  };
  // Returned by value: edits to the result do not reach the vertices, and a result kept across a
  // vertex change is out of date. The type lets callers drop control vertices.
  std::vector<VertexData> vertexData() const;
  // The light-weight polyline of the drawn vertices (same plane, widths, bulges).
  std::unique_ptr<AcDbPolyline> shape() const;
  // Takes the spline type as a degree, 3 for cubic and 2 for quadratic; segs counts segments per
  // frame span.
  Acad::ErrorStatus fitSpline(int degree, int segs);

  // Holds control vertices as well as drawn ones, so a place in the sequence is not in general a
  // curve parameter.
  vlt::db::EntitySequence mVertices;
  // Must agree with the kinds of the stored vertices: a spline type goes with control and fit
  // vertices, the simple type with neither.
  AcDb::Poly2dType mType = AcDb::k2dSimplePoly;
  bool mClosed = false;
  bool mPlinegen = false;
  // Polyline-level widths, separate from the pair each vertex holds; the constructor gives them to
  // the vertices it makes.
  double mDefaultStartWidth = 0.0;
  double mDefaultEndWidth = 0.0;
  double mThickness = 0.0;
  // Distance of the plane from the world origin along mNormal, used in place of the vertices' z.
  // With 0 and the default normal, plane coordinates equal world coordinates.
  double mElevation = 0.0;
  AcGeVector3d mNormal = AcGeVector3d::kZAxis;
};

// Straight segments through points in space. There is no normal, elevation, width or bulge to
// maintain, and the vertices need not share a plane.
class AcDb3dPolyline : public AcDbCurve, public vlt::db::SequenceOwner {
 public:
  ACRX_DECLARE_MEMBERS(AcDb3dPolyline);
  AcDb3dPolyline();
  AcDb3dPolyline(AcDb::Poly3dType type, const AcGePoint3dArray& vertices, Adesk::Boolean closed = false);
  ~AcDb3dPolyline() override;

  AcDb::Poly3dType polyType() const;
  Acad::ErrorStatus setPolyType(AcDb::Poly3dType type);
  // Forwards to setPolyType, so there is one conversion path and both names give the same result
  // and status.
  Acad::ErrorStatus convertToPolyType(AcDb::Poly3dType type) { return setPolyType(type); }
  Acad::ErrorStatus makeClosed();
  Acad::ErrorStatus makeOpen();
  Acad::ErrorStatus setClosed(Adesk::Boolean closed);
  Acad::ErrorStatus splineFit();
  Acad::ErrorStatus splineFit(AcDb::Poly3dType splineType, Adesk::Int16 splineSegs);
  Acad::ErrorStatus straighten();

  Acad::ErrorStatus appendVertex(AcDb3dPolylineVertex* vertex);
  Acad::ErrorStatus appendVertex(AcDbObjectId& objId, AcDb3dPolylineVertex* vertex);
  Acad::ErrorStatus insertVertexAt(const AcDb3dPolylineVertex* indexVt, AcDb3dPolylineVertex* newVertex);
  Acad::ErrorStatus insertVertexAt(AcDbObjectId& newVertId, const AcDbObjectId& indexVt,
                                   AcDb3dPolylineVertex* newVertex);
  Acad::ErrorStatus openVertex(AcDb3dPolylineVertex*& vertex, AcDbObjectId vertId, AcDb::OpenMode mode,
                               bool openErasedOne = false) const;
  Acad::ErrorStatus openSequenceEnd(AcDbSequenceEnd*& seqEnd, AcDb::OpenMode mode) const;
  AcDbObjectIterator* vertexIterator() const;
  unsigned int numVerts() const;

  // Curve protocol (straight segments between the drawn vertices).
  Adesk::Boolean isClosed() const override;
  Adesk::Boolean isPeriodic() const override;
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  // Each segment spans one unit of parameter, so the derivative is end minus start and not a unit
  // vector: from (0,0,0) to (3,4,0) its length is 5.
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;
  Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& secDeriv) const override;
  using AcDbCurve::getFirstDeriv;
  using AcDbCurve::getSecondDeriv;
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
  using AcDbCurve::getSplitCurves;
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus reverseCurve() override;
  Acad::ErrorStatus getAcGeCurve(AcGeCurve3d*& curve, const AcGeTol& tol = AcGeContext::gTol) const override;
  // Depends on the points, unlike the 2d class, which has a plane by construction. Up to three
  // points always share a plane; a fourth can leave it.
  Adesk::Boolean isPlanar() const override;
  // Points on one line fit many planes, so planarity has to be checked before the plane is taken
  // as the only one.
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subList() const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // Positions are in world coordinates and an affine map keeps straight segments straight, so
  // moving the vertices is sufficient.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // Into lines, one per segment.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  // With straight segments the box of the drawn points bounds the curve exactly; control vertices
  // may lie outside it.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

  vlt::db::EntitySequence& entitySequence() override { return mVertices; }
  const vlt::db::EntitySequence& entitySequence() const override { return mVertices; }

 protected:
  Acad::ErrorStatus subClose() override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

 private:
  struct VertexData {
    AcGePoint3d position;
    AcDb::Vertex3dType type = AcDb::k3dSimpleVertex;
  };
  // Includes the control vertices, which path() has to leave out.
  std::vector<VertexData> vertexData() const;
  // The drawn points (closing point repeated for a closed polyline).
  std::vector<AcGePoint3d> path() const;
  Acad::ErrorStatus fitSpline(int degree, int segs);

  vlt::db::EntitySequence mVertices;
  AcDb::Poly3dType mType = AcDb::k3dSimplePoly;
  // The closing segment is implied, not stored as an extra vertex. Three drawn vertices give
  // path() three points and two segments when open, four points and three segments when closed.
  bool mClosed = false;
};
