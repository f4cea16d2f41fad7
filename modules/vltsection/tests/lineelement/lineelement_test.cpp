// What the line elements share, shown on the line reinforcement: the
// constructor kinds, the vertex names and positions, the title, the section
// drawing (label size and anchor, the direction arrow with switch 210 and
// while highlighted), the clone mark with the post-clone notice, erase
// during undo and the class id.
#include <cstring>

#include "db/dbents.h"
#include "db/dbmain.h"
#include "db/dbpl.h"
#include "db/dbtext.h"
#include "display/display.h"
#include "fixture.h"
#include "samplestore.h"
#include "sectioneditor.h"
#include "vltdocument/movedelements.h"
#include "vltsection/linereinforcement.h"

namespace vlt::ck::test::lineelement_test {
namespace {

using vlt::display::Display;
using vlt::display::Kind;

// A record of `size` bytes whose name word holds `name`.
vlt::Blob namedRecord(const char* name, std::uint32_t size = 72) { return pointRecord(name, 0, size); }

using FakeEditor = FakeClassEditor<VLT_CKlineReinforcement_2ARX>;

// Fixture shared by the tests. One fake editor plays the registered extension, the source of the
// current main frame and the counter of notices. It is registered nowhere at the start, so a test
// that expects a notice first has to install it, directly or through sectionDrawing.
class LineElementTest : public SectionTest {
 protected:
  // Both registrations are static and hold the address of the fixture's editor member. Left in
  // place they would dangle once the fixture is destroyed, and the next test would call into it.
  void TearDown() override {
    VLT_CKlineReinforcement::setProtExt(nullptr);
    VLT_CKDbxArxProtExt::setProtExt(nullptr);
  }
  // The record is copied because the constructor is handed a modifiable blob while the caller's
  // one is const. The trailing 1, 2, 3 are the birth stage, the death stage and the sub-element
  // index.
  AcDbObjectId layer(const AcGePoint3d& p, const AcGePoint3d& q, const vlt::Blob& record = namedRecord("L1")) {
    vlt::Blob copy = record;
    return add(new VLT_CKlineReinforcement(copy, p, q, 1, 2, 3));
  }
  // The analysis system, the editor application and a current main frame
  // whose extreme points lie `spread` apart.
  void sectionDrawing(double spread) {
    // A drawing shows label and arrow only after this set-up. The switches are chosen separately,
    // so the tests call setSwitches after it.
    settings();
    auto* f = new VLT_CKmainFrame();
    // Just one extreme point is moved; the other stays as constructed, so `spread` alone decides
    // the scale of the drawing.
    f->m_pointMa = AcGePoint3d(0, spread, 0);
    editor.current = add(f);
    VLT_CKDbxArxProtExt::setProtExt(&editor);
  }
  // Both switches are written on each call, so no earlier value survives. A failing ASSERT_TRUE
  // leaves this helper only; the calling test goes on.
  void setSwitches(bool names, bool arrows) {
    ASSERT_TRUE(vlt::doc::sample::changeVisSettings(*db, [&](vlt::settings::Settings& s) {
      s.setSwitch(208, names);
      s.setSwitch(210, arrows);
    }));
  }
  // Each call draws into a new Display, so counts never mix two drawings. The primitives belong to
  // the returned Display: keep it in a variable for as long as pointers from ofKind are read.
  std::unique_ptr<Display> drawn(AcDbObjectId id) {
    auto d = std::make_unique<Display>(db);
    d->draw(open<VLT_CKlineReinforcement>(id).object());
    return d;
  }
  // The line itself comes out as a polyline and the label as text, which leaves the polygons to
  // stand for the direction arrow.
  static std::size_t arrows(const Display& d) { return ofKind(d, Kind::kPolygon).size(); }

