// The variable-length table's editing with and without the editor
// application, its cloning and its checks.
#include "barmarkfixture.h"

namespace vlt::rebar::testing {
namespace {

using StVarEditing = BarMarkTest;

TEST_F(StVarEditing, WithoutTheApplicationTheTableKeepsItsState) {
  const AcDbObjectId id = vlt::kit::testing::addEntity(*db, new VLT_CRcBMStVar(nullptr, 1, AcGePoint3d(1, 1, 0)));
  Open<VLT_CRcBMStVar> table(id, AcDb::kForWrite);
  EXPECT_EQ(table->erase(), Acad::eCannotBeErasedByCaller);
  EXPECT_FALSE(table->isErased());
  EXPECT_EQ(table->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0))), Acad::eNotApplicable);
  EXPECT_TRUE(table->getPtInsert().isEqualTo(AcGePoint3d(1, 1, 0)));
  AcGePoint3dArray points;
  EXPECT_EQ(table->getStretchPoints(points), Acad::eOk);
  EXPECT_TRUE(points.isEmpty());
  AcDbObject* clone = reinterpret_cast<AcDbObject*>(1);
  AcDbIdMapping map;
  EXPECT_EQ(table->deepClone(nullptr, clone, map), Acad::eOk);
  EXPECT_EQ(clone, nullptr);
  EXPECT_EQ(table->audit(nullptr), Acad::eOk);
}

TEST_F(StVarEditing, TheApplicationEditsAndAZeroMoveOfAStoredTableIsNothing) {
  TableApp app;
  VLT_CRcBMStVar::setProtExt(&app);
  const AcDbObjectId id = vlt::kit::testing::addEntity(*db, new VLT_CRcBMStVar());
  Open<VLT_CRcBMStVar> table(id, AcDb::kForWrite);
  AcDbVoidPtrArray grips;
  EXPECT_EQ(table->moveGripPointsAt(grips, AcGeVector3d(0, 0, 0), 0), Acad::eOk);
  EXPECT_EQ(app.calls, 0);
  EXPECT_EQ(table->moveGripPointsAt(grips, AcGeVector3d(1, 0, 0), 0), Acad::eOk);
  EXPECT_EQ(table->transformBy(AcGeMatrix3d::kIdentity), Acad::eOk);
  EXPECT_EQ(table->erase(), Acad::eOk);
  EXPECT_EQ(app.calls, 3);
  EXPECT_TRUE(table->isErased());
}

TEST_F(StVarEditing, ChecksOfTableColumnsAndRows) {
  VLT_CRcBMStVar table(nullptr, 1);
  VLT_CStVarLeg unset;
  table.getColumnsNc().push_back(unset);
  table.check();
  EXPECT_EQ(asserts.count(), 0) << "an unset column passes";
  VLT_CStVarLeg wrong(100, 0.0, 0.0);
  table.getColumnsNc().push_back(wrong);
  table.getNumRowNc(0).setNumAdds(-1);
  table.setNmCorrect(0.0);
  table.check();
  EXPECT_EQ(asserts.count("m_LegsVar >= 0 && m_LegsVar < 100"), 1);
  EXPECT_EQ(asserts.count("m_NumAdds >= 0"), 1);
  EXPECT_EQ(asserts.count("m_nmCorrection > 0."), 1);
}

}  // namespace
}  // namespace vlt::rebar::testing
