#pragma once
// The segmented curve's tests: the working drawing with the module's curve
// classes registered, segments of lines and arcs, and a curve class of
// another module that counts its hooks and can forbid edits.
#include "db/dbents.h"
#include "geometry_fixture.h"
#include "vltgeometry/segmentedcurve.h"

#include <map>
#include <memory>
#include <string>

namespace vlt::geom::test {

using SegmentPtr = VLT_SegmentedCurve::SegmentPtr;

inline SegmentPtr lineSeg(const AcGePoint3d& a, const AcGePoint3d& b) {
  return VLT_SegmentedCurve::createSegment(std::make_shared<AcDbLine>(a, b));
}

// The arc about `center` from angle a0 to a1 (radians, normal +z).
inline SegmentPtr arcSeg(const AcGePoint3d& center, double radius, double a0, double a1) {
  return VLT_SegmentedCurve::createSegment(std::make_shared<AcDbArc>(center, radius, a0, a1));
}

inline AcGePoint3d P(double x, double y, double z = 0.0) { return AcGePoint3d(x, y, z); }

// A chain of lines through the points.
inline void addLines(VLT_SegmentedCurve& curve, std::initializer_list<AcGePoint3d> points) {
  const AcGePoint3d* previous = nullptr;
  for (const AcGePoint3d& p : points) {
    if (previous != nullptr) {
      EXPECT_TRUE(curve.appendSegment(lineSeg(*previous, p), VLT_SegmentedCurve::AF_ALLOW_CLOSED));
    }
    previous = &p;
  }
}

// A structural entity of another module: counts every hook, answers the
// permissions a test sets and can change a matrix or an offset.
class HookedCurve : public VLT_SegmentedCurve {
 public:
  ACRX_DECLARE_MEMBERS(HookedCurve);

  std::map<std::string, int> calls;
  bool reversible = true, splittable = true, modifiable = true, clonable = true;
  bool identityTransform = false, zeroOffset = false;
  AcDbDatabase* clonedFrom = nullptr;

  bool isReversible() const override { return reversible; }
  using VLT_SegmentedCurve::getFirstSegmentGsMarker;
  using VLT_SegmentedCurve::setFirstSegmentGsMarker;

 protected:
  void onClear() override { ++calls["onClear"]; }
  void onGeometryCopied(const VLT_SegmentedCurve*) override { ++calls["onGeometryCopied"]; }
  void onReversed() override { ++calls["onReversed"]; }
  void onGeometryChanged() override { ++calls["onGeometryChanged"]; }
  void onWorldDrawForSegment(AcGiWorldDraw*, unsigned index, const VLT_GeomCurve&) override {
    ++calls["onWorldDrawForSegment"];
    drawnSegments.push_back(index);
  }

 public:
  std::vector<unsigned> drawnSegments;

 private:
  void onPreTransform(AcGeMatrix3d& xform) override {
    ++calls["onPreTransform"];
    if (identityTransform) xform.setToIdentity();
  }
  void onPreMoveGrips(AcGeVector3d& offset) override {
    ++calls["onPreMoveGrips"];
    if (zeroOffset) offset = AcGeVector3d();
  }
  void markAsCloned(AcDbDatabase* db) override {
    ++calls["markAsCloned"];
    clonedFrom = db;
  }
  void onGetGripPoints(vlt::GripManager::ScopedCreator&) const override {
    ++const_cast<HookedCurve*>(this)->calls["onGetGripPoints"];
  }
  bool canBeSplit() const override { return splittable; }
  bool canBeModified() const override { return modifiable; }
  bool canBeCloned(AcDbIdMapping*) const override { return clonable; }
};

class SegmentedTest : public GeometryTest {
 protected:
  void SetUp() override {
    GeometryTest::SetUp();
    VLT_SegmentedCurve::rxInit();
    HookedCurve::rxInit();
    acrxBuildClassHierarchy();
  }

  static AcGePoint3d start(const VLT_SegmentedCurve& c, unsigned i) { return c.getSegmentAt(i)->startPoint(); }
  static AcGePoint3d end(const VLT_SegmentedCurve& c, unsigned i) { return c.getSegmentAt(i)->endPoint(); }
};

}  // namespace vlt::geom::test
