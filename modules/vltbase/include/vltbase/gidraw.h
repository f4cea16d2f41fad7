/*
 * Lets an entity's normal drawing code run without a display, so that the caller can read back the
 * geometry it produced. The caller builds a world or viewport draw with a regen type and a marker
 * filter, hands it to the drawable, and then reads the segments, arcs and points before the draw
 * is gone. Both geometry classes adapt a different host interface to the same engine,
 * VLT_CGiCommonGeometry, which filters and stores primitives. The engine points back to its draw,
 * whose shared part holds the traits, context, regen type and marker, so drawing order matters:
 * traits set by the drawable apply to the primitives that follow.
 */
#pragma once
// Recording draw contexts: world and viewport draws that display nothing but
// keep what a drawable draws as line segments, circular arcs and points (in
// world coordinates, for the selection marker asked for). Geometric queries
// are answered from these records. In create-and-draw mode the same
// primitives become entities of a block instead (see the free functions at
// the end).
#include "db/dbcolor.h"
#include "db/dbid.h"
#include "ge/arc3d.h"
#include "ge/line3d.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "gi/gidraw.h"
#include "gi/gitextstyle.h"
#include "mfc/cstring.h"

#include <deque>
#include <vector>

class AcDbEntity;
class AcGeNurbCurve3d;
// Declared ahead because the references run both ways: the engine keeps pointers to the draws, and
// each draw keeps a pointer to the geometry that contains the engine.
class VLT_CGiWorldDraw;
class VLT_CGiViewportDraw;
class VLT_CGiSubEntityTraits;

// The selection-marker filter that records every primitive.
inline constexpr int kVltAllMarkers = static_cast<int>(0x80000000u);

// ---------------------------------------------------------------------------
// The engine behind both recording geometries.
class VLT_CGiCommonGeometry {
 public:
  // The two geometry wrappers are built from one kind of draw each, so an engine works for a world
  // draw or for a viewport draw. The pointer is only borrowed, and the draw behind it has to be
  // alive whenever a primitive is drawn.
  VLT_CGiCommonGeometry(const VLT_CGiWorldDraw* worldDraw, const VLT_CGiViewportDraw* viewportDraw,
                        int recording);
  // A copy takes the records, the current transform and the transform stack, but also the same
  // draw pointers. It goes on asking the original draw for traits and marker, so it must not
  // record after that draw is gone.
  VLT_CGiCommonGeometry(const VLT_CGiCommonGeometry&) = default;
  VLT_CGiCommonGeometry& operator=(const VLT_CGiCommonGeometry&) = default;

  // True when a primitive drawn now is recorded: recording is on and the
  // traits' selection marker is the one asked for (or every one is).
  int collect() const;
  // Whether points (a text's or a drawable's corners) are collected: not
  // while an intersection is recorded.
  bool pointsWanted() const;