  // Its counters are not reset within a test, so an expected value covers everything since the
  // test began. Each test gets a new fixture and starts from zero.
  FakeEditor editor;
};

// However the element is built, it has two names, even with no segment at all. Code that walks the
// names must not take them as proof of a segment.
TEST_F(LineElementTest, TheConstructorKindsBuildSegmentsAndTwoNames) {
  const VLT_CKlineReinforcement plain;
  EXPECT_EQ(plain.getSegmentCount(), 0u);
  EXPECT_EQ(plain.getExternalNameCount(), 2u);
  EXPECT_EQ(plain.getBlob().size(), 0u);

  const VLT_CKlineReinforcement placed(AcGePoint3d(1, 2, 0), AcGePoint3d(5, 2, 0), 4);
  ASSERT_EQ(placed.getSegmentCount(), 1u);
  EXPECT_EQ(placed.startPoint(), AcGePoint3d(1, 2, 0));
  EXPECT_EQ(placed.endPoint(), AcGePoint3d(5, 2, 0));
  EXPECT_EQ(placed.getSubElemIndex(), 4);
  EXPECT_EQ(placed.getExternalNameCount(), 2u);

  vlt::Blob record = namedRecord("L1");
  // Distinct values 6, 8 and 9 would expose swapped arguments: birth stage, death stage,
  // sub-element index.
  const VLT_CKlineReinforcement recorded(record, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), 6, 8, 9);
  EXPECT_EQ(recorded.getBlob().size(), 72u);
  EXPECT_EQ(recorded.getConstructionStageBirth(), 6);
  EXPECT_EQ(recorded.getConstructionStageDeath(), 8);
  EXPECT_EQ(recorded.getSubElemIndex(), 9);

  // From a curve entity: its curves; a text gives no segments.
  auto* outline = new AcDbPolyline();
  // Three vertices of an open polyline give two segments, (0,0)-(4,0) and (4,0)-(4,3), so the end
  // point is that of the last segment.
  outline->addVertexAt(0, AcGePoint2d(0, 0));
  outline->addVertexAt(1, AcGePoint2d(4, 0));
  outline->addVertexAt(2, AcGePoint2d(4, 3));
  // The constructor takes an object id, so the source entity has to be in the database before the
  // element is made from it.
  const AcDbObjectId polyline = add(outline);
  const AcDbObjectId text = add(new AcDbText(AcGePoint3d::kOrigin, L"T", AcDbObjectId::kNull, 1.0));
  const VLT_CKlineReinforcement fromCurve(polyline, 2);
  EXPECT_EQ(fromCurve.getSegmentCount(), 2u);
  EXPECT_EQ(fromCurve.endPoint(), AcGePoint3d(4, 3, 0));
  EXPECT_EQ(fromCurve.getSubElemIndex(), 2);
  const VLT_CKlineReinforcement fromText(text, 2);
  EXPECT_EQ(fromText.getSegmentCount(), 0u);
  EXPECT_EQ(fromText.getExternalNameCount(), 2u);
}

TEST_F(LineElementTest, VertexNamesNameTheEndsOfTheFirstSegment) {
  auto* outline = new AcDbPolyline();
  outline->addVertexAt(0, AcGePoint2d(0, 0));
  outline->addVertexAt(1, AcGePoint2d(4, 0));
  outline->addVertexAt(2, AcGePoint2d(4, 3));
  VLT_CKlineReinforcement element(add(outline), 0);
  element.setExternalNameOfVertexI(0, L"A");
  element.setExternalNameOfVertexI(1, L"B");
  CString name;
  element.getExternalNameOfVertexI(1, name);
  EXPECT_EQ(name, CString(L"B"));
  EXPECT_EQ(element.getVertexIndexByExternalName(L"A"), 0);
  // The lookup is case-sensitive: "b" does not find "B", and -1 means not found.
  EXPECT_EQ(element.getVertexIndexByExternalName(L"b"), -1);

  AcGePoint3d point(9, 9, 9);
  EXPECT_TRUE(element.getVertexPositionByExternalName(L"A", point));
  EXPECT_EQ(point, AcGePoint3d(0, 0, 0));
  EXPECT_TRUE(element.getVertexPositionByExternalName(L"B", point));
  EXPECT_EQ(point, AcGePoint3d(4, 0, 0)) << "the end of the first segment, not of the last";
  // The point is set to a value no vertex has, so that a write by the failing lookup would show.
  point = AcGePoint3d(9, 9, 9);
  EXPECT_FALSE(element.getVertexPositionByExternalName(L"C", point));
  EXPECT_EQ(point, AcGePoint3d(9, 9, 9));

  // Another index is reported and changes nothing.
  asserts.clear();
  // Valid indices are 0 and 1. The setter with 2 and the getter with -1 each report once, which
  // makes the count of 2 below.
  element.setExternalNameOfVertexI(2, L"X");
  name = L"kept";
  element.getExternalNameOfVertexI(-1, name);
  EXPECT_EQ(name, CString(L"kept"));
  EXPECT_EQ(asserts.count(), 2u);
  EXPECT_EQ(element.getVertexIndexByExternalName(L"X"), -1);

  // Without segments a name gives no position.
  VLT_CKlineReinforcement bare;
  // The name is stored, as the list has its two places even here; the lookup fails for want of a
  // segment, not of a name.
  bare.setExternalNameOfVertexI(0, L"A");
  point = AcGePoint3d(9, 9, 9);
  EXPECT_FALSE(bare.getVertexPositionByExternalName(L"A", point));
  EXPECT_EQ(point, AcGePoint3d(9, 9, 9));
}

// Vertex names as a record stores them: `count` names N0, N1, ...
std::unique_ptr<BinaryDwgFiler> withNames(AcDbDatabase* db, int count) {
  // The constructors give two names, so a record with another number has to be written field by
  // field. The element supplies the curve part only, and the order of the writes must match what
  // dwgInFields reads.
  const VLT_CKlineReinforcement plain(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), 0);
  return recordOf(db, [&](BinaryDwgFiler& out) {
    plain.VLT_SegmentedCurve::dwgOutFields(&out);
    out.writeUInt32(0);
    out.writeInt32(0);
    out.writeInt32(0);
    out.writeInt32(0);
    // The count goes before the strings; for 3 the record holds 3, N0, N1, N2.
    out.writeInt32(count);
    for (int i = 0; i < count; ++i) out.writeString(CString(L"N") + CString(std::to_wstring(i).c_str()));
    out.writeBool(false);
    out.writeInt32(123456789);
  });
}

