// The angle of a polyline at its vertices (straight on, turning either
// way, arcs on either side, vertices without a bend) and the line entry
// each view type draws its bar with, from either style.
#include "rebarfixture.h"

#include "db/dbpl.h"
#include "display/display.h"
#include "gi/gidraw.h"
#include "vlt_assert/recorder.h"
#include "vltrebar/bendingshapes.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/styleentries.h"

#include <gtest/gtest.h>

#include <vector>

namespace vlt::rebar::testing::shapelines_test {
namespace {

constexpr double kPi = 3.141592653589793;

struct Point {
  double x, y, bulge;
};

// Describes a polyline as plain data, because the cases stand in a table and the AcDbPolyline is
// built from them one at a time.
struct Shape {
  std::vector<Point> points;
  bool closed = false;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
};

Shape polyline(const std::vector<Point>& points, bool closed = false,
               const AcGeVector3d& normal = AcGeVector3d::kZAxis) {
  return {points, closed, normal};
}

// The points are coordinates in the polyline's own plane. Reversing the normal therefore leaves
// the turn in that plane alone, and the case seen from below expects the same 1.5 pi as the plain
// left turn.
void fill(AcDbPolyline& poly, const Shape& shape) {
  poly.setNormal(shape.normal);
  for (unsigned i = 0; i < shape.points.size(); ++i)
    poly.addVertexAt(i, AcGePoint2d(shape.points[i].x, shape.points[i].y), shape.points[i].bulge);
  poly.setClosed(shape.closed);
}

// The angle is pi plus the turn, left being positive: 90 degrees left gives 1.5 pi, 90 degrees
// right 0.5 pi. At an arc the tangent counts: a bulge of 1 from (1, 0) to (3, 0) leaves downwards,
// a right turn. In the closed triangle the path turns 135 degrees left at (1, 1), giving 1.75 pi.
TEST(VertexAngles, TheTurnAtAVertexAboutTheNormal) {
  const struct {
    const char* what;
    Shape poly;
    int index;
    double angle;
  } cases[] = {
      {"straight on", polyline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), 1, kPi},
      {"turning left", polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), 1, 1.5 * kPi},
      {"turning right", polyline({{0, 0, 0}, {1, 0, 0}, {1, -1, 0}}), 1, 0.5 * kPi},
      {"turning left seen from below", polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, false, -AcGeVector3d::kZAxis), 1,
       1.5 * kPi},
      {"an arc leaving downwards", polyline({{0, 0, 0}, {1, 0, 1}, {3, 0, 0}}), 1, 0.5 * kPi},
      {"an arc arriving downwards", polyline({{0, 0, -1}, {2, 0, 0}, {5, 0, 0}}), 1, 1.5 * kPi},
      {"the closing vertex of a closed polyline", polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true), 2, 1.75 * kPi},
      {"the first vertex", polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), 0, kPi},
      {"beyond the last vertex", polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), 3, kPi},
      {"the last vertex of an open polyline", polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), 2, kPi},
      {"a negative index", polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), -1, kPi},
  };
  for (const auto& c : cases) {
    // A recorder per case, so that a report is charged to its own row. Indices without a bend,
    // even -1, must return pi without one.
    vlt::smartassert::testing::AssertRecorder asserts;
    AcDbPolyline poly;
    fill(poly, c.poly);
    const double angle = getAngleAtVertex(poly, c.index);
    EXPECT_NEAR(angle, c.angle, 1e-9) << c.what;
    EXPECT_TRUE(angle >= 0.0 && angle < 2 * kPi) << c.what;
    EXPECT_EQ(asserts.count(), 0u) << c.what;
  }
}

// A mesh style that records its line entries.
class RecordingMeshStyle : public VLT_CMeshStyle {
 public:
  double set_MeshLine(AcGiCommonDraw*, const AcDbEntity*, int entry, int flag) const override {
    entries.push_back(entry);
    flags.push_back(flag);
    return 0.0;
  }
  // Mutable because the overridden method is const, yet has to record its calls.
  mutable std::vector<int> entries;
  mutable std::vector<int> flags;
};

using BarLines = RebarTest;

TEST_F(BarLines, EachViewTypeDrawsWithItsLineEntry) {
  VLT_CRcStyle rcStyle;
  // The colours 100, 102, 111 and 113 tell the entries apart, so the colour left in the traits
  // shows which one was used.
  for (int entry : {0, 2, 11, 13}) {
    VLT_CStyleLine line = rcStyle.getRcLine(entry);
    line.m_Color = static_cast<Adesk::Int16>(100 + entry);
    rcStyle.setRcLine(entry, line);
  }
  vlt::display::Display display(db.get());
  const struct {
    unsigned viewType;
    int barMarkColour;  // 0: nothing set
    int meshEntry;      // -1: nothing set
  } cases[] = {{0, 100, 18}, {3, 100, 18}, {12, 100, 18}, {13, 100, 18}, {1, 102, 17},
               {2, 111, 18}, {8, 113, -1}, {4, 0, -1},   {14, 0, -1},  {100, 0, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.viewType);
    AcGiSubEntityTraits& traits = display.worldDraw().subEntityTraits();
    // 7 is none of the colours set above, so finding it again means that nothing was set.
    traits.setColor(7);
    RecordingMeshStyle mesh;
    vlt_SetLine4ViewType(&rcStyle, &mesh, &display.worldDraw(), nullptr, c.viewType);
    EXPECT_EQ(traits.color(), c.barMarkColour != 0 ? c.barMarkColour : 7);
    // Holds for view types 4, 14 and 100 too, where the bar-mark style sets nothing: the mesh
    // style does not step in for it.
    EXPECT_TRUE(mesh.entries.empty()) << "the bar-mark style comes first";

    traits.setColor(7);
    // Without a bar-mark style the mesh style is asked, at most once per call. The colour stays at
    // 7 because the recording style sets no traits.
    vlt_SetLine4ViewType(nullptr, &mesh, &display.worldDraw(), nullptr, c.viewType);
    EXPECT_EQ(traits.color(), 7);
    if (c.meshEntry < 0) {
      EXPECT_TRUE(mesh.entries.empty());
    } else {
      EXPECT_EQ(mesh.entries, std::vector<int>{c.meshEntry});
      EXPECT_EQ(mesh.flags, std::vector<int>{1});
    }
  }
  // With neither style there is nothing to compare; the call just has to return.
  vlt_SetLine4ViewType(nullptr, nullptr, &display.worldDraw(), nullptr, 0);
}

}  // namespace
}  // namespace vlt::rebar::testing::shapelines_test
