// The bar mark's drawing (registering itself, erasing itself without
// views), its links to placed meshes, its listing and its check.
#include "barmarkfixture.h"

#include "display/display.h"
#include "vltbase/ostream.h"
#include "vltrebar/meshinfo.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/stlitab.h"

namespace vlt::rebar::testing {
namespace {

class BarMarkDraw : public BarMarkTest {
 protected:
  // Each call makes its own display, so what one draw leaves for the next is held by the bar mark,
  // the managers or the application, not by the display.
  void draw(AcDbObjectId id, int regenType = kAcGiStandardDisplay) {
    vlt::display::Display display(db.get());
    display.setRegenType(regenType);
    Open<VLT_CBarMark> mark(id);
    display.draw(mark.ptr, id);
    EXPECT_TRUE(display.scene().primitives().empty()) << "a bar mark draws nothing itself";
  }
  // The manager is asked by the object's address, so the mark is opened first to get at it.
  static bool registered(AcDbObjectId id) {
    Open<VLT_CBarMark> mark(id);
    return vlt_RcEnginePM().contains(mark.ptr) != 0;
  }
};

TEST_F(BarMarkDraw, AStandardRedrawRegistersTheBarMark) {
  const AcDbObjectId id = addMark({addView(VLT_CViewObject::kOrig_BM)}, L"12");
  // Nothing here takes a mark out of the manager again, so a registration too early would show in
  // each later check. Every obstacle is lifted before the next one is set up, and the last draw
  // shows that none was left.
  draw(id, kAcGiSaveWorldDrawForProxy);
  EXPECT_FALSE(registered(id)) << "proxy graphics register nothing";
  {
    // The block closes the mark again before it is drawn.
    Open<VLT_CBarMark> mark(id);
    VLT_CRcBase::addToEraseList(mark.ptr);
  }
  draw(id);
  EXPECT_FALSE(registered(id)) << "a bar mark in the erase list";
  VLT_CRcBase::clearEraseList();
  VLT_CViewObject::setExportLayoutIsActive(true);
  draw(id);
  EXPECT_FALSE(registered(id)) << "during a layout export";
  VLT_CViewObject::setExportLayoutIsActive(false);
  VLT_CViewObject::setProtExt(&viewApp);
  viewApp.suppress = 1;
  draw(id);
  EXPECT_FALSE(registered(id)) << "while the application suppresses drawing";
  viewApp.suppress = 0;
  draw(id);
  EXPECT_TRUE(registered(id));
}

TEST_F(BarMarkDraw, ABarMarkWithoutViewsErasesItself) {
  VLT_CBarMark::setProtExt(&barMarkApp);
  const AcDbObjectId id = addMark({});
  // The flag takes a command name and is cleared with null. The two draws differ in nothing else,
  // so it is this flag that holds the erasing back.
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO");
  draw(id);
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr);
  {
    Open<VLT_CBarMark> mark(id);
    EXPECT_FALSE(mark->isErased()) << "not during undo";
  }
  draw(id);
  Open<VLT_CBarMark> mark(id);
  EXPECT_TRUE(mark->isErased());
}

TEST_F(BarMarkDraw, StirrupBarsMakeTheirMeshTypeKnownOnce) {
  VLT_CBarMark::setProtExt(&barMarkApp);
  const AcDbObjectId id = addMark({addView(VLT_CViewObject::kOrig_BM)}, L"S1");
  {
    Open<VLT_CBarMark> mark(id, AcDb::kForWrite);
    // The type carries a suffix here, while the table and the used meshes below are searched
    // without it.
    mark->setSMTypeDBX(L"Q188A-B");
  }
  VLT_CStliTab* table = VLT_CStliTab::instance();
  ASSERT_NE(table, nullptr);
  // The table is one shared instance that may already hold records, so only the growth is tested.
  const int before = table->numMeshInfos();
  draw(id);
  draw(id);
  EXPECT_EQ(table->numMeshInfos(), before + 1) << "the record is added once";
  EXPECT_GE(table->findMesh(L"Q188A"), 0) << "by its type without the suffix";
  EXPECT_EQ(VLT_CMeshParam::instance(nullptr)->getAllLima().getUsedStdMeshes().count(L"Q188A"), 1u);
  Open<VLT_CBarMark> mark(id);
  EXPECT_EQ(vlt_getPM().contains(mark.ptr), 1) << "an SM bar is numbered with the meshes";
}

TEST_F(BarMarkDraw, PlacedMeshesAndFieldsUnderTheStirrupLabel) {
  // The first field shows positions only. The second keeps its default view, which counts as
  // showing more and decides getSMLayed below.
  VLT_CAcMeshField field1;
  field1.setSoCId(1);
  field1.setMeshView(kMPOS);
  VLT_CAcMeshField field2;
  field2.setSoCId(2);
  VLT_CMeshRow row1(&field1);
  VLT_CMeshRow row2(&field2);
  VLT_CMeshPlaced placed1(&row1, L"Q188A-B", 6.0, 2.3);
  VLT_CMeshPlaced placed2(&row2, L"Q188A-B", 6.0, 2.3);
  VLT_CBarMark mark;
  mark.setLabel(L"M4");
  mark.setSMTypeDBX(L"Q188A");
  // The mark gets no pointer to the meshes. It finds them through the manager by the label M4, and
  // from a mesh the way leads over its row to the field. The types may differ by the suffix: Q188A
  // here, Q188A-B on the meshes.
  for (VLT_CMeshBarBase* object : {static_cast<VLT_CMeshBarBase*>(&mark), static_cast<VLT_CMeshBarBase*>(&placed1),
                                   static_cast<VLT_CMeshBarBase*>(&placed2)}) {
    object->setLabel(L"M4");
    vlt_getPM().add(object);
  }
  std::vector<VLT_CMeshPlaced*> all;
  // The result says whether there was something to collect and is not a count: 1 for two meshes.
  // The -1 takes the meshes of all fields, while the 2 below takes those of the field with that
  // number.
  EXPECT_EQ(mark.getAllMeshPlaced(all, -1), 1);
  EXPECT_EQ(all.size(), 2u);
  std::vector<VLT_CMeshPlaced*> second;
  mark.getAllMeshPlaced(second, 2);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0], &placed2);
  std::set<VLT_CAcMeshField*> fields;
  EXPECT_EQ(mark.getAllMeshFields(fields, -1), 1);
  EXPECT_EQ(fields.size(), 2u);
  EXPECT_EQ(mark.getSMLayed(), 1) << "one field shows more than positions";
  field2.setMeshView(kMPOS);
  EXPECT_EQ(mark.getSMLayed(), 0) << "all meshes in position-only fields";
  EXPECT_NE(mark.getMesh(), nullptr);
  VLT_CBarMark plain;
  EXPECT_EQ(plain.getAllMeshPlaced(all, -1), 0) << "no SM bar";
  EXPECT_EQ(plain.getMesh(), nullptr);
  EXPECT_EQ(plain.getSMLayed(), 0);
}

