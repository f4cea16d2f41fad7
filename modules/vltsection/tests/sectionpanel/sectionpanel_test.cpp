// The section panel: its constructors, the reversal of its record, its band
// in standard and shaded display, its label of name and number with the
// arrow, and its record with the variable-thickness text.
#include "vltsection/sectionpanel.h"

#include <cstring>

#include "bandcheck.h"
#include "db/dbpl.h"
#include "display/display.h"
#include "fixture.h"
#include "lineelementcheck.h"
#include "samplestore.h"
#include "sectioneditor.h"
#include "versionedelement.h"
#include "vltmodulekit/record.h"
#include "vltmodulekit/testing/roundtrip.h"

namespace vlt::ck::test {
namespace {

using vlt::display::Display;
using vlt::display::Kind;
using P = AcGePoint3d;

// Builds section panels from raw records, then reverses, draws and files them and compares the
// outcome with values worked out by hand. The record is handled as 4-byte words, which small
// helpers read back or patch before a panel is made from it. Panels to be drawn go into the
// fixture's database and are opened by id for a recording Display, after the switches and the
// editor have been set.
class PanelTest : public ClassTest<VLT_CKsectionPanel> {};

// Word indices count from 0, so word 2 is bytes 8 to 11, and the blob must hold at least 4 * word
// + 4 bytes. The copy avoids reading an integer from an unaligned address.
std::int32_t wordAt(const vlt::Blob& b, int word) {
  std::int32_t v = 0;
  std::memcpy(&v, b.data() + 4 * word, 4);
  return v;
}
float floatAt(const vlt::Blob& b, int word) {
  float v = 0;
  std::memcpy(&v, b.data() + 4 * word, 4);
  return v;
}
void setFloat(vlt::Blob& b, int word, float v) { std::memcpy(b.data() + 4 * word, &v, 4); }
void setWord(vlt::Blob& b, int word, std::int32_t v) { std::memcpy(b.data() + 4 * word, &v, 4); }

TEST_F(PanelTest, TheConstructorsSetTheSegmentsTheRecordAndTheStages) {
  const VLT_CKsectionPanel plain;
  EXPECT_EQ(plain.getSegmentCount(), 0u);
  EXPECT_EQ(plain.getExternalNameCount(), 2u);
  const VLT_CKsectionPanel placed(P(0, 0, 0), P(2, 0, 0), 0.3);
  ASSERT_EQ(placed.getSegmentCount(), 1u);
  EXPECT_EQ(placed.endPoint(), P(2, 0, 0));
  EXPECT_EQ(placed.getBlob().size(), 0u);
  const VLT_CKsectionPanel recorded(bandRecord("P1", 7, 0.2f), P(0, 0, 0), P(2, 0, 0), 0.3);
  EXPECT_EQ(recorded.getBlob().size(), 88u);
  EXPECT_EQ(recorded.getConstructionStageBirth(), 0);
  const VLT_CKsectionPanel staged(bandRecord("P1", 7, 0.2f), P(0, 0, 0), P(2, 0, 0), 0.3, 4, 6);
  EXPECT_EQ(staged.getConstructionStageBirth(), 4);
  EXPECT_EQ(staged.getConstructionStageDeath(), 6);
  EXPECT_EQ(staged.getSubElemIndex(), 0);
  // Filled beforehand so that the check shows the title being replaced by the record's name.
  CString title(L"kept");
  staged.getSectionPanelTitle(title);
  EXPECT_EQ(title, CString(L"P1"));
  auto* outline = new AcDbPolyline();
  outline->addVertexAt(0, AcGePoint2d(0, 0));
  outline->addVertexAt(1, AcGePoint2d(4, 0));
  outline->addVertexAt(2, AcGePoint2d(4, 3));
  const VLT_CKsectionPanel fromCurve(add(outline));
  EXPECT_EQ(fromCurve.getSegmentCount(), 2u);
  EXPECT_EQ(fromCurve.getBlob().size(), 0u);
}

// Turning the panel round means that data belonging to one end must change places in the record:
// words 9 and 10, words 19 and 20, and three pairs of flags in word 2. The number in word 1 and
// the thickness in word 8 belong to the whole panel and stay.
TEST_F(PanelTest, ReversingExchangesTheRecordsStartAndEndData) {
  struct Case {
    std::int32_t flags, reversed;
  };
  // Bits 2 and 4, 8 and 16, 256 and 512 trade places, while 1 and 32 stay. In the last case both
  // 256 and 512 are set and so look unchanged, and 786 becomes 780.
  for (const Case& c : {Case{2, 4}, Case{4, 2}, Case{6, 6}, Case{0, 0}, Case{8 + 512, 16 + 256}, Case{1 + 32, 1 + 32},
                        Case{2 + 16 + 256 + 512, 4 + 8 + 256 + 512}}) {
    SCOPED_TRACE(c.flags);
    vlt::Blob record = bandRecord("P1", 7, 0.2f);
    setWord(record, 2, c.flags);
    setFloat(record, 9, 1.5f);
    setFloat(record, 10, 2.5f);
    setFloat(record, 19, -3.0f);
    setFloat(record, 20, 4.0f);
    VLT_CKsectionPanel panel(record, P(0, 0, 0), P(2, 0, 0), 0.2);
    panel.reverse();
    EXPECT_EQ(panel.startPoint(), P(2, 0, 0));
    const vlt::Blob back = panel.getBlob();
    EXPECT_EQ(wordAt(back, 2), c.reversed);
    EXPECT_EQ(floatAt(back, 9), 2.5f);
    EXPECT_EQ(floatAt(back, 10), 1.5f);
    EXPECT_EQ(floatAt(back, 19), 4.0f);
    EXPECT_EQ(floatAt(back, 20), -3.0f);
    EXPECT_EQ(wordAt(back, 1), 7);
    EXPECT_EQ(floatAt(back, 8), 0.2f);
  }
  // Without a record nothing changes; a record shorter than a panel's is
  // reported and kept.
  VLT_CKsectionPanel empty(P(0, 0, 0), P(2, 0, 0), 0.2);
  empty.reverse();
  EXPECT_EQ(empty.getBlob().size(), 0u);
  // 60 bytes are 15 words, so words 19 and 20 lie beyond the end. Flag 2 is set because a reversal
  // given up halfway could already have turned it into 4; the whole blob must come back as it was.
  vlt::Blob shortRecord = bandRecord("P2", 1, 0.2f, 60);
  setWord(shortRecord, 2, 2);
  VLT_CKsectionPanel cut(shortRecord, P(0, 0, 0), P(2, 0, 0), 0.2);
  asserts.clear();
  cut.reverse();
  EXPECT_FALSE(asserts.empty());
  EXPECT_TRUE(cut.getBlob() == shortRecord);
}

// The record's thickness of 0.2 decides, not the 0.3 given to the constructor, so the long sides
// lie 0.1 to either side of the axis.
TEST_F(PanelTest, TheBandHasTheRecordsThicknessOrTheDefaultAndFillsInShadedDisplays) {
  const AcDbObjectId id = add(new VLT_CKsectionPanel(bandRecord("P1", 7, 0.2f), P(0, 0, 0), P(2, 0, 0), 0.3));
  // The side at +n first, n = d x z = (0,-1,0).
  expectBand(open<VLT_CKsectionPanel>(id).object(), db, {P(0, -0.1, 0), P(2, -0.1, 0), P(2, 0.1, 0), P(0, 0.1, 0)});
  for (int regen : {kAcGiHideOrShadeCommand, kAcGiRenderCommand}) {
    Display d(db);
    d.setRegenType(regen);
    d.draw(open<VLT_CKsectionPanel>(id).object());
    EXPECT_EQ(ofKind(d, Kind::kPolyline).size(), 4u) << "the region's edges";
  }
  struct Case {
    vlt::Blob record;
    double width;
    bool reported;
  };
  // The thickness is word 8, bytes 32 to 35. Without a record the default of 0.005 applies
  // silently; a record of 30 bytes ends before that word, so the default applies with a report.
  // The long sides then lie 0.0025 from the axis.
  const Case cases[] = {{vlt::Blob(), 0.005, false}, {bandRecord("P3", 1, 0.2f, 30), 0.005, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record.size());
    asserts.clear();
    const AcDbObjectId other = add(new VLT_CKsectionPanel(c.record, P(0, 0, 0), P(2, 0, 0), 0.3));
    const double h = c.width / 2;
    expectBand(open<VLT_CKsectionPanel>(other).object(), db, {P(0, -h, 0), P(2, -h, 0), P(2, h, 0), P(0, h, 0)});
    EXPECT_EQ(!asserts.empty(), c.reported);
  }
  // The editor's unit factor divides the thickness; it is told twice.
  editor.unitFactor = 4;
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  expectBand(open<VLT_CKsectionPanel>(id).object(), db,
             {P(0, -0.025, 0), P(2, -0.025, 0), P(2, 0.025, 0), P(0, 0.025, 0)});
  EXPECT_EQ(editor.worldDraws, 2);
}

// The name is padded with blanks in the record, and the label must drop them: the padded P1 and
// the number 7 give P1 (7).
TEST_F(PanelTest, TheLabelIsTheNameAndTheNumberAndTheArrowHasAShaft) {
  const AcDbObjectId id = add(new VLT_CKsectionPanel(bandRecord("P1  ", 7, 0.2f), P(0, 0, 0), P(10, 0, 0), 0.2));
  settings();
  editor.current = add(frameSpanning40());
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  // Draws into a new display for each pair of switches, so no primitive is carried over. The
  // switches themselves stay set in the database afterwards.
  const auto drawn = [&](bool labels, bool arrows) {
    EXPECT_TRUE(vlt::doc::sample::changeVisSettings(*db, [&](vlt::settings::Settings& s) {
      s.setSwitch(204, labels);
      s.setSwitch(210, arrows);
    }));
    auto d = std::make_unique<Display>(db);
    d->draw(open<VLT_CKsectionPanel>(id).object());
    return d;
  };
  {
    auto d = drawn(true, false);
    const auto texts = ofKind(*d, Kind::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text(), L"P1 (7)");
    EXPECT_EQ(texts[0]->center(), P(5, 0, 0));
    EXPECT_DOUBLE_EQ(texts[0]->height(), 0.5);
    EXPECT_TRUE(ofKind(*d, Kind::kPolygon).empty());
  }
  {
    auto d = drawn(false, true);
    EXPECT_TRUE(ofKind(*d, Kind::kText).empty());
    EXPECT_FALSE(ofKind(*d, Kind::kPolygon).empty());
    // The band and the shaft from halfway to the middle.
    const auto lines = ofKind(*d, Kind::kPolyline);
    // The band is drawn first, so the shaft is the second polyline. The panel is 10 long, which
    // puts its middle at 5 and half the way there at 2.5.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]->points.front(), P(2.5, 0, 0));
    EXPECT_EQ(lines[1]->points.back(), P(5, 0, 0));
  }
  EXPECT_GE(editor.viewportDraws, 2);
  // The proxy graphics hold the band, the label and the arrow.
  Display d(db);
  // The switches still stand as the last call of drawn left them, labels off and arrows on. That
  // is why no text is expected here but two polylines, and why this part depends on its place
  // after the two blocks.
  d.drawSaveAs(open<VLT_CKsectionPanel>(id).object(), AcDb::kR13Save);
  EXPECT_EQ(ofKind(d, Kind::kText).size(), 0u) << "switch 204 is off now";
  EXPECT_EQ(ofKind(d, Kind::kPolyline).size(), 2u);
}

// Gives a panel with stages 3 and 5 and index 11, all different, so that fields filed in the wrong
// order show up. Size 0 means no record. The caller owns the panel.
VLT_CKsectionPanel* filledPanel(std::uint32_t size, const wchar_t* variable) {
  auto* p = new VLT_CKsectionPanel(size != 0 ? bandRecord("P9", 9, 0.1f, size) : vlt::Blob(), P(1, 2, 0), P(6, 2, 0),
                                   0.1, 3, 5);
  p->setSubElemIndex(11);
  p->setExternalNameOfVertexI(0, L"S9");
  p->setVariableThickness(variable);
  return p;
}

// The empty text is filed as well as a formula, because the text ends the record and must be read
// back even without characters.
TEST_F(PanelTest, ItsRecordGoesThroughEveryFilingPathWithTheVariableThickness) {
  for (const wchar_t* variable : {L"", L"t(x) = 0.1 + 0.01 x"}) {
    SCOPED_TRACE(vlt::host::wideToUtf8(variable));
    vlt::kit::testing::ObjectCase<VLT_CKsectionPanel> c;
    c.make = [variable] { return filledPanel(88, variable); };
    c.expectEqual = [](const VLT_CKsectionPanel& want, const VLT_CKsectionPanel& got) {
      expectLineElementsEqual(want, got);
      CString a, b;
      want.getVariableThickness(a);
      got.getVariableThickness(b);
      EXPECT_EQ(b, a);
    };
    c.change = [](VLT_CKsectionPanel& p) { p.setVariableThickness(L"changed"); };
    vlt::kit::testing::expectRoundTrips(c);
  }
}

TEST_F(PanelTest, ItsRecordHasItsVersionFirstAndTheTextLast) {
  expectVersionedRecord<VLT_CKsectionPanel>(db, [](AcDbDwgFiler& out) { out.writeString(L""); });
  std::unique_ptr<VLT_CKsectionPanel> p(filledPanel(88, L"v"));
  std::wstring lines;
  for (const auto& f : vlt::kit::recordOf<VLT_CKsectionPanel>().list(*p)) lines += f.name + L": " + f.value + L"\n";
  for (const wchar_t* wanted : {L"record: 88 bytes", L"sub-element index: 11",
                                L"construction stage of birth: 3", L"vertex names: 2 items", L"variable thickness: v"}) {
    EXPECT_NE(lines.find(wanted), std::wstring::npos) << vlt::host::wideToUtf8(wanted) << "\n"
                                                      << vlt::host::wideToUtf8(lines);
  }
}

}  // namespace
}  // namespace vlt::ck::test
