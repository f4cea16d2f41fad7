// The point reinforcement: its title, its drawing with and without the
// analysis system "DIZID", switch 207 and a current main frame, its grips
// with and without the editor application, and its record in both forms.
#include "vltsection/pointreinforcement.h"

#include <cstring>

#include "db/dbmain.h"
#include "display/display.h"
#include "fixture.h"
#include "samplestore.h"
#include "sectioneditor.h"
#include "vltdocument/movedelements.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltsection/mainframe.h"

namespace vlt::ck::test::pointreinforcement_test {
namespace {

using vlt::display::Display;
using vlt::display::Kind;

// A bar record of `size` bytes whose name word holds `name`.
vlt::Blob barRecord(const char* name, std::uint32_t size = 60) { return pointRecord(name, 0, size); }

using FakeEditor = FakeClassEditor<VLT_CKpointReinforcement_2ARX>;

// Shared base for the point reinforcement tests. Its helpers add objects to the fixture's database
// and hand back ids, so a test reopens an object by id for each step instead of keeping a pointer
// to it.
class PointReinforcementTest : public SectionTest {
 protected:
  void TearDown() override {
    // The extension pointers are static and the fake editors are locals of the test bodies. Both
    // are reset here, since a pointer left set would outlive its editor and be used by the next
    // test.
    VLT_CKpointReinforcement::setProtExt(nullptr);
    VLT_CKDbxArxProtExt::setProtExt(nullptr);
  }
  // A main frame whose extreme points lie 40 apart (scale 2).
  AcDbObjectId frame() { return add(frameSpanning40()); }
  // Places the record at (2, 3, 0) with construction stages 1 to 4 and sub-element index 7. The
  // drawing and grip tests below expect their shapes at exactly that point.
  AcDbObjectId bar(const vlt::Blob& record) {
    return add(new VLT_CKpointReinforcement(record, AcGePoint3d(2, 3, 0), 1, 4, 7));
  }
};

TEST_F(PointReinforcementTest, ConstructorsSetThePositionTheStagesAndTheIndex) {
  const VLT_CKpointReinforcement plain;
  EXPECT_EQ(plain.getBlob().size(), 0u);
  EXPECT_EQ(plain.getSubElemIndex(), 0);
  EXPECT_EQ(plain.getConstructionStageBirth(), 0);
  EXPECT_EQ(plain.getConstructionStageDeath(), 0);
  // The two constructors order their numbers differently. Without a record the index comes first,
  // so 5, 2, 3 means index 5, birth 2 and death 3.
  const VLT_CKpointReinforcement placed(AcGePoint3d(1, 2, 0), 5, 2, 3);
  EXPECT_EQ(placed.position(), AcGePoint3d(1, 2, 0));
  EXPECT_EQ(placed.getSubElemIndex(), 5);
  EXPECT_EQ(placed.getConstructionStageBirth(), 2);
  EXPECT_EQ(placed.getConstructionStageDeath(), 3);
  // With a record the index comes last: 6, 8, 9 means birth 6, death 8 and index 9. Swapping the
  // two orders would still compile, as the arguments are plain numbers.
  const VLT_CKpointReinforcement recorded(barRecord("R1"), AcGePoint3d(4, 5, 0), 6, 8, 9);
  EXPECT_EQ(recorded.getBlob().size(), 60u);
  EXPECT_EQ(recorded.getSubElemIndex(), 9);
  EXPECT_EQ(recorded.getConstructionStageBirth(), 6);
  EXPECT_EQ(recorded.getConstructionStageDeath(), 8);
}

// The title is cut at its trailing blanks, so "R1  " reads as "R1". An empty record is a normal
// state and stays silent, while a record of 15 bytes is reported through an assertion; both leave
// the caller's string as it was.
TEST_F(PointReinforcementTest, TheTitleIsTheRecordsNameAndAShortOrEmptyRecordLeavesItUnchanged) {
  struct Case {
    vlt::Blob record;
    const wchar_t* title;
    bool reported;
  };
  const Case cases[] = {
      {barRecord("R1  "), L"R1", false},
      {barRecord("ABCD", 16), L"ABCD", false},  // no more than the name: no copy beyond it
      {barRecord("X", 200), L"X", false},
      {vlt::Blob(), L"kept", false},
      {vlt::Blob(15), L"kept", true},  // too short to hold the name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record.size());
    // Assertion reports pile up in the fixture, so they are dropped before each row. Otherwise the
    // report of one row would count for the next.
    asserts.clear();
    const VLT_CKpointReinforcement p(c.record, AcGePoint3d::kOrigin, 0, 0, 0);
    // The preset text makes "unchanged" visible: a row that expects "kept" would fail if the title
    // were emptied instead.
    CString title(L"kept");
    p.getPointReinforcementTitle(title);
    EXPECT_EQ(title, CString(c.title));
    EXPECT_EQ(!asserts.empty(), c.reported);
  }
}

TEST_F(PointReinforcementTest, WorldDrawingDrawsARedCircleForARecordSizedByTheCurrentMainFrame) {
  // A bar built without a record has no circle, though its position is set.
  const AcDbObjectId empty = add(new VLT_CKpointReinforcement(AcGePoint3d(2, 3, 0), 0, 0, 0));
  const AcDbObjectId named = bar(barRecord("R1"));
  {
    Display display(db);
    display.draw(open<VLT_CKpointReinforcement>(empty).object());
    EXPECT_TRUE(ofKind(display, Kind::kCircle).empty());
  }
  {
    Display display(db);
    display.draw(open<VLT_CKpointReinforcement>(named).object());
    // With no editor installed there is no current main frame, and the radius is the plain 0.0625.
    expectOneRedCircle(display, AcGePoint3d(2, 3, 0), 0.0625);
  }
  FakeEditor editor;
  // The current main frame spans 40, which gives the scale 0.05 x 40 = 2 and so the radius 2 x
  // 0.0625 = 0.125.
  editor.current = frame();
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  Display sized(db);
  sized.draw(open<VLT_CKpointReinforcement>(named).object());
  expectOneRedCircle(sized, AcGePoint3d(2, 3, 0), 2.0 * 0.0625);
  // The two draws above ran before the editor was installed, so a single notice is counted.
  EXPECT_EQ(editor.worldDraws, 1);
}

TEST_F(PointReinforcementTest, TheNameShowsInTheSectionDrawingWithSwitch207AndACurrentMainFrame) {
  const AcDbObjectId named = bar(barRecord("R1 "));
  const AcDbObjectId empty = add(new VLT_CKpointReinforcement(AcGePoint3d(2, 3, 0), 0, 0, 0));
  FakeEditor editor;
  // The editor is installed before the first draw, so the zero count of viewport draws below comes
  // from the absent analysis system and not from an absent editor.
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  {
    // No analysis system: no viewport drawing at all.
    Display display(db);
    display.draw(open<VLT_CKpointReinforcement>(named).object());
    EXPECT_TRUE(ofKind(display, Kind::kText).empty());
    EXPECT_EQ(editor.viewportDraws, 0);
  }
  // The settings are made only after the block above, which needs a database without them. From
  // here on the bar is drawn as part of the section drawing.
  settings();
  const AcDbObjectId f = frame();
  struct Case {
    AcDbObjectId id;
    bool on;
    bool current;
    std::size_t texts;
  };
  // The first three rows each take away one condition: the switch, the current main frame, then
  // the record. Just the last row meets all three and yields the name.
  for (const Case& c : {Case{named, false, true, 0}, Case{named, true, false, 0}, Case{empty, true, true, 0},
                        Case{named, true, true, 1}}) {
    // Asserted rather than expected, because a row whose switch could not be set would prove
    // nothing about the drawing.
    ASSERT_TRUE(vlt::doc::sample::changeVisSettings(*db, [&](vlt::settings::Settings& s) { s.setSwitch(207, c.on); }));
    editor.current = c.current ? f : AcDbObjectId::kNull;
    Display display(db);
    display.draw(open<VLT_CKpointReinforcement>(c.id).object());
    const auto texts = ofKind(display, Kind::kText);
    ASSERT_EQ(texts.size(), c.texts);
    if (c.texts == 1) {
      // The record holds "R1 ", so the drawn text goes through the same trimming as the title.
      EXPECT_EQ(texts[0]->text(), L"R1");
      EXPECT_EQ(texts[0]->center(), AcGePoint3d(2, 3, 0));
      EXPECT_DOUBLE_EQ(texts[0]->height(), 0.5);  // 0.25 x 0.05 x 40
    }
  }
  EXPECT_GT(editor.viewportDraws, 0);
}

TEST_F(PointReinforcementTest, TheProxyGraphicsHoldTheCircleAndTheNameOfTheSectionDrawing) {
  const AcDbObjectId named = bar(barRecord("R1"));
  FakeEditor editor;
  // The frame is current from the start, so both drawings below expect the scaled radius 0.0625 x
  // 2 = 0.125 and differ in the name alone.
  editor.current = frame();
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  {
    // Without the analysis system: the circle alone.
    Display display(db);
    display.drawSaveAs(open<VLT_CKpointReinforcement>(named).object(), AcDb::kR13Save);
    expectOneRedCircle(display, AcGePoint3d(2, 3, 0), 0.125);
    EXPECT_TRUE(ofKind(display, Kind::kText).empty());
  }
  settings();
  // The switch can be set only once settings() has run, which is why the circle-only drawing comes
  // first.
  ASSERT_TRUE(vlt::doc::sample::changeVisSettings(*db, [&](vlt::settings::Settings& s) { s.setSwitch(207, true); }));
  Display display(db);
  display.drawSaveAs(open<VLT_CKpointReinforcement>(named).object(), AcDb::kR13Save);
  expectOneRedCircle(display, AcGePoint3d(2, 3, 0), 0.125);
  const auto texts = ofKind(display, Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text(), L"R1");
  EXPECT_DOUBLE_EQ(texts[0]->height(), 0.5);
  EXPECT_EQ(editor.viewportDraws, 0);  // the notices are viewport drawing's
}

TEST_F(PointReinforcementTest, GripsNeedTheEditorApplicationAndAMoveIsRecorded) {
  const AcDbObjectId id = bar(barRecord("R1"));
  AcDbGripDataPtrArray grips;
  // Without the editor application the call answers eNotApplicable and adds nothing to the array,
  // which the second call then reuses.
  EXPECT_EQ(open<VLT_CKpointReinforcement>(id)->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0),
            Acad::eNotApplicable);
  EXPECT_EQ(grips.length(), 0);

