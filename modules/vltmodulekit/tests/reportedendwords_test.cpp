// An end word reported with the stored version (ReportedEndWord): both
// formats; a differing word is reported and the record still reads; a
// missing word fails.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/fields/reportedendwords.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vlt::kit::test {
namespace {

struct WordHolder {};

TEST(KitReportedEndWord, ReportsADifferingWordWithTheStoredVersionInBothFormats) {
  std::vector<std::pair<std::int32_t, int>> reported;
  const ReportedEndWord<WordHolder> step{0x1234, {92, Item::Int32},
                                         [&](std::int32_t found, int version) { reported.emplace_back(found, version); }};
  WordHolder o;
  struct Case {
    std::int32_t word;
    bool reports;
  };
  for (const Case c : {Case{0x1234, false}, Case{0x1235, true}}) {
    reported.clear();
    vlt::host::BinaryDwgFiler out;
    out.writeInt32(c.word);
    vlt::host::BinaryDwgFiler in(out.data(), {});
    EXPECT_TRUE(step.dwgIn(o, in, 7));
    vlt::host::MemoryDxfFiler dxf;
    dxf.writeInt32(92, c.word);
    vlt::host::MemoryDxfFiler dxfIn;
    dxfIn.setItems(dxf.items());
    EXPECT_TRUE(step.dxfIn(o, dxfIn, 5));
    const std::vector<std::pair<std::int32_t, int>> expected =
        c.reports ? std::vector<std::pair<std::int32_t, int>>{{c.word, 7}, {c.word, 5}}
                  : std::vector<std::pair<std::int32_t, int>>{};
    EXPECT_EQ(reported, expected) << c.word;
  }
  // What the writers give reads back unreported; a record cut before the word fails.
  reported.clear();
  vlt::host::BinaryDwgFiler out;
  step.dwgOut(o, out);
  EXPECT_EQ(out.data().size(), 4U);
  vlt::host::BinaryDwgFiler back(out.data(), {});
  EXPECT_TRUE(step.dwgIn(o, back, 1));
  vlt::host::BinaryDwgFiler empty(std::vector<std::uint8_t>{}, {});
  EXPECT_FALSE(step.dwgIn(o, empty, 1));
  EXPECT_NE(empty.filerStatus(), Acad::eOk);
  vlt::host::MemoryDxfFiler dxfOut;
  step.dxfOut(o, dxfOut);
  ASSERT_EQ(dxfOut.items().size(), 1U);
  EXPECT_EQ(dxfOut.items()[0].code, 92);
  vlt::host::MemoryDxfFiler dxfEmpty;
  EXPECT_FALSE(step.dxfIn(o, dxfEmpty, 1));
  EXPECT_TRUE(reported.empty());
}

}  // namespace
}  // namespace vlt::kit::test
