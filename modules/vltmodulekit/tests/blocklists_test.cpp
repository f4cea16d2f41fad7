// A counted list of byte blocks (BlockList): both formats; a binary record
// cut inside a block keeps the blocks before and an empty one, a DXF one
// keeps those read whole; `changed` runs however the read ends.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/fields/blocklists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlt::kit::test {
namespace {

// A block as the list needs it.
struct Bytes {
  Bytes() = default;
  Bytes(const void* p, std::uint32_t n) : text(static_cast<const char*>(p), n) {}
  const char* data() const { return text.data(); }
  std::uint32_t size() const { return static_cast<std::uint32_t>(text.size()); }
  std::string text;
};

struct BlockOwner {
  std::vector<Bytes> blocks;
  int changes = 0;
};

class KitBlockLists : public ::testing::Test {
 protected:
  KitBlockLists() {
    step.list = &BlockOwner::blocks;
    step.changed = [](BlockOwner& o) { ++o.changes; };
    filled.blocks = {Bytes("abc", 3), Bytes(), Bytes(std::string(70000, 'x').data(), 70000)};
  }
  BlockList<BlockOwner, Bytes> step;
  BlockOwner filled;
};

TEST_F(KitBlockLists, FilesEachBlocksSizeAndBytesInBothFormats) {
  vlt::host::BinaryDwgFiler out;
  step.dwgOut(filled, out);
  ASSERT_EQ(out.filerStatus(), Acad::eOk);
  BlockOwner back;
  back.blocks.emplace_back("old", 3);
  vlt::host::BinaryDwgFiler in(out.data(), {});
  EXPECT_TRUE(step.dwgIn(back, in, 1));
  ASSERT_EQ(back.blocks.size(), 3U);
  EXPECT_EQ(back.blocks[0].text, "abc");
  EXPECT_TRUE(back.blocks[1].text.empty());
  EXPECT_EQ(back.blocks[2].text, filled.blocks[2].text);
  EXPECT_EQ(back.changes, 1);

  vlt::host::MemoryDxfFiler dxf;
  step.dxfOut(filled, dxf);
  ASSERT_FALSE(dxf.items().empty());
  EXPECT_EQ(dxf.items()[0].code, 92);
  vlt::host::MemoryDxfFiler dxfIn;
  dxfIn.setItems(dxf.items());
  BlockOwner dxfBack;
  EXPECT_TRUE(step.dxfIn(dxfBack, dxfIn, 1));
  ASSERT_EQ(dxfBack.blocks.size(), 3U);
  EXPECT_EQ(dxfBack.blocks[2].text, filled.blocks[2].text);
  EXPECT_EQ(dxfBack.changes, 1);
}

TEST_F(KitBlockLists, ACutRecordKeepsTheBlocksBeforeIt) {
  vlt::host::BinaryDwgFiler out;
  step.dwgOut(filled, out);
  // Cut inside the third block's bytes (past its first slice), and a size
  // beyond the data.
  std::vector<std::uint8_t> cut = out.data();
  cut.resize(cut.size() - 10);
  BlockOwner back;
  vlt::host::BinaryDwgFiler in(cut, {});
  EXPECT_FALSE(step.dwgIn(back, in, 1));
  EXPECT_NE(in.filerStatus(), Acad::eOk);
  ASSERT_EQ(back.blocks.size(), 3U);
  EXPECT_EQ(back.blocks[0].text, "abc");
  EXPECT_TRUE(back.blocks[2].text.empty());
  EXPECT_EQ(back.changes, 1);

  vlt::host::BinaryDwgFiler huge;
  huge.writeUInt32(1);
  huge.writeUInt32(0xfffffff0u);
  BlockOwner none;
  vlt::host::BinaryDwgFiler hugeIn(huge.data(), {});
  EXPECT_FALSE(step.dwgIn(none, hugeIn, 1));
  EXPECT_EQ(none.blocks.size(), 1U);

  vlt::host::MemoryDxfFiler dxf;
  step.dxfOut(filled, dxf);
  std::vector<vlt::host::DxfItem> items = dxf.items();
  items.pop_back();
  vlt::host::MemoryDxfFiler dxfIn;
  dxfIn.setItems(items);
  BlockOwner dxfBack;
  EXPECT_FALSE(step.dxfIn(dxfBack, dxfIn, 1));
  EXPECT_EQ(dxfBack.blocks.size(), 2U);
  EXPECT_EQ(dxfBack.changes, 1);
  vlt::host::MemoryDxfFiler negative;
  negative.writeInt32(92, -1);
  vlt::host::MemoryDxfFiler negativeIn;
  negativeIn.setItems(negative.items());
  EXPECT_FALSE(step.dxfIn(dxfBack, negativeIn, 1));
  EXPECT_EQ(negativeIn.filerStatus(), Acad::eInvalidInput);
}

}  // namespace
}  // namespace vlt::kit::test
