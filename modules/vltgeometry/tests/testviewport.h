/*
 * Lets a test run viewport drawing code against a view it controls, without a real viewport.
 * TestViewportDraw forwards traits, context, regen type and deviation to the display's own
 * viewport draw, but answers viewport() with its `vp` member, whose fields the test sets before
 * drawing. Primitives go to the display's geometry unless `geometryOverride` points elsewhere, for
 * example to a StoppingGeometry, which counts polygons and asks the caller to stop.
 */
#pragma once
// A viewport draw of the host's display whose viewport a test sets: its
// pixels per drawing unit, camera, target, up vector and window. Primitives
// land in the display's scene.
#include "display/display.h"
#include "gi/gidraw.h"
#include "vltbase/gidraw.h"

namespace vlt::geom::test {

class TestViewport : public AcGiViewport {
 public:
  double pixelsPerUnit = 1.0;
  AcGePoint3d camera{0.0, 0.0, 1.0};
  AcGePoint3d target{0.0, 0.0, 0.0};
  AcGeVector3d up = AcGeVector3d::kYAxis;
  Adesk::Int16 windowId = 0;

  // The four transforms stay identity whatever `camera`, `target` and `up` hold, so eye and world
  // coordinates are the same numbers. A changed camera shows only in the camera getters and
  // viewDir().
  void getModelToEyeTransform(AcGeMatrix3d& m) const override { m.setToIdentity(); }
  void getEyeToModelTransform(AcGeMatrix3d& m) const override { m.setToIdentity(); }
  void getWorldToEyeTransform(AcGeMatrix3d& m) const override { m.setToIdentity(); }
  void getEyeToWorldTransform(AcGeMatrix3d& m) const override { m.setToIdentity(); }
  Adesk::Boolean isPerspective() const override { return false; }
  Adesk::Boolean doPerspective(AcGePoint3d&) const override { return false; }
  Adesk::Boolean doInversePerspective(AcGePoint3d&) const override { return false; }
  // The same density is given at every point and in both directions: 4.0 yields (4, 4), pixels
  // along each side and not the 16 of the whole square.
  void getNumPixelsInUnitSquare(const AcGePoint3d&, AcGePoint2d& area, bool) const override {
    area.set(pixelsPerUnit, pixelsPerUnit);
  }
  void getCameraLocation(AcGePoint3d& p) const override { p = camera; }
  void getCameraTarget(AcGePoint3d& p) const override { p = target; }
  void getCameraUpVector(AcGeVector3d& v) const override { v = up; }
  Adesk::ULongPtr viewportId() const override { return 0; }
  Adesk::Int16 acadWindowId() const override { return windowId; }
  void getViewportDcCorners(AcGePoint2d& ll, AcGePoint2d& ur) const override {
    ll.set(0.0, 0.0);
    ur.set(1.0, 1.0);
  }
  Adesk::Boolean getFrontAndBackClipValues(Adesk::Boolean& cf, Adesk::Boolean& cb, double& f,
                                           double& b) const override {
    cf = cb = false;
    f = b = 0.0;
    return false;
  }
  double linetypeScaleMultiplier() const override { return 1.0; }
  double linetypeGenerationCriteria() const override { return 1.0; }
  Adesk::Boolean layerVisible(const AcDbObjectId&) const override { return true; }
  // Points from the target to the camera and is not normalized: the defaults give (0, 0, 1), a
  // camera at (0, 0, 10) gives length 10.
  AcGeVector3d viewDir() const override { return camera - target; }
};

// A viewport geometry that asks to stop drawing from its n-th polygon on
// (the recording draw it belongs to is made before it).
struct RecordingDrawHolder {
  VLT_CGiViewportDraw recordingDraw;
};
// Base classes are constructed in the order listed, so the holder's draw exists when its address
// goes to the geometry's constructor. As an ordinary member it would be constructed only after
// that.
class StoppingGeometry : private RecordingDrawHolder, public VLT_CGiViewportGeometry {
 public:
  explicit StoppingGeometry(int stopFromPolygon)
      : VLT_CGiViewportGeometry(&recordingDraw, 1), m_stopFrom(stopFromPolygon) {}
  Adesk::Boolean polygon(const Adesk::UInt32 n, const AcGePoint3d* points) const override {
    VLT_CGiViewportGeometry::polygon(n, points);
    // The polygon is passed on before the count is tested, so the one that asks to stop has been
    // forwarded as well. With a limit of 2 the first call returns false, the second and later ones
    // true.
    return ++polygons >= m_stopFrom;
  }
  mutable int polygons = 0;

 private:
  int m_stopFrom;
};

class TestViewportDraw : public AcGiViewportDraw {
 public:
  // Keeps a reference to the display's own draw, so the display must outlive this object.
  explicit TestViewportDraw(vlt::display::Display& display) : m_inner(display.viewportDraw()) {}
  TestViewport vp;
  // Primitives go here instead of the display when set.
  AcGiViewportGeometry* geometryOverride = nullptr;

  AcGiRegenType regenType() const override { return m_inner.regenType(); }
  Adesk::Boolean regenAbort() const override { return m_inner.regenAbort(); }
  AcGiSubEntityTraits& subEntityTraits() const override { return m_inner.subEntityTraits(); }
  AcGiGeometry* rawGeometry() const override {
    // Must choose the same target as geometry(), otherwise primitives would be split between the
    // override and the display. The override is not owned and has to stay alive while it is set.
    return geometryOverride != nullptr ? geometryOverride : m_inner.rawGeometry();
  }
  Adesk::Boolean isDragging() const override { return false; }
  AcGiContext* context() override { return m_inner.context(); }
  double deviation(const AcGiDeviationType type, const AcGePoint3d& p) const override {
    return m_inner.deviation(type, p);
  }
  Adesk::UInt32 numberOfIsolines() const override { return m_inner.numberOfIsolines(); }
  AcGiViewportGeometry& geometry() const override {
    return geometryOverride != nullptr ? *geometryOverride : m_inner.geometry();
  }
  // The interface wants a non-const viewport from a const method, hence the cast. It refers to
  // `vp` itself, so later changes to its fields are seen at once.
  AcGiViewport& viewport() const override { return const_cast<TestViewport&>(vp); }
  Adesk::UInt32 sequenceNumber() const override { return 0; }
  Adesk::Boolean isValidId(const Adesk::ULongPtr) const override { return true; }
  AcDbObjectId viewportObjectId() const override { return AcDbObjectId(); }

 private:
  AcGiViewportDraw& m_inner;
};

}  // namespace vlt::geom::test