  // The drawing primitives are const because the host's geometry interface declares them so; they
  // can still add to the records because the three vectors are mutable.
  Adesk::Boolean polyline(const Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList,
                          const AcGeVector3d* normal = nullptr,
                          Adesk::LongPtr baseSubEntMarker = -1) const;
  Adesk::Boolean polygon(const Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList) const;
  Adesk::Boolean pline(const AcDbPolyline& polyline, Adesk::UInt32 fromIndex = 0,
                       Adesk::UInt32 numSegs = 0) const;
  Adesk::Boolean circle(const AcGePoint3d& center, const double radius, const AcGeVector3d& normal) const;
  Adesk::Boolean circle(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) const;
  // The arc begins at the centre plus the radius along startVector and sweeps about the normal, in
  // radians. With centre (0,0,0), radius 2, start vector X, normal Z and a sweep of pi/2 it runs
  // from (2,0,0) to (0,2,0).
  Adesk::Boolean circularArc(const AcGePoint3d& center, const double radius, const AcGeVector3d& normal,
                             const AcGeVector3d& startVector, const double sweepAngle,
                             const AcGiArcType arcType = kAcGiArcSimple) const;
  Adesk::Boolean circularArc(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end,
                             const AcGiArcType arcType = kAcGiArcSimple) const;
  Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                      const AcGeVector3d& direction, const double height, const double width,
                      const double oblique, const ACHAR* message) const;
  Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                      const AcGeVector3d& direction, const ACHAR* message, const Adesk::Int32 length,
                      const Adesk::Boolean raw, const AcGiTextStyle& textStyle) const;
  // The face list holds a vertex count followed by that many indices into vertexList, face after
  // face. One quadrilateral is 4,0,1,2,3, and faceListSize is then 5, the number of list entries
  // and not of faces. A negative count marks a hole in the face before it.
  Adesk::Boolean shell(const Adesk::UInt32 nbVertex, const AcGePoint3d* vertexList,
                       const Adesk::UInt32 faceListSize, const Adesk::Int32* faceList,
                       const AcGiEdgeData* edgeData = nullptr, const AcGiFaceData* faceData = nullptr,
                       const AcGiVertexData* vertexData = nullptr, const struct resbuf* resBuf = nullptr,
                       const bool autoGenerateNormals = true) const;
  // vertexList must hold rows * columns points, stored row by row. A mesh of 3 rows and 4 columns
  // needs 12 points and has 2 * 3 = 6 faces.
  Adesk::Boolean mesh(const Adesk::UInt32 rows, const Adesk::UInt32 columns, const AcGePoint3d* vertexList,
                      const AcGiEdgeData* edgeData = nullptr, const AcGiFaceData* faceData = nullptr,
                      const AcGiVertexData* vertexData = nullptr, const bool autoGenerateNormals = true) const;
  // Takes a nested drawable, such as a part that the entity does not draw by its own primitives.
  // See pushBackDrawable for the form in which a drawable reaches the point records.
  Adesk::Boolean draw(AcGiDrawable* drawable) const;
  // The two points are already world coordinates, unlike the vertices of the other primitives,
  // which are given in the coordinates of the current model transform.
  Adesk::Boolean worldLine(const AcGePoint3d points[2]);
  Adesk::Boolean xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const;
  Adesk::Boolean ray(const AcGePoint3d& basePoint, const AcGePoint3d& throughPoint) const;
  Adesk::Boolean pushClipBoundary(AcGiClipBoundary* boundary);
  void popClipBoundary();
  // The two getters are inverse to each other and describe the transform in force at the moment of
  // the call, so the result is outdated after the next push or pop.
  void getModelToWorldTransform(AcGeMatrix3d& matrix) const;
  void getWorldToModelTransform(AcGeMatrix3d& matrix) const;
  void setExtents(AcGePoint3d* newExtents) const;
  // Takes a plane normal in place of a full matrix; the AcGi interface derives the plane's axes
  // from the normal by the arbitrary axis rule. It needs a matching popModelTransform just as the
  // matrix form does.
  Adesk::Boolean pushModelTransform(const AcGeVector3d& normal);
  // Under the AcGi contract nested transforms combine, the newest acting on the coordinates first.
  // After pushing a move by (10,0,0) and then a scale by 2, the point (1,0,0) becomes (2,0,0) and
  // ends at (12,0,0).
  Adesk::Boolean pushModelTransform(const AcGeMatrix3d& matrix);
  // Each push needs its pop. A transform left on the stack would displace everything drawn
  // afterwards into the same draw, and the records with it.
  Adesk::Boolean popModelTransform();

  // The records are handed out by reference so that a caller can also append to them, as joining a
  // viewport draw's records to a world draw's requires. Drawing more may reallocate a vector, so
  // do not keep iterators or element addresses across further primitives.
  std::vector<AcGeCircArc3d>& getCircArcs() { return m_circArcs; }
  std::vector<AcGeLineSeg3d>& getLineSegs() { return m_lineSegs; }
  std::vector<AcGePoint3d>& getPoints3d() { return m_points3d; }
  const std::vector<AcGeCircArc3d>& getCircArcs() const { return m_circArcs; }
  const std::vector<AcGeLineSeg3d>& getLineSegs() const { return m_lineSegs; }
  const std::vector<AcGePoint3d>& getPoints3d() const { return m_points3d; }

  // Refers to the live member, which changes with push and pop; copy the matrix if it has to
  // outlast the current nesting level.
  const AcGeMatrix3d& modelTransform() const { return m_modelTransform; }

 private:
  // The engine has no fields of its own for traits, regen type and marker: these three helpers
  // obtain them through the draw. A marker or colour the drawable sets between two primitives
  // therefore affects the second one.
  AcGiSubEntityTraits& traits() const;
  int regenType() const;
  int markerToDraw() const;
  // The segment and arc recorders share the path into pushBackLine and pushBackArc, where the
  // choice between keeping a record and making an entity is made.
  void recordLine(const AcGePoint3d& a, const AcGePoint3d& b) const;
  // The arc is taken by value, so it can be transformed here without touching the caller's object.
  // arcType says whether the bare curve is meant or a closed shape, whose straight edges are a
  // chord or two radii.
  void recordArc(AcGeCircArc3d arc, AcGiArcType arcType) const;
  void fillPolygon(const std::vector<AcGePoint3d>& points) const;

  // The records grow while the drawable draws, also from const primitives.
  mutable std::vector<AcGeCircArc3d> m_circArcs;
  // Segments, arcs and points are kept apart, so the order in which primitives of different kinds
  // were drawn cannot be recovered from the records.
  mutable std::vector<AcGeLineSeg3d> m_lineSegs;
  mutable std::vector<AcGePoint3d> m_points3d;
  // Borrowed, not owned: the draw holds the geometry that contains this engine, so owning it here
  // would form a cycle.
  const VLT_CGiWorldDraw* m_pWorldDraw;
  const VLT_CGiViewportDraw* m_pViewportDraw;
  // Given at construction, and no setter is offered. Zero makes collect() false whatever the
  // marker is.
  int m_recording;
  // The transform applied to what is drawn now; the stack below serves to bring back earlier ones
  // when a pop comes.
  AcGeMatrix3d m_modelTransform;
  std::deque<AcGeMatrix3d> m_transformStack;
};

// ---------------------------------------------------------------------------
// The traits of a recording draw: kept values, nothing drawn.
class VLT_CGiSubEntityTraits : public AcGiSubEntityTraits {
 public:
  // Declares the class descriptor with desc(), cast() and isA() for the ObjectARX runtime type
  // system. It needs the matching define macro in one source file, and the class has to be
  // initialised with the runtime before its descriptor is used.
  ACRX_DECLARE_MEMBERS(VLT_CGiSubEntityTraits);
  VLT_CGiSubEntityTraits();
  // The fields are plain values and ids, so a member-wise copy is complete and includes the
  // selection marker, which the constructor from a foreign traits object cannot carry over.
  VLT_CGiSubEntityTraits(const VLT_CGiSubEntityTraits&) = default;
  VLT_CGiSubEntityTraits& operator=(const VLT_CGiSubEntityTraits&) = default;
  // The values of any traits object (the selection marker is not readable
  // through the interface and starts at 0).
  explicit VLT_CGiSubEntityTraits(const AcGiSubEntityTraits& other);

