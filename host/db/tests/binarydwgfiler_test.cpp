// The host's binary DWG filer: round trips of every value kind, bounds on
// malformed data, references.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "acad/resbuf.h"
#include "core/acstring.h"
#include "db/binarydwgfiler.h"
#include "filers/compactvalues.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/scale.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"

using vlt::host::BinaryDwgFiler;
using vlt::host::DwgReference;
using vlt::host::ReferenceKind;

namespace {

// The parameter is the encoding. Each test body hands it to both its writing and its reading
// filer, so one body covers both layouts.
class BinaryDwgFilerEncodings : public ::testing::TestWithParam<vlt::host::FilerEncoding> {};

// The values go out and come back in one order, because the bytes carry no tag saying which kind
// comes next. A reader that takes one byte too many or too few shifts every value after it, and
// the atEnd check after the last read catches a shift that the values alone would hide.
TEST_P(BinaryDwgFilerEncodings, EveryValueKindRoundTrips) {
  BinaryDwgFiler out;
  out.setEncoding(GetParam());
  const char bytes[5] = {1, 2, 3, 4, 5};
  char chunkData[3] = {'a', 'b', 'c'};
  ads_binary chunk{3, chunkData};
  out.writeBool(true);
  out.writeBoolean(Adesk::kTrue);
  out.writeInt8(-8);
  out.writeInt16(-16000);
  out.writeInt32(-2000000000);
  out.writeInt64(-(Adesk::Int64(1) << 40));
  out.writeUInt8(250);
  out.writeUInt16(65000);
  out.writeUInt32(4000000000u);
  out.writeUInt64(std::numeric_limits<Adesk::UInt64>::max());
  out.writeDouble(0.1);
  out.writePoint2d(AcGePoint2d(1.5, -2.5));
  out.writePoint3d(AcGePoint3d(1, 2, 3));
  out.writeVector2d(AcGeVector2d(0, 1));
  out.writeVector3d(AcGeVector3d(0, 0, -1));
  out.writeScale3d(AcGeScale3d(2, 3, 4));
  // U+1F600 lies above U+FFFF and so takes two UTF-16 units, a surrogate pair. The umlauts take
  // one unit each, and fit in one byte in the compact encoding.
  out.writeString(L"Stahlbeton \u00e4\u00f6\u00fc \U0001F600");
  out.writeString(AcString(L"second"));
  // A null text and an empty one are different values: the first must come back as a null pointer,
  // the second as an empty string. They are filed side by side so that mixing them up shows.
  out.writeString(static_cast<const ACHAR*>(nullptr));
  out.writeString(L"");
  out.writeBytes(bytes, sizeof bytes);
  out.writeBChunk(chunk);
  out.writeAcDbHandle(AcDbHandle(0x1234567890ull));
  // An address means something only while the process that wrote it runs. Here it is compared as a
  // pointer value, never followed.
  out.writeAddress(&out);
  EXPECT_EQ(out.filerStatus(), Acad::eOk);

  // The reader needs both halves of what was written: the bytes, and the list of references that
  // filed ids point into by index.
  BinaryDwgFiler in(out.data(), out.references());
  // The encoding must be set before the first read and must match the writer's, since the data
  // does not say which one made it.
  in.setEncoding(GetParam());
  bool b = false;
  Adesk::Boolean boolean = Adesk::kFalse;
  Adesk::Int8 i8 = 0;
  Adesk::Int16 i16 = 0;
  Adesk::Int32 i32 = 0;
  Adesk::Int64 i64 = 0;
  Adesk::UInt8 u8 = 0;
  Adesk::UInt16 u16 = 0;
  Adesk::UInt32 u32 = 0;
  Adesk::UInt64 u64 = 0;
  double d = 0;
  AcGePoint2d p2;
  AcGePoint3d p3;
  AcGeVector2d v2;
  AcGeVector3d v3;
  AcGeScale3d s3;
  ACHAR* text = nullptr;
  AcString second;
  // Starts as a pointer that is neither null nor usable, so the null found at the end can only
  // have come from readString. The empty string below starts as "x" for the same reason.
  ACHAR* nullText = reinterpret_cast<ACHAR*>(1);
  AcString empty(L"x");
  char readBytes[5] = {};
  ads_binary readChunk{0, nullptr};
  AcDbHandle handle;
  void* address = nullptr;
  EXPECT_EQ(in.readBool(&b), Acad::eOk);
  EXPECT_EQ(in.readBoolean(&boolean), Acad::eOk);
  EXPECT_EQ(in.readInt8(&i8), Acad::eOk);
  EXPECT_EQ(in.readInt16(&i16), Acad::eOk);
  EXPECT_EQ(in.readInt32(&i32), Acad::eOk);
  EXPECT_EQ(in.readInt64(&i64), Acad::eOk);
  EXPECT_EQ(in.readUInt8(&u8), Acad::eOk);
  EXPECT_EQ(in.readUInt16(&u16), Acad::eOk);
  EXPECT_EQ(in.readUInt32(&u32), Acad::eOk);
  EXPECT_EQ(in.readUInt64(&u64), Acad::eOk);
  EXPECT_EQ(in.readDouble(&d), Acad::eOk);
  EXPECT_EQ(in.readPoint2d(&p2), Acad::eOk);
  EXPECT_EQ(in.readPoint3d(&p3), Acad::eOk);
  EXPECT_EQ(in.readVector2d(&v2), Acad::eOk);
  EXPECT_EQ(in.readVector3d(&v3), Acad::eOk);
  EXPECT_EQ(in.readScale3d(&s3), Acad::eOk);
  EXPECT_EQ(in.readString(&text), Acad::eOk);
  EXPECT_EQ(in.readString(second), Acad::eOk);
  EXPECT_EQ(in.readString(&nullText), Acad::eOk);
  EXPECT_EQ(in.readString(empty), Acad::eOk);
  EXPECT_EQ(in.readBytes(readBytes, sizeof readBytes), Acad::eOk);
  EXPECT_EQ(in.readBChunk(&readChunk), Acad::eOk);
  EXPECT_EQ(in.readAcDbHandle(&handle), Acad::eOk);
  EXPECT_EQ(in.readAddress(&address), Acad::eOk);
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(in.filerStatus(), Acad::eOk);

  EXPECT_TRUE(b);
  EXPECT_TRUE(boolean);
  EXPECT_EQ(i8, -8);
  EXPECT_EQ(i16, -16000);
  EXPECT_EQ(i32, -2000000000);
  EXPECT_EQ(i64, -(Adesk::Int64(1) << 40));
  EXPECT_EQ(u8, 250);
  EXPECT_EQ(u16, 65000);
  EXPECT_EQ(u32, 4000000000u);
  EXPECT_EQ(u64, std::numeric_limits<Adesk::UInt64>::max());
  EXPECT_EQ(d, 0.1);
  EXPECT_EQ(p2.x, 1.5);
  EXPECT_EQ(p2.y, -2.5);
  EXPECT_EQ(p3.z, 3.0);
  EXPECT_EQ(v2.y, 1.0);
  EXPECT_EQ(v3.z, -1.0);
  EXPECT_EQ(s3.sz, 4.0);
  // An assertion rather than an expectation: without a text the test ends here, before the buffer
  // is compared and freed.
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, L"Stahlbeton \u00e4\u00f6\u00fc \U0001F600");
  // readString through an ACHAR** allocates the text, and the caller owns it and frees it with
  // acutDelBuffer. The chunk's buffer further down is the caller's too, but goes back through
  // acdbFree.
  acutDelBuffer(text);
  EXPECT_STREQ(second.kwszPtr(), L"second");
  EXPECT_EQ(nullText, nullptr);
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_EQ(std::memcmp(readBytes, bytes, 5), 0);
  ASSERT_EQ(readChunk.clen, 3);
  EXPECT_EQ(std::memcmp(readChunk.buf, "abc", 3), 0);
  acdbFree(readChunk.buf);
  EXPECT_EQ(handle, AcDbHandle(0x1234567890ull));
  EXPECT_EQ(address, &out);
}

