// Every primitive of the viewport geometry handed on to the world geometry;
// those of eye and display coordinates and owner draws are not kept.
#include "gi/worldasviewportdraw.h"

namespace vlt::gi {

// Lets drawing code written for a viewport draw into a world geometry. The forwarding methods keep
// no state of their own and pass arguments and results through unchanged, so the transform and
// clip stacks live in the wrapped geometry alone.
class WorldAsViewportDraw::Geometry : public AcGiViewportGeometry {
 public:
  explicit Geometry(AcGiWorldGeometry& world) : w(world) {}

  void getModelToWorldTransform(AcGeMatrix3d& m) const override { w.getModelToWorldTransform(m); }
  void getWorldToModelTransform(AcGeMatrix3d& m) const override { w.getWorldToModelTransform(m); }
  // Pushes onto the wrapped geometry's own stack, so what is drawn directly through the world
  // geometry is transformed as well until the matching pop.
  Adesk::Boolean pushModelTransform(const AcGeVector3d& normal) override { return w.pushModelTransform(normal); }
  Adesk::Boolean pushModelTransform(const AcGeMatrix3d& m) override { return w.pushModelTransform(m); }
  Adesk::Boolean popModelTransform() override { return w.popModelTransform(); }
  AcGeMatrix3d pushPositionTransform(AcGiPositionTransformBehavior b, const AcGePoint3d& o) override {
    return w.pushPositionTransform(b, o);
  }
  AcGeMatrix3d pushPositionTransform(AcGiPositionTransformBehavior b, const AcGePoint2d& o) override {
    return w.pushPositionTransform(b, o);
  }
  AcGeMatrix3d pushScaleTransform(AcGiScaleTransformBehavior b, const AcGePoint3d& e) override {
    return w.pushScaleTransform(b, e);
  }
  AcGeMatrix3d pushScaleTransform(AcGiScaleTransformBehavior b, const AcGePoint2d& e) override {
    return w.pushScaleTransform(b, e);
  }
  AcGeMatrix3d pushOrientationTransform(AcGiOrientationTransformBehavior b) override {
    return w.pushOrientationTransform(b);
  }
  Adesk::Boolean circle(const AcGePoint3d& c, const double r, const AcGeVector3d& n) const override {
    return w.circle(c, r, n);
  }
  Adesk::Boolean circle(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) const override {
    return w.circle(a, b, c);
  }
  Adesk::Boolean circularArc(const AcGePoint3d& c, const double r, const AcGeVector3d& n, const AcGeVector3d& s,
                             const double sweep, const AcGiArcType t) const override {
    return w.circularArc(c, r, n, s, sweep, t);
  }
  Adesk::Boolean circularArc(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c,
                             const AcGiArcType t) const override {
    return w.circularArc(a, b, c, t);
  }
  // The parameters carry no defaults here. Callers hold a base class reference or pointer, and C++
  // takes default arguments from that static type.
  Adesk::Boolean polyline(const Adesk::UInt32 n, const AcGePoint3d* p, const AcGeVector3d* normal,
                          Adesk::LongPtr marker) const override {
    return w.polyline(n, p, normal, marker);
  }
  Adesk::Boolean polyline(const AcGiPolyline& p) const override { return w.polyline(p); }
  Adesk::Boolean polyPolyline(Adesk::UInt32 n, const AcGiPolyline* p) const override { return w.polyPolyline(n, p); }
  Adesk::Boolean polygon(const Adesk::UInt32 n, const AcGePoint3d* p) const override { return w.polygon(n, p); }
  // The arrays go on as bare pointers, neither copied nor checked against their counts, so the
  // caller must keep them alive and long enough for the call.
  Adesk::Boolean polyPolygon(const Adesk::UInt32 count, const Adesk::UInt32* positionCounts,
                             const AcGePoint3d* positions, const Adesk::UInt32* pointCounts, const AcGePoint3d* points,
                             const AcCmEntityColor* outlineColors, const AcGiLineType* outlineTypes,
                             const AcCmEntityColor* fillColors, const AcCmTransparency* fillOpacities) const override {
    return w.polyPolygon(count, positionCounts, positions, pointCounts, points, outlineColors, outlineTypes, fillColors,
                         fillOpacities);
  }
  // The grid must hold rows times columns vertices: 3 rows of 4 columns read 12 points from v.
  Adesk::Boolean mesh(const Adesk::UInt32 rows, const Adesk::UInt32 columns, const AcGePoint3d* v,
                      const AcGiEdgeData* e, const AcGiFaceData* f, const AcGiVertexData* d,
                      const bool normals) const override {
    return w.mesh(rows, columns, v, e, f, d, normals);
  }
  // The size is the length of the faces list, not the number of faces, since each face is a count
  // followed by its vertex indices: one triangle is 3, 0, 1, 2 with size 4.
  Adesk::Boolean shell(const Adesk::UInt32 n, const AcGePoint3d* v, const Adesk::UInt32 size, const Adesk::Int32* faces,
                       const AcGiEdgeData* e, const AcGiFaceData* f, const AcGiVertexData* d, const struct resbuf* rb,
                       const bool normals) const override {
    return w.shell(n, v, size, faces, e, f, d, rb, normals);
  }
  Adesk::Boolean text(const AcGePoint3d& p, const AcGeVector3d& n, const AcGeVector3d& d, const double h,
                      const double width, const double oblique, const ACHAR* message) const override {
    return w.text(p, n, d, h, width, oblique, message);
  }
  Adesk::Boolean text(const AcGePoint3d& p, const AcGeVector3d& n, const AcGeVector3d& d, const ACHAR* message,
                      const Adesk::Int32 length, const Adesk::Boolean raw, const AcGiTextStyle& style) const override {
    return w.text(p, n, d, message, length, raw, style);
  }
  Adesk::Boolean xline(const AcGePoint3d& a, const AcGePoint3d& b) const override { return w.xline(a, b); }
  Adesk::Boolean ray(const AcGePoint3d& a, const AcGePoint3d& b) const override { return w.ray(a, b); }
  Adesk::Boolean pline(const AcDbPolyline& p, Adesk::UInt32 from, Adesk::UInt32 n) const override {
    return w.pline(p, from, n);
  }
  // The world geometry draws the nested drawable itself and knows nothing of this wrapper, so the
  // drawable is not handed this viewport geometry.
  Adesk::Boolean draw(AcGiDrawable* drawable) const override { return w.draw(drawable); }
  Adesk::Boolean image(const AcGiImageBGRA32& source, const AcGePoint3d& p, const AcGeVector3d& u, const AcGeVector3d& v,
                       TransparencyMode mode) const override {
    return w.image(source, p, u, v, mode);
  }
  Adesk::Boolean rowOfDots(int count, const AcGePoint3d& start, const AcGeVector3d& step) const override {
    return w.rowOfDots(count, start, step);
  }
  Adesk::Boolean ellipticalArc(const AcGePoint3d& c, const AcGeVector3d& n, double major, double minor, double start,
                               double end, double tilt, AcGiArcType t) const override {
    return w.ellipticalArc(c, n, major, minor, start, end, tilt, t);
  }
  // The boundary pointer is handed on, neither copied nor freed here.
  Adesk::Boolean pushClipBoundary(AcGiClipBoundary* boundary) override { return w.pushClipBoundary(boundary); }
  void popClipBoundary() override { w.popClipBoundary(); }
  // The 2 is not enforced by the language: points is a plain pointer, and the caller must supply
  // two points.
  Adesk::Boolean worldLine(const AcGePoint3d points[2]) override { return w.worldLine(points); }