  // Colour is kept in three fields that belong together: the index, the true colour and
  // m_useTrueColor, which tells them apart. A change to either colour setter has to consider all
  // three.
  void setColor(const Adesk::UInt16 color) override;
  // Returns the stored index without looking at m_useTrueColor. Code that passes the colour on
  // should ask useTrueColor() first to learn which of the two forms applies.
  Adesk::UInt16 color() const override { return m_colorIndex; }
  void setTrueColor(const AcCmEntityColor& color) override;
  AcCmEntityColor trueColor() const override { return m_trueColor; }
  void setLayer(const AcDbObjectId layerId) override { m_layerId = layerId; }
  AcDbObjectId layerId() const override { return m_layerId; }
  void setLineType(const AcDbObjectId linetypeId) override { m_linetypeId = linetypeId; }
  AcDbObjectId lineTypeId() const override { return m_linetypeId; }
  // The marker is narrowed to long, which has 32 bits on Windows, the width of the int filter it
  // is compared with. Markers therefore have to fit that range to be told apart.
  void setSelectionMarker(const Adesk::LongPtr marker) override { m_selectionMarker = static_cast<long>(marker); }
  void setFillType(const AcGiFillType fillType) override { m_fillType = fillType; }
  AcGiFillType fillType() const override { return m_fillType; }
  void setLineWeight(const AcDb::LineWeight lineWeight) override { m_lineWeight = lineWeight; }
  AcDb::LineWeight lineWeight() const override { return m_lineWeight; }
  void setLineTypeScale(double scale = 1.0) override { m_linetypeScale = scale; }
  double lineTypeScale() const override { return m_linetypeScale; }
  void setThickness(double thickness) override { m_thickness = thickness; }
  double thickness() const override { return m_thickness; }

  // An addition to the host interface, which can set a marker but not report it. The engine needs
  // it to compare the current marker with the one asked for.
  long selectionMarker() const { return m_selectionMarker; }
  int useTrueColor() const { return m_useTrueColor; }

 private:
  // Zero until the drawable sets a marker, so primitives drawn before that count as marker 0.
  long m_selectionMarker = 0;
  // Index 0 is ByBlock in the colour index table, so that is the colour before the drawable sets
  // one.
  unsigned short m_colorIndex = 0;
  // Both ids start null, which means that no layer or linetype was named and not that layer 0 or
  // Continuous was chosen.
  AcDbObjectId m_layerId;
  AcDbObjectId m_linetypeId;
  // Closed shapes count as outlines until the drawable switches filling on.
  AcGiFillType m_fillType = kAcGiFillNever;
  double m_thickness = 1.0;
  AcCmEntityColor m_trueColor;
  AcDb::LineWeight m_lineWeight = AcDb::kLnWtByLwDefault;
  double m_linetypeScale = 1.0;
  int m_useTrueColor = 0;
};

// ---------------------------------------------------------------------------
// The context of a recording draw: no plot, the working database.
class VLT_CGiContext : public AcGiContext {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CGiContext);
  Adesk::Boolean isPsOut() const override { return false; }
  Adesk::Boolean isPlotGeneration() const override { return false; }
  // Code that reaches the database through the context gets the working database, so a caller that
  // queries an entity of another drawing has to make that drawing the working one first.
  AcDbDatabase* database() const override;
  // An entity that asks this before trimming its own graphics is told that no clipping is active
  // and draws its full shape.
  bool isBoundaryClipping() const override { return false; }
};

// ---------------------------------------------------------------------------
// The layout viewport a recording viewport draw stands for (none in model
// space or when it cannot be opened).
class VLT_CGiViewport : public AcGiViewport {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CGiViewport);
  // The id may be null. The object still exists then and answers its methods, which is why a draw
  // in model space can return a viewport by reference.
  explicit VLT_CGiViewport(const AcDbObjectId& viewportId);
  ~VLT_CGiViewport() override = default;

  // The four transforms form two inverse pairs, model with eye and world with eye. Keep each pair
  // consistent, since entities convert to eye coordinates with one and back with the other.
  void getModelToEyeTransform(AcGeMatrix3d& matrix) const override;
  void getEyeToModelTransform(AcGeMatrix3d& matrix) const override;
  void getWorldToEyeTransform(AcGeMatrix3d& matrix) const override;
  void getEyeToWorldTransform(AcGeMatrix3d& matrix) const override;
  Adesk::Boolean isPerspective() const override;
  // Both perspective conversions report false and leave the point as it was, so the caller must go
  // on with its parallel coordinates.
  Adesk::Boolean doPerspective(AcGePoint3d&) const override { return false; }
  Adesk::Boolean doInversePerspective(AcGePoint3d&) const override { return false; }
  // Entities use the pixel density to choose a level of detail, so the answer can change how many
  // segments a curve is recorded with.
  void getNumPixelsInUnitSquare(const AcGePoint3d& givenWorldPoint, AcGePoint2d& pixelArea,
                                bool includePerspective = true) const override;
  // The camera getters write nothing: the caller's point or vector keeps the value it had before
  // the call.
  void getCameraLocation(AcGePoint3d&) const override {}
  void getCameraTarget(AcGePoint3d&) const override {}
  void getCameraUpVector(AcGeVector3d&) const override {}
  Adesk::ULongPtr viewportId() const override;
  Adesk::Int16 acadWindowId() const override { return 0; }
  // Leaves both corners unwritten, as the camera getters do with their arguments.
  void getViewportDcCorners(AcGePoint2d&, AcGePoint2d&) const override {}
  // False stands for no clip planes; the two flags and the two distances are not written and must
  // not be read afterwards.
  Adesk::Boolean getFrontAndBackClipValues(Adesk::Boolean&, Adesk::Boolean&, double&,
                                           double&) const override {
    return false;
  }
  double linetypeScaleMultiplier() const override { return 1.0; }
  double linetypeGenerationCriteria() const override { return 1.0; }
  // Layers count as visible whatever their state, so an entity that tests its parts' layers here
  // draws them too, and they enter the records.
  Adesk::Boolean layerVisible(const AcDbObjectId&) const override { return true; }
  // A fixed Z axis, independent of the viewport id. Entities that turn their graphics towards the
  // viewer are recorded as seen in plan.
  AcGeVector3d viewDir() const override { return AcGeVector3d::kZAxis; }

  // The viewport's object id (null without one).
  AcDbObjectId viewportObjectId() const { return m_viewportId; }

 private:
  AcDbObjectId m_viewportId;
};

