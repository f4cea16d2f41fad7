// The older drawing interface on its three back-ends: the world back-end on
// a recording display, the device-context back-end on a recording client
// context, the block-record back-end on a drawing's model space; faulty face
// lists and points; the circle of the interface itself.
#include "loads_fixture.h"

#include "db/dbents.h"
#include "db/dbface.h"
#include "db/dbpoly2d3d.h"
#include "db/dbregion.h"
#include "db/testing/drawings.h"
#include "display/display.h"
#include "display/scene.h"
#include "gi/gitraits.h"
#include "mfc/afx.h"
#include "vlt_assert/recorder.h"
#include "vltgeometry/drawhelpers.h"
#include "vltloads/vltczeichne.h"

#include <cmath>
#include <limits>
#include <vector>

namespace vlt::loads::test {
namespace {

using vlt::display::Kind;
using vlt::smartassert::testing::AssertRecorder;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A unit box: 8 vertices, 6 quadrilateral faces.
struct Box {
  VLT_Point3d v[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  int faces[30] = {4, 0, 1, 2, 3, 4, 0, 4, 5, 1, 4, 2, 1, 5, 6, 4, 3, 2, 6, 7, 4, 0, 3, 7, 4, 4, 5, 4, 7, 6};
};

struct World {
  vlt::host::testing::TestDrawing drawing;
  vlt::display::Display display{&drawing.db()};
  CVltZeichne draw{&display.worldDraw()};
  std::size_t count(Kind kind) const {
    std::size_t n = 0;
    for (const auto& p : display.scene().primitives()) n += p.kind == kind ? 1 : 0;
    return n;
  }
  const std::vector<vlt::display::Primitive>& drawn() const { return display.scene().primitives(); }
};

class DrawingTest : public LoadsTest {};

TEST_F(DrawingTest, WorldPolylinesLeaveInvalidPointsOut) {
  World w;
  AssertRecorder asserts;
  VLT_Point3d pts[] = {{0, 0, 0}, {1, kNaN, 0}, {2, 0, 0}, {2, 2, 0}};
  w.draw.Polyline(4, pts);
  ASSERT_EQ(w.count(Kind::kPolyline), 1u);
  EXPECT_EQ(w.drawn()[0].points.size(), 3u);
  EXPECT_EQ(w.drawn()[0].points[1], AcGePoint3d(2, 0, 0));
  EXPECT_EQ(asserts.count("isValid(pt)"), 1u);
  VLT_Point3d one[] = {{5, 5, 0}, {kInf, 0, 0}};
  w.draw.Polyline(2, one);
  EXPECT_EQ(w.count(Kind::kPolyline), 1u) << "a single valid point draws nothing";
}

TEST_F(DrawingTest, WorldShellsAreFilledAndOutlinedInColourOne) {
  World w;
  Box box;
  w.draw.setLineColor(3);
  const Adesk::UInt16 green = w.display.worldDraw().subEntityTraits().color();
  EXPECT_EQ(green, vlt_MapColorGlibAcad(3));
  w.draw.Shell(8, box.v, 30, box.faces);
  EXPECT_EQ(w.count(Kind::kPolygon), 6u);
  EXPECT_EQ(w.count(Kind::kPolyline), 6u);
  for (const auto& p : w.drawn()) {
    if (p.kind == Kind::kPolygon) {
      EXPECT_EQ(p.traits.colorIndex, green);
      EXPECT_EQ(p.traits.fillType, kAcGiFillAlways);
    } else {
      EXPECT_EQ(p.traits.colorIndex, vlt_MapColorGlibAcad(1));
      ASSERT_EQ(p.points.size(), 5u);
      EXPECT_EQ(p.points.front(), p.points.back()) << "each outline closed";
    }
  }
  EXPECT_EQ(w.display.worldDraw().subEntityTraits().color(), green) << "the colour set before";
  // An infinite vertex: nothing drawn, the fill type stays set.
  World bad;
  AssertRecorder asserts;
  bad.display.worldDraw().subEntityTraits().setFillType(kAcGiFillNever);
  box.v[1].y = kInf;
  bad.draw.Shell(8, box.v, 30, box.faces);
  EXPECT_TRUE(bad.drawn().empty());
  EXPECT_EQ(asserts.count("isValid(pt)"), 1u);
  EXPECT_EQ(bad.display.worldDraw().subEntityTraits().fillType(), kAcGiFillAlways);
}

TEST_F(DrawingTest, WorldColoursTextsAndFillColour) {
  World w;
  w.draw.setFillareaColor(3);
  const Adesk::UInt16 fill = w.display.worldDraw().subEntityTraits().color();
  w.draw.setLineColor(2);
  w.draw.setLineColor(3);
  EXPECT_EQ(w.display.worldDraw().subEntityTraits().color(), fill);
  w.draw.setTextColor(2);
  EXPECT_EQ(w.display.worldDraw().subEntityTraits().color(), vlt_MapColorGlibAcad(2));
  w.draw.setTextHeight(0.35f);
  w.draw.setTextDirection({0, 1, 0});
  w.draw.Text({1, 2, 0}, "F\xe4");  // a narrow text in the host's code page
  ASSERT_EQ(w.count(Kind::kText), 1u);
  const auto& text = w.drawn()[0];
  EXPECT_EQ(text.text(), L"F\u00e4");
  EXPECT_DOUBLE_EQ(text.height(), 0.35f);
  EXPECT_DOUBLE_EQ(text.widthFactor(), 0.8);
  float width = 1, height = 1;
  w.draw.inquireTextExtent("F", &width, &height);
  EXPECT_EQ(width, 0.0f);
  EXPECT_EQ(height, 0.0f);
}

// Faulty face lists are drawn up to their first fault, which is reported.
TEST_F(DrawingTest, FaceListsEndAtTheirFirstFault) {
  Box box;
  const struct {
    const char* name;
    std::vector<int> faces;
    std::size_t drawn;
    std::size_t reports;
  } cases[] = {
      {"count 0", {3, 0, 1, 2, 0, 1, 2, 3}, 1, 1},
      {"negative count", {-3, 0, 1, 2}, 0, 1},
      {"index beyond the vertices", {3, 0, 1, 2, 3, 0, 1, 8}, 1, 1},
      {"negative index", {3, 0, -1, 2}, 0, 1},
      {"face past the end", {3, 0, 1, 2, 4, 0, 1}, 1, 1},
      {"a face of 300 vertices (any size)", {}, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> faces = c.faces;
    if (faces.empty()) {
      faces.push_back(300);
      for (int k = 0; k < 300; ++k) faces.push_back(k % 8);
    }
    World w;
    AssertRecorder asserts;
    w.draw.Shell(8, box.v, static_cast<int>(faces.size()), faces.data());
    EXPECT_EQ(w.count(Kind::kPolygon), c.drawn);
    EXPECT_EQ(w.count(Kind::kPolyline), c.drawn);
    EXPECT_EQ(asserts.count(), c.reports);
  }
}

TEST_F(DrawingTest, TheCircleHasThirtySixChords) {
  World w;
  VLT_Point3d centre{0, 0, 0}, axis{0, 0, 2};
  w.draw.Circle(&centre, &axis);
  ASSERT_EQ(w.count(Kind::kPolyline), 1u);
  const auto& pts = w.drawn()[0].points;
  ASSERT_EQ(pts.size(), 37u);
  const double c10 = std::cos(M_PI / 18), s10 = std::sin(M_PI / 18);
  EXPECT_TRUE(pts[0].isEqualTo(AcGePoint3d(-2 * c10, 2 * s10, 0), AcGeTol(1e-5, 1e-5)));
  EXPECT_TRUE(pts[8].isEqualTo(AcGePoint3d(0, 2, 0), AcGeTol(1e-5, 1e-5)));
  EXPECT_TRUE(pts[36].isEqualTo(pts[0], AcGeTol(1e-5, 1e-5)));
}

TEST_F(DrawingTest, DeviceContextDrawsInItsColourTableAndTruncates) {
  CWnd window;
  CClientDC dc(&window);
  CVltZeichneDC draw(&dc);
  VLT_Point3d line[] = {{10.9f, 5, 0}, {-0.5f, 7.99f, 3}};
  draw.Polyline(2, line);
  draw.setLineColor(7);
  draw.Polyline(2, line);
  AssertRecorder asserts;
  draw.setLineColor(16);
  EXPECT_EQ(asserts.count(), 1u);
  draw.Polyline(2, line);
  draw.Polyline(0, line);
  const auto& r = window.paintRecords();
  ASSERT_EQ(r.size(), 3u) << "nothing without points";
  EXPECT_EQ(r[0].penColor, RGB(0, 0, 0)) << "a new back-end draws black";
  EXPECT_EQ(r[0].points[0].x, 10);
  EXPECT_EQ(r[0].points[1].x, 0);
  EXPECT_EQ(r[0].points[1].y, 7);
  EXPECT_EQ(r[1].penColor, RGB(255, 0, 255));
  EXPECT_EQ(r[2].penColor, RGB(255, 0, 255)) << "a number outside the table keeps the colour";

  window.paintRecords().clear();
  draw.setTextHeight(5.0f);
  draw.Text({3.7f, 4, 0}, "A");
  draw.setTextHeight(50.0f);
  draw.Text({3.7f, 4, 0}, "A");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].rect.left, 3);
  EXPECT_EQ(r[0].rect.right, 103);
  EXPECT_EQ(r[0].rect.bottom, 104);
  EXPECT_EQ(r[0].format, 0u);
  EXPECT_EQ(r[1].rect.right, r[0].rect.right) << "the same size whatever the height";