INSTANTIATE_TEST_SUITE_P(Both, BinaryDwgFilerEncodings,
                         ::testing::Values(vlt::host::FilerEncoding::kFixed, vlt::host::FilerEncoding::kCompact));

// No encoding is set, so this pins the layout a new filer starts with. 0x01020304 is filed as 4,
// 3, 2, 1; the text follows as a four-byte count of 2, then its units, 'A' as 0x41 0x00 and U+00E9
// as 0xE9 0x00.
TEST(BinaryDwgFiler, ValuesAreLittleEndianAndTextsUtf16WithLength) {
  BinaryDwgFiler out;
  out.writeInt32(0x01020304);
  out.writeString(L"A\u00e9");
  const std::vector<std::uint8_t> expected = {4, 3, 2, 1, 2, 0, 0, 0, 'A', 0, 0xE9, 0};
  EXPECT_EQ(out.data(), expected);
}

// In the fixed encoding, reading one kind where the other was written would move the position by
// three bytes and spoil everything after it.
TEST(BinaryDwgFiler, TheBooleanKeepsItsWordAndIsNotTheBool) {
  BinaryDwgFiler out;
  out.writeBoolean(Adesk::kTrue);
  out.writeBool(true);
  EXPECT_EQ(out.data().size(), 5u);  // four bytes, then one
}

// A read past the end gives the zero value, fails, sets the status, which
// stays, and never reads outside the buffer.
TEST(BinaryDwgFiler, ReadsPastTheEndFailWithDefinedValues) {
  // Two bytes are filed and four are asked for, so the very first read runs out.
  BinaryDwgFiler out;
  out.writeInt16(7);
  BinaryDwgFiler in(out.data(), {});
  Adesk::Int32 i32 = 99;
  EXPECT_EQ(in.readInt32(&i32), Acad::eInvalidInput);
  EXPECT_EQ(i32, 0);
  EXPECT_EQ(in.filerStatus(), Acad::eInvalidInput);
  double d = 5;
  AcGePoint3d p(1, 2, 3);
  // These reads come after the failure and must fail as well, still leaving zeros rather than the
  // 5 and the 1, 2, 3 set beforehand.
  EXPECT_NE(in.readDouble(&d), Acad::eOk);
  EXPECT_NE(in.readPoint3d(&p), Acad::eOk);
  EXPECT_EQ(d, 0.0);
  EXPECT_EQ(p.x, 0.0);
  EXPECT_EQ(in.filerStatus(), Acad::eInvalidInput);
  // The status goes back to eOk only on request; no later read clears it.
  in.resetFilerStatus();
  EXPECT_EQ(in.filerStatus(), Acad::eOk);
}

// `what` picks the reader as well as naming the row: "chunk" goes to readBChunk, "acstring" to the
// AcString overload, and anything else to the overload that allocates an ACHAR buffer. `data` is
// in the fixed encoding.
struct LengthCase {
  const char* what;
  std::vector<std::uint8_t> data;
};