  // The world geometry takes model coordinates, so eye and display primitives are dropped without
  // converting them. The kFalse result is the one with which geometry calls let the caller carry
  // on drawing.
  Adesk::Boolean polylineEye(const Adesk::UInt32, const AcGePoint3d*) const override { return Adesk::kFalse; }
  Adesk::Boolean polygonEye(const Adesk::UInt32, const AcGePoint3d*) const override { return Adesk::kFalse; }
  Adesk::Boolean polylineDc(const Adesk::UInt32, const AcGePoint3d*) const override { return Adesk::kFalse; }
  Adesk::Boolean polygonDc(const Adesk::UInt32, const AcGePoint3d*) const override { return Adesk::kFalse; }
  Adesk::Boolean rasterImageDc(const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&, const AcGeMatrix2d&,
                               AcDbObjectId, AcGiImageOrg, Adesk::UInt32, Adesk::UInt32, Adesk::Int16,
                               Adesk::Boolean) const override {
    return Adesk::kFalse;
  }
  // The owner-draw object is not called, so whatever it would paint leaves no trace in the world
  // geometry.
  Adesk::Boolean ownerDrawDc(Adesk::LongPtr, long, long, long, long, const OwnerDraw*) const override {
    return Adesk::kFalse;
  }
  Adesk::Boolean ownerDrawDc(Adesk::LongPtr, long, long, long, long, const GdiDrawObject*) const override {
    return Adesk::kFalse;
  }