  FakeEditor editor;
  // Grips and the erase notice go through the class's own extension pointer, not through
  // VLT_CKDbxArxProtExt, which the drawing tests use.
  VLT_CKpointReinforcement::setProtExt(&editor);
  ASSERT_EQ(open<VLT_CKpointReinforcement>(id)->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  ASSERT_EQ(grips.length(), 1);
  EXPECT_EQ(grips[0]->gripPoint(), AcGePoint3d(2, 3, 0));
  // The register belongs to the database, so earlier entries are dropped first. The count of 1
  // below then stems from the grip move.
  vlt::MovedElements::instance(db).clear();
  AcDbVoidPtrArray data;
  // The move is told which grip is meant through the grip's application data, so the test passes
  // on the pointer it got from getGripPoints.
  data.append(grips[0]->appData());
  EXPECT_EQ(open<VLT_CKpointReinforcement>(id, AcDb::kForWrite)->moveGripPointsAt(data, AcGeVector3d(1, 0, 0), 0),
            Acad::eOk);
  EXPECT_EQ(open<VLT_CKpointReinforcement>(id)->position(), AcGePoint3d(3, 3, 0));
  EXPECT_EQ(vlt::MovedElements::instance(db).getAllMovedElements().count(id), 1u);
  open<VLT_CKpointReinforcement>(id)->gripStatus(AcDb::kGripsToBeDeleted);
  // The array holds bare pointers and does not free them here, so the test deletes each grip after
  // its last use.
  for (AcDbGripData* g : grips) delete g;
  vlt::MovedElements::instance(db).clear();

  // Erasing sends the notice.
  EXPECT_EQ(open<VLT_CKpointReinforcement>(id, AcDb::kForWrite)->erase(), Acad::eOk);
  EXPECT_EQ(editor.erased, 1);
}

// Compares the stored fields of two bars for the round trips. The sizes are asserted first, as the
// byte comparison would otherwise read beyond the shorter record.
void expectBarsEqual(const VLT_CKpointReinforcement& want, const VLT_CKpointReinforcement& got) {
  const vlt::Blob a = want.getBlob(), b = got.getBlob();
  ASSERT_EQ(a.size(), b.size());
  // An empty record may have no data pointer, and memcmp requires valid pointers even for a length
  // of zero.
  if (a.size() != 0) {
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size()), 0);
  }
  EXPECT_EQ(got.position(), want.position());
  EXPECT_EQ(got.getSubElemIndex(), want.getSubElemIndex());
  EXPECT_EQ(got.getConstructionStageBirth(), want.getConstructionStageBirth());
  EXPECT_EQ(got.getConstructionStageDeath(), want.getConstructionStageDeath());
}

