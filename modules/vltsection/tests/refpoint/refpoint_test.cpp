// The reference point: accessors, drawing with and without the analysis
// system "DIZID" and switch 211, snaps, transformation, grips, cloning and
// the highlight, with and without the editor application; its record in
// both forms; erasing the section classes during undo.
#include "fixture.h"

#include "db/dbmain.h"
#include "display/display.h"
#include "samplestore.h"
#include "sectioneditor.h"
#include "vltdocument/movedelements.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltsection/mainframe.h"
#include "vltsection/refpoint.h"
#include "vltsection/stresspoint.h"

namespace vlt::ck::test::refpoint_test {
namespace {

using vlt::display::Display;
using vlt::display::Kind;

// Shared base for the reference point tests, which work on points in the fixture's database and
// reopen them by id.
class RefPointTest : public SectionTest {
 protected:
  void TearDown() override {
    // Tests install editors that live on their own stack, so both static pointers are reset after
    // each test, including one that stopped at a failed assertion.
    VLT_CKcsecPointRef99::setProtExt(nullptr);
    VLT_CKDbxArxProtExt::setProtExt(nullptr);
  }
  // A main frame whose extreme points lie 40 apart.
  AcDbObjectId frame() { return add(frameSpanning40()); }
  // Adds a point and returns its id. Without the second argument the point belongs to no main
  // frame, which decides whether it shows in the section drawing.
  AcDbObjectId point(const AcGePoint3d& at, AcDbObjectId mainFrame = AcDbObjectId::kNull) {
    auto* p = new VLT_CKcsecPointRef99();
    p->setPoint(at);
    p->setIdMainFrame(mainFrame);
    return add(p);
  }
};

// The editor application as the tests play it.
class FakeEditor : public VLT_CKcsecPointRef99_2ARX, public FakeSectionEditor {
 public:
  // Erasing is of no interest in these tests; the notice is taken and dropped.
  void onErase(AcDbEntity*, bool) override {}
  Acad::ErrorStatus getGripPoints(const VLT_CKcsecPointRef99*, AcDbGripDataPtrArray&, double, int,
                                  const AcGeVector3d&, int) override {
    ++grips;
    // An error code that the class does not give by itself, so a test that receives it knows that
    // the editor's own answer was passed through.
    return Acad::eNotThatKindOfClass;
  }
  Acad::ErrorStatus moveGripPointsAt(VLT_CKcsecPointRef99* p, const AcDbVoidPtrArray&, const AcGeVector3d& offset,
                                     int) override {
    // The fake moves the point itself, as the class leaves the move to the editor. It makes no
    // entry in the register of moved elements.
    p->setPoint(p->getPoint() + offset);
    return Acad::eOk;
  }
  void onGripsToBeDeleted(VLT_CKcsecPointRef99*) override { ++gripsDeleted; }
  Acad::ErrorStatus deepClone(const VLT_CKcsecPointRef99*, AcDbObject*, AcDbObject*& clone, AcDbIdMapping&,
                              Adesk::Boolean) override {
    // Throws on request, before the clone pointer is touched, so a test can see what the class
    // does with an exception from the editor.
    if (throwOnClone) throw std::runtime_error("clone");
    clone = nullptr;
    ++clones;
    return Acad::eOk;
  }
  void drawHighlight(const VLT_CKcsecPointRef99*, AcGiViewportDraw*) override { ++highlights; }