// Reading replaces the list instead of appending to it: two names from the constructor become
// three, not five, and a second read leaves three, not six.
TEST_F(LineElementTest, AReadElementHoldsExactlyTheStoredNames) {
  VLT_CKlineReinforcement element;
  ASSERT_EQ(element.dwgInFields(withNames(db, 3).get()), Acad::eOk);
  EXPECT_EQ(element.getExternalNameCount(), 3u);
  ASSERT_EQ(element.dwgInFields(withNames(db, 3).get()), Acad::eOk);
  EXPECT_EQ(element.getExternalNameCount(), 3u) << "reading again does not grow the list";
  AcGePoint3d point(9, 9, 9);
  // N2 is found at index 2, so the answer is true, yet only indices 0 and 1 have an end point to
  // give. True therefore means that the name is known, not that the point was written.
  EXPECT_TRUE(element.getVertexPositionByExternalName(L"N2", point));
  EXPECT_EQ(point, AcGePoint3d(9, 9, 9)) << "a name past the end vertex leaves the point";

  // A shorter record shrinks the list. Index 1 is still an end of the segment but lies past the
  // one stored name, so the getter reports it and keeps the caller's string.
  ASSERT_EQ(element.dwgInFields(withNames(db, 1).get()), Acad::eOk);
  EXPECT_EQ(element.getExternalNameCount(), 1u);
  asserts.clear();
  CString name(L"kept");
  element.getExternalNameOfVertexI(1, name);
  EXPECT_EQ(name, CString(L"kept")) << "the list holds no end name";
  EXPECT_FALSE(asserts.empty());
}

