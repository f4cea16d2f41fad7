// The stress point: its record built by addBlob, its title and number, its
// drawing inside and outside the section's drawing (switch 201, the marker
// suppressed, the extension's names) and its proxy graphics, the generated
// flag against grips, transforms and clones, grips and erase with and
// without the editor application, and its record in both forms.
#include "vltsection/stresspoint.h"

#include <cstring>
#include <stdexcept>

#include "db/dbidmap.h"
#include "db/dbreactor.h"
#include "db/dbsymtb.h"
#include "db/dbmain.h"
#include "display/display.h"
#include "fixture.h"
#include "samplestore.h"
#include "sectioneditor.h"
#include "vltdocument/movedelements.h"
#include "vltmodulekit/testing/roundtrip.h"

namespace vlt::ck::test::stresspoint_test {
namespace {

using vlt::display::Display;
using vlt::display::Kind;

using FakeEditor = FakeClassEditor<VLT_CKstressPoint_2ARX>;

// Stress points made here sit at (2, 3, 0), and the expected coordinates in the drawing, grip and
// transform tests are all worked out from there. Tests install their own editor where they need
// one, in either of two places: the stress point class for grips and erase, and the common
// extension for scale, names and drawing notices.
class StressPointTest : public SectionTest {
 protected:
  // Both pointers are static and outlive a test, while the editors they point to are locals of the
  // test bodies. Clearing them keeps the next test from starting with the editor of the last.
  void TearDown() override {
    VLT_CKstressPoint::setProtExt(nullptr);
    VLT_CKDbxArxProtExt::setProtExt(nullptr);
  }
  // The three numbers are the birth stage 1, the death stage 4 and the index 7. By default the
  // point is neither generated nor without its marker.
  AcDbObjectId point(const vlt::Blob& record, bool generated = false, bool suppressed = false) {
    return add(new VLT_CKstressPoint(record, AcGePoint3d(2, 3, 0), AcDbObjectId::kNull, 1, 4, 7, generated,
                                     suppressed));
  }
  // Viewport drawing of the stress point with switch 201 as given, the
  // editor's main frame spanning 40 current (scale 2).
  void drawInSection(const AcDbObjectId& id, bool labels, Display& display) {
    // The switch lives in the drawing's settings, so it has to be changed before the draw. If the
    // change fails, ASSERT_TRUE leaves only this helper: the display stays empty and the calling
    // test goes on.
    ASSERT_TRUE(vlt::doc::sample::changeVisSettings(*db, [&](vlt::settings::Settings& s) { s.setSwitch(201, labels); }));
    display.draw(open<VLT_CKstressPoint>(id).object());
  }
};

TEST_F(StressPointTest, ConstructorsAndAddBlobSetTheFields) {
  const VLT_CKstressPoint plain;
  EXPECT_EQ(plain.getBlob().size(), 0u);
  EXPECT_EQ(plain.getSubElemIndex(), 0);
  EXPECT_EQ(plain.getConstructionStageBirth(), 0);
  EXPECT_EQ(plain.getConstructionStageDeath(), 0);
  EXPECT_FALSE(plain.getIsItGenerated());
  EXPECT_FALSE(plain.IsItStresspoint());

  VLT_CKstressPoint placed(AcGePoint3d(2.5, -1, 7), AcDbObjectId::kNull, 5);
  EXPECT_EQ(placed.position(), AcGePoint3d(2.5, -1, 7));
  EXPECT_EQ(placed.getSubElemIndex(), 5);
  // addBlob builds a 100-byte record from the point itself: the size in bytes 0 to 3, x in 16 to
  // 19 and y in 20 to 23, both as floats. The z of 7 is not stored.
  placed.addBlob();
  const vlt::Blob made = placed.getBlob();
  ASSERT_EQ(made.size(), 100u);
  std::int32_t size = 0;
  float x = 0, y = 0;
  std::memcpy(&size, made.data(), 4);
  std::memcpy(&x, made.data() + 16, 4);
  std::memcpy(&y, made.data() + 20, 4);
  EXPECT_EQ(size, 100);
  // 2.5 and -1 have exact float forms, so they can be compared without a tolerance.
  EXPECT_EQ(x, 2.5f);
  EXPECT_EQ(y, -1.0f);
  // Together with the three values above, the two loops cover all 100 bytes, so anything else that
  // addBlob wrote would show.
  for (std::uint32_t i = 4; i < 16; ++i) EXPECT_EQ(made.data()[i], 0) << i;
  for (std::uint32_t i = 24; i < 100; ++i) EXPECT_EQ(made.data()[i], 0) << i;
  EXPECT_FALSE(placed.IsItStresspoint());

  // The order after the null id is birth stage, death stage, index, then the generated and
  // suppressed flags. The getters below tell the three numbers apart because all of them differ.
  const VLT_CKstressPoint recorded(pointRecord("SP1", 3), AcGePoint3d(4, 5, 0), AcDbObjectId::kNull, 6, 8, 9, true,
                                   false);
  EXPECT_EQ(recorded.getBlob().size(), 100u);
  EXPECT_EQ(recorded.getSubElemIndex(), 9);
  EXPECT_EQ(recorded.getConstructionStageBirth(), 6);
  EXPECT_EQ(recorded.getConstructionStageDeath(), 8);
  EXPECT_TRUE(recorded.getIsItGenerated());
  EXPECT_TRUE(recorded.IsItStresspoint());
}

TEST_F(StressPointTest, TheTitleIsTheRecordsNameAndAShortOrEmptyRecordLeavesItUnchanged) {
  struct Case {
    vlt::Blob record;
    const wchar_t* title;
    bool reported;
  };
  // The name ends at byte 16, so 16 bytes are just enough and 15 are reported as too short. An
  // empty record is a normal state and is not reported. Trailing blanks are dropped, as in "S2  ".
  const Case cases[] = {
      {pointRecord("SP1", 3), L"SP1", false},
      {pointRecord("S2  ", 0), L"S2", false},
      {pointRecord("ABCD", 0, 16), L"ABCD", false},  // no more than the name
      {vlt::Blob(), L"kept", false},
      {vlt::Blob(15), L"kept", true},  // too short to hold the name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record.size());
    asserts.clear();
    const VLT_CKstressPoint p(c.record, AcGePoint3d::kOrigin, AcDbObjectId::kNull, 0, 0, 0, false, false);
    // Starting with a text of its own shows the difference between a title left alone and one set
    // to empty.
    CString title(L"kept");
    p.getStresssPointTitle(title);
    EXPECT_EQ(title, CString(c.title));
    EXPECT_EQ(!asserts.empty(), c.reported);
  }
}

TEST_F(StressPointTest, OutsideTheSectionsDrawingARedCircleSizedByTheCurrentMainFrame) {
  const AcDbObjectId id = point(pointRecord("SP1", 3));
  {
    Display display(db);
    display.draw(open<VLT_CKstressPoint>(id).object());
    // Without an editor the scale is 1, so the radius is 0.0625 itself.
    expectOneRedCircle(display, AcGePoint3d(2, 3, 0), 0.0625);
    EXPECT_TRUE(ofKind(display, Kind::kPolyline).empty());
  }
  FakeEditor editor;
  // The frame spanning 40 gives a scale of 2, and the radius grows to 2 * 0.0625 = 0.125. Outside
  // the section's drawing the editor gives the scale but gets no drawing notice.
  editor.current = add(frameSpanning40());
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  {
    Display display(db);
    display.draw(open<VLT_CKstressPoint>(id).object());
    expectOneRedCircle(display, AcGePoint3d(2, 3, 0), 2.0 * 0.0625);
    EXPECT_EQ(editor.viewportDraws, 0);
  }
  // A suppressed marker changes nothing here.
  const AcDbObjectId quiet = point(pointRecord("SP1", 3), false, true);
  Display display(db);
  display.draw(open<VLT_CKstressPoint>(quiet).object());
  expectOneRedCircle(display, AcGePoint3d(2, 3, 0), 2.0 * 0.0625);
}

TEST_F(StressPointTest, InTheSectionsDrawingACrossInACircleAndTheLabelWithSwitch201) {
  const AcDbObjectId named = point(pointRecord("SP1", 3));
  const AcDbObjectId unnumbered = point(pointRecord("SP2 ", 0));
  const AcDbObjectId shortRecord = point(pointRecord("SP3", 3, 99));
  const AcDbObjectId empty = point(vlt::Blob());
  const AcDbObjectId quiet = point(pointRecord("SP1", 3), false, true);
  // From here on the drawing counts as the section's, and the same points show a cross in a circle
  // where the test above saw a small red circle.
  addSystem();
  FakeEditor editor;
  editor.current = add(frameSpanning40());
  struct Case {
    const char* what;
    AcDbObjectId id;
    bool labels;
    bool extension;
    bool marker;
    const wchar_t* label;  // null: none
    bool reported;
  };
  // The name needs the extension but the number does not, so without it " (3)" is left with its
  // leading blank. Number 0 drops the brackets. 99 bytes are one too few: the marker stays, the
  // label goes and the shortage is reported. An empty record loses its label silently, and a
  // suppressed marker takes the label with it even with switch 201 on.
  const Case cases[] = {
      {"number and name", named, true, true, true, L"SP1 (3)", false},
      {"switch 201 off", named, false, true, true, nullptr, false},
      {"without the extension", named, true, false, true, L" (3)", false},
      {"no number", unnumbered, true, true, true, L"SP2", false},
      {"a record under 100 bytes", shortRecord, true, true, true, nullptr, true},
      {"no record", empty, true, true, true, nullptr, false},
      {"the marker suppressed", quiet, true, true, false, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VLT_CKDbxArxProtExt::setProtExt(c.extension ? &editor : nullptr);
    // The scale comes from the editor's current frame, so it falls back to 1 when the extension is
    // not installed.
    const double s = c.extension ? 2.0 : 1.0;
    // The reports and the editor are shared by all cases, so both are reset before each draw.
    // Otherwise a later case would see the counts of an earlier one.
    asserts.clear();
    editor.viewportDraws = 0;
    Display display(db);
    drawInSection(c.id, c.labels, display);
    EXPECT_EQ(editor.viewportDraws, c.extension ? 1 : 0);
    const auto lines = ofKind(display, Kind::kPolyline);
    const auto circles = ofKind(display, Kind::kCircle);
    if (c.marker) {
      ASSERT_EQ(lines.size(), 2u);
      // The horizontal line comes first, then the vertical, each drawn towards the larger
      // coordinate. At scale 2 an arm is 0.15 * 2 = 0.3 long, so the lines run from 1.7 to 2.3 in
      // x and from 2.7 to 3.3 in y.
      EXPECT_EQ(lines[0]->points.front(), AcGePoint3d(2 - 0.15 * s, 3, 0));
      EXPECT_EQ(lines[0]->points.back(), AcGePoint3d(2 + 0.15 * s, 3, 0));
      EXPECT_EQ(lines[1]->points.front(), AcGePoint3d(2, 3 - 0.15 * s, 0));
      EXPECT_EQ(lines[1]->points.back(), AcGePoint3d(2, 3 + 0.15 * s, 0));
      ASSERT_EQ(circles.size(), 1u);
      // The circle's radius equals the arm length, so the cross just touches it.
      EXPECT_DOUBLE_EQ(circles[0]->radius(), 0.15 * s);
      EXPECT_EQ(circles[0]->center(), AcGePoint3d(2, 3, 0));
    } else {
      EXPECT_TRUE(lines.empty());
      EXPECT_TRUE(circles.empty());
    }
    const auto texts = ofKind(display, Kind::kText);
    ASSERT_EQ(texts.size(), c.label != nullptr ? 1u : 0u);
    if (c.label != nullptr) {
      EXPECT_EQ(texts[0]->text(), c.label);
      // The label starts at the top of the cross, (2, 3.3, 0) at scale 2, with a height of 0.25 *
      // 2 = 0.5.
      EXPECT_EQ(texts[0]->label().position, AcGePoint3d(2, 3 + 0.15 * s, 0));
      EXPECT_DOUBLE_EQ(texts[0]->height(), 0.25 * s);
    }
    EXPECT_EQ(!asserts.empty(), c.reported);
  }
}

TEST_F(StressPointTest, TheProxyGraphicsHoldWhatTheDrawingShows) {
  const AcDbObjectId id = point(pointRecord("SP1", 3));
  {
    Display display(db);
    // This first save has to come before the editor, the system and the switch are set up below,
    // since it expects the plain red circle at scale 1.
    display.drawSaveAs(open<VLT_CKstressPoint>(id).object(), AcDb::kR13Save);
    expectOneRedCircle(display, AcGePoint3d(2, 3, 0), 0.0625);
  }
  FakeEditor editor;
  editor.current = add(frameSpanning40());
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  addSystem();
  ASSERT_TRUE(vlt::doc::sample::changeVisSettings(*db, [&](vlt::settings::Settings& s) { s.setSwitch(201, true); }));
  Display display(db);
  display.drawSaveAs(open<VLT_CKstressPoint>(id).object(), AcDb::kR13Save);
  EXPECT_EQ(ofKind(display, Kind::kPolyline).size(), 2u);
  const auto circles = ofKind(display, Kind::kCircle);
  ASSERT_EQ(circles.size(), 1u);
  // 0.15 at scale 2, the same radius as on the screen.
  EXPECT_DOUBLE_EQ(circles[0]->radius(), 0.3);
  const auto texts = ofKind(display, Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text(), L"SP1 (3)");
}

// Gives a null id both when the map does not know the object and when it knows it but did not
// clone it, so callers need only test isNull.
AcDbObjectId cloneOf(AcDbIdMapping& map, const AcDbObjectId& id) {
  AcDbIdPair pair(id, AcDbObjectId::kNull, false);
  return map.compute(pair) && pair.isCloned() ? pair.value() : AcDbObjectId::kNull;
}

TEST_F(StressPointTest, AGeneratedStressPointIsNeitherGrippedNorTransformedNorCloned) {
  FakeEditor editor;
  // The class holds the editor only while it lives.
  struct Installed {
    explicit Installed(FakeEditor* ext) { VLT_CKstressPoint::setProtExt(ext); }
    ~Installed() { VLT_CKstressPoint::setProtExt(nullptr); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
  } installed(&editor);
  for (bool generated : {false, true}) {
    SCOPED_TRACE(generated);
    const AcDbObjectId id = point(pointRecord("SP1", 3), generated);
    AcDbGripDataPtrArray grips;
    // Grips are refused without an editor too. With one installed, eNotApplicable can only come
    // from the generated flag.
    EXPECT_EQ(open<VLT_CKstressPoint>(id)->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0),
              generated ? Acad::eNotApplicable : Acad::eOk);
    EXPECT_EQ(grips.length(), generated ? 0 : 1);
    for (AcDbGripData* g : grips) delete g;

    AcGeMatrix3d shift;
    shift.setToTranslation(AcGeVector3d(1, 0, 0));
    EXPECT_EQ(open<VLT_CKstressPoint>(id, AcDb::kForWrite)->transformBy(shift),
              generated ? Acad::eNotApplicable : Acad::eOk);
    // The shift by 1 in x takes an ordinary point from (2, 3, 0) to (3, 3, 0). A generated one
    // must keep its place as well as return the error.
    EXPECT_EQ(open<VLT_CKstressPoint>(id)->position(), generated ? AcGePoint3d(2, 3, 0) : AcGePoint3d(3, 3, 0));

    AcDbIdMapping map;
    AcDbObjectIdArray ids;
    ids.append(id);
    // The call over a list succeeds in both cases: a generated point is passed over without
    // failing the whole copy. Only the map tells that it was left out.
    EXPECT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), map), Acad::eOk);
    EXPECT_EQ(cloneOf(map, id).isNull(), generated);

    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbObject* clone = nullptr;
    AcDbIdMapping wblock;
    // Asked for directly, the same refusal shows as eNotApplicable and a null clone. An ordinary
    // point gives an open clone, which the test closes below.
    EXPECT_EQ(open<VLT_CKstressPoint>(id)->wblockClone(space, clone, wblock, true),
              generated ? Acad::eNotApplicable : Acad::eOk);
    space->close();
    EXPECT_EQ(clone == nullptr, generated);
    if (clone != nullptr) clone->close();
  }
}

