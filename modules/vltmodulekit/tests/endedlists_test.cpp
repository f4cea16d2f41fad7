// Lists ended by a sentinel value in binary and counted in DXF; counted
// lists older binary records held and later ones dropped.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/filing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace vlt::kit::test::endedlists_test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

constexpr Adesk::Int32 kEnd = -1;

// A list ended by -1, a filer writing 13 as -1 too; then a set ended by 0;
// then a tail. Records below 3 hold a dropped list of texts between them.
struct Marks {
  std::vector<Adesk::Int32> marks;
  std::set<Adesk::UInt16> tags;
  double tail = 0.0;
  static void describe(Fields<Marks>& f) {
    f.endedList(L"marks", &Marks::marks, Item::Int32,
                {kEnd, [](const Adesk::Int32& m, const AcDbDwgFiler&) { return m == 13; }}, {91, Item::Int32},
                {90, Item::Int32});
    f.droppedList(L"old names", {Item::UInt32, {92, Item::UInt32}}, Item::String, 3);
    f.endedList(L"tags", &Marks::tags, Item::UInt16, Sentinel<Adesk::UInt16>{0, nullptr}, {93, Item::Int32},
                {70, Item::Int16});
    f.field(L"tail", &Marks::tail, Item::Double, 40);
  }
};

std::vector<std::uint8_t> bytesOf(const std::vector<Adesk::Int32>& marks, int version, std::uint32_t oldNames = 1) {
  BinaryDwgFiler f;
  for (Adesk::Int32 m : marks) f.writeInt32(m);
  f.writeInt32(kEnd);
  if (version < 3) {
    f.writeUInt32(oldNames);
    for (std::uint32_t i = 0; i < oldNames && i < 4; ++i) f.writeString(L"old");
  }
  f.writeUInt16(7);
  f.writeUInt16(0);
  f.writeDouble(2.5);
  return f.data();
}

TEST(KitEndedLists, BinaryEndsAtTheSentinelAndLeavesOutWhatIsWrittenAsIt) {
  Marks source;
  source.marks = {4, 13, kEnd, 5};
  source.tags = {3, 0, 9};
  source.tail = 1.5;
  BinaryDwgFiler out;
  ASSERT_EQ(writePartDwg(source, out), Acad::eOk);
  BinaryDwgFiler expected;
  for (Adesk::Int32 w : {4, 5, -1}) expected.writeInt32(w);
  for (Adesk::UInt16 w : {3, 9, 0}) expected.writeUInt16(w);
  expected.writeDouble(1.5);
  EXPECT_EQ(out.data(), expected.data()) << "13 and -1 would end the marks, 0 the tags";

  Marks back;
  back.marks = {99};  // emptied by the reader
  BinaryDwgFiler in(out.data(), out.references());
  ASSERT_EQ(readPartDwg(back, in, 3), Acad::eOk);
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(back.marks, (std::vector<Adesk::Int32>{4, 5}));
  EXPECT_EQ(back.tags, (std::set<Adesk::UInt16>{3, 9}));
  EXPECT_EQ(back.tail, 1.5);

  // DXF is counted and keeps every element.
  MemoryDxfFiler dxfOut;
  ASSERT_EQ(writePartDxf(source, dxfOut), Acad::eOk);
  ASSERT_FALSE(dxfOut.items().empty());
  EXPECT_EQ(dxfOut.items().front().code, 91);
  MemoryDxfFiler dxfIn;
  dxfIn.setItems(dxfOut.items());
  Marks dxf;
  ASSERT_EQ(readPartDxf(dxf, dxfIn, 3), Acad::eOk);
  EXPECT_EQ(dxf.marks, source.marks);
  EXPECT_EQ(dxf.tags, source.tags);
  EXPECT_EQ(dxf.tail, 1.5);
}

TEST(KitEndedLists, ARecordWithoutItsSentinelEndsTheReadKeepingWhatWasRead) {
  // Cut inside the marks (no sentinel), after the first of them, and with
  // nothing at all: the values read stay, nothing after the list is read.
  const struct {
    std::vector<Adesk::Int32> marks;
    std::size_t cut;  // bytes taken off after the marks
    std::size_t kept;
  } cases[] = {{{4, 5}, 0, 2}, {{4, 5}, 2, 1}, {{}, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.marks.size() << " marks, cut " << c.cut);
    BinaryDwgFiler f;
    for (Adesk::Int32 m : c.marks) f.writeInt32(m);
    std::vector<std::uint8_t> bytes = f.data();
    bytes.resize(bytes.size() - c.cut);
    Marks back;
    back.tail = -2.0;
    BinaryDwgFiler in(bytes, {});
    EXPECT_NE(readPartDwg(back, in, 3), Acad::eOk);
    EXPECT_EQ(back.marks.size(), c.kept);
    EXPECT_EQ(back.tail, -2.0);
  }
}

TEST(KitDroppedLists, OlderRecordsHoldTheListReadOverAndItsCountBounded) {
  const struct {
    int version;
    std::uint32_t oldNames;
    Acad::ErrorStatus status;
  } cases[] = {
      {3, 0, Acad::eOk},                // not held
      {2, 0, Acad::eOk},                // held, empty
      {2, 2, Acad::eOk},                // held, two texts read over
      {2, 1000000, Acad::eInvalidInput},  // a count beyond the data
      {2, 0xFFFFFFFFu, Acad::eInvalidInput},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "version " << c.version << ", " << c.oldNames << " old names");
    BinaryDwgFiler in(bytesOf({8}, c.version, c.oldNames), {});
    Marks back;
    EXPECT_EQ(readPartDwg(back, in, c.version), c.status);
    EXPECT_EQ(back.marks, (std::vector<Adesk::Int32>{8}));
    if (c.status != Acad::eOk) {
      EXPECT_TRUE(back.tags.empty()) << "the record ended at the count";
      continue;
    }
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(back.tags, (std::set<Adesk::UInt16>{7}));
    EXPECT_EQ(back.tail, 2.5);
  }
  // Never written, in either format.
  Marks source;
  BinaryDwgFiler out;
  ASSERT_EQ(writePartDwg(source, out), Acad::eOk);
  EXPECT_EQ(out.data().size(), 4u + 2u + 8u);
}

}  // namespace
}  // namespace vlt::kit::test::endedlists_test
