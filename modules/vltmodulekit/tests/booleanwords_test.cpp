// A number in a Boolean's place (BooleanWord): whole through the host's
// binary filer, an Int32 group in DXF; a word that cannot be read keeps the
// member.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/fields/booleanwords.h"

#include <gtest/gtest.h>

namespace vlt::kit::test {
namespace {

struct WordOwner {
  Adesk::Int32 word = 0;
};

BooleanWord<WordOwner> wordStep() {
  BooleanWord<WordOwner> step;
  step.get = [](const WordOwner& o) { return o.word; };
  step.set = [](WordOwner& o, Adesk::Int32 v) { o.word = v; };
  return step;
}

TEST(KitBooleanWord, KeepsTheWholeNumberWhereTheFilerCan) {
  const BooleanWord<WordOwner> step = wordStep();
  for (const Adesk::Int32 value : {0, 1, 3, -7}) {
    const WordOwner o{value};
    vlt::host::BinaryDwgFiler out;
    step.dwgOut(o, out);
    EXPECT_EQ(out.data().size(), 4U);
    WordOwner back;
    vlt::host::BinaryDwgFiler in(out.data(), {});
    EXPECT_TRUE(step.dwgIn(back, in, 2));
    EXPECT_EQ(back.word, value);

    vlt::host::MemoryDxfFiler dxf;
    step.dxfOut(o, dxf);
    ASSERT_EQ(dxf.items().size(), 1U);
    EXPECT_EQ(dxf.items()[0].code, 91);
    vlt::host::MemoryDxfFiler dxfIn;
    dxfIn.setItems(dxf.items());
    WordOwner dxfBack;
    EXPECT_TRUE(step.dxfIn(dxfBack, dxfIn, 2));
    EXPECT_EQ(dxfBack.word, value);
  }
  WordOwner kept{9};
  vlt::host::BinaryDwgFiler empty(std::vector<std::uint8_t>{}, {});
  EXPECT_FALSE(step.dwgIn(kept, empty, 2));
  EXPECT_NE(empty.filerStatus(), Acad::eOk);
  EXPECT_EQ(kept.word, 9);
}

}  // namespace
}  // namespace vlt::kit::test