TEST_F(LineElementTest, TheTitleIsTheRecordsNameAndAShortOrEmptyRecordLeavesIt) {
  struct Case {
    vlt::Blob record;
    const wchar_t* title;
    bool reported;
  };
  // Trailing blanks are cut, and a name of four characters is read in full. The limit is 16 bytes:
  // 16 give a title, 15 are reported, and an empty record is passed over silently. In both failing
  // cases the caller's string stays.
  const Case cases[] = {
      {namedRecord("W1  "), L"W1", false},
      {namedRecord("ABCD", 16), L"ABCD", false},
      {vlt::Blob(), L"kept", false},
      {vlt::Blob(15), L"kept", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record.size());
    asserts.clear();
    vlt::Blob record = c.record;
    const VLT_CKlineReinforcement element(record, AcGePoint3d::kOrigin, AcGePoint3d(1, 0, 0), 0, 0, 0);
    CString title(L"kept");
    element.getLineReinforcementTitle(title);
    EXPECT_EQ(title, CString(c.title));
    EXPECT_EQ(!asserts.empty(), c.reported);
  }
}

TEST_F(LineElementTest, TheLabelIsSizedByTheLengthAndTheContextAndStandsAtTheMiddle) {
  struct Case {
    double spread;  // of the main frame's extreme points: scale 1 for 0, 2 for 40
    double length;
    double height;
  };
  // The heights fit the smaller of length / 8 and 0.25 times the scale. Length 1 at scale 1 gives
  // 0.125, length 10 is capped at 0.25, at scale 2 the cap is 0.5, and length 2 gives 2 / 8 =
  // 0.25.
  for (const Case& c : {Case{0, 1, 0.125}, Case{0, 10, 0.25}, Case{40, 10, 0.5}, Case{40, 2, 0.25}}) {
    SCOPED_TRACE(c.length);
    sectionDrawing(c.spread);
    setSwitches(true, false);
    // Starting at x = 2 keeps the middle apart from half the length: for length 10 the label
    // stands at x = 7. The line lies at z = 5, but the label is expected at z = 0.
    const AcDbObjectId id = layer(AcGePoint3d(2, 1, 5), AcGePoint3d(2 + c.length, 1, 5), namedRecord("L1 "));
    auto d = drawn(id);
    const auto texts = ofKind(*d, Kind::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text(), L"L1");
    EXPECT_DOUBLE_EQ(texts[0]->height(), c.height);
    EXPECT_EQ(texts[0]->center(), AcGePoint3d(2 + c.length / 2, 1, 0));
  }
}

