// What splines, old-style polylines and meshes draw through the recording
// display: their primitives, markers and extents.
#include "db/dbmesh.h"
#include "db/dbpoly2d3d.h"
#include "db/dbspline.h"
#include "display/display.h"

#include <gtest/gtest.h>

#include <cmath>

using vlt::display::Display;
using vlt::display::Kind;

namespace {

TEST(SequenceEntityDrawing, PrimitivesFollowTheGeometry) {
  struct Case {
    const char* name;
    // A function and not an entity, so that each one is made inside the loop and owned there.
    std::function<AcDbEntity*()> make;
    std::vector<Kind> kinds;  // the primitives in order (empty: not checked)
    AcGePoint3d min, max;
  };
  const Case cases[] = {
      {"spline arch",
       [] {
         AcGePoint3dArray ctrl;
         ctrl.append(AcGePoint3d(0, 0, 0));
         ctrl.append(AcGePoint3d(1, 2, 0));
         ctrl.append(AcGePoint3d(2, 0, 0));
         AcGeDoubleArray knots;
         for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0}) knots.append(k);
         // Degree 2 with knots three times 0 and three times 1 is a single Bezier arch. Halfway
         // along, its height is 0.5 * 2 = 1, so the extents end at 1 and not at the control
         // point's 2.
         return new AcDbSpline(2, false, false, false, ctrl, knots, AcGeDoubleArray());
       },
       {Kind::kPolyline}, {0, 0, 0}, {2, 1, 0}},
      {"2d polyline with an arc",
       [] {
         AcGePoint3dArray pts;
         pts.append(AcGePoint3d(0, 0, 0));
         pts.append(AcGePoint3d(10, 0, 0));
         pts.append(AcGePoint3d(10, 10, 0));
         AcGeDoubleArray bulges;
         // Each bulge belongs to the segment that starts at its vertex. A bulge of 1 is a half
         // circle, here from (10, 0) to (10, 10) with radius 5 about (10, 5), which reaches out to
         // x = 15.
         for (double b : {0.0, 1.0, 0.0}) bulges.append(b);
         return new AcDb2dPolyline(AcDb::k2dSimplePoly, pts, 0.0, false, 0.0, 0.0, &bulges);
       },
       {Kind::kPolyline, Kind::kArc}, {0, 0, 0}, {15, 10, 0}},
      {"3d polyline",
       [] {
         AcGePoint3dArray pts;
         pts.append(AcGePoint3d(0, 0, 0));
         pts.append(AcGePoint3d(3, 4, 0));
         pts.append(AcGePoint3d(3, 4, 12));
         // Open, so three vertices make two segments, each recorded as a polyline of its own.
         return new AcDb3dPolyline(AcDb::k3dSimplePoly, pts, false);
       },
       {Kind::kPolyline, Kind::kPolyline}, {0, 0, 0}, {3, 4, 12}},
      {"polygon mesh",
       [] {
         AcGePoint3dArray pts;
         // Two rows of three points, with the column running fastest, to match the 2 and 3 passed
         // to the mesh.
         for (int r = 0; r < 2; ++r)
           for (int c = 0; c < 3; ++c) pts.append(AcGePoint3d(c, r, 0));
         return new AcDbPolygonMesh(AcDb::kSimpleMesh, 2, 3, pts, false, false);
       },
       {}, {0, 0, 0}, {2, 1, 0}},
      {"subdivision mesh",
       [] {
         auto* m = new AcDbSubDMesh();
         // Sides of 2 about the origin give the extents from -1 to 1. The last argument keeps the
         // smoothing at level 0, as a smoothed box would draw in from its corners.
         m->setBox(2, 2, 2, 1, 1, 1, 0);
         return m;
       },
       {}, {-1, -1, -1}, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> e(c.make());
    Display display;
    e->worldDraw(&display.worldDraw());
    const auto& prims = display.scene().primitives();
    ASSERT_FALSE(prims.empty());
    if (!c.kinds.empty()) {
      ASSERT_EQ(prims.size(), c.kinds.size());
      for (std::size_t i = 0; i < prims.size(); ++i) EXPECT_EQ(prims[i].kind, c.kinds[i]) << "primitive " << i;
    }
    AcGePoint3d lo, hi;
    ASSERT_TRUE(display.scene().extents(lo, hi));
    // The tolerance leaves room for curves drawn as chords, whose points need not fall exactly on
    // the highest point of the arch.
    EXPECT_NEAR(lo.distanceTo(c.min), 0.0, 0.02);
    EXPECT_NEAR(hi.distanceTo(c.max), 0.0, 0.02);
  }
}

TEST(SequenceEntityDrawing, SegmentsCarryTheirMarkers) {
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(0, 0, 0));
  pts.append(AcGePoint3d(5, 0, 0));
  pts.append(AcGePoint3d(5, 5, 5));
  // Closed, so three vertices give three segments, and marker 3 belongs to the one from the last
  // vertex back to the first.
  AcDb3dPolyline pl(AcDb::k3dSimplePoly, pts, true);
  Display display;
  pl.worldDraw(&display.worldDraw());
  EXPECT_EQ(display.scene().withMarker(1).size(), 1u);
  EXPECT_EQ(display.scene().withMarker(3).size(), 1u) << "the closing segment";
  // A point 0.1 beside the middle of the first segment, which runs from (0, 0, 0) to (5, 0, 0):
  // the pick has to find the nearest primitive without an exact hit.
  const auto* picked = display.scene().pick(AcGePoint3d(2.5, 0.1, 0));
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(picked->traits.marker, 1);
}

}  // namespace