class BinaryDwgFilerLengths : public ::testing::TestWithParam<LengthCase> {};

// Lengths larger than the data left fail without allocating them.
TEST_P(BinaryDwgFilerLengths, LengthsBeyondTheDataFail) {
  BinaryDwgFiler in(GetParam().data, {});
  // Stands for a stale pointer: it must be replaced by null, because a caller that frees what it
  // got back would otherwise free this. The same holds for the chunk's buffer below.
  ACHAR* text = reinterpret_cast<ACHAR*>(1);
  AcString s(L"old");
  ads_binary chunk{5, reinterpret_cast<char*>(1)};
  if (std::string(GetParam().what) == "chunk") {
    EXPECT_EQ(in.readBChunk(&chunk), Acad::eInvalidInput);
    EXPECT_EQ(chunk.clen, 0);
    EXPECT_EQ(chunk.buf, nullptr);
  } else if (std::string(GetParam().what) == "acstring") {
    EXPECT_EQ(in.readString(s), Acad::eInvalidInput);
    EXPECT_TRUE(s.isEmpty());
  } else {
    EXPECT_EQ(in.readString(&text), Acad::eInvalidInput);
    EXPECT_EQ(text, nullptr);
  }
  EXPECT_EQ(in.filerStatus(), Acad::eInvalidInput);
  // A failure moves the position to the end, so nothing after a bad length is read as if it were a
  // value.
  EXPECT_TRUE(in.atEnd());
}

// The first length is 0x7FFFFFFE units, whose size in bytes, 4294967292, no longer fits a signed
// 32-bit number. The next claims three units (six bytes) with four there, and the third is cut
// short within the length itself. Among the chunks, four 0xFF bytes are -1 when taken as signed,
// and 0x8000 is 32768, one more than a signed 16-bit length can hold.
INSTANTIATE_TEST_SUITE_P(
    Malformed, BinaryDwgFilerLengths,
    ::testing::Values(LengthCase{"text", {0xFE, 0xFF, 0xFF, 0x7F, 'a', 0}},
                      LengthCase{"text", {3, 0, 0, 0, 'a', 0, 'b', 0}},
                      LengthCase{"text", {1, 0}},
                      LengthCase{"acstring", {2, 0, 0, 0, 'a', 0}},
                      LengthCase{"chunk", {0xFF, 0xFF, 0xFF, 0xFF, 1, 2}},
                      LengthCase{"chunk", {0x00, 0x80, 0x00, 0x00}},
                      LengthCase{"chunk", {4, 0, 0, 0, 1, 2, 3}}));

// It is all or nothing: three bytes are there and eight are asked for, yet even the first three
// places of the buffer come back zero. The 0x55 fill shows that every place was written.
TEST(BinaryDwgFiler, BytesBeyondTheDataFailAndZeroTheBuffer) {
  BinaryDwgFiler in(std::vector<std::uint8_t>{1, 2, 3}, {});
  char buffer[8];
  std::memset(buffer, 0x55, sizeof buffer);
  EXPECT_EQ(in.readBytes(buffer, sizeof buffer), Acad::eInvalidInput);
  for (char c : buffer) EXPECT_EQ(c, 0);
}

// The second argument of seek is the origin: 0 counts from the start, 1 from the current position,
// 2 from the end.
TEST(BinaryDwgFiler, SeekAndTellMoveWithinTheData) {
  BinaryDwgFiler f;
  f.writeInt32(1);
  f.writeInt32(2);
  EXPECT_EQ(f.tell(), 8);
  EXPECT_EQ(f.seek(4, 0), Acad::eOk);
  Adesk::Int32 v = 0;
  f.readInt32(&v);
  EXPECT_EQ(v, 2);
  // The read above ended at 8, so eight back is the start. The write that follows replaces the
  // first four bytes and leaves the position at 4, with the size still 8.
  EXPECT_EQ(f.seek(-8, 1), Acad::eOk);
  f.writeInt32(10);  // overwrites in place
  f.seek(0, 0);
  f.readInt32(&v);
  EXPECT_EQ(v, 10);
  EXPECT_EQ(f.seek(-4, 2), Acad::eOk);
  EXPECT_EQ(f.tell(), 4);
  // One past the end would be 9 of 8 bytes, nine back from 4 would be -5, and 7 is no origin. A
  // refused seek leaves the position where it was, at 4.
  EXPECT_EQ(f.seek(1, 2), Acad::eInvalidInput);
  EXPECT_EQ(f.seek(-9, 1), Acad::eInvalidInput);
  EXPECT_EQ(f.seek(0, 7), Acad::eInvalidInput);
  EXPECT_EQ(f.tell(), 4);
}

// The kind is given at construction and the version set afterwards; both are handed back as given.
TEST(BinaryDwgFiler, KindAndVersionAreTheFilersOwn) {
  BinaryDwgFiler f(AcDb::kUndoFiler);
  EXPECT_EQ(f.filerType(), AcDb::kUndoFiler);
  f.setDwgVersion(AcDb::kDHL_1015, AcDb::kMRelease0);
  AcDb::AcDbDwgVersion ver{};
  AcDb::MaintenanceReleaseVersion maint{};
  f.dwgVersion(ver, maint);
  EXPECT_EQ(ver, AcDb::kDHL_1015);
  EXPECT_EQ(maint, AcDb::kMRelease0);
  EXPECT_TRUE(f.isKindOf(AcDbDwgFiler::desc()));
}

