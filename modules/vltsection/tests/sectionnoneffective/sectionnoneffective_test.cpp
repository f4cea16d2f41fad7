// The non-effective part: its thickness from the record or the flag, its
// outline as band or rectangle, filled in shaded displays, its title in
// the section drawing, and its record in both formats.
#include "vltsection/sectionnoneffective.h"

#include <cstring>

#include "display/display.h"
#include "fixture.h"
#include "lineelementcheck.h"
#include "samplestore.h"
#include "sectioneditor.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"

namespace vlt::ck::test::sectionnoneffective_test {
namespace {

using vlt::display::Display;
using vlt::display::Kind;

// A part's record of `size` bytes: the name at byte 12, the thickness at
// byte 32 when it fits.
vlt::Blob partRecord(const char* name, float thickness, std::uint32_t size = 36) {
  // The float takes bytes 32 to 35, so 36 is the smallest size that holds it. At 35 the record has
  // a name but no thickness.
  vlt::Blob b = pointRecord(name, 0, size);
  if (size >= 36) std::memcpy(b.data() + 32, &thickness, sizeof thickness);
  return b;
}

using FakeEditor = FakeClassEditor<VLT_CKsectionNonEffective_2ARX>;

class NonEffectiveTest : public SectionTest {
 protected:
  // The extension pointers are class-wide while the editors live on each test's stack, so they
  // must be cleared before another test draws.
  void TearDown() override {
    VLT_CKsectionNonEffective::setProtExt(nullptr);
    VLT_CKDbxArxProtExt::setProtExt(nullptr);
  }
  static VLT_CKsectionNonEffective* part(const vlt::Blob& record, const AcGePoint3d& p, const AcGePoint3d& q,
                                         bool flag) {
    // The record arrives const and may belong to a table of cases, so the constructor gets a copy
    // of its own.
    vlt::Blob copy = record;
    // 2 and 5 are the construction stages of birth and death. The caller owns the new part until
    // it is handed to the database with add.
    return new VLT_CKsectionNonEffective(copy, p, q, 2, 5, flag);
  }
  // The polylines a world drawing of the part gives, in the regeneration type.
  std::vector<const vlt::display::Primitive*> outlines(AcDbObjectId id, int regen, Display& d) {
    // The type must be set before drawing, since the part chooses between outline and region by
    // it. The returned pointers lead into the scene of d, which is why the caller supplies the
    // display and must keep it alive.
    d.setRegenType(regen);
    d.draw(open<VLT_CKsectionNonEffective>(id).object());
    return ofKind(d, Kind::kPolyline);
  }
};

TEST_F(NonEffectiveTest, TheThicknessComesFromTheRecordOrTheFlag) {
  struct Case {
    vlt::Blob record;
    bool flag;
    double thickness;
    bool reported;
  };
  // Without a record the flag decides between 0.1 and 0. With a full record the flag has no
  // influence, so 0.25 comes out either way. A record that is present but too short gives 0 and a
  // report, and does not fall back on the flag's 0.1.
  const Case cases[] = {
      {vlt::Blob(), true, 0.1, false},
      {vlt::Blob(), false, 0.0, false},
      {partRecord("N1", 0.25f), false, 0.25, false},
      {partRecord("N1", 0.25f), true, 0.25, false},
      {partRecord("N1", 0.25f, 35), true, 0.0, true},  // too short for the thickness
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record.size());
    // The reports gather over the whole test, so each row starts from none. The count below is
    // exact and covers construction and one getThickness call.
    asserts.clear();
    std::unique_ptr<VLT_CKsectionNonEffective> n(part(c.record, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), c.flag));
    EXPECT_DOUBLE_EQ(n->getThickness(), c.thickness);
    EXPECT_EQ(asserts.count("m_ckBlob.size() >= sizeof(typeADB_SECT_NER)"), c.reported ? 1u : 0u);
    EXPECT_EQ(n->getBThickness(), c.flag);
    EXPECT_EQ(n->getSubElemIndex(), 0);
    EXPECT_EQ(n->getConstructionStageBirth(), 2);
    EXPECT_EQ(n->getConstructionStageDeath(), 5);
  }
}