TEST_F(PointReinforcementTest, ItsRecordGoesThroughEveryFilingPath) {
  // The sizes cover no record, the usual helper size and a longer one. Size 0 takes an empty Blob
  // in the factory below, because barRecord would write a name into it.
  for (std::uint32_t size : {0u, 60u, 300u}) {
    SCOPED_TRACE(size);
    vlt::kit::testing::ObjectCase<VLT_CKpointReinforcement> c;
    c.make = [size] {
      return new VLT_CKpointReinforcement(size != 0 ? barRecord("R7", size) : vlt::Blob(), AcGePoint3d(1, 2, 3), 2, 5,
                                          11);
    };
    c.expectEqual = expectBarsEqual;
    // The factory sets index 11, so 12 is a real change that the round trips can tell from the
    // original.
    c.change = [](VLT_CKpointReinforcement& p) { p.setSubElemIndex(12); };
    vlt::kit::testing::expectRoundTrips(c);
  }
}

TEST_F(PointReinforcementTest, AFreshBarWritesItsFieldsInOrder) {
  VLT_CKpointReinforcement fresh;
  auto expected = recordOf(fresh.database(), [&](BinaryDwgFiler& out) {
    // The qualified call writes the base class's part alone. A virtual call would add the bar's
    // own fields, which are spelled out by hand below.
    fresh.VLT_CEntity<AcDbPoint>::dwgOutFields(&out);
    // The record's size comes first; as it is 0, no record bytes follow. Then come three numbers
    // and the end word.
    out.writeUInt32(0);
    out.writeInt32(0);
    out.writeInt32(0);
    out.writeInt32(0);
    out.writeInt32(123456789);
  });
  EXPECT_EQ(dwgOf(fresh)->data(), expected->data());
}

