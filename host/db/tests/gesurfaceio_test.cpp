// NURBS surfaces through both filers: exact round trips, malformed counts.
#include <gtest/gtest.h>

#include <algorithm>

#include "db/binarydwgfiler.h"
#include "db/gedwgio.h"
#include "db/gedxfio.h"
#include "db/memorydxffiler.h"
#include "ge/knotvector.h"
#include "ge/nurbsurface.h"

using vlt::host::BinaryDwgFiler;
using vlt::host::MemoryDxfFiler;

namespace {

// A rational 3 x 2 surface of degrees 2 and 1.
AcGeNurbSurface sampleSurface() {
  // The v index runs fastest, so point (i, j) lies at i * 2 + j: (2, 1) is the last, at index 5,
  // with z about 0.45.
  AcGePoint3dArray points;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) points.append(AcGePoint3d(i, j, 0.1 * i * j + 0.25));
  // One weight for each of the six points, in the same order.
  AcGeDoubleArray weights;
  for (double w : {1.0, 0.5, 2.0, 1.0, 0.75, 1.0}) weights.append(w);
  // Knots number points + degree + 1: 3 + 2 + 1 = 6 in u and 2 + 1 + 1 = 4 in v.
  const double u[] = {0, 0, 0, 1, 1, 1};
  const double v[] = {0, 0, 1, 1};
  return AcGeNurbSurface(2, 1, 0, 0, 3, 2, points, weights, AcGeKnotVector(6, u), AcGeKnotVector(4, v));
}

// Uses plain equality, as both filers must keep doubles bit for bit. Lengths are asserted before
// elements are compared, so that no index runs past a shorter array.
void expectSame(const AcGeNurbSurface& a, const AcGeNurbSurface& b) {
  EXPECT_EQ(a.degreeInU(), b.degreeInU());
  EXPECT_EQ(a.degreeInV(), b.degreeInV());
  EXPECT_EQ(a.numControlPointsInU(), b.numControlPointsInU());
  EXPECT_EQ(a.numControlPointsInV(), b.numControlPointsInV());
  AcGeKnotVector ka, kb;
  a.getUKnots(ka);
  b.getUKnots(kb);
  ASSERT_EQ(ka.length(), kb.length());
  for (int i = 0; i < ka.length(); ++i) EXPECT_EQ(ka[i], kb[i]);
  a.getVKnots(ka);
  b.getVKnots(kb);
  ASSERT_EQ(ka.length(), kb.length());
  AcGePoint3dArray pa, pb;
  a.getControlPoints(pa);
  b.getControlPoints(pb);
  ASSERT_EQ(pa.length(), pb.length());
  for (int i = 0; i < pa.length(); ++i) EXPECT_EQ(pa[i], pb[i]);
  AcGeDoubleArray wa, wb;
  a.getWeights(wa);
  b.getWeights(wb);
  ASSERT_EQ(wa.length(), wb.length());
  for (int i = 0; i < wa.length(); ++i) EXPECT_EQ(wa[i], wb[i]);
}

TEST(GeSurfaceIO, RoundTripsExactlyThroughBothFilers) {
  const AcGeNurbSurface surface = sampleSurface();
  BinaryDwgFiler out;
  ASSERT_EQ(AcGeDwgIO::outFields(&out, surface), Acad::eOk);
  BinaryDwgFiler in(out.data(), {});
  AcGeNurbSurface back;
  ASSERT_EQ(AcGeDwgIO::inFields(&in, back), Acad::eOk);
  expectSame(surface, back);
  // Bytes left over would be taken for the start of whatever is filed after the surface.
  EXPECT_TRUE(in.atEnd());

  MemoryDxfFiler dxf;
  ASSERT_EQ(AcGeDxfIO::outFields(&dxf, surface), Acad::eOk);
  dxf.rewindFiler();
  AcGeNurbSurface fromDxf;
  ASSERT_EQ(AcGeDxfIO::inFields(&dxf, fromDxf), Acad::eOk);
  expectSame(surface, fromDxf);
  EXPECT_EQ(AcGeDwgIO::outFields(nullptr, surface), Acad::eNullFilerPointer);
}

TEST(GeSurfaceIO, MalformedCountsFail) {
  struct Case {
    const char* what;
    // numU and numV are the control points claimed in each direction; points and weights are the
    // counts filed ahead of the two arrays.
    int numU, numV, points, weights;
  };
  for (const Case& c : {Case{"points not u x v", 3, 2, 5, 0}, Case{"weights not one a point", 2, 2, 4, 3},
                        Case{"negative count", -1, 2, 0, 0}, Case{"count beyond the data", 2, 2, 0x7FFFFFFF, 0}}) {
    SCOPED_TRACE(c.what);
    BinaryDwgFiler out;
    // Filed by hand in the order of the constructor arguments in sampleSurface: both degrees, the
    // two zeros, then the point counts.
    for (int v : {1, 1, 0, 0, c.numU, c.numV}) out.writeInt32(v);
    // Each knot vector is its count, its knots and one more real. Four knots are what two points
    // of degree 1 need (2 + 1 + 1), so in the 2 x 2 cases the knots are not the cause of the
    // failure.
    for (int k = 0; k < 2; ++k) {
      out.writeInt32(4);
      for (double d : {0.0, 0.0, 1.0, 1.0}) out.writeDouble(d);
      out.writeDouble(1e-9);
    }
    out.writeInt32(c.points);
    // At most six points are filed whatever the count says, so with 0x7FFFFFFF the data soon ends
    // while the reader still expects more.
    for (int i = 0; i < std::min(c.points, 6); ++i) out.writePoint3d(AcGePoint3d(i, 0, 0));
    out.writeInt32(c.weights);
    for (int i = 0; i < c.weights; ++i) out.writeDouble(1.0);
    BinaryDwgFiler in(out.data(), {});
    AcGeNurbSurface back;
    // Any error will do, because the cases can be refused at different stages of the read.
    EXPECT_NE(AcGeDwgIO::inFields(&in, back), Acad::eOk);
  }
}

}  // namespace
