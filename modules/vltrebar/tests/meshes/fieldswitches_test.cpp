// What the drawing of placed meshes, rows and label blocks takes from their
// mesh field: the labels shown alone, frames, the polygonal-mesh dialog,
// excess parts drawn apart, the mesh-position leaders and count, the block
// size kept in the field (written only when it changes and the field may be
// written), the default grade and the sizes of a split stirrup field.
#include "meshfixture.h"
#include "sheetfield.h"

#include "db/dbreactor.h"
#include "db/testing/drawings.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/meshblock.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/textblockvecs.h"

#include <memory>

namespace vlt::rebar::testing {
namespace {

// A field whose excess parts are drawn apart (the field's world drawing
// decides that).
struct Field : VLT_CAcMeshField {
  // The inherited switch is set directly, in place of the world drawing that would decide it.
  void drawExcessApart() { m_DrawExcessSeparatly = TRUE; }
};

Drawn drawSheet(const VLT_CMeshPlaced& sheet, VLT_CNBEnums::WDType type = VLT_CNBEnums::kDrawSingle, int a = 0,
                int b = 0, int c = 0) {
  // A new display for each call, so the counts and texts are those of this one draw. The return
  // value of commonDraw is kept beside them.
  vlt::display::Display display;
  const int result = sheet.commonDraw(&display.worldDraw(), type, a, b, c);
  Drawn out(display);
  out.result = result;
  return out;
}

Drawn drawRow(const VLT_CMeshRow& row) {
  vlt::display::Display display;
  // Starts at 0 for each row drawn; what the draw leaves in it is not passed on.
  int counter = 0;
  const int result = row.commonDraw(&display.worldDraw(), -1, counter);
  Drawn out(display);
  out.result = result;
  return out;
}

class FieldSwitches : public MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    // Style and field classes are registered before the hierarchy is built, which the casts of
    // opened objects need.
    VLT_CMeshStyle::rxInit();
    VLT_CAcMeshField::rxInit();
    acrxBuildClassHierarchy();
  }
  void TearDown() override {
    // The list is static and shared by all fields, so labels left in it would hide the sheets of
    // later tests.
    VLT_CAcMeshField::getStaticVisibleLabels().clear();
    MeshTest::TearDown();
  }
  // A field outside any drawing, drawn in the test's style.
  Field& loose(int view = 0, unsigned n = 1) {
    // Replaces the field of an earlier call, so a reference from that call is no longer valid.
    // Tests that call this in a loop take the new reference each time.
    own = std::make_unique<Field>();
    fillSheets(*own, n, view);
    own->setMS(&style);
    return *own;
  }
  // Declared before the field that is given its address: members are destroyed in reverse order,
  // so the field goes first.
  VLT_CMeshStyle style;
  std::unique_ptr<Field> own;
};

TEST_F(FieldSwitches, OnlyTheLabelsShownAloneAreDrawn) {
  Field& field = loose(0, 3);
  // The sheet at index 0 is labelled M1, so a list holding only M2 must leave it out completely.
  VLT_CAcMeshField::getStaticVisibleLabels() = {L"M2"};
  EXPECT_EQ(drawSheet(field[0][0]).graphics, 0) << "a sheet of another label";
  EXPECT_TRUE(drawSheet(field[0][0]).texts.empty());
  EXPECT_EQ(drawSheet(field[0][0]).result, 0);
  // A polyline of five points is a closed rectangle, the outline of a sheet or of a row.
  EXPECT_EQ(drawRow(field[0]).polylineCount(5), 0u) << "nor the row drawn as one whole";
  VLT_CAcMeshField::getStaticVisibleLabels() = {L"M1", L"M2"};
  EXPECT_TRUE(drawSheet(field[0][0]).holds(L"M1"));
  const Drawn row = drawRow(field[0]);
  // Three sheets, but one outline: the row is drawn as a whole once its first label is in the
  // list.
  EXPECT_EQ(row.polylineCount(5), 1u);
  EXPECT_TRUE(row.holds(L"M1"));
}

