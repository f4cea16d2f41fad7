// The archives over memory: the byte layout of every value, round trips, the
// growth of the buffer, object ids through the queues, and short or damaged
// data failing cleanly.
#include "vltdocument/binaryarchive.h"

#include "db/dbid.h"
#include "vlt_assert/recorder.h"
#include "vltdocument/exceptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

using vlt::serialization::BinaryInArchive;
using vlt::serialization::BinaryOutArchive;
using vlt::serialization::IInArchive;
using vlt::serialization::IOutArchive;
using vlt::serialization::VoidPtrData;
using vlt::smartassert::testing::AssertRecorder;
using Bytes = std::vector<unsigned char>;

namespace {

// Takes only the bytes up to the marker, because the buffer behind them holds spare room that is
// no part of the output.
Bytes written(const BinaryOutArchive& ar) { return Bytes(ar.data(), ar.data() + ar.marker()); }

// Each call uses a new archive, so the result holds just what body wrote. The bytes are copied out
// before the archive goes away.
Bytes write(const std::function<void(IOutArchive&)>& body) {
  BinaryOutArchive ar;
  body(ar);
  return written(ar);
}

// Gives the bytes of a value as they lie in memory, 8 for a double and 4 for a float, so the
// expected data needs no hand-written floating-point patterns.
template <class T>
Bytes imageOf(T value) {
  Bytes out(sizeof(T));
  std::memcpy(out.data(), &value, sizeof(T));
  return out;
}

// Stands for an id: the archives never look into one.
AcDbObjectId fakeId(std::uintptr_t n) { return AcDbObjectId(reinterpret_cast<const AcDbStub*>(n * 16)); }

TEST(BinaryArchive, ValuesAreStoredAsPlainLittleEndianImages) {
  struct Case {
    const char* what;
    std::function<void(IOutArchive&)> body;
    Bytes expected;
  };
  const Case cases[] = {
      {"bool true", [](IOutArchive& ar) { ar & true; }, {1}},
      {"bool false", [](IOutArchive& ar) { ar & false; }, {0}},
      {"int", [](IOutArchive& ar) { ar & -2; }, {0xFE, 0xFF, 0xFF, 0xFF}},
      {"unsigned int", [](IOutArchive& ar) { ar & 0x01020304u; }, {4, 3, 2, 1}},
      {"short", [](IOutArchive& ar) { ar & static_cast<short>(-1); }, {0xFF, 0xFF}},
      {"unsigned short", [](IOutArchive& ar) { ar & static_cast<unsigned short>(0x0102); }, {2, 1}},
      {"signed char", [](IOutArchive& ar) { ar & static_cast<signed char>(-3); }, {0xFD}},
      {"unsigned char", [](IOutArchive& ar) { ar & static_cast<unsigned char>(7); }, {7}},
      {"int64", [](IOutArchive& ar) { ar & static_cast<Adesk::Int64>(-1); }, Bytes(8, 0xFF)},
      {"uint64", [](IOutArchive& ar) { ar & static_cast<Adesk::UInt64>(1); }, {1, 0, 0, 0, 0, 0, 0, 0}},
      {"double", [](IOutArchive& ar) { ar & 1.5; }, imageOf(1.5)},
      {"float", [](IOutArchive& ar) { ar & 2.5f; }, imageOf(2.5f)},
      {"narrow abc", [](IOutArchive& ar) { ar & std::string("abc"); }, {3, 0, 0, 0, 'a', 'b', 'c'}},
      {"narrow empty", [](IOutArchive& ar) { ar & std::string(); }, {0, 0, 0, 0}},
      {"wide AB", [](IOutArchive& ar) { ar & std::wstring(L"AB"); }, {2, 0, 0, 0, 0x41, 0, 0, 0, 0x42, 0, 0, 0}},
      {"wide empty", [](IOutArchive& ar) { ar & std::wstring(); }, {0, 0, 0, 0}},
      {"wide beyond 16 bits: two UTF-16 units", [](IOutArchive& ar) { ar & std::wstring(L"\U0001F600"); },
       {2, 0, 0, 0, 0x3D, 0xD8, 0, 0, 0x00, 0xDE, 0, 0}},
      {"blob", [](IOutArchive& ar) { ar & vlt::Blob("xy", 2); }, {2, 0, 0, 0, 'x', 'y'}},
      {"point", [](IOutArchive& ar) { ar & AcGePoint2d(1.0, 2.0); },
       [] {
         // The expected bytes are x and then y, 16 in all, with no count in front as strings and
         // blobs have.
         Bytes b = imageOf(1.0);
         Bytes y = imageOf(2.0);
         b.insert(b.end(), y.begin(), y.end());
         return b;
       }()},
      {"ids add no byte", [](IOutArchive& ar) { ar & AcDbSoftPointerId(fakeId(1)) & AcDbHardPointerId(fakeId(2)); }, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(write(c.body), c.expected) << c.what;

  // A 3D matrix is sixteen doubles of 8 bytes, hence 128. In the identity the ones sit at entries
  // 0, 5, 10 and 15, which is what k % 5 == 0 picks.
  BinaryOutArchive matrix;
  matrix & AcGeMatrix3d();
  ASSERT_EQ(matrix.marker(), 128u);
  for (int k = 0; k < 16; ++k) {
    double entry = 0.0;
    std::memcpy(&entry, matrix.data() + 8 * k, 8);
    EXPECT_EQ(entry, k % 5 == 0 ? 1.0 : 0.0) << "entry " << k << ", row by row";
  }
}

TEST(BinaryArchive, TheBufferGrowsBy512BytesBeyondWhatAValueNeeds) {
  BinaryOutArchive ar;
  EXPECT_EQ(ar.marker(), 0u);
  EXPECT_EQ(ar.buffer().size(), 0u);
  ar & true;
  EXPECT_EQ(ar.marker(), 1u);
  // One byte needed plus 512 spare gives 513; the marker counts only the byte in use.
  EXPECT_EQ(ar.buffer().size(), 513u);
  EXPECT_EQ(ar.data()[0], 1);

  BinaryOutArchive block;
  Bytes bytes(600, 0xAB);
  VoidPtrData data;
  data.data_ = bytes.data();
  data.size_ = 600;
  block & data;
  // The block is written in two parts. Its 4-byte count grows the empty buffer to 4 + 512 = 516;
  // the 600 bytes then need 604, which is more, so it grows to 604 + 512 = 1116.
  EXPECT_EQ(block.buffer().size(), 1116u);
  EXPECT_EQ(block.marker(), 604u);
  EXPECT_EQ(block.data()[604], 0) << "the bytes behind the data are zero";
}

TEST(BinaryArchive, EveryValueReadsBack) {
  BinaryOutArchive out;
  // The entries set here lie off the diagonal and have no equal partner across it, so swapping
  // rows and columns would show in the comparison.
  AcGeMatrix3d m;
  m.entry[0][3] = 5.0;
  m.entry[2][1] = -1.0;
  AcGeMatrix2d m2;
  m2.entry[1][2] = 3.0;
  out & m & AcGeVector3d(1, 2, 3) & AcGePoint3d(4, 5, 6) & m2 & AcGeVector2d(7, 8) & AcGePoint2d(9, 10)
      & vlt::Blob("blob", 4) & std::wstring(L"Gr\u00fc\u00dfe \U0001F600") & std::string("narrow") & 0.25 & 0.5f
      & static_cast<Adesk::Int64>(-5) & -6 & static_cast<short>(-7) & static_cast<signed char>(-8)
      & static_cast<Adesk::UInt64>(9) & 10u & static_cast<unsigned short>(11) & static_cast<unsigned char>(12) & true;
  // Soft and hard ids alternate on purpose: each kind has a queue of its own, so the hard id in
  // the middle must not disturb the order of the two soft ones.
  out & AcDbSoftPointerId(fakeId(1)) & AcDbHardPointerId(fakeId(2)) & AcDbSoftPointerId(fakeId(3));
  ASSERT_EQ(out.softPointers_.size(), 2u);
  ASSERT_EQ(out.hardPointers_.size(), 1u);

  BinaryInArchive in(out.data(), out.marker());
  // Ids add no bytes to the data, so the queues have to be handed over separately; without them
  // the reads below would find empty queues and give null ids.
  in.softPointers_ = out.softPointers_;
  in.hardPointers_ = out.hardPointers_;
  AcGeMatrix3d rm;
  AcGeVector3d v3;
  AcGePoint3d p3;
  AcGeMatrix2d rm2;
  AcGeVector2d v2;
  AcGePoint2d p2;
  vlt::Blob blob;
  std::wstring wide;
  std::string narrow;
  double d = 0;
  float f = 0;
  Adesk::Int64 i64 = 0;
  int i = 0;
  short s = 0;
  signed char sc = 0;
  Adesk::UInt64 u64 = 0;
  unsigned int u = 0;
  unsigned short us = 0;
  unsigned char uc = 0;
  bool b = false;
  AcDbSoftPointerId soft1, soft2;
  AcDbHardPointerId hard;
  in & rm & v3 & p3 & rm2 & v2 & p2 & blob & wide & narrow & d & f & i64 & i & s & sc & u64 & u & us & uc & b;
  in & soft1 & hard & soft2;
  EXPECT_TRUE(rm == m);
  EXPECT_EQ(v3, AcGeVector3d(1, 2, 3));
  EXPECT_EQ(p3, AcGePoint3d(4, 5, 6));
  EXPECT_TRUE(rm2 == m2);
  EXPECT_EQ(v2, AcGeVector2d(7, 8));
  EXPECT_EQ(p2, AcGePoint2d(9, 10));
  EXPECT_EQ(blob, vlt::Blob("blob", 4));
  EXPECT_EQ(wide, L"Gr\u00fc\u00dfe \U0001F600");
  EXPECT_EQ(narrow, "narrow");
  EXPECT_EQ(d, 0.25);
  EXPECT_EQ(f, 0.5f);
  EXPECT_EQ(i64, -5);
  EXPECT_EQ(i, -6);
  EXPECT_EQ(s, -7);
  EXPECT_EQ(sc, -8);
  EXPECT_EQ(u64, 9u);
  EXPECT_EQ(u, 10u);
  EXPECT_EQ(us, 11u);
  EXPECT_EQ(uc, 12u);
  EXPECT_TRUE(b);
  EXPECT_EQ(soft1, fakeId(1));
  EXPECT_EQ(hard, fakeId(2));
  EXPECT_EQ(soft2, fakeId(3));
  // Equal markers show that the reads used up exactly what was written. The values carry no type
  // marks, so the reads must follow the order and the types of the writes.
  EXPECT_EQ(in.marker(), out.marker());
}

TEST(BinaryArchive, BoolIsTrueOnlyForTheByteOne) {
  const unsigned char data[] = {2, 1, 0};
  BinaryInArchive in(data, 3);
  // Each variable starts as the opposite of what it should become, so a read that left it alone
  // would fail the test too.
  bool a = true, b = false, c = true;
  in & a & b & c;
  EXPECT_FALSE(a);
  EXPECT_TRUE(b);
  EXPECT_FALSE(c);
}

// Each case: the bytes, and a read that must fail with "filer error",
// leaving the read position and the target as they were.
TEST(BinaryArchive, ReadsPastTheEndFailAndLeaveTargetAndPosition) {
  // The read function checks its own target and throws on; the loop at the end checks the
  // exception, the position and the asserted expression, which must match the text given here
  // exactly.
  struct Case {
    const char* what;
    Bytes data;
    std::function<void(IInArchive&)> read;
    const char* expression;
  };
  const Case cases[] = {
      {"an int of 3 bytes", {1, 2, 3},
       [](IInArchive& in) {
         // The start value differs from anything the three bytes could suggest, and it has to
         // survive the failed read.
         int v = 42;
         try {
           in & v;
         } catch (...) {
           EXPECT_EQ(v, 42);
           throw;
         }
       },
       "(currOffset + sizeof(T)) <= size_"},
      {"a narrow string longer than the data", {10, 0, 0, 0, 'a', 'b', 'c'},
       [](IInArchive& in) {
         // The count promises 10 characters where only 3 follow.
         std::string v = "kept";
         try {
           in & v;
         } catch (...) {
           EXPECT_EQ(v, "kept");
           throw;
         }
       },
       "(currOffset + count) <= size_"},
      {"a wide string longer than the data", {3, 0, 0, 0, 'a', 0, 0, 0, 'b', 0, 0, 0},
       [](IInArchive& in) {
         std::wstring v = L"kept";
         try {
           in & v;
         } catch (...) {
           EXPECT_EQ(v, L"kept");
           throw;
         }
       },
       "(currOffset + count) <= size_"},
      {"a wide string whose count overflows 32 bits", {0xFF, 0xFF, 0xFF, 0x7F, 'a', 0, 0, 0},
       [](IInArchive& in) {
         // The count is 0x7FFFFFFF at 4 bytes a character, which is 0x1FFFFFFFC bytes and wraps to
         // 0xFFFFFFFC in 32 bits. Adding the offset of 5 would wrap again to 1, a value below the
         // size of 9, so the bounds check needs wider arithmetic to refuse it.
         std::wstring v;
         in & v;
       },
       "(currOffset + count) <= size_"},
      {"a blob longer than the data", {0xFF, 0xFF, 0xFF, 0xFF, 1, 2},
       [](IInArchive& in) {
         // The count is the largest 32-bit number. With the offset of 5 a 32-bit sum would wrap to
         // 4, less than the 7 bytes present, yet the read has to fail.
         vlt::Blob v("ab", 2);
         try {
           in & v;
         } catch (...) {
           EXPECT_EQ(v, vlt::Blob("ab", 2));
           throw;
         }
       },
       "(currOffset + count) <= size_"},
      {"a block longer than the data", {200, 0, 0, 0, 1, 2, 3, 4},
       [](IInArchive& in) {
         // The stored count of 200 is beyond both the data and the target. The read must fail
         // outright, before it copies the part that would fit.
         unsigned char target[4] = {9, 9, 9, 9};
         VoidPtrData block;
         block.data_ = target;
         block.size_ = 4;
         try {
           in & block;
         } catch (...) {
           EXPECT_EQ(target[0], 9);
           throw;
         }
       },
       "(currOffset + count) <= size_"},
      {"a point of which one coordinate is there", imageOf(1.0),
       [](IInArchive& in) {
         // The 8 bytes of x are present and y is missing, so a read that stored each coordinate as
         // it came would leave a half-changed point behind.
         AcGePoint3d p(7, 7, 7);
         try {
           in & p;
         } catch (...) {
           EXPECT_EQ(p, AcGePoint3d(7, 7, 7));
           throw;
         }
       },
       "(currOffset + sizeof(T)) <= size_"},
  };
  for (const Case& c : cases) {
    // A new recorder for each case keeps the assertion counts of one case out of the next.
    AssertRecorder asserts;
    Bytes data = c.data;
    data.insert(data.begin(), 'z');  // a byte read first, so that the failing read does not start at 0
    BinaryInArchive in(data.data(), static_cast<std::uint32_t>(data.size()));
    unsigned char first = 0;
    in & first;
    try {
      c.read(in);
      ADD_FAILURE() << c.what << ": no exception";
    } catch (const vlt::Exception& e) {
      EXPECT_STREQ(e.what(), "filer error") << c.what;
    }
    // The position has to return to 1 even where the 4-byte count had already been read when the
    // failure was found.
    EXPECT_EQ(in.marker(), 1u) << c.what;
    EXPECT_GE(asserts.count(c.expression), 1u) << c.what;
  }
}

TEST(BinaryArchive, ABlockOfAnotherSizeFillsWhatFitsAndIsSkippedWhole) {
  BinaryOutArchive out;
  const Bytes twelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const Bytes four = {21, 22, 23, 24};
  VoidPtrData block;
  // VoidPtrData holds a pointer to non-const data because reads fill it as well; the vectors are
  // only read from here.
  block.data_ = const_cast<unsigned char*>(twelve.data());
  block.size_ = 12;
  out & block;
  block.data_ = const_cast<unsigned char*>(four.data());
  block.size_ = 4;
  // The archive now holds 4 + 12 bytes, then 4 + 4, then an int, so the values begin at 0, 16 and
  // 24.
  out & block & 99;

  BinaryInArchive in(out.data(), out.marker());
  AssertRecorder asserts;
  unsigned char target[8] = {};
  VoidPtrData into;
  into.data_ = target;
  into.size_ = 8;
  in & into;
  // Eight of the twelve stored bytes fit. The other four are skipped, which puts the marker at 16,
  // where the next count starts.
  EXPECT_EQ(Bytes(target, target + 8), Bytes(twelve.begin(), twelve.begin() + 8));
  EXPECT_EQ(in.marker(), 16u);
  EXPECT_EQ(asserts.count("storedSize == in.size_"), 1u);

  // The fill byte occurs in neither block, so bytes that the shorter block leaves alone can be
  // told apart.
  std::memset(target, 0xEE, 8);
  in & into;
  EXPECT_EQ(Bytes(target, target + 8), (Bytes{21, 22, 23, 24, 0xEE, 0xEE, 0xEE, 0xEE}))
      << "a longer destination keeps its other bytes";
  EXPECT_EQ(in.marker(), 24u);
  int after = 0;
  in & after;
  EXPECT_EQ(after, 99) << "the values after a mismatch are read from the right place";
}

TEST(BinaryArchive, EmptyBlobsQueuesAndNullBlocks) {
  const unsigned char zero[] = {0, 0, 0, 0};
  BinaryInArchive in(zero, 4);
  vlt::Blob blob("old", 3);
  AssertRecorder asserts;
  in & blob;
  EXPECT_EQ(blob.size(), 0u);
  EXPECT_EQ(blob.data(), nullptr);
  EXPECT_EQ(asserts.count(), 0u) << "an empty block is no fault";

  // Both ids start non-null, so the nulls checked below must come from the reads. An empty queue
  // gives a null id and one report rather than an exception.
  AcDbSoftPointerId soft = fakeId(5);
  AcDbHardPointerId hard = fakeId(6);
  in & soft & hard;
  EXPECT_TRUE(soft.isNull());
  EXPECT_TRUE(hard.isNull());
  EXPECT_EQ(asserts.count("!softPointers_.empty()"), 1u);
  EXPECT_EQ(asserts.count("!hardPointers_.empty()"), 1u);

  // A block of no bytes with a size: reported, and zeros keep the count true.
  BinaryOutArchive out;
  VoidPtrData none;
  none.size_ = 3;
  out & none & 7;
  EXPECT_EQ(asserts.count("from"), 1u);
  // The count of 3, three zero bytes and then the int 7, 11 bytes in all. A reader that skips by
  // the count still lands on the 7.
  EXPECT_EQ(written(out), (Bytes{3, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0}));
}

}  // namespace
