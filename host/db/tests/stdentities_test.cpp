// Texts, faces and solids: every field comes back from the binary drawing
// format and from DXF; bad values are refused.
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>

#include "db/dbblockref.h"
#include "db/dbface.h"
#include "db/dbtext.h"
#include "db/testing/drawings.h"
#include "dbfixture.h"

namespace vlt::db::test {
namespace {

namespace drawings = vlt::host::testing;
using drawings::Format;

// Adds the round trip shared by the field tests: an entity put into the fixture's drawing is
// looked at again in a copy that was written out and read back.
class StdEntityTest : public DbTest {
 protected:
  // Writes and reopens the drawing once per format and hands the entity, opened for read, to
  // check. T can't be deduced from a lambda, so callers name it. An ASSERT returns only from this
  // helper: a lookup that fails for binary skips DXF, while the calling test runs on.
  template <class T>
  void inBoth(AcDbObjectId id, const std::function<void(const T&)>& check) {
    for (Format format : {Format::kBinary, Format::kDxf}) {
      SCOPED_TRACE(drawings::nameOf(format));
      auto back = drawings::reopened(*db, format);
      AcDbObjectId backId;
      // The handle is what both drawings share; an object id belongs to one database, so the id
      // from db can't be used on back.
      ASSERT_EQ(back->getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
      T* ent = nullptr;
      ASSERT_EQ(acdbOpenObject(ent, backId, AcDb::kForRead), Acad::eOk);
      check(*ent);
      // Closed within the pass, before back leaves scope. A failed ASSERT inside check leaves only
      // the lambda, so this still runs.
      ent->close();
    }
  }
};

TEST_F(StdEntityTest, TextKeepsEveryFieldThroughBothFormats) {
  auto* text = new AcDbText(AcGePoint3d(1, 2, 3), L"Wall 1 \u00e4", db->textstyle(), 0.25, std::numbers::pi / 4);
  // The constructor's point and the alignment point set below differ, so a format that mixed the
  // two up would fail.
  text->setHorizontalMode(AcDb::kTextRight);
  text->setVerticalMode(AcDb::kTextTop);
  text->setAlignmentPoint(AcGePoint3d(4, 5, 3));
  text->setWidthFactor(0.8);
  text->setOblique(0.2);
  text->setThickness(0.5);
  // Mirrored in X alone, so the check of the Y flag shows that the two flags are filed separately.
  text->mirrorInX(true);
  text->setNormal(AcGeVector3d(0, 1, 1));
  const AcDbObjectId id = drawings::addEntity(*db, text);
  inBoth<AcDbText>(id, [](const AcDbText& t) {
    EXPECT_STREQ(t.textStringConst(), L"Wall 1 \u00e4");
    EXPECT_EQ(t.position(), AcGePoint3d(1, 2, 3));
    EXPECT_EQ(t.alignmentPoint(), AcGePoint3d(4, 5, 3));
    // Angles get a tolerance because DXF holds them in degrees: 0.2 radians travels as about
    // 11.459 and may come back with other last bits.
    EXPECT_NEAR(t.rotation(), std::numbers::pi / 4, 1e-12);
    EXPECT_NEAR(t.oblique(), 0.2, 1e-12);
    EXPECT_DOUBLE_EQ(t.height(), 0.25);
    EXPECT_DOUBLE_EQ(t.widthFactor(), 0.8);
    EXPECT_DOUBLE_EQ(t.thickness(), 0.5);
    EXPECT_TRUE(t.isMirroredInX());
    EXPECT_FALSE(t.isMirroredInY());
    EXPECT_EQ(t.horizontalMode(), AcDb::kTextRight);
    EXPECT_EQ(t.verticalMode(), AcDb::kTextTop);
    // The vector was set with length √2 and is expected back with length 1, about (0, 0.707,
    // 0.707), so the expected value is normalised as well.
    EXPECT_TRUE(t.normal().isEqualTo(AcGeVector3d(0, 1, 1).normal()));
    EXPECT_FALSE(t.textStyle().isNull());
  });
}

TEST_F(StdEntityTest, FaceAndSolidKeepCornersAndFlags) {
  // The four flags tell which edges are visible, starting with edge 0; here edges 1 and 3 are
  // hidden.
  auto* face = new AcDbFace(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 2), AcGePoint3d(0, 1, 2),
                            true, false, true, false);
  const AcDbObjectId faceId = drawings::addEntity(*db, face);
  auto* solid = new AcDbSolid(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0), AcGePoint3d(0, 3, 0));
  solid->setThickness(2.0);
  const AcDbObjectId solidId = drawings::addEntity(*db, solid);
  inBoth<AcDbFace>(faceId, [](const AcDbFace& f) {
    AcGePoint3d p;
    ASSERT_EQ(f.getVertexAt(2, p), Acad::eOk);
    EXPECT_EQ(p, AcGePoint3d(1, 1, 2));
    // One bit per hidden edge: edge 1 gives 2 and edge 3 gives 8, together 0b1010.
    EXPECT_EQ(f.invisibleEdges(), 0b1010);
    // Corners are numbered 0 to 3, so 4 is the first index refused.
    EXPECT_EQ(f.getVertexAt(4, p), Acad::eInvalidInput);
  });
  inBoth<AcDbSolid>(solidId, [](const AcDbSolid& s) {
    AcGePoint3d p;
    ASSERT_EQ(s.getPointAt(3, p), Acad::eOk);
    EXPECT_EQ(p, AcGePoint3d(0, 3, 0));  // a triangle repeats its third corner
    EXPECT_DOUBLE_EQ(s.thickness(), 2.0);
    EXPECT_EQ(s.normal(), AcGeVector3d(0, 0, 1));
  });
}

TEST_F(StdEntityTest, BadValuesAreRefused) {
  // The entities here are in no database; the setters check their values all the same.
  AcDbText text;
  EXPECT_EQ(text.setHeight(0.0), Acad::eInvalidInput);
  EXPECT_EQ(text.setHeight(-1.0), Acad::eInvalidInput);
  EXPECT_EQ(text.setWidthFactor(0.0), Acad::eInvalidInput);
  EXPECT_EQ(text.setNormal(AcGeVector3d(0, 0, 0)), Acad::eInvalidInput);
  EXPECT_EQ(text.setTextString(nullptr), Acad::eInvalidInput);
  // Neither refused height was stored: the text still has the 0.2 it was constructed with.
  EXPECT_DOUBLE_EQ(text.height(), 0.2);
  AcDbSolid solid;
  EXPECT_EQ(solid.setPointAt(4, AcGePoint3d()), Acad::eInvalidInput);
}

TEST_F(StdEntityTest, ClassesAreRegisteredWithTheirDxfNames) {
  for (auto [cls, dxf] : {std::pair{AcDbText::desc(), L"TEXT"}, std::pair{AcDbFace::desc(), L"3DFACE"},
                          std::pair{AcDbSolid::desc(), L"SOLID"}}) {
    // Stops before the pointer is used below.
    ASSERT_NE(cls, nullptr);
    // Compares characters; EXPECT_EQ would compare the two addresses.
    EXPECT_STREQ(cls->dxfName(), dxf);
    EXPECT_TRUE(cls->isDerivedFrom(AcDbEntity::desc()));
  }
}

}  // namespace
}  // namespace vlt::db::test

