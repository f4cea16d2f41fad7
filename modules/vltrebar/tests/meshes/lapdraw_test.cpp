// Lap-length labels of mesh fields (texts by unit and precision, the
// overlaps labelled, stored moves, outline test, text entities) and the
// arrows and text points of a side view.
#include "meshfixture.h"

#include "db/dbtext.h"
#include "display/display.h"
#include "vltbase/setupaccess.h"
#include "vltrebar/lapdraw.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshgeometry.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/meshstyle.h"

#include <string>
#include <vector>

namespace vlt::rebar::testing::lapdraw_test {
namespace {

using vlt::display::Kind;
using vlt::display::Primitive;

// A field 5 long and 3.7 wide: one row of two sheets 2 wide, the second
// 1.7 along the row, so that they overlap by 0.3.
struct LapField {
  // The field works with the style below through the pointer given to setMS, so a test can change
  // the style after construction and the next label follows. The destructor body runs before the
  // members go, which means the field is deleted while its style still exists.
  VLT_CAcMeshField* field = new VLT_CAcMeshField();
  VLT_CMeshStyle style;
  bool owned = true;
  // The shift of the second sheet sets the overlap as 2 - second: 1.7 gives 0.3, 1.695 gives
  // 0.305, 2.0 gives none and 0.1 gives 1.9.
  explicit LapField(double second = 1.7) {
    field->setWidth(3.7);
    field->setLength(5.0);
    VLT_CMeshRow& row = field->rowNc(0);
    row.resize(2);
    const double length = 5.0, width = 2.0;
    const AcGeVector2d at(second, 0.0);
    row[0].initGeoPL(nullptr, &length, &width);
    row[1].initGeoPL(&at, &length, &width);
    VLT_CStyleText text;
    text.m_Height = 2.5;
    text.m_TextStyle = L"Standard";
    text.m_Color = 3;
    style.setMSText(5, text);
    style.setMSText(6, text);
    style.setLapPresicion(0);
    field->setMS(&style);
  }
  ~LapField() {
    // A field handed to a database belongs to that database; the test must clear the flag, or the
    // field would be deleted twice.
    if (owned) delete field;
  }
  const VLT_CMeshPlaced& first() const { return (*field)[0][0]; }
};

// Keeps the order in which the texts were drawn and leaves out empty ones, so an empty result
// means that no readable label was drawn.
std::vector<std::wstring> texts(const vlt::display::Scene& scene) {
  std::vector<std::wstring> out;
  for (const Primitive& p : scene.primitives())
    if (p.kind == Kind::kText && !p.text().empty()) out.push_back(p.text());
  return out;
}

// Draws into a fresh display and returns the first text, or an empty string if there is none. The
// counter is reset first so that repeated calls use the same stored move; without that, each
// further label would take the next one.
std::wstring labelOf(LapField& f, int* firstLabel = nullptr) {
  vlt::display::Display display;
  f.field->resetLapLengthCounter();
  drawLapLength(&display.worldDraw(), f.first(), AcGePoint3d(2, 2.5, 0), VLT_CNBEnums::kCorner0, 0, 0, firstLabel);
  const auto all = texts(display.scene());
  return all.empty() ? std::wstring() : all.front();
}

using LapLength = MeshTest;

TEST_F(LapLength, TheOverlapInTheStylesUnitAndPrecision) {
  LapField f;
  EXPECT_EQ(labelOf(f), L"30") << "metres give centimetres";
  f.style.setUnit(static_cast<VLT_CNBEnums::Units>(3));
  EXPECT_EQ(labelOf(f), L"30");
  f.style.setUnit(static_cast<VLT_CNBEnums::Units>(1));
  EXPECT_EQ(labelOf(f), L"300") << "millimetres";
  f.style.setUnit(static_cast<VLT_CNBEnums::Units>(2));
  // 0.3 / 0.0254 = 11.8, shown as 12.
  EXPECT_EQ(labelOf(f), L"12") << "inches";

  // The overlap is 2 - 1.695 = 0.305, or 30.5 centimetres: precision 0 rounds it to 31, precision
  // 1 keeps the half.
  LapField g(1.695);
  g.style.setUnit(static_cast<VLT_CNBEnums::Units>(3));
  EXPECT_EQ(labelOf(g), L"31") << "0.305 without lap precision";
  g.style.setLapPresicion(1);
  EXPECT_EQ(labelOf(g), L"30.5");
  g.style.setUnit(static_cast<VLT_CNBEnums::Units>(1));
  EXPECT_EQ(labelOf(g), L"305") << "the precision does not touch millimetres";
}

TEST_F(LapLength, NoLabelInSideViewsAfterTheFirstOrWithoutOverlap) {
  LapField f;
  f.field->setMeshView(2);
  EXPECT_EQ(labelOf(f), L"");
  f.field->setMeshView(3);
  EXPECT_EQ(labelOf(f), L"");
  f.field->setMeshView(0);
  // The flag works both ways: a value of 1 suppresses the label, while 0 lets it be drawn and is
  // then set to 1. Calls that pass no flag draw regardless of earlier labels.
  int first = 1;
  EXPECT_EQ(labelOf(f, &first), L"") << "the first label is drawn already";
  first = 0;
  f.field->setMinLapLength(0, 0.25);
  // The sheets still overlap by 0.3, so 25 can come only from the minimal lap of 0.25 set above.
  EXPECT_EQ(labelOf(f, &first), L"25") << "the first label shows the minimal lap";
  EXPECT_EQ(first, 1);

  LapField apart(2.0);
  EXPECT_EQ(labelOf(apart), L"") << "sheets that only touch";
}

TEST_F(LapLength, ARectangularFieldLabelsNoOverlapBeyondHalfTheSheet) {
  // The limit is taken from the field, not the sheet: 3.7 / 2 = 1.85, which the overlap of 1.9
  // just exceeds.
  LapField f(0.1);
  EXPECT_EQ(labelOf(f), L"") << "1.9 is more than half of the field's width 3.7 (the second sheet is alike)";
  f.field->setRectangular(0);
  EXPECT_EQ(labelOf(f), L"190") << "a polygonal field labels it";
}

TEST_F(LapLength, ATextWithoutHeightIsNeitherDrawnNorMade) {
  LapField f;
  // This is a copy, so the changed height has no effect until it is written back with setMSText.
  VLT_CStyleText flat = f.style.getMSText(5);
  flat.m_Height = 0.0;
  f.style.setMSText(5, flat);
  EXPECT_EQ(labelOf(f), L"");
}

TEST_F(LapLength, StoredMovesPlaceTheLabelsAndMissingOnesAreAppended) {
  LapField f;
  vlt::display::Display plain;
  drawLapLength(&plain.worldDraw(), f.first(), AcGePoint3d(2, 2.5, 0), VLT_CNBEnums::kCorner0, 0, 0, nullptr);
  EXPECT_EQ(f.field->getLapLengthSize(), 1u) << "a zero move appended";
  EXPECT_EQ(f.field->getLapLengthCounter(), 1);
  // Points into the scene of plain, which therefore has to outlive the comparison at the end of
  // the test.
  const Primitive* at = nullptr;
  for (const Primitive& p : plain.scene().primitives())
    if (p.kind == Kind::kText && p.text() == L"30") at = &p;
  ASSERT_NE(at, nullptr);

  f.field->setLapLengthVec(0, AcGeVector3d(0.5, 0, 0));
  f.field->setAngle(1.5707963267948966);
  // Without the reset the counter would stand at 1, and the draw would append a second zero move
  // instead of using the stored one.
  f.field->resetLapLengthCounter();
  vlt::display::Display moved;
  drawLapLength(&moved.worldDraw(), f.first(), AcGePoint3d(2, 2.5, 0), VLT_CNBEnums::kCorner0, 0, 0, nullptr);
  const Primitive* there = nullptr;
  for (const Primitive& p : moved.scene().primitives())
    if (p.kind == Kind::kText && p.text() == L"30") there = &p;
  ASSERT_NE(there, nullptr);
  EXPECT_EQ(f.field->getLapLengthSize(), 1u);
  // The move (0.5, 0) turned a quarter becomes (0, 0.5). An unturned move would add nothing to y,
  // which the tolerance of 0.3 still tells apart.
  EXPECT_NEAR(there->center().y - at->center().y, 0.5, 0.3) << "the move turned with the field";
}

TEST_F(LapLength, AnOutsideLabelOfAPolygonalFieldIsDroppedUnlessTheExcessIsDrawn) {
  LapField f;
  f.field->setRectangular(0);
  // The outline is a unit square far from the label point near (2, 2.5), so the label fails the
  // outline test.
  for (const auto& [x, y] : {std::pair{10.0, 10.0}, {11.0, 10.0}, {11.0, 11.0}, {10.0, 11.0}})
    f.field->addVertexAt(f.field->numVerts(), AcGePoint2d(x, y));
  f.field->setClosed(true);
  f.field->getPolyMeshDataNc().setDrawExcess(0);
  EXPECT_EQ(labelOf(f), L"");
  // A dropped label uses up no stored move, so the next label drawn gets the move this one would
  // have had.
  EXPECT_EQ(f.field->getLapLengthCounter(), 0) << "the counter stays";
  f.field->getPolyMeshDataNc().setDrawExcess(1);
  EXPECT_EQ(labelOf(f), L"30");
  EXPECT_EQ(f.field->getLapLengthCounter(), 1);
}

TEST_F(LapLength, WithoutAContextTheLabelBecomesATextOfTheFieldsBlock) {
  LapField f;
  // From here on the database owns the field, so the fixture must not delete it.
  f.owned = false;
  const AcDbObjectId id = vlt::kit::testing::addEntity(*db, f.field);
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
  auto* open = static_cast<VLT_CAcMeshField*>(object);
  const AcDbObjectId block = open->ownerId();
  drawLapLength(nullptr, (*open)[0][0], AcGePoint3d(2, 2.5, 0), VLT_CNBEnums::kCorner0, 0, 0, nullptr);
  // Making a text entity leaves the counter alone, unlike drawing into a display.
  EXPECT_EQ(open->getLapLengthCounter(), 0);
  // The field is opened for write further down, which ObjectARX refuses while a reader still holds
  // it open.
  object->close();

  AcDbObjectIdArray ids;
  ASSERT_EQ(addAllFromBlock(ids, block), Acad::eOk);
  int made = 0;
  for (int i = 0; i < ids.length(); ++i) {
    AcDbObject* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, ids[i], AcDb::kForRead), Acad::eOk);
    // The block also holds the field itself; the cast yields null for it and for anything else
    // that is not a text.
    if (auto* text = AcDbText::cast(entity)) {
      ++made;
      EXPECT_EQ(std::wstring(text->textStringConst()), L"30");
      EXPECT_EQ(text->colorIndex(), 3);
      // The style height is in millimetres on paper: at a scale of 50, for example, 2.5 becomes 50
      // * 2.5 / 1000 = 0.125 in the drawing.
      EXPECT_NEAR(text->height(), vlt_getDwgScaleFromSetup(db.get()) * 2.5 / 1000.0, 1e-12);
    }
    entity->close();
  }
  EXPECT_EQ(made, 1);