TEST_F(NonEffectiveTest, TheOutlineIsTheBandOfTheThicknessOrTheRectangleOfTheEnds) {
  using P = AcGePoint3d;
  struct Case {
    vlt::Blob record;
    bool flag;
    P q;
    double unitFactor;
    std::vector<P> corners;
  };
  // A thickness above 0 gives a band, half of it on each side of the axis: 0.1 puts the corners at
  // -0.05 and 0.05, starting right of the direction from first to second end. A thickness of 0
  // takes the ends as opposite corners, so (0,0) and (4,3) span a 4 by 3 rectangle, and two ends
  // at the same height collapse it to a line. In the last row 0.3 / 10 = 0.03, hence 0.015 to each
  // side.
  const Case cases[] = {
      {vlt::Blob(), true, P(10, 0, 0), 0, {P(0, -0.05, 0), P(10, -0.05, 0), P(10, 0.05, 0), P(0, 0.05, 0)}},
      {vlt::Blob(), false, P(10, 0, 0), 0, {P(0, 0, 0), P(0, 0, 0), P(10, 0, 0), P(10, 0, 0)}},
      {partRecord("N1", 0.0f), false, P(4, 3, 0), 0, {P(0, 0, 0), P(0, 3, 0), P(4, 3, 0), P(4, 0, 0)}},
      {partRecord("N1", 0.3f), false, P(0, 10, 0), 10,
       {P(0.015, 0, 0), P(0.015, 10, 0), P(-0.015, 10, 0), P(-0.015, 0, 0)}},  // 0.3 over 10
  };
  FakeEditor editor;
  for (const Case& c : cases) {
    // A factor of 0 in the table marks a row that runs with no editor attached, where the
    // thickness is used unscaled.
    VLT_CKDbxArxProtExt::setProtExt(c.unitFactor != 0 ? &editor : nullptr);
    editor.unitFactor = c.unitFactor;
    std::unique_ptr<VLT_CKsectionNonEffective> n(part(c.record, P(0, 0, 0), c.q, c.flag));
    const std::vector<P> outline = n->outline();
    // Four corners and the first one again to close the line. The assertion stops the test here
    // because the loop indexes the points.
    ASSERT_EQ(outline.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) {
      // The thickness is stored as a float, so 0.3 is not exact and the corners need a tolerance.
      EXPECT_NEAR(outline[i].distanceTo(c.corners[i]), 0.0, 1e-6) << i;
    }
    EXPECT_EQ(outline[4], outline[0]);
  }
}

TEST_F(NonEffectiveTest, WorldDrawingGivesTheOutlineAndInShadedDisplaysTheRegion) {
  const AcDbObjectId band = add(part(vlt::Blob(), AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), true));
  // Neither record nor flag gives a thickness of 0, and both ends lie on y = 0, so this rectangle
  // has no area.
  const AcDbObjectId flat = add(part(vlt::Blob(), AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), false));
  FakeEditor editor;
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  {
    Display d(db);
    const auto lines = outlines(band, kAcGiStandardDisplay, d);
    ASSERT_EQ(lines.size(), 2u);  // the segment, then the outline
    EXPECT_EQ(lines[1]->points.size(), 5u);
  }
  EXPECT_EQ(editor.worldDraws, 1);
  {
    // Shaded: the region's four edges instead of the outline.
    Display d(db);
    const auto lines = outlines(band, kAcGiHideOrShadeCommand, d);
    EXPECT_EQ(lines.size(), 5u);
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i]->points.size(), 2u);
  }
  {
    // A rectangle without area makes no region: its outline.
    Display d(db);
    const auto lines = outlines(flat, kAcGiRenderCommand, d);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]->points.size(), 5u);
  }
}