// Bytes read in place: only the borrowed slice is read (the bytes around it
// never), texts of every plane come back, and a write copies the slice into
// the filer's own buffer, leaving the borrowed bytes as they were.
TEST(BinaryDwgFiler, BorrowedBytesAreReadInPlaceAndCopiedOnWrite) {
  BinaryDwgFiler out;
  out.writeInt32(41);
  out.writeString(AcString(L"Stra\u00DFe \U0001F600 \u20AC"));
  out.writeString(AcString(L""));
  std::vector<std::uint8_t> around(4, 0xEE);
  around.insert(around.end(), out.data().begin(), out.data().end());
  // Taken before the tail goes on, so the later comparison runs over the four leading bytes and
  // the slice, the places a write at the filer's start could reach.
  const std::vector<std::uint8_t> padded = around;
  around.insert(around.end(), 8, 0x01);
  // Made only after the last insert, as growing the vector may move its storage and leave the span
  // dangling. The filers below hold this memory without owning it, so `around` must outlive them
  // and keep its size.
  const std::span<const std::uint8_t> slice(around.data() + 4, out.data().size());

  BinaryDwgFiler in(slice, {});
  // The same address, not merely equal bytes, proves that nothing was copied.
  EXPECT_EQ(in.bytes().data(), slice.data());
  Adesk::Int32 number = 0;
  AcString text, empty(L"old");
  EXPECT_EQ(in.readInt32(&number), Acad::eOk);
  EXPECT_EQ(in.readString(text), Acad::eOk);
  EXPECT_EQ(in.readString(empty), Acad::eOk);
  EXPECT_EQ(number, 41);
  EXPECT_EQ(text.wstring(), L"Stra\u00DFe \U0001F600 \u20AC");
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(in.bytesLeft(), 0u);
  // The bytes after the slice are not the filer's.
  EXPECT_EQ(in.readInt32(&number), Acad::eInvalidInput);
  // A read that ran on into the bytes after the slice would give 0x01010101 here.
  EXPECT_EQ(number, 0);

  BinaryDwgFiler edited(slice, {});
  EXPECT_EQ(edited.seek(0, 0), Acad::eOk);
  EXPECT_EQ(edited.writeInt32(7), Acad::eOk);
  EXPECT_TRUE(std::equal(padded.begin(), padded.end(), around.begin()));
  EXPECT_NE(edited.bytes().data(), slice.data());
  EXPECT_EQ(edited.data().size(), slice.size());
  EXPECT_EQ(edited.data()[0], 7);
  // Only the first four bytes were overwritten; the rest of the filer's own buffer must be what
  // the slice holds.
  EXPECT_TRUE(std::equal(slice.begin() + 4, slice.end(), edited.data().begin() + 4));

  // data() of a filer reading in place is its own copy of the bytes.
  BinaryDwgFiler copied(slice, {});
  EXPECT_TRUE(std::equal(slice.begin(), slice.end(), copied.data().begin(), copied.data().end()));
  // Turns a filer that already has its own copy to borrowed bytes again. The first four hold just
  // the number 41, so one read ends the data.
  copied.borrow(slice.first(4), {});
  EXPECT_EQ(copied.readInt32(&number), Acad::eOk);
  EXPECT_EQ(number, 41);
  EXPECT_TRUE(copied.atEnd());
}

// Ids are filed as indexes into the list of references. Index 5 into an empty list must give a
// null id and an error, not a lookup outside the list.
TEST(BinaryDwgFiler, AReferenceIndexOutsideTheListFails) {
  BinaryDwgFiler in(std::vector<std::uint8_t>{5, 0, 0, 0}, {});
  AcDbHardPointerId id;
  EXPECT_EQ(in.readHardPointerId(&id), Acad::eInvalidInput);
  EXPECT_TRUE(id.isNull());
}

// The compact encoding: every real comes back bit for bit, alone and as a
// coordinate, whichever of its forms it takes.
TEST(BinaryDwgFilerCompact, RealsComeBackBitForBit) {
  // The values sit on the borders between the forms. The decimal form keeps a zigzagged whole
  // number above three bits for the power of ten, 57 bits in all, which leaves 54 for the number.
  // 2^53 zigzags to 2^54 and is one bit too long for that, but is exact as a float; 2^53 + 2 is
  // not, and needs all eight bytes. 0.1f widened to a double is a float value and differs from
  // 0.1.
  const double values[] = {0.0, -0.0, 1.0, -1.0, 0.5, 0.4, -0.3, 1.5, 2.5, 9990.0, -20.0, 0.1, 1e-7, 1.2345678,
                           123456789.125, 0.1f, 3.0000001f, 9007199254740992.0, 9007199254740994.0, 1e300, -1e-300,
                           std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(), 3.141592653589793, 0.2617993877991494,
                           1.0 / 3.0, 4503599627370495.5, 0.30000000000000004, 12345.6789, -0.000123};
  // Compared as bits because == would accept 0.0 for -0.0 and would reject a NaN that came back
  // unchanged.
  auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  for (double x : values) {
    BinaryDwgFiler out;
    out.setEncoding(vlt::host::FilerEncoding::kCompact);
    out.writeDouble(x);
    // The coordinates of a point share one byte of forms, two bits for each, so x is tried in
    // different places and beside zeros and decimals.
    out.writePoint2d(AcGePoint2d(x, 0.0));
    out.writePoint3d(AcGePoint3d(1.0, x, x));
    out.writeVector3d(AcGeVector3d(x, 0.25, 0.0));
    BinaryDwgFiler in(out.data(), {});
    in.setEncoding(vlt::host::FilerEncoding::kCompact);
    double d = 7;
    AcGePoint2d p2;
    AcGePoint3d p3;
    AcGeVector3d v3;
    EXPECT_EQ(in.readDouble(&d), Acad::eOk);
    EXPECT_EQ(in.readPoint2d(&p2), Acad::eOk);
    EXPECT_EQ(in.readPoint3d(&p3), Acad::eOk);
    EXPECT_EQ(in.readVector3d(&v3), Acad::eOk);
    EXPECT_TRUE(in.atEnd()) << x;
    EXPECT_EQ(bits(d), bits(x)) << x;
    EXPECT_EQ(bits(p2.x), bits(x)) << x;
    EXPECT_EQ(bits(p2.y), bits(0.0)) << x;
    EXPECT_EQ(bits(p3.y), bits(x)) << x;
    EXPECT_EQ(bits(p3.z), bits(x)) << x;
    EXPECT_EQ(bits(v3.x), bits(x)) << x;
    EXPECT_EQ(v3.y, 0.25) << x;
  }
}