  // A view without a lap text makes none.
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  open = static_cast<VLT_CAcMeshField*>(object);
  open->setMeshView(4);
  drawLapLength(nullptr, (*open)[0][0], AcGePoint3d(2, 2.5, 0), VLT_CNBEnums::kCorner0, 0, 0, nullptr);
  object->close();
  AcDbObjectIdArray after;
  addAllFromBlock(after, block);
  // Compares the number of entities in the block, so an extra entity of whatever class would be
  // noticed, not just a text.
  EXPECT_EQ(after.length(), ids.length());
}

using SideView = MeshTest;

TEST_F(SideView, ArrowsOfAnUnsetSizeAreHalfATenthLong) {
  LapField f;
  VLT_CStyleLine unset;
  unset.m_Size = kVltNoWidth;
  f.style.setMSLine(15, unset);
  vlt::display::Display display;
  const AcGePoint3d pts[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)};
  drawSVArrows(&display.worldDraw(), pts, f.first());
  const auto& all = display.scene().primitives();
  // Two arrows of three primitives each: indices 0 and 3 start an arrow with its shaft, and the
  // barbs follow.
  ASSERT_EQ(all.size(), 6u);
  EXPECT_NEAR(all[0].points.front().distanceTo(all[0].points.back()), 0.1, 1e-12) << "the shaft";
  EXPECT_GT(all[1].points.front().x, 0.0) << "the first arrow's barbs toward the second point";
  EXPECT_LT(all[4].points.front().x, 4.0);
}