TEST_F(LineElementTest, TheArrowShowsWithSwitch210OrWhileHighlighted) {
  sectionDrawing(40);
  const AcDbObjectId id = layer(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  setSwitches(false, false);
  EXPECT_EQ(arrows(*drawn(id)), 0u);
  EXPECT_TRUE(ofKind(*drawn(id), Kind::kText).empty());
  setSwitches(false, true);
  EXPECT_GT(arrows(*drawn(id)), 0u);

  // With both switches off again, an arrow can come from the highlighting alone. That state stays
  // with the object between the separate opens.
  setSwitches(false, false);
  open<VLT_CKlineReinforcement>(id)->highlight();
  EXPECT_TRUE(open<VLT_CKlineReinforcement>(id)->isHighlighted());
  EXPECT_GT(arrows(*drawn(id)), 0u);
  open<VLT_CKlineReinforcement>(id)->unhighlight();
  EXPECT_FALSE(open<VLT_CKlineReinforcement>(id)->isHighlighted());
  EXPECT_EQ(arrows(*drawn(id)), 0u);
}

// Takes away one condition at a time: first the analysis system, then the current frame, then the
// record. The last draw has all three and shows that the earlier zeros were not due to the set-up.
TEST_F(LineElementTest, WithoutTheSystemTheFrameOrARecordNothingShows) {
  const AcDbObjectId id = layer(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  {
    // No analysis system: only the line, through the world drawing.
    auto d = drawn(id);
    EXPECT_TRUE(ofKind(*d, Kind::kText).empty());
    EXPECT_FALSE(ofKind(*d, Kind::kPolyline).empty());
    EXPECT_EQ(editor.viewportDraws, 0);
    EXPECT_EQ(editor.worldDraws, 1);
  }
  sectionDrawing(40);
  // Label and arrow are both switched on, so their absence below is due to the missing frame or
  // record.
  setSwitches(true, true);
  // The frame remains in the database; what counts is that the editor names none as current.
  editor.current = AcDbObjectId::kNull;
  EXPECT_TRUE(ofKind(*drawn(id), Kind::kText).empty());
  EXPECT_EQ(editor.viewportDraws, 0) << "the line reinforcement tells the editor only with a frame and a record";

  sectionDrawing(40);
  const AcDbObjectId empty = add(new VLT_CKlineReinforcement(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 0));
  auto d = drawn(empty);
  EXPECT_TRUE(ofKind(*d, Kind::kText).empty());
  EXPECT_EQ(arrows(*d), 0u);
  EXPECT_EQ(editor.viewportDraws, 0);
  // The element with a record, drawn under the same conditions, brings the running count from 0 to
  // 1.
  drawn(id);
  EXPECT_EQ(editor.viewportDraws, 1);
}

TEST_F(LineElementTest, TheProxyGraphicsHoldTheLineTheLabelAndTheArrow) {
  const AcDbObjectId id = layer(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), namedRecord("L2"));
  {
    Display d(db);
    d.drawSaveAs(open<VLT_CKlineReinforcement>(id).object(), AcDb::kR13Save);
    EXPECT_EQ(ofKind(d, Kind::kPolyline).size(), 1u);
    EXPECT_TRUE(ofKind(d, Kind::kText).empty());
  }
  // The same element now has system, frame and switches, so the saved graphics gain label and
  // arrow while the line is still drawn once.
  sectionDrawing(40);
  setSwitches(true, true);
  Display d(db);
  d.drawSaveAs(open<VLT_CKlineReinforcement>(id).object(), AcDb::kR13Save);
  EXPECT_EQ(ofKind(d, Kind::kPolyline).size(), 1u);
  const auto texts = ofKind(d, Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text(), L"L2");
  EXPECT_GT(arrows(d), 0u);
  // An ordinary drawing in this state would notify the editor, which sectionDrawing has
  // registered.
  EXPECT_EQ(editor.viewportDraws, 0) << "no notices while saving";
}

// The panel's and the weld's part of the family: a line with a thickness,
// and the thickness band of their world drawing.
class BandedElement : public vlt::ck::SectionLineElement {
 public:
  BandedElement(const AcGePoint3d& p, const AcGePoint3d& q, double thickness) : SectionLineElement(p, q, thickness) {}
  using SectionLineElement::drawThicknessBand;
};

TEST_F(LineElementTest, TheThicknessBandRunsAlongTheRightSideFirstAndFillsInShadedDisplays) {
  using P = AcGePoint3d;
  // The line runs up the y axis, so its right side is +x. The band is 0.4 / 2 = 0.2 wide, 0.1 to
  // each side; it starts at (0.1, 0), goes up, crosses to x = -0.1, comes down and closes on its
  // first corner with a fifth point.
  const BandedElement band(P(0, 0, 0), P(0, 10, 0), 0.2);
  ASSERT_EQ(band.getSegmentCount(), 1u);
  EXPECT_EQ(band.getExternalNameCount(), 2u);
  editor.unitFactor = 2;
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  {
    Display d(db);
    d.setRegenType(kAcGiStandardDisplay);
    band.drawThicknessBand(&d.worldDraw(), 0.4);  // 0.4 over the unit factor 2
    const auto lines = ofKind(d, Kind::kPolyline);
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<P> corners{P(0.1, 0, 0), P(0.1, 10, 0), P(-0.1, 10, 0), P(-0.1, 0, 0), P(0.1, 0, 0)};
    ASSERT_EQ(lines[0]->points.size(), corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
      EXPECT_NEAR(lines[0]->points[i].distanceTo(corners[i]), 0.0, 1e-9) << i;
    }
  }
  // In shaded displays the band is a filled region, whose four edges arrive as separate polylines
  // instead of one closed outline.
  for (int regen : {kAcGiHideOrShadeCommand, kAcGiRenderCommand}) {
    Display d(db);
    d.setRegenType(regen);
    band.drawThicknessBand(&d.worldDraw(), 0.4);
    EXPECT_EQ(ofKind(d, Kind::kPolyline).size(), 4u) << "the region's edges";
  }
}

TEST_F(LineElementTest, ATransformedCopyIsMarkedAndItsPostCloneNoticeReachesTheEditor) {
  const AcDbObjectId id = layer(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  // The queue is kept per database, so it is emptied first; the check below then sees only what
  // this copy queued.
  vlt::MovedElements::instance(db).clear();
  AcDbEntity* made = nullptr;
  ASSERT_EQ(open<VLT_CKlineReinforcement>(id)->getTransformedCopy(AcGeMatrix3d::translation(AcGeVector3d(0, 1, 0)),
                                                                   made),
            Acad::eOk);
  // The copy is not added to the database, so the test owns it and has to delete it.
  std::unique_ptr<AcDbEntity> copy(made);
  auto* clone = VLT_CKlineReinforcement::cast(copy.get());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->startPoint(), AcGePoint3d(0, 1, 0));
  // Property 1010 carries the clone mark. A missing value counts as false, so an unmarked copy
  // fails here instead of throwing.
  EXPECT_TRUE(clone->getProperties().getValueNotThrow<bool>(1010).value_or(false));
  EXPECT_TRUE(vlt::MovedElements::instance(db).isPostCloneProcessingQueued());
  EXPECT_EQ(clone->getBlob().size(), 72u);

  // Without a registered editor the notice is dropped quietly and not kept for later: after
  // registration the second call counts 1, not 2.
  clone->onPostClone();
  EXPECT_EQ(editor.postClones, 0);
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  clone->onPostClone();
  EXPECT_EQ(editor.postClones, 1);
  vlt::MovedElements::instance(db).clear();
}

TEST_F(LineElementTest, ErasingDuringUndoDoesNothingAndTheClassIdIsNotAnswered) {
  const AcDbObjectId undone = layer(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  const AcDbObjectId id = layer(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  // The erase notice goes through the extension of the line reinforcement class, whereas drawing
  // and post-clone notices use the one of VLT_CKDbxArxProtExt.
  VLT_CKlineReinforcement::setProtExt(&editor);
  {
    // The scope must close before the second erase. Inside it the erase still answers eOk but
    // sends no notice; outside it the editor counts one.
    UndoScope undo;
    EXPECT_EQ(open<VLT_CKlineReinforcement>(undone, AcDb::kForWrite)->erase(), Acad::eOk);
  }
  EXPECT_EQ(editor.erased, 0);
  EXPECT_EQ(open<VLT_CKlineReinforcement>(id, AcDb::kForWrite)->erase(), Acad::eOk);
  EXPECT_TRUE(id.isErased());
  EXPECT_EQ(editor.erased, 1);

  const GUID clsid{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  // The stored id is static and `clsid` is local to this test, so it is set back to null at the
  // end. Even with an id stored, getClassID answers eNotImplementedYet.
  VLT_CKlineReinforcement::setClsid(&clsid);
  ASSERT_NE(VLT_CKlineReinforcement::storedClsid(), nullptr);
  GUID answer{};
  EXPECT_EQ(VLT_CKlineReinforcement().getClassID(&answer), Acad::eNotImplementedYet);
  VLT_CKlineReinforcement::setClsid(nullptr);
  EXPECT_EQ(VLT_CKlineReinforcement::storedClsid(), nullptr);
}

}  // namespace
}  // namespace vlt::ck::test::lineelement_test
