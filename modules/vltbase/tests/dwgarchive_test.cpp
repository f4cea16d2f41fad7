// Archives over the DWG filer: each value is the host call of its type, the
// reader fills the same chain back, failures are kept and checked.
#include "vltbase/dwgarchive.h"

#include "core/acstring.h"
#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"
#include "db/gedwgio.h"
#include "vlt_assert/recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using vlt::host::BinaryDwgFiler;
using vlt::serialization::AcadDWGIInArchive;
using vlt::serialization::AcadDWGIOutArchive;
using vlt::serialization::VoidPtrData;
using vlt::smartassert::testing::AssertRecorder;

namespace {

// One value of every type the archives take.
struct AllValues {
  // The members stand in the order in which both file functions chain them.
  AcDbHardPointerId hard;
  AcDbSoftPointerId soft;
  AcGeMatrix3d m3;
  AcGeVector3d v3;
  AcGePoint3d p3;
  AcGeMatrix2d m2;
  AcGeVector2d v2;
  AcGePoint2d p2;
  std::wstring ws;
  std::string s;
  double d = 0;
  float f = 0;
  Adesk::Int64 i64 = 0;
  int i32 = 0;
  short i16 = 0;
  signed char i8 = 0;
  Adesk::UInt64 u64 = 0;
  unsigned int u32 = 0;
  unsigned short u16 = 0;
  unsigned char u8 = 0;
  bool b = false;

