// Collections of described entries in containers of the object's own shape
// (a map keyed by an entry's value, a list of lists), their counts in place
// or filed before them, and values DXF holds only where they differ from
// their default.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "ge/vector3d.h"
#include "vltmodulekit/fields/collection.h"
#include "vltmodulekit/fields/defaultedvalue.h"
#include "vltmodulekit/filing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vlt::kit::test::collection_test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

struct NamedValue {
  CString name;
  double value = 0.0;
  static void describe(Fields<NamedValue>& f) {
    f.field(L"name", &NamedValue::name, Item::String, 1);
    f.field(L"value", &NamedValue::value, Item::Double, 40);
  }
};

// A map by name (the first of a name kept), a count filed before a word
// and the values it counts after it, and a normal.
struct Keyed {
  std::map<CString, double> byName;
  std::map<CString, double> counted;
  Adesk::Int32 countRead = 0;
  Adesk::Int32 word = 0;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  static Collection<Keyed, NamedValue> mapOf(std::map<CString, double> Keyed::*map) {
    Collection<Keyed, NamedValue> c;
    c.entries = [map](const Keyed& k) {
      std::vector<NamedValue> all;
      for (const auto& [name, value] : k.*map) all.push_back({name, value});
      return all;
    };
    c.clear = [map](Keyed& k) { (k.*map).clear(); };
    c.add = [map](Keyed& k, NamedValue&& e) { (k.*map).emplace(e.name, e.value); };
    return c;
  }
  static void describe(Fields<Keyed>& f) {
    f.custom(L"normal", defaultedValue(&Keyed::normal, Item::Vector3d, 210, AcGeVector3d::kZAxis));
    f.custom(L"by name", mapOf(&Keyed::byName));
    f.custom(L"count", countOf<Keyed>(&Keyed::countRead, [](const Keyed& k) { return k.counted.size(); }));
    f.field(L"word", &Keyed::word, Item::Int32, 92);
    Collection<Keyed, NamedValue> counted = mapOf(&Keyed::counted);
    counted.countRead = &Keyed::countRead;
    f.custom(L"counted", std::move(counted));
  }
};

Keyed keyedSample() {
  Keyed k;
  k.byName = {{L"a", 1.0}, {L"b", 2.0}};
  k.counted = {{L"c", 3.0}};
  k.word = 7;
  return k;
}

TEST(KitCollections, MapsAndCountsFiledBeforeTheirEntriesGoThroughBothFormats) {
  const Keyed source = keyedSample();
  BinaryDwgFiler out;
  ASSERT_EQ(writePart(source, out), Acad::eOk);
  BinaryDwgFiler expected;
  expected.writeVector3d(AcGeVector3d::kZAxis);
  expected.writeInt32(2);
  for (const auto& [name, value] : source.byName) {
    expected.writeString(name.GetString());
    expected.writeDouble(value);
  }
  expected.writeInt32(1);
  expected.writeInt32(7);
  expected.writeString(L"c");
  expected.writeDouble(3.0);
  EXPECT_EQ(out.data(), expected.data());

  MemoryDxfFiler dxfOut;
  ASSERT_EQ(writePartDxf(source, dxfOut), Acad::eOk);
  // The normal at its default is not written; the counts under 90.
  const std::vector<int> codes = {90, 1, 40, 1, 40, 90, 92, 1, 40};
  ASSERT_EQ(dxfOut.items().size(), codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(dxfOut.items()[i].code, codes[i]) << i;

  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "binary");
    Keyed back;
    back.byName = {{L"old", 9.0}};  // readers replace what the object held
    back.normal = AcGeVector3d::kXAxis;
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
    EXPECT_EQ(back.byName, source.byName);
    EXPECT_EQ(back.counted, source.counted);
    EXPECT_EQ(back.word, 7);
    EXPECT_TRUE(back.normal.isEqualTo(AcGeVector3d::kZAxis)) << "a record without the group has the default";
  }
}

TEST(KitCollections, ADefaultedValueOtherThanItsDefaultIsWrittenAndRead) {
  Keyed source = keyedSample();
  source.normal = AcGeVector3d(0, 0, -1);
  MemoryDxfFiler out;
  ASSERT_EQ(writePartDxf(source, out), Acad::eOk);
  ASSERT_FALSE(out.items().empty());
  EXPECT_EQ(out.items().front().code, 210);
  MemoryDxfFiler in;
  in.setItems(out.items());
  Keyed back;
  ASSERT_EQ(readPartDxf(back, in, 0), Acad::eOk);
  EXPECT_TRUE(back.normal.isEqualTo(source.normal));
  // A 210 that holds no vector ends the record.
  std::vector<DxfItem> bad = out.items();
  bad.front() = DxfItem::makeInteger(210, 1);
  MemoryDxfFiler badIn;
  badIn.setItems(bad);
  EXPECT_NE(readPartDxf(back, badIn, 0), Acad::eOk);
}

