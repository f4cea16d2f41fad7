// Block attributes and the geometry of single-line texts: definitions in
// blocks, attributes appended to references and iterated, erased with their
// reference, filed in both formats; text boxes, transformation and grips.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/textcodec.h"
#include "db/dbattr.h"
#include "db/dbblockref.h"
#include "db/dbents.h"
#include "db/drawingfile.h"
#include "dbfixture.h"
#include "nearpoint.h"

namespace vlt::db::test::attr_test {
namespace {

// Checks text geometry on objects outside a drawing first, then attributes inside one. The fixture
// builds a block with one attribute definition; the tests insert a reference to it, append an
// attribute and close what they opened before looking at it again through its id. From there the
// attribute is followed through both file formats, through erasing and unerasing, through a move
// and an explosion of its reference, and through a clone. Ids and handles, not pointers, carry the
// objects from one step to the next.
constexpr double kPi = std::numbers::pi;

TEST(Text, BoxTransformGripsAndSnaps) {
  // "ABC" at height 1: three advances of 0.8; justified by the inked glyphs
  // (the last gap of 0.2 left out).
  struct Case {
    AcDb::TextHorzMode horz;
    AcDb::TextVertMode vert;
    // The box is a full three advances wide, 3 * 0.8 = 2.4, but justification uses 2.4 - 0.2 =
    // 2.2. Centred on x = 10 it therefore starts at 10 - 1.1 = 8.9 and ends at 8.9 + 2.4 = 11.3;
    // right-justified it starts at 10 - 2.2 = 7.8 and runs past the point to 10.2.
    AcGePoint3d min, max;
  } cases[] = {
      {AcDb::kTextLeft, AcDb::kTextBase, {1, 2, 0}, {3.4, 3, 0}},
      {AcDb::kTextCenter, AcDb::kTextBase, {8.9, 0, 0}, {11.3, 1, 0}},
      {AcDb::kTextRight, AcDb::kTextTop, {7.8, -1, 0}, {10.2, 0, 0}},
      {AcDb::kTextMid, AcDb::kTextBase, {8.9, -0.5, 0}, {11.3, 0.5, 0}},
  };
  // The kTextMid row keeps the baseline vertical mode and still expects the box centred in height,
  // from -0.5 to 0.5: that horizontal mode sets the vertical placement too.
  for (const Case& c : cases) {
    AcDbText t(AcGePoint3d(1, 2, 0), L"ABC", AcDbObjectId::kNull, 1.0);
    t.setHorizontalMode(c.horz);
    t.setVerticalMode(c.vert);
    // Set for the left, baseline case as well, where box and grip must go on following the
    // position (1, 2) and ignore this point.
    t.setAlignmentPoint(AcGePoint3d(10, 0, 0));
    AcDbExtents ext;
    ASSERT_EQ(t.getGeomExtents(ext), Acad::eOk);
    EXPECT_TRUE(near(ext.minPoint(), c.min)) << c.horz;
    EXPECT_TRUE(near(ext.maxPoint(), c.max)) << c.horz;
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    t.getGripPoints(grips, modes, ids);
    ASSERT_EQ(grips.length(), 1);
    // The single grip sits on the point that places the text: the position for left-justified
    // text, the alignment point for the others.
    EXPECT_TRUE(near(grips[0], c.horz == AcDb::kTextLeft ? AcGePoint3d(1, 2, 0) : AcGePoint3d(10, 0, 0)));
  }
  AcDbText t(AcGePoint3d(1, 2, 0), L"ABC", AcDbObjectId::kNull, 1.0);
  // The right-hand matrix acts first: (1, 2) is scaled to (2, 4), then turned a quarter to (-4,
  // 2).
  ASSERT_EQ(t.transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis) * AcGeMatrix3d::scaling(2.0)),
            Acad::eOk);
  EXPECT_TRUE(near(t.position(), AcGePoint3d(-4, 2, 0)));
  EXPECT_NEAR(t.rotation(), kPi / 2, 1e-12);
  EXPECT_DOUBLE_EQ(t.height(), 2.0);
  // Mirrored about the y axis: readable, still reading along +x... here +y.
  ASSERT_EQ(t.transformBy(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis))), Acad::eOk);
  // Only x changes sign. The reading direction +y lies in the mirror plane, so the rotation stays
  // a quarter turn, and the normal has to stay +z for the text not to be stored as seen from
  // behind.
  EXPECT_TRUE(near(t.position(), AcGePoint3d(4, 2, 0)));
  EXPECT_NEAR(t.rotation(), kPi / 2, 1e-12);
  EXPECT_TRUE(t.normal().isEqualTo(AcGeVector3d::kZAxis));
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  t.getOsnapPoints(AcDb::kOsModeIns, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, ids);
  ASSERT_EQ(snaps.length(), 1);
  EXPECT_TRUE(near(snaps[0], AcGePoint3d(4, 2, 0)));
}