TEST_F(NonEffectiveTest, TheTitleShowsWithSwitch206AndTheEditorIsToldAtOnce) {
  // The name fills all four packed bytes, its last one a blank. The title expected below is "NE1",
  // so drawing has to drop the trailing blank.
  const AcDbObjectId id = add(part(partRecord("NE1 ", 0.2f), AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), false));
  // 20 bytes reach past the name at 12 to 15 but not to the thickness at 32.
  const AcDbObjectId shortRecord =
      add(part(partRecord("NE2", 0.2f, 20), AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), false));
  FakeEditor editor;
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  settings();
  ASSERT_TRUE(vlt::doc::sample::changeVisSettings(*db, [](vlt::settings::Settings& s) {
    s.setSwitch(206, true);
    // Switch 210 is on too, and still no polygon may appear beside the title.
    s.setSwitch(210, true);
  }));
  {
    // No current main frame: the notice, no title.
    Display d(db);
    d.draw(open<VLT_CKsectionNonEffective>(id).object());
    EXPECT_TRUE(ofKind(d, Kind::kText).empty());
    // The editor is told even though no title could be drawn, so the notice must not depend on
    // finding a main frame.
    EXPECT_EQ(editor.viewportDraws, 1);
  }
  editor.current = add(frameSpanning40());
  {
    Display d(db);
    d.draw(open<VLT_CKsectionNonEffective>(id).object());
    const auto texts = ofKind(d, Kind::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text(), L"NE1");
    // The title sits at the middle of the axis from 0 to 10.
    EXPECT_EQ(texts[0]->center(), AcGePoint3d(5, 0, 0));
    EXPECT_DOUBLE_EQ(texts[0]->height(), 0.5);
    EXPECT_TRUE(ofKind(d, Kind::kPolygon).empty()) << "no direction arrow";
  }
  {
    // A record too short for the thickness is reported; its name still shows.
    asserts.clear();
    Display d(db);
    d.draw(open<VLT_CKsectionNonEffective>(shortRecord).object());
    // One drawing may ask for the thickness more than once, so only a lower bound is checked.
    EXPECT_GE(asserts.count("m_ckBlob.size() >= sizeof(typeADB_SECT_NER)"), 1u);
    EXPECT_EQ(ofKind(d, Kind::kText).size(), 1u);
  }
}

TEST_F(NonEffectiveTest, TheProxyGraphicsHoldTheOutlineAndTheTitle) {
  const AcDbObjectId id = add(part(partRecord("NE3", 0.2f), AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), false));
  FakeEditor editor;
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  settings();
  editor.current = add(frameSpanning40());
  ASSERT_TRUE(vlt::doc::sample::changeVisSettings(*db, [](vlt::settings::Settings& s) { s.setSwitch(206, true); }));
  Display d(db);
  // Saving for an older format draws once for the proxy, so outline and title must both come out
  // of this single call, which otherwise belong to the world and the viewport drawing.
  d.drawSaveAs(open<VLT_CKsectionNonEffective>(id).object(), AcDb::kR13Save);
  const auto lines = ofKind(d, Kind::kPolyline);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]->points.size(), 5u);
  const auto texts = ofKind(d, Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text(), L"NE3");
}

// Compares a part with its copy after filing. The flag is the one exception to equality: the copy
// must have it off whatever the source had.
void expectPartsEqual(const VLT_CKsectionNonEffective& want, const VLT_CKsectionNonEffective& got) {
  expectLineElementsEqual(want, got);
  EXPECT_FALSE(got.getBThickness()) << "the flag is not filed";
}

TEST_F(NonEffectiveTest, ItsRecordGoesThroughEveryFilingPathAndDropsTheFlag) {
  // Covers a part with no record at all and one with the smallest full record.
  for (std::uint32_t size : {0u, 36u}) {
    SCOPED_TRACE(size);
    vlt::kit::testing::ObjectCase<VLT_CKsectionNonEffective> c;
    c.make = [size] {
      auto* n = part(size != 0 ? partRecord("N7", 0.4f) : vlt::Blob(), AcGePoint3d(1, 2, 0), AcGePoint3d(6, 2, 0),
                     true);
      // The name, the index and the flag passed as true all differ from a new part's values, so a
      // field that gets lost on the way shows up.
      n->setExternalNameOfVertexI(1, L"E7");
      n->setSubElemIndex(3);
      return n;
    };
    c.expectEqual = expectPartsEqual;
    c.change = [](VLT_CKsectionNonEffective& n) { n.setConstructionStageDeath(9); };
    vlt::kit::testing::expectRoundTrips(c);
  }
}

