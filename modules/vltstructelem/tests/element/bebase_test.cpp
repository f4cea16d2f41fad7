// The element part: its flag and switch, the undo guard, and its own record
// in the element block's archive in every version (the old switch of
// versions 1 and 2, blocks without the record, newer records refused).
#include "fixture.h"

#include "vltbase/entity.h"
#include "vltdocument/binaryarchive.h"
#include "vltstructelem/bebase.h"
#include "vltstructelem/bepoint.h"

namespace vlt::be::test {
namespace {

// An element part on a plain entity, its archive handlers reachable.
class TestElement : public VLT_CEntity<AcDbEntity>, public BEBase {
 public:
  // The element part is no database object itself and is handed the entity it belongs to. The
  // entity is the first base, so it is already constructed when its reference is passed on.
  TestElement() : BEBase(static_cast<AcDbObject&>(*this)) {}
  // This and the overrides below pass the element part's questions on to the entity, which knows
  // its open state, class and id.
  void acdb_assertWriteEnabled() override { assertWriteEnabled(); }
  void acdb_assertReadEnabled() const override { assertReadEnabled(); }
  AcRxClass* acdb_isA() const override { return isA(); }
  Adesk::Boolean acdb_isNewObject() const override { return isNewObject(); }
  AcDbObjectId acdb_id() const override { return objectId(); }
  using BEBase::onLoad;
  using BEBase::onSave;
};

using BEBaseTest = StructElemTest;

TEST_F(BEBaseTest, ANewElementIsEnabledAndDrawsItsBaseGeometry) {
  VLT_BEPoint point;
  EXPECT_TRUE(point.isEnabled());
  EXPECT_TRUE(point.drawBaseGeometry());
  // No property means the base geometry is drawn. The setter stores one, and switching back on
  // leaves it there with the value true instead of removing it.
  EXPECT_FALSE(point.getProperties().contains(BEBase::kDrawBaseGeometryProperty));
  point.drawBaseGeometry(false);
  EXPECT_FALSE(point.drawBaseGeometry());
  EXPECT_FALSE(point.getProperties().get<bool>(BEBase::kDrawBaseGeometryProperty));
  point.drawBaseGeometry(true);
  EXPECT_TRUE(point.getProperties().get<bool>(BEBase::kDrawBaseGeometryProperty));
}

TEST_F(BEBaseTest, TheFlagStaysDuringUndo) {
  TestElement element;
  {
    UndoScope undo;
    element.setEnabled(false);
  }
  EXPECT_TRUE(element.isEnabled());
  EXPECT_EQ(asserts.count("!VLT_DOZTransactionManager::getUndoRedoActive()"), 1u);
  // The same call outside the scope succeeds, so it was the undo state that refused it, not the
  // value.
  element.setEnabled(false);
  EXPECT_FALSE(element.isEnabled());
}

TEST_F(BEBaseTest, SavingWritesTheVersionTheFlagAndTheEndWord) {
  TestElement element;
  element.setEnabled(false);
  vlt::serialization::BinaryOutArchive out;
  ASSERT_TRUE(element.onSave(out));
  // Reads the values back one by one instead of through onLoad, so the stored layout itself is
  // checked: a mistake made alike in saving and loading would not show in a round trip.
  vlt::serialization::BinaryInArchive in(out.data(), out.marker());
  vlt::kit::ItemReader& items = *vlt::serialization::itemsOf(in);
  // The three variables start with values other than those expected, so a read that delivers
  // nothing fails the checks.
  unsigned int version = 0;
  bool enabled = true;
  unsigned int word = 0;
  items.read(version);
  items.read(enabled);
  items.read(word);
  EXPECT_EQ(version, 3u);
  EXPECT_FALSE(enabled);
  EXPECT_EQ(word, BEBase::kMagic);
  EXPECT_EQ(in.marker(), out.marker()) << "three values and nothing else";
}

struct StoredRecord {
  const char* what;
  // Two separate versions: that of the surrounding element block, which is passed to onLoad, and
  // that of the element part's own record inside it.
  unsigned blockVersion;
  unsigned version;
  bool enabled;
  int oldSwitch;  // -1: none stored
  unsigned word;
  bool loads;
  bool enabledAfter;
  int switchAfter;  // -1: no property
};

TEST_F(BEBaseTest, ReadsEveryStoredVersion) {
  // The old switch lives on as a property just when it was off. Stored as on, it leaves no
  // property, which means the same. The flag is independent of it, so the two version 2 cases pair
  // them in opposite ways.
  const StoredRecord cases[] = {
      {"current", 6, 3, false, -1, BEBase::kMagic, true, false, -1},
      {"another end word is not compared", 6, 3, false, -1, 0u, true, false, -1},
      {"version 2, the switch off", 6, 2, true, 0, BEBase::kMagic, true, true, 0},
      {"version 2, the switch on", 6, 2, false, 1, BEBase::kMagic, true, false, -1},
      {"version 1, the switch off", 5, 1, true, 0, BEBase::kMagic, true, true, 0},
      {"a block without the record", 4, 0, false, -1, 0u, true, true, -1},
      {"a newer record is refused", 6, 4, false, -1, BEBase::kMagic, false, true, -1},
  };
  for (const StoredRecord& c : cases) {
    SCOPED_TRACE(c.what);
    vlt::serialization::BinaryOutArchive out;
    // Blocks up to version 4 have no such record, so the archive stays empty; loading must succeed
    // without reading anything and leave the element enabled.
    if (c.blockVersion > 4) {
      vlt::kit::ItemWriter& items = *vlt::serialization::itemsOf(out);
      items.write(c.version);
      items.write(c.enabled);
      // The old switch sits between the flag and the end word.
      if (c.oldSwitch >= 0) items.write(c.oldSwitch != 0);
      items.write(c.word);
    }
    TestElement element;
    vlt::serialization::BinaryInArchive in(out.data(), out.marker());
    EXPECT_EQ(element.onLoad(in, c.blockVersion), c.loads);
    // After a refusal, neither the archive's position nor the element's state is checked.
    if (!c.loads) continue;
    // The record must be used up exactly, or whatever follows it in a block would be read from the
    // wrong place.
    EXPECT_EQ(in.marker(), out.marker());
    EXPECT_EQ(element.isEnabled(), c.enabledAfter);
    EXPECT_EQ(element.getProperties().contains(BEBase::kDrawBaseGeometryProperty), c.switchAfter >= 0);
    // With -1 there is no property and the geometry is drawn; with 0 the property exists and it is
    // not.
    EXPECT_EQ(element.drawBaseGeometry(), c.switchAfter != 0);
  }
}

}  // namespace
}  // namespace vlt::be::test
