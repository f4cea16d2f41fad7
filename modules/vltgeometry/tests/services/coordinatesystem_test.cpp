// The coordinate system: axes, validity, and the setters that keep the
// frame orthogonal; and the entity template.
#include "geometry_fixture.h"
#include "vltgeometry/coordinatesystem.h"
#include "vltgeometry/entity.h"

namespace vlt::geom::test {
namespace {

// Builds coordinate systems from matrices, drives their setters with usable and unusable axes, and
// compares the resulting axes. Setters normalise and rebuild the frame, whereas fromXZ takes x and
// z as given. Failed checks gather in the fixture's asserts under the text of their expression, so
// a count adds up over a test until it is cleared.
class Frames : public GeometryTest {};

AcGeMatrix3d frameOf(const AcGeVector3d& x, const AcGeVector3d& y, const AcGeVector3d& z,
                     const AcGePoint3d& origin = AcGePoint3d::kOrigin) {
  AcGeMatrix3d m;
  m.setCoordSystem(origin, x, y, z);
  return m;
}

TEST_F(Frames, AxesLeaveTheTranslationOut) {
  const CoordinateSystem cs(frameOf(AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis, AcGeVector3d::kZAxis, {5, 6, 7}));
  EXPECT_TRUE(near(cs.getX(), AcGeVector3d::kYAxis));
  EXPECT_TRUE(near(cs.getY(), -AcGeVector3d::kXAxis));
  EXPECT_TRUE(near(cs.getZ(), AcGeVector3d::kZAxis));
  EXPECT_TRUE(cs.isValid());
  CoordinateSystem moved = cs;
  // This is the y the frame already has, so the axes stay and only the translation (5, 6, 7) is
  // lost.
  moved.setY(AcGeVector3d(-1, 0, 0));
  AcGePoint3d origin;
  EXPECT_TRUE(near(origin.transformBy(moved.m_matrix), AcGePoint3d::kOrigin)) << "a setter rebuilds at the origin";
}

TEST_F(Frames, ValidityWithinTheModuleTolerance) {
  EXPECT_TRUE(CoordinateSystem(AcGeMatrix3d::scaling(1.0001)).isValid());
  EXPECT_FALSE(CoordinateSystem(AcGeMatrix3d::scaling(1.01)).isValid());
}

TEST_F(Frames, SettersKeepTheFrameOrthogonal) {
  const double h = std::sqrt(0.5);
  // The axis set wins and a cross product restores the right angle: for setZ, y = z x x = (0, h,
  // h) x (1, 0, 0) = (0, h, -h); for setY, x = y x z = (h, -h, 0).
  struct Case {
    const char* what;
    void (*set)(CoordinateSystem&);
    AcGeVector3d x, y, z;
  } cases[] = {
      {"setX length ignored", [](CoordinateSystem& c) { c.setX({2, 0, 0}); }, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"setZ keeps x", [](CoordinateSystem& c) { c.setZ({0, 1, 1}); }, {1, 0, 0}, {0, h, -h}, {0, h, h}},
      {"setY turns x", [](CoordinateSystem& c) { c.setY({1, 1, 0}); }, {h, -h, 0}, {h, h, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    CoordinateSystem cs(AcGeMatrix3d::kIdentity);
    c.set(cs);
    EXPECT_TRUE(near(cs.getX(), c.x)) << c.what;
    EXPECT_TRUE(near(cs.getY(), c.y)) << c.what;
    EXPECT_TRUE(near(cs.getZ(), c.z)) << c.what;
    EXPECT_TRUE(cs.isValid()) << c.what;
  }
  EXPECT_TRUE(asserts.empty());
}

TEST_F(Frames, UnusableAxesChangeNothing) {
  CoordinateSystem cs(frameOf(AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, {1, 2, 3}));
  cs.setX({0, 0, 4});  // along z: nothing, not even the translation
  AcGePoint3d origin;
  EXPECT_TRUE(near(origin.transformBy(cs.m_matrix), {1, 2, 3}));
  cs.setX({0, 0, 0});
  EXPECT_EQ(asserts.count("0"), 1u);
  // Along the kept z, without length, and along the kept x: no frame can be built from these, and
  // together they bring three reports.
  cs.setY({0, 0, 1});
  cs.setZ({0, 0, 0});
  cs.setZ({1, 0, 0});
  EXPECT_EQ(asserts.count("this->isValid()"), 3u);
  EXPECT_TRUE(cs.isValid()) << "the frame is kept";
  EXPECT_TRUE(near(cs.getX(), AcGeVector3d::kXAxis));
}

TEST_F(Frames, AnInvalidFrameIsReportedAndStartsFromTheIdentity) {
  CoordinateSystem cs(AcGeMatrix3d::scaling(3.0));
  // Scaled by 3 the frame is invalid, so its axes are dropped before z is applied, hence the valid
  // result.
  cs.setZ({0, 0, 1});
  EXPECT_EQ(asserts.count("this->isValid()"), 1u);
  EXPECT_TRUE(cs.isValid());
  // From x and z as given: not normalised, so not valid.
  CoordinateSystem given(AcGeMatrix3d::kIdentity);
  // The count starts anew, since the setter above has left a report with the same text.
  asserts.clear();
  given.fromXZ({1, 0, 0}, {0, 0, 2});
  EXPECT_TRUE(near(given.getZ(), {0, 0, 2}));
  EXPECT_FALSE(given.isValid());
  EXPECT_EQ(asserts.count("this->isValid()"), 1u);
  given.fromXZ({1, 0, 0}, {1, 0, 1});
  EXPECT_EQ(asserts.count("x.isPerpendicularTo(z)"), 1u);
}

TEST_F(Frames, TheEntityTemplateCopiesTheEntityProperties) {
  VLT_CEntity<AcDbEntity> a;
  a.setColorIndex(3);
  VLT_CEntity<AcDbEntity> b(a);
  EXPECT_EQ(b.colorIndex(), 3);
  VLT_CEntity<AcDbEntity> c;
  // c begins with the default colour, so 3 can only come from the assignment.
  c = a;
  EXPECT_EQ(c.colorIndex(), 3);
}

}  // namespace
}  // namespace vlt::geom::test
