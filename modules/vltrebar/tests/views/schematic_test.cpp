// The schematic of a bar-mark view: its legs compressed to a ratio of at
// most four, and the inclined legs of B3 and cranked shapes read back.
#include "views/viewfixture.h"

#include "vlt_assert/recorder.h"
#include "vltrebar/bendingshapes.h"
#include "vltrebar/bmview.h"

#include <cmath>
#include <memory>

namespace vlt::rebar::testing {
namespace {

// Checks that legs of very unequal length are squeezed until the longest is four times the
// shortest, first on bare lists of lengths and then on whole views. The fixture files a view in
// the test drawing, gives it a bar mark whose shape decides how the legs are read, and runs
// makeSchematic on a separate copy of the vertices. Results are compared as plain coordinates, so
// a test also pins the vertex that stays in place. Geometry that cannot be compressed must come
// back unchanged.
class Schematic : public ViewTest {
 protected:
  // A view along the points with a bar mark of the shape.
  AcDbObjectId view(std::initializer_list<AcGePoint2d> points, VLT_CNBEnums::ShapeForm shape) {
    // The view has to be in the drawing before the mark is made, because addMark takes its id; it
    // is then opened again for writing to store the link to the mark.
    auto* v = withVertices(new VLT_CRcBMView(nullptr, VLT_CViewObject::kOrig_BM), points);
    const AcDbObjectId id = add(v);
    const AcDbObjectId mark = addMark({id}, L"1", shape, 10.0);
    Open<VLT_CRcBMView> open(id, AcDb::kForWrite);
    open->setBarMarkId(mark);
    return id;
  }
  // The view's schematic of a copy of its polyline.
  std::unique_ptr<AcDbPolyline> schematic(AcDbObjectId id) {
    Open<VLT_CRcBMView> v(id);
    auto poly = std::make_unique<AcDbPolyline>();
    for (unsigned int i = 0; i < v->numVerts(); ++i) {
      AcGePoint2d p;
      // Qualified so that the vertices come from the polyline base, whatever the view class
      // declares under that name.
      v->AcDbPolyline::getPointAt(i, p);
      poly->addVertexAt(i, p);
    }
    v->makeSchematic(*poly);
    return poly;
  }
  static void expectVertices(const AcDbPolyline& poly, std::initializer_list<AcGePoint2d> expected) {
    // A wrong count ends this helper before the loop could ask for a vertex the polyline lacks;
    // the calling test runs on.
    ASSERT_EQ(poly.numVerts(), expected.size());
    unsigned int i = 0;
    for (const AcGePoint2d& e : expected) {
      AcGePoint2d p;
      EXPECT_EQ(poly.getPointAt(i, p), Acad::eOk);
      EXPECT_NEAR(p.x, e.x, 1e-9) << "vertex " << i;
      EXPECT_NEAR(p.y, e.y, 1e-9) << "vertex " << i;
      // Starts at 1.0 so that a call that wrote nothing would not pass for a straight segment.
      double bulge = 1.0;
      EXPECT_EQ(poly.getBulgeAt(i, bulge), Acad::eOk);
      EXPECT_EQ(bulge, 0.0);
      ++i;
    }
  }
};

// Over the shortest leg the list reads 1, 2.5, 5. A value v becomes 1 + 3·sqrt((v - 1) / (5 - 1)),
// which puts the ends at 1 and 4 and the middle leg at 1 + 3·sqrt(1.5 / 4) = 2.837.
TEST(SchematicLegs, CompressedToARatioOfFourInOrder) {
  AcGeDoubleArray legs;
  legs.append(0.2);
  legs.append(0.5);
  legs.append(1.0);
  ASSERT_TRUE(compressSchematicLegs(legs));
  EXPECT_DOUBLE_EQ(legs[0], 1.0);
  EXPECT_NEAR(legs[1], 2.8371173, 1e-7);
  EXPECT_DOUBLE_EQ(legs[2], 4.0);
  AcGeDoubleArray same;
  same.append(0.1);
  same.append(0.25);
  same.append(0.5);
  ASSERT_TRUE(compressSchematicLegs(same));
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(same[i], legs[i], 1e-12) << "only the ratios count";
  // False means untouched: the lengths are not even rescaled to a shortest leg of 1.
  AcGeDoubleArray near;
  near.append(1.0);
  near.append(0.5);
  EXPECT_FALSE(compressSchematicLegs(near)) << "ratio 2";
  EXPECT_EQ(near[0], 1.0);
  EXPECT_EQ(near[1], 0.5);
}

// A zero leg gives no shortest length to divide by, so the list must keep its values and one
// assertion is raised. The count is read before the empty list is tried and covers the zero leg
// alone.
TEST(SchematicLegs, ALegOfNoLengthOrNoLegsLeaveTheList) {
  vlt::smartassert::testing::AssertRecorder recorder;
  AcGeDoubleArray legs;
  legs.append(0.0);
  legs.append(1.0);
  EXPECT_FALSE(compressSchematicLegs(legs));
  EXPECT_EQ(legs[0], 0.0);
  EXPECT_EQ(legs[1], 1.0);
  EXPECT_EQ(recorder.count(), 1u);
  AcGeDoubleArray none;
  EXPECT_FALSE(compressSchematicLegs(none));
}

// Legs of 1.0 and 0.2 stand 5 to 1 and become 4 and 1, measured outwards from the corner.
TEST_F(Schematic, A2WithALongLegBecomesFourToOne) {
  // Vertex 1 is the A2's point for scaling.
  const AcDbObjectId id = view({{0, 1.0}, {0, 0}, {0.2, 0}}, VLT_CNBEnums::kA2);
  expectVertices(*schematic(id), {{0, 4}, {0, 0}, {1, 0}});
}

// The corner (5, 2) holds its place instead of moving to the origin: the ends land at y = 2 + 4
// and x = 5 + 1.
TEST_F(Schematic, TheSchematicStartsAtThePointForScaling) {
  const AcDbObjectId id = view({{5, 3.0}, {5, 2}, {5.2, 2}}, VLT_CNBEnums::k11);
  expectVertices(*schematic(id), {{5, 6}, {5, 2}, {6, 2}});
}

// The A2 stands at 2 to 1 and the A1 has a single leg. The B1 reaches 10 to 1 and still stays, so
// there the shape decides and not the ratio.
TEST_F(Schematic, ShortRatiosAndOtherShapesStay) {
  const AcDbObjectId a2 = view({{0, 1.0}, {0, 0}, {0.5, 0}}, VLT_CNBEnums::kA2);
  expectVertices(*schematic(a2), {{0, 1}, {0, 0}, {0.5, 0}});
  const AcDbObjectId a1 = view({{0, 0}, {10, 0}}, VLT_CNBEnums::kA1);
  expectVertices(*schematic(a1), {{0, 0}, {10, 0}});
  const AcDbObjectId b1 = view({{0, 0}, {1, 0}, {1, 0.1}, {0, 0.1}, {0, 0.2}}, VLT_CNBEnums::kB1);
  expectVertices(*schematic(b1), {{0, 0}, {1, 0}, {1, 0.1}, {0, 0.1}, {0, 0.2}});
}

TEST_F(Schematic, ALegOfNoLengthLeavesTheView) {
  vlt::smartassert::testing::AssertRecorder recorder;
  // A C1 whose slope has neither run nor drop.
  const AcDbObjectId id = view({{0, 0}, {1.0, 0}, {1.0, 0}}, VLT_CNBEnums::kC1);
  expectVertices(*schematic(id), {{0, 0}, {1, 0}, {1, 0}});
  EXPECT_GE(recorder.count(), 1u);
}

TEST_F(Schematic, AViewOfOneVertexIsLeft) {
  vlt::smartassert::testing::AssertRecorder recorder;
  const AcDbObjectId id = view({{0, 1.0}}, VLT_CNBEnums::kA2);
  expectVertices(*schematic(id), {{0, 1}});
  EXPECT_EQ(recorder.count(), 1u);
}

TEST_F(Schematic, CrankFromItsRunAndDrop) {
  // C1: first leg 0.6, run 0.1, drop 0.3; list 4, 1, 1 + 3·sqrt(2/5).
  const AcDbObjectId id = view({{0, 0}, {0.6, 0}, {0.7, -0.3}}, VLT_CNBEnums::kC1);
  {
    // For a C1, index 2 is the run of the slope and 3 its drop, taken as positive although the
    // slope goes down. Other indices give 0, as does asking a C1 view through the C2 reader.
    Open<VLT_CRcBMView> v(id);
    EXPECT_NEAR(v->getLengthOfIndexC1(2), 0.1, 1e-12);
    EXPECT_NEAR(v->getLengthOfIndexC1(3), 0.3, 1e-12);
    EXPECT_EQ(v->getLengthOfIndexC1(4), 0.0);
    EXPECT_EQ(v->getLengthOfIndexC2(2), 0.0);
  }
  const double drop = 1.0 + 3.0 * std::sqrt(2.0 / 5.0);
  // Vertex 0 is the C1's point for scaling.
  expectVertices(*schematic(id), {{0, 0}, {4, 0}, {5, -drop}});
}

TEST_F(Schematic, IndexLengthsOfC2C3AndB3) {
  const AcDbObjectId c = view({{0, 0}, {2, 0}, {3, -4}, {5, -4}}, VLT_CNBEnums::kC2);
  {
    Open<VLT_CRcBMView> v(c);
    // The slope from (2, 0) to (3, -4) is numbered 3 and 4 in a C2 but 5 and 6 in a C3.
    EXPECT_NEAR(v->getLengthOfIndexC2(3), 1.0, 1e-12);
    EXPECT_NEAR(v->getLengthOfIndexC2(4), 4.0, 1e-12);
    EXPECT_NEAR(v->getLengthOfIndexC3(5), 1.0, 1e-12);
    EXPECT_NEAR(v->getLengthOfIndexC3(6), 4.0, 1e-12);
    EXPECT_EQ(v->getLengthOfIndexC3(4), 0.0);
  }
  // B3 with L0 2, L1 3 and L3 1.5 over a base of length 10.
  const AcDbObjectId b = view({{-2, 3}, {0, 0}, {10, 0}, {11.5, 3}}, VLT_CNBEnums::kB3);
  Open<VLT_CRcBMView> v(b);
  // Index 1 is the run of the first leg, 2 its height and 3 the run of the last leg; the base of
  // 10 has no index here, and the neighbours 0 and 4 give 0.
  EXPECT_NEAR(v->getLengthOfIndexB3(1), 2.0, 1e-12);
  EXPECT_NEAR(v->getLengthOfIndexB3(2), 3.0, 1e-12);
  EXPECT_NEAR(v->getLengthOfIndexB3(3), 1.5, 1e-12);
  EXPECT_EQ(v->getLengthOfIndexB3(0), 0.0);
  EXPECT_EQ(v->getLengthOfIndexB3(4), 0.0);
}

TEST_F(Schematic, C2AndC3TakeTheirStraightLegs) {
  // C2: 0.5, run 0.1, drop 0.2, 2.0 -> ratio 20.
  const AcDbObjectId c2 = view({{0, 0}, {0.5, 0}, {0.6, -0.2}, {2.6, -0.2}}, VLT_CNBEnums::k26);
  const std::unique_ptr<AcDbPolyline> s2 = schematic(c2);
  EXPECT_EQ(s2->numVerts(), 4u);
  AcGePoint2d last;
  s2->getPointAt(3, last);
  // Legs 0.5, 0.1, 0.2, 2.0 over 0.1: 5, 1, 2, 20; k = 19/3.
  auto squeeze = [](double v) { return 1.0 + 3.0 * std::sqrt((v - 1.0) / 19.0); };
  // x adds the first leg, 1 + 3·sqrt(4 / 19) = 2.376, the run of 1 and the last leg of 4, about
  // 7.376; y is the drop, about -1.688.
  EXPECT_NEAR(last.x, squeeze(5) + 1.0 + 4.0, 1e-9);
  EXPECT_NEAR(last.y, -squeeze(2), 1e-9);
  // C3 without its last straight leg cannot be built: it stays.
  vlt::smartassert::testing::AssertRecorder recorder;
  const AcDbObjectId c3 = view({{0, 0}, {0.5, 0}, {0.6, -0.2}, {2.6, -0.2}}, VLT_CNBEnums::kC3);
  expectVertices(*schematic(c3), {{0, 0}, {0.5, 0}, {0.6, -0.2}, {2.6, -0.2}});
  EXPECT_EQ(recorder.count(), 1u);
}

}  // namespace
}  // namespace vlt::rebar::testing