// ---------------------------------------------------------------------------
// What both recording draws share: traits, context, regen type and the
// selection marker recorded.
class VLT_CGiCommonDraw {
 public:
  VLT_CGiCommonDraw(int regenType = kAcGiStandardDisplay, int markerToDraw = kVltAllMarkers);
  ~VLT_CGiCommonDraw();
  // The class holds its traits and context by raw pointer, so a member-wise copy would share them
  // between two draws.
  VLT_CGiCommonDraw(const VLT_CGiCommonDraw&) = delete;
  VLT_CGiCommonDraw& operator=(const VLT_CGiCommonDraw&) = delete;

  // A const method that gives modifiable traits: drawables change colour, layer and marker through
  // a draw whose accessors are const.
  VLT_CGiSubEntityTraits& subEntityTraits() const { return *m_pTraits; }
  // The type is stored as an int so that values such as kVltRegenExtents pass through the host's
  // enumeration: a draw built with 13 answers 13 cast to AcGiRegenType, and an entity can compare
  // it as a number.
  AcGiRegenType regenType() const { return static_cast<AcGiRegenType>(m_regenType); }
  VLT_CGiContext* context() const { return m_pContext; }
  // The deviation is the largest distance allowed between a curve and the segments that stand for
  // it. A smaller value makes entities draw finer segments, and the queries then work on more
  // records.
  double deviation(const AcGiDeviationType type, const AcGePoint3d& point) const;
  Adesk::UInt32 numberOfIsolines() const { return 1; }
  int markerToDraw() const { return m_markerToDraw; }
  Adesk::Boolean isDragging() const { return false; }
  // The drawable is never told to stop early, so a query is answered from the complete drawing.
  Adesk::Boolean regenAbort() const { return false; }

 private:
  VLT_CGiSubEntityTraits* m_pTraits;
  VLT_CGiContext* m_pContext;
  int m_regenType;
  // Either one marker or kVltAllMarkers, which as an int is -2147483648 and so stays apart from 0
  // and from the -1 that polyline has as its default marker.
  int m_markerToDraw;
};