class AttributeTest : public DbTest {
 protected:
  // Adds the block MARK with one attribute definition, returns the block's id and hands the
  // definition's id out through defId. It checks with EXPECT because ASSERT can't be used in a
  // function that returns a value. Table, record and definition are closed before it returns, so a
  // test can open them again in whichever mode it needs.
  AcDbObjectId block(AcDbObjectId& defId) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* btr = new AcDbBlockTableRecord();
    btr->setName(L"MARK");
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, btr), Acad::eOk);
    table->close();
    // The arguments after the position are the text P1, the tag POS and the prompt; the reference
    // test reads them back from the definition separately.
    auto* def = new AcDbAttributeDefinition(AcGePoint3d(1, 0, 0), L"P1", L"POS", L"Position?", db->textstyle());
    def->setHeight(0.5);
    def->setVerifiable(true);
    def->setFieldLength(8);
    EXPECT_EQ(btr->appendAcDbEntity(defId, def), Acad::eOk);
    def->close();
    btr->close();
    return id;
  }
};

// Follows one attribute from its definition into a scaled and turned reference, then runs the same
// check on the drawing itself and on a copy read back from each format.
TEST_F(AttributeTest, ReferencesOwnIterateAndFileTheirAttributes) {
  AcDbObjectId defId;
  const AcDbObjectId blockId = block(defId);
  {
    AcDbBlockTableRecord* btr = nullptr;
    ASSERT_EQ(acdbOpenObject(btr, blockId, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(btr->hasAttributeDefinitions());
    btr->close();
  }
  auto* ref = new AcDbBlockReference(AcGePoint3d(10, 20, 0), blockId);
  ref->setScaleFactors(AcGeScale3d(2, 2, 2));
  ref->setRotation(kPi / 2);
  // Not in a database yet: no attributes.
  auto* early = new AcDbAttribute();
  // The refusal leaves the attribute with the caller, which is why the test deletes it itself.
  EXPECT_EQ(ref->appendAttribute(early), Acad::eNoDatabase);
  delete early;
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId refId;
  ASSERT_EQ(space->appendAcDbEntity(refId, ref), Acad::eOk);
  space->close();
  AcDbAttributeDefinition* def = nullptr;
  ASSERT_EQ(acdbOpenObject(def, defId, AcDb::kForRead), Acad::eOk);
  auto* attr = new AcDbAttribute();
  // Needs the definition still open and the reference's final scale and rotation, as
  // blockTransform() is what places the attribute.
  ASSERT_EQ(attr->setAttributeFromBlock(def, ref->blockTransform()), Acad::eOk);
  def->close();
  // Differs from the definition's P1, so the check can tell the attribute's text from the
  // definition's.
  attr->setTextString(L"12a");
  AcDbObjectId attrId;
  ASSERT_EQ(ref->appendAttribute(attrId, attr), Acad::eOk);
  attr->close();
  ref->close();

  auto check = [&](AcDbDatabase* d) {
    AcDbObjectId backRef;
    // Objects are found by handle because an object id belongs to one database, while handles are
    // kept in the file. Passing false means that a missing handle is an error and isn't created.
    ASSERT_EQ(d->getAcDbObjectId(backRef, false, refId.handle()), Acad::eOk);
    AcDbBlockReference* r = nullptr;
    ASSERT_EQ(acdbOpenObject(r, backRef, AcDb::kForRead), Acad::eOk);
    std::unique_ptr<AcDbObjectIterator> it(r->attributeIterator());
    int n = 0;
    for (it->start(); !it->done(); it->step()) {
      AcDbAttribute* a = nullptr;
      ASSERT_EQ(r->openAttribute(a, it->objectId(), AcDb::kForRead), Acad::eOk);
      EXPECT_STREQ(a->tagConst(), L"POS");
      EXPECT_STREQ(a->textStringConst(), L"12a");
      EXPECT_TRUE(a->isVerifiable());
      EXPECT_EQ(a->fieldLength(), 8);
      // (1, 0) of the block, scaled by 2 and turned a quarter, at (10, 20).
      EXPECT_TRUE(near(a->position(), AcGePoint3d(10, 22, 0)));
      // The definition's height 0.5 times the reference's scale 2.
      EXPECT_DOUBLE_EQ(a->height(), 1.0);
      EXPECT_NEAR(a->rotation(), kPi / 2, 1e-12);
      EXPECT_EQ(a->ownerId(), backRef);
      a->close();
      ++n;
    }
    // Without the count, an iterator that yields nothing would pass the loop unnoticed.
    EXPECT_EQ(n, 1);
    r->close();
    AcDbObjectId backDef;
    ASSERT_EQ(d->getAcDbObjectId(backDef, false, defId.handle()), Acad::eOk);
    AcDbAttributeDefinition* bd = nullptr;
    ASSERT_EQ(acdbOpenObject(bd, backDef, AcDb::kForRead), Acad::eOk);
    EXPECT_STREQ(bd->tagConst(), L"POS");
    EXPECT_STREQ(bd->promptConst(), L"Position?");
    EXPECT_STREQ(bd->textStringConst(), L"P1");
    EXPECT_TRUE(bd->isVerifiable());
    EXPECT_FALSE(bd->isInvisible());
    bd->close();
  };
  check(db.get());
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "binary");
    // Built without the default drawing's contents, so that what check() finds there was read from
    // the file.
    auto back = std::make_unique<AcDbDatabase>(false, true);
    if (dxf) {
      std::string text;
      ASSERT_TRUE(vlt::host::writeDxf(*db, text).ok());
      // In DXF a SEQEND record closes the attributes that follow their reference.
      EXPECT_NE(text.find("SEQEND"), std::string::npos);
      const auto r = vlt::host::readDxf(*back, text);
      ASSERT_TRUE(r.ok()) << vlt::host::wideToUtf8(r.message);
    } else {
      std::vector<std::uint8_t> bytes;
      ASSERT_TRUE(vlt::host::writeDrawing(*db, bytes).ok());
      ASSERT_TRUE(vlt::host::readDrawing(*back, bytes).ok());
    }
    check(back.get());
  }
  // Erasing the reference erases its attribute, unerasing brings it back.
  AcDbBlockReference* r = nullptr;
  ASSERT_EQ(acdbOpenObject(r, refId, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(r->erase(), Acad::eOk);
  r->close();
  EXPECT_TRUE(attrId.isErased());
  // The last argument lets an erased object be opened; without it the reference couldn't be
  // reached to unerase it.
  ASSERT_EQ(acdbOpenObject(r, refId, AcDb::kForWrite, true), Acad::eOk);
  ASSERT_EQ(r->erase(false), Acad::eOk);
  r->close();
  EXPECT_FALSE(attrId.isErased());
}

TEST(Attribute, TagsAreChecked) {
  AcDbAttributeDefinition def;
  EXPECT_EQ(def.setTag(L""), Acad::eInvalidInput);
  EXPECT_EQ(def.setTag(L"TWO WORDS"), Acad::eInvalidInput);
  EXPECT_EQ(def.setTag(nullptr), Acad::eInvalidInput);
  EXPECT_EQ(def.setTag(L"NR"), Acad::eOk);
  // tag() returns a copy that the caller frees with delete[], unlike tagConst(), whose result is
  // not freed.
  ACHAR* tag = def.tag();
  EXPECT_STREQ(tag, L"NR");
  delete[] tag;
  AcDbAttribute attr;
  EXPECT_EQ(attr.setAttributeFromBlock(nullptr, AcGeMatrix3d()), Acad::eNullPtr);
  EXPECT_STREQ(AcDbAttribute::desc()->dxfName(), L"ATTRIB");
  EXPECT_TRUE(AcDbAttribute::desc()->isDerivedFrom(AcDbText::desc()));
}

}  // namespace
}  // namespace vlt::db::test::attr_test

