// Fields that only older layouts hold: a span of versions, fields held where
// what was read before them says so, and items of any kind read over;
// positional records whose rules check each group's code, and a DXF group
// read as another item than it is written as.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/filing.h"

#include <gtest/gtest.h>

#include <vector>

namespace vlt::kit::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// Records below 3 hold a vector (read over), records from 3 below 5 a flag;
// records below 5 of kind 0 a real (read over) after the kind.
struct Layouts {
  Adesk::Int32 kind = 7;
  Adesk::Int16 flag = -1;
  double tail = 0.0;
  bool older = false;  // set for records below 4
  static void describe(Fields<Layouts>& f) {
    f.field(L"kind", &Layouts::kind, Item::Int32, {90, Item::Int32});
    f.setBelow(L"older", 4, [](Layouts& o) { o.older = true; });
    f.heldBelow(L"old vector", 3, [](Fields<Layouts>& old) {
      old.readOver(L"vector", Item::Vector3d, {210, Item::Vector3d});
    });
    f.heldIn(L"old flag", 3, 5, [](Fields<Layouts>& old) {
      old.field(L"flag", &Layouts::flag, Item::Int16, {70, Item::Int16});
    });
    f.heldWhen(
        L"old real", [](const Layouts& o, int v) { return v < 5 && o.kind == 0; },
        [](Fields<Layouts>& old) { old.readOver(L"real", Item::Double, {40, Item::Double}); });
    f.field(L"tail", &Layouts::tail, Item::Double, {41, Item::Double});
  }
};

// What a writer of `version` wrote, binary or DXF.
struct Stored {
  int version;
  Adesk::Int32 kind;
  std::vector<std::uint8_t> dwg() const {
    BinaryDwgFiler f;
    f.writeInt32(kind);
    if (version < 3) f.writeVector3d(AcGeVector3d(1, 2, 3));
    if (version >= 3 && version < 5) f.writeInt16(4);
    if (version < 5 && kind == 0) f.writeDouble(9.5);
    f.writeDouble(2.5);
    return f.data();
  }
  std::vector<DxfItem> dxf() const {
    MemoryDxfFiler f;
    f.writeInt32(90, kind);
    if (version < 3) f.writeVector3d(210, AcGeVector3d(1, 2, 3));
    if (version >= 3 && version < 5) f.writeInt16(70, 4);
    if (version < 5 && kind == 0) f.writeDouble(40, 9.5);
    f.writeDouble(41, 2.5);
    return f.items();
  }
};

TEST(KitSpans, OlderLayoutsAreReadInTheirVersionsAndNeverWritten) {
  const PositionalRules rules{.eitherNumber = false, .wrongKind = Acad::eInvalidDxfCode, .report = false};
  const struct {
    int version;
    Adesk::Int32 kind;
    Adesk::Int16 flag;  // -1: not read
  } cases[] = {{1, 0, -1}, {2, 3, -1}, {3, 0, 4}, {4, 3, 4}, {5, 0, -1}, {6, 3, -1}};
  for (const auto& c : cases) {
    const Stored stored{c.version, c.kind};
    for (int form : {0, 1, 2}) {
      SCOPED_TRACE(::testing::Message() << "version " << c.version << " kind " << c.kind << " form " << form);
      Layouts back;
      Acad::ErrorStatus es = Acad::eOk;
      bool atEnd = false;
      if (form == 0) {
        BinaryDwgFiler in(stored.dwg(), {});
        es = readPartDwg(back, in, c.version);
        atEnd = in.atEnd();
      } else {
        MemoryDxfFiler in;
        in.setItems(stored.dxf());
        es = form == 1 ? readPartDxf(back, in, c.version) : readPartDxf(back, in, c.version, rules);
        atEnd = in.atEndOfObject();
      }
      EXPECT_EQ(es, Acad::eOk);
      EXPECT_TRUE(atEnd);
      EXPECT_EQ(back.kind, c.kind);
      EXPECT_EQ(back.flag, c.flag);
      EXPECT_EQ(back.tail, 2.5);
      EXPECT_EQ(back.older, c.version < 4);
    }
  }
  // Written, the current layout alone.
  Layouts current;
  current.kind = 0;
  current.flag = 4;
  current.tail = 2.5;
  BinaryDwgFiler out;
  ASSERT_EQ(writePartDwg(current, out), Acad::eOk);
  EXPECT_EQ(out.data(), (Stored{6, 0}.dwg()));
  MemoryDxfFiler dxf;
  ASSERT_EQ(writePartDxf(current, dxf), Acad::eOk);
  ASSERT_EQ(dxf.items().size(), 2u);
  EXPECT_EQ(dxf.items()[1].code, 41);
  EXPECT_TRUE(partOf<Layouts>().listFields(current).size() == 2u) << "spans are not listed";
}

