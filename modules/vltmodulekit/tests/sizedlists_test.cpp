// Lists without a count of their own, one element for each element of a
// list read before them.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/filing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vlt::kit::test::sizedlists_test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

struct Slot {
  Adesk::Int32 id = 0;
  double extra = -1.0;  // filed after every slot, in the list along them
  // Only the id is the slot's own part. The extra is left out here because the owner files it
  // through its list along the slots; describing it here too would file it twice.
  static void describe(Fields<Slot>& f) { f.field(L"id", &Slot::id, Item::Int32, 90); }
};

// The slots (counted), a word, then each slot's extra, then a tail.
struct Owner {
  std::vector<Slot> slots;
  Adesk::Int32 word = 0;
  double tail = 0.0;
  static void describe(Fields<Owner>& f) {
    f.list(L"slots", &Owner::slots, {Item::Int32, {91, Item::Int32}});
    f.field(L"word", &Owner::word, Item::Int32, 92);
    // No count is filed for this list, so a reader learns its length only from the slots it
    // already holds. The step must therefore stand after the slots' own list.
    f.listAlong<Slot>(L"extras", [](Owner& o) {
      std::vector<Slot*> each;
      // The pointers reach into the owner's vector, so a value read through them lands in the slot
      // itself. They hold only while the vector is not resized.
      for (Slot& s : o.slots) each.push_back(&s);
      return each;
    }, [](Fields<Slot>& slot) { slot.field(L"extra", &Slot::extra, Item::Double, 40); });
    f.field(L"tail", &Owner::tail, Item::Double, 41);
  }
};

TEST(KitSizedLists, OneElementIsFiledForEachElementOfTheListBefore) {
  Owner source;
  source.slots = {{4, 0.5}, {5, 1.5}, {6, 2.5}};
  source.word = 9;
  source.tail = 3.0;
  BinaryDwgFiler out;
  ASSERT_EQ(writePart(source, out), Acad::eOk);
  BinaryDwgFiler expected;
  // Three slots give 4 + 12 + 4 + 24 + 8 = 52 bytes: count, ids, word, extras, tail. No second
  // count stands before the extras.
  expected.writeInt32(3);
  for (Adesk::Int32 id : {4, 5, 6}) expected.writeInt32(id);
  expected.writeInt32(9);
  for (double extra : {0.5, 1.5, 2.5}) expected.writeDouble(extra);
  expected.writeDouble(3.0);
  EXPECT_EQ(out.data(), expected.data());

  MemoryDxfFiler dxfOut;
  ASSERT_EQ(writePartDxf(source, dxfOut), Acad::eOk);
  ASSERT_EQ(dxfOut.items().size(), 1u + 3u + 1u + 3u + 1u);
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "binary");
    Owner back;
    // One stale slot against three filed: asking for the elements before the slots are read would
    // give one extra instead of three.
    back.slots = {{1, 7.0}};  // the reader replaces the slots, then fills their extras
    Acad::ErrorStatus es = Acad::eOk;
    if (dxf) {
      MemoryDxfFiler in;
      in.setItems(dxfOut.items());
      es = readPartDxf(back, in, 0);
    } else {
      BinaryDwgFiler in(out.data(), {});
      es = readPart(back, in);
      EXPECT_TRUE(in.atEnd());
    }
    ASSERT_EQ(es, Acad::eOk);
    ASSERT_EQ(back.slots.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(back.slots[i].id, source.slots[i].id);
      EXPECT_EQ(back.slots[i].extra, source.slots[i].extra);
    }
    EXPECT_EQ(back.tail, 3.0);
  }
}

TEST(KitSizedLists, ARecordEndingInTheListKeepsTheElementsReadAndEndsThere) {
  Owner source;
  source.slots = {{4, 0.5}, {5, 1.5}};
  source.tail = 3.0;
  BinaryDwgFiler out;
  ASSERT_EQ(writePart(source, out), Acad::eOk);
  MemoryDxfFiler dxfOut;
  ASSERT_EQ(writePartDxf(source, dxfOut), Acad::eOk);
  // Ended after the first extra, or (binary) inside the second.
  for (bool dxf : {false, true}) {
    for (bool inside : {false, true}) {
      // A DXF group is held whole, so only binary data can end inside a value.
      if (dxf && inside) continue;
      SCOPED_TRACE(::testing::Message() << (dxf ? "DXF" : "binary") << (inside ? " inside" : ""));
      Owner back;
      // Neither the default 0.0 nor the filed 3.0, so a reset shows as well as a read.
      back.tail = -2.0;
      Acad::ErrorStatus es = Acad::eOk;
      if (dxf) {
        std::vector<DxfItem> items = dxfOut.items();
        items.resize(items.size() - 2);  // the second extra and the tail
        MemoryDxfFiler in;
        in.setItems(items);
        es = readPartDxf(back, in, 0);
      } else {
        std::vector<std::uint8_t> bytes = out.data();
        // The whole record is 40 bytes. Cutting tail and second extra leaves 24; the inside case
        // leaves 29, five of that extra's eight bytes.
        bytes.resize(bytes.size() - 8 - (inside ? 3 : 8));
        BinaryDwgFiler in(bytes, {});
        es = readPart(back, in);
      }
      EXPECT_NE(es, Acad::eOk);
      // Both slots came from the counted list before the cut, so the failure does not drop the
      // second one.
      ASSERT_EQ(back.slots.size(), 2u);
      EXPECT_EQ(back.slots[0].extra, 0.5);
      EXPECT_EQ(back.tail, -2.0) << "the record ended in the list";
    }
  }
}

}  // namespace
}  // namespace vlt::kit::test::sizedlists_test
