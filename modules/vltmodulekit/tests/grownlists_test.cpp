// Counted lists read element by element while the record holds data: two
// lists of one element type with fields of their own, gated by the owner's
// version; a list of lists; counts beyond the data; an element the record
// ends in.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/filing.h"

#include <gtest/gtest.h>

#include <list>
#include <set>
#include <utility>
#include <vector>

namespace vlt::kit::test::grownlists_test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

struct Vertex {
  double bulge = 0.0;
  double extra = -1.0;  // outer vertices only, from version 3
  Adesk::Int32 mark = 0;
  bool operator==(const Vertex&) const = default;
};

void describeOuter(Fields<Vertex>& f) {
  f.field(L"bulge", &Vertex::bulge, Item::Double, 40);
  f.field(L"extra", &Vertex::extra, Item::Double, 41).since(3);
  f.field(L"mark", &Vertex::mark, Item::Int32, 90);
}
void describeInner(Fields<Vertex>& f) {
  f.field(L"bulge", &Vertex::bulge, Item::Double, 40);
  f.field(L"mark", &Vertex::mark, Item::Int32, 90);
}

struct Outlines {
  std::vector<Vertex> outer;
  std::list<std::vector<Vertex>> holes;
  double tail = 0.0;
  static void describe(Fields<Outlines>& f) {
    const Count count{Item::UInt32, {90, Item::UInt32}};
    f.grownList(L"outer", &Outlines::outer, count, describeOuter);
    f.grownList(L"holes", &Outlines::holes, count, [count](Fields<std::vector<Vertex>>& hole) {
      hole.grownElements(L"vertices", count, describeInner);
    });
    f.field(L"tail", &Outlines::tail, Item::Double, 42);
  }
};

// A record as a writer of `version` filed it: `outer` vertices under a
// count of `outerCount`, one hole of two vertices, the tail.
struct Written {
  int version = 3;
  int outerVertices = 2;
  std::uint32_t outerCount = 2;
  bool rest = true;  // the hole and the tail follow the outer list

  std::vector<std::uint8_t> dwg() const {
    BinaryDwgFiler f;
    f.writeUInt32(outerCount);
    for (int i = 0; i < outerVertices; ++i) {
      f.writeDouble(0.5 * i);
      if (version >= 3) f.writeDouble(7.0);
      f.writeInt32(i + 1);
    }
    if (!rest) return f.data();
    f.writeUInt32(1);
    f.writeUInt32(2);
    for (int i = 0; i < 2; ++i) {
      f.writeDouble(1.0);
      f.writeInt32(10 + i);
    }
    f.writeDouble(9.0);
    return f.data();
  }
  std::vector<DxfItem> dxf() const {
    MemoryDxfFiler f;
    f.writeUInt32(90, outerCount);
    for (int i = 0; i < outerVertices; ++i) {
      f.writeDouble(40, 0.5 * i);
      if (version >= 3) f.writeDouble(41, 7.0);
      f.writeInt32(90, i + 1);
    }
    if (!rest) return f.items();
    f.writeUInt32(90, 1);
    f.writeUInt32(90, 2);
    for (int i = 0; i < 2; ++i) {
      f.writeDouble(40, 1.0);
      f.writeInt32(90, 10 + i);
    }
    f.writeDouble(42, 9.0);
    return f.items();
  }
};

Acad::ErrorStatus readBack(Outlines& into, const Written& w, bool dxf) {
  if (dxf) {
    MemoryDxfFiler in;
    in.setItems(w.dxf());
    return readPartDxf(into, in, w.version);
  }
  BinaryDwgFiler in(w.dwg(), {});
  return readPartDwg(into, in, w.version);
}

