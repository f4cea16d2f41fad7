// A fixed array of entries each held from its own version: what the writer
// files, what readers of each version set, the context binary reads share,
// and a record cut short in both formats.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/entryarray.h"
#include "vltmodulekit/filing.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace vlt::kit::test::entryarray_test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// Files an array of four integers through binary and DXF filers and checks what readers at
// versions 1, 2 and 3 leave in each entry. ArrayHolder::describe supplies the hooks the kit calls
// for each entry; dwgRecord and dxfRecord build records by hand, and readDwg and readDxf read them
// into a holder that old() has filled. The starting values 70 to 73 differ from the stored ones,
// so an entry the reader left alone shows in the result.
struct Entry {
  Adesk::Int32 value = 0;
  int order = -1;  // binary reads: the entries of the record read before it
};

// What binary reads of one record share.
struct Shared {
  // The next order number to hand out. An entry that the record does not hold takes none: at
  // version 1 entries 0 and 2 get 0 and 1.
  int read = 0;
};

// Four entries: 1 held from version 2 on (older records leave it), 3 from 3
// on (older records take entry 0's value and 100); values read from records
// before 2 are doubled; `after` sums them into the total.
struct ArrayHolder {
  Entry entries[4];
  int contexts = 0;
  Adesk::Int32 total = 0;
  Adesk::Int32 tail = 0;

  static void describe(Fields<ArrayHolder>& f) {
    EntryArray<ArrayHolder, Entry, 4, Shared> array(&ArrayHolder::entries);
    // The fallback uses entry 0 after its correction and is not corrected itself. A version 1
    // record storing 1 and 3 gives entry 0 the value 2, so entry 3 becomes 102, not 101 or 202.
    array.since(1, 2).since(3, 3, [](Entry (&all)[4], std::size_t i) { all[i].value = all[0].value + 100; });
    array.dwgOutEntry = [](const Entry& e, AcDbDwgFiler& filer) { filer.writeInt32(e.value); };
    array.dwgInEntry = [](Entry& e, AcDbDwgFiler& filer, int, Shared& shared) {
      Adesk::Int32 value = 0;
      // The hook returns nothing, so a failed read shows in the filer's status. Leaving here keeps
      // the entry's old value and does not advance the count.
      if (filer.readInt32(&value) != Acad::eOk) return;
      e.value = value;
      e.order = shared.read++;
    };
    array.dxfOutEntry = [](const Entry& e, AcDbDxfFiler& filer) { filer.writeInt32(90, e.value); };
    array.dxfInEntry = [](Entry& e, AcDbDxfFiler& filer, int) {
      resbuf item{};
      if (filer.readResBuf(&item) != Acad::eOk || item.restype != 90) {
        // A wrong code is no error to the filer itself, so the hook has to set the status for the
        // kit to see it. The entry is left unchanged.
        filer.setFilerStatus(Acad::eInvalidDxfCode);
        return;
      }
      e.value = item.resval.rlong;
    };
    array.openContext = [](Shared&, ArrayHolder& h, AcDbDwgFiler&) { ++h.contexts; };
    array.corrected = [](Entry& e, std::size_t, int version) {
      // Applies to entries read from the record: at version 1 a stored 3 becomes 6, while entry 1,
      // which such a record lacks, stays 71.
      if (version < 2) e.value *= 2;
    };
    array.after = [](ArrayHolder& h, int) {
      // Starts from 0 so that the total is that of the present entries, whatever the holder had
      // before.
      h.total = 0;
      for (const Entry& e : h.entries) h.total += e.value;
    };
    f.custom(L"entries", array);
    f.field(L"tail", &ArrayHolder::tail, Item::Int32, {91, Item::Int32});
  }
};

ArrayHolder old() {
  ArrayHolder h;
  for (int i = 0; i < 4; ++i) h.entries[i].value = 70 + i;
  return h;
}

std::array<Adesk::Int32, 4> valuesOf(const ArrayHolder& h) {
  return {h.entries[0].value, h.entries[1].value, h.entries[2].value, h.entries[3].value};
}

// The tail written is 7, which the tests expect back. Without it the record ends right after the
// given values, as a record cut short does.
std::vector<std::uint8_t> dwgRecord(const std::vector<Adesk::Int32>& values, bool withTail = true) {
  BinaryDwgFiler f;
  for (Adesk::Int32 v : values) f.writeInt32(v);
  if (withTail) f.writeInt32(7);
  return f.data();
}

std::vector<DxfItem> dxfRecord(const std::vector<Adesk::Int32>& values, bool withTail = true) {
  MemoryDxfFiler f(AcDb::kFileFiler, nullptr);
  // Codes 90 and 91 must stay those that describe gives the entries and the tail, or the
  // hand-built records no longer match the reader.
  for (Adesk::Int32 v : values) f.writeInt32(90, v);
  if (withTail) f.writeInt32(91, 7);
  return f.items();
}

