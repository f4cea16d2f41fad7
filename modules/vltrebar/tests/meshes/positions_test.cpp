// Mesh positions: labels assigned while fields draw, erase and unerase,
// locked fields on the erase list, the managers of other drawings, the
// top-position macro and the listing helpers.
#include "meshfixture.h"

#include "acad/commandline.h"
#include "vltbase/ostream.h"
#include "vltrebar/posmanager.h"

namespace vlt::rebar::testing {
namespace {

using Positions = MeshTest;

// A field in the drawing with one row of sheets of the given lengths.
AcDbObjectId fieldOf(AcDbDatabase& db, std::initializer_list<double> lengths, bool locked = false) {
  auto* field = new VLT_CAcMeshField();
  field->setIsLocked(locked ? 1 : 0);
  VLT_CMeshRow& row = field->rowNc(0);
  // The row a new field starts with is emptied first, so that it holds the sheets of the list and
  // nothing else, in the list's order.
  row.resize(0);
  for (double length : lengths) row.append(new VLT_CMeshPlaced(nullptr, L"Q188A", length, 2.0));
  return vlt::kit::testing::addEntity(db, field);
}

// Keeps a field open for as long as the holder lives. The cast is unchecked, so the id must be
// that of a mesh field; when the open fails the test is marked failed, and indexing needs an open
// that worked.
struct OpenField {
  explicit OpenField(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForWrite) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, id, mode), Acad::eOk);
    field = static_cast<VLT_CAcMeshField*>(object);
  }
  ~OpenField() {
    // An object open for write cannot be opened again elsewhere, so the tests put the holder in
    // braces of its own where the field is needed afterwards. A failed open leaves null and there
    // is nothing to close.
    if (field != nullptr) field->close();
  }
  VLT_CMeshPlaced& operator[](int i) { return field->rowNc(0)[i]; }
  VLT_CAcMeshField* field = nullptr;
};

TEST_F(Positions, DrawingAssignsLabelsAndErasingKeepsTheManagerInStep) {
  VLT_CAcMeshField::setProtExt(&app);
  const AcDbObjectId id = fieldOf(*db, {5.0, 5.0, 4.0});
  OpenField f(id);
  // All three sheets want 9, but the third is 4.0 long and not 5.0. The first finds 9 free, the
  // second equals the first and may share it, and the third has to leave it for 1, as 9 is the one
  // label in use.
  for (int i = 0; i < 3; ++i) f[i].setLabel(L"9");
  EXPECT_EQ(f.field->correctPM(nullptr), 1);
  EXPECT_EQ(f[0].getLabel(), CString(L"9")) << "a free wanted label stays";
  EXPECT_EQ(f[1].getLabel(), CString(L"9")) << "an equal sheet shares it";
  EXPECT_EQ(f[2].getLabel(), CString(L"1")) << "another sheet takes the first free label";
  EXPECT_EQ(f[0].getPlDataIdNc().getMBView(), VLT_CNBEnums::kPosTypeSize);
  EXPECT_EQ(f[1].getPlDataIdNc().getMBView(), VLT_CNBEnums::kPosType);
  EXPECT_EQ(vlt_getPM().countAt(L"9"), 2);
  // A label that no sheet holds counts as -1, which tells it from a label with a count.
  EXPECT_EQ(vlt_getPM().countAt(L"5"), -1);
  EXPECT_FALSE(app.macros.empty());
  EXPECT_EQ(app.macros.back(), CString(L"(S:VLT_B_BNNEWTOP) "));

  // Called on the sheet itself, 1 takes it out of its label's count (2 to 1) and 0 puts it back (1
  // to 2); the label itself is kept meanwhile.
  EXPECT_EQ(f[0].subErase(1), Acad::eOk);
  EXPECT_EQ(vlt_getPM().countAt(L"9"), 1);
  EXPECT_EQ(f[0].subErase(0), Acad::eOk);
  EXPECT_EQ(vlt_getPM().countAt(L"9"), 2);
  VLT_CMeshPlaced loose;
  EXPECT_EQ(loose.subErase(1), Acad::eOk) << "an empty label leaves the manager alone";

  // A new size leaves the manager until the next drawing.
  const double longer = 5.5;
  // The length alone is passed, and the sheet becomes 5.5 long under its old label 9. It no longer
  // equals the other sheet, so the count of 9 falls from 2 to 1.
  f[1].initGeoPL(nullptr, &longer, nullptr);
  EXPECT_EQ(vlt_getPM().countAt(L"9"), 1);
  EXPECT_EQ(f[0].getTotalNr(L"1"), 0.0) << "another label";

  // An empty label is set to show position, type and size, and stays out.
  const AcDbObjectId blank = fieldOf(*db, {3.0});
  OpenField g(blank);
  g[0].setLabel(L"");
  // Set to another view beforehand, so that the check below sees correctPM change it.
  g[0].getPlDataIdNc().setMBView(VLT_CNBEnums::kOnlyPos);
  EXPECT_EQ(g.field->correctPM(nullptr), 1);
  EXPECT_EQ(g[0].getPlDataIdNc().getMBView(), VLT_CNBEnums::kPosTypeSize);
  EXPECT_EQ(vlt_getPM().countAt(L""), -1);
}

