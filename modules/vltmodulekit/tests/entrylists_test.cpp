// Lists of entries sized by one stored last index: the index a record
// states read into its member and shared by the lists after it, the range
// older records hold by their version, entries beyond the object's kept or
// dropped, an index beyond the data, a value read through the list's own
// take, the DXF code by the filer's target, and the listing.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/filing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlt::kit::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// Records before version 2 hold entries 1 and 2.
EntryRange olderGrades(int) { return {1, 2}; }

// Only even values are weights; an odd one leaves the entry.
void takeEven(int& entry, int value) {
  if (value % 2 == 0) entry = value;
}

int codeFor(AcDbDxfFiler& filer) {
  AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT;
  AcDb::MaintenanceReleaseVersion maintenance = AcDb::kMReleaseCurrent;
  filer.dwgVersion(version, maintenance);
  return version >= AcDb::kDHL_1500 ? 370 : 90;
}

struct Graded {
  Adesk::Int16 last = 9;
  Adesk::Int16 colour[3] = {7, 8, 9};
  std::wstring name = L"n";
  int weight[3] = {10, 20, 30};
  double height[3] = {1.5, 2.5, 3.5};
  Adesk::Int32 tail = 0;

  static void describe(Fields<Graded>& f) {
    static const EntryIndex<Graded> grades(&Graded::last, 3, 2, &olderGrades);
    f.lastIndex(L"last", grades, Item::Int16, {70, Item::Int16});
    f.entries(L"colours", grades, &Graded::colour, Item::Int16, {62, Item::Int16});
    f.field(L"name", &Graded::name, Item::String, {1, Item::String});
    f.entries(L"weights", grades, &Graded::weight, EntryItems<int, int>{Item::Int16, {370, Item::Int32}, &takeEven, &codeFor});
    f.entries(L"heights", grades, &Graded::height, Item::Double, {40, Item::Double}).since(3);
    f.field(L"tail", &Graded::tail, Item::Int32, {90, Item::Int32});
  }
};

// A binary record of `version` stating `last` (when it states one), each
// list holding `n` entries.
std::vector<std::uint8_t> binaryOf(int version, int last, int n) {
  BinaryDwgFiler f;
  if (version >= 2) f.writeInt16(Adesk::Int16(last));
  for (int i = 0; i < n; ++i) f.writeInt16(Adesk::Int16(40 + i));
  f.writeString(L"read");
  for (int i = 0; i < n; ++i) f.writeInt16(Adesk::Int16(100 + 2 * i + (i == 1 ? 1 : 0)));
  if (version >= 3)
    for (int i = 0; i < n; ++i) f.writeDouble(0.25 * (i + 1));
  f.writeInt32(77);
  return f.data();
}

std::vector<DxfItem> dxfOf(int last, int n) {
  std::vector<DxfItem> items{DxfItem::makeInteger(70, last)};
  for (int i = 0; i < n; ++i) items.push_back(DxfItem::makeInteger(62, 40 + i));
  items.push_back(DxfItem::makeText(1, L"read"));
  for (int i = 0; i < n; ++i) items.push_back(DxfItem::makeInteger(370, 100 + 2 * i + (i == 1 ? 1 : 0)));
  for (int i = 0; i < n; ++i) items.push_back(DxfItem::makeReal(40, 0.25 * (i + 1)));
  items.push_back(DxfItem::makeInteger(90, 77));
  return items;
}

struct Want {
  Adesk::Int16 last;
  Adesk::Int16 colour[3];
  int weight[3];
  double height[3];
  Adesk::Int32 tail;
};

void expectRead(const Graded& g, const Want& w) {
  EXPECT_EQ(g.last, w.last);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(g.colour[i], w.colour[i]) << i;
    EXPECT_EQ(g.weight[i], w.weight[i]) << i;
    EXPECT_EQ(g.height[i], w.height[i]) << i;
  }
  EXPECT_EQ(g.name, L"read");
  EXPECT_EQ(g.tail, w.tail);
}

