// The shear cut: the calculated mark freezing transformation, grip moves
// and cloning (and not filed), no explosion, the arrow head hidden by the
// record's flag, its label, and its record.
#include "vltsection/shearcut.h"

#include <cstring>

#include "db/dbidmap.h"
#include "db/dbpl.h"
#include "db/dbsymtb.h"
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

// A cut's record of `size` bytes: its flags (word 2) and its name.
vlt::Blob cutRecord(const char* name, std::int32_t flags, std::uint32_t size = 112) {
  // The number stays 0, so the label of such a cut is its name alone.
  vlt::Blob b = pointRecord(name, 0, size);
  // The flags fill bytes 8 to 11. A blob under 12 bytes has no room for them, and copying would
  // write past its end.
  if (size >= 12) std::memcpy(b.data() + 8, &flags, sizeof flags);
  return b;
}

class ShearCutTest : public ClassTest<VLT_CKshearCut> {
 protected:
  // Every cut made here runs 10 along x from the origin. The copy lets callers pass temporaries
  // and still hands the constructor a modifiable blob.
  AcDbObjectId cut(const vlt::Blob& record) {
    vlt::Blob copy = record;
    return add(new VLT_CKshearCut(copy, P(0, 0, 0), P(10, 0, 0), 1, 2, 3));
  }
};

TEST_F(ShearCutTest, TheConstructorsGiveALineWithoutThicknessOrTheCurvesOfAnEntity) {
  const VLT_CKshearCut placed(P(0, 0, 0), P(4, 0, 0), 7);
  ASSERT_EQ(placed.getSegmentCount(), 1u);
  EXPECT_EQ(placed.getSubElemIndex(), 7);
  EXPECT_FALSE(placed.getCalculated());
  vlt::Blob record = cutRecord("Q1", 0);
  const VLT_CKshearCut recorded(record, P(0, 0, 0), P(4, 0, 0), 2, 3, 4);
  EXPECT_EQ(recorded.getBlob().size(), 112u);
  EXPECT_EQ(recorded.getConstructionStageDeath(), 3);
  CString title;
  recorded.getShearCutTitle(title);
  EXPECT_EQ(title, CString(L"Q1"));
  auto* outline = new AcDbPolyline();
  outline->addVertexAt(0, AcGePoint2d(0, 0));
  outline->addVertexAt(1, AcGePoint2d(4, 0));
  outline->addVertexAt(2, AcGePoint2d(4, 3));
  // This constructor takes an object id, so the polyline has to be in the database first. Its
  // three vertices give two segments, (0,0) to (4,0) and (4,0) to (4,3).
  const VLT_CKshearCut fromCurve(add(outline), 5);
  EXPECT_EQ(fromCurve.getSegmentCount(), 2u);
  EXPECT_EQ(fromCurve.getSubElemIndex(), 5);
}

TEST_F(ShearCutTest, ACalculatedCutIsFrozenUntilTheMarkIsCleared) {
  const AcDbObjectId id = cut(cutRecord("Q1", 0));
  AcDbBlockTableRecord* space = nullptr;
  // Both passes use the same cut, with the mark set first. The second pass then shows that
  // clearing the mark brings back moving and cloning, and that the first left nothing behind.
  for (bool calculated : {true, false}) {
    SCOPED_TRACE(calculated);
    open<VLT_CKshearCut>(id, AcDb::kForWrite)->setCalculated(calculated);
    const Acad::ErrorStatus frozen = calculated ? Acad::eNotApplicable : Acad::eOk;
    const P start = open<VLT_CKshearCut>(id)->startPoint();
    EXPECT_EQ(open<VLT_CKshearCut>(id, AcDb::kForWrite)->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 1, 0))),
              frozen);
    // The shift by (0, 1, 0) leaves the start where it was while the mark is set, and moves it by
    // 1 in y once it is cleared.
    EXPECT_EQ(open<VLT_CKshearCut>(id)->startPoint(), calculated ? start : start + AcGeVector3d(0, 1, 0));

    AcDbGripDataPtrArray grips;
    open<VLT_CKshearCut>(id)->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0);
    AcDbVoidPtrArray data;
    // A marked cut may give no grips, so the first is read only if there is one. The move must be
    // refused with an empty list too.
    if (grips.length() > 0) data.append(grips[0]->appData());
    const P before = open<VLT_CKshearCut>(id)->startPoint();
    EXPECT_EQ(open<VLT_CKshearCut>(id, AcDb::kForWrite)->moveGripPointsAt(data, AcGeVector3d(1, 0, 0), 0), frozen);
    if (calculated) {
      EXPECT_EQ(open<VLT_CKshearCut>(id)->startPoint(), before);
    }
    // The grip data are the caller's to delete, and only after the move, since `data` holds what
    // was taken from the first of them.
    for (AcDbGripData* g : grips) delete g;

    AcDbIdMapping map;
    AcDbObjectIdArray ids;
    ids.append(id);
    db->deepCloneObjects(ids, db->modelSpaceId(), map);
    // The pair goes in with the source id as its key and compute fills in the rest. A marked cut
    // is left out of the cloning, so either the lookup fails or the pair is not flagged as cloned.
    AcDbIdPair pair(id, AcDbObjectId::kNull, false);
    EXPECT_EQ(map.compute(pair) && pair.isCloned(), !calculated);

    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbObject* clone = nullptr;
    AcDbIdMapping wblock;
    // Called directly, the refusal shows in the status as well: eNotApplicable with a null clone.
    // Otherwise the clone comes back open and has to be closed below.
    EXPECT_EQ(open<VLT_CKshearCut>(id)->wblockClone(space, clone, wblock, true), frozen);
    space->close();
    EXPECT_EQ(clone == nullptr, calculated);
    if (clone != nullptr) clone->close();
  }
  // The mark is not filed.
  open<VLT_CKshearCut>(id, AcDb::kForWrite)->setCalculated(true);
  // The loop ended with the mark cleared, which is why it was set again just before. Without that,
  // a false read back from the file would prove nothing.
  auto back = reopened();
  EXPECT_FALSE(open<VLT_CKshearCut>(idIn(*back, id))->getCalculated());
}

