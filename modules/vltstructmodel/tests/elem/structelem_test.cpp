// The common element part: the fixation text, counters, names, the guarded
// setters during undo, the constraint and the line numbers behind ids.
#include "fixture.h"
#include "undoscope.h"

#include "db/testing/drawings.h"

#include "vltstructmodel/structhole.h"

namespace vlt::structmodel::test {
namespace {

// The common part is tested through the concrete elements that share it: points for counters,
// names and setters, lines for the numbers and a hole for the clone options.
class StructElemTest : public StructTest {};

TEST_F(StructElemTest, FixStringListsTheSetBitsInOrder) {
  // Each name stands for one bit, counted from PX = 1, and is followed by a blank. 1 + 8 sets bits
  // 0 and 3 and gives "PX MX ". 0x1FFF sets all 13 named bits. Bit 13 has no name and is ignored,
  // so alone it reads as unsupported and together with 2 only PY remains.
  const struct {
    long fix;
    const wchar_t* text;
  } rows[] = {
      {0, L"unsupported"},
      {1 + 8, L"PX MX "},
      {1L << 13, L"unsupported"},
      {(1L << 13) | 2, L"PY "},
      {0x1FFF, L"PX PY PZ MX MY MZ MB px py pz mx my mz "},
      {64 | 128, L"MB px "},
  };
  for (const auto& row : rows) {
    EXPECT_STREQ(getFixString(row.fix).GetString(), row.text) << row.fix;
  }
}

TEST_F(StructElemTest, CountersStayAtZeroOrDeleted) {
  const AcDbObjectId id = addPoint();
  auto p = open<VLT_CStructPoint>(id, AcDb::kForWrite);
  EXPECT_EQ(p->GetCount(), 0);
  p->CountMinus();
  EXPECT_EQ(p->GetCount(), 0) << "never below 0";
  p->CountPlus();
  p->CountPlus();
  p->CountMinus();
  EXPECT_EQ(p->GetCount(), 1);
  // The value -1 marks the element as deleted, and CountMinus leaves it alone just as it leaves 0.
  p->CountDel();
  p->CountMinus();
  EXPECT_EQ(p->GetCount(), -1) << "a deleted element stays deleted";
  // CountSet has no such restriction: it takes the counter straight from -1 to 7.
  p->CountSet(7);
  EXPECT_EQ(p->GetCount(), 7);
  p->CountReset();
  EXPECT_EQ(p->GetCount(), 0);
}

TEST_F(StructElemTest, NamesKeepThirtyThreeCharacters) {
  const AcDbObjectId id = addPoint();
  auto p = open<VLT_CStructPoint>(id, AcDb::kForWrite);
  EXPECT_STREQ(p->GetName().GetString(), L"");
  // 40 characters: 26 letters, 10 digits and 4 capitals. The 33 that are kept end with the digit
  // 6.
  const CString forty(L"abcdefghijklmnopqrstuvwxyz0123456789ABCD");
  p->SetName(forty);
  EXPECT_STREQ(p->GetName().GetString(), forty.Left(33).GetString());
  p->SetName(L"short");
  EXPECT_STREQ(p->GetName().GetString(), L"short") << "a shorter name leaves nothing of the longer one";
}

TEST_F(StructElemTest, GuardedSettersChangeNothingDuringUndo) {
  const AcDbObjectId id = addPoint();
  auto p = open<VLT_CStructPoint>(id, AcDb::kForWrite);
  // Values other than 0 are set first, so that the blocked clearConstr below would be noticed if
  // it reset them.
  p->setIBC(5);
  p->SetNr(3);
  {
    UndoScope undo;
    p->setIBC(9);
    p->setCoupled(4);
    p->SetName(L"during undo");
    p->SetNr(8);
    p->setHasToBeTransformed(true);
    p->clearConstr();
    EXPECT_EQ(p->getIBC(), 5);
    EXPECT_EQ(p->getCoupled(), 0);
    EXPECT_STREQ(p->GetName().GetString(), L"");
    EXPECT_EQ(p->GetNr(), 3) << "the number is guarded as the other setters";
    EXPECT_FALSE(p->getHasToBeTransformed());
    // SetFix writes the same value that getIBC reads, but without the guard of setIBC. Code that
    // runs during undo must not count on it being ignored.
    p->SetFix(11);
    EXPECT_EQ(p->getIBC(), 11) << "SetFix writes during undo";
  }
  // Gives clearConstr something to clear. Outside the undo scope it resets the 4 as well as the 11
  // left by SetFix.
  p->setCoupled(4);
  p->clearConstr();
  EXPECT_EQ(p->getCoupled(), 0);
  EXPECT_EQ(p->getIBC(), 0);
  EXPECT_TRUE(p->getConstrId().isNull());
}

TEST_F(StructElemTest, NumberChangesAreUndone) {
  const AcDbObjectId id = addPoint(AcGePoint3d::kOrigin, 4);
  // The point gets its number 4 before the step begins, so undo returns to 4 and not to an element
  // without a number.
  db->beginUndoStep();
  open<VLT_CStructPoint>(id, AcDb::kForWrite)->SetNr(12);
  db->endUndoStep();
  EXPECT_EQ(open<VLT_CStructPoint>(id)->GetNr(), 12);
  db->undo();
  EXPECT_EQ(open<VLT_CStructPoint>(id)->GetNr(), 4) << "SetNr opens the element for write";
}

TEST_F(StructElemTest, EdgeNumbersBehindIds) {
  const AcDbObjectId line = addEdge(12);
  const AcDbObjectId point = addPoint(AcGePoint3d::kOrigin, 5);
  EXPECT_EQ(getEdgeNr(AcDbObjectId::kNull), 0);
  EXPECT_EQ(getEdgeNr(line), 12);
  // The point has the number 5, but the answer is 0 because the type is checked before the number
  // is read.
  EXPECT_EQ(getEdgeNr(point), 0) << "a point is no line";
  ASSERT_EQ(open<VLT_CStructEdge>(line, AcDb::kForWrite)->erase(), Acad::eOk);
  // The sign tells a caller that the line is erased while the number stays readable. Callers that
  // need a live line must therefore test for a value above 0.
  EXPECT_EQ(getEdgeNr(line), -12) << "an erased line answers its number negated";
}

TEST_F(StructElemTest, EdgeNumbersComeFromTheLinesOwnDrawing) {
  auto other = std::make_unique<AcDbDatabase>(true, true);
  auto* edge = new VLT_CStructEdge();
  edge->SetNr(21);
  // The line lives in a second drawing, not in the one the fixture works with. The lookup has to
  // follow the id to its own database.
  const AcDbObjectId id = vlt::host::testing::addEntity(*other, edge);
  EXPECT_EQ(getEdgeNr(id), 21) << "the working drawing is another";
}

TEST_F(StructElemTest, CloneOptionsStartCleared) {
  VLT_CStructHole hole;
  EXPECT_FALSE(hole.getIsCopiedObject());
  EXPECT_FALSE(hole.getIsEndDeepClonedObject());
  EXPECT_FALSE(hole.getHasToBeTransformed());
  hole.setIsCopiedObject(true);
  hole.setHasToBeTransformed(true);
  // Clears flags that are really set, so the checks below do not merely repeat the defaults of a
  // new object.
  initializeCloneOptions(&hole);
  EXPECT_FALSE(hole.getIsCopiedObject());
  EXPECT_FALSE(hole.getHasToBeTransformed());
}

TEST_F(StructElemTest, TheAuditFlagsArePerDrawing) {
  EXPECT_FALSE(VLT_CStructElem::getAudit());
  // The flags are static and are set without any element at hand.
  VLT_CStructElem::setAudit(true);
  VLT_CStructElem::setErrorFixed(true);
  EXPECT_TRUE(VLT_CStructElem::getAudit());
  EXPECT_TRUE(VLT_CStructElem::getErrorFixed());
  EXPECT_EQ(VLT_CStructElem::ms_runAudit.find(nullptr) != nullptr, true);
  // Static state outlives the test, so both flags are put back for the tests that follow.
  VLT_CStructElem::setAudit(false);
  VLT_CStructElem::setErrorFixed(false);
}

TEST_F(StructElemTest, TheNormalIsTheWorkingUcsNormal) {
  // A new line takes this same vector as its normal, as the line tests check.
  const AcGeVector3d n = GetNormal();
  EXPECT_TRUE(n.isEqualTo(AcGeVector3d::kZAxis));
}

}  // namespace
}  // namespace vlt::structmodel::test