// A reactor that throws while the stress point is copied.
struct Throwing : AcDbObjectReactor {
  // The exception comes out of the host's own copying, in the middle of the clone, when a copy
  // already exists.
  void copied(const AcDbObject*, const AcDbObject*) override { throw std::runtime_error("copy refused"); }
};

TEST_F(StressPointTest, ADeepCloneThatFailsOnTheWayGivesNoCloneAndSaysSo) {
  const AcDbObjectId id = point(pointRecord("SP1", 3));
  Throwing throwing;
  open<VLT_CKstressPoint>(id)->addReactor(&throwing);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
  AcDbObject* clone = nullptr;
  AcDbIdMapping map;
  // The exception must not get out of deepClone. It has to become a status with a null clone, so
  // that callers which only test the status are not surprised.
  EXPECT_EQ(open<VLT_CKstressPoint>(id)->deepClone(space, clone, map, true), Acad::eNotApplicable);
  space->close();
  EXPECT_EQ(clone, nullptr);
  // The point holds a bare pointer to the local reactor, so it has to be taken off before
  // `throwing` goes out of scope.
  open<VLT_CKstressPoint>(id)->removeReactor(&throwing);
  // The copy the host had placed before the reactor threw is gone.
  AcDbBlockTableRecordIterator* it = nullptr;
  ASSERT_EQ(open<AcDbBlockTableRecord>(db->modelSpaceId())->newIterator(it), Acad::eOk);
  // Counts the stress points that the iterator still gives, which by default skips erased
  // entities. One means that only the original is left; a copy left behind would make it two.
  int points = 0;
  for (; !it->done(); it->step()) {
    AcDbEntity* e = nullptr;
    if (it->getEntity(e, AcDb::kForRead) == Acad::eOk) {
      if (VLT_CKstressPoint::cast(e) != nullptr) ++points;
      // Every entity opened in the loop has to be closed again, whatever its class, or it would
      // stay open for the rest of the test.
      e->close();
    }
  }
  // newIterator hands the iterator to the caller to delete.
  delete it;
  EXPECT_EQ(points, 1);
}

