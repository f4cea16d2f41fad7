// Holes: the offset outline in drawings in metres and millimetres, its
// linetype, the flags, and the drawing.
#include "fixture.h"

#include "db/dbsymtb.h"
#include "display/display.h"

namespace vlt::slabparts::test {
namespace {

// Checks that a hole's offset outline has the right size, follows the units of the hole's drawing
// and keeps a linetype of its own. Sizes are read as the outline's width in x, which for a square
// changes by twice the offset. Tests that need a named linetype or a change number bring in a
// TestApplication to answer for the editor.
AcDbObjectId addLinetype(AcDbDatabase& db, const wchar_t* name) {
  AcDbLinetypeTable* table = nullptr;
  EXPECT_EQ(db.getLinetypeTable(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbLinetypeTableRecord();
  record->setName(name);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, record), Acad::eOk);
  record->close();
  table->close();
  return id;
}

void expectSameVertices(const AcDbPolyline& a, const AcDbPolyline& b) {
  ASSERT_EQ(a.numVerts(), b.numVerts());
  for (unsigned i = 0; i < a.numVerts(); ++i) {
    AcGePoint3d p, q;
    a.getPointAt(i, p);
    b.getPointAt(i, q);
    EXPECT_TRUE(p.isEqualTo(q)) << "vertex " << i;
  }
}

TEST_F(SlabPartsTest, TheOffsetOutlineLiesAtTheOffsetInMetres) {
  struct Case {
    double offset;
    bool counterClockwise;
    // A unit square gains the offset on both sides, 1 + 2 * 0.1 = 1.2, or loses it, 1 - 2 * 0.1 =
    // 0.8. The sign means outward or inward whichever way the border winds.
    double width;
  } cases[] = {{0.1, true, 1.2}, {0.1, false, 1.2}, {-0.1, true, 0.8}, {-0.1, false, 0.8}};
  for (const Case& c : cases) {
    VLT_CHoleObject hole(square(0, 0, 1, c.counterClockwise), c.offset);
    EXPECT_NEAR(widthOf(hole.getOffsetPoly()), c.width, 1e-9) << c.offset << " " << c.counterClockwise;
  }
  // Offsets this close to zero count as none, and the border's vertices come back in place.
  for (double none : {0.0, 2.0e-10, -2.0e-10}) {
    VLT_CHoleObject hole(square(0, 0, 1), none);
    expectSameVertices(hole.getOffsetPoly(), *square(0, 0, 1));
  }
  // In millimetres 0.05 m is 50 drawing units.
  useMillimetres();
  VLT_CHoleObject hole(square(0, 0, 1000), 0.05);
  EXPECT_NEAR(widthOf(hole.getOffsetPoly()), 1100.0, 1e-9);
  // Units of the hole's own drawing, whatever the working one.
  AcDbDatabase metres(true, true);
  useMetres(&metres);
  const AcDbObjectId id = append(new VLT_CHoleObject(square(0, 0, 1000), 0.0), &metres);
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  auto* inMetres = VLT_CHoleObject::cast(object);
  // One metre is one unit here, so the width is 1000 + 2 * 1 = 1002; the working drawing's
  // millimetres would give 3000.
  inMetres->changeOffset(1.0);
  EXPECT_NEAR(widthOf(inMetres->getOffsetPoly()), 1002.0, 1e-9);
  object->close();
}

// A border that has no offset either way keeps itself as the outline, and
// the failure is reported.
TEST_F(SlabPartsTest, ABorderWithoutOffsetIsItsOwnOutline) {
  asserts.clear();
  // The two vertices coincide, so there is no segment with a direction to offset.
  VLT_CHoleObject hole(polyline({{2, 2, 0}, {2, 2, 0}}, true), 0.5);
  expectSameVertices(hole.getOffsetPoly(), *polyline({{2, 2, 0}, {2, 2, 0}}, true));
  // The recorder is asked by the text of the asserted condition, so rewording that condition in
  // the hole's code breaks this check.
  EXPECT_EQ(asserts.count("candidate != nullptr"), 1);
}

TEST_F(SlabPartsTest, TheFlagsChangeAloneAndNeedNoWriteAccess) {
  TestApplication app;
  const AcDbObjectId id = append(new VLT_CHoleObject(square(0, 0, 1), 0.1));
  Adesk::UInt32 number = 0;
  std::vector<AcDbObjectId> ids;
  // Fetches the list once, so that the last check sees a change only if the flag has emptied the
  // lists. The hole is then opened for read because opening it for write would empty them by
  // itself.
  VLT_CHoleObject::getChangeStatus(L"ROLMAT", ids, number);
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
  auto* hole = VLT_CHoleObject::cast(object);
  hole->activeUpper(false);
  EXPECT_FALSE(hole->activeUpper());
  EXPECT_TRUE(hole->activeLower());
  EXPECT_NEAR(widthOf(hole->getOffsetPoly()), 1.2, 1e-9);
  object->close();
  EXPECT_FALSE(VLT_CHoleObject::getChangeStatus(L"ROLMAT", ids, number));
}

TEST_F(SlabPartsTest, TheOffsetOutlineKeepsTheHolesOwnLinetype) {
  const AcDbObjectId dashed = addLinetype(*db, L"STRICHLINIE");
  const AcDbObjectId other = addLinetype(*db, L"OTHER");
  // Without the application the outline takes the hole's linetype.
  VLT_CHoleObject plain(square(0, 0, 1), 0.1);
  ASSERT_EQ(plain.setLinetype(other, true), Acad::eOk);
  plain.setPropertiesToSubobjects();
  EXPECT_EQ(plain.getOffsetPoly().linetypeId(), other);

  TestApplication app;
  app.linetypes[L"STRICHLINIE"] = dashed;
  VLT_CHoleObject hole(square(0, 0, 1), 0.1);
  // The hole asks for its outline's linetype while it is being built, so the application has to be
  // in place by then.
  ASSERT_EQ(app.linetypesAsked, std::vector<std::wstring>{L"STRICHLINIE"});
  ASSERT_EQ(hole.setLinetype(L"OTHER", true), Acad::eOk);
  EXPECT_EQ(hole.linetypeId(), other);
  EXPECT_EQ(hole.getOffsetPoly().linetypeId(), dashed);
  hole.setPropertiesToSubobjects();
  EXPECT_EQ(hole.getOffsetPoly().linetypeId(), dashed);

  // The hole draws its border and, in its own linetype, the offset outline.
  vlt::display::Display display(db);
  display.setResolveTraits(false);
  display.draw(&hole);
  std::size_t dashedPrimitives = 0;
  for (const auto& p : display.scene().primitives()) dashedPrimitives += p.traits.linetypeId == dashed;
  EXPECT_GT(dashedPrimitives, 0u);
  // Some primitives but not all are dashed: the outline has its own linetype and the border
  // doesn't share it.
  EXPECT_LT(dashedPrimitives, display.scene().primitives().size());
  AcGePoint3d min, max;
  ASSERT_TRUE(display.scene().extents(min, max));
  EXPECT_NEAR(max.x - min.x, 1.2, 1e-9);
}

}  // namespace
}  // namespace vlt::slabparts::test