TEST_F(ShearCutTest, ACutIsNeverExploded) {
  const AcDbObjectId id = cut(cutRecord("Q1", 0));
  AcDbVoidPtrArray pieces;
  // The refusal has its own status, unlike the eNotApplicable of a marked cut, and it leaves both
  // the output array and the cut's segment alone.
  EXPECT_EQ(open<VLT_CKshearCut>(id)->explode(pieces), Acad::eNotImplementedYet);
  EXPECT_EQ(pieces.length(), 0);
  EXPECT_EQ(open<VLT_CKshearCut>(id)->getSegmentCount(), 1u);
}

TEST_F(ShearCutTest, TheRecordsFlagHidesTheArrowHeadAlsoWhileHighlighted) {
  settings();
  editor.current = add(frameSpanning40());
  VLT_CKDbxArxProtExt::setProtExt(&editor);
  ASSERT_TRUE(vlt::doc::sample::changeVisSettings(*db, [](vlt::settings::Settings& s) {
    s.setSwitch(209, true);
    s.setSwitch(210, true);
  }));
  struct Case {
    const char* what;
    vlt::Blob record;
    bool highlighted;
    bool arrow;
  };
  // The flag is tested as a bit: 0x20000 | 1 still hides the head, while 0x10000 alone does not.
  // An 8-byte record ends before the flags at byte 8, so it counts as having none and keeps its
  // head.
  const Case cases[] = {
      {"plain", cutRecord("Q1 ", 0), false, true},
      {"flag 0x20000", cutRecord("Q1 ", 0x20000), false, false},
      {"flag 0x20000, highlighted", cutRecord("Q1 ", 0x20000 | 1), true, false},
      {"other flags", cutRecord("Q1 ", 0x10000), false, true},
      {"too short for the flags", vlt::Blob(8), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AcDbObjectId id = cut(c.record);
    if (c.highlighted) open<VLT_CKshearCut>(id)->highlight();
    Display d(db);
    d.draw(open<VLT_CKshearCut>(id).object());
    // The head is the only polygon. The line is checked apart from it, because the flag must take
    // away the head and leave the line.
    EXPECT_EQ(!ofKind(d, Kind::kPolygon).empty(), c.arrow);
    EXPECT_EQ(ofKind(d, Kind::kPolyline).size(), 1u) << "the line, no shaft";
    // The name ends at byte 16, so the 8-byte record has none to compare. In the others the
    // trailing blank of "Q1 " is dropped.
    if (c.record.size() >= 16) {
      const auto texts = ofKind(d, Kind::kText);
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0]->text(), L"Q1");
    }
  }
}

TEST_F(ShearCutTest, ItsRecordGoesThroughEveryFilingPath) {
  for (std::uint32_t size : {0u, 112u}) {
    SCOPED_TRACE(size);
    vlt::kit::testing::ObjectCase<VLT_CKshearCut> c;
    c.make = [size] {
      // The flag is set in the filed record so that its bytes are not zero throughout. Size 0
      // covers a cut that has no record.
      vlt::Blob record = size != 0 ? cutRecord("Q5", 0x20000, size) : vlt::Blob();
      auto* q = new VLT_CKshearCut(record, P(1, 1, 0), P(5, 1, 0), 1, 2, 3);
      q->setExternalNameOfVertexI(0, L"A5");
      return q;
    };
    c.expectEqual = [](const VLT_CKshearCut& want, const VLT_CKshearCut& got) { expectLineElementsEqual(want, got); };
    // 6 differs from all three numbers passed in make, so the change cannot be mistaken for a
    // value already there.
    c.change = [](VLT_CKshearCut& q) { q.setConstructionStageBirth(6); };
    vlt::kit::testing::expectRoundTrips(c);
  }
  expectVersionedRecord<VLT_CKshearCut>(db, nullptr);
}

}  // namespace
}  // namespace vlt::ck::test