TEST_F(FieldSwitches, FramesAndThePolygonalMeshDialog) {
  Field& field = loose();
  const VLT_CMeshPlaced& sheet = field[0][0];
  // The state before the switch. Without this outline the count of 0 further down would prove
  // nothing.
  ASSERT_EQ(drawSheet(sheet).polylineCount(5), 1u);
  field.setDrawFrame(0);
  Drawn d = drawSheet(sheet);
  EXPECT_EQ(d.polylineCount(5), 0u) << "no outline";
  EXPECT_TRUE(d.holds(L"M1")) << "the label block all the same";
  d = drawSheet(sheet, VLT_CNBEnums::kDrawInRow, 0, 1, 1);
  EXPECT_EQ(d.result, 0) << "no overlap edges inside a row";
  EXPECT_EQ(d.graphics, 0);

  // Drawn for the dialog: the outline, but no label block, whose layout
  // keeps what it had.
  field.setDrawFrame(1);
  // The index operator gives a const sheet, hence the cast. Each part is marked as needed, so a
  // label block laid out during the dialog draw would show as a flag changed from 1.
  VLT_CTextBlockVecs& layout = const_cast<VLT_CMeshPlaced&>(sheet).getTextBlockVecsNc(nullptr);
  for (int i = 0; i < VLT_CTextBlockVecs::kParts; ++i) layout.setNeeded(i, 1);
  field.setDraw4PolymeshDlg();
  d = drawSheet(sheet);
  EXPECT_EQ(d.polylineCount(5), 1u);
  EXPECT_FALSE(d.holds(L"M1"));
  for (int i = 0; i < VLT_CTextBlockVecs::kParts; ++i) EXPECT_EQ(layout.getNeeded(i), 1) << i;
}

TEST_F(FieldSwitches, ExcessPartsDrawnApartAreTheFields) {
  Field& field = loose();
  field.drawExcessApart();
  const Drawn d = drawSheet(field[0][0]);
  EXPECT_EQ(d.polylineCount(5), 0u) << "the outline is not drawn in one piece by the sheet";
  // The label block does not go with the outline: it is still drawn by the sheet.
  EXPECT_TRUE(d.holds(L"M1"));
}

TEST_F(FieldSwitches, MeshPositionsDrawLeadersToTheArrowsAndTheirCount) {
  Field& field = loose(VLT_CNBEnums::kMPOS);
  // Differs from the one sheet and the three arrows, so the 4 in the text can come from this
  // setting alone.
  field.setNrMPOS(4);
  // The third arrow's 0.001 puts its end inside the label frame, while 3.0 and 2.0 reach outside
  // it. Two leaders are therefore expected for three arrows.
  field.getArrows4MPOSNc() = {{3.0, 0.0}, {2.0, 1.5707963267948966}, {0.001, 0.0}};
  const Drawn d = drawSheet(field[0][0]);
  EXPECT_TRUE(d.holds(L" 4 Q188A")) << "the field's number of positions";
  EXPECT_GT(field.getSizeMBMPOS(0), 0.0) << "the frame's half extents kept in the field";
  EXPECT_GT(field.getSizeMBMPOS(1), 0.0);
  // Asked after the draw, which has stored the frame size by then. A leader is recognised as a
  // two-point line whose second point is this end.
  for (int i = 0; i < 3; ++i) {
    const AcGePoint3d end = field.getMPOSEndPoint(i);
    const bool drawn = std::any_of(d.lines.begin(), d.lines.end(), [&](const Drawn::Line& l) {
      return l.points.size() == 2 && l.points[1].isEqualTo(end);
    });
    EXPECT_EQ(drawn, i < 2) << "arrow " << i << ": an end inside the frame has no leader";
  }
}

// Counts the modifications closing an object reports.
struct ModifiedCounter : AcDbObjectReactor {
  // A database object sends this when it is closed after a modification, so a draw that opened the
  // field for write and changed it would raise the count.
  void modified(const AcDbObject*) override { ++count; }
  int count = 0;
};