TEST_F(PointReinforcementTest, AWrongEndWordIsRefusedAndARecordThatEndsEarlyFails) {
  const VLT_CKpointReinforcement plain;
  // Builds a record by hand that always carries 20 bytes but may claim another size, so that size
  // and content can disagree. The third number, 3, is read back as the stage of death.
  const auto record = [&](Adesk::Int32 endWord, std::uint32_t claimed) {
    return recordOf(db, [&](BinaryDwgFiler& out) {
      plain.VLT_CEntity<AcDbPoint>::dwgOutFields(&out);
      out.writeUInt32(claimed);
      const vlt::Blob b = barRecord("R1", 20);
      out.writeBytes(b.data(), 20);
      out.writeInt32(1);
      out.writeInt32(2);
      out.writeInt32(3);
      out.writeInt32(endWord);
    });
  };
  {
    VLT_CKpointReinforcement p;
    EXPECT_EQ(p.dwgInFields(record(123456789, 20).get()), Acad::eOk);
    EXPECT_EQ(p.getBlob().size(), 20u);
    EXPECT_EQ(p.getConstructionStageDeath(), 3);
  }
  {
    VLT_CKpointReinforcement p;
    // One off in the end word is enough: the reader answers eMakeMeProxy instead of accepting the
    // fields it has already read.
    EXPECT_EQ(p.dwgInFields(record(123456788, 20).get()), Acad::eMakeMeProxy);
  }
  {
    // A size beyond the bytes left fails without reading them.
    VLT_CKpointReinforcement p;
    EXPECT_NE(p.dwgInFields(record(123456789, 0x7FFFFFF0u).get()), Acad::eOk);
  }
  auto whole = record(123456789, 20);
  const std::vector<std::uint8_t> bytes = whole->data();
  // The cuts leave half of the record, then all but its last 10 bytes, then all but its last 2.
  // Even the shortest loss must not end in eOk.
  for (std::size_t cut : {bytes.size() / 2, bytes.size() - 10, bytes.size() - 2}) {
    std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    // Object references are kept apart from the bytes, so the shortened filer is given the full
    // list and fails for its missing bytes alone.
    BinaryDwgFiler in(part, whole->references(), AcDb::kFileFiler, db);
    VLT_CKpointReinforcement p;
    EXPECT_NE(p.dwgInFields(&in), Acad::eOk) << cut;
  }
}

}  // namespace
}  // namespace vlt::ck::test::pointreinforcement_test
