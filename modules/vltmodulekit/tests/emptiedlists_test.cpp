// A list filed empty whose older elements are read over (EmptiedList):
// written as a count of 0 in both formats; binary elements of the stored
// count read over, a count beyond the data or a cut element refused; a DXF
// count other than 0 refused.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/fields/emptiedlists.h"

#include <gtest/gtest.h>

#include <vector>

namespace vlt::kit::test {
namespace {

struct LegacyHolder {};

const EmptiedList<LegacyHolder> kLegacy{{Item::UInt16, {71, Item::Int16}}, {{4, Item::Int32}, {0, Item::Int32}}};

TEST(KitEmptiedList, WritesNoElementsAndReadsOverThoseOlderRecordsHold) {
  LegacyHolder o;
  vlt::host::BinaryDwgFiler out;
  kLegacy.dwgOut(o, out);
  EXPECT_EQ(out.data(), (std::vector<std::uint8_t>{0, 0}));
  // Two elements of 8 bytes, then a word after the list.
  struct Case {
    Adesk::UInt16 count;
    std::size_t dataBytes;
    bool whole;
  };
  const Case cases[] = {{0, 0, true}, {2, 16, true}, {2, 12, false}, {3, 16, false}, {65535, 16, false}};
  for (const Case& c : cases) {
    vlt::host::BinaryDwgFiler record;
    record.writeUInt16(c.count);
    const unsigned char bytes[4] = {1, 2, 3, 4};
    for (std::size_t at = 0; at < c.dataBytes; at += 8) {
      record.writeBytes(bytes, sizeof bytes);
      if (at + 8 <= c.dataBytes) record.writeInt32(5);
    }
    record.writeInt32(99);
    std::vector<std::uint8_t> data = record.data();
    if (!c.whole) data.resize(data.size() - 4);  // no word after a list that does not read whole
    vlt::host::BinaryDwgFiler in(data, {});
    EXPECT_EQ(kLegacy.dwgIn(o, in, 1), c.whole) << c.count << " " << c.dataBytes;
    if (c.whole) {
      Adesk::Int32 after = 0;
      in.readInt32(&after);
      EXPECT_EQ(after, 99) << c.count;
    } else {
      EXPECT_NE(in.filerStatus(), Acad::eOk);
    }
  }
  vlt::host::MemoryDxfFiler dxf;
  kLegacy.dxfOut(o, dxf);
  ASSERT_EQ(dxf.items().size(), 1U);
  EXPECT_EQ(dxf.items()[0].code, 71);
  EXPECT_EQ(dxf.items()[0].integer, 0);
  for (const Adesk::Int16 count : {0, 1, -1}) {
    vlt::host::MemoryDxfFiler write;
    write.writeInt16(71, count);
    vlt::host::MemoryDxfFiler in;
    in.setItems(write.items());
    EXPECT_EQ(kLegacy.dxfIn(o, in, 1), count == 0) << count;
    EXPECT_EQ(in.filerStatus(), count == 0 ? Acad::eOk : Acad::eInvalidInput) << count;
  }
}

}  // namespace
}  // namespace vlt::kit::test
