// Graphics text styles and the text style records of a drawing: every
// field both ways, lookups by name in the drawing given, the style's own or
// the working one, and the refusals.
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbgitextstyle.h"
#include "db/dbsymtb.h"
#include "db/dbtext.h"
#include "gi/gitextstyle.h"
#include "dbfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Carries text styles between AcGiTextStyle and the records of a drawing. fromAcDbTextStyle finds
// a record by id or name and fills a style; toAcDbTextStyle writes a style into the record of its
// name, adding one if there is none. Which drawing a name is looked up in matters throughout, so
// the tests set the working database, or rely on the one DbTest sets. The last test covers text
// placed by its alignment point.
TEST(GiTextStyle, TakesTheRecordsValues) {
  AcDbDatabase db(true, true);
  AcDbTextStyleTable* table = nullptr;
  ASSERT_EQ(db.getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbTextStyleTableRecord();
  record->setName(L"Plan");
  record->setFileName(L"romans.shx");
  record->setBigFontFileName(L"big.shx");
  record->setTextSize(2.5);
  record->setXScale(0.75);
  record->setObliquingAngle(0.25);
  // Bit 2 is backward and bit 4 upside down, which the style reports through two separate queries.
  record->setFlagBits(2 | 4);
  AcDbObjectId id;
  ASSERT_EQ(table->add(id, record), Acad::eOk);
  // Record and table have to be closed before the lookup, since an object open for write cannot be
  // opened for read.
  record->close();
  table->close();

  AcGiTextStyle style;
  ASSERT_EQ(fromAcDbTextStyle(style, id), Acad::eOk);
  EXPECT_STREQ(style.styleName(), L"Plan");
  EXPECT_STREQ(style.fileName(), L"romans.shx");
  EXPECT_STREQ(style.bigFontFileName(), L"big.shx");
  EXPECT_DOUBLE_EQ(style.textSize(), 2.5);
  EXPECT_DOUBLE_EQ(style.xScale(), 0.75);
  EXPECT_DOUBLE_EQ(style.obliquingAngle(), 0.25);
  EXPECT_TRUE(style.isBackward());
  EXPECT_TRUE(style.isUpsideDown());
  EXPECT_EQ(style.database(), &db);

  // By name, in the drawing given or the working one; names without case.
  AcGiTextStyle byName;
  EXPECT_EQ(fromAcDbTextStyle(byName, L"PLAN", &db), Acad::eOk);
  EXPECT_DOUBLE_EQ(byName.xScale(), 0.75);
  // The next lookup names no drawing and its style has none, so it depends on this setting.
  // Standard is there because db was built with its default contents.
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  AcGiTextStyle standard;
  EXPECT_EQ(fromAcDbTextStyle(standard, L"Standard"), Acad::eOk);
  EXPECT_STREQ(standard.styleName(), L"Standard");
  // db ends with this test, so the global setting must not go on pointing to it.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);

  // Unknown styles and other objects leave the style as it was.
  AcGiTextStyle kept;
  kept.setXScale(3.0);
  EXPECT_NE(fromAcDbTextStyle(kept, L"Missing", &db), Acad::eOk);
  // Model space is a block table record: the id is valid, but it is not a text style.
  EXPECT_NE(fromAcDbTextStyle(kept, db.modelSpaceId()), Acad::eOk);
  EXPECT_NE(fromAcDbTextStyle(kept, AcDbObjectId()), Acad::eOk);
  EXPECT_DOUBLE_EQ(kept.xScale(), 3.0);
}

}  // namespace

