// A list kept in a map and merged on read: what the writer files, how a
// reader hands the elements to the container, and malformed counts and
// elements in both formats.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/mergedlist.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vlt::kit::test::mergedlist_test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// An element: a name and its count.
struct Entry {
  CString name;
  Adesk::Int32 count = 0;
  static void describe(Fields<Entry>& f) {
    f.field(L"name", &Entry::name, Item::String, {1, Item::String});
    f.field(L"count", &Entry::count, Item::Int32, {90, Item::Int32});
  }
};

// Entries kept by name; a name read twice adds its counts.
struct Holder {
  // Sorted by name, so `each` visits the entries in a fixed order. The writer test compares exact
  // bytes and relies on that.
  std::map<std::wstring, Adesk::Int32> entries;
  Adesk::Int32 tail = 0;
  static void describe(Fields<Holder>& f) {
    MergedList<Holder, Entry> list;
    list.count = {Item::Int16, {70, Item::Int16}};
    list.each = [](const Holder& h, const std::function<void(const Entry&)>& fn) {
      for (const auto& [name, count] : h.entries) fn(Entry{CString(name.c_str()), count});
    };
    list.clear = [](Holder& h) { h.entries.clear(); };
    // A name not yet in the map starts at 0 through `operator[]`, so one addition covers both
    // cases: "a" read with 2 and again with 3 goes 0, 2, 5.
    list.merge = [](Holder& h, const Entry& e) { h.entries[e.name.GetString()] += e.count; };
    // One below the four entries that the writer test files, so that the limit takes effect there.
    list.most = 3;
    f.custom(L"entries", list);
    f.field(L"tail", &Holder::tail, Item::Int32, {91, Item::Int32});
  }
};

Holder filled(std::map<std::wstring, Adesk::Int32> entries) {
  Holder h;
  h.entries = std::move(entries);
  // The same 7 that `dwgRecord` and `dxfRecord` end with. The writer test compares whole records,
  // so the three must change together.
  h.tail = 7;
  return h;
}

using Items = std::vector<std::pair<const wchar_t*, Adesk::Int32>>;

// The binary record of a count and (name, count) pairs, then the tail;
// `cut`: the last pair ends after its name, the tail left out.
std::vector<std::uint8_t> dwgRecord(Adesk::Int16 n, const Items& items, bool cut = false) {
  BinaryDwgFiler f;
  // The count is written as given, not taken from `items`, so a test can file one that disagrees
  // with the elements that follow, such as -1 or 3000.
  f.writeInt16(n);
  for (std::size_t i = 0; i < items.size(); ++i) {
    f.writeString(items[i].first);
    // Returns from within the loop, so neither the last count nor the tail is filed. With no items
    // the loop never runs, and `cut` has no effect.
    if (cut && i + 1 == items.size()) return f.data();
    f.writeInt32(items[i].second);
  }
  f.writeInt32(7);
  return f.data();
}

// The DXF twin of `dwgRecord`. Its group codes 70, 1, 90 and 91 repeat those in the `describe`
// methods of `Holder` and `Entry`, and have to follow them when they change.
std::vector<DxfItem> dxfRecord(Adesk::Int16 n, const Items& items, bool cut = false) {
  MemoryDxfFiler f(AcDb::kFileFiler, nullptr);
  f.writeInt16(70, n);
  for (std::size_t i = 0; i < items.size(); ++i) {
    f.writeString(1, items[i].first);
    if (cut && i + 1 == items.size()) return f.items();
    f.writeInt32(90, items[i].second);
  }
  f.writeInt32(91, 7);
  return f.items();
}

Acad::ErrorStatus readDwg(Holder& h, const std::vector<std::uint8_t>& bytes) {
  BinaryDwgFiler in(bytes, {}, AcDb::kFileFiler, nullptr);
  return readPartDwg(h, in, 1);
}
Acad::ErrorStatus readDxf(Holder& h, const std::vector<DxfItem>& items) {
  MemoryDxfFiler in(AcDb::kFileFiler, nullptr);
  in.setItems(items);
  return readPartDxf(h, in, 1);
}