 private:
  // A reference to a non-const geometry, which lets the const methods above draw through it. It is
  // not owned and must outlive this object.
  AcGiWorldGeometry& w;
};

// A view of model space from above: every transform the identity.
class WorldAsViewportDraw::Viewport : public AcGiViewport {
 public:
  // The eye axes coincide with the world axes because the camera below sits on the positive Z
  // axis, looks at the origin and has Y up. If the camera values change, these four matrices must
  // change with them.
  void getModelToEyeTransform(AcGeMatrix3d& m) const override { m = AcGeMatrix3d::kIdentity; }
  void getEyeToModelTransform(AcGeMatrix3d& m) const override { m = AcGeMatrix3d::kIdentity; }
  void getWorldToEyeTransform(AcGeMatrix3d& m) const override { m = AcGeMatrix3d::kIdentity; }
  void getEyeToWorldTransform(AcGeMatrix3d& m) const override { m = AcGeMatrix3d::kIdentity; }
  Adesk::Boolean isPerspective() const override { return Adesk::kFalse; }
  // Both perspective calls leave the point as it was, in keeping with the parallel projection
  // reported above.
  Adesk::Boolean doPerspective(AcGePoint3d&) const override { return Adesk::kFalse; }
  Adesk::Boolean doInversePerspective(AcGePoint3d&) const override { return Adesk::kFalse; }
  // One pixel per drawing unit at every point, so code that sizes marks in pixels gets model
  // units: a 5 pixel mark becomes 5 units wide. The value is never zero, so callers can divide by
  // it.
  void getNumPixelsInUnitSquare(const AcGePoint3d&, AcGePoint2d& area, bool) const override { area.set(1.0, 1.0); }
  // Together with the target at the origin this gives the view direction (0, 0, 1). The distance
  // of 1 carries no scale, as the projection is parallel.
  void getCameraLocation(AcGePoint3d& location) const override { location.set(0.0, 0.0, 1.0); }
  void getCameraTarget(AcGePoint3d& target) const override { target = AcGePoint3d::kOrigin; }
  void getCameraUpVector(AcGeVector3d& up) const override { up = AcGeVector3d::kYAxis; }
  Adesk::ULongPtr viewportId() const override { return 0; }
  Adesk::Int16 acadWindowId() const override { return 0; }
  // A unit square, which is one pixel at the density reported above. The geometry does not consult
  // it, so drawing outside it is not cut off.
  void getViewportDcCorners(AcGePoint2d& lowerLeft, AcGePoint2d& upperRight) const override {
    lowerLeft.set(0.0, 0.0);
    upperRight.set(1.0, 1.0);
  }
  // The two distances are not written, so a caller must look at the flags before reading them.
  Adesk::Boolean getFrontAndBackClipValues(Adesk::Boolean& front, Adesk::Boolean& back, double&,
                                           double&) const override {
    front = Adesk::kFalse;
    back = Adesk::kFalse;
    return Adesk::kFalse;
  }
  double linetypeScaleMultiplier() const override { return 1.0; }
  double linetypeGenerationCriteria() const override { return 1.0; }
  // Answers true without looking at the layer, so drawing code that asks first leaves nothing out
  // because of a layer's state.
  Adesk::Boolean layerVisible(const AcDbObjectId&) const override { return Adesk::kTrue; }
};

// The reference from world.geometry() is taken once and kept, so the world draw and its geometry
// must both outlive this object. It comes from the parameter and not from m_world, so the order in
// which the members are declared does not matter. Both helpers are made here, so the accessors
// below can dereference them without a test.
WorldAsViewportDraw::WorldAsViewportDraw(AcGiWorldDraw& world)
    : m_world(world), m_geometry(std::make_unique<Geometry>(world.geometry())), m_viewport(std::make_unique<Viewport>()) {}

// Defined where Geometry and Viewport are complete types, which a unique_ptr to them needs in
// order to delete them.
WorldAsViewportDraw::~WorldAsViewportDraw() = default;

// The same object as geometry() returns, seen through a base class. It stays owned here, so
// callers must not delete it or keep it longer than this object.
AcGiGeometry* WorldAsViewportDraw::rawGeometry() const { return m_geometry.get(); }
AcGiViewportGeometry& WorldAsViewportDraw::geometry() const { return *m_geometry; }
AcGiViewport& WorldAsViewportDraw::viewport() const { return *m_viewport; }

}  // namespace vlt::gi