// Integers keep their values at the edges of their types, and signed and
// unsigned values of one width read each other as in the fixed encoding.
TEST(BinaryDwgFilerCompact, IntegersKeepTheirEdgesAndSignedAndUnsignedReadEachOther) {
  BinaryDwgFiler out;
  out.setEncoding(vlt::host::FilerEncoding::kCompact);
  out.writeInt16(std::numeric_limits<Adesk::Int16>::min());
  out.writeInt16(std::numeric_limits<Adesk::Int16>::max());
  out.writeInt32(std::numeric_limits<Adesk::Int32>::min());
  out.writeInt64(std::numeric_limits<Adesk::Int64>::min());
  out.writeInt64(std::numeric_limits<Adesk::Int64>::max());
  out.writeUInt64(std::numeric_limits<Adesk::UInt64>::max());
  // From here on the values are read back as the other signedness of the same width. The reader
  // cannot tell which one was written, so both must file equal bit patterns alike: -1 reads as
  // 0xFFFFFFFF, and 65535 as -1 in 16 bits.
  out.writeInt32(-1);
  out.writeUInt16(65535);
  out.writeUInt32(0xC0000100u);
  out.writeBoolean(Adesk::kTrue);
  BinaryDwgFiler in(out.data(), {});
  in.setEncoding(vlt::host::FilerEncoding::kCompact);
  Adesk::Int16 a = 0, b = 0, m16 = 0;
  Adesk::Int32 c = 0, colour = 0;
  Adesk::Int64 d = 0, e = 0;
  Adesk::UInt64 f = 0;
  Adesk::UInt32 all = 0, word = 0;
  // The results are not checked one by one: a failed read sets the status, which stays, so the
  // single check after the last read covers them all.
  in.readInt16(&a);
  in.readInt16(&b);
  in.readInt32(&c);
  in.readInt64(&d);
  in.readInt64(&e);
  in.readUInt64(&f);
  in.readUInt32(&all);
  in.readInt16(&m16);
  in.readInt32(&colour);
  // The boolean is read back as a 32-bit number and gives 1.
  in.readUInt32(&word);
  EXPECT_EQ(in.filerStatus(), Acad::eOk);
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(a, std::numeric_limits<Adesk::Int16>::min());
  EXPECT_EQ(b, std::numeric_limits<Adesk::Int16>::max());
  EXPECT_EQ(c, std::numeric_limits<Adesk::Int32>::min());
  EXPECT_EQ(d, std::numeric_limits<Adesk::Int64>::min());
  EXPECT_EQ(e, std::numeric_limits<Adesk::Int64>::max());
  EXPECT_EQ(f, std::numeric_limits<Adesk::UInt64>::max());
  EXPECT_EQ(all, 0xFFFFFFFFu);
  EXPECT_EQ(m16, -1);
  EXPECT_EQ(static_cast<Adesk::UInt32>(colour), 0xC0000100u);
  EXPECT_EQ(word, 1u);
}

