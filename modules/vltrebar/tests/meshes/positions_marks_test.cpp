// Mesh positions shared with bar marks: a sheet that joins the label of a
// stirrup bar mark has that mark redrawn, one that joins other sheets has
// nothing redrawn.
#include "barmarkfixture.h"

#include "vltrebar/posmanager.h"

namespace vlt::rebar::testing {
namespace {

class PositionMarks : public BarMarkTest {
 protected:
  void SetUp() override {
    BarMarkTest::SetUp();
    VLT_CBarMark::clearCollected4Redraw();
  }
  void TearDown() override {
    VLT_CBarMark::clearCollected4Redraw();
    BarMarkTest::TearDown();
  }

  // A field in the drawing with one row of sheets under `label`.
  AcDbObjectId fieldOf(const CString& label, int sheets, bool stirrup) {
    auto* field = new VLT_CAcMeshField();
    field->setIsAStirrup(stirrup ? 1 : 0);
    VLT_CMeshRow& row = field->rowNc(0);
    row.resize(0);
    for (int i = 0; i < sheets; ++i) {
      row.append(new VLT_CMeshPlaced(nullptr, L"Q188A", 5.0, 2.0));
      row[i].setLabel(label);
    }
    return vlt::kit::testing::addEntity(*db, field);
  }

  void correct(AcDbObjectId id) {
    Open<VLT_CAcMeshField> field(id, AcDb::kForWrite);
    field->correctPM(nullptr);
  }
};

TEST_F(PositionMarks, ASheetJoiningABarMarksLabelHasOnlyThatMarkRedrawn) {
  const AcDbObjectId markId = addMark({addView(VLT_CViewObject::kOrig_BM)}, L"S1");
  {
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    mark->setSMTypeDBX(L"Q188");
    mark->correctPM(1);
  }
  Open<VLT_CBarMark> mark(markId);
  ASSERT_EQ(vlt_getPM(db.get()).first(L"S1"), static_cast<VLT_CMeshBarBase*>(mark.ptr))
      << "the stirrup bar mark heads its label";
  VLT_CBarMark::clearCollected4Redraw();

  const AcDbObjectId sheets = fieldOf(L"7", 2, false);
  correct(sheets);
  EXPECT_EQ(vlt_getPM(db.get()).countAt(L"7"), 2);
  EXPECT_TRUE(VLT_CBarMark::getCollected4Redraw().empty()) << "a label of sheets only";

  const AcDbObjectId stirrups = fieldOf(L"S1", 1, true);
  correct(stirrups);
  {
    Open<VLT_CAcMeshField> field(stirrups);
    EXPECT_EQ((*field.ptr)[0][0].getLabel(), CString(L"S1"));
  }
  EXPECT_EQ(vlt_getPM(db.get()).countAt(L"S1"), 2);
  EXPECT_EQ(VLT_CBarMark::getCollected4Redraw().size(), 1u);
  EXPECT_EQ(VLT_CBarMark::getCollected4Redraw().count(mark.ptr), 1u) << "the label's bar mark";
}

}  // namespace
}  // namespace vlt::rebar::testing