// ---------------------------------------------------------------------------
// The geometry of a recording world draw.
class VLT_CGiWorldGeometry : public AcGiWorldGeometry {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CGiWorldGeometry);
  // Passes the draw and the recording flag on to the engine. The remaining state of the geometry
  // is the engine itself.
  VLT_CGiWorldGeometry(const VLT_CGiWorldDraw* worldDraw, int recording);

  void getModelToWorldTransform(AcGeMatrix3d& matrix) const override;
  void getWorldToModelTransform(AcGeMatrix3d& matrix) const override;
  Adesk::Boolean pushModelTransform(const AcGeVector3d& normal) override;
  Adesk::Boolean pushModelTransform(const AcGeMatrix3d& matrix) override;
  Adesk::Boolean popModelTransform() override;
  AcGeMatrix3d pushPositionTransform(AcGiPositionTransformBehavior, const AcGePoint3d&) override;
  AcGeMatrix3d pushPositionTransform(AcGiPositionTransformBehavior, const AcGePoint2d&) override;
  AcGeMatrix3d pushScaleTransform(AcGiScaleTransformBehavior, const AcGePoint3d&) override;
  AcGeMatrix3d pushScaleTransform(AcGiScaleTransformBehavior, const AcGePoint2d&) override;
  AcGeMatrix3d pushOrientationTransform(AcGiOrientationTransformBehavior) override;
  Adesk::Boolean circle(const AcGePoint3d& center, const double radius, const AcGeVector3d& normal) const override;
  Adesk::Boolean circle(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) const override;
  Adesk::Boolean circularArc(const AcGePoint3d& center, const double radius, const AcGeVector3d& normal,
                             const AcGeVector3d& startVector, const double sweepAngle,
                             const AcGiArcType arcType = kAcGiArcSimple) const override;
  Adesk::Boolean circularArc(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end,
                             const AcGiArcType arcType = kAcGiArcSimple) const override;
  Adesk::Boolean polyline(const Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList,
                          const AcGeVector3d* normal = nullptr,
                          Adesk::LongPtr baseSubEntMarker = -1) const override;
  // Takes the host's polyline object, which bundles the points with normal and marker, in addition
  // to the overload with separate arguments.
  Adesk::Boolean polyline(const AcGiPolyline& polyline) const override;
  // Returns true without recording, and so do polyPolygon, image, rowOfDots and ellipticalArc
  // below. What an entity draws through these primitives has no part in the answer to a query.
  Adesk::Boolean polyPolyline(Adesk::UInt32, const AcGiPolyline*) const override { return true; }
  Adesk::Boolean polygon(const Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList) const override;
  Adesk::Boolean polyPolygon(const Adesk::UInt32, const Adesk::UInt32*, const AcGePoint3d*,
                             const Adesk::UInt32*, const AcGePoint3d*, const AcCmEntityColor* = nullptr,
                             const AcGiLineType* = nullptr, const AcCmEntityColor* = nullptr,
                             const AcCmTransparency* = nullptr) const override {
    return true;
  }
  Adesk::Boolean mesh(const Adesk::UInt32 rows, const Adesk::UInt32 columns, const AcGePoint3d* vertexList,
                      const AcGiEdgeData* edgeData = nullptr, const AcGiFaceData* faceData = nullptr,
                      const AcGiVertexData* vertexData = nullptr,
                      const bool autoGenerateNormals = true) const override;
  Adesk::Boolean shell(const Adesk::UInt32 nbVertex, const AcGePoint3d* vertexList,
                       const Adesk::UInt32 faceListSize, const Adesk::Int32* faceList,
                       const AcGiEdgeData* edgeData = nullptr, const AcGiFaceData* faceData = nullptr,
                       const AcGiVertexData* vertexData = nullptr, const struct resbuf* resBuf = nullptr,
                       const bool autoGenerateNormals = true) const override;
  Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                      const double height, const double width, const double oblique,
                      const ACHAR* message) const override;
  Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                      const ACHAR* message, const Adesk::Int32 length, const Adesk::Boolean raw,
                      const AcGiTextStyle& textStyle) const override;
  Adesk::Boolean xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const override;
  Adesk::Boolean ray(const AcGePoint3d& basePoint, const AcGePoint3d& throughPoint) const override;
  Adesk::Boolean pline(const AcDbPolyline& polyline, Adesk::UInt32 fromIndex = 0,
                       Adesk::UInt32 numSegs = 0) const override;
  Adesk::Boolean draw(AcGiDrawable* drawable) const override;
  Adesk::Boolean image(const AcGiImageBGRA32&, const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&,
                       TransparencyMode = kTransparency8Bit) const override {
    return true;
  }
  Adesk::Boolean rowOfDots(int, const AcGePoint3d&, const AcGeVector3d&) const override { return true; }
  Adesk::Boolean ellipticalArc(const AcGePoint3d&, const AcGeVector3d&, double, double, double, double, double,
                               AcGiArcType = kAcGiArcSimple) const override {
    return true;
  }
  Adesk::Boolean pushClipBoundary(AcGiClipBoundary* boundary) override;
  // Does nothing, so a pop is harmless here whatever the preceding push returned.
  void popClipBoundary() override {}
  Adesk::Boolean worldLine(const AcGePoint3d points[2]) override;
  // Extents that a drawable declares for itself are dropped; only the recorded geometry counts.
  void setExtents(AcGePoint3d*) const override {}

  // Own operations, drawing nothing.
  virtual AcGeMatrix3d pushOrientationTransform(AcGiOrientationTransformBehavior behavior,
                                                const AcGeVector3d& vector);
  // These shapes are additions to the host interface, so code that holds an AcGiWorldGeometry
  // reference cannot call them; it takes this class.
  virtual Adesk::Boolean spline(const AcGeNurbCurve3d& curve) const;
  virtual Adesk::Boolean box(const AcGePoint3d& origin, const AcGeVector3d& size) const;
  virtual Adesk::Boolean cone(const AcGePoint3d& base, const AcGeVector3d& axis, double radius) const;
  virtual Adesk::Boolean cylinder(const AcGePoint3d& base, const AcGeVector3d& axis, double radius) const;
  virtual Adesk::Boolean sphere(const AcGePoint3d& center, double radius) const;
  virtual Adesk::Boolean torus(const AcGePoint3d& center, const AcGeVector3d& normal, double majorRadius,
                               double minorRadius) const;
  virtual Adesk::Boolean edge(const AcGePoint3d& start, const AcGePoint3d& end) const;

  int collect() const { return m_geometry.collect(); }
  std::vector<AcGeCircArc3d>& getCircArcs() { return m_geometry.getCircArcs(); }
  std::vector<AcGeLineSeg3d>& getLineSegs() { return m_geometry.getLineSegs(); }
  std::vector<AcGePoint3d>& getPoints3d() { return m_geometry.getPoints3d(); }
  // Gives access to what the wrapper does not forward, such as pointsWanted() and the current
  // model transform.
  VLT_CGiCommonGeometry& collector() { return m_geometry; }

 private:
  // Held by value, so the records live exactly as long as this geometry. Copy what is needed
  // before the draw that holds it is destroyed.
  VLT_CGiCommonGeometry m_geometry;
};