TEST_F(NonEffectiveTest, ItsFieldsStandInOrderAndAWrongEndWordIsRefused) {
  VLT_CKsectionNonEffective fresh;
  const auto record = [&](Adesk::Int32 endWord) {
    return recordOf(db, [&](BinaryDwgFiler& out) {
      writeNewFrame(fresh, out);
      out.writeInt32(endWord);
    });
  };
  // Comparing the bytes with a frame written by hand fixes the layout: the part files nothing of
  // its own between the common fields and the end word.
  EXPECT_EQ(dwgOf(fresh)->data(), record(123456789)->data());
  VLT_CKsectionNonEffective read;
  // Set beforehand to show that reading switches the flag off, so an object that is read into
  // again does not keep an old one.
  read.setBThickness(true);
  EXPECT_EQ(read.dwgInFields(record(123456789).get()), Acad::eOk);
  EXPECT_FALSE(read.getBThickness());
  asserts.clear();
  EXPECT_EQ(read.dwgInFields(record(123456780).get()), Acad::eMakeMeProxy);
  EXPECT_EQ(asserts.count("word == expected"), 1u);
}

TEST_F(NonEffectiveTest, RecordsThatEndEarlyOrCountTooManyNamesFail) {
  std::unique_ptr<VLT_CKsectionNonEffective> source(
      part(partRecord("N8", 0.2f), AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0), false));
  source->setExternalNameOfVertexI(0, L"S8");
  auto whole = dwgOf(*source);
  const std::vector<std::uint8_t> bytes = whole->data();
  // Cuts the last 80 to 3 bytes in steps of 7, so the end falls inside different fields of the
  // tail. The record must be at least 80 bytes long, or the unsigned subtraction would wrap round.
  for (std::size_t cut = bytes.size() - 80; cut < bytes.size(); cut += 7) {
    std::vector<std::uint8_t> piece(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    // The references are passed on whole, so only the missing bytes can make the read fail.
    BinaryDwgFiler in(piece, whole->references(), AcDb::kFileFiler, db);
    VLT_CKsectionNonEffective n;
    EXPECT_NE(n.dwgInFields(&in), Acad::eOk) << cut;
  }
  VLT_CKsectionNonEffective fresh;
  auto tooMany = recordOf(db, [&](BinaryDwgFiler& out) {
    fresh.VLT_SegmentedCurve::dwgOutFields(&out);
    out.writeUInt32(0);
    for (int i = 0; i < 3; ++i) out.writeInt32(0);
    // Announces a million names while one follows. The reader must end with an error when the data
    // runs out, not accept the names it got.
    out.writeInt32(1000000);
    out.writeString(L"A");
    out.writeInt32(123456789);
  });
  VLT_CKsectionNonEffective n;
  EXPECT_NE(n.dwgInFields(tooMany.get()), Acad::eOk);
}

TEST_F(NonEffectiveTest, ARecordItCannotReadStaysAProxyWrittenBackUnchanged) {
  // A later layout: further fields where the end word stands.
  vlt::kit::testing::expectNewerRecordStaysAProxy(new VLT_CKsectionNonEffective(), [](AcDbObject& o, AcDbDwgFiler& out) {
    // The common fields are valid, so reading gets as far as the end word and meets the added
    // double there. The correct end word after it comes too late to count.
    writeNewFrame(static_cast<VLT_CKsectionNonEffective&>(o), out);
    out.writeDouble(0.5);
    out.writeInt32(123456789);
  });
}

}  // namespace
}  // namespace vlt::ck::test::sectionnoneffective_test
