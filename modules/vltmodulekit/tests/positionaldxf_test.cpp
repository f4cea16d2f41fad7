// Records read by position: values taken by their kind whatever the group
// code, and the end of the record at a group of another kind.
#include "vltmodulekit/positionaldxf.h"

#include "db/memorydxffiler.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using vlt::host::DxfItem;

TEST(PositionalDxf, TakesValuesByTheirKindAndEndsAtAnotherKind) {
  vlt::host::MemoryDxfFiler filer;
  filer.setItems({DxfItem::makeInteger(70, 0x1'0000'0005LL), DxfItem::makeReal(10, 2.5), DxfItem::makeText(1, L"a"),
                  DxfItem::makeInteger(90, 2), DxfItem::makeInteger(90, 1), DxfItem::makeText(40, L"not a real"),
                  DxfItem::makeReal(40, 9.0)});
  vlt::kit::PositionalDxfReader in(filer);
  Adesk::Int32 word = 0;
  double real = 0.0;
  CString text;
  bool flag = true;
  EXPECT_TRUE(in.int32(word));
  EXPECT_EQ(word, 5) << "the low 32 bits";
  EXPECT_TRUE(in.real(real));
  EXPECT_EQ(real, 2.5) << "a real under a point's code";
  EXPECT_TRUE(in.text(text));
  EXPECT_EQ(text, CString(L"a"));
  EXPECT_TRUE(in.flag(flag));
  EXPECT_FALSE(flag) << "a flag is set only by 1";
  EXPECT_TRUE(in.flag(flag));
  EXPECT_TRUE(flag);
  // A text where a real stands ends the record; the member keeps its value.
  real = 7.0;
  EXPECT_FALSE(in.real(real));
  EXPECT_EQ(real, 7.0);
  EXPECT_FALSE(in.ok());
  EXPECT_EQ(in.status(), Acad::eInvalidDxfCode);
  EXPECT_FALSE(in.real(real)) << "later reads do nothing";
  EXPECT_EQ(real, 7.0);
}

// The value of a group is held as its code's kind: an integer under an
// integer's code is no real, a real under a real's code no integer.
TEST(PositionalDxf, AValueOfTheOtherNumberKindEndsTheRecord) {
  for (const DxfItem& item : {DxfItem::makeInteger(95, 3), DxfItem::makeReal(40, 3.0)}) {
    vlt::host::MemoryDxfFiler filer;
    filer.setItems({item});
    vlt::kit::PositionalDxfReader in(filer);
    double real = 7.0;
    Adesk::Int32 word = 7;
    EXPECT_FALSE(item.code == 95 ? in.real(real) : in.int32(word));
    EXPECT_EQ(real, 7.0);
    EXPECT_EQ(word, 7);
    EXPECT_EQ(in.status(), Acad::eInvalidDxfCode);
  }
}

TEST(PositionalDxf, ARecordThatEndsEarlyLeavesTheFilerFailing) {
  vlt::host::MemoryDxfFiler filer;
  filer.setItems({DxfItem::makeText(300, L"only")});
  vlt::kit::PositionalDxfReader in(filer);
  EXPECT_TRUE(in.skip());
  CString text = L"kept";
  EXPECT_FALSE(in.text(text));
  EXPECT_EQ(text, CString(L"kept"));
  EXPECT_NE(in.status(), Acad::eOk);
}

// Rules that take numbers of either kind: an integer under a real's code as
// that integer, a real as its integer part; another kind ends the record
// with the rules' status; a chunk and the narrower integers.
TEST(PositionalDxf, RulesTakeNumbersOfEitherKind) {
  vlt::host::MemoryDxfFiler filer;
  DxfItem chunk;
  chunk.code = 310;
  chunk.kind = vlt::host::DxfValue::kBinary;
  chunk.bytes = {1, 2, 3, 4};
  filer.setItems({DxfItem::makeReal(40, 7.0), DxfItem::makeInteger(95, 3), DxfItem::makeInteger(70, 0x1FFFF), chunk,
                  DxfItem::makeText(1, L"no number")});
  vlt::kit::PositionalDxfReader in(filer, {true, Acad::eInvalidInput, false});
  Adesk::Int32 word = 0;
  double real = 0.0;
  Adesk::UInt16 narrow = 0;
  struct Word {
    std::uint32_t value = 0;
    const ads_binary& binary() const { return desc; }
    void assign(const ads_binary& stored) { std::memcpy(&value, stored.buf, 4); }
    ads_binary desc{};
  } bytes;
  EXPECT_TRUE(in.int32(word));
  EXPECT_EQ(word, 7);
  EXPECT_TRUE(in.real(real));
  EXPECT_EQ(real, 3.0);
  EXPECT_TRUE(in.uint16(narrow));
  EXPECT_EQ(narrow, 0xFFFF) << "the low 16 bits";
  EXPECT_TRUE(in.chunk(bytes));
  EXPECT_EQ(bytes.value, 0x04030201u);
  EXPECT_FALSE(in.real(real));
  EXPECT_EQ(in.status(), Acad::eInvalidInput);
  EXPECT_TRUE(in.ended());
}

// Rules that take a value only from a group whose code holds its kind, and
// a read bound to a code.
TEST(PositionalDxf, RulesByCodeAndAReadAtACode) {
  struct Case {
    const char* what;
    DxfItem item;
    bool real;  // read as a real, else as an integer at code 90
    bool taken;
  };
  const Case cases[] = {
      {"a real under a real's code", DxfItem::makeReal(40, 1.5), true, true},
      {"a real under a point's code", DxfItem::makeReal(10, 1.5), true, false},
      {"an integer at its code", DxfItem::makeInteger(90, 4), false, true},
      {"an integer at another code", DxfItem::makeInteger(91, 4), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vlt::host::MemoryDxfFiler filer;
    filer.setItems({c.item});
    vlt::kit::PositionalDxfReader in(filer, {false, Acad::eInvalidDxfCode, false, true});
    double real = 0.0;
    Adesk::Int32 word = 0;
    EXPECT_EQ(c.real ? in.real(real) : in.at(90).int32(word), c.taken);
    EXPECT_EQ(in.ok(), c.taken);
    if (!c.taken) {
      EXPECT_EQ(in.status(), Acad::eInvalidDxfCode);
    }
  }
}

}  // namespace