namespace vlt::db::test {
namespace {

// Works on the fixture's database, which is also the working one, so names given without a drawing
// are looked up there.
class GiTextStyleTest : public DbTest {
 protected:
  // Adds a style in which only the name, size and x scale vary; RecordFieldsReachTheStyle expects
  // the fixed values set here.
  AcDbObjectId addStyle(AcDbDatabase* into, const ACHAR* name, double size, double xScale) {
    AcDbTextStyleTable* table = nullptr;
    EXPECT_EQ(into->getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbTextStyleTableRecord();
    rec->setName(name);
    rec->setTextSize(size);
    rec->setXScale(xScale);
    rec->setObliquingAngle(0.25);
    rec->setFlagBits(2 | 4);
    rec->setIsVertical(true);
    rec->setFileName(L"romans.shx");
    rec->setBigFontFileName(L"bigfont.shx");
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, rec), Acad::eOk);
    rec->close();
    table->close();
    return id;
  }
  // Counts by walking the table. The iterator belongs to the caller and is deleted before the
  // table is closed.
  int styleCount(AcDbDatabase* in) {
    AcDbTextStyleTable* table = nullptr;
    EXPECT_EQ(in->getTextStyleTable(table, AcDb::kForRead), Acad::eOk);
    AcDbSymbolTableIterator* it = nullptr;
    table->newIterator(it);
    int n = 0;
    for (; !it->done(); it->step()) ++n;
    delete it;
    table->close();
    return n;
  }
};

TEST_F(GiTextStyleTest, RecordFieldsReachTheStyle) {
  const AcDbObjectId id = addStyle(db.get(), L"Narrow", 2.5, 0.8);
  // Both ways to the record have to give the same style, so one set of checks serves for the two.
  for (bool byName : {false, true}) {
    SCOPED_TRACE(byName ? "by name" : "by id");
    AcGiTextStyle style;
    ASSERT_EQ(byName ? fromAcDbTextStyle(style, L"Narrow") : fromAcDbTextStyle(style, id), Acad::eOk);
    EXPECT_EQ(style.textSize(), 2.5);
    EXPECT_EQ(style.xScale(), 0.8);
    EXPECT_EQ(style.obliquingAngle(), 0.25);
    EXPECT_TRUE(style.isBackward());
    EXPECT_TRUE(style.isUpsideDown());
    EXPECT_TRUE(style.isVertical());
    EXPECT_STREQ(style.fileName(), L"romans.shx");
    EXPECT_STREQ(style.bigFontFileName(), L"bigfont.shx");
    EXPECT_STREQ(style.styleName(), L"Narrow");
    EXPECT_EQ(style.database(), db.get());
  }
  AcGiTextStyle style;
  // No record here has this size, so any field copy before a refusal would show.
  style.setTextSize(7);
  EXPECT_EQ(fromAcDbTextStyle(style, L"NoSuchStyle"), Acad::eKeyNotFound);
  // The cast picks the overload that takes a name, which is null here.
  EXPECT_EQ(fromAcDbTextStyle(style, static_cast<const ACHAR*>(nullptr)), Acad::eInvalidInput);
  EXPECT_EQ(fromAcDbTextStyle(style, AcDbObjectId::kNull), Acad::eNullObjectId);
  EXPECT_EQ(style.textSize(), 7.0);  // a refusal leaves the style alone
}

// A style that has a drawing looks names up there, not in the working one.
TEST_F(GiTextStyleTest, NamesAreLookedUpInTheStylesDrawing) {
  AcDbDatabase other(true, true);
  // Added to this drawing alone, so finding the name proves which drawing was searched.
  addStyle(&other, L"Elsewhere", 4.0, 1.0);
  AcGiTextStyle style(&other);
  ASSERT_EQ(fromAcDbTextStyle(style, L"Elsewhere"), Acad::eOk);
  EXPECT_EQ(style.textSize(), 4.0);
  // Without a drawing of its own the style falls back to the working one, where the name does not
  // exist.
  AcGiTextStyle working;
  EXPECT_EQ(fromAcDbTextStyle(working, L"Elsewhere"), Acad::eKeyNotFound);
}

TEST_F(GiTextStyleTest, StylesAreWrittenOnceAndUpdated) {
  // Counts are compared with this start value, because a new drawing already has styles such as
  // Standard.
  const int before = styleCount(db.get());
  AcGiTextStyle style(db.get());
  style.setTextSize(1.5);
  style.setXScale(0.9);
  style.setBackward(true);
  style.setFileName(L"simplex.shx");
  style.setStyleName(L"TEMPSTYLE");
  AcDbObjectId id;
  // With a null name the style's own, TEMPSTYLE, is used, and the record goes into the style's own
  // drawing.
  ASSERT_EQ(toAcDbTextStyle(style, nullptr, id), Acad::eOk);
  EXPECT_FALSE(id.isNull());
  EXPECT_EQ(styleCount(db.get()), before + 1);
  style.setTextSize(3.0);
  style.setBackward(false);
  AcDbObjectId again;
  // The name now exists, so its record is changed in place: same id, same count, and whatever
  // refers to the record keeps a valid reference.
  ASSERT_EQ(toAcDbTextStyle(style, nullptr, again), Acad::eOk);
  EXPECT_EQ(again, id);
  EXPECT_EQ(styleCount(db.get()), before + 1);
  AcGiTextStyle back;
  ASSERT_EQ(fromAcDbTextStyle(back, id), Acad::eOk);
  EXPECT_EQ(back.textSize(), 3.0);
  EXPECT_EQ(back.xScale(), 0.9);
  EXPECT_FALSE(back.isBackward());
  EXPECT_STREQ(back.fileName(), L"simplex.shx");
  // Under another name: a second record.
  ASSERT_EQ(toAcDbTextStyle(style, L"COPY"), Acad::eOk);
  EXPECT_EQ(styleCount(db.get()), before + 2);
  AcGiTextStyle nameless(db.get());
  // Neither the call nor the style gives a name, so there is no record to write to.
  EXPECT_EQ(toAcDbTextStyle(nameless), Acad::eInvalidInput);
}

}  // namespace
}  // namespace vlt::db::test

namespace vlt::db::test {
namespace {

// A justified text takes its position from the alignment point as it is
// drawn: right and top aligned, the text ends left of the point and below it.
TEST(TextAlignment, AdjustedPositionsFollowTheModes) {
  AcDbDatabase db(true, true);
  struct Case {
    AcDb::TextHorzMode horz;
    AcDb::TextVertMode vert;
    bool moves;
  };
  for (const Case& c : {Case{AcDb::kTextRight, AcDb::kTextTop, true}, Case{AcDb::kTextCenter, AcDb::kTextTop, true},
                        Case{AcDb::kTextLeft, AcDb::kTextBase, false}}) {
    // Position and alignment point are set far apart, so the result shows which of them counted.
    // The text is in no database, which is why adjustAlignment is given one.
    AcDbText text(AcGePoint3d(1, 1, 0), L"Pos.", AcDbObjectId::kNull, 2.0);
    text.setHorizontalMode(c.horz);
    text.setVerticalMode(c.vert);
    text.setAlignmentPoint(AcGePoint3d(10, 20, 0));
    EXPECT_EQ(text.adjustAlignment(&db), Acad::eOk);
    // Left on the baseline, the text is placed by its position, and the alignment point has no
    // effect.
    if (!c.moves) {
      EXPECT_EQ(text.position(), AcGePoint3d(1, 1, 0));
      continue;
    }
    // How far left it goes depends on the width of the text in its font, so only the side is
    // checked. The drop does not: 20 less the height of 2 is 18.
    EXPECT_LT(text.position().x, 10.0);
    EXPECT_NEAR(text.position().y, 18.0, 1e-9) << "one text height below the top";
  }
}

}  // namespace
}  // namespace vlt::db::test
