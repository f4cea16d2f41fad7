// The section weld: its band (the record's thickness or 0.02), its label
// without a number and the arrow with a shaft, and its record.
#include "vltsection/sectionweld.h"

#include "bandcheck.h"
#include "display/display.h"
#include "fixture.h"
#include "lineelementcheck.h"
#include "samplestore.h"
#include "sectioneditor.h"
#include "versionedelement.h"
#include "vltmodulekit/testing/roundtrip.h"

namespace vlt::ck::test {
namespace {

using vlt::display::Display;
using vlt::display::Kind;
using P = AcGePoint3d;

// Each weld here is added to the fixture's database and then opened by id, so the drawing checks
// work on a stored object. Objects built directly, as in the first test, serve for the plain
// getters.
class WeldTest : public ClassTest<VLT_CKsectionWeld> {
 protected:
  // The local copy gives the constructor a modifiable blob while callers can still pass a
  // temporary such as bandRecord(...). The last three arguments are the birth stage 2, the death
  // stage 4 and the index 6.
  AcDbObjectId weld(const vlt::Blob& record, const P& p, const P& q) {
    vlt::Blob copy = record;
    return add(new VLT_CKsectionWeld(copy, p, q, 0.3, 2, 4, 6));
  }
};

TEST_F(WeldTest, TheConstructorSetsTheStagesTheIndexAndTheRecord) {
  vlt::Blob record = bandRecord("S1", 0, 0.01f);
  const VLT_CKsectionWeld w(record, P(0, 0, 0), P(0, 3, 0), 0.3, 2, 4, 6);
  ASSERT_EQ(w.getSegmentCount(), 1u);
  EXPECT_EQ(w.getConstructionStageBirth(), 2);
  EXPECT_EQ(w.getConstructionStageDeath(), 4);
  EXPECT_EQ(w.getSubElemIndex(), 6);
  EXPECT_EQ(w.getBlob().size(), 88u);
  EXPECT_EQ(w.getExternalNameCount(), 2u);
  CString title;
  w.getSectionWeldTitle(title);
  EXPECT_EQ(title, CString(L"S1"));
  // A weld without points has no segment, yet it counts two external names just like one built
  // from two points.
  const VLT_CKsectionWeld plain;
  EXPECT_EQ(plain.getSegmentCount(), 0u);
  EXPECT_EQ(plain.getExternalNameCount(), 2u);
}

TEST_F(WeldTest, TheBandHasTheRecordsThicknessOrTwoHundredthsAndFillsInShadedDisplays) {
  // n = d x z = (1,0,0): the side at +x first.
  const AcDbObjectId id = weld(bandRecord("S1", 0, 0.01f), P(0, 0, 0), P(0, 3, 0));
  // Half the thickness lies on each side of the axis: 0.01 gives x = 0.005 and x = -0.005. The
  // corners run up the +x side from start to end and back down the other.
  expectBand(open<VLT_CKsectionWeld>(id).object(), db, {P(0.005, 0, 0), P(0.005, 3, 0), P(-0.005, 3, 0), P(-0.005, 0, 0)});
  const AcDbObjectId bare = weld(vlt::Blob(), P(0, 0, 0), P(0, 3, 0));
  expectBand(open<VLT_CKsectionWeld>(bare).object(), db, {P(0.01, 0, 0), P(0.01, 3, 0), P(-0.01, 3, 0), P(-0.01, 0, 0)});
  // Emptied here so that the check below sees only what the 20-byte record reports. Its 0.5 is out
  // of reach, so the band falls back to 0.02, which is 0.01 on each side and not 0.25.
  asserts.clear();
  const AcDbObjectId cut = weld(bandRecord("S2", 0, 0.5f, 20), P(0, 0, 0), P(0, 3, 0));
  expectBand(open<VLT_CKsectionWeld>(cut).object(), db, {P(0.01, 0, 0), P(0.01, 3, 0), P(-0.01, 3, 0), P(-0.01, 0, 0)});
  EXPECT_FALSE(asserts.empty()) << "a record too short for the thickness";
  Display shaded(db);
  shaded.setRegenType(kAcGiHideOrShadeCommand);
  shaded.draw(open<VLT_CKsectionWeld>(id).object());
  EXPECT_EQ(ofKind(shaded, Kind::kPolyline).size(), 4u) << "the region's edges";
  // A unit factor of 2 halves the band: 0.01 / 2 = 0.005, so 0.0025 on each side. The editor is
  // installed only now, so its count of one leaves out the earlier draws.
  editor.unitFactor = 2;
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  expectBand(open<VLT_CKsectionWeld>(id).object(), db,
             {P(0.0025, 0, 0), P(0.0025, 3, 0), P(-0.0025, 3, 0), P(-0.0025, 0, 0)});
  EXPECT_EQ(editor.worldDraws, 1);
}

TEST_F(WeldTest, TheLabelIsTheNameAloneAndTheArrowHasAShaft) {
  // The record carries the number 3 and a name with trailing blanks, but the label must be "S1",
  // with neither blanks nor "(3)".
  const AcDbObjectId id = weld(bandRecord("S1  ", 3, 0.01f), P(0, 0, 0), P(0, 10, 0));
  settings();
  editor.current = add(frameSpanning40());
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  ASSERT_TRUE(vlt::doc::sample::changeVisSettings(*db, [](vlt::settings::Settings& s) {
    s.setSwitch(205, true);
    s.setSwitch(210, true);
  }));
  Display d(db);
  d.draw(open<VLT_CKsectionWeld>(id).object());
  const auto texts = ofKind(d, Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text(), L"S1");
  // The label is centred on the middle of the axis, y = 5 of 0 to 10.
  EXPECT_EQ(texts[0]->center(), P(0, 5, 0));
  EXPECT_FALSE(ofKind(d, Kind::kPolygon).empty());
  const auto lines = ofKind(d, Kind::kPolyline);
  // The weld's own line comes first and the shaft second, so the order matters to the index below.
  // The head is the polygon checked above.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]->points.front(), P(0, 2.5, 0));
  EXPECT_EQ(editor.viewportDraws, 1);
  Display proxy(db);
  proxy.drawSaveAs(open<VLT_CKsectionWeld>(id).object(), AcDb::kR13Save);
  EXPECT_EQ(ofKind(proxy, Kind::kText).size(), 1u);
  EXPECT_EQ(ofKind(proxy, Kind::kPolyline).size(), 2u);
  EXPECT_EQ(editor.viewportDraws, 1) << "no notices while saving";
}

TEST_F(WeldTest, ItsRecordGoesThroughEveryFilingPath) {
  for (std::uint32_t size : {0u, 88u}) {
    SCOPED_TRACE(size);
    vlt::kit::testing::ObjectCase<VLT_CKsectionWeld> c;
    c.make = [size] {
      vlt::Blob record = size != 0 ? bandRecord("W4", 0, 0.01f, size) : vlt::Blob();
      auto* w = new VLT_CKsectionWeld(record, P(1, 1, 0), P(1, 5, 0), 0.3, 1, 2, 3);
      // Vertices count from 0, so this names the second of the two ends.
      w->setExternalNameOfVertexI(1, L"E4");
      return w;
    };
    c.expectEqual = [](const VLT_CKsectionWeld& want, const VLT_CKsectionWeld& got) { expectLineElementsEqual(want, got); };
    // The new index must differ from the 3 given in make, or a changed weld could not be told from
    // an unchanged one.
    c.change = [](VLT_CKsectionWeld& w) { w.setSubElemIndex(8); };
    vlt::kit::testing::expectRoundTrips(c);
  }
  expectVersionedRecord<VLT_CKsectionWeld>(db, nullptr);
}

}  // namespace
}  // namespace vlt::ck::test