  window.paintRecords().clear();
  Box box;
  draw.Shell(8, box.v, 30, box.faces);
  std::size_t polygons = 0, lines = 0;
  for (const auto& p : r) {
    if (p.kind == PaintRecord::Polygon) {
      ++polygons;
      EXPECT_EQ(p.brushColor, RGB(0, 0, 255));
    }
    lines += p.kind == PaintRecord::Line ? 1 : 0;
  }
  EXPECT_EQ(polygons, 6u);
  EXPECT_EQ(lines, 24u) << "four edges of each face";
  float width = 1, height = 1;
  draw.inquireTextExtent("A", &width, &height);
  EXPECT_EQ(width + height, 0.0f);
}

struct Block {
  vlt::host::testing::TestDrawing drawing;
  CVltZeichneBlkRec draw{drawing.db().modelSpaceId()};
  template <class T>
  T* open(std::size_t i) {
    AcDbEntity* e = nullptr;
    EXPECT_EQ(acdbOpenObject(e, draw.getCreatedIds().at(i), AcDb::kForRead), Acad::eOk);
    T* typed = T::cast(e);
    EXPECT_NE(typed, nullptr);
    return typed;
  }
};

TEST_F(DrawingTest, BlockRecordPolylinesBecomeRegionsInThePlaneOfTheirPoints) {
  Block b;
  VLT_Point3d three[] = {{0, 0, 5}, {4, 0, 7}, {0, 3, 9}};
  b.draw.Polyline(3, three);
  // A closed outline of a tilted square (its first point again at the end).
  VLT_Point3d tilted[] = {{0, 0, 0}, {2, 0, 2}, {2, 2, 2}, {0, 2, 0}, {0, 0, 0}};
  b.draw.Polyline(5, tilted);
  VLT_Point3d straight[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  b.draw.Polyline(4, straight);
  ASSERT_EQ(b.draw.getCreatedIds().size(), 3u);

  AcDbRegion* flat = b.open<AcDbRegion>(0);
  ASSERT_NE(flat, nullptr);
  EXPECT_TRUE(flat->normal().isParallelTo(AcGeVector3d::kZAxis));
  EXPECT_NEAR(flat->elevation(), 0.0, 1e-12) << "fewer than four points lie in the world XY plane";
  double area = 0;
  flat->getArea(area);
  EXPECT_NEAR(area, 6.0, 1e-9) << "the triangle keeps its corners";
  flat->close();

  AcDbRegion* slope = b.open<AcDbRegion>(1);
  ASSERT_NE(slope, nullptr);
  EXPECT_TRUE(slope->normal().isParallelTo(AcGeVector3d(-1, 0, 1).normal()));
  slope->getArea(area);
  EXPECT_NEAR(area, 4.0 * std::sqrt(2.0), 1e-9);
  slope->close();

  AcDb3dPolyline* line = b.open<AcDb3dPolyline>(2);
  ASSERT_NE(line, nullptr) << "no region of collinear points: the polyline itself";
  EXPECT_TRUE(line->isClosed());
  line->close();
}

TEST_F(DrawingTest, BlockRecordShellsBecomeFacesOfThreeOrFourCorners) {
  Block b;
  VLT_Point3d v[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 2, 1}};
  int faces[] = {3, 0, 1, 2, -4, 0, 1, -2, 3, 5, 0, 1, 2, 3, 4, 2, 0, 1, 3, 2, 3, 4};
  b.draw.Shell(5, v, static_cast<int>(std::size(faces)), faces);
  ASSERT_EQ(b.draw.getCreatedIds().size(), 4u) << "the face of two vertices is skipped";
  const AcGePoint3d want[4][4] = {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}},
                                  {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                                  {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}},
                                  {{1, 1, 0}, {0, 1, 0}, {0, 2, 1}, {0, 2, 1}}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    AcDbFace* face = b.open<AcDbFace>(i);
    ASSERT_NE(face, nullptr);
    for (Adesk::UInt16 k = 0; k < 4; ++k) {
      AcGePoint3d p;
      face->getVertexAt(k, p);
      EXPECT_EQ(p, want[i][k]) << k;
    }
    EXPECT_EQ(face->invisibleEdges(), 0);
    face->close();
  }
  AssertRecorder asserts;
  int beyond[] = {3, 0, 1, 9, 3, 0, 1, 2};
  b.draw.Shell(5, v, 8, beyond);
  EXPECT_EQ(b.draw.getCreatedIds().size(), 4u);
  EXPECT_EQ(asserts.count(), 1u);
  b.draw.Text({0, 0, 0}, "ignored");
  b.draw.Fillarea(3, v);
  EXPECT_EQ(b.draw.getCreatedIds().size(), 4u);
  CVltZeichneBlkRec copy = b.draw;
  EXPECT_EQ(copy.getCreatedIds(), b.draw.getCreatedIds());
}

TEST_F(DrawingTest, ABlockRecordThatCannotBeOpenedTakesNothing) {
  CVltZeichneBlkRec draw{AcDbObjectId()};
  AssertRecorder asserts;
  VLT_Point3d three[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  draw.Polyline(3, three);
  EXPECT_TRUE(draw.getCreatedIds().empty());
}

}  // namespace
}  // namespace vlt::loads::test