TEST(KitMergedList, TheWriterFilesTheElementsAndAReaderMergesThemInto) {
  const Holder whole = filled({{L"a", 2}, {L"b", 1}, {L"c", 4}, {L"d", 5}});
  BinaryDwgFiler dwg;
  ASSERT_EQ(writePartDwg(whole, dwg), Acad::eOk);
  // The map holds four entries. "d" sorts last and is the one dropped, and the filed count is 3,
  // the number written rather than the number held.
  EXPECT_EQ(dwg.data(), dwgRecord(3, {{L"a", 2}, {L"b", 1}, {L"c", 4}})) << "at most `most` elements, counted";
  MemoryDxfFiler dxf(AcDb::kFileFiler, nullptr);
  ASSERT_EQ(writePartDxf(whole, dxf), Acad::eOk);
  // One count, three elements of two items each, and the tail: 1 + 3 * 2 + 1 = 8.
  ASSERT_EQ(dxf.items().size(), 8u);
  EXPECT_EQ(dxf.items()[0].code, 70);

  const std::map<std::wstring, Adesk::Int32> merged{{L"a", 5}, {L"b", 1}};
  const Items repeated{{L"a", 2}, {L"b", 1}, {L"a", 3}};
  // Starts with an entry that the record lacks. If the read merged without clearing first, "old"
  // would remain and the comparison would fail.
  Holder fromDwg = filled({{L"old", 9}});
  EXPECT_EQ(readDwg(fromDwg, dwgRecord(3, repeated)), Acad::eOk);
  EXPECT_EQ(fromDwg.entries, merged) << "emptied, then each element merged in record order";
  Holder fromDxf = filled({{L"old", 9}});
  EXPECT_EQ(readDxf(fromDxf, dxfRecord(3, repeated)), Acad::eOk);
  EXPECT_EQ(fromDxf.entries, merged);
}

TEST(KitMergedList, MalformedCountsAndElementsFailTheRead) {
  struct Case {
    const char* what;
    Adesk::Int16 n;
    Items items;
    bool cut;
    // The entries expected after the failed read, the same for both formats.
    std::map<std::wstring, Adesk::Int32> left;
  };
  const std::map<std::wstring, Adesk::Int32> old{{L"old", 9}};
  // The first two cases are refused before the list is cleared, so "old" survives. In the third
  // the count of 2 is accepted and the list cleared, "a" is merged whole, and "b" lacks its number
  // and is never merged: only "a" with 1 is left.
  for (const Case& c : {Case{"a count below 0 keeps the list", -1, {}, false, old},
                        Case{"a count beyond the data keeps the list", 3000, {{L"a", 1}}, false, old},
                        Case{"an element cut short ends the read", 2, {{L"a", 1}, {L"b", 2}}, true, {{L"a", 1}}}}) {
    SCOPED_TRACE(c.what);
    Holder fromDwg = filled(old);
    EXPECT_EQ(readDwg(fromDwg, dwgRecord(c.n, c.items, c.cut)), Acad::eInvalidInput);
    EXPECT_EQ(fromDwg.entries, c.left);
    if (c.n > 1000) continue;  // DXF cannot tell the data left before it reads
    Holder fromDxf = filled(old);
    // Only failure is asked of DXF, while the binary read above must give `eInvalidInput`.
    EXPECT_NE(readDxf(fromDxf, dxfRecord(c.n, c.items, c.cut)), Acad::eOk);
    EXPECT_EQ(fromDxf.entries, c.left);
  }
}

