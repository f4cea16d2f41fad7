// DXF values read by kind: what each place takes from a group of each
// kind, a group whose value is not of its code's kind, a record that ends
// early (its members kept, each missing group reported, the record read
// on) and the groups of a record out of place.
#include "db/memorydxffiler.h"
#include "vltmodulekit/filing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vlt::kit::test {
namespace {

using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

struct Places {
  Adesk::Int16 small = -1;
  Adesk::Int32 word = -1;
  double real = -1.0;
  CString text{L"kept"};
  AcGeVector3d vector{9, 9, 9};
};

// What each place takes from `group`.
Places takenFrom(const DxfItem& group) {
  Places p;
  MemoryDxfFiler filer;
  filer.setItems({group, group, group, group, group});
  EXPECT_TRUE(readByKind(filer, Item::Int16, p.small));
  EXPECT_TRUE(readByKind(filer, Item::Int32, p.word));
  EXPECT_TRUE(readByKind(filer, Item::Double, p.real));
  EXPECT_TRUE(readByKind(filer, Item::String, p.text));
  EXPECT_TRUE(readByKind(filer, Item::Vector3d, p.vector));
  return p;
}

TEST(KitByKind, EachPlaceTakesWhatTheGroupHoldsAsItsOwnKind) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    DxfItem group;
    Adesk::Int16 small;
    Adesk::Int32 word;
    double real;
    const wchar_t* text;
    AcGeVector3d vector;
  } cases[] = {
      {"a 16-bit integer", DxfItem::makeInteger(70, -3), -3, -3, -3.0, L"", {9, 9, 9}},
      {"a 32-bit integer: its low 16 bits", DxfItem::makeInteger(90, 70000), 4464, 70000, 70000.0, L"", {9, 9, 9}},
      {"a real: its integer part", DxfItem::makeReal(40, -2.75), -2, -2, -2.75, L"", {-2.75, 0, 0}},
      {"a real beyond 32 bits", DxfItem::makeReal(40, 1e12), 0, 0, 1e12, L"", {1e12, 0, 0}},
      {"a real that is not finite", DxfItem::makeReal(40, inf), 0, 0, 0.0, L"", {9, 9, 9}},
      {"a point: its x", DxfItem::makePoint(10, 1.5, 2, 3), 1, 1, 1.5, L"", {1.5, 2, 3}},
      {"a text", DxfItem::makeText(1, L"t"), 0, 0, 0.0, L"t", {9, 9, 9}},
      // A group whose value is not of its code's kind holds none.
      {"an integer under a text's code", DxfItem::makeInteger(1, 5), 0, 0, 0.0, L"", {9, 9, 9}},
      {"a text under an integer's code", DxfItem::makeText(70, L"7"), 0, 0, 0.0, L"", {9, 9, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Places p = takenFrom(c.group);
    EXPECT_EQ(p.small, c.small);
    EXPECT_EQ(p.word, c.word);
    EXPECT_EQ(p.real, c.real);
    EXPECT_EQ(p.text, CString(c.text));
    EXPECT_EQ(p.vector, c.vector);
  }
}

struct Row {
  Adesk::Int16 flag = 1;
  CString name{L"kept"};
  double size = 4.0;
  Adesk::Int32 count = 5;
  static void describe(Fields<Row>& f) {
    f.field(L"flag", &Row::flag, Item::Int16, 70);
    f.field(L"name", &Row::name, Item::String, 1);
    f.dropped(L"old", Item::Int16, {70, Item::Int16}, 3);
    f.field(L"size", &Row::size, Item::Double, 40);
    f.field(L"count", &Row::count, Item::Int32, 90);
  }
};

Hooks countingFailures(int& failures) {
  static int* counter = nullptr;
  counter = &failures;
  Hooks hooks;
  hooks.failedCall = [](Acad::ErrorStatus) { ++*counter; };
  return hooks;
}

TEST(KitByKind, ARecordThatEndsEarlyKeepsTheRestAndReportsEachMissingGroup) {
  int failures = 0;
  const Hooks hooks = countingFailures(failures);
  const ReportsScope scope(&hooks);
  MemoryDxfFiler in;
  in.setItems({DxfItem::makeInteger(70, 3), DxfItem::makeText(1, L"read")});
  Row r;
  EXPECT_NE(readPartDxf(r, in, 2, DxfForm::ByKind), Acad::eOk) << "the filer's failure answers";
  EXPECT_EQ(r.flag, 3);
  EXPECT_EQ(r.name, CString(L"read"));
  EXPECT_EQ(r.size, 4.0);
  EXPECT_EQ(r.count, 5);
  EXPECT_EQ(failures, 3) << "the dropped group, size and count";
}

TEST(KitByKind, GroupsOutOfPlaceReadWrongValuesNeverAFailure) {
  // A record of version 3 (without the dropped group) whose groups are one
  // place ahead: each value is what its group gives its place.
  MemoryDxfFiler in;
  in.setItems({DxfItem::makeText(1, L"a"), DxfItem::makeReal(40, 2.5), DxfItem::makeInteger(90, 8),
               DxfItem::makeInteger(70, 1)});
  Row r;
  EXPECT_EQ(readPartDxf(r, in, 3, DxfForm::ByKind), Acad::eOk);
  EXPECT_EQ(r.flag, 0);
  EXPECT_EQ(r.name, CString(L""));
  EXPECT_EQ(r.size, 8.0);
  EXPECT_EQ(r.count, 1);
}

}  // namespace
}  // namespace vlt::kit::test