TEST(KitEntryLists, EachRecordReadsTheEntriesItsIndexOrVersionGives) {
  struct Case {
    const char* what;
    int version, last, n;
    Want want;
  } cases[] = {
      // Entry 1's weight is odd: the take leaves it.
      {"as the object keeps them", 3, 2, 3, {2, {40, 41, 42}, {100, 20, 104}, {0.25, 0.5, 0.75}, 77}},
      {"more than kept: the rest read and dropped", 3, 4, 5, {4, {40, 41, 42}, {100, 20, 104}, {0.25, 0.5, 0.75}, 77}},
      {"fewer than kept", 3, 0, 1, {0, {40, 8, 9}, {100, 20, 30}, {0.25, 2.5, 3.5}, 77}},
      {"none", 3, -1, 0, {-1, {7, 8, 9}, {10, 20, 30}, {1.5, 2.5, 3.5}, 77}},
      {"without heights", 2, 2, 3, {2, {40, 41, 42}, {100, 20, 104}, {1.5, 2.5, 3.5}, 77}},
      // Entries 1 and 2, and the last entry in the index's member.
      {"before the index", 1, 0, 2, {2, {7, 40, 41}, {10, 100, 30}, {1.5, 2.5, 3.5}, 77}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Graded binary;
    BinaryDwgFiler in(binaryOf(c.version, c.last, c.n), {});
    EXPECT_EQ(readPartDwg(binary, in, c.version), Acad::eOk);
    EXPECT_TRUE(in.atEnd());
    expectRead(binary, c.want);
    if (c.version < 3) continue;
    for (DxfForm form : {DxfForm::Checked, DxfForm::ByPosition, DxfForm::ByKind}) {
      Graded dxf;
      MemoryDxfFiler din;
      din.setItems(dxfOf(c.last, c.n));
      EXPECT_EQ(readPartDxf(dxf, din, c.version, form), Acad::eOk) << static_cast<int>(form);
      expectRead(dxf, c.want);
    }
  }
}

TEST(KitEntryLists, AnIndexBeyondTheDataReadsNoMoreThanIsThere) {
  // Binary: the lists end with the data; DXF by kind: at the last group,
  // the members after it kept; checked, the record fails there.
  BinaryDwgFiler in(binaryOf(3, 32767, 2), {});
  Graded binary;
  EXPECT_NE(readPartDwg(binary, in, 3), Acad::eOk);
  EXPECT_EQ(binary.colour[0], 40);
  EXPECT_EQ(binary.colour[1], 41);

  std::vector<DxfItem> items{DxfItem::makeInteger(70, 32767), DxfItem::makeInteger(62, 40)};
  Graded byKind;
  MemoryDxfFiler kin;
  kin.setItems(items);
  readPartDxf(byKind, kin, 3, DxfForm::ByKind);
  EXPECT_EQ(byKind.colour[0], 40);
  EXPECT_EQ(byKind.colour[1], 8);
  EXPECT_EQ(byKind.name, L"n") << "kept";
  EXPECT_EQ(byKind.tail, 0);

  Graded checked;
  MemoryDxfFiler cin;
  cin.setItems(items);
  EXPECT_NE(readPartDxf(checked, cin, 3), Acad::eOk);
}

TEST(KitEntryLists, WritersFileTheObjectsIndexAndEveryEntry) {
  Graded g;
  BinaryDwgFiler out;
  ASSERT_EQ(writePartDwg(g, out), Acad::eOk);
  BinaryDwgFiler in(out.data(), {});
  Graded back;
  back.last = 0;
  EXPECT_EQ(readPartDwg(back, in, 3), Acad::eOk);
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(back.last, 2) << "the object's entries less one, not the member";
  EXPECT_EQ(back.height[2], 3.5);

  for (auto [version, code] : {std::pair{AcDb::kDHL_CURRENT, 370}, std::pair{AcDb::kDHL_1014, 90}}) {
    MemoryDxfFiler dxf;
    dxf.setDwgVersion(version, AcDb::kMReleaseCurrent);
    ASSERT_EQ(writePartDxf(g, dxf), Acad::eOk);
    const std::vector<DxfItem>& items = dxf.items();
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items[0].code, 70);
    EXPECT_EQ(items[0].integer, 2);
    EXPECT_EQ(items[5].code, code) << "the weights' code for the filer's target";
  }

  const std::vector<ListedField> listed = partOf<Graded>().listFields(g);
  ASSERT_EQ(listed.size(), 6u);
  EXPECT_EQ(listed[0].value, L"2");
  EXPECT_EQ(listed[1].name, L"colours");
  EXPECT_EQ(listed[1].value, L"7, 8, 9");
}

}  // namespace
}  // namespace vlt::kit::test
