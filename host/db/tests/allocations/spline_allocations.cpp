// What reading a spline allocates (the program counts its allocations): the
// control points, knots, weights and fit points read are kept by the
// spline, not copied into it again.
#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"
#include "db/dbspline.h"
#include "db/testing/allocationcount.h"

#include <gtest/gtest.h>


namespace {

using vlt::testing::allocationsOf;

TEST(SplineAllocations, ASplineReadKeepsWhatItReadWithoutCopies) {
  AcDbDatabase db(true, true);
  // Twelve control points with weights, sixteen knots; and one through five
  // fit points.
  AcGePoint3dArray ctrl;
  AcGeDoubleArray weights;
  for (int i = 0; i < 12; ++i) {
    ctrl.append(AcGePoint3d(i, (i % 3) * 2.0, 0));
    weights.append(1.0 + 0.1 * i);
  }
  AcGeDoubleArray knots{0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9};
  AcDbSpline weighted(3, true, false, false, ctrl, knots, weights);
  AcDbSpline fitted(AcGePoint3dArray{AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 0), AcGePoint3d(3, 3, 0),
                                     AcGePoint3d(5, 1, 0), AcGePoint3d(8, 0, 0)});
  // The weighted spline: its three arrays read (growing from 8 items by
  // doubling, twice each), the knot vector and the curve's copy of what
  // defines it (four), the entity's own part (one). The fitted one: its fit
  // points read and the curve made through them. Copying the curve and the
  // fit points into the spline again took 14 and 10.
  const struct {
    const char* what;
    AcDbSpline* spline;
    long most;
  } cases[] = {{"weighted", &weighted, 11}, {"fitted", &fitted, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vlt::host::BinaryDwgFiler out(AcDb::kFileFiler, &db);
    ASSERT_EQ(c.spline->dwgOutFields(&out), Acad::eOk);
    vlt::host::BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, &db);
    AcDbSpline back;
    EXPECT_LE(allocationsOf([&] { ASSERT_EQ(back.dwgInFields(&in), Acad::eOk); }), c.most);
    vlt::host::BinaryDwgFiler again(AcDb::kFileFiler, &db);
    ASSERT_EQ(back.dwgOutFields(&again), Acad::eOk);
    EXPECT_EQ(again.data(), out.data());
  }
}

}  // namespace