Acad::ErrorStatus readDwg(ArrayHolder& h, const std::vector<std::uint8_t>& bytes, int version) {
  BinaryDwgFiler in(bytes, {}, AcDb::kFileFiler, nullptr);
  // The holder keeps what was read even when the status is an error, which the test of failing
  // entries relies on.
  return readPartDwg(h, in, version);
}
Acad::ErrorStatus readDxf(ArrayHolder& h, const std::vector<DxfItem>& items, int version) {
  MemoryDxfFiler in(AcDb::kFileFiler, nullptr);
  in.setItems(items);
  return readPartDxf(h, in, version);
}

TEST(KitEntryArray, TheWriterFilesEveryEntryInOrder) {
  ArrayHolder h = old();
  h.tail = 7;
  BinaryDwgFiler dwg;
  ASSERT_EQ(writePartDwg(h, dwg), Acad::eOk);
  EXPECT_EQ(dwg.data(), dwgRecord({70, 71, 72, 73}));
  MemoryDxfFiler dxf(AcDb::kFileFiler, nullptr);
  ASSERT_EQ(writePartDxf(h, dxf), Acad::eOk);
  const std::vector<DxfItem> want = dxfRecord({70, 71, 72, 73});
  // Stops the test here on a size mismatch, since the loop below indexes both lists by the size of
  // `want`.
  ASSERT_EQ(dxf.items().size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(dxf.items()[i].code, want[i].code);
    EXPECT_EQ(dxf.items()[i].integer, want[i].integer);
  }
}

TEST(KitEntryArray, EachEntryIsReadFromTheVersionThatHoldsIt) {
  struct Case {
    const char* what;
    int version;
    std::vector<Adesk::Int32> stored;
    std::array<Adesk::Int32, 4> read;
    // An order of -1 marks an entry that was not read from the record but left alone or set by the
    // fallback.
    std::array<int, 4> order;  // binary
  };
  for (const Case& c : {
           Case{"the current record holds them all", 3, {1, 2, 3, 4}, {1, 2, 3, 4}, {0, 1, 2, 3}},
           Case{"entry 3 set from entry 0", 2, {1, 2, 3}, {1, 2, 3, 101}, {0, 1, 2, -1}},
           Case{"entry 1 left, the read ones corrected", 1, {1, 3}, {2, 71, 6, 102}, {0, -1, 1, -1}},
       }) {
    SCOPED_TRACE(c.what);
    ArrayHolder fromDwg = old();
    ASSERT_EQ(readDwg(fromDwg, dwgRecord(c.stored), c.version), Acad::eOk);
    EXPECT_EQ(valuesOf(fromDwg), c.read);
    EXPECT_EQ(fromDwg.tail, 7) << "the fields after the entries follow them";
    EXPECT_EQ(fromDwg.contexts, 1) << "one context for the record's entries";
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(fromDwg.entries[i].order, c.order[i]) << "entry " << i;
    // Shows that `after` runs once corrections and fallbacks are done: at version 1 the sum is 2 +
    // 71 + 6 + 102 = 181.
    EXPECT_EQ(fromDwg.total, c.read[0] + c.read[1] + c.read[2] + c.read[3]);

    ArrayHolder fromDxf = old();
    ASSERT_EQ(readDxf(fromDxf, dxfRecord(c.stored), c.version), Acad::eOk);
    EXPECT_EQ(valuesOf(fromDxf), c.read);
    EXPECT_EQ(fromDxf.tail, 7);
    EXPECT_EQ(fromDxf.contexts, 0) << "DXF reads share no context";
    EXPECT_EQ(fromDxf.total, fromDwg.total);
  }
}

TEST(KitEntryArray, AnEntryThatFailsEndsTheEntries) {
  // Two of the four entries, nothing after them.
  ArrayHolder fromDwg = old();
  // Version 3 expects four entries, so the read of the third one fails and entries 2 and 3 keep 72
  // and 73.
  EXPECT_NE(readDwg(fromDwg, dwgRecord({1, 2}, false), 3), Acad::eOk);
  EXPECT_EQ(valuesOf(fromDwg), (std::array<Adesk::Int32, 4>{1, 2, 72, 73})) << "the entries after it left";
  EXPECT_EQ(fromDwg.total, 1 + 2 + 72 + 73) << "binary: `after` runs, the record reads on";

  ArrayHolder fromDxf = old();
  EXPECT_NE(readDxf(fromDxf, dxfRecord({1, 2}, false), 3), Acad::eOk);
  EXPECT_EQ(valuesOf(fromDxf), (std::array<Adesk::Int32, 4>{1, 2, 72, 73}));
  EXPECT_EQ(fromDxf.total, 0) << "DXF: the read ends, `after` not run";
}

}  // namespace
}  // namespace vlt::kit::test::entryarray_test