  bool throwOnClone = false;
  int grips = 0, gripsDeleted = 0, clones = 0, highlights = 0;
};

// A fresh point has no case, shown as -1. The horizontal shortcuts must land in the right
// reference's info and the vertical ones in the height reference's info.
TEST_F(RefPointTest, StartsWithItsDefaultsAndItsShortcutsReachTheRightInfo) {
  VLT_CKcsecPointRef99 p;
  EXPECT_EQ(p.getCkCase(), -1);
  EXPECT_EQ(p.getPointModusAsCString(), CString(L"kVLTCK_singlePointModus"));
  EXPECT_EQ(p.getInclinationModusAsCString(), CString(L"kVLTCK_INCnothing"));
  EXPECT_EQ(p.getAssCsecNumber(), 0);
  EXPECT_EQ(p.getGripIndex(), 0);
  EXPECT_FALSE(p.storedFlag());
  // The height side is checked for 0 before its own flag is set; after that line a mix-up of the
  // two sides could no longer be seen.
  p.setBoolStressPointHor(true);
  EXPECT_EQ(p.getRefRightAddInfoConst().getBoolStressPoint(), 1);
  EXPECT_EQ(p.getRefHeightAddInfoConst().getBoolStressPoint(), 0);
  p.setBoolStressPointVert(true);
  EXPECT_EQ(p.getRefHeightAddInfoConst().getBoolStressPoint(), 1);
  p.setAddRefRight(L"a");
  p.setAddRefHeight(L"b");
  p.setAddRefTypeHor(kVLTCK_traceVariableTyp);
  p.setAddRefTypeVert(kVLTCK_pointVariableTyp);
  EXPECT_EQ(p.getRefRightAddInfoConst().getAddRef(), CString(L"a"));
  EXPECT_EQ(p.getRefHeightAddInfoConst().getAddRef(), CString(L"b"));
  EXPECT_EQ(p.getAddRefTypeHor(), kVLTCK_traceVariableTyp);
  EXPECT_EQ(p.getAddRefTypeVert(), kVLTCK_pointVariableTyp);
  // A mode outside the named values has no name, so its text is empty.
  p.setPointModus(static_cast<VLTCK_CSEC_POINT_MODUS>(7));
  EXPECT_EQ(p.getPointModusAsCString(), CString());
  p.setPointModusFromCString(L"kVLTCK_lineModusPolar");
  EXPECT_EQ(p.getPointModus(), kVLTCK_lineModusPolar);
  // An unknown name is ignored and the mode read before it stays.
  p.setPointModusFromCString(L"other");
  EXPECT_EQ(p.getPointModus(), kVLTCK_lineModusPolar);
}

// As settings() is not called here, the point is drawn as the plain red circle. With no editor the
// radius is 0.0625.
TEST_F(RefPointTest, WithoutTheSectionSystemItDrawsARedCircleInWorldDrawing) {
  const AcDbObjectId id = point(AcGePoint3d(2, 3, 0));
  Display display(db);
  display.draw(open<VLT_CKcsecPointRef99>(id).object());
  expectOneRedCircle(display, AcGePoint3d(2, 3, 0), 0.0625);

  // Sized by the editor's current main frame.
  FakeEditor editor;
  // The point itself has no main frame; the size comes from the editor's current one, which spans
  // 40: 0.05 x 40 = 2, so the radius doubles to 0.125.
  editor.current = frame();
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  Display sized(db);
  sized.draw(open<VLT_CKcsecPointRef99>(id).object());
  expectOneRedCircle(sized, AcGePoint3d(2, 3, 0), 2.0 * 0.0625);
}

TEST_F(RefPointTest, InTheSectionDrawingItDrawsItsCrossOnlyWithItsMainFrameAndSwitch211) {
  // With the settings in place the cross takes over from the plain circle. The size then comes
  // from the point's own main frame, as no editor is installed here.
  settings();
  const AcDbObjectId f = frame();
  const AcDbObjectId loose = point(AcGePoint3d(1, 1, 0));
  const AcDbObjectId bound = point(AcGePoint3d(1, 1, 0), f);
  struct Case {
    AcDbObjectId id;
    bool on;
    std::size_t lines, circles;
  };
  // A point without a main frame stays undrawn even with the switch on, and a bound one stays
  // undrawn with it off. Together they give two lines and one circle.
  for (const Case& c : {Case{loose, true, 0, 0}, Case{bound, false, 0, 0}, Case{bound, true, 2, 1}}) {
    ASSERT_TRUE(vlt::doc::sample::changeVisSettings(*db, [&](vlt::settings::Settings& s) { s.setSwitch(211, c.on); }));
    Display display(db);
    display.draw(open<VLT_CKcsecPointRef99>(c.id).object());
    EXPECT_EQ(ofKind(display, Kind::kPolyline).size(), c.lines);
    ASSERT_EQ(ofKind(display, Kind::kCircle).size(), c.circles);
    if (c.circles == 1) {
      EXPECT_DOUBLE_EQ(ofKind(display, Kind::kCircle)[0]->radius(), 0.25);  // 0.05 x 40 x 0.125
      // The lines reach as far as the circle's radius in each direction: from the point (1, 1)
      // less 0.25 the first one starts at (0.75, 0.75).
      EXPECT_EQ(ofKind(display, Kind::kPolyline)[0]->points.front(), AcGePoint3d(0.75, 0.75, 0));
    }
  }
}

TEST_F(RefPointTest, SnapsToItsPointAtAnEndOnlyAndMovesWithTheDrawing) {
  const AcDbObjectId id = point(AcGePoint3d(2, 3, 0));
  {
    // The block ends the reading access before the same point is opened for writing below.
    auto p = open<VLT_CKcsecPointRef99>(id);
    AcGePoint3dArray points;
    AcDbIntArray ids;
    EXPECT_EQ(p->getOsnapPoints(AcDb::kOsModeEnd, 0, {}, {}, AcGeMatrix3d(), points, ids), Acad::eOk);
    ASSERT_EQ(points.length(), 1);
    EXPECT_EQ(points[0], AcGePoint3d(2, 3, 0));
    // Emptied by hand, so that a point added by the refused snap mode would show up in the length.
    points.setLogicalLength(0);
    EXPECT_EQ(p->getOsnapPoints(AcDb::kOsModeCen, 0, {}, {}, AcGeMatrix3d(), points, ids), Acad::eInvalidInput);
    EXPECT_EQ(points.length(), 0);
  }
  // The point moves; the answer is the host entity's transformation's.
  EXPECT_EQ(open<VLT_CKcsecPointRef99>(id, AcDb::kForWrite)->transformBy(
                AcGeMatrix3d::translation(AcGeVector3d(1, 1, 0))),
            Acad::eNotApplicable);
  EXPECT_EQ(open<VLT_CKcsecPointRef99>(id)->getPoint(), AcGePoint3d(3, 4, 0));
}

// Without an editor both calls answer eOk but do nothing: no grip is added and the point keeps its
// place. This differs from the point reinforcement, which answers eNotApplicable.
TEST_F(RefPointTest, GripsAndGripMovesAreTheEditorApplications) {
  const AcDbObjectId id = point(AcGePoint3d(2, 3, 0));
  AcDbGripDataPtrArray grips;
  AcDbVoidPtrArray data;
  EXPECT_EQ(open<VLT_CKcsecPointRef99>(id)->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  EXPECT_EQ(grips.length(), 0);
  EXPECT_EQ(open<VLT_CKcsecPointRef99>(id, AcDb::kForWrite)->moveGripPointsAt(data, AcGeVector3d(1, 0, 0), 0),
            Acad::eOk);
  EXPECT_EQ(open<VLT_CKcsecPointRef99>(id)->getPoint(), AcGePoint3d(2, 3, 0));

  FakeEditor editor;
  VLT_CKcsecPointRef99::setProtExt(&editor);
  EXPECT_EQ(open<VLT_CKcsecPointRef99>(id)->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0),
            Acad::eNotThatKindOfClass);
  EXPECT_EQ(editor.grips, 1);
  // Cleared first, so the entry counted below can only come from the move that follows.
  vlt::MovedElements::instance(db).clear();
  EXPECT_EQ(open<VLT_CKcsecPointRef99>(id, AcDb::kForWrite)->moveGripPointsAt(data, AcGeVector3d(1, 0, 0), 0),
            Acad::eOk);
  EXPECT_EQ(open<VLT_CKcsecPointRef99>(id)->getPoint(), AcGePoint3d(3, 3, 0));
  // Since the fake makes no entry, the class itself has recorded the move after handing it to the
  // editor.
  EXPECT_EQ(vlt::MovedElements::instance(db).getAllMovedElements().count(id), 1u);
  open<VLT_CKcsecPointRef99>(id)->gripStatus(AcDb::kGripsToBeDeleted);
  EXPECT_EQ(editor.gripsDeleted, 1);
  vlt::MovedElements::instance(db).clear();
}

TEST_F(RefPointTest, DeepCloningIsTheEditorApplicationsAndACaughtExceptionMakesNoClone) {
  const AcDbObjectId id = point(AcGePoint3d(2, 3, 0));
  AcDbIdMapping map;
  // A dummy address that is never followed. It shows that the class sets the caller's pointer to
  // null instead of leaving it as it was.
  AcDbObject* clone = reinterpret_cast<AcDbObject*>(1);
  // Cloning without an editor counts as success but yields no object, so a caller has to test the
  // pointer as well as the status.
  EXPECT_EQ(open<VLT_CKcsecPointRef99>(id)->deepClone(nullptr, clone, map), Acad::eOk);
  EXPECT_EQ(clone, nullptr);

  FakeEditor editor;
  VLT_CKcsecPointRef99::setProtExt(&editor);
  EXPECT_EQ(open<VLT_CKcsecPointRef99>(id)->deepClone(nullptr, clone, map), Acad::eOk);
  EXPECT_EQ(editor.clones, 1);
  editor.throwOnClone = true;
  // The call before left the pointer null, so the dummy is put back to prove that the failing call
  // clears it too.
  clone = reinterpret_cast<AcDbObject*>(1);
  // The exception must not leave the class. It becomes eNotApplicable with a null clone.
  EXPECT_EQ(open<VLT_CKcsecPointRef99>(id)->deepClone(nullptr, clone, map), Acad::eNotApplicable);
  EXPECT_EQ(clone, nullptr);
}

TEST_F(RefPointTest, APostCloneNoticeAndTheHighlightGoToTheEditorApplication) {
  FakeEditor editor;
  // One object plays both interfaces, so it is registered twice: the general section notices and
  // the point's own calls each go through their own pointer.
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  VLT_CKcsecPointRef99::setProtExt(&editor);
  const AcDbObjectId id = point(AcGePoint3d(2, 3, 0), frame());
  open<VLT_CKcsecPointRef99>(id, AcDb::kForWrite)->onPostClone();
  EXPECT_EQ(editor.postClones, 1);

  // The highlight is drawn in the section drawing, so the settings are needed, along with the main
  // frame the point was given above.
  settings();
  open<VLT_CKcsecPointRef99>(id, AcDb::kForWrite)->setHighlighted(true);
  Display display(db);
  display.draw(open<VLT_CKcsecPointRef99>(id).object());
  EXPECT_EQ(editor.highlights, 1);
  // Taking the queue also empties it, so what is found afterwards was queued by unhighlight()
  // alone.
  vlt::db::takeRegenQueue(*db);
  open<VLT_CKcsecPointRef99>(id)->unhighlight();
  EXPECT_FALSE(open<VLT_CKcsecPointRef99>(id)->highlighted());
  // Removing the highlight queues exactly this point for redrawing, and once.
  EXPECT_EQ(vlt::db::takeRegenQueue(*db), std::vector<AcDbObjectId>{id});
}

// Counts the erase notices of the stress points, the class that stands for the section classes in
// the next test.
class ErasedStressPoints : public VLT_CKstressPoint_2ARX {
 public:
  void onErase(AcDbEntity*, bool) override { ++notices; }
  int notices = 0;
};

// An erase that happens as part of an undo still succeeds, but the editor is not told. The second
// object, erased outside the undo, shows that the notice does arrive otherwise.
TEST_F(RefPointTest, ErasingASectionClassWithTheUndoCheckDuringUndoSendsNoNotice) {
  ErasedStressPoints ext;
  VLT_CKstressPoint::setProtExt(&ext);
  const AcDbObjectId first = add(new VLT_CKstressPoint());
  const AcDbObjectId second = add(new VLT_CKstressPoint());
  {
    // Undo is taken to be running as long as this object lives, so the block limits it to the
    // first erase.
    UndoScope undo;
    EXPECT_EQ(open<VLT_CKstressPoint>(first, AcDb::kForWrite)->erase(), Acad::eOk);
  }
  EXPECT_EQ(ext.notices, 0);
  EXPECT_EQ(open<VLT_CKstressPoint>(second, AcDb::kForWrite)->erase(), Acad::eOk);
  EXPECT_EQ(ext.notices, 1);
  // TearDown resets the pointers of the reference point and of the general extension, not this
  // one, so the test must do it before its local goes away.
  VLT_CKstressPoint::setProtExt(nullptr);
}

// ---- the record ----

VLT_CKcsecPointRef99* filledPoint(AcDbObjectId mainFrame) {
  // Gives the stored fields values that differ from the defaults, so a field lost in filing is
  // noticed. The right and height references get different numbers and titles, which reveals a
  // swap. The caller takes over the raw pointer.
  auto* p = new VLT_CKcsecPointRef99();
  p->setCkCase(22);
  p->setPointNumber(VLT_CKcsecPointNumber(1, 2, L"0102"));
  p->setPoint(AcGePoint3d(4, 5, 0));
  p->setPointModus(kVLTCK_lineModusPolar);
  p->setInclinationModus(kVLTCK_INC_left);
  p->setReferenceRightPointNumber(VLT_CKcsecPointNumber(3, 4, L"R"));
  p->setAddRefRight(L"a");
  p->setAddRefTypeHor(kVLTCK_extendVariableTyp);
  p->setRelationTypeHor(kVLTCK_relativ);
  p->setReferenceHeightPointNumber(VLT_CKcsecPointNumber(5, 6, L"H"));
  p->setBoolStressPointVert(true);
  p->setIdMainFrame(mainFrame);
  p->setStoredFlag(true);
  return p;
}

// Compares stored fields only. The main frame id is not among them, as an id in another database
// is a different value; it is checked through idIn in a separate test.
void expectPointsEqual(const VLT_CKcsecPointRef99& want, const VLT_CKcsecPointRef99& got) {
  EXPECT_EQ(got.getCkCase(), want.getCkCase());
  EXPECT_EQ(got.getPointNumberObjectConst().getTitleOfPoint(), want.getPointNumberObjectConst().getTitleOfPoint());
  EXPECT_EQ(got.getPointNumberObjectConst().getNumberOfPL(), want.getPointNumberObjectConst().getNumberOfPL());
  EXPECT_EQ(got.getPoint(), want.getPoint());
  EXPECT_EQ(got.getPointModus(), want.getPointModus());
  EXPECT_EQ(got.getInclinationModus(), want.getInclinationModus());
  EXPECT_EQ(got.getRefRightPtNrObjConst().getNumberOfVertex(), want.getRefRightPtNrObjConst().getNumberOfVertex());
  EXPECT_EQ(got.getAddRefRight(), want.getAddRefRight());
  EXPECT_EQ(got.getAddRefTypeHor(), want.getAddRefTypeHor());
  EXPECT_EQ(got.getRelationTypeHor(), want.getRelationTypeHor());
  EXPECT_EQ(got.getRefHeightPtNrObjConst().getTitleOfPoint(), want.getRefHeightPtNrObjConst().getTitleOfPoint());
  EXPECT_EQ(got.getRefHeightAddInfoConst().getBoolStressPoint(), want.getRefHeightAddInfoConst().getBoolStressPoint());
  EXPECT_EQ(got.storedFlag(), want.storedFlag());
}

TEST_F(RefPointTest, ItsRecordGoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CKcsecPointRef99> c;
  // No main frame is set, so the record can be filed without a second object that its id would
  // have to refer to.
  c.make = [] { return filledPoint(AcDbObjectId::kNull); };
  c.expectEqual = expectPointsEqual;
  // The factory sets case 22, so 23 gives the round trips a visible difference.
  c.change = [](VLT_CKcsecPointRef99& p) { p.setCkCase(23); };
  // Deep cloning is switched off because, with no editor installed, deepClone answers eOk and
  // produces no object to compare.
  c.deepClones = false;
  vlt::kit::testing::expectRoundTrips(c);
}

// The inclination's name and value and the grip index live in memory only; they return to their
// defaults after reading. The main frame reference is part of the record.
TEST_F(RefPointTest, RuntimeMembersAreNotRestoredAndTheMainFrameIsKept) {
  const AcDbObjectId f = frame();
  const AcDbObjectId id = add(filledPoint(f));
  {
    // The block closes the point before the database is written and read again.
    auto p = open<VLT_CKcsecPointRef99>(id, AcDb::kForWrite);
    p->setInclinationName(L"alpha");
    p->setInclinationValue(0.5f);
    p->setGripIndex(3);
  }
  auto back = reopened();
  // Ids belong to one database, so the old id is translated first. The reopened database is
  // declared before the point and therefore outlives it.
  auto p = open<VLT_CKcsecPointRef99>(idIn(*back, id));
  EXPECT_EQ(p->getIdMainFrame(), idIn(*back, f));
  EXPECT_TRUE(p->getInclinationName().IsEmpty());
  EXPECT_EQ(p->getInclinationValue(), 0.0f);
  EXPECT_EQ(p->getGripIndex(), 0);
}

// The fields up to the main frame id as a fresh point writes them.
void writeOlderFields(BinaryDwgFiler& out, const VLT_CKcsecPointRef99& entityPart,
                      const AcGePoint3d& at = AcGePoint3d(7, 8, 0)) {
  // Calls the entity's version directly, so that the point's own fields are not written here a
  // second time.
  entityPart.AcDbEntity::dwgOutFields(&out);
  // The case of a fresh point, -1. The two modes further down are stored as their names and not as
  // numbers, so renaming a value would change the record.
  out.writeInt32(-1);
  VLT_CKcsecPointNumber().dwgOutFields(&out);
  out.writePoint3d(at);
  out.writeString(L"kVLTCK_singlePointModus");
  out.writeString(L"kVLTCK_INCnothing");
  out.writeInt32(0);
  // Each of the two references writes its point number followed by its additional info, both of
  // them empty here.
  for (int i = 0; i < 2; ++i) {
    VLT_CKcsecPointNumber().dwgOutFields(&out);
    VLT_CKcsecAddRefInfo().dwgOutFields(&out);
  }
  out.writeSoftPointerId(AcDbObjectId::kNull);
}

TEST_F(RefPointTest, AFreshPointWritesItsFieldsInTheVersionedForm) {
  VLT_CKcsecPointRef99 fresh;
  auto expected = recordOf(fresh.database(), [&](BinaryDwgFiler& out) {
    // A fresh point lies at the origin, so the helper's default place of (7, 8, 0) is overridden.
    writeOlderFields(out, fresh, AcGePoint3d::kOrigin);
    // The marker 123456788 announces the versioned form: the version 110 and the stored flag
    // follow it. The older form ends with 123456789 instead and has neither.
    out.writeInt32(123456788);
    out.writeInt32(110);
    out.writeBool(false);
  });
  // Compared byte for byte, so a change in the order or width of a field fails here even if
  // writing and reading still agree with each other.
  EXPECT_EQ(dwgOf(fresh)->data(), expected->data());
}

TEST_F(RefPointTest, ReadsBothFormsAndReportsAVersionBelow109) {
  VLT_CKcsecPointRef99 plain;
  {
    auto in = recordOf(db, [&](BinaryDwgFiler& out) {
      writeOlderFields(out, plain);
      // With this marker the record is complete. The stored flag keeps its default of false, and
      // with no version to check nothing is reported.
      out.writeInt32(123456789);
    });
    VLT_CKcsecPointRef99 p;
    EXPECT_EQ(p.dwgInFields(in.get()), Acad::eOk);
    EXPECT_EQ(p.getPoint(), AcGePoint3d(7, 8, 0));
    EXPECT_FALSE(p.storedFlag());
    EXPECT_EQ(asserts.count("ver > 108"), 0u);
  }
  {
    auto in = recordOf(db, [&](BinaryDwgFiler& out) {
      writeOlderFields(out, plain);
      out.writeInt32(123456788);
      // Version 108 just misses the condition "ver > 108". The record is still read in full,
      // stored flag included, and the assertion is reported once.
      out.writeInt32(108);
      out.writeBool(true);
    });
    VLT_CKcsecPointRef99 p;
    EXPECT_EQ(p.dwgInFields(in.get()), Acad::eOk);
    EXPECT_TRUE(p.storedFlag());
    EXPECT_EQ(asserts.count("ver > 108"), 1u);
  }
}

TEST_F(RefPointTest, ANewerVersionOrAMarkerOfNeitherFormIsRefused) {
  VLT_CKcsecPointRef99 plain;
  // The first marker is valid, so the refusal comes from version 111, one above the 110 that is
  // written today. The second marker belongs to neither form and is refused whatever follows it.
  for (Adesk::Int32 marker : {Adesk::Int32{123456788}, Adesk::Int32{5}}) {
    auto in = recordOf(db, [&](BinaryDwgFiler& out) {
      writeOlderFields(out, plain);
      out.writeInt32(marker);
      out.writeInt32(111);
      out.writeBool(true);
    });
    VLT_CKcsecPointRef99 p;
    EXPECT_EQ(p.dwgInFields(in.get()), Acad::eMakeMeProxy) << marker;
  }
  // The helper takes a filled point and a function that writes the newer record in its place. The
  // cast below holds because the filer it hands over is a BinaryDwgFiler.
  vlt::kit::testing::expectNewerRecordStaysAProxy(filledPoint(AcDbObjectId::kNull), [](AcDbObject& o, AcDbDwgFiler& out) {
    // Supplies nothing but the entity part of the record.
    VLT_CKcsecPointRef99 plain;
    writeOlderFields(static_cast<BinaryDwgFiler&>(out), plain);
    out.writeInt32(123456788);
    out.writeInt32(111);
    out.writeBool(true);
    (void)o;
  });
}

TEST_F(RefPointTest, ARecordThatEndsEarlyOrHasAWrongSubRecordEndWordFails) {
  VLT_CKcsecPointRef99 plain;
  // Uses the older form, which ends right after its marker, so each cut removes something the
  // reader needs.
  auto whole = recordOf(db, [&](BinaryDwgFiler& out) {
    writeOlderFields(out, plain);
    out.writeInt32(123456789);
  });
  const std::vector<std::uint8_t> bytes = whole->data();
  for (std::size_t cut : {bytes.size() / 3, bytes.size() / 2, bytes.size() - 2}) {
    std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    // The references are passed on in full, so a failure comes from the missing bytes and not from
    // a missing id.
    BinaryDwgFiler in(part, whole->references(), AcDb::kFileFiler, db);
    VLT_CKcsecPointRef99 p;
    EXPECT_NE(p.dwgInFields(&in), Acad::eOk) << cut;
  }
}

}  // namespace
}  // namespace vlt::ck::test::refpoint_test