// What the encoding is for: the values records are full of take a byte or
// two, a plane point no room for its zero height.
TEST(BinaryDwgFilerCompact, CommonValuesTakeFewBytes) {
  using Write = void (*)(BinaryDwgFiler&);
  // The sizes follow from the forms. 1.0 is the byte of forms and the word 2 << 3 = 16, one byte;
  // 0.4 is 4 over ten, word (8 << 3) | 1 = 65, also one. In the plane point 4120 gives 8240 << 3 =
  // 65920, three bytes at seven bits each, 30 gives 480, two bytes, and the zero height nothing.
  // -2.5 is -25 over ten, word 393, two bytes. A text whose characters all fit in a byte takes one
  // byte each after its header; the euro sign needs a UTF-16 unit.
  const std::pair<Write, std::size_t> cases[] = {
      {[](BinaryDwgFiler& f) { f.writeDouble(0.0); }, 1},
      {[](BinaryDwgFiler& f) { f.writeDouble(1.0); }, 2},
      {[](BinaryDwgFiler& f) { f.writeDouble(0.4); }, 2},
      {[](BinaryDwgFiler& f) { f.writeDouble(3.141592653589793); }, 9},
      {[](BinaryDwgFiler& f) { f.writePoint3d(AcGePoint3d(4120, 30, 0)); }, 1 + 3 + 2},
      {[](BinaryDwgFiler& f) { f.writeVector3d(AcGeVector3d(0, 0, 1)); }, 2},
      {[](BinaryDwgFiler& f) { f.writePoint2d(AcGePoint2d(0.5, -2.5)); }, 1 + 1 + 2},
      {[](BinaryDwgFiler& f) { f.writeInt32(0); }, 1},
      {[](BinaryDwgFiler& f) { f.writeInt16(-1); }, 1},
      {[](BinaryDwgFiler& f) { f.writeUInt32(300); }, 2},
      {[](BinaryDwgFiler& f) { f.writeBoolean(Adesk::kTrue); }, 1},
      {[](BinaryDwgFiler& f) { f.writeString(L"W4"); }, 3},
      {[](BinaryDwgFiler& f) { f.writeString(L"\u00e4"); }, 2},
      {[](BinaryDwgFiler& f) { f.writeString(L"\u20ac"); }, 3},
      {[](BinaryDwgFiler& f) { f.writeString(static_cast<const ACHAR*>(nullptr)); }, 1},
      {[](BinaryDwgFiler& f) { f.writeHardPointerId(AcDbHardPointerId()); }, 1},
  };
  // The cases hold bare functions that cannot be printed, so the row number is what identifies a
  // failure.
  int row = 0;
  for (const auto& [write, size] : cases) {
    BinaryDwgFiler f;
    f.setEncoding(vlt::host::FilerEncoding::kCompact);
    write(f);
    EXPECT_EQ(f.data().size(), size) << "row " << row;
    ++row;
  }
}

// Malformed compact values fail with the zero value, end the data and set
// the status: numbers cut short, longer or larger than their type, forms
// beyond a value's, texts and references beyond the data or the list.
TEST(BinaryDwgFilerCompact, MalformedValuesFail) {
  using Read = Acad::ErrorStatus (*)(BinaryDwgFiler&);
  // Rows that also check the zero value return eOk when it is missing, so the one comparison in
  // the loop catches both faults. 0x80 announces a further byte that never comes. Three bytes of
  // ones make 21 bits, too many for an Int16, and six bytes are one more than 32 bits can need. In
  // a ten-byte number the last byte starts at bit 63, so 0x02 there is bit 64. 0x04 sets bits
  // above a lone real's form and 0x40 above a point's three, while 0x3F promises 24 bytes of
  // doubles.
  const std::pair<std::vector<std::uint8_t>, Read> cases[] = {
      {{0x80}, [](BinaryDwgFiler& f) { Adesk::Int32 v = 9; auto es = f.readInt32(&v); return v == 0 ? es : Acad::eOk; }},
      {{0xFF, 0xFF, 0x7F}, [](BinaryDwgFiler& f) { Adesk::Int16 v = 9; auto es = f.readInt16(&v); return v == 0 ? es : Acad::eOk; }},
      {{0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, [](BinaryDwgFiler& f) { Adesk::UInt32 v = 9; return f.readUInt32(&v); }},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02}, [](BinaryDwgFiler& f) { Adesk::Int64 v = 9; return f.readInt64(&v); }},
      {{}, [](BinaryDwgFiler& f) { double v = 9; auto es = f.readDouble(&v); return v == 0 ? es : Acad::eOk; }},
      {{0x04}, [](BinaryDwgFiler& f) { double v = 9; return f.readDouble(&v); }},
      {{0x02, 1, 2}, [](BinaryDwgFiler& f) { double v = 9; return f.readDouble(&v); }},
      {{0x03, 1, 2, 3, 4, 5, 6, 7}, [](BinaryDwgFiler& f) { double v = 9; return f.readDouble(&v); }},
      {{0x01, 0x80}, [](BinaryDwgFiler& f) { double v = 9; return f.readDouble(&v); }},
      {{0x40, 0x10}, [](BinaryDwgFiler& f) { AcGePoint3d p(1, 2, 3); auto es = f.readPoint3d(&p); return p.x == 0 ? es : Acad::eOk; }},
      {{0x3F, 0x10}, [](BinaryDwgFiler& f) { AcGePoint3d p(1, 2, 3); auto es = f.readPoint3d(&p); return p.x == 0 && p.y == 0 ? es : Acad::eOk; }},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'}, [](BinaryDwgFiler& f) { AcString s(L"old"); auto es = f.readString(s); return s.isEmpty() ? es : Acad::eOk; }},
      {{0x07, 'a', 'b'}, [](BinaryDwgFiler& f) { ACHAR* t = reinterpret_cast<ACHAR*>(1); auto es = f.readString(&t); return t == nullptr ? es : Acad::eOk; }},
      {{0x06, 'a', 0, 'b'}, [](BinaryDwgFiler& f) { AcString s; return f.readString(s); }},
      {{0x05}, [](BinaryDwgFiler& f) { AcDbHardPointerId id; return f.readHardPointerId(&id); }},
      {{0x80, 0x80, 0x80, 0x80, 0x20}, [](BinaryDwgFiler& f) { AcDbSoftPointerId id; return f.readSoftPointerId(&id); }},
      {{0x08, 1, 2}, [](BinaryDwgFiler& f) { ads_binary c{5, nullptr}; auto es = f.readBChunk(&c); return c.clen == 0 ? es : Acad::eOk; }},
  };
  int row = 0;
  for (const auto& [bytes, read] : cases) {
    BinaryDwgFiler in(bytes, {});
    in.setEncoding(vlt::host::FilerEncoding::kCompact);
    EXPECT_EQ(read(in), Acad::eInvalidInput) << "row " << row;
    EXPECT_EQ(in.filerStatus(), Acad::eInvalidInput) << "row " << row;
    EXPECT_TRUE(in.atEnd()) << "row " << row;
    ++row;
  }
}

