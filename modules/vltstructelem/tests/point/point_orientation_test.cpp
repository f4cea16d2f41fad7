// The structural point's local system and axis binding: setNormal's rule
// (a table), the refused axes of setCoordSystem and setNormal, the matrix
// forms, the reference mode and axis, and the station clamped to the axis.
#include "fixture.h"

#include "vltgeometry/geomaxis.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/plugins/elementloads.h"
#include "db/dbents.h"
#include "db/dbreactor.h"

#include <cmath>

namespace vlt::be::test {
namespace {

using PointOrientationTest = StructElemTest;

// The axes are compared within the geometry tolerance, so rounding from normalising does not fail
// a test. A mismatch prints the axis that was found.
void expectAxes(const VLT_BEPoint& p, const AcGeVector3d& x, const AcGeVector3d& y, const AcGeVector3d& z) {
  EXPECT_TRUE(p.getLocalX().isEqualTo(x)) << p.getLocalX().x << "," << p.getLocalX().y << "," << p.getLocalX().z;
  EXPECT_TRUE(p.getLocalY().isEqualTo(y)) << p.getLocalY().x << "," << p.getLocalY().y << "," << p.getLocalY().z;
  EXPECT_TRUE(p.getNormal().isEqualTo(z)) << p.getNormal().x << "," << p.getNormal().y << "," << p.getNormal().z;
}

TEST_F(PointOrientationTest, SetNormalKeepsLocalXAsFarAsItCan) {
  // Each case starts from x (1,0,0), y (0,-1,0), z (0,0,-1). Normally x is kept and y = z × x:
  // "tilted" gives (0,1,0) × (1,0,0) = (0,0,-1). When the new normal runs along x, x cannot be
  // kept, so y stays and x = y × z = (0,-1,0) × (1,0,0) = (0,0,1).
  const struct {
    const char* name;
    AcGeVector3d normal, x, y, z;
  } cases[] = {
      // Along the old x: y survives, x = y x z.
      {"along x", {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {1, 0, 0}},
      {"turned over", {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"a multiple of the normal", {0, 0, -2}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
      {"tilted", {0, 1, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The outcome depends on the axes held before, so each case needs a new point.
    VLT_BEPoint point;
    point.setNormal(c.normal);
    expectAxes(point, c.x, c.y, c.z);
  }
  EXPECT_TRUE(asserts.empty());
}

TEST_F(PointOrientationTest, AxesWithoutSystemAreRefusedAndTheOldSystemKept) {
  VLT_BEPoint point;
  // A zero vector has no direction to normalise, so it is refused with an assertion.
  point.setNormal(AcGeVector3d(0, 0, 0));
  EXPECT_EQ(asserts.count("!n.isZeroLength()"), 1u);
  // Three systems are refused in turn: y parallel to x, a zero z, and the same zero z given as a
  // matrix. Each raises the assertion once, which makes the count of 3.
  point.setCoordSystem(AcGeVector3d(1, 0, 0), AcGeVector3d(2, 0, 0), AcGeVector3d(0, 0, 1));
  point.setCoordSystem(AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 0));
  AcGeMatrix3d flat;
  flat.setCoordSystem(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d(0, 0, 0));
  point.setXform(flat);
  EXPECT_EQ(asserts.count("makeSystem(x, y, z)"), 3u);
  expectAxes(point, {1, 0, 0}, {0, -1, 0}, {0, 0, -1});
  // Dividing by a zero length would leave NaN in the axes, so this is checked as well as the
  // values.
  for (double v : {point.getLocalX().x, point.getLocalY().y, point.getNormal().z}) EXPECT_FALSE(std::isnan(v));
}

TEST_F(PointOrientationTest, TheCoordinateSystemIsNormalisedWithoutTranslation) {
  VLT_BEPoint point(AcGePoint3d(1, 2, 3));
  // The lengths 3, 2 and 5 are divided out, leaving unit axes.
  point.setCoordSystem(AcGeVector3d(0, 3, 0), AcGeVector3d(-2, 0, 0), AcGeVector3d(0, 0, 5));
  expectAxes(point, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
  AcGeMatrix3d m;
  // The matrix carries an origin of (7,8,9), which must be dropped: the transform has no
  // translation and the position stays at (1,2,3).
  m.setCoordSystem(AcGePoint3d(7, 8, 9), AcGeVector3d(0, 0, 2), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  point.setCoordSystem(m);
  expectAxes(point, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0});
  EXPECT_EQ(point.getXform().translation(), AcGeVector3d(0, 0, 0));
  EXPECT_EQ(point.getPosition(), AcGePoint3d(1, 2, 3));
  // Also while the host undoes.
  UndoScope undo;
  // The orientation can be changed during undo, unlike the position and the reference mode, which
  // are refused then.
  point.setNormal(AcGeVector3d(1, 0, 0));
  EXPECT_TRUE(point.getNormal().isEqualTo(AcGeVector3d(1, 0, 0)));
}

// Counts the times its object was modified.
struct WriteOpens : AcDbObjectReactor {
  // The host calls this when an object opened for write and modified is closed, so the count shows
  // how often the load was touched.
  void modified(const AcDbObject*) override { ++count; }
  int count = 0;
};

TEST_F(PointOrientationTest, EveryOrientationSetterTellsTheLoadsOfTheLoadLists) {
  const AcDbObjectId load = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  WriteOpens opens;
  open<AcDbLine>(load)->addReactor(&opens);
  auto* made = new VLT_BEPoint();
  auto loads = std::make_shared<BEPlugin_ElementLoads2>();
  made->addPlugin(loads);
  loads->add(load);
  const AcDbObjectId id = add(made);
  // Setting up the list may already have touched the line, so counting starts here.
  opens.count = 0;
  {
    auto point = open<VLT_BEPoint>(id, AcDb::kForWrite);
    point->setNormal(point->getNormal());  // changes nothing, tells all the same
    // The point stays open throughout the block, so the four notices come from the four calls and
    // not from closing the point.
    point->setCoordSystem(AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, -1));
    point->setXform(AcGeMatrix3d::kIdentity);
    point->setNormal(AcGeVector3d(0, 0, 0));  // refused, told all the same
  }
  EXPECT_EQ(opens.count, 4);
  // The reactor lives on the stack and the line does not own it, so it must be detached before the
  // function returns.
  open<AcDbLine>(load)->removeReactor(&opens);
}

TEST_F(PointOrientationTest, TheReferenceModeAndAxisAreGuardedAndChecked) {
  VLT_BEPoint point;
  point.setReferenceMode(static_cast<VLT_BEPoint::ReferenceMode>(7));
  EXPECT_EQ(asserts.count("mode == REF_FREE || mode == REF_AXIS"), 1u);
  // The mode is put back to a valid value, so that what follows does not hang on what the bad
  // value left behind.
  point.setReferenceMode(VLT_BEPoint::REF_FREE);
  const AcDbObjectId axis = add(vlt::geom::VLT_GeomAxis::create());
  // Cleared so that the count below belongs to setRefAxis alone.
  asserts.clear();
  point.setRefAxis(axis);
  EXPECT_EQ(asserts.count("m_refMode == REF_AXIS"), 1u);
  // The assertion is a warning here: the axis is stored even on a free point.
  EXPECT_EQ(point.getRefElement(), axis);
  // On a free point the axis is not taken up.
  point.setRefStation(3.0);
  EXPECT_EQ(point.getRefStation(), 3.0);
  EXPECT_EQ(point.getPosition(), AcGePoint3d(0, 0, 0));
  {
    UndoScope undo;
    point.setReferenceMode(VLT_BEPoint::REF_AXIS);
  }
  EXPECT_EQ(point.getReferenceMode(), VLT_BEPoint::REF_FREE);
}

TEST_F(PointOrientationTest, TheStationPlacesThePointOnTheAxisWithinItsRange) {
  auto* axis = vlt::geom::VLT_GeomAxis::create();
  axis->setGeomPoints({{AcGePoint3d(0, 0, 0)}, {AcGePoint3d(100, 0, 0)}});
  axis->common().setData("A", 0.0, 100.0, 100.0, AcGeVector3d::kZAxis, 0);
  const AcDbObjectId axisId = add(axis);
  // The start lies off the axis, so y = 0 later proves that the point was placed on it.
  const AcDbObjectId id = add(new VLT_BEPoint(AcGePoint3d(5, 5, 5)));
  {
    auto point = open<VLT_BEPoint>(id, AcDb::kForWrite);
    // The mode comes first, because setRefAxis asserts that the point is in axis mode.
    point->setReferenceMode(VLT_BEPoint::REF_AXIS);
    point->setRefAxis(axisId);
  }
  const struct {
    double station;
    double x;
  } cases[] = {{-5, 0}, {40, 40}, {150, 100}};
  // The position is clamped but the station is not: 150 puts the point at x = 100, the end of the
  // axis, while getRefStation still returns 150. In the same way -5 gives x = 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.station);
    open<VLT_BEPoint>(id, AcDb::kForWrite)->setRefStation(c.station);
    auto point = open<VLT_BEPoint>(id);
    EXPECT_EQ(point->getRefStation(), c.station);
    EXPECT_NEAR(point->getPosition().x, c.x, 0.01);
    EXPECT_NEAR(point->getPosition().y, 0.0, 1e-9);
    expectAxes(*point.object(), {1, 0, 0}, {0, -1, 0}, {0, 0, -1});
  }
  EXPECT_TRUE(asserts.empty());
}

}  // namespace
}  // namespace vlt::be::test
