// The three region classes through every filing path of the host: drawing
// files in both formats (the DXF audited by ezdxf), copies, deep clones,
// wblock, undo and redo, and drawings read without the class.
#include "region_fixture.h"

#include "vltmodulekit/testing/roundtrip.h"

namespace {

using vlt::base::test::RegionTest;
using vlt::kit::testing::ObjectCase;

template <class T>
T* outline(T* region) {
  region->setRect(AcGePoint2d(1, 2), AcGePoint2d(11, 7), 0);
  region->setText(CString(L"Detail \u00df"));
  region->setTextHeight(0.5);
  region->setTextWidth(0.6);
  region->setTextPt(AcGePoint3d(8, 6, 0));
  // The label keeps its place when it is drawn (as for proxy graphics).
  region->setPtOffset();
  return region;
}

void expectSameRegion(const VLT_CRegion& want, const VLT_CRegion& got) {
  EXPECT_STREQ(got.getText().GetString(), want.getText().GetString());
  EXPECT_TRUE(got.getTextPt().isEqualTo(want.getTextPt()));
  EXPECT_DOUBLE_EQ(got.getTextHeight(), want.getTextHeight());
  EXPECT_DOUBLE_EQ(got.getTextWidth(), want.getTextWidth());
  EXPECT_EQ(got.isRectangle(), want.isRectangle());
  ASSERT_EQ(got.numVerts(), want.numVerts());
  for (unsigned i = 0; i < want.numVerts(); ++i) {
    AcGePoint2d a, b;
    want.getPointAt(i, a);
    got.getPointAt(i, b);
    EXPECT_TRUE(a.isEqualTo(b)) << "vertex " << i;
  }
}

TEST_F(RegionTest, RegionsGoThroughEveryFilingPath) {
  ObjectCase<VLT_CRegion> c;
  c.make = [] { return outline(new VLT_CRegion()); };
  c.expectEqual = expectSameRegion;
  c.change = [](VLT_CRegion& r) { r.setText(CString(L"changed")); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(RegionTest, SecondaryScalesGoThroughEveryFilingPath) {
  ObjectCase<VLT_CSecondaryScale> c;
  c.make = [] {
    auto* s = outline(new VLT_CSecondaryScale());
    s->setScaleFactor(25.0);
    return s;
  };
  c.expectEqual = [](const VLT_CSecondaryScale& want, const VLT_CSecondaryScale& got) {
    expectSameRegion(want, got);
    EXPECT_DOUBLE_EQ(got.getScaleFactor(), want.getScaleFactor());
  };
  c.change = [](VLT_CSecondaryScale& s) { s.setScaleFactor(50.0); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(RegionTest, MultipliedAreasGoThroughEveryFilingPath) {
  ObjectCase<VLT_CMultiplArea> c;
  c.make = [] {
    auto* m = outline(new VLT_CMultiplArea());
    m->setMultiplier(3);
    return m;
  };
  c.expectEqual = [](const VLT_CMultiplArea& want, const VLT_CMultiplArea& got) {
    expectSameRegion(want, got);
    EXPECT_EQ(got.getMultiplier(), want.getMultiplier());
  };
  c.change = [](VLT_CMultiplArea& m) { m.setMultiplier(4); };
  vlt::kit::testing::expectRoundTrips(c);
}

}  // namespace
