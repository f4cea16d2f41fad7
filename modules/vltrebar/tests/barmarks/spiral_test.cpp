// Spiral data: windings, lengths, the drawn points, equality, the check and
// its part of the bar mark's record.
#include "barmarkfixture.h"

#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltbase/polygeom.h"
#include "vltrebar/spiraldata.h"

#include <cfloat>
#include <cmath>

namespace vlt::rebar::testing {
namespace {

// Checks the spiral's data on its own, without a bar mark around it. The fixture sets a maximum
// bar length that new records pick up, and oneSection builds the usual input, a spiral with just
// its middle section. From lengths and pitches the tests follow the data to the number of
// windings, then to the drawn points and the total length, and finally through both record
// formats. The expected values are worked out here from the geometry, so a change of the winding
// rule shows in several tests at once.
constexpr double kPi = 3.141592653589793;

class Spiral : public BarMarkTest {
 protected:
  void SetUp() override {
    BarMarkTest::SetUp();
    params().setMaxBarLength(14.0);
  }
  static VLT_CSpiralData oneSection(double length, double pitch) {
    VLT_CSpiralData data;
    // Index 1 is the middle section; sections left alone stay undefined and add no length.
    data.setDist(1, length);
    data.setPitch(1, pitch);
    return data;
  }
};

TEST_F(Spiral, ADefaultRecord) {
  VLT_CSpiralData data;
  // Even without any length the count is 1, not 0.
  EXPECT_EQ(data.getNrOfWindings(), 1);
  EXPECT_TRUE(data == VLT_CSpiralData());
  EXPECT_EQ(data.getMaxBarLen(), 14.0) << "from the drawing's parameters";
  EXPECT_EQ(data.getSumLength(), 0.0) << "an undefined middle section has no length";
  data.check();
  EXPECT_EQ(asserts.count(), 0);
}

TEST_F(Spiral, WindingsAndEquality) {
  VLT_CSpiralData data;
  data.setDist(0, 1.0);
  data.setPitch(0, 0.3);
  EXPECT_EQ(data.getNrOfWindings(), 4) << "ceil(1 / 0.3), the undefined middle adds nothing";
  VLT_CSpiralData other = data;
  other.setMaxBarLen(3.0);
  EXPECT_TRUE(data == other) << "the maximum bar length takes no part";
  // A difference of 1e-10 is within the tolerance of the comparison, one of 0.001 is not.
  other.setDist(0, 1.0 + 1e-10);
  EXPECT_TRUE(data == other);
  other.setDist(0, 1.001);
  EXPECT_FALSE(data == other);
  // A pitch far too small for any bar is capped, not counted in billions.
  VLT_CSpiralData tiny = oneSection(1000.0, 1e-9);
  EXPECT_EQ(tiny.getNrOfWindings(), static_cast<int>(VLT_CSpiralData::kMaxWindings));
  AcGePoint3dArray points;
  tiny.calcTotalSpiral(AcGePoint3d::kOrigin, 0.0, AcGeVector3d::kZAxis, 0.2, points, 1.0);
  // The drawn cases below have two points per winding plus two. With half a winding on top of the
  // cap that makes 2 * (kMaxWindings + 0.5) + 2, the bound used here.
  EXPECT_LE(points.length(), 2 * static_cast<int>(VLT_CSpiralData::kMaxWindings) + 3);
  EXPECT_GE(asserts.count(), 2);
}

TEST_F(Spiral, PointsAndLengthOfTheDrawnSpiral) {
  const struct {
    double length, pitch;
    int points;
    double windings;
  } cases[] = {{1.0, 0.4, 7, 2.5}, {1.0, 0.3, 9, 3.5}, {1.0, 0.45, 7, 2.5}};
  for (const auto& c : cases) {
    VLT_CSpiralData data = oneSection(c.length, c.pitch);
    AcGePoint3dArray points;
    const double total = data.calcTotalSpiral(AcGePoint3d::kOrigin, 0.0, AcGeVector3d::kZAxis, 0.2, points, 1.0);
    EXPECT_EQ(points.length(), c.points) << c.pitch;
    // The pitch is adapted so that the windings fill the length exactly: for 0.3 it is 1 / 3.5,
    // about 0.286.
    const double pitch = c.length / c.windings;
    // One winding unrolled is the hypotenuse over the circumference and the pitch, so 0.2 is taken
    // as a diameter.
    EXPECT_NEAR(total, c.windings * std::sqrt(std::pow(kPi * 0.2, 2) + pitch * pitch), 1e-12) << c.pitch;
  }
  // The half-winding point lies a quarter pitch after the last whole
  // winding on the opposite side, along the spiral's axis, also for a
  // tilted normal.
  const AcGeVector3d normal = AcGeVector3d(0, 1, 1).normal();
  VLT_CSpiralData data = oneSection(1.0, 0.4);
  AcGePoint3dArray points;
  data.calcTotalSpiral(AcGePoint3d::kOrigin, 0.0, normal, 0.2, points, 1.0);
  ASSERT_EQ(points.length(), 7);
  const AcGeVector3d x = vlt_GetArbitraryXAxis(normal);
  // The axis lies in the drawing plane, at right angles to both x and the normal. Rotating a copy
  // leaves x as it is for the next line.
  const AcGeVector3d axis = AcGeVector3d(x).rotateBy(kPi / 2.0, normal).normal();
  // Two whole windings and a quarter pitch give 2.25 * 0.4 = 0.9 along the axis.
  const AcGePoint3d half = AcGePoint3d::kOrigin + x * 0.2 + axis * (0.4 * 2.25);
  EXPECT_TRUE(points[5].isEqualTo(half)) << points[5].x << " " << points[5].y << " " << points[5].z;

  // Points already in the list stay in front; nothing to draw leaves the
  // centre point alone.
  AcGePoint3dArray kept;
  kept.append(AcGePoint3d(5, 5, 5));
  VLT_CSpiralData().calcTotalSpiral(AcGePoint3d::kOrigin, 0.0, AcGeVector3d::kZAxis, 0.2, kept, 1.0);
  ASSERT_EQ(kept.length(), 2);
  EXPECT_TRUE(kept[0].isEqualTo(AcGePoint3d(5, 5, 5)));
}

TEST_F(Spiral, TheCheckAndTheRecordInBothFormats) {
  VLT_CSpiralData data = oneSection(2.0, 0.1);
  // The setters take values that break the rules; it is the check that reports them.
  data.setDist(0, -1.0);
  data.setMaxBarLen(0.0);
  data.check();
  EXPECT_EQ(asserts.count("m_Dist[0] >= 0."), 1);
  EXPECT_EQ(asserts.count("m_MaxBarLen > 0."), 1);
  data.setDist(0, 0.5);
  data.setMaxBarLen(12.0);
  data.setShowSummaryDim(1);
  {
    vlt::host::BinaryDwgFiler filer;
    ASSERT_EQ(data.dwgOutFields(&filer), Acad::eOk);
    filer.rewind();
    VLT_CSpiralData back;
    ASSERT_EQ(back.dwgInFields(&filer, 114), Acad::eOk);
    EXPECT_TRUE(back == data);
    // Compared apart, because equality leaves the maximum bar length out.
    EXPECT_EQ(back.getMaxBarLen(), 12.0);
    EXPECT_TRUE(filer.atEnd());
  }
  {
    vlt::host::MemoryDxfFiler filer;
    ASSERT_EQ(data.dxfOutFields(&filer), Acad::eOk);
    // Eleven groups make up the DXF form, so a field added to the record changes this number.
    ASSERT_EQ(filer.items().size(), 11u);
    filer.rewindFiler();
    VLT_CSpiralData back;
    ASSERT_EQ(back.dxfInFields(&filer, 1200), Acad::eOk);
    EXPECT_TRUE(back == data);
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
