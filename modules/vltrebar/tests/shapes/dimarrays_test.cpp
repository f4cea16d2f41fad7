// The dimension values of the bending shapes: every member on the vertices
// of a view as a table, the signs of B3's end legs, vertices a member does
// not read or cannot read, and the members that take the bar mark's legs.
#include "barmarkfixture.h"

#include "vltrebar/shapes.h"

#include <vector>

namespace vlt::rebar::testing::dimarrays_test {
namespace {

constexpr double kPi = 3.141592653589793;

using DimArray = int (*)(AcArray<double>&, const AcDbPolyline&, double);

// Expects an empty polyline, since the indices count up from 0. No bulge is passed, so the
// segments are straight.
void fill(AcDbPolyline& poly, const std::vector<AcGePoint2d>& points) {
  for (unsigned i = 0; i < points.size(); ++i) poly.addVertexAt(i, points[i]);
}

void expectValues(const AcArray<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.length(), static_cast<int>(want.size()));
  for (int i = 0; i < got.length(); ++i) EXPECT_NEAR(got[i], want[static_cast<std::size_t>(i)], 1e-9) << "value " << i;
}

// The bar mark fixture is needed for the last test, which stores views and marks in a drawing. The
// others work on polylines in memory.
class DimArrays : public BarMarkTest {};

TEST_F(DimArrays, EachShapesValuesFromTheVerticesOfItsView) {
  // A bar with two sloping legs, each 2 across and 2 in height, so sqrt(8) long. The C members
  // give such a leg as its two parts, while 15, 26 and 46 give its length.
  const std::vector<AcGePoint2d> crank = {{0, 0}, {4, 0}, {6, -2}, {10, -2}, {12, 0}, {15, 0}};
  const struct {
    const char* what;
    DimArray member;
    std::vector<AcGePoint2d> points;
    double scale;
    std::vector<double> values;
  } cases[] = {
      {"B1", calcDimArrayB1, {{0, 0}, {4, 0}, {4, 3}, {0, 3}}, 1.0, {4, 3}},
      {"B2", calcDimArrayB2, {{0, 0}, {4, 0}, {4, 3}}, 2.0, {2, 1.5}},
      {"B3", calcDimArrayB3, {{-1, 2}, {0, 0}, {4, 0}, {7, 2}}, 1.0, {1, 2, 4, 3}},
      {"B3 leaning back", calcDimArrayB3, {{1, 2}, {0, 0}, {4, 0}, {3, 2}}, 1.0, {-1, 2, 4, -1}},
      {"B3 upright", calcDimArrayB3, {{0, 2}, {0, 0}, {4, 0}, {4, 2}}, 1.0, {0, 2, 4, 0}},
      {"B4", calcDimArrayB4, {{0, 0}, {4, 0}, {4, 3}, {1, 3}}, 1.0, {4, 3, 3}},
      {"C1", calcDimArrayC1, crank, 1.0, {4, 2, 2}},
      {"C2", calcDimArrayC2, crank, 1.0, {4, 2, 2, 4}},
      {"C3", calcDimArrayC3, crank, 2.0, {2, 1, 1, 2, 1.5}},
      {"15", calcDimArray15, crank, 1.0, {std::sqrt(8.0), 4, 2}},
      {"26", calcDimArray26, crank, 1.0, {4, std::sqrt(8.0), 4, 2}},
      {"46", calcDimArray46, crank, 1.0, {4, std::sqrt(8.0), 4, 2, 3}},
      {"D2 (vertex 0 is not read)", calcDimArrayD2, {{99, 99}, {0, 0}, {1, 1}, {5, 1}, {6, 0}, {8, 0}}, 1.0,
       {4, std::sqrt(2.0), 2}},
      {"25", calcDimArray25, {{-3, 4}, {0, 0}, {10, 0}, {13, 2}}, 1.0, {5, 10, std::sqrt(13.0), 4, 2}},
      {"33", calcDimArray33, {{0, 0}, {0, 2}, {4, 2}, {4, 0}}, 1.0, {4, 4, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbPolyline poly;
    fill(poly, c.points);
    // Filled beforehand with more entries than a row expects, so a member that appended, or left
    // old entries standing, would fail the length check.
    AcArray<double> values{7.0, 7.0, 7.0, 7.0, 7.0, 7.0, 7.0};
    EXPECT_EQ(c.member(values, poly, c.scale), static_cast<int>(c.values.size()));
    expectValues(values, c.values);
  }
  // B3 standing upright at its first leg: the foot is the vertex and the
  // sign is negative.
  AcDbPolyline upright;
  fill(upright, {{0, 2}, {0, 0}, {4, 0}, {4, 2}});
  AcArray<double> values;
  calcDimArrayB3(values, upright, 1.0);
  // Negative zero equals zero, so the table's comparison passes with either sign. Only signbit
  // tells them apart.
  EXPECT_TRUE(std::signbit(values[0]));
}

// B4 reads four vertices and two exist. The missing ones count as (0, 0), so the legs are 5 from
// (3, 4) to (6, 8), 10 from there to the origin, and 0.
TEST_F(DimArrays, VerticesThatCannotBeReadCountAsTheOrigin) {
  AcDbPolyline poly;
  fill(poly, {{3, 4}, {6, 8}});
  AcArray<double> values;
  EXPECT_EQ(calcDimArrayB4(values, poly, 1.0), 3);
  expectValues(values, {5, 10, 0});
}

TEST_F(DimArrays, TheBarMarksLegsForD3AndTheBentShapes) {
  const AcDbObjectId viewId = addView(VLT_CViewObject::kOrig_BM, {{0, 0}, {1, 0}, {3, 0}, {3, 1}});
  {
    Open<VLT_CRcBMView> view(viewId, AcDb::kForWrite);
    // The segment from (1, 0) to (3, 0) has a chord of 2, so its half circle has radius 1.
    view->setBulgeAt(1, 1.0);  // a half circle of length pi
  }
  const struct {
    VLT_CNBEnums::ShapeForm form;
    std::vector<double> values;
  } cases[] = {{VLT_CNBEnums::k12a, {3, kPi, 3}}, {VLT_CNBEnums::k13, {2, kPi, 2}}, {VLT_CNBEnums::kD3, {1, kPi, 1}}};
  int label = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    // Each round adds a mark with its own label and points the same view at it. After the loop the
    // view therefore belongs to the D3 mark.
    const AcDbObjectId markId = addMark({viewId}, CString(std::to_wstring(label++).c_str()), c.form);
    {
      // The block ends the write access before the mark is opened and reads its view.
      Open<VLT_CRcBMView> view(viewId, AcDb::kForWrite);
      view->setBarMarkId(markId);
    }
    Open<VLT_CBarMark> mark(markId);
    AcArray<double> values;
    EXPECT_EQ(mark->calcDimArray(values), 3);
    expectValues(values, c.values);
  }
  {
    Open<VLT_CRcBMView> view(viewId, AcDb::kForWrite);
    view->setNmCorrect(2.0);
  }
  Open<VLT_CRcBMView> view(viewId);
  AcArray<double> values;
  EXPECT_EQ(calcDimArray12a(values, view.ptr), 3);
  SCOPED_TRACE("over the view's correction, of a bar mark not of shape 12");
  // Half of {2, pi, 2}, not of the {3, pi, 3} the 12a mark gave, because the view still belongs to
  // the D3 mark.
  expectValues(values, {1, kPi / 2, 1});
}

}  // namespace
}  // namespace vlt::rebar::testing::dimarrays_test