TEST(KitGrownLists, ElementsCarryTheFieldsOfTheirListGatedByTheOwnersVersion) {
  for (bool dxf : {false, true}) {
    for (int version : {2, 3}) {
      SCOPED_TRACE(::testing::Message() << (dxf ? "DXF " : "binary ") << version);
      Outlines back;
      back.outer = {Vertex{}, Vertex{}, Vertex{}};  // emptied by the reader
      ASSERT_EQ(readBack(back, Written{version}, dxf), Acad::eOk);
      ASSERT_EQ(back.outer.size(), 2u);
      EXPECT_EQ(back.outer[1].bulge, 0.5);
      EXPECT_EQ(back.outer[1].mark, 2);
      EXPECT_EQ(back.outer[1].extra, version >= 3 ? 7.0 : -1.0);
      ASSERT_EQ(back.holes.size(), 1u);
      ASSERT_EQ(back.holes.front().size(), 2u);
      EXPECT_EQ(back.holes.front()[1].mark, 11);
      EXPECT_EQ(back.holes.front()[1].extra, -1.0) << "the inner list files no extra";
      EXPECT_EQ(back.tail, 9.0);
    }
  }
  // What is written reads back the same, in both formats.
  Outlines source;
  source.outer.push_back({0.25, 3.0, 4});
  source.outer.push_back({0.0, 2.0, 5});
  source.holes.emplace_back(1, Vertex{1.0, -1.0, 6});
  source.holes.emplace_back();  // a hole without vertices
  source.tail = 1.5;
  BinaryDwgFiler out;
  ASSERT_EQ(writePartDwg(source, out), Acad::eOk);
  BinaryDwgFiler in(out.data(), out.references());
  Outlines binary;
  ASSERT_EQ(readPartDwg(binary, in, 3), Acad::eOk);
  EXPECT_TRUE(in.atEnd());
  MemoryDxfFiler dxfOut;
  ASSERT_EQ(writePartDxf(source, dxfOut), Acad::eOk);
  MemoryDxfFiler dxfIn;
  dxfIn.setItems(dxfOut.items());
  Outlines dxf;
  ASSERT_EQ(readPartDxf(dxf, dxfIn, 3), Acad::eOk);
  for (const Outlines* got : {&binary, &dxf}) {
    EXPECT_EQ(got->outer, source.outer);
    EXPECT_EQ(got->holes, source.holes);
    EXPECT_EQ(got->tail, 1.5);
  }
}

TEST(KitGrownLists, ACountBeyondTheDataKeepsTheWholeElementsAndEndsTheRecord) {
  // The record ends after the second vertex, inside the third or just
  // after the count: what was read whole stays, the tail is not read.
  const struct {
    std::uint32_t count;
    int vertices;
    std::size_t cut;  // bytes (binary) or groups (DXF) taken off the end
    std::size_t kept;
  } cases[] = {{1000000, 2, 0, 2}, {0xFFFFFFFFu, 2, 0, 2}, {3, 3, 1, 2}, {3, 3, 2, 2}, {3, 0, 0, 0}};
  for (bool dxf : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << (dxf ? "DXF " : "binary ") << c.count << " cut " << c.cut);
      const Written w{3, c.vertices, c.count, false};
      Outlines back;
      back.tail = -2.0;
      Acad::ErrorStatus es = Acad::eOk;
      if (dxf) {
        std::vector<DxfItem> items = w.dxf();
        items.resize(items.size() - c.cut);
        MemoryDxfFiler in;
        in.setItems(items);
        es = readPartDxf(back, in, 3);
      } else {
        std::vector<std::uint8_t> bytes = w.dwg();
        bytes.resize(bytes.size() - c.cut);
        BinaryDwgFiler in(bytes, {});
        es = readPartDwg(back, in, 3);
      }
      EXPECT_NE(es, Acad::eOk);
      EXPECT_EQ(back.outer.size(), c.kept);
      EXPECT_TRUE(back.holes.empty());
      EXPECT_EQ(back.tail, -2.0) << "the record ended in the list";
    }
  }
}

// Pairs whose second word records hold from version 3 on.
struct Pairs {
  std::set<std::pair<std::uint32_t, std::uint32_t>> pairs;
  static void describe(Fields<Pairs>& f) {
    using Pair = std::pair<std::uint32_t, std::uint32_t>;
    f.boundedList(L"pairs", &Pairs::pairs, {Item::UInt32, {90, Item::UInt32}}, [](Fields<Pair>& p) {
      p.field(L"first", &Pair::first, Item::UInt32, 90);
      p.field(L"second", &Pair::second, Item::UInt32, 90).since(3);
    });
  }
};

TEST(KitGrownLists, ABoundedCountIsRefusedWhenTheDataLeftCannotHoldItsElements) {
  // Three words after a count of two: two pairs of version 2 (one word
  // each) fit, two of version 3 (two words each) do not.
  BinaryDwgFiler out;
  out.writeUInt32(2);
  for (std::uint32_t w : {4u, 5u, 6u}) out.writeUInt32(w);
  for (int version : {2, 3}) {
    SCOPED_TRACE(version);
    Pairs back;
    back.pairs = {{9, 9}};
    BinaryDwgFiler in(out.data(), {});
    const Acad::ErrorStatus es = readPartDwg(back, in, version);
    if (version == 2) {
      EXPECT_EQ(es, Acad::eOk);
      EXPECT_EQ(back.pairs, (std::set<std::pair<std::uint32_t, std::uint32_t>>{{4, 0}, {5, 0}}));
    } else {
      EXPECT_EQ(es, Acad::eInvalidInput);
      EXPECT_TRUE(back.pairs.empty()) << "refused before an element is read";
    }
  }
}

}  // namespace
}  // namespace vlt::kit::test::grownlists_test
