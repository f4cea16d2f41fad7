// Graphics text styles filled from the text style records of a drawing.
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbgitextstyle.h"
#include "db/dbsymtb.h"
#include "gi/gitextstyle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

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
  record->setFlagBits(2 | 4);
  AcDbObjectId id;
  ASSERT_EQ(table->add(id, record), Acad::eOk);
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
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  AcGiTextStyle standard;
  EXPECT_EQ(fromAcDbTextStyle(standard, L"Standard"), Acad::eOk);
  EXPECT_STREQ(standard.styleName(), L"Standard");
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);

  // Unknown styles and other objects leave the style as it was.
  AcGiTextStyle kept;
  kept.setXScale(3.0);
  EXPECT_NE(fromAcDbTextStyle(kept, L"Missing", &db), Acad::eOk);
  EXPECT_NE(fromAcDbTextStyle(kept, db.modelSpaceId()), Acad::eOk);
  EXPECT_NE(fromAcDbTextStyle(kept, AcDbObjectId()), Acad::eOk);
  EXPECT_DOUBLE_EQ(kept.xScale(), 3.0);
}

}  // namespace