// Damaged records: a negative count fails the filer and leaves the
// collection empty; a count beyond the data
// reads the entries the data holds and fails as the filer does past it;
// a name read twice keeps its first value.
TEST(KitCollections, DamagedCountsAndRepeatedKeys) {
  struct Case {
    const char* name;
    Adesk::Int32 count;
    int entries;  // whole entries in the record
    Acad::ErrorStatus status;
    std::size_t kept;
  };
  const Case cases[] = {
      {"negative", -1, 0, Acad::eInvalidInput, 0},  // the fields after it run past the data
      {"beyond the data", 1000000, 2, Acad::eInvalidInput, 2},
      {"a name twice", 3, 3, Acad::eOk, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BinaryDwgFiler out;
    out.writeVector3d(AcGeVector3d::kZAxis);
    out.writeInt32(c.count);
    for (int i = 0; i < c.entries; ++i) {
      out.writeString(i == 2 ? L"e0" : (L"e" + std::to_wstring(i)).c_str());
      out.writeDouble(i);
    }
    if (c.status == Acad::eOk) {
      out.writeInt32(0);
      out.writeInt32(0);
    }
    BinaryDwgFiler in(out.data(), {});
    Keyed back = keyedSample();
    const Acad::ErrorStatus es = readPart(back, in);
    EXPECT_EQ(es, c.status);
    EXPECT_EQ(back.byName.size(), c.kept);
    if (c.status == Acad::eOk) {
      EXPECT_EQ(back.byName.at(L"e0"), 0.0);
    }
  }
  MemoryDxfFiler in;
  in.setItems({DxfItem::makeInteger(90, -2)});
  Keyed back;
  EXPECT_NE(readPartDxf(back, in, 0), Acad::eOk);
  EXPECT_TRUE(back.byName.empty());
}

// A list of lists: an inner list whose count was read is kept as far as its
// entries read (keepsFailed), one whose count did not read is dropped.
struct Row {
  Adesk::Int32 count = -1;
  std::vector<double> cells;
  struct Cell {
    double value = 0.0;
    static void describe(Fields<Cell>& f) { f.field(L"cell", &Cell::value, Item::Double, 40); }
  };
  static void describe(Fields<Row>& f) {
    f.property<Adesk::Int32>(
        L"cell count", [](const Row& r) { return static_cast<Adesk::Int32>(r.cells.size()); },
        [](Row& r, const Adesk::Int32& n) { r.count = n; }, Item::Int32, 90);
    Collection<Row, Cell> c;
    c.entries = [](const Row& r) {
      std::vector<Cell> all;
      for (double v : r.cells) all.push_back({v});
      return all;
    };
    c.clear = [](Row& r) { r.cells.clear(); };
    c.add = [](Row& r, Cell&& cell) { r.cells.push_back(cell.value); };
    c.countRead = &Row::count;
    f.custom(L"cells", std::move(c));
  }
};
struct Table {
  std::vector<std::vector<double>> rows;
  static void describe(Fields<Table>& f) {
    Collection<Table, Row> c;
    c.entries = [](const Table& t) {
      std::vector<Row> all;
      for (const auto& cells : t.rows) all.push_back({-1, cells});
      return all;
    };
    c.clear = [](Table& t) { t.rows.clear(); };
    c.add = [](Table& t, Row&& r) { t.rows.push_back(std::move(r.cells)); };
    c.keepsFailed = [](const Row& r) { return r.count >= 0; };
    c.listing = [](const Table& t) { return std::to_wstring(t.rows.size()) + L" rows"; };
    f.custom(L"rows", std::move(c));
  }
};

TEST(KitCollections, AListOfListsCutKeepsTheInnerListReadSoFar) {
  Table source;
  source.rows = {{1.0, 2.0}, {3.0}};
  BinaryDwgFiler out;
  ASSERT_EQ(writePart(source, out), Acad::eOk);
  const std::vector<std::uint8_t> bytes = out.data();
  ASSERT_EQ(bytes.size(), 4u + 4u + 16u + 4u + 8u);
  const struct {
    std::size_t cut;
    std::vector<std::vector<double>> rows;
  } cuts[] = {{4, {}}, {8, {{}}}, {16, {{1.0}}}, {26, {{1.0, 2.0}}}, {28, {{1.0, 2.0}, {}}}, {bytes.size(), source.rows}};
  for (const auto& c : cuts) {
    SCOPED_TRACE(c.cut);
    BinaryDwgFiler in(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.cut)), {});
    Table back;
    const Acad::ErrorStatus es = readPart(back, in);
    EXPECT_EQ(es == Acad::eOk, c.cut == bytes.size());
    EXPECT_EQ(back.rows, c.rows);
  }
}

}  // namespace
}  // namespace vlt::kit::test::collection_test