namespace vlt::db::test::attr_test {
namespace {

// The line is added to the block after the definition, and explode() is expected to keep that
// order, which makes parts[1] the line.
TEST_F(AttributeTest, ReferencesTransformExplodeAndTakeTheirAttributesAlong) {
  AcDbObjectId defId;
  const AcDbObjectId blockId = block(defId);
  {
    AcDbBlockTableRecord* btr = nullptr;
    ASSERT_EQ(acdbOpenObject(btr, blockId, AcDb::kForWrite), Acad::eOk);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
    btr->appendAcDbEntity(line);
    line->close();
    btr->close();
  }
  auto* ref = new AcDbBlockReference(AcGePoint3d(10, 0, 0), blockId);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(space->appendAcDbEntity(ref), Acad::eOk);
  space->close();
  auto* attr = new AcDbAttribute(AcGePoint3d(11, 0, 0), L"7", L"POS");
  AcDbObjectId attrId;
  ASSERT_EQ(ref->appendAttribute(attrId, attr), Acad::eOk);
  attr->close();
  // A matrix back into position, rotation and scale.
  const AcGeMatrix3d m = AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3)) *
                         AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis) * AcGeMatrix3d::scaling(2.0);
  ASSERT_EQ(ref->setBlockTransform(m), Acad::eOk);
  EXPECT_TRUE(ref->blockTransform().isEqualTo(m));
  EXPECT_NEAR(ref->rotation(), kPi / 2, 1e-12);
  EXPECT_DOUBLE_EQ(ref->scaleFactors().sx, 2.0);
  // Back to a plain insertion at (10, 0), so the positions expected below involve only the move by
  // (0, 5).
  ASSERT_EQ(ref->setBlockTransform(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0))), Acad::eOk);
  // Moved by (0, 5): the attribute follows.
  ASSERT_EQ(ref->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 5, 0))), Acad::eOk);
  EXPECT_TRUE(near(ref->position(), AcGePoint3d(10, 5, 0)));
  AcDbVoidPtrArray parts;
  ASSERT_EQ(ref->explode(parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 2);  // the definition and the line
  auto* line = AcDbLine::cast(static_cast<AcRxObject*>(parts[1]));
  ASSERT_TRUE(line != nullptr);
  // The line's end (2, 0) in the block, moved by the reference's position (10, 5).
  EXPECT_TRUE(near(line->endPoint(), AcGePoint3d(12, 5, 0)));
  // The exploded parts were never added to a database, so the caller has to delete them.
  vlt::db::deleteEntities(parts);
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  ref->getGripPoints(grips, modes, ids);
  ASSERT_EQ(grips.length(), 1);
  ref->close();
  AcDbAttribute* a = nullptr;
  ASSERT_EQ(acdbOpenObject(a, attrId, AcDb::kForRead), Acad::eOk);
  // From (11, 0) by the move alone: the two setBlockTransform() calls before it leave no net shift
  // on the attribute.
  EXPECT_TRUE(near(a->position(), AcGePoint3d(11, 5, 0)));
  a->close();
}

}  // namespace
}  // namespace vlt::db::test::attr_test