// Compact texts read into strings that hold text already: null, empty,
// narrow and wide texts, and the position after each.
TEST(BinaryDwgFilerCompact, TextsReplaceWhatTheStringHeld) {
  // Each row's bytes end in 0x7E, which is not part of the text: reading it next proves that the
  // reader stopped exactly behind the text.
  struct Case {
    std::vector<std::uint8_t> bytes;
    bool isNull;
    std::wstring text;
  };
  // An odd first byte announces a text of single bytes, with their count in the bits above: 0x03
  // is one, 0x09 is four, and 0x01 an empty text. 0x00 is the null text. 0x04 announces one UTF-16
  // unit, filed as 0x00 0x01 and read as U+0100.
  const Case cases[] = {
      {{0x00, 0x7E}, true, L""},
      {{0x01, 0x7E}, false, L""},
      {{0x03, 'a', 0x7E}, false, L"a"},
      {{0x09, 'a', 'b', 'c', 0xE4, 0x7E}, false, L"abc\u00e4"},
      {{0x04, 0x00, 0x01, 0x7E}, false, L"\u0100"},
  };
  int row = 0;
  for (const Case& c : cases) {
    BinaryDwgFiler in(c.bytes, {});
    in.setEncoding(vlt::host::FilerEncoding::kCompact);
    std::wstring text = L"held before";
    // Starts as the opposite of the expected answer, so readWide has to set it in every row.
    bool isNull = !c.isNull;
    EXPECT_EQ(in.readWide(text, isNull), Acad::eOk) << "row " << row;
    EXPECT_EQ(isNull, c.isNull) << "row " << row;
    EXPECT_EQ(text, c.text) << "row " << row;
    // Back to the start, so that the same bytes are read a second time through the AcString
    // overload. That string has no null state to check: the null text reads as an empty one.
    in.rewind();
    AcString held(L"held before");
    EXPECT_EQ(in.readString(held), Acad::eOk) << "row " << row;
    EXPECT_EQ(held.wstring(), c.text) << "row " << row;
    // The byte after the text comes next.
    Adesk::UInt8 next = 0;
    EXPECT_EQ(in.readUInt8(&next), Acad::eOk) << "row " << row;
    EXPECT_EQ(next, 0x7E) << "row " << row;
    EXPECT_TRUE(in.atEnd()) << "row " << row;
    ++row;
  }
}

// A text held as its bytes reads as those bytes, each the character
// readString gives; any other form (null, UTF-16 units, cut short, the fixed
// encoding) is left where it stands for readString, the status untouched.
TEST(BinaryDwgFilerCompact, ByteTextsReadAsTheCharactersReadStringGives) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    bool asBytes;
  };
  // The last two rows are cut short: 0x0B announces five bytes with two there, and 0x80 is a
  // header whose next byte is missing. Both must be declined without an error, as it is for
  // readString to report them.
  const Case cases[] = {
      {{0x01, 0x7E}, true},
      {{0x03, 'a', 0x7E}, true},
      {{0x09, 'a', 'b', 'c', 0xE4, 0x7E}, true},
      {{0x00, 0x7E}, false},
      {{0x04, 0x00, 0x01, 0x7E}, false},
      {{0x0B, 'a', 'b'}, false},
      {{0x80}, false},
  };
  int row = 0;
  for (const Case& c : cases) {
    // A second filer over the same bytes gives the characters and the end position that
    // readByteText is measured against.
    BinaryDwgFiler asText(c.bytes, {});
    asText.setEncoding(vlt::host::FilerEncoding::kCompact);
    AcString wide;
    const Acad::ErrorStatus es = asText.readString(wide);
    const std::size_t after = static_cast<std::size_t>(asText.tell());
    BinaryDwgFiler in(c.bytes, {});
    in.setEncoding(vlt::host::FilerEncoding::kCompact);
    std::string text = "held before";
    EXPECT_EQ(in.readByteText(text), c.asBytes) << "row " << row;
    // Holds for the declined rows too. Since the status stays once set, an error here would spoil
    // the readString that is meant to follow.
    EXPECT_EQ(in.filerStatus(), Acad::eOk) << "row " << row;
    if (c.asBytes) {
      EXPECT_EQ(es, Acad::eOk) << "row " << row;
      std::wstring widened;
      // Goes through unsigned char because plain char may be signed: 0xE4 would then be negative
      // and widen to another character instead of U+00E4.
      for (const char c : text) widened.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
      EXPECT_EQ(widened, std::wstring(wide.wstring())) << "row " << row;
      EXPECT_EQ(static_cast<std::size_t>(in.tell()), after) << "row " << row;
    } else {
      EXPECT_EQ(text, "held before") << "row " << row;
      EXPECT_EQ(in.tell(), 0) << "row " << row;
    }
    ++row;
  }
  BinaryDwgFiler fixed;
  ASSERT_EQ(fixed.writeString(AcString(L"abc")), Acad::eOk);
  // The write left the position at the end; rewinding puts the text in front of the reader, so the
  // refusal comes from the encoding and not from a lack of data.
  fixed.rewind();
  std::string text;
  EXPECT_FALSE(fixed.readByteText(text));
  EXPECT_EQ(fixed.tell(), 0);
}