TEST_F(BarMarkDraw, TheListingAndTheCheck) {
  VLT_CBarMark mark;
  mark.setLabel(L"7");
  VLT_COStream stream;
  stream << mark;
  EXPECT_NE(std::wstring(stream.getStr())
                .find(L"Position/Mark:     \"7\"\nMaterial     :     \"\"\nZus\u00e4tze:   keine"),
            std::wstring::npos);

  // A length must be either the unset value -FLT_MAX or greater than GL_EPS, and 0 is neither. The
  // angle 7.0 lies above a full turn of about 6.283.
  mark.setSMLength(0.0);
  mark.set3DBarRotations(7.0, 0.0);
  mark.check();
  EXPECT_EQ(asserts.count("EQUAL(m_SMLength, -FLT_MAX, GL_EPS) || m_SMLength > GL_EPS"), 2) << "tested twice";
  EXPECT_EQ(asserts.count("m_RotateXAxis >= 0. && m_RotateXAxis <= M_2PI+GL_EPS"), 1);
  asserts.clear();
  // A static setting, so it belongs to no single mark. The wrong length and angle are still there
  // and fail again, which is why only the one condition is counted.
  VLT_CBarMark::setLongInfo(2);
  mark.check();
  EXPECT_EQ(asserts.count("ms_LongInfo == TRUE || ms_LongInfo == FALSE"), 1);
  asserts.clear();
  // All the wrong values stay in place, so the count of 0 shows that the switch turns off the
  // whole check.
  DebugCheckActive = 0;
  mark.check();
  EXPECT_EQ(asserts.count(), 0);
  stream.del();
}

}  // namespace
}  // namespace vlt::rebar::testing
