// The frame set of each drawing: what is registered (model space only, no
// block definitions, no other drawing), what leaves it, and the name and
// overlap tests over it.
#include "framefixture.h"

#include "db/dbsymtb.h"
#include "vltmodulekit/testing/roundtrip.h"

namespace vlt::rebar::testing {
namespace {

using FrameSet = FrameTest;

// Closes the object before casting, so the result holds no open and serves to identify the frame
// in set comparisons. It is null when the id cannot be opened or belongs to another class.
VLT_CCPRMFrame* opened(AcDbObjectId id) {
  AcDbObject* object = nullptr;
  if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  object->close();
  return VLT_CCPRMFrame::cast(object);
}

// One frame is acceptable and the others are each offered to addToFrameList by hand, so their
// absence from the set shows that they were refused, not that nobody tried to add them.
TEST_F(FrameSet, OnlyFramesOfModelSpaceOutsideBlocksAreRegistered) {
  const AcDbObjectId inModel = addFrame(*square(0, 0, 10), L"A");
  auto* paperFrame = new VLT_CCPRMFrame(*square(0, 0, 10), L"B");
  AcDbObjectId paperId;
  {
    AcDbBlockTableRecord* paper = nullptr;
    ASSERT_EQ(acdbOpenObject(paper, db->paperSpaceId(), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(paper->appendAcDbEntity(paperId, paperFrame), Acad::eOk);
    paperFrame->close();
    paper->close();
  }
  Open<VLT_CCPRMFrame> paperOpen(paperId);
  VLT_CCPRMFrame::addToFrameList(paperOpen.ptr);
  EXPECT_EQ(paperOpen->calcIsInABlock(), 0) << "paper space is no block definition";

  AcDbObjectId blockFrameId;
  {
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(db->getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
    auto* block = new AcDbBlockTableRecord();
    block->setName(L"DETAIL");
    AcDbObjectId blockId;
    ASSERT_EQ(blocks->add(blockId, block), Acad::eOk);
    auto* frame = new VLT_CCPRMFrame(*square(0, 0, 10), L"C");
    ASSERT_EQ(block->appendAcDbEntity(blockFrameId, frame), Acad::eOk);
    frame->close();
    // The record and the table must be closed before the next block of code opens the frame for
    // write and asks where it lives.
    block->close();
    blocks->close();
  }
  {
    Open<VLT_CCPRMFrame> frame(blockFrameId, AcDb::kForWrite);
    EXPECT_EQ(frame->calcIsInABlock(), 1);
    VLT_CCPRMFrame::addToFrameList(frame.ptr);
  }
  // A frame on the stack that belongs to no drawing, so there is no set it could enter.
  VLT_CCPRMFrame loose(*square(0, 0, 10), L"D");
  VLT_CCPRMFrame::addToFrameList(&loose);
  VLT_CCPRMFrame::addToFrameList(nullptr);

  const std::set<VLT_CCPRMFrame*>& frames = VLT_CCPRMFrame::getAllCPRMFrames();
  // Comparing the whole set checks all the refusals at once: any of B, C or D getting in would
  // make it larger than one element.
  EXPECT_EQ(frames, std::set<VLT_CCPRMFrame*>{opened(inModel)}) << "model space only";
  VLT_CCPRMFrame::deleteFromFrameList(opened(inModel));
  EXPECT_TRUE(VLT_CCPRMFrame::getAllCPRMFrames().empty());
  // Removing a frame that was never registered, or a null pointer, has to be harmless; reaching
  // the end of the test is the check.
  VLT_CCPRMFrame::deleteFromFrameList(&loose);
  VLT_CCPRMFrame::deleteFromFrameList(nullptr);
}

TEST_F(FrameSet, AFrameThatGoesLeavesTheSet) {
  auto* frame = new VLT_CCPRMFrame(*square(0, 0, 10), L"A");
  // Inserted directly, because addToFrameList turns away a frame without a drawing. The set holds
  // raw pointers, so an entry that outlived the delete would dangle.
  VLT_CCPRMFrame::ms_AllCPRMFramesMDI.get().insert(frame);
  delete frame;
  EXPECT_TRUE(VLT_CCPRMFrame::getAllCPRMFrames().empty());
}

TEST_F(FrameSet, ANameIsFoundExactlyAndInTheFramesOwnDrawing) {
  // The two registered names differ in case alone, which lets the lookups below show that "A" and
  // "a" are different details.
  const AcDbObjectId a = addFrame(*square(0, 0, 10), L"A");
  const AcDbObjectId lower = addFrame(*square(20, 0, 10), L"a");
  auto* other = new VLT_CCPRMFrame(*square(40, 0, 10), L"A");
  const AcDbObjectId candidate = vlt::kit::testing::addEntity(*db, other);
  EXPECT_EQ(VLT_CCPRMFrame::existFrameWithSameDetail(opened(candidate)), opened(a)) << "an unregistered frame";
  // The lookup does not skip the frame it is asked about, so a caller that wants to find
  // duplicates must compare the result with its own frame.
  EXPECT_EQ(VLT_CCPRMFrame::existFrameWithSameDetail(opened(lower)), opened(lower)) << "a registered one itself";
  VLT_CCPRMFrame b(*square(0, 0, 1), L"B");
  EXPECT_EQ(VLT_CCPRMFrame::existFrameWithSameDetail(&b), nullptr);
  // The trailing blank makes this another name; nothing is trimmed before comparing.
  VLT_CCPRMFrame spaced(*square(0, 0, 1), L"A ");
  EXPECT_EQ(VLT_CCPRMFrame::existFrameWithSameDetail(&spaced), nullptr);
  EXPECT_EQ(VLT_CCPRMFrame::existFrameWithSameDetail(nullptr), nullptr);

  // A frame of another drawing looks in that drawing only.
  vlt::kit::testing::TestDrawing second;
  // With `db` as the working drawing and the new frame in `second`, a lookup that went by the
  // working drawing would find the "A" registered above and fail the next check.
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  auto* there = new VLT_CCPRMFrame(*square(0, 0, 10), L"A");
  Open<VLT_CCPRMFrame> thereOpen(vlt::kit::testing::addEntity(second.db(), there));
  EXPECT_EQ(VLT_CCPRMFrame::existFrameWithSameDetail(there), nullptr);
  VLT_CCPRMFrame::addToFrameList(there);
  EXPECT_EQ(VLT_CCPRMFrame::existFrameWithSameDetail(there), there);
  EXPECT_EQ(VLT_CCPRMFrame::getAllCPRMFrames().count(there), 0u) << "not in the working drawing's set";
  VLT_CCPRMFrame::deleteFromFrameList(there);
}

struct OverlapCase {
  const char* name;
  std::vector<AcGePoint2d> outline;
  bool overlaps;
};

// The test works in both directions. In "around" no corner of the new square lies inside A, but
// A's corner (0, 0) lies inside the new one. A point on the outline is not inside: (10, 5) sits on
// A's right edge and does not count.
TEST_F(FrameSet, AFrameOverlapsWhenAVertexLiesInsideTheOther) {
  addFrame(*square(0, 0, 10), L"A");
  const std::vector<OverlapCase> cases = {
      {"apart", {{20, 0}, {25, 0}, {25, 5}, {20, 5}}, false},
      {"inside", {{2, 2}, {5, 2}, {5, 5}, {2, 5}}, true},
      {"around", {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}}, true},
      {"one corner in", {{8, 8}, {15, 8}, {15, 15}, {8, 15}}, true},
      {"sharing an edge", {{10, 0}, {15, 0}, {15, 10}, {10, 10}}, false},
      {"a vertex on the outline", {{10, 5}, {15, 2}, {15, 8}}, false},
      // Crossing like a plus sign: no vertex of either inside the other.
      {"crossing", {{4, -5}, {6, -5}, {6, 15}, {4, 15}}, false},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto shape = std::make_unique<AcDbPolyline>();
    for (unsigned int i = 0; i < c.outline.size(); ++i) shape->addVertexAt(i, c.outline[i]);
    // Not registered at first, so the first check compares the candidate with A alone; the second
    // repeats it with the candidate in the set, where it must not be taken to overlap itself.
    const AcDbObjectId id = addFrame(*shape, L"X", nullptr, false);
    EXPECT_EQ(VLT_CCPRMFrame::frameOverlaps(opened(id)), c.overlaps);
    VLT_CCPRMFrame::addToFrameList(opened(id));
    EXPECT_EQ(VLT_CCPRMFrame::frameOverlaps(opened(id)), c.overlaps) << "itself left out";
    // Takes the candidate out again, or later rows would be tested against it as well. The entity
    // itself stays in model space, which does no harm because the test goes by the set.
    VLT_CCPRMFrame::deleteFromFrameList(opened(id));
  }
  EXPECT_FALSE(VLT_CCPRMFrame::frameOverlaps(nullptr));

  // Frames of another drawing are tested against that drawing's set.
  vlt::kit::testing::TestDrawing second;
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  // This square from (2, 2) to (5, 5) would lie inside A, so a false answer proves that the set of
  // `db` was not consulted.
  auto* there = new VLT_CCPRMFrame(*square(2, 2, 3), L"B");
  Open<VLT_CCPRMFrame> thereOpen(vlt::kit::testing::addEntity(second.db(), there));
  EXPECT_FALSE(VLT_CCPRMFrame::frameOverlaps(there)) << "the working drawing's frame does not count";
}

}  // namespace
}  // namespace vlt::rebar::testing