TEST_F(FieldSwitches, TheBlockSizeIsStoredByTheDrawWithoutOpeningTheFieldForWrite) {
  auto* field = new VLT_CAcMeshField();
  fillSheets(*field, 1, VLT_CNBEnums::kMPOS);
  field->setMS(&style);
  // The drawing owns the field from here on, and the test reaches it through the id.
  const AcDbObjectId id = vlt::host::testing::addEntity(*db, field);
  ModifiedCounter counter;
  // Opens for read, runs the given code and closes again. The close matters: opening for write in
  // the loop below fails while a reader is still open.
  const auto withField = [&](auto&& use) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
    use(*VLT_CAcMeshField::cast(object));
    object->close();
  };
  withField([&](VLT_CAcMeshField& f) { f.addReactor(&counter); });
  const auto drawOnce = [&] { withField([](const VLT_CAcMeshField& f) { drawSheet(f[0][0]); }); };
  const auto stored = [&] {
    double x = 0.0;
    withField([&](const VLT_CAcMeshField& f) { x = f.getSizeMBMPOS(0); });
    return x;
  };

  // The size follows from the field and is made again by every draw: it is
  // not a change of the drawing, whether or not the field could be written.
  const struct {
    const char* when;
    const wchar_t* undoRedo;
    bool transactions;
  } cases[] = {{"at an ordinary draw", nullptr, true}, {"during undo", L"UNDO", true},
               {"while transactions are not allowed", nullptr, false}};
  for (const auto& c : cases) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    // Back to zero, so a size above zero afterwards comes from this case's draw and not from the
    // one before.
    VLT_CAcMeshField::cast(object)->setSizeMBMPOS(0.0, 0.0);
    object->close();
    // Set back after the close, because the write just made is itself reported as a modification.
    counter.count = 0;
    VLT_DOZTransactionManager::setUndoRedoActiveFlag(c.undoRedo);
    VLT_DOZTransactionManager::setTransactionsAllowed(c.transactions, db.get());
    drawOnce();
    // Both switches are put back before the checks, since these open the field again and the next
    // case has to start from the ordinary state.
    VLT_DOZTransactionManager::setTransactionsAllowed(true, db.get());
    VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr);
    EXPECT_GT(stored(), 0.0) << c.when;
    EXPECT_EQ(counter.count, 0) << c.when << ": the field was not opened for write";
  }
  // The counter is a local of this test while the field stays in the drawing, so it is taken off
  // before it goes out of scope.
  withField([&](VLT_CAcMeshField& f) { f.removeReactor(&counter); });
}

struct GradeApp : MeshApp {
  void getMeshGradeDefault(CString& grade, bool) override { grade = L"B550B"; }
};

TEST_F(FieldSwitches, TheTypeTextNamesAGradeOtherThanTheDefault) {
  VLT_CMeshParam::instanceNc(db.get())->setMeshGrade(L"B500A");
  const CString drawingGrade = VLT_CMeshParam::instance(db.get())->getMeshGrade(db.get());
  // The cases rest on the drawing's grade differing from the editor's B550B; if they were equal,
  // named and not named could not be told apart.
  ASSERT_EQ(drawingGrade, CString(L"B500A"));
  GradeApp editor;
  struct Case {
    bool withEditor;
    const wchar_t* grade;
    bool named;
  };
  // The default is the drawing's B500A without an editor and B550B with one. A mesh of B550B is
  // thus named in the second case and not in the third, though the mesh is the same.
  for (const Case& c : {Case{false, drawingGrade.GetString(), false}, Case{false, L"B550B", true},
                        Case{true, L"B550B", false}, Case{true, drawingGrade.GetString(), true}}) {
    VLT_CAcMeshField::setProtExt(c.withEditor ? &editor : nullptr);
    Field& field = loose();
    // Works on a copy and gives it back through initMesh, since getMesh is used here for reading.
    VLT_CMesh mesh = *field.getMesh();
    mesh.setMaterial(c.grade);
    field.initMesh(mesh);
    const CString plain = L" Q188A";
    const Drawn d = drawSheet(field[0][0]);
    EXPECT_EQ(d.holds((plain + L" " + c.grade).GetString()), c.named) << c.withEditor << " " << c.grade;
    // Both forms are checked because the texts are compared whole: when " Q188A B550B" is drawn, "
    // Q188A" alone must not be found.
    EXPECT_EQ(d.holds(plain.GetString()), !c.named) << c.withEditor << " " << c.grade;
  }
}

TEST_F(FieldSwitches, ASplitStirrupFieldShowsItsOwnSizes) {
  Field& field = loose(0, 2);
  field.setIsAStirrup(1);
  // Unlike the sheets' 5.0 by 2.0 in both directions, so each result tells whose size was taken.
  field.setLength(7.5);
  field.setWidth(3.25);
  struct Case {
    short mfdt;
    const wchar_t* secondLabel;
    double first, second;
  };
  // The field's 7.5 by 3.25 is expected for the value 1 with both sheets labelled M1. The values 2
  // and -1, or a second label M2, give the sheet's own 5.0 by 2.0.
  for (const Case& c : {Case{1, L"M1", 7.5, 3.25}, Case{2, L"M1", 5.0, 2.0}, Case{-1, L"M1", 5.0, 2.0},
                        Case{1, L"M2", 5.0, 2.0}}) {
    field.setMFDT(c.mfdt);
    // Set in each round, because the field is shared by the cases and would keep the label of the
    // one before.
    field.rowNc(0)[1].setLabel(c.secondLabel);
    double first = 0.0;
    double second = 0.0;
    getSize(nullptr, &field[0][0], nullptr, first, second);
    EXPECT_DOUBLE_EQ(first, c.first) << c.mfdt << " " << c.secondLabel;
    EXPECT_DOUBLE_EQ(second, c.second) << c.mfdt << " " << c.secondLabel;
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
