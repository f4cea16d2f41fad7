// A DWG record carried in DXF groups: the groups in their order, the
// record read back whole, and damaged groups refused with the record kept.
#include "db/dwgrecorddxf.h"

#include "db/dbdatabase.h"
#include "db/dxfcode.h"
#include "db/memorydxffiler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;
using vlt::host::ReferenceKind;

namespace {

// The writer and the reader both take these two group codes as arguments, so the two calls must be
// given the same pair; a count under another code, such as 90 in a damaged case below, is refused.
constexpr int kCount = 91;
constexpr int kReferences = 92;

// Each test starts from a fresh database and a record of 300 bytes and four references, one of
// each kind. The ids in the record come from db, which is declared first and so is destroyed after
// it.
class DwgRecordDxf : public ::testing::Test {
 protected:
  void SetUp() override {
    db = std::make_unique<AcDbDatabase>(true, true);
    std::vector<std::uint8_t> bytes(300);
    // Steps of 7 modulo 256 repeat only after 256 bytes, so neighbouring chunks of 127 bytes
    // differ and a lost or swapped one shows when the data is compared.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    record.writeBytes(bytes.data(), bytes.size());
    const AcDbObjectId a = db->namedObjectsDictionaryId(), b = db->blockTableId();
    // Each reference also puts a four-byte index among the bytes, 300 + 4 * 4 = 316, and the order
    // of these calls gives the order of groups 330, 340, 350 and 360.
    record.writeSoftPointerId(a);
    record.writeHardPointerId(b);
    record.writeSoftOwnershipId(b);
    record.writeHardOwnershipId(a);
  }

  std::unique_ptr<AcDbDatabase> db;
  BinaryDwgFiler record{AcDb::kFileFiler, nullptr};
};

TEST_F(DwgRecordDxf, TheGroupsInTheirOrderAndTheRecordBack) {
  MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
  ASSERT_EQ(vlt::host::writeDwgRecordDxf(filer, record, kCount, kReferences), Acad::eOk);
  std::vector<int> codes;
  for (const DxfItem& item : filer.items()) codes.push_back(item.code);
  EXPECT_EQ(codes, (std::vector<int>{kCount, 310, 310, 310, kReferences, 330, 340, 350, 360}));
  EXPECT_EQ(filer.items()[0].integer, 316) << "the bytes with the four reference indices";
  EXPECT_EQ(filer.items()[1].bytes.size(), 127u) << "chunks of at most 127 bytes";
  // The third chunk takes what two full ones leave: 316 - 2 * 127 = 62.
  EXPECT_EQ(filer.items()[3].bytes.size(), 62u);

  filer.rewindFiler();
  BinaryDwgFiler back(AcDb::kFileFiler, nullptr);
  ASSERT_EQ(vlt::host::readDwgRecordDxf(filer, back, kCount, kReferences), Acad::eOk);
  EXPECT_EQ(back.data(), record.data());
  ASSERT_EQ(back.references().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(back.references()[i].kind, record.references()[i].kind);
    EXPECT_EQ(back.references()[i].id, record.references()[i].id);
  }
  // The loop only compares the two records with each other; this ties the second reference to the
  // kind SetUp wrote second.
  EXPECT_EQ(back.references()[1].kind, ReferenceKind::kHardPointer);
}

// Without bytes or references there is no 310 or reference group, but both counts are still
// written, and the reader accepts them.
TEST_F(DwgRecordDxf, AnEmptyRecordIsTwoCounts) {
  BinaryDwgFiler empty(AcDb::kFileFiler, nullptr);
  MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
  ASSERT_EQ(vlt::host::writeDwgRecordDxf(filer, empty, kCount, kReferences), Acad::eOk);
  ASSERT_EQ(filer.items().size(), 2u);
  filer.rewindFiler();
  BinaryDwgFiler back(AcDb::kFileFiler, nullptr);
  ASSERT_EQ(vlt::host::readDwgRecordDxf(filer, back, kCount, kReferences), Acad::eOk);
  EXPECT_TRUE(back.data().empty());
  EXPECT_TRUE(back.references().empty());
}

TEST_F(DwgRecordDxf, DamagedGroupsAreRefusedAndTheRecordIsKept) {
  MemoryDxfFiler written(AcDb::kFileFiler, db.get());
  ASSERT_EQ(vlt::host::writeDwgRecordDxf(written, record, kCount, kReferences), Acad::eOk);
  const std::vector<DxfItem> good = written.items();
  struct Case {
    const char* what;
    void (*damage)(std::vector<DxfItem>&);
  };
  // The indices follow the written order: 0 is the byte count, 1 to 3 the chunks, 4 the reference
  // count, 5 to 8 the references, so item 6 is the hard pointer's 340. With a count of 200 the
  // second chunk already goes too far, to 254.
  const Case cases[] = {
      {"a count below zero", [](std::vector<DxfItem>& items) { items[0].integer = -1; }},
      {"a count beyond the chunks", [](std::vector<DxfItem>& items) { items[0].integer += 1; }},
      {"a chunk beyond the count", [](std::vector<DxfItem>& items) { items[0].integer = 200; }},
      {"another group for the count", [](std::vector<DxfItem>& items) { items[0].code = 90; }},
      {"a reference of another group", [](std::vector<DxfItem>& items) { items[6].code = 331; }},
      {"more references than there are", [](std::vector<DxfItem>& items) { items[4].integer = 5; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<DxfItem> items = good;
    c.damage(items);
    MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
    filer.setItems(items);
    BinaryDwgFiler back(AcDb::kFileFiler, nullptr);
    // Starting from a record that is not empty shows a reader that clears it or appends to it
    // before the groups prove good.
    back.writeUInt32(7);
    const std::vector<std::uint8_t> before = back.data();
    EXPECT_NE(vlt::host::readDwgRecordDxf(filer, back, kCount, kReferences), Acad::eOk);
    EXPECT_EQ(back.data(), before) << "the record is untouched";
    EXPECT_NE(filer.filerStatus(), Acad::eOk);
  }
}

}  // namespace
