// A 32-bit word filed as a fixed byte block (ByteBlockWord): its
// little-endian bytes and zeros in binary, an Int32 group in DXF; a cut
// block fails with the member as it was.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/fields/byteblockwords.h"

#include <gtest/gtest.h>

#include <vector>

namespace vlt::kit::test {
namespace {

struct MarkerHolder {
  Adesk::Int32 marker = 0;
};

TEST(KitByteBlockWord, FilesTheWordsBytesInAFixedBlockAndAnInt32Group) {
  ByteBlockWord<MarkerHolder> step;
  step.member = &MarkerHolder::marker;
  int checked = 0;
  step.afterDwgIn = [&](const MarkerHolder&) { ++checked; };
  for (const Adesk::Int32 value : {0, 1, -2, 0x7fffffff, static_cast<Adesk::Int32>(0x80000000u)}) {
    const MarkerHolder o{value};
    vlt::host::BinaryDwgFiler out;
    step.dwgOut(o, out);
    const std::vector<std::uint8_t> bytes = out.data();
    ASSERT_EQ(bytes.size(), 8U);
    const auto word = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 8; ++i) {
      EXPECT_EQ(bytes[i], i < 4 ? static_cast<std::uint8_t>(word >> (8 * i)) : 0) << value << " byte " << i;
    }
    MarkerHolder back;
    vlt::host::BinaryDwgFiler in(bytes, {});
    EXPECT_TRUE(step.dwgIn(back, in, 3));
    EXPECT_EQ(back.marker, value);
    vlt::host::MemoryDxfFiler dxf;
    step.dxfOut(o, dxf);
    ASSERT_EQ(dxf.items().size(), 1U);
    EXPECT_EQ(dxf.items()[0].code, 91);
    vlt::host::MemoryDxfFiler dxfIn;
    dxfIn.setItems(dxf.items());
    MarkerHolder dxfBack;
    EXPECT_TRUE(step.dxfIn(dxfBack, dxfIn, 3));
    EXPECT_EQ(dxfBack.marker, value);
  }
  EXPECT_EQ(checked, 5);
  // Cut inside the block: the member keeps its value, unchecked.
  vlt::host::BinaryDwgFiler cut(std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0, 0}, {});
  MarkerHolder kept{42};
  EXPECT_FALSE(step.dwgIn(kept, cut, 3));
  EXPECT_NE(cut.filerStatus(), Acad::eOk);
  EXPECT_EQ(kept.marker, 42);
  EXPECT_EQ(checked, 5);
}

}  // namespace
}  // namespace vlt::kit::test
