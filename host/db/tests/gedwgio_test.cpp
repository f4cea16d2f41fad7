// Geometry values through the binary DWG filer.
#include <gtest/gtest.h>

#include "db/binarydwgfiler.h"
#include "db/gedwgio.h"
#include "ge/line2d.h"
#include "ge/line3d.h"
#include "ge/matrix2d.h"
#include "ge/matrix3d.h"
#include "ge/plane.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/scale.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"

using vlt::host::BinaryDwgFiler;

namespace {

// Files geometry through the binary DWG filer and reads it back, comparing without a tolerance.
// One filer takes eight values of different types in a row and a second, built on its bytes, reads
// them in the same order; nothing in the data marks where a value begins. The second test covers
// data that ends too early and a missing filer.
TEST(AcGeDwgIO, GeometryRoundTripsExactly) {
  // No two entries are equal, so swapped rows and columns show, and quarters are exact in binary:
  // entry[1][2] is 4 + 2 + 0.25 = 6.25.
  AcGeMatrix3d m3;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) m3.entry[r][c] = r * 4 + c + 0.25;
  AcGeMatrix2d m2;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) m2.entry[r][c] = r * 3 - c + 0.5;
  const AcGePlane plane(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
  const AcGeLine2d line(AcGePoint2d(1, 1), AcGeVector2d(2, 0));
  const AcGeLineSeg3d seg(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 3));

  BinaryDwgFiler out;
  EXPECT_EQ(AcGeDwgIO::outFields(&out, AcGePoint2d(1, 2)), Acad::eOk);
  AcGeDwgIO::outFields(&out, AcGeVector3d(0, 0, 1));
  AcGeDwgIO::outFields(&out, AcGeScale3d(1, 2, 3));
  AcGeDwgIO::outFields(&out, m3);
  AcGeDwgIO::outFields(&out, m2);
  AcGeDwgIO::outFields(&out, plane);
  AcGeDwgIO::outFields(&out, line);
  AcGeDwgIO::outFields(&out, seg);
  EXPECT_EQ(out.data().size(), 8u * (2 + 3 + 3 + 16 + 9 + 9 + 4 + 6));

  BinaryDwgFiler in(out.data(), {});
  AcGePoint2d p;
  AcGeVector3d v;
  AcGeScale3d s;
  AcGeMatrix3d m3b;
  AcGeMatrix2d m2b;
  AcGePlane planeb;
  AcGeLine2d lineb;
  AcGeLineSeg3d segb;
  EXPECT_EQ(AcGeDwgIO::inFields(&in, p), Acad::eOk);
  AcGeDwgIO::inFields(&in, v);
  AcGeDwgIO::inFields(&in, s);
  AcGeDwgIO::inFields(&in, m3b);
  AcGeDwgIO::inFields(&in, m2b);
  AcGeDwgIO::inFields(&in, planeb);
  AcGeDwgIO::inFields(&in, lineb);
  // Read last, so a value before it that took too many or too few doubles would spoil this one as
  // well.
  EXPECT_EQ(AcGeDwgIO::inFields(&in, segb), Acad::eOk);
  EXPECT_EQ(p.y, 2.0);
  EXPECT_EQ(v.z, 1.0);
  EXPECT_EQ(s.sz, 3.0);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(m3b.entry[r][c], m3.entry[r][c]);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(m2b.entry[r][c], m2.entry[r][c]);
  AcGePoint3d origin;
  AcGeVector3d u, w;
  planeb.getCoordSystem(origin, u, w);
  EXPECT_EQ(origin, AcGePoint3d(1, 2, 3));
  EXPECT_EQ(u, AcGeVector3d(0, 1, 0));
  EXPECT_EQ(w, AcGeVector3d(0, 0, 1));
  EXPECT_EQ(lineb.directionVector(), AcGeVector2d(2, 0));
  EXPECT_EQ(segb.endPoint(), AcGePoint3d(1, 2, 3));
}

TEST(AcGeDwgIO, ACutMatrixFailsAndANullFilerIsRefused) {
  BinaryDwgFiler out;
  // Ten doubles are six short of the sixteen a 4 x 4 matrix takes.
  for (int i = 0; i < 10; ++i) out.writeDouble(1.0);
  BinaryDwgFiler in(out.data(), {});
  AcGeMatrix3d m;
  EXPECT_EQ(AcGeDwgIO::inFields(&in, m), Acad::eInvalidInput);
  // A failed read does write to the matrix: its last entry is 0, not the 1 of the identity that a
  // new matrix holds. The status alone tells whether the result can be used.
  EXPECT_EQ(m.entry[3][3], 0.0);
  EXPECT_EQ(AcGeDwgIO::outFields(nullptr, AcGePoint3d()), Acad::eNullFilerPointer);
}

}  // namespace
