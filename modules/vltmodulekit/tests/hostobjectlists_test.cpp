// A counted list of host objects through their own filers (HostObjectList):
// both formats; counts below zero, above the most or beyond the data
// refused before anything is made; a record cut among the objects keeps
// those read before the cut.
#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/fields/hostobjectlists.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vlt::kit::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

struct LineChain {
  std::vector<std::shared_ptr<AcDbLine>> lines;
};

LineChain chainOfTwo() {
  LineChain c;
  c.lines.push_back(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  c.lines.push_back(std::make_shared<AcDbLine>(AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 0)));
  return c;
}

class KitHostObjectLists : public ::testing::Test {
 protected:
  KitHostObjectLists() {
    step.most = 4;
    step.leastBytes = 8;
    step.reportsCount = [this](std::int64_t n) { counts.push_back(n); };
    step.afterRead = [this](AcDbLine&) { ++made; };
  }
  std::vector<std::uint8_t> dwgOf(const LineChain& c) {
    BinaryDwgFiler out(AcDb::kFileFiler, &db);
    step.dwgOut(c, out);
    EXPECT_EQ(out.filerStatus(), Acad::eOk);
    return out.data();
  }
  Acad::ErrorStatus readDwg(std::vector<std::uint8_t> bytes, LineChain& c) {
    BinaryDwgFiler in(std::move(bytes), {}, AcDb::kFileFiler, &db);
    const bool whole = step.dwgIn(c, in, 1);
    EXPECT_EQ(whole, in.filerStatus() == Acad::eOk);
    return in.filerStatus();
  }
  AcDbDatabase db{true, true};
  HostObjectList<LineChain, AcDbLine> step{&LineChain::lines, [] { return std::make_shared<AcDbLine>(); }};
  std::vector<std::int64_t> counts;
  int made = 0;
};

TEST_F(KitHostObjectLists, FilesEachObjectThroughItsOwnFilersInBothFormats) {
  LineChain back = chainOfTwo();
  ASSERT_EQ(readDwg(dwgOf(chainOfTwo()), back), Acad::eOk);
  ASSERT_EQ(back.lines.size(), 2U);
  EXPECT_EQ(back.lines[1]->endPoint(), AcGePoint3d(1, 1, 0));
  EXPECT_EQ(made, 2);

  MemoryDxfFiler out(AcDb::kFileFiler, &db);
  step.dxfOut(chainOfTwo(), out);
  const std::vector<DxfItem> items = out.items();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.front().code, 70);
  // Each line's record is half of what follows the count.
  for (const std::size_t keep : {items.size(), 1 + (items.size() - 1) / 2 + 2}) {
    MemoryDxfFiler in(AcDb::kFileFiler, &db);
    in.setItems(std::vector<DxfItem>(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(keep)));
    LineChain dxfBack = chainOfTwo();
    const bool whole = keep == items.size();
    EXPECT_EQ(step.dxfIn(dxfBack, in, 1), whole);
    // Cut in the second line: the first one is kept.
    ASSERT_EQ(dxfBack.lines.size(), whole ? 2U : 1U);
    EXPECT_EQ(dxfBack.lines[0]->endPoint(), AcGePoint3d(1, 0, 0));
  }
}

TEST_F(KitHostObjectLists, RefusesCountsItCannotHoldAndKeepsWhatWasReadBeforeACut) {
  const std::vector<std::uint8_t> whole = dwgOf(chainOfTwo());
  struct Case {
    Adesk::Int16 count;
    bool refused;
  };
  // Below zero, above the most, and more than the data holds at 8 bytes
  // an object (the most raised for it).
  const Case cases[] = {{-1, true}, {5, true}, {200, true}, {0, false}};
  for (const Case& c : cases) {
    step.most = c.count == 200 ? 1000 : 4;
    counts.clear();
    made = 0;
    std::vector<std::uint8_t> bytes = whole;
    BinaryDwgFiler word;
    word.writeInt16(c.count);
    std::copy(word.data().begin(), word.data().end(), bytes.begin());
    LineChain read = chainOfTwo();
    const Acad::ErrorStatus es = readDwg(bytes, read);
    EXPECT_EQ(es, c.refused ? Acad::eInvalidInput : Acad::eOk) << c.count;
    EXPECT_TRUE(read.lines.empty()) << c.count;
    EXPECT_EQ(made, 0);
    EXPECT_EQ(counts, c.refused ? std::vector<std::int64_t>{c.count} : std::vector<std::int64_t>{}) << c.count;
  }
  // Cut in the second line's record.
  std::vector<std::uint8_t> cut = whole;
  cut.resize(cut.size() - 4);
  LineChain read;
  EXPECT_NE(readDwg(cut, read), Acad::eOk);
  ASSERT_EQ(read.lines.size(), 1U);
  EXPECT_EQ(read.lines[0]->endPoint(), AcGePoint3d(1, 0, 0));
  // A list longer than the most is not written.
  step.most = 4;
  LineChain longChain;
  for (int i = 0; i < 5; ++i) longChain.lines.push_back(std::make_shared<AcDbLine>());
  BinaryDwgFiler out(AcDb::kFileFiler, &db);
  step.dwgOut(longChain, out);
  EXPECT_EQ(out.filerStatus(), Acad::eInvalidInput);
  EXPECT_TRUE(out.data().empty());
}

// A count is bounded by the data left at a byte an object at least, and not
// at all in a filer that cannot tell: room is taken ahead for no more
// objects than for any list the kit reads (a count of millions in a long
// record, or of thousands of millions in a filer of another kind, would
// otherwise take its room at once); the list grows as objects read.
TEST_F(KitHostObjectLists, TakesBoundedRoomAheadOfTheObjectsRead) {
  step.most = 1000;
  std::vector<std::uint8_t> bytes = dwgOf(chainOfTwo());
  // Room in the record for the count at 8 bytes an object; the objects after
  // the two do not read (a linetype scale of 0).
  bytes.resize(bytes.size() + 600 * 8, 0);
  BinaryDwgFiler word;
  word.writeInt16(600);
  std::copy(word.data().begin(), word.data().end(), bytes.begin());
  LineChain read;
  EXPECT_NE(readDwg(bytes, read), Acad::eOk);
  EXPECT_EQ(read.lines.size(), 2U);
  EXPECT_LE(read.lines.capacity(), static_cast<std::size_t>(kReservedAhead));
}

}  // namespace
}  // namespace vlt::kit::test
