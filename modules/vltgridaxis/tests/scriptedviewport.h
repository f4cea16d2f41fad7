/*
 * Lets a test put an entity's viewport drawing through a view of its own choosing.
 * ScriptedViewportDraw answers questions about the view from the ScriptedViewport it holds and
 * forwards traits, geometry, context, regeneration type and deviation to the viewport draw of a
 * Display, where the primitives arrive. A test reaches the viewport through scripted() and sets
 * its fields before the entity draws; the getters read the fields anew on each call.
 */
#pragma once
// A viewport draw whose viewport answers what a test sets (object id and
// number, transforms, device corners, pixels per unit, camera, view
// direction) while what is drawn goes to a host display: for the tests of
// the viewport cut, which compares eye coordinates with the corners.
#include "display/display.h"
#include "gi/gidraw.h"

namespace vlt::gridaxis::test {

class ScriptedViewport : public AcGiViewport {
 public:
  // Model and world space are the same here, so all four transforms come from worldToEye. It must
  // stay invertible, since the inverse is worked out on each call.
  void getModelToEyeTransform(AcGeMatrix3d& m) const override { m = worldToEye; }
  void getEyeToModelTransform(AcGeMatrix3d& m) const override { m = worldToEye.inverse(); }
  void getWorldToEyeTransform(AcGeMatrix3d& m) const override { m = worldToEye; }
  void getEyeToWorldTransform(AcGeMatrix3d& m) const override { m = worldToEye.inverse(); }
  Adesk::Boolean isPerspective() const override { return false; }
  Adesk::Boolean doPerspective(AcGePoint3d&) const override { return false; }
  Adesk::Boolean doInversePerspective(AcGePoint3d&) const override { return false; }
  // The same density is given for every point, as fits a view without perspective.
  void getNumPixelsInUnitSquare(const AcGePoint3d&, AcGePoint2d& area, bool) const override { area = pixels; }
  // The direction runs from the target to the camera, so by default the camera is one unit above
  // the target.
  void getCameraLocation(AcGePoint3d& p) const override { p = target + direction; }
  void getCameraTarget(AcGePoint3d& p) const override { p = target; }
  void getCameraUpVector(AcGeVector3d& v) const override { v = AcGeVector3d::kYAxis; }
  Adesk::ULongPtr viewportId() const override { return number; }
  Adesk::Int16 acadWindowId() const override { return 0; }
  void getViewportDcCorners(AcGePoint2d& ll, AcGePoint2d& ur) const override {
    ll = lowerLeft;
    ur = upperRight;
  }
  // Reports no clipping planes; the distances are zeroed so that a caller never reads unset
  // values.
  Adesk::Boolean getFrontAndBackClipValues(Adesk::Boolean& front, Adesk::Boolean& back, double& f,
                                           double& b) const override {
    front = back = false;
    f = b = 0.0;
    return false;
  }
  double linetypeScaleMultiplier() const override { return 1.0; }
  double linetypeGenerationCriteria() const override { return 1.0; }
  Adesk::Boolean layerVisible(const AcDbObjectId&) const override { return true; }
  AcGeVector3d viewDir() const override { return direction; }

  // A plan view of the world about `at`: eye coordinates are world
  // coordinates less the target.
  void planAbout(const AcGePoint3d& at) {
    // Target and matrix have to change together. About (100, 50, 0) the world point (101, 50, 0)
    // becomes (1, 0, 0) in eye coordinates, on the right edge of the default corners. The view
    // direction is left as it was.
    target = at;
    worldToEye = AcGeMatrix3d::translation(AcGePoint3d::kOrigin - at);
  }

  AcGeMatrix3d worldToEye;
  // Corners in eye coordinates: by default a window two units wide and high about the eye origin.
  AcGePoint2d lowerLeft{-1.0, -1.0};
  AcGePoint2d upperRight{1.0, 1.0};
  AcGePoint2d pixels{1.0, 1.0};
  AcGePoint3d target;
  AcGeVector3d direction = AcGeVector3d::kZAxis;
  Adesk::ULongPtr number = 1;
};

class ScriptedViewportDraw : public AcGiViewportDraw {
 public:
  // Only a reference to the display's viewport draw is kept, so the display must outlive this
  // object.
  explicit ScriptedViewportDraw(vlt::display::Display& display) : inner_(display.viewportDraw()) {}

  AcGiRegenType regenType() const override { return inner_.regenType(); }
  Adesk::Boolean regenAbort() const override { return false; }
  AcGiSubEntityTraits& subEntityTraits() const override { return inner_.subEntityTraits(); }
  AcGiGeometry* rawGeometry() const override { return inner_.rawGeometry(); }
  Adesk::Boolean isDragging() const override { return false; }
  AcGiContext* context() override { return inner_.context(); }
  double deviation(const AcGiDeviationType type, const AcGePoint3d& p) const override {
    return inner_.deviation(type, p);
  }
  Adesk::UInt32 numberOfIsolines() const override { return 4; }
  AcGiViewportGeometry& geometry() const override { return inner_.geometry(); }
  // The method is const but the interface hands out a non-const reference, hence the cast.
  AcGiViewport& viewport() const override { return const_cast<ScriptedViewport&>(viewport_); }
  Adesk::UInt32 sequenceNumber() const override { return 1; }
  Adesk::Boolean isValidId(const Adesk::ULongPtr) const override { return true; }
  AcDbObjectId viewportObjectId() const override { return viewportObject; }

  ScriptedViewport& scripted() { return viewport_; }
  // Null until a test sets it.
  AcDbObjectId viewportObject;

 private:
  AcGiViewportDraw& inner_;
  ScriptedViewport viewport_;
};

}  // namespace vlt::gridaxis::test