namespace vlt::db::test {
namespace {

TEST_F(StdEntityTest, BlockReferenceKeepsItsBlockAndPlacement) {
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* block = new AcDbBlockTableRecord();
  block->setName(L"COLUMN");
  AcDbObjectId blockId;
  // The reference below needs blockId, which is filled here, so the block has to be in the table
  // first.
  ASSERT_EQ(table->add(blockId, block), Acad::eOk);
  block->close();
  table->close();
  auto* ref = new AcDbBlockReference(AcGePoint3d(2, 3, 0), blockId);
  ASSERT_EQ(ref->setScaleFactors(AcGeScale3d(2, 2, 1)), Acad::eOk);
  ASSERT_EQ(ref->setRotation(std::numbers::pi / 2), Acad::eOk);
  // Refused after a valid scale was set; reading back sx as 2 shows that the failed call changed
  // nothing.
  EXPECT_EQ(ref->setScaleFactors(AcGeScale3d(0, 1, 1)), Acad::eInvalidInput);
  const AcDbObjectId id = drawings::addEntity(*db, ref);
  const AcDbHandle blockHandle = blockId.handle();
  inBoth<AcDbBlockReference>(id, [&](const AcDbBlockReference& r) {
    // Compared by handle, as the reopened drawing has ids of its own.
    EXPECT_EQ(r.blockTableRecord().handle().value(), blockHandle.value());
    EXPECT_EQ(r.position(), AcGePoint3d(2, 3, 0));
    EXPECT_DOUBLE_EQ(r.scaleFactors().sx, 2.0);
    EXPECT_DOUBLE_EQ(r.scaleFactors().sz, 1.0);
    EXPECT_NEAR(r.rotation(), std::numbers::pi / 2, 1e-12);
  });
}

}  // namespace
}  // namespace vlt::db::test