// Elements whose merge moves them into the container: each is whole and
// fresh, a field its record does not hold left at its default (nothing
// left over from the element merged before it: a moved number is copied).
// The weight is filed only after marks, the note from version 2 on.
struct Piece {
  using Mark = std::pair<std::uint32_t, std::uint32_t>;
  CString name;
  std::set<Mark> marks;
  Adesk::Int32 weight = 0;
  CString note;
  bool operator==(const Piece& o) const {
    return name == o.name && marks == o.marks && weight == o.weight && note == o.note;
  }
  // Found by googletest through argument-dependent lookup, so a failed comparison of pieces prints
  // this summary.
  friend void PrintTo(const Piece& p, std::ostream* os) {
    *os << "{" << std::string(p.name.GetString(), p.name.GetString() + p.name.GetLength()) << ", " << p.marks.size()
        << " marks, weight " << p.weight << ", note of " << p.note.GetLength() << "}";
  }
  static void describe(Fields<Piece>& f) {
    f.field(L"name", &Piece::name, Item::String, {1, Item::String});
    f.boundedList(L"marks", &Piece::marks, {Item::Int16, {70, Item::Int16}}, [](Fields<Mark>& m) {
      m.field(L"first", &Mark::first, Item::UInt32, {90, Item::UInt32});
      m.field(L"second", &Mark::second, Item::UInt32, {91, Item::UInt32});
    });
    // The condition looks at `marks` of the piece being read, so the marks have to be described,
    // and so read, before the weight.
    f.field(L"weight", &Piece::weight, Item::Int32, {92, Item::Int32}).heldWhen([](const Piece& p, int) {
      return !p.marks.empty();
    });
    f.field(L"note", &Piece::note, Item::String, {3, Item::String}).since(2);
  }
};
struct Pieces {
  std::vector<Piece> pieces;
  static void describe(Fields<Pieces>& f) {
    MergedList<Pieces, Piece> list;
    list.count = {Item::Int16, {70, Item::Int16}};
    list.each = [](const Pieces& h, const std::function<void(const Piece&)>& fn) {
      for (const Piece& p : h.pieces) fn(p);
    };
    list.clear = [](Pieces& h) { h.pieces.clear(); };
    // Takes the element as an rvalue, unlike the merge of `Holder`, so its strings and marks move
    // into the vector.
    list.merge = [](Pieces& h, Piece&& p) { h.pieces.push_back(std::move(p)); };
    f.custom(L"pieces", list);
  }
};

TEST(KitMergedList, ElementsMovedInAreEachWholeAndFresh) {
  // The middle piece has no marks, so no weight is filed for it. If the 5 of the piece before it
  // carried over, its expected weight of 0 would not match.
  const std::vector<Piece> all{Piece{L"a", {{3, 0}, {1, 4}}, 5, L"first"}, Piece{L"b", {}, 0, L"second"},
                               Piece{L"c", {{7, 7}}, 9, L"third"}};
  for (const int version : {1, 2}) {
    SCOPED_TRACE(version);
    BinaryDwgFiler dwg;
    // The record is written by hand for each version, field by field in the order of
    // `Piece::describe`, including its two conditions. A change to the description needs the same
    // change here.
    dwg.writeInt16(static_cast<Adesk::Int16>(all.size()));
    for (const Piece& p : all) {
      dwg.writeString(p.name);
      dwg.writeInt16(static_cast<Adesk::Int16>(p.marks.size()));
      for (const auto& [first, second] : p.marks) {
        dwg.writeUInt32(first);
        dwg.writeUInt32(second);
      }
      if (!p.marks.empty()) dwg.writeInt32(p.weight);
      if (version >= 2) dwg.writeString(p.note);
    }
    std::vector<Piece> expected = all;
    if (version < 2) {
      // A version 1 record holds no note, so the default empty string is expected.
      for (Piece& p : expected) p.note = L"";
    }
    Pieces fromDwg;
    BinaryDwgFiler in(dwg.data(), {}, AcDb::kFileFiler, nullptr);
    EXPECT_EQ(readPartDwg(fromDwg, in, version), Acad::eOk);
    EXPECT_EQ(fromDwg.pieces, expected);
  }
  const Pieces written{all};
  MemoryDxfFiler dxf(AcDb::kFileFiler, nullptr);
  ASSERT_EQ(writePartDxf(written, dxf), Acad::eOk);
  Pieces fromDxf;
  MemoryDxfFiler in(AcDb::kFileFiler, nullptr);
  in.setItems(dxf.items());
  // Read as version 2, since the notes are compared too and a version 1 read would not take them.
  EXPECT_EQ(readPartDxf(fromDxf, in, 2), Acad::eOk);
  EXPECT_EQ(fromDxf.pieces, all);
}

}  // namespace
}  // namespace vlt::kit::test::mergedlist_test