// ---------------------------------------------------------------------------
// The geometry of a recording viewport draw.
class VLT_CGiViewportGeometry : public AcGiViewportGeometry {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CGiViewportGeometry);
  // Mirrors the world geometry, with a viewport draw as the source of traits and marker. A change
  // in how one wrapper forwards a primitive usually belongs in the other as well.
  VLT_CGiViewportGeometry(const VLT_CGiViewportDraw* viewportDraw, int recording);

  void getModelToWorldTransform(AcGeMatrix3d& matrix) const override;
  void getWorldToModelTransform(AcGeMatrix3d& matrix) const override;
  Adesk::Boolean pushModelTransform(const AcGeVector3d& normal) override;
  Adesk::Boolean pushModelTransform(const AcGeMatrix3d& matrix) override;
  Adesk::Boolean popModelTransform() override;
  AcGeMatrix3d pushPositionTransform(AcGiPositionTransformBehavior, const AcGePoint3d&) override;
  AcGeMatrix3d pushPositionTransform(AcGiPositionTransformBehavior, const AcGePoint2d&) override;
  AcGeMatrix3d pushScaleTransform(AcGiScaleTransformBehavior, const AcGePoint3d&) override;
  AcGeMatrix3d pushScaleTransform(AcGiScaleTransformBehavior, const AcGePoint2d&) override;
  AcGeMatrix3d pushOrientationTransform(AcGiOrientationTransformBehavior) override;
  Adesk::Boolean circle(const AcGePoint3d& center, const double radius, const AcGeVector3d& normal) const override;
  Adesk::Boolean circle(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) const override;
  Adesk::Boolean circularArc(const AcGePoint3d& center, const double radius, const AcGeVector3d& normal,
                             const AcGeVector3d& startVector, const double sweepAngle,
                             const AcGiArcType arcType = kAcGiArcSimple) const override;
  Adesk::Boolean circularArc(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end,
                             const AcGiArcType arcType = kAcGiArcSimple) const override;
  Adesk::Boolean polyline(const Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList,
                          const AcGeVector3d* normal = nullptr,
                          Adesk::LongPtr baseSubEntMarker = -1) const override;
  // Same role as in the world geometry: the bundled form of a polyline.
  Adesk::Boolean polyline(const AcGiPolyline& polyline) const override;
  // Not recorded, like the other inline primitives of this class that simply return true.
  Adesk::Boolean polyPolyline(Adesk::UInt32, const AcGiPolyline*) const override { return true; }
  Adesk::Boolean polygon(const Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList) const override;
  Adesk::Boolean polyPolygon(const Adesk::UInt32, const Adesk::UInt32*, const AcGePoint3d*,
                             const Adesk::UInt32*, const AcGePoint3d*, const AcCmEntityColor* = nullptr,
                             const AcGiLineType* = nullptr, const AcCmEntityColor* = nullptr,
                             const AcCmTransparency* = nullptr) const override {
    return true;
  }
  Adesk::Boolean mesh(const Adesk::UInt32 rows, const Adesk::UInt32 columns, const AcGePoint3d* vertexList,
                      const AcGiEdgeData* edgeData = nullptr, const AcGiFaceData* faceData = nullptr,
                      const AcGiVertexData* vertexData = nullptr,
                      const bool autoGenerateNormals = true) const override;
  Adesk::Boolean shell(const Adesk::UInt32 nbVertex, const AcGePoint3d* vertexList,
                       const Adesk::UInt32 faceListSize, const Adesk::Int32* faceList,
                       const AcGiEdgeData* edgeData = nullptr, const AcGiFaceData* faceData = nullptr,
                       const AcGiVertexData* vertexData = nullptr, const struct resbuf* resBuf = nullptr,
                       const bool autoGenerateNormals = true) const override;
  Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                      const double height, const double width, const double oblique,
                      const ACHAR* message) const override;
  Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                      const ACHAR* message, const Adesk::Int32 length, const Adesk::Boolean raw,
                      const AcGiTextStyle& textStyle) const override;
  Adesk::Boolean xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const override;
  Adesk::Boolean ray(const AcGePoint3d& basePoint, const AcGePoint3d& throughPoint) const override;
  Adesk::Boolean pline(const AcDbPolyline& polyline, Adesk::UInt32 fromIndex = 0,
                       Adesk::UInt32 numSegs = 0) const override;
  Adesk::Boolean draw(AcGiDrawable* drawable) const override;
  Adesk::Boolean image(const AcGiImageBGRA32&, const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&,
                       TransparencyMode = kTransparency8Bit) const override {
    return true;
  }
  Adesk::Boolean rowOfDots(int, const AcGePoint3d&, const AcGeVector3d&) const override { return true; }
  Adesk::Boolean ellipticalArc(const AcGePoint3d&, const AcGeVector3d&, double, double, double, double, double,
                               AcGiArcType = kAcGiArcSimple) const override {
    return true;
  }
  Adesk::Boolean pushClipBoundary(AcGiClipBoundary* boundary) override;
  void popClipBoundary() override {}
  Adesk::Boolean worldLine(const AcGePoint3d points[2]) override;

  // The Eye and Dc primitives take eye or display coordinates, while the records are in world
  // coordinates. They return true and leave the records alone, so graphics fixed to the screen do
  // not influence a query.
  Adesk::Boolean polylineEye(const Adesk::UInt32, const AcGePoint3d*) const override { return true; }
  Adesk::Boolean polygonEye(const Adesk::UInt32, const AcGePoint3d*) const override { return true; }
  Adesk::Boolean polylineDc(const Adesk::UInt32, const AcGePoint3d*) const override { return true; }
  Adesk::Boolean polygonDc(const Adesk::UInt32, const AcGePoint3d*) const override { return true; }
  Adesk::Boolean rasterImageDc(const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&, const AcGeMatrix2d&,
                               AcDbObjectId, AcGiImageOrg, Adesk::UInt32, Adesk::UInt32, Adesk::Int16,
                               Adesk::Boolean) const override {
    return true;
  }
  // The owner-draw callbacks are not called; they would draw to a device, and there is none here.
  Adesk::Boolean ownerDrawDc(Adesk::LongPtr, long, long, long, long, const OwnerDraw*) const override {
    return true;
  }
  Adesk::Boolean ownerDrawDc(Adesk::LongPtr, long, long, long, long, const GdiDrawObject*) const override {
    return true;
  }

  // Own operations, drawing nothing.
  virtual void setExtents(AcGePoint3d* newExtents) const;
  virtual AcGeMatrix3d pushOrientationTransform(AcGiOrientationTransformBehavior behavior,
                                                const AcGeVector3d& vector);
  virtual Adesk::Boolean spline(const AcGeNurbCurve3d& curve) const;
  virtual Adesk::Boolean box(const AcGePoint3d& origin, const AcGeVector3d& size) const;
  virtual Adesk::Boolean cone(const AcGePoint3d& base, const AcGeVector3d& axis, double radius) const;
  virtual Adesk::Boolean cylinder(const AcGePoint3d& base, const AcGeVector3d& axis, double radius) const;
  virtual Adesk::Boolean sphere(const AcGePoint3d& center, double radius) const;
  virtual Adesk::Boolean torus(const AcGePoint3d& center, const AcGeVector3d& normal, double majorRadius,
                               double minorRadius) const;
  virtual Adesk::Boolean edge(const AcGePoint3d& start, const AcGePoint3d& end) const;

  int collect() const { return m_geometry.collect(); }
  std::vector<AcGeCircArc3d>& getCircArcs() { return m_geometry.getCircArcs(); }
  std::vector<AcGeLineSeg3d>& getLineSegs() { return m_geometry.getLineSegs(); }
  std::vector<AcGePoint3d>& getPoints3d() { return m_geometry.getPoints3d(); }
  // Same access to the engine as in the world geometry, which allows shared code to treat both
  // sides alike.
  VLT_CGiCommonGeometry& collector() { return m_geometry; }

 private:
  VLT_CGiCommonGeometry m_geometry;
};

