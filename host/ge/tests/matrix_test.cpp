/*
 * Checks the 3d and 2d matrices by applying them to points and vectors whose images are known, and
 * by multiplying them with their inverses. Further tests cover singular matrices, frames mapped
 * onto frames, and the scale and shape queries. Matrices act from the left on columns, so in a
 * product the right factor is applied first.
 */
#include <cmath>

#include "testing.h"

namespace {

// Takes the numbers as they are written on paper, the translation in the last column. All 16
// entries are overwritten, so nothing of the default matrix remains.
AcGeMatrix3d fromRows(const double (&r)[4][4]) {
  AcGeMatrix3d m;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) m.entry[i][j] = r[i][j];
  return m;
}

// Points and vectors have separate expected images because a vector ignores the translation part:
// moving by (1, 2, 3) leaves (1, 1, 1) as it is.
TEST(Matrix3d, TransformsOfPointsAndVectors) {
  struct Case {
    const char* what;
    AcGeMatrix3d m;
    AcGePoint3d p, pImage;
    AcGeVector3d v, vImage;
  };
  const AcGePlane xz(AcGePoint3d(0, 2, 0), AcGeVector3d(0, 1, 0));
  // The rotation row turns about the axis through (1, 0, 0): (2, 0, 5) is (1, 0, 5) from there,
  // turns to (0, 1, 5) and lands on (1, 1, 5). In the projection row (3, 2, 1) slides back one
  // step of (1, 0, 1) to (2, 2, 0). For the plane with normal X, the plane's own axes are world Y
  // and Z, so (1, 2, 3) becomes (3, 1, 2).
  const Case cases[] = {
      {"translation", AcGeMatrix3d::translation({1, 2, 3}), {1, 1, 1}, {2, 3, 4}, {1, 1, 1}, {1, 1, 1}},
      {"rotation about a shifted axis", AcGeMatrix3d::rotation(kPi / 2, {0, 0, 1}, {1, 0, 0}), {2, 0, 5},
       {1, 1, 5}, {1, 0, 0}, {0, 1, 0}},
      {"scaling about a point", AcGeMatrix3d::scaling(2, {1, 1, 1}), {2, 2, 2}, {3, 3, 3}, {1, 0, 0}, {2, 0, 0}},
      {"mirror in a plane", AcGeMatrix3d::mirroring(xz), {1, 5, 1}, {1, -1, 1}, {0, 1, 1}, {0, -1, 1}},
      {"mirror in a point", AcGeMatrix3d::mirroring(AcGePoint3d(1, 1, 1)), {2, 3, 4}, {0, -1, -2}, {1, 2, 3},
       {-1, -2, -3}},
      {"half turn about a line", AcGeMatrix3d::mirroring(AcGeLine3d({0, 0, 1}, AcGeVector3d(1, 0, 0))), {5, 1, 1},
       {5, -1, 1}, {0, 1, 0}, {0, -1, 0}},
      {"projection along a direction", AcGeMatrix3d::projection(AcGePlane::kXYPlane, {1, 0, 1}), {3, 2, 1},
       {2, 2, 0}, {0, 0, 1}, {-1, 0, 0}},
      {"plane to world (arbitrary axis)", AcGeMatrix3d::planeToWorld(AcGeVector3d(1, 0, 0)), {1, 2, 3}, {3, 1, 2},
       {1, 0, 0}, {0, 1, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(near3(c.m * c.p, c.pImage)) << c.what;
    EXPECT_TRUE(near3(c.m * c.v, c.vImage)) << c.what;
    // transformBy changes the point it is called on, and the table is const, so it works on a
    // copy.
    AcGePoint3d p = c.p;
    EXPECT_TRUE(near3(p.transformBy(c.m), c.pImage)) << c.what;
  }
}

TEST(Matrix3d, InverseTimesMatrixIsIdentity) {
  const AcGeMatrix3d cases[] = {
      AcGeMatrix3d::rotation(0.7, {1, 2, 3}, {4, 5, 6}) * AcGeMatrix3d::scaling(3, {1, 0, 0}),
      AcGeMatrix3d::alignCoordSys({1, 1, 1}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {5, 0, 0}, {1, 0, 0}, {0, 0, 1},
                                  {0, -1, 0}),
      fromRows({{2, 1, 0, 1}, {0, 3, 1, 2}, {1, 0, 4, 3}, {0, 0, 0, 1}}),
      // needs a row exchange
      fromRows({{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}),
  };
  for (const auto& m : cases) {
    // Both orders are tried, over rotation with scale, a change of frame and general entries.
    EXPECT_TRUE((m * m.inverse()).isEqualTo(AcGeMatrix3d::kIdentity, AcGeTol(1e-12, 1e-12)));
    EXPECT_TRUE((m.inverse() * m).isEqualTo(AcGeMatrix3d::kIdentity, AcGeTol(1e-12, 1e-12)));
  }
  // A known inverse: the inverse of a 2-1-0 tridiagonal block.
  const AcGeMatrix3d t = fromRows({{2, -1, 0, 0}, {-1, 2, -1, 0}, {0, -1, 2, 0}, {0, 0, 0, 1}});
  // The determinant is 2 * 3 - 1 * 2 = 4, so the inverse holds quarters: its first row is 3, 2, 1
  // over 4.
  const AcGeMatrix3d expected =
      fromRows({{0.75, 0.5, 0.25, 0}, {0.5, 1, 0.5, 0}, {0.25, 0.5, 0.75, 0}, {0, 0, 0, 1}});
  EXPECT_TRUE(t.inverse().isEqualTo(expected));
  EXPECT_NEAR(t.det(), 4.0, 1e-12);
}

TEST(Matrix3d, SingularMatricesAreReportedAndLeftAlone) {
  const AcGeMatrix3d flat = AcGeMatrix3d::projection(AcGePlane::kXYPlane, {0, 0, 1});
  EXPECT_TRUE(flat.isSingular());
  AcGeMatrix3d out;
  // The two forms report failure differently: this one returns false, while the one without
  // arguments hands back the matrix unchanged.
  EXPECT_FALSE(flat.inverse(out, 1e-10));
  EXPECT_TRUE(flat.inverse().isEqualTo(flat));
  EXPECT_NEAR(flat.det(), 0.0, 0);
  EXPECT_FALSE(AcGeMatrix3d::kIdentity.isSingular());
}

TEST(Matrix3d, AlignCoordSysMapsFrameOntoFrame) {
  const AcGePoint3d o1(1, 2, 3), o2(-4, 0, 2);
  const AcGeVector3d x1(0, 1, 0), y1(0, 0, 1), z1(1, 0, 0);
  const AcGeVector3d x2(1, 0, 0), y2(0, -1, 0), z2(0, 0, -1);
  const AcGeMatrix3d m = AcGeMatrix3d::alignCoordSys(o1, x1, y1, z1, o2, x2, y2, z2);
  EXPECT_TRUE(near3(m * o1, o2));
  // Coordinates are kept while the frame changes: 2, 3 and 5 steps along the first axes become 2,
  // 3 and 5 steps along the second. The uneven counts would show up swapped axes.
  EXPECT_TRUE(near3(m * (o1 + x1 * 2 + y1 * 3 + z1 * 5), o2 + x2 * 2 + y2 * 3 + z2 * 5));
  EXPECT_TRUE(near3(m * x1, x2));
  // The coordinate-system matrix and its read-back.
  AcGeMatrix3d cs;
  cs.setCoordSystem(o1, x1, y1, z1);
  AcGePoint3d o;
  AcGeVector3d x, y, z;
  cs.getCoordSystem(o, x, y, z);
  EXPECT_TRUE(near3(o, o1));
  EXPECT_TRUE(near3(x, x1));
  EXPECT_TRUE(near3(y, y1));
  EXPECT_TRUE(near3(z, z1));
  // The columns are the axes and the origin, so (1, 0, 0) goes to the origin plus x1, which is (1,
  // 3, 3).
  EXPECT_TRUE(near3(cs * AcGePoint3d(1, 0, 0), {1, 3, 3}));
  const AcGePlane plane(o1, x1, y1);
  // Relative to the origin the point is (0, 2, 5), that is 2 along x1, 5 along y1 and 0 off the
  // plane.
  EXPECT_TRUE(near3(AcGeMatrix3d::worldToPlane(plane) * AcGePoint3d(1, 4, 8), {2, 5, 0}));
  EXPECT_TRUE((AcGeMatrix3d::worldToPlane(plane) * AcGeMatrix3d::planeToWorld(plane)).isEqualTo(AcGeMatrix3d::kIdentity));
}

TEST(Matrix3d, ScaleAndShape) {
  struct Case {
    AcGeMatrix3d m;
    double scale;
    bool uniScaledOrtho, scaledOrtho;
  };
  // The shear sends Y to (1, 1, 0), of length sqrt(2) and no longer square to X, so both shape
  // queries fail. The stretch keeps the axes square but with lengths 2, 1, 1, so only the uniform
  // query fails. A mirror passes both.
  AcGeMatrix3d shear;
  shear.entry[0][1] = 1;
  AcGeMatrix3d stretch;
  stretch.entry[0][0] = 2;
  const Case cases[] = {
      {AcGeMatrix3d::kIdentity, 1, true, true},
      {AcGeMatrix3d::rotation(1, {1, 1, 0}) * AcGeMatrix3d::translation({3, 3, 3}), 1, true, true},
      {AcGeMatrix3d::scaling(2.5), 2.5, true, true},
      {AcGeMatrix3d::mirroring(AcGePlane::kXYPlane), 1, true, true},
      {stretch, 2, false, true},
      {shear, std::sqrt(2.0), false, false},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.m.scale(), c.scale, 1e-12);
    EXPECT_EQ(c.m.isUniScaledOrtho(), c.uniScaledOrtho);
    EXPECT_EQ(c.m.isScaledOrtho(), c.scaledOrtho);
  }
  AcGeScale3d s;
  s.extractScale(AcGeMatrix3d::scaling(3) * AcGeMatrix3d::rotation(0.3, {0, 0, 1}));
  EXPECT_TRUE(s.isEqualTo(AcGeScale3d(3), AcGeTol(1e-12, 1e-12)));
  // A zero factor has no reciprocal and stays 0 in the inverse, while 2 and 4 become 0.5 and 0.25.
  EXPECT_TRUE(AcGeScale3d(2, 0, 4).inverse().isEqualTo(AcGeScale3d(0.5, 0, 0.25)));
  EXPECT_TRUE(near3(AcGeMatrix3d(AcGeScale3d(1, 2, 3)) * AcGePoint3d(1, 1, 1), {1, 2, 3}));
}

TEST(Matrix2d, TransformsAndInverse) {
  struct Case {
    AcGeMatrix2d m;
    AcGePoint2d p, image;
  };
  // Each row must be invertible, since the loop also maps the image back. The line mirror is in y
  // = x + 1, which takes (x, y) to (y - 1, x + 1). In the last row (1, 2) becomes (5, 5) + 1 * (0,
  // 1) + 2 * (-1, 0) = (3, 6).
  const Case cases[] = {
      {AcGeMatrix2d::translation({1, -1}), {2, 2}, {3, 1}},
      {AcGeMatrix2d::rotation(kPi / 2, {1, 1}), {2, 1}, {1, 2}},
      {AcGeMatrix2d::scaling(1.0 / 4, {0, 0}), {8, 4}, {2, 1}},
      {AcGeMatrix2d::mirroring(AcGePoint2d(1, 1)), {3, 0}, {-1, 2}},
      {AcGeMatrix2d::mirroring(AcGeLine2d({0, 1}, AcGeVector2d(1, 1))), {1, 0}, {-1, 2}},
      {AcGeMatrix2d::alignCoordSys({0, 0}, {1, 0}, {0, 1}, {5, 5}, {0, 1}, {-1, 0}), {1, 2}, {3, 6}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(near2(c.m * c.p, c.image));
    EXPECT_TRUE(near2(c.m.inverse() * c.image, c.p));
  }
  AcGeMatrix2d singular = AcGeMatrix2d::scaling(0);
  EXPECT_TRUE(singular.isSingular());
  EXPECT_NEAR(AcGeMatrix2d::rotation(0.4).det(), 1, 1e-15);
  EXPECT_NEAR(AcGeMatrix2d::scaling(3).scale(), 3, 1e-15);
}

}  // namespace