// Counts are held against the data left by what an item takes at least:
// its fixed size, or a byte in the compact encoding.
TEST(BinaryDwgFilerCompact, CountsAreBoundByTheSmallestItem) {
  // Sixteen bytes hold two items of eight, not three. In the compact encoding the item's fixed
  // size no longer counts: sixteen items of one byte may fit, seventeen cannot.
  BinaryDwgFiler in(std::vector<std::uint8_t>(16, 0), {});
  EXPECT_TRUE(in.mayHold(2, 8));
  EXPECT_FALSE(in.mayHold(3, 8));
  in.setEncoding(vlt::host::FilerEncoding::kCompact);
  EXPECT_TRUE(in.mayHold(16, 8));
  EXPECT_FALSE(in.mayHold(17, 8));
}

}  // namespace

// The variable-length number decoder against the plain one of a byte at a
// time: numbers of every length, at the edges of each, too long or too
// large for their width, cut short; each with nothing after it and with
// bytes after it (so that the decoder may look at a whole word).
TEST(CompactNumbers, TheDecoderReadsWhatAByteAtATimeReads) {
  // Returns how many bytes the number took, or 0 for a bad one, and touches `value` only on
  // success. Each byte gives its low seven bits, lowest group first, and a byte below 0x80 is the
  // last: 0xAC 0x02 is 0x2C + (2 << 7) = 300.
  const auto plain = [](const std::vector<std::uint8_t>& bytes, unsigned bits, std::uint64_t& value) -> std::size_t {
    std::uint64_t result = 0;
    for (std::size_t i = 0; i < vlt::host::compact::maxVarintBytes(bits) && i < bytes.size(); ++i) {
      result |= std::uint64_t{bytes[i] & 0x7Fu} << (7 * i);
      if (bytes[i] < 0x80) {
        // Shifting a 64-bit number by 64 is undefined, so the full width needs its own check on
        // the next line. There the tenth byte lands at bit 63 and has room for one bit; anything
        // higher has already been lost in the shift and can be seen only in the byte itself.
        if (bits < 64 && (result >> bits) != 0) return 0;
        if (bits == 64 && i == 9 && bytes[i] > 1) return 0;
        value = result;
        return i + 1;
      }
    }
    return 0;
  };
  std::vector<std::vector<std::uint8_t>> numbers;
  for (unsigned length = 1; length <= 10; ++length) {
    // The last bytes sit at the edges of the widths. A fifth byte starts at bit 28, so 0x0F just
    // fits 32 bits, while 0x10 is bit 32 and fits only from 33 on. A ninth byte starts at bit 56
    // and leaves a 57-bit number one bit: 0x01 passes, 0x02 does not.
    for (const std::uint8_t last : {0x00, 0x01, 0x02, 0x0F, 0x10, 0x7F}) {
      // 0x80 carries no bits, which makes numbers longer than they need be, such as 0x80 0x00 for
      // zero; these are accepted as long as the width allows that many bytes. 0xFF fills every
      // bit.
      for (const std::uint8_t inner : {0x80, 0xFF}) {
        std::vector<std::uint8_t> n(length, inner);
        n.back() = last;
        numbers.push_back(n);
      }
    }
    // With 0x55 bytes added behind it, such a number does find an end: 0x80 0x55 reads as 0x55 <<
    // 7 = 10880 where the width has room. With nothing behind it, it must fail.
    numbers.emplace_back(length, 0x80);  // no last byte
  }
  int row = 0;
  for (const unsigned bits : {8u, 16u, 32u, 33u, 57u, 64u}) {
    for (const auto& number : numbers) {
      for (const std::size_t after : {0, 1, 12}) {
        std::vector<std::uint8_t> bytes = number;
        bytes.insert(bytes.end(), after, 0x55);
        // Both start alike at a value that is neither zero nor all ones, so a decoder that reports
        // success without storing anything is noticed.
        std::uint64_t expected = 7, got = 7;
        const std::size_t want = plain(bytes, bits, expected);
        const std::size_t taken = vlt::host::compact::takeVarint(bytes.data(), bytes.data() + bytes.size(), bits, got);
        EXPECT_EQ(taken, want) << "row " << row << ", " << bits << " bits";
        // After a failure only the count of 0 is compared; what the decoder leaves in `got` is not
        // laid down here.
        if (want != 0) {
          EXPECT_EQ(got, expected) << "row " << row << ", " << bits << " bits";
        }
        ++row;
      }
    }
  }
  // Written and read back: the edges of every length.
  for (unsigned shift = 0; shift < 64; ++shift) {
    // Each pair straddles a place where the length may change: at shift 7, 127 still takes one
    // byte and 128 takes two. Shift 0 gives 1 and 0.
    for (const std::uint64_t value : {std::uint64_t{1} << shift, (std::uint64_t{1} << shift) - 1}) {
      // The longest number takes ten bytes, so the zeroed buffer has at least six to spare behind
      // it.
      std::uint8_t bytes[16] = {};
      const std::size_t n = vlt::host::compact::putVarint(bytes, value);
      // Read once with the data ending right at the number and once with zeros behind it; the
      // count must be n both times, so the bytes that follow never become part of the number.
      for (const std::size_t room : {n, std::size_t{16}}) {
        std::uint64_t got = 0;
        EXPECT_EQ(vlt::host::compact::takeVarint(bytes, bytes + room, 64, got), n) << value;
        EXPECT_EQ(got, value);
      }
    }
  }
}