namespace vlt::db::test::attr_test {
namespace {

// Erasing a reference erases its attributes, so a clone that still listed the original's ids would
// take them along when erased. Model space stays open for writing throughout because the clone is
// appended to it later.
TEST_F(AttributeTest, ACloneOwnsNoneOfTheOriginalsAttributes) {
  AcDbObjectId defId;
  const AcDbObjectId blockId = block(defId);
  auto* ref = new AcDbBlockReference(AcGePoint3d(), blockId);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(space->appendAcDbEntity(ref), Acad::eOk);
  auto* attr = new AcDbAttribute(AcGePoint3d(), L"7", L"POS");
  AcDbObjectId attrId;
  ASSERT_EQ(ref->appendAttribute(attrId, attr), Acad::eOk);
  attr->close();
  auto* copy = AcDbBlockReference::cast(ref->clone());
  ref->close();
  ASSERT_TRUE(copy != nullptr);
  // Checked before the clone enters the drawing: the list must already be empty when clone()
  // returns.
  EXPECT_TRUE(copy->attributeIds().empty());
  // Erasing the copy once it is in the drawing leaves the original's attribute.
  ASSERT_EQ(space->appendAcDbEntity(copy), Acad::eOk);
  copy->erase();
  copy->close();
  space->close();
  EXPECT_FALSE(attrId.isErased());
}

}  // namespace
}  // namespace vlt::db::test::attr_test