  template <class Archive>
  void file(Archive& ar) {
    // The order of this chain is the stored layout: values are found again by position alone. Both
    // overloads must list the same members in the same order, or the reader would take one value
    // for another.
    ar & hard & soft & m3 & v3 & p3 & m2 & v2 & p2 & ws & s & d & f & i64 & i32 & i16 & i8 & u64 & u32 &
        u16 & u8 & b;
  }
  // The const overload lets a finished sample be written without a copy; reading needs the other
  // one, since it fills the members.
  template <class Archive>
  void file(Archive& ar) const {
    ar & hard & soft & m3 & v3 & p3 & m2 & v2 & p2 & ws & s & d & f & i64 & i32 & i16 & i8 & u64 & u32 &
        u16 & u8 & b;
  }
};

// The values are picked so that a wrong width or sign shows: -70000 does not fit into 16 bits,
// 2^40 does not fit into 32, and the unsigned members hold their largest value, which a signed
// detour could turn into -1.
AllValues sample(const AcDbDatabase& db) {
  AllValues v;
  v.hard = db.blockTableId();
  v.soft = db.namedObjectsDictionaryId();
  v.m3.setToTranslation(AcGeVector3d(1, 2, 3));
  // An entry off the diagonal makes the matrix unsymmetrical beyond its translation, so swapped
  // rows and columns would not compare equal.
  v.m3.entry[0][1] = 0.5;
  v.v3 = AcGeVector3d(0.25, -1, 7);
  v.p3 = AcGePoint3d(10, 20, 30);
  v.m2.setToTranslation(AcGeVector2d(4, 5));
  v.m2.entry[1][0] = -2;
  v.v2 = AcGeVector2d(-3, 8);
  v.p2 = AcGePoint2d(6, 9);
  v.ws = L"Stab \u00d8 12 \u20ac";
  v.s = "Ma\xdf";  // Windows-1252
  v.d = 1.0 / 3.0;
  // 0.1f has no exact decimal meaning, but widening it to double and narrowing it again is
  // lossless, so the test can ask for equality.
  v.f = 0.1f;
  v.i64 = -(Adesk::Int64(1) << 40);
  v.i32 = -70000;
  v.i16 = -5;
  v.i8 = -1;
  v.u64 = Adesk::UInt64(1) << 40;
  v.u32 = 0xFFFFFFFFu;
  v.u16 = 65535;
  v.u8 = 255;
  v.b = true;
  return v;
}

// Fails every call with a status the host has no text for.
class FailingDwgFiler : public BinaryDwgFiler {
 public:
  static constexpr auto kUnknown = static_cast<Acad::ErrorStatus>(9999);
  // Returns without calling the base class, so a failed write leaves no bytes in the stream. The
  // other value types keep the working behaviour of the base.
  Acad::ErrorStatus writeInt32(Adesk::Int32) override { return kUnknown; }
  Acad::ErrorStatus readInt32(Adesk::Int32*) override { return kUnknown; }
};

class DwgArchiveTest : public ::testing::Test {
 protected:
  // A default drawing supplies the block table and the named objects dictionary, whose ids serve
  // as real values to file.
  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(true, true);
};

TEST_F(DwgArchiveTest, EachValueIsTheHostCallOfItsTypeAndReadsBack) {
  const AllValues out = sample(*db);
  BinaryDwgFiler viaArchive;
  {
    AcadDWGIOutArchive ar(viaArchive);
    EXPECT_EQ(ar.marker(), 0u);
    // The cast makes the chain run through the interface, as it would for code that does not know
    // which kind of archive it has.
    out.file(static_cast<vlt::serialization::IOutArchive&>(ar));
    EXPECT_EQ(ar.marker(), 0u);
    EXPECT_EQ(ar.status(), Acad::eOk);
  }

  // The yardstick: the same values filed by hand, one host call for each. If a type is ever mapped
  // to another host call, the comparison below fails even though writing and reading might still
  // agree with each other.
  BinaryDwgFiler direct;
  direct.writeHardPointerId(out.hard);
  direct.writeSoftPointerId(out.soft);
  AcGeDwgIO::outFields(&direct, out.m3);
  direct.writeVector3d(out.v3);
  direct.writePoint3d(out.p3);
  AcGeDwgIO::outFields(&direct, out.m2);
  direct.writeVector2d(out.v2);
  direct.writePoint2d(out.p2);
  direct.writeString(AcString(out.ws.c_str()));
  direct.writeString(AcString(out.s.c_str()));
  direct.writeDouble(out.d);
  // A float has no host call of its own here and is filed as a double.
  direct.writeDouble(static_cast<double>(out.f));
  direct.writeInt64(out.i64);
  direct.writeInt32(out.i32);
  direct.writeInt16(out.i16);
  direct.writeInt8(out.i8);
  direct.writeUInt64(out.u64);
  direct.writeUInt32(out.u32);
  direct.writeUInt16(out.u16);
  direct.writeUInt8(out.u8);
  direct.writeBool(out.b);
  EXPECT_EQ(viaArchive.data(), direct.data());
  EXPECT_EQ(viaArchive.references(), direct.references());

  // Writing left the position at the end, so the filer has to go back to the start before the
  // reader can use it.
  viaArchive.rewind();
  AllValues in;
  AcadDWGIInArchive ar(viaArchive);
  in.file(static_cast<vlt::serialization::IInArchive&>(ar));
  EXPECT_EQ(ar.status(), Acad::eOk);
  EXPECT_EQ(ar.marker(), 0u);
  // Nothing may be left over: a reader that took fewer bytes than were written would otherwise go
  // unnoticed after the last value.
  EXPECT_TRUE(viaArchive.atEnd());
  EXPECT_EQ(in.hard, out.hard);
  EXPECT_EQ(in.soft, out.soft);
  EXPECT_EQ(in.m3, out.m3);
  EXPECT_EQ(in.v3, out.v3);
  EXPECT_EQ(in.p3, out.p3);
  EXPECT_EQ(in.m2, out.m2);
  EXPECT_EQ(in.v2, out.v2);
  EXPECT_EQ(in.p2, out.p2);
  EXPECT_EQ(in.ws, out.ws);
  EXPECT_EQ(in.s, out.s);
  EXPECT_EQ(in.d, out.d);
  EXPECT_EQ(in.f, 0.1f);
  EXPECT_EQ(in.i64, out.i64);
  EXPECT_EQ(in.i32, out.i32);
  EXPECT_EQ(in.i16, out.i16);
  EXPECT_EQ(in.i8, out.i8);
  EXPECT_EQ(in.u64, out.u64);
  EXPECT_EQ(in.u32, out.u32);
  EXPECT_EQ(in.u16, out.u16);
  EXPECT_EQ(in.u8, out.u8);
  EXPECT_EQ(in.b, out.b);
}

TEST_F(DwgArchiveTest, TextsStopAtTheirFirstZeroAndEmptyStaysEmpty) {
  BinaryDwgFiler filer;
  {
    AcadDWGIOutArchive ar(filer);
    // The explicit lengths keep the inner zeros in the strings: the first has five characters, of
    // which only "ab" arrives. The two empty strings must still file something, since the reader
    // expects four texts.
    ar & std::string("ab\0cd", 5) & std::wstring(L"x\0y", 3) & std::string() & std::wstring();
  }
  filer.rewind();
  // The targets start with a text so that an empty string which was merely skipped on reading
  // would show up as "old".
  std::string narrow = "old", emptyNarrow = "old";
  std::wstring wide = L"old", emptyWide = L"old";
  AcadDWGIInArchive ar(filer);
  ar & narrow & wide & emptyNarrow & emptyWide;
  EXPECT_EQ(narrow, "ab");
  EXPECT_EQ(wide, L"x");
  EXPECT_EQ(emptyNarrow, "");
  EXPECT_EQ(emptyWide, L"");
  EXPECT_EQ(ar.status(), Acad::eOk);
}

TEST_F(DwgArchiveTest, ByteRangesFileNothingButAreReported) {
  BinaryDwgFiler filer;
  AssertRecorder asserts;
  unsigned char bytes[3] = {1, 2, 3};
  {
    AcadDWGIOutArchive ar(filer);
    // The integers on both sides of the byte ranges prove that the chain continues after a refused
    // value.
    ar & 7 & vlt::Blob(bytes, 3) & VoidPtrData{bytes, 3} & 8;
    EXPECT_EQ(ar.status(), Acad::eNotImplementedYet);
  }
  // One assertion for each of the two ranges, although the status records the problem only once.
  EXPECT_EQ(asserts.count("false"), 2u);
  BinaryDwgFiler expected;
  // Two bare integers are the whole expected stream: the ranges leave no length and no placeholder
  // behind.
  expected.writeInt32(7);
  expected.writeInt32(8);
  EXPECT_EQ(filer.data(), expected.data());

  filer.rewind();
  int first = 0, second = 0;
  vlt::Blob blob(bytes, 2);
  unsigned char target[2] = {9, 9};
  VoidPtrData range{target, 2};
  AcadDWGIInArchive ar(filer);
  // As the ranges took no space on writing, they must take none on reading; otherwise second would
  // not receive the 8.
  ar & first & blob & range & second;
  EXPECT_EQ(first, 7);
  EXPECT_EQ(second, 8);
  EXPECT_EQ(blob, vlt::Blob(bytes, 2));
  // The 9 set beforehand is still there, so the memory behind the range was not touched.
  EXPECT_EQ(target[0], 9);
  EXPECT_EQ(ar.status(), Acad::eNotImplementedYet);
  // The recorder keeps counting: two assertions from writing plus two from reading.
  EXPECT_EQ(asserts.count("false"), 4u);
}

TEST_F(DwgArchiveTest, AFailedReadKeepsTheValueAndTheFirstStatus) {
  BinaryDwgFiler filer;  // empty: every read fails
  AssertRecorder asserts;
  int i = 4;
  double d = 2.5;
  float f = 1.5f;
  std::string s = "kept";
  AcGeMatrix3d m;
  // A translation instead of the identity, so that a failed read which reset the matrix would be
  // noticed.
  m.setToTranslation(AcGeVector3d(1, 1, 1));
  const AcGeMatrix3d before = m;
  AcadDWGIInArchive ar(filer);
  ar & i & d & f & s & m;
  EXPECT_EQ(i, 4);
  EXPECT_EQ(d, 2.5);
  EXPECT_EQ(f, 1.5f);
  EXPECT_EQ(s, "kept");
  EXPECT_EQ(m, before);
  EXPECT_EQ(ar.status(), Acad::eInvalidInput);
  // The host knows the status, so nothing is asserted.
  EXPECT_TRUE(asserts.empty());
}

TEST_F(DwgArchiveTest, AStatusWithoutHostTextIsAssertedWithItsPosition) {
  FailingDwgFiler filer;
  AssertRecorder asserts;
  AcadDWGIOutArchive ar(filer);
  // The integer goes to the failing override and the double to the working base class.
  ar & 5 & 2.0;
  // The later success does not clear the status; the first failure stays readable after the whole
  // chain.
  EXPECT_EQ(ar.status(), FailingDwgFiler::kUnknown);
  ASSERT_EQ(asserts.count("acadErrorStatusText(stat)"), 1u);
  const auto record = asserts.last();
  EXPECT_NE(record.findValue(L"__FILE__"), nullptr);
  ASSERT_NE(record.findValue(L"__LINE__"), nullptr);
  // The position is recorded twice, as a named value and as the line of the record, and both have
  // to agree.
  EXPECT_EQ(*record.findValue(L"__LINE__"), std::to_wstring(record.line()));
  // The chain went on: the double after the failing int was written.
  BinaryDwgFiler expected;
  expected.writeDouble(2.0);
  EXPECT_EQ(filer.data(), expected.data());
}

}  // namespace
