// The dimension vertices of bent shapes and the correction of old stirrup
// dimensions.
#include "barmarkfixture.h"

#include "vltrebar/stirrupdims.h"

namespace vlt::rebar::testing {
namespace {

using StirrupDims = BarMarkTest;

// Covers two free functions for stirrup dimensions: one picks the vertices a dimension runs
// between and whether it is rotated, the other repairs stored dimension positions. Both change
// their arguments in place, so the tests fill these beforehand to tell untouched values from
// written ones.
TEST_F(StirrupDims, DimensionVerticesPerShape) {
  const struct {
    int form, kind, first, second;
    bool rotate;
  } cases[] = {{0, 1, 1, 2, false}, {1, 0, 2, 2, false}, {2, 5, 4, 1, false}, {2, 3, 3, 1, false},
               {13, 0, 1, 1, true}, {13, 2, 4, 4, false}, {16, 2, 2, 2, true}, {8, 3, 3, 3, false},
               {35, 8, 4, 2, false}, {7, 9, 3, 3, false}};
  for (const auto& c : cases) {
    // Both indices start as the kind, so a shape without a rule of its own returns them unchanged,
    // as form 8 with kind 3 does.
    int first = c.kind;
    int second = c.kind;
    bool rotate = false;
    setIndexRotate(static_cast<VLT_CNBEnums::ShapeForm>(c.form), c.kind, first, second, rotate);
    EXPECT_EQ(first, c.first) << c.form << " " << c.kind;
    EXPECT_EQ(second, c.second) << c.form << " " << c.kind;
    EXPECT_EQ(rotate, c.rotate) << c.form << " " << c.kind;
  }
}

TEST_F(StirrupDims, OldDimensionsAreTurnedIntoTheirLegsOrSetFixed) {
  AcDbPolyline leg;
  leg.addVertexAt(0, AcGePoint2d(0, 0));
  leg.addVertexAt(1, AcGePoint2d(0, 10));
  std::vector<VLT_CDimValues> dims(2);
  // The leg (0, 10) turned by a quarter to the left and halved gives (-5, 0, 0).
  vltCorrOldDim(&leg, 1.0, VLT_CNBEnums::kD1, dims);
  EXPECT_TRUE(dims[0].m_PosLegDim.isEqualTo(AcGeVector3d(-5, 0, 0)));
  EXPECT_TRUE(dims[1].m_PosLegDim.isZeroLength()) << "beyond the last leg: untouched";

  std::vector<VLT_CDimValues> b3(4);
  // A value that can't come from the correction, to show that the entry is overwritten.
  b3[0].m_PosLegDim.set(7, 7, 7);
  vltCorrOldDim(&leg, 3.0, VLT_CNBEnums::kB3, b3);
  // Neither the leg's length of 10 nor the factor 3 shows in the result: these offsets are fixed.
  EXPECT_TRUE(b3[0].m_PosLegDim.isEqualTo(AcGeVector3d(0, -0.1225, 0)));
  EXPECT_TRUE(b3[1].m_PosLegDim.isEqualTo(AcGeVector3d(0, 0.1225, 0)));
  EXPECT_EQ(asserts.count(), 0);
  // A list shorter than the stirrup's is filled as far as it goes and
  // reported.
  std::vector<VLT_CDimValues> shortList(2);
  vltCorrOldDim(&leg, 1.0, VLT_CNBEnums::kC3, shortList);
  EXPECT_TRUE(shortList[1].m_PosLegDim.isEqualTo(AcGeVector3d(0, -0.1225, 0)));
  EXPECT_EQ(asserts.count(), 1);

  AcDbPolyline point;
  // A single vertex makes no segment.
  point.addVertexAt(0, AcGePoint2d(1, 1));
  std::vector<VLT_CDimValues> kept(1);
  kept[0].m_PosLegDim.set(1, 2, 3);
  vltCorrOldDim(&point, 1.0, VLT_CNBEnums::kD1, kept);
  EXPECT_TRUE(kept[0].m_PosLegDim.isEqualTo(AcGeVector3d(1, 2, 3))) << "no leg: untouched";
}

}  // namespace
}  // namespace vlt::rebar::testing