TEST_F(Positions, ALockedFieldThatNeedsOtherLabelsGoesToTheEraseList) {
  // The editor erases what was collected when its command ends.
  VLT_CAcMeshField::setProtExt(&app);
  const AcDbObjectId first = fieldOf(*db, {5.0});
  {
    OpenField f(first);
    f[0].setLabel(L"1");
    f.field->correctPM(nullptr);
  }
  const AcDbObjectId locked = fieldOf(*db, {5.0}, true);
  {
    OpenField f(locked);
    // The sheet is 5.0 by 2.0 like the one that holds label 1, so numbering would turn 7 into 1.
    // The lock forbids that: correctPM returns 0, shows one dialog and leaves 7 in place.
    f[0].setLabel(L"7");
    const std::size_t before = dialogCount();
    EXPECT_EQ(f.field->correctPM(nullptr), 0) << "the equal sheet's label would be taken";
    EXPECT_EQ(dialogCount(), before + 1);
    EXPECT_EQ(f[0].getLabel(), CString(L"7"));
    EXPECT_EQ(f.field->correctPM(nullptr), 0) << "the field draws nothing until it goes";
  }
  EXPECT_EQ(VLT_CAcMeshField::getCollected2Erase(db.get()).count(locked), 1u);
  // The erasing comes after the block above, because the field has to be closed before it can be
  // opened for erasing. The one field collected gives the result 1, and the list is empty
  // afterwards.
  EXPECT_EQ(vlt_eraseCollectedMeshFields(db.get()), 1);
  AcDbObject* gone = nullptr;
  EXPECT_NE(acdbOpenObject(gone, locked, AcDb::kForRead), Acad::eOk) << "erased";
  EXPECT_TRUE(VLT_CAcMeshField::getCollected2Erase(db.get()).empty());
}

TEST_F(Positions, ASheetLeavesTheManagerOfItsOwnDrawing) {
  // A second drawing without a document, which does not become the working one; vlt_getPM without
  // an argument goes on meaning the fixture's drawing.
  AcDbDatabase other(true, true);
  const AcDbObjectId id = fieldOf(other, {5.0});
  {
    OpenField f(id);
    f[0].setLabel(L"3");
    f.field->correctPM(nullptr);
    EXPECT_EQ(vlt_getPM(&other).countAt(L"3"), 1) << "the manager of the field's drawing";
    EXPECT_TRUE(vlt_getPM().empty()) << "not the working drawing's";
    // Emptying the row destroys the sheet while its field is still open in the other drawing, and
    // the sheet's label count there has to go with it, from 1 to -1.
    f.field->rowNc(0).resize(0);
  }
  EXPECT_EQ(vlt_getPM(&other).countAt(L"3"), -1) << "the destroyed sheet left it";
}

TEST_F(Positions, TheMacroIsDeferredWhenItCannotBeSentAndTextsAreListed) {
  VLT_CAcMeshField::setProtExt(&app);
  // With sending refused, the request has to show up in the deferred counter and not in the list
  // of macros sent.
  app.canSend = 0;
  VLT_CMeshPlaced::newGreatest();
  EXPECT_EQ(app.deferred, 1);
  EXPECT_TRUE(app.macros.empty());
  EXPECT_EQ(VLT_CMeshPlaced::msg4Empty(), CString(L"There are currently no meshes in the drawing"));
  VLT_CMeshPlaced::setAskForLike(1);
  EXPECT_EQ(VLT_CMeshPlaced::getAskForLike(), 1);

  VLT_CMeshPlaced sheet(nullptr, L"Q188A", 5.0, 2.15);
  // The capture has to exist before printInfo writes, as its text is what the check searches; the
  // two sizes are expected with two decimals each.
  vlt::host::CommandLineCapture capture;
  EXPECT_EQ(sheet.printInfo(0, nullptr), 1);
  EXPECT_NE(capture.text().find(L"\tType : Q188A   \tL/W : 5.00/2.15\t"), std::wstring::npos) << "";
}

}  // namespace
}  // namespace vlt::rebar::testing