TEST_F(SideView, TextPointsBesideTheLineAndNoneWithoutLabelPoints) {
  LapField f;
  const AcGePoint3d pts[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)};
  AcGeVector3d dir;
  AcGePoint3d out[2];
  double dist = 0.5;
  // The points lie 0.5 to the right of the line's direction, hence y = -0.5, and dir returns the
  // direction as a unit vector.
  EXPECT_EQ(getSectionViewPts(pts, dir, out, 1, f.first(), dist, nullptr, 0), 1);
  EXPECT_TRUE(out[0].isEqualTo(AcGePoint3d(0, -0.5, 0)));
  EXPECT_TRUE(out[1].isEqualTo(AcGePoint3d(4, -0.5, 0)));
  EXPECT_TRUE(dir.isEqualTo(AcGeVector3d::kXAxis));
  double unset = -3.4028234663852886e+38;
  getSectionViewPts(pts, dir, out, 1, f.first(), unset, nullptr, 0);
  // The distance is an in-out argument: an unset value is replaced by 1.0 in the caller's
  // variable.
  EXPECT_EQ(unset, 1.0);
  EXPECT_EQ(getSectionViewPts(pts, dir, out, 1, f.first(), dist, nullptr, 1), 1) << "the field's distance label";
  // An editor without label points for a distance the field has not
  // remembered.
  struct NoLabelPoints : FakeMeshFieldApp {
    int getDistLabel(const VLT_CAcMeshField*, std::vector<AcGePoint3d>&, double&, AcGiCommonDraw*) override {
      return 0;
    }
  } editor;
  // The call is static, so the editor is replaced for the class and not just for this field.
  VLT_CAcMeshField::setProtExt(&editor);
  EXPECT_EQ(getSectionViewPts(pts, dir, out, 1, f.first(), dist, nullptr, 1), 0);
}

}  // namespace
}  // namespace vlt::rebar::testing::lapdraw_test