TEST(KitSpans, ARecordCutInsideASpanFailsWithTheFieldsAfterItKept) {
  const std::vector<std::uint8_t> whole = Stored{1, 0}.dwg();
  BinaryDwgFiler in(std::vector<std::uint8_t>(whole.begin(), whole.begin() + 8), {});
  Layouts back;
  back.tail = 1.5;
  EXPECT_NE(readPartDwg(back, in, 1), Acad::eOk);
  EXPECT_EQ(back.kind, 0);
  EXPECT_EQ(back.tail, 1.5);

  // DXF: a group missing inside the span ends the part there.
  std::vector<DxfItem> items = Stored{4, 0}.dxf();
  items.erase(items.begin() + 2, items.end());
  MemoryDxfFiler dxf;
  dxf.setItems(items);
  Layouts cut;
  cut.tail = 1.5;
  EXPECT_NE(readPartDxf(cut, dxf, 4), Acad::eOk);
  EXPECT_EQ(cut.flag, 4);
  EXPECT_EQ(cut.tail, 1.5);
}

// Read by position under rules that check codes: each value, the word and
// an item read over under the code their writer gives.
TEST(KitSpans, PositionalRulesThatCheckCodesEndTheRecordAtAnotherCode) {
  const PositionalRules rules{.eitherNumber = false,
                              .wrongKind = Acad::eInvalidDxfCode,
                              .report = false,
                              .kindByCode = true,
                              .wordsOfAnyKind = true,
                              .codesChecked = true};
  struct Coded {
    Adesk::Int32 kind = 7;
    double tail = 0.0;
    static void describe(Fields<Coded>& f) {
      f.field(L"kind", &Coded::kind, Item::Int32, {90, Item::Int32});
      f.heldBelow(L"old text", 3, [](Fields<Coded>& old) { old.readOver(L"text", Item::String, {1, Item::String}); });
      f.field(L"tail", &Coded::tail, Item::Double, {41, Item::Double});
      f.word(L"end", EndWord{12345u, Item::Int32, EndCheck::Skip, false, 0, 95});
    }
  };
  const struct {
    const char* what;
    std::vector<DxfItem> items;
    Acad::ErrorStatus answer;
    double tail;
  } cases[] = {
      {"every code", {DxfItem::makeInteger(90, 3), DxfItem::makeText(1, L"a"), DxfItem::makeReal(41, 2.5),
                      DxfItem::makeInteger(95, 12345)}, Acad::eOk, 2.5},
      {"a real under another real's code", {DxfItem::makeInteger(90, 3), DxfItem::makeText(1, L"a"),
                      DxfItem::makeReal(40, 2.5), DxfItem::makeInteger(95, 12345)}, Acad::eInvalidDxfCode, 0.0},
      {"an item read over under another code", {DxfItem::makeInteger(90, 3), DxfItem::makeText(3, L"a"),
                      DxfItem::makeReal(41, 2.5), DxfItem::makeInteger(95, 12345)}, Acad::eInvalidDxfCode, 0.0},
      {"the word under another code", {DxfItem::makeInteger(90, 3), DxfItem::makeText(1, L"a"),
                      DxfItem::makeReal(41, 2.5), DxfItem::makeInteger(90, 12345)}, Acad::eInvalidDxfCode, 2.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryDxfFiler in;
    in.setItems(c.items);
    Coded back;
    EXPECT_EQ(readPartDxf(back, in, 2, rules), c.answer);
    EXPECT_EQ(back.kind, 3);
    EXPECT_EQ(back.tail, c.tail);
  }
}

// A word written whole and read by position as its low 16 bits.
TEST(KitSpans, AFieldReadAsAnotherItemInDxfIsWrittenAsItsOwn) {
  struct Flagged {
    Adesk::Int32 flag = 0;
    static void describe(Fields<Flagged>& f) {
      f.field(L"flag", &Flagged::flag, Item::Int32, {90, Item::Int32}).dxfReadsAs(Item::Int16);
    }
  };
  Flagged wide;
  wide.flag = 65537;
  MemoryDxfFiler out;
  ASSERT_EQ(writePartDxf(wide, out), Acad::eOk);
  ASSERT_EQ(out.items().size(), 1u);
  EXPECT_EQ(out.items()[0].code, 90);
  MemoryDxfFiler in;
  in.setItems(out.items());
  Flagged back;
  EXPECT_EQ(readPartDxf(back, in, 0, PositionalRules{}), Acad::eOk);
  EXPECT_EQ(back.flag, 1) << "the low 16 bits";
  BinaryDwgFiler dwg;
  ASSERT_EQ(writePartDwg(wide, dwg), Acad::eOk);
  BinaryDwgFiler dwgIn(dwg.data(), {});
  Flagged binary;
  ASSERT_EQ(readPartDwg(binary, dwgIn, 0), Acad::eOk);
  EXPECT_EQ(binary.flag, 65537) << "binary records keep the whole word";
}

}  // namespace
}  // namespace vlt::kit::test