// ---------------------------------------------------------------------------
// The editor application's answer to which viewport is current.
class VLT_CGiViewportDraw2ARX {
 public:
  // Virtual, so that an implementation deleted through this interface runs its own destructor.
  virtual ~VLT_CGiViewportDraw2ARX() = default;
  // The current viewport (null when there is none).
  virtual AcDbObjectId getCurrentViewportId() = 0;
};

// ---------------------------------------------------------------------------
// Recording world draw.
class VLT_CGiWorldDraw : public AcGiWorldDraw {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CGiWorldDraw);
  // With recording 0 nothing is collected. With a marker of 5, a primitive drawn before the entity
  // calls setSelectionMarker(5) is skipped, because the traits start at marker 0; after the call
  // primitives are recorded until the marker changes again.
  explicit VLT_CGiWorldDraw(int regenType = kAcGiStandardDisplay, int recording = 1,
                            int markerToDraw = kVltAllMarkers);
  ~VLT_CGiWorldDraw() override;
  // A copied draw would share the geometry and the common part, and that geometry's engine would
  // still point to the original draw.
  VLT_CGiWorldDraw(const VLT_CGiWorldDraw&) = delete;
  VLT_CGiWorldDraw& operator=(const VLT_CGiWorldDraw&) = delete;

  // Entities branch on this value, so the regen type given to the constructor decides what they
  // draw and therefore what is recorded.
  AcGiRegenType regenType() const override { return m_pCommon->regenType(); }
  Adesk::Boolean regenAbort() const override { return false; }
  AcGiSubEntityTraits& subEntityTraits() const override { return m_pCommon->subEntityTraits(); }
  // rawGeometry() and geometry() lead to the same object, so primitives end up in the same records
  // whichever of the two a drawable uses.
  AcGiGeometry* rawGeometry() const override { return m_pGeometry; }
  AcGiWorldGeometry& geometry() const override { return *m_pGeometry; }
  Adesk::Boolean isDragging() const override { return false; }
  AcGiContext* context() override { return m_pCommon->context(); }
  double deviation(const AcGiDeviationType type, const AcGePoint3d& point) const override {
    return m_pCommon->deviation(type, point);
  }
  // Answers 1 directly and not through m_pCommon. The viewport draw and the common part have their
  // own 1, so a different count has to be entered in all three places.
  Adesk::UInt32 numberOfIsolines() const override { return 1; }

  // Own operations, drawing nothing.
  virtual AcGeMatrix3d pushOrientationTransform(AcGiOrientationTransformBehavior behavior,
                                                const AcGeVector3d& vector);
  virtual Adesk::Boolean spline(const AcGeNurbCurve3d& curve) const;
  virtual Adesk::Boolean box(const AcGePoint3d& origin, const AcGeVector3d& size) const;
  virtual Adesk::Boolean cone(const AcGePoint3d& base, const AcGeVector3d& axis, double radius) const;
  virtual Adesk::Boolean cylinder(const AcGePoint3d& base, const AcGeVector3d& axis, double radius) const;
  virtual Adesk::Boolean sphere(const AcGePoint3d& center, double radius) const;
  virtual Adesk::Boolean torus(const AcGePoint3d& center, const AcGeVector3d& normal, double majorRadius,
                               double minorRadius) const;
  virtual Adesk::Boolean edge(const AcGePoint3d& start, const AcGePoint3d& end) const;

  int markerToDraw() const { return m_pCommon->markerToDraw(); }
  // The typed geometry, for reading the records without a cast from the host interface. It is
  // modifiable although the method is const.
  VLT_CGiWorldGeometry& myGeometry() const { return *m_pGeometry; }
  const VLT_CGiCommonDraw& commonDraw() const { return *m_pCommon; }

 private:
  VLT_CGiWorldGeometry* m_pGeometry;
  // The engine reaches traits, regen type and marker through the draw and this pointer, so it must
  // be set before the first primitive is drawn.
  VLT_CGiCommonDraw* m_pCommon;
};

