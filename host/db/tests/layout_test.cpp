// Layouts: a new drawing has "Model" and "Layout1" in "ACAD_LAYOUT", each
// naming its block and named by it, and both drawing formats keep them.
#include "db/dblayout.h"
#include "db/drawingfile.h"
#include "dbfixture.h"

#include <gtest/gtest.h>

namespace vlt::db::test {
namespace {

// Checks that layouts and their blocks name each other, in a new drawing and in the databases read
// from its binary and DXF output. layoutOf copies what the layout of a block says into a
// LayoutView and closes the layout, so expectStandardLayouts compares plain values and can be run
// on any database. The tests start from the fixture's db, and those on filing write it to memory
// and read it into databases of their own.
struct LayoutView {
  std::wstring name;
  AcDbObjectId block;
  int tab = -1;
};

LayoutView layoutOf(AcDbDatabase& db, AcDbObjectId block) {
  LayoutView view;
  AcDbLayout* layout = nullptr;
  // When the layout does not open, the view keeps its defaults, an empty name, a null block and
  // tab -1, which match neither standard layout.
  if (acdbOpenObject(layout, layoutOfBlock(&db, block), AcDb::kForRead) != Acad::eOk) return view;
  view = {layout->getLayoutName(), layout->getBlockTableRecordId(), layout->getTabOrder()};
  layout->close();
  return view;
}

void expectStandardLayouts(AcDbDatabase& db) {
  const LayoutView model = layoutOf(db, db.modelSpaceId());
  EXPECT_EQ(model.name, L"Model");
  EXPECT_EQ(model.block, db.modelSpaceId());
  EXPECT_EQ(model.tab, 0);
  const LayoutView paper = layoutOf(db, db.paperSpaceId());
  EXPECT_EQ(paper.name, L"Layout1");
  EXPECT_EQ(paper.block, db.paperSpaceId());
  EXPECT_EQ(paper.tab, 1);
  // Names are found whatever their case: "layout1" leads to the block of "Layout1".
  EXPECT_EQ(blockOfLayout(&db, L"layout1"), db.paperSpaceId());
  EXPECT_EQ(blockOfLayout(&db, L"Model"), db.modelSpaceId());
  EXPECT_TRUE(blockOfLayout(&db, L"Layout2").isNull());
}

using LayoutTest = DbTest;

TEST_F(LayoutTest, NewDrawingHasModelAndLayout1InBothFormats) {
  expectStandardLayouts(*db);
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(vlt::host::writeDrawing(*db, bytes).ok());
  // The first argument, false, builds no default drawing, so the database has no layouts of its
  // own before the file is read.
  AcDbDatabase binary(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(binary, bytes).ok());
  expectStandardLayouts(binary);
  std::string text;
  ASSERT_TRUE(vlt::host::writeDxf(*db, text).ok());
  EXPECT_NE(text.find("LAYOUT\n  5\n"), std::string::npos);
  AcDbDatabase dxf(false, true);
  ASSERT_TRUE(vlt::host::readDxf(dxf, text).ok()) << vlt::host::lastDrawingFileResult().message;
  expectStandardLayouts(dxf);
}

// A layout that shows annotative objects only at its current scale keeps
// that setting through both formats; the others show them all.
TEST_F(LayoutTest, ShowingAllAnnotativeObjectsIsKeptPerLayout) {
  auto setAllVisible = [](AcDbDatabase& drawing, bool visible) {
    AcDbLayout* layout = nullptr;
    // A failed ASSERT_EQ leaves only this lambda, which must therefore return nothing.
    ASSERT_EQ(acdbOpenObject(layout, layoutOfBlock(&drawing, drawing.paperSpaceId()), AcDb::kForWrite), Acad::eOk);
    layout->setAnnoAllVisible(visible);
    layout->close();
  };
  auto allVisible = [](AcDbDatabase& drawing, AcDbObjectId block) {
    AcDbLayout* layout = nullptr;
    if (acdbOpenObject(layout, layoutOfBlock(&drawing, block), AcDb::kForRead) != Acad::eOk) return false;
    const bool visible = layout->annoAllVisible();
    layout->close();
    return visible;
  };
  // A new layout shows all objects, so only the value false can prove that the setting was really
  // filed.
  EXPECT_TRUE(allVisible(*db, db->paperSpaceId()));
  setAllVisible(*db, false);
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(vlt::host::writeDrawing(*db, bytes).ok());
  AcDbDatabase binary(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(binary, bytes).ok());
  std::string text;
  ASSERT_TRUE(vlt::host::writeDxf(*db, text).ok());
  AcDbDatabase dxf(false, true);
  ASSERT_TRUE(vlt::host::readDxf(dxf, text).ok()) << vlt::host::lastDrawingFileResult().message;
  // The source drawing is checked along with the two copies. Model space must still say true,
  // which shows that the setting belongs to one layout and not to the drawing.
  for (AcDbDatabase* read : {db.get(), &binary, &dxf}) {
    EXPECT_FALSE(allVisible(*read, read->paperSpaceId()));
    EXPECT_TRUE(allVisible(*read, read->modelSpaceId()));
  }
  setAllVisible(binary, true);
  EXPECT_TRUE(allVisible(binary, binary.paperSpaceId()));
  expectStandardLayouts(binary);
}

}  // namespace
}  // namespace vlt::db::test

namespace vlt::db::test {
namespace {

// The layout manager names the active layout of a drawing and finds
// layouts by name, in the drawing asked or the working one.
TEST_F(LayoutTest, TheLayoutManagerNamesTheActiveLayoutAndFindsLayoutsByName) {
  AcDbLayoutManager* layouts = acdbHostApplicationServices()->layoutManager();
  ASSERT_NE(layouts, nullptr);
  AcString name;
  ASSERT_EQ(db->setTilemode(true), Acad::eOk);
  EXPECT_EQ(layouts->getActiveLayoutName(name, true, db.get()), Acad::eOk);
  EXPECT_EQ(std::wstring(name.kwszPtr()), L"Model");
  // With false the manager does not name the Model layout: while model space is active the call
  // succeeds and gives an empty name.
  EXPECT_EQ(layouts->getActiveLayoutName(name, false, db.get()), Acad::eOk);
  EXPECT_EQ(std::wstring(name.kwszPtr()), L"");
  ASSERT_EQ(db->setTilemode(false), Acad::eOk);
  EXPECT_EQ(layouts->getActiveLayoutName(name, false, db.get()), Acad::eOk);
  EXPECT_EQ(std::wstring(name.kwszPtr()), L"Layout1");
  EXPECT_EQ(layouts->findLayoutNamed(L"LAYOUT1", db.get()), layoutOfBlock(db.get(), db->paperSpaceId()));
  EXPECT_TRUE(layouts->findLayoutNamed(L"Layout7", db.get()).isNull());
  EXPECT_TRUE(layouts->findLayoutNamed(nullptr, db.get()).isNull());
}

}  // namespace
}  // namespace vlt::db::test