TEST_F(StressPointTest, GripsNeedTheEditorApplicationAndAMoveIsRecorded) {
  const AcDbObjectId id = point(pointRecord("SP1", 3));
  AcDbGripDataPtrArray grips;
  // Nothing is wrong with the point itself: the refusal comes from the missing editor, as the same
  // call succeeds once one is installed.
  EXPECT_EQ(open<VLT_CKstressPoint>(id)->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eNotApplicable);
  EXPECT_EQ(grips.length(), 0);

  FakeEditor editor;
  VLT_CKstressPoint::setProtExt(&editor);
  ASSERT_EQ(open<VLT_CKstressPoint>(id)->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  ASSERT_EQ(grips.length(), 1);
  EXPECT_EQ(grips[0]->gripPoint(), AcGePoint3d(2, 3, 0));
  // The list belongs to the database and may hold earlier changes. Emptied here, it can have the
  // id below only through the grip move.
  vlt::MovedElements::instance(db).clear();
  AcDbVoidPtrArray data;
  // A grip is named by its application data, so the move gets what getGripPoints put there and not
  // an index.
  data.append(grips[0]->appData());
  EXPECT_EQ(open<VLT_CKstressPoint>(id, AcDb::kForWrite)->moveGripPointsAt(data, AcGeVector3d(0, 2, 0), 0), Acad::eOk);
  // (2, 3, 0) moved by (0, 2, 0).
  EXPECT_EQ(open<VLT_CKstressPoint>(id)->position(), AcGePoint3d(2, 5, 0));
  EXPECT_EQ(vlt::MovedElements::instance(db).getAllMovedElements().count(id), 1u);
  // The point is told that its grips are going while they still exist; the loop below then deletes
  // them.
  open<VLT_CKstressPoint>(id)->gripStatus(AcDb::kGripsToBeDeleted);
  for (AcDbGripData* g : grips) delete g;
  vlt::MovedElements::instance(db).clear();
}

TEST_F(StressPointTest, ErasingSendsTheNoticeAndDoesNothingDuringUndo) {
  const AcDbObjectId plain = point(vlt::Blob());
  // Erasing must also work when no editor is there to be told.
  EXPECT_EQ(open<VLT_CKstressPoint>(plain, AcDb::kForWrite)->erase(), Acad::eOk);  // without the extension
  FakeEditor editor;
  VLT_CKstressPoint::setProtExt(&editor);
  {
    // Inside this scope the erase still reports success, but no notice goes out. The count is
    // checked again after the same call outside it, which shows that the scope made the
    // difference.
    UndoScope undo;
    EXPECT_EQ(open<VLT_CKstressPoint>(point(vlt::Blob()), AcDb::kForWrite)->erase(), Acad::eOk);
    EXPECT_EQ(editor.erased, 0);
  }
  EXPECT_EQ(open<VLT_CKstressPoint>(point(vlt::Blob()), AcDb::kForWrite)->erase(), Acad::eOk);
  EXPECT_EQ(editor.erased, 1);
}

void expectPointsEqual(const VLT_CKstressPoint& want, const VLT_CKstressPoint& got) {
  EXPECT_TRUE(got.getBlob() == want.getBlob());
  EXPECT_EQ(got.position(), want.position());
  EXPECT_EQ(got.getSubElemIndex(), want.getSubElemIndex());
  EXPECT_EQ(got.getConstructionStageBirth(), want.getConstructionStageBirth());
  EXPECT_EQ(got.getConstructionStageDeath(), want.getConstructionStageDeath());
  EXPECT_EQ(got.getIsItGenerated(), want.getIsItGenerated());
}

TEST_F(StressPointTest, ItsRecordGoesThroughEveryFilingPath) {
  // No record, one as long as addBlob makes, and one three times that length, since a record may
  // be longer than the fields read from it. The longest is also the one whose marker is
  // suppressed.
  for (std::uint32_t size : {0u, 100u, 300u}) {
    SCOPED_TRACE(size);
    vlt::kit::testing::ObjectCase<VLT_CKstressPoint> c;
    c.make = [size] {
      return new VLT_CKstressPoint(size != 0 ? pointRecord("SP7", 7, size) : vlt::Blob(), AcGePoint3d(1, 2, 3),
                                   AcDbObjectId::kNull, 2, 5, 11, false, size == 300);
    };
    c.expectEqual = expectPointsEqual;
    // make leaves the generated flag off because a generated point refuses to be cloned. The
    // change then turns it on, which gives the comparison a difference to find.
    c.change = [](VLT_CKstressPoint& p) { p.setIsItGenerated(true); };
    vlt::kit::testing::expectRoundTrips(c);
  }
}

TEST_F(StressPointTest, AFreshStressPointWritesItsFieldsInOrder) {
  VLT_CKstressPoint fresh;
  auto expected = recordOf(fresh.database(), [&](BinaryDwgFiler& out) {
    // The qualified call writes only the part of the base class, which comes before the point's
    // own fields.
    fresh.VLT_CEntity<AcDbPoint>::dwgOutFields(&out);
    // An empty record is filed as its size alone, with no bytes after it. The three numbers, the
    // two flags and the end word follow directly.
    out.writeUInt32(0);
    out.writeInt32(0);
    out.writeInt32(0);
    out.writeInt32(0);
    out.writeBool(false);
    out.writeBool(false);
    out.writeInt32(123456789);
  });
  // Compared byte by byte, so a change in the order or width of a field shows even if reading was
  // changed along with it.
  EXPECT_EQ(dwgOf(fresh)->data(), expected->data());
}

TEST_F(StressPointTest, AWrongEndWordIsRefusedAndARecordThatEndsEarlyFails) {
  const VLT_CKstressPoint plain;
  // Builds a record by hand with a chosen end word and a chosen size in front of the blob. The
  // blob always has 24 bytes, so any other `claimed` makes the two disagree.
  const auto record = [&](Adesk::Int32 endWord, std::uint32_t claimed) {
    return recordOf(db, [&](BinaryDwgFiler& out) {
      plain.VLT_CEntity<AcDbPoint>::dwgOutFields(&out);
      out.writeUInt32(claimed);
      const vlt::Blob b = pointRecord("SP1", 3, 24);
      out.writeBytes(b.data(), 24);
      // Three different numbers, so a mix-up shows: the third is the death stage checked below.
      out.writeInt32(1);
      out.writeInt32(2);
      out.writeInt32(3);
      out.writeBool(true);
      out.writeBool(true);
      out.writeInt32(endWord);
    });
  };
  {
    VLT_CKstressPoint p;
    // The point starts with a longer record of 200 bytes. Reading has to replace it, so the size
    // becomes 24 and nothing of the old one is left.
    p.setBlob(pointRecord("OLD", 1, 200));
    EXPECT_EQ(p.dwgInFields(record(123456789, 24).get()), Acad::eOk);
    EXPECT_EQ(p.getBlob().size(), 24u);
    EXPECT_EQ(p.getConstructionStageDeath(), 3);
    EXPECT_TRUE(p.getIsItGenerated());
  }
  {
    VLT_CKstressPoint p;
    // The fields before the end word are all valid. The last word alone turns the object into a
    // proxy.
    EXPECT_EQ(p.dwgInFields(record(123456788, 24).get()), Acad::eMakeMeProxy);
  }
  {
    // A size beyond the bytes left fails without reading them.
    VLT_CKstressPoint p;
    // 0x7FFFFFF0 is 2147483632 bytes against the 24 that are there. The size has to be checked
    // against what is left before memory is set aside for it.
    EXPECT_NE(p.dwgInFields(record(123456789, 0x7FFFFFF0u).get()), Acad::eOk);
  }
  auto whole = record(123456789, 24);
  const std::vector<std::uint8_t> bytes = whole->data();
  // The cuts fall in the first half of the record and near its end: 2 bytes short splits the
  // four-byte end word, while 5 and 10 reach back into the fields before it.
  for (std::size_t cut : {bytes.size() / 2, bytes.size() - 10, bytes.size() - 5, bytes.size() - 2}) {
    std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    // The references are passed on whole, so the missing bytes are the only reason for the
    // failure.
    BinaryDwgFiler in(part, whole->references(), AcDb::kFileFiler, db);
    VLT_CKstressPoint p;
    EXPECT_NE(p.dwgInFields(&in), Acad::eOk) << cut;
  }
}

}  // namespace
}  // namespace vlt::ck::test::stresspoint_test