// ---------------------------------------------------------------------------
// Recording viewport draw.
class VLT_CGiViewportDraw : public AcGiViewportDraw {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CGiViewportDraw);
  // The working database's current viewport, standard display, recording,
  // every marker.
  VLT_CGiViewportDraw();
  // In model space (TILEMODE on) the viewport id is dropped.
  VLT_CGiViewportDraw(AcDbObjectId viewportId, AcGiRegenType regenType = kAcGiStandardDisplay,
                      int recording = 1, int markerToDraw = kVltAllMarkers);
  ~VLT_CGiViewportDraw() override;
  // Not copyable for the same reason as the world draw; here the viewport pointer would be shared
  // too.
  VLT_CGiViewportDraw(const VLT_CGiViewportDraw&) = delete;
  VLT_CGiViewportDraw& operator=(const VLT_CGiViewportDraw&) = delete;

  AcGiRegenType regenType() const override { return m_pCommon->regenType(); }
  Adesk::Boolean regenAbort() const override { return false; }
  AcGiSubEntityTraits& subEntityTraits() const override { return m_pCommon->subEntityTraits(); }
  AcGiGeometry* rawGeometry() const override { return m_pGeometry; }
  AcGiViewportGeometry& geometry() const override { return *m_pGeometry; }
  Adesk::Boolean isDragging() const override { return false; }
  AcGiContext* context() override { return m_pCommon->context(); }
  double deviation(const AcGiDeviationType type, const AcGePoint3d& point) const override {
    return m_pCommon->deviation(type, point);
  }
  Adesk::UInt32 numberOfIsolines() const override { return 1; }
  // Dereferenced without a test, so a viewport object must exist in model space too; there it
  // carries a null id.
  AcGiViewport& viewport() const override { return *m_pViewport; }
  Adesk::UInt32 sequenceNumber() const override { return 0; }
  // Accepts whatever id it is given, so it cannot be used to find out whether a viewport exists.
  Adesk::Boolean isValidId(const Adesk::ULongPtr) const override { return true; }
  AcDbObjectId viewportObjectId() const override;

  int markerToDraw() const { return m_pCommon->markerToDraw(); }
  VLT_CGiViewportGeometry& myGeometry() const { return *m_pGeometry; }
  const VLT_CGiCommonDraw& commonDraw() const { return *m_pCommon; }

  // The current viewport: the editor application's answer, else the
  // database's current viewport.
  static AcDbObjectId getCurrentViewportId(AcDbDatabase* db);
  // The extension is one static pointer shared by the viewport draws of the module. The registered
  // object must stay alive for as long as it is registered.
  static void setProtExt(VLT_CGiViewportDraw2ARX* protExt);
  static VLT_CGiViewportDraw2ARX* getProtExt();

 private:
  VLT_CGiViewportGeometry* m_pGeometry;
  // Set even when no layout viewport is meant; the null case is expressed by the id inside the
  // object.
  VLT_CGiViewport* m_pViewport;
  VLT_CGiCommonDraw* m_pCommon;
  static VLT_CGiViewportDraw2ARX* ms_pProtExt;
};

// ---------------------------------------------------------------------------
// Recording primitives, or in create-and-draw mode the entities they become.
void pushBackLine(AcGeLineSeg3d& segment, AcGiSubEntityTraits& traits, std::vector<AcGeLineSeg3d>& lines,
                  int regenType);
// The arc is a modifiable reference, so pass a local copy if the original is still needed. The
// regen type is a parameter because it takes part in the decision about create-and-draw mode.
void pushBackArc(AcGeCircArc3d& arc, AcGiSubEntityTraits& traits, std::vector<AcGeCircArc3d>& arcs,
                 int regenType);
// Text adds to the point records only: no segments or arcs come from it, so it can matter for
// extents but offers no curve to intersect.
void pushBackText(const AcGePoint3d& position, const AcGeVector3d& offset, AcGiSubEntityTraits& traits,
                  std::vector<AcGePoint3d>& points, int regenType, const AcGeVector3d& normal,
                  const AcGeVector3d& direction, const wchar_t* text, const AcGiTextStyle& style);
// The model transform is passed in because the function has no geometry to ask for it, and the
// recorded points have to be in world coordinates.
void pushBackDrawable(AcGiDrawable* drawable, int regenType, std::vector<AcGePoint3d>& points,
                      const AcGeMatrix3d& modelTransform);
// Colour, layer, linetype, line weight and linetype scale from the traits,
// then appended to the owner block.
void setEntityProperties(AcDbEntity* entity, const VLT_CGiSubEntityTraits& traits);

// Create-and-draw settings (set by an editor application).
int vltGetCreateAndDrawEntites(int regenType);
// The getter takes a regen type and this setter does not, so the mode is switched for the drawing
// as a whole and then asked about per regen type.
void vltSetCreateAndDrawEntites(int on);
// Set the block before drawing in create-and-draw mode: setEntityProperties appends to the owner
// block but has no parameter for it.
void vltSetBTRObjIdOrigin(const AcDbObjectId& blockId);
void vltSetScaleDependentLayerName(CString layerName);
