// Archives over the DXF filer: one group per value with the code of its
// type, read back from the value whatever the code; texts and ids only
// from groups that hold them.
#include "vltbase/dxfarchive.h"

#include "db/dbdatabase.h"
#include "db/gedxfio.h"
#include "db/memorydxffiler.h"
#include "vlt_assert/recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using vlt::host::DxfItem;
using vlt::host::DxfValue;
using vlt::host::MemoryDxfFiler;
using vlt::serialization::AcadDXFIInArchive;
using vlt::serialization::AcadDXFIOutArchive;
using vlt::serialization::VoidPtrData;
using vlt::smartassert::testing::AssertRecorder;

namespace {

// Supplies a default drawing for tests that need real ids. Filers are made in each test, so no
// groups carry over from one to the next.
class DxfArchiveTest : public ::testing::Test {
 protected:
  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(true, true);
};

// One scalar case: write through the archive, look at the group, read back.
struct ScalarCase {
  const char* name;
  // The function objects hide the value type, so that cases of different types fit into one table.
  std::function<void(vlt::serialization::IOutArchive&)> write;
  int code;
  std::function<bool(std::int64_t)> groupHolds;  // the group's integer is the value
  std::function<bool(vlt::serialization::IInArchive&)> readsBack;
};

// Builds one table row for a type. The value is captured by copy, so the row does not depend on
// the arguments after the call.
template <class T>
ScalarCase scalar(const char* name, T value, int code) {
  // The group's integer is cast back to T before comparing, because a group of the same width may
  // hold an unsigned value as a negative number: -1 cast to unsigned short is 65535 again.
  return {name, [value](vlt::serialization::IOutArchive& ar) { ar & value; }, code,
          [value](std::int64_t integer) { return static_cast<T>(integer) == value; },
          [value](vlt::serialization::IInArchive& ar) {
            // Starts as zero or false. No case in the table uses that value, so a read that does
            // nothing fails the comparison.
            T read{};
            ar & read;
            return read == value;
          }};
}

TEST_F(DxfArchiveTest, ScalarsUseTheGroupCodeOfTheirType) {
  // Signed and unsigned types of one width share a group code, so the code gives the width but not
  // the sign; that comes from the type of the variable read.
  const ScalarCase cases[] = {
      scalar<bool>("bool", true, 290),
      scalar<unsigned char>("unsigned char 255", 255, 280),
      scalar<signed char>("signed char -1", -1, 280),
      scalar<unsigned short>("unsigned short 65535", 65535, 70),
      scalar<short>("short -5", -5, 70),
      scalar<unsigned int>("unsigned int max", 0xFFFFFFFFu, 90),
      scalar<int>("int", -70000, 90),
      scalar<Adesk::UInt64>("unsigned 64-bit 2^40", Adesk::UInt64(1) << 40, 160),
      scalar<Adesk::Int64>("signed 64-bit", -(Adesk::Int64(1) << 40), 160),
  };
  for (const ScalarCase& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryDxfFiler filer;
    AcadDXFIOutArchive out(filer);
    c.write(out);
    EXPECT_EQ(out.marker(), 0u);
    // Asserted rather than expected, because the next lines index the first item.
    ASSERT_EQ(filer.items().size(), 1u);
    EXPECT_EQ(filer.items()[0].code, c.code);
    EXPECT_EQ(filer.items()[0].kind, DxfValue::kInteger);
    EXPECT_TRUE(c.groupHolds(filer.items()[0].integer));
    // The reader uses the same filer without a rewind: writing appends groups and leaves the read
    // position at the first one.
    AcadDXFIInArchive in(filer);
    EXPECT_TRUE(c.readsBack(in));
    EXPECT_EQ(in.status(), Acad::eOk);
    EXPECT_EQ(in.marker(), 0u);
    // Exactly one group was consumed, so a following value would start at its own group.
    EXPECT_EQ(filer.position(), 1u);
  }
}

TEST_F(DxfArchiveTest, RealsTextsAndIdsAndGeometryRoundTrip) {
  const AcDbSoftPointerId soft = db->namedObjectsDictionaryId();
  const AcDbHardPointerId hard = db->blockTableId();
  AcGeMatrix3d m3;
  m3.setToTranslation(AcGeVector3d(1, 2, 3));
  // Makes the matrix more than a plain translation, so a reader that restored only the last column
  // would fail.
  m3.entry[2][0] = 0.75;
  AcGeMatrix2d m2;
  m2.setToTranslation(AcGeVector2d(-1, 4));
  MemoryDxfFiler filer;
  {
    AcadDXFIOutArchive ar(filer);
    // The six values that take one group each come first. This fixes them at items 0 to 5 and lets
    // the geometry start at item 6.
    ar & 0.1f & (1.0 / 3.0) & std::string("Ma\xdf") & std::wstring(L"\u00d8 12") & soft & hard & m3 &
        AcGeVector3d(0, 0, 1) & AcGePoint3d(1, 2, 3) & m2 & AcGeVector2d(5, 6) & AcGePoint2d(7, 8);
    EXPECT_EQ(ar.status(), Acad::eOk);
  }
  const auto& items = filer.items();
  ASSERT_GE(items.size(), 6u);
  EXPECT_EQ(items[0].code, 40);
  EXPECT_EQ(items[1].code, 40);
  EXPECT_EQ(items[2].code, 300);
  // The narrow text is held as a wide one in the group: the single byte 0xDF has become U+00DF.
  // Reading turns it back into the same byte.
  EXPECT_EQ(items[2].text, L"Ma\u00df");
  EXPECT_EQ(items[3].code, 300);
  // Soft and hard pointers differ in their code, 330 against 340, so the kind of reference can be
  // told from the group alone.
  EXPECT_EQ(items[4].code, 330);
  EXPECT_EQ(items[4].id, soft);
  EXPECT_EQ(items[5].code, 340);
  EXPECT_EQ(items[5].id, hard);

  // The geometry groups are those the host geometry library writes.
  MemoryDxfFiler geometry;
  AcGeDxfIO::outFields(&geometry, m3);
  AcGeDxfIO::outFields(&geometry, AcGeVector3d(0, 0, 1));
  AcGeDxfIO::outFields(&geometry, AcGePoint3d(1, 2, 3));
  AcGeDxfIO::outFields(&geometry, m2);
  AcGeDxfIO::outFields(&geometry, AcGeVector2d(5, 6));
  AcGeDxfIO::outFields(&geometry, AcGePoint2d(7, 8));
  // The number of groups for each geometry value is taken from the host library and not written
  // down here; only the six groups before them are fixed.
  ASSERT_EQ(items.size(), 6u + geometry.items().size());
  for (std::size_t i = 0; i < geometry.items().size(); ++i) {
    // Only the codes are compared at this point; the numbers are checked by reading them back
    // below.
    EXPECT_EQ(items[6 + i].code, geometry.items()[i].code) << i;
  }

  float f = 0;
  double d = 0;
  std::string s;
  std::wstring ws;
  AcDbSoftPointerId softIn;
  AcDbHardPointerId hardIn;
  AcGeMatrix3d m3In;
  AcGeVector3d v3;
  AcGePoint3d p3;
  AcGeMatrix2d m2In;
  AcGeVector2d v2;
  AcGePoint2d p2;
  AcadDXFIInArchive ar(filer);
  // The variables must follow the order of writing, since each one simply takes the next group or
  // groups.
  ar & f & d & s & ws & softIn & hardIn & m3In & v3 & p3 & m2In & v2 & p2;
  EXPECT_EQ(ar.status(), Acad::eOk);
  EXPECT_EQ(f, 0.1f);
  EXPECT_EQ(d, 1.0 / 3.0);
  EXPECT_EQ(s, "Ma\xdf");
  EXPECT_EQ(ws, L"\u00d8 12");
  EXPECT_EQ(softIn, soft);
  EXPECT_EQ(hardIn, hard);
  EXPECT_EQ(m3In, m3);
  EXPECT_EQ(v3, AcGeVector3d(0, 0, 1));
  EXPECT_EQ(p3, AcGePoint3d(1, 2, 3));
  EXPECT_EQ(m2In, m2);
  EXPECT_EQ(v2, AcGeVector2d(5, 6));
  EXPECT_EQ(p2, AcGePoint2d(7, 8));
  // Every group was used, so no geometry reader stopped short of what its writer produced.
  EXPECT_EQ(filer.position(), items.size());
}

TEST_F(DxfArchiveTest, ReadersTakeTheValueWhateverTheGroupCode) {
  MemoryDxfFiler filer;
  filer.append(DxfItem::makeInteger(90, 12));   // a short read from a 32-bit group
  filer.append(DxfItem::makeInteger(70, 1));    // a bool from a 16-bit group
  filer.append(DxfItem::makeText(1, L"first"));  // a text from group 1
  short s = 0;
  bool b = false;
  std::wstring text;
  AcadDXFIInArchive ar(filer);
  // The writers would use the codes 70, 290 and 300 for these three types; none of the groups here
  // carries the matching one.
  ar & s & b & text;
  EXPECT_EQ(s, 12);
  EXPECT_TRUE(b);
  EXPECT_EQ(text, L"first");
  EXPECT_EQ(ar.status(), Acad::eOk);
}

// A number is read as the number its group holds, whatever the group's width
// or kind; a group without a number is refused and the variable kept.
TEST_F(DxfArchiveTest, NumbersAreReadAsTheNumberTheirGroupHolds) {
  struct Case {
    const char* name;
    DxfItem item;
    // Reads one value from the archive and tells whether it came out as expected.
    std::function<bool(AcadDXFIInArchive&)> readsAsExpected;
    Acad::ErrorStatus status;
  };
  // Makes a reader for one row. The type of start selects the archive operator under test. In
  // accepted rows start and expected differ, so the read must change the value; in refused rows
  // they are equal, so it must not.
  const auto reads = [](auto start, auto expected) {
    return [start, expected](AcadDXFIInArchive& ar) {
      auto value = start;
      ar & value;
      return value == expected;
    };
  };
  // A real is cut towards zero, so 2.75 gives 2. The bool row uses 2^40, whose low 32 bits are all
  // zero: narrowing before the test for zero would wrongly give false. The real 1e300 lies outside
  // the range of int and is refused instead of being converted.
  const Case cases[] = {
      {"int from a 16-bit group", DxfItem::makeInteger(70, -5), reads(0, -5), Acad::eOk},
      {"double from a 32-bit group", DxfItem::makeInteger(90, 7), reads(0.0, 7.0), Acad::eOk},
      {"float from a 16-bit group", DxfItem::makeInteger(70, -2), reads(0.0f, -2.0f), Acad::eOk},
      {"int from a real group", DxfItem::makeReal(40, 2.75), reads(0, 2), Acad::eOk},
      {"64-bit from a 32-bit group", DxfItem::makeInteger(90, -1),
       reads(Adesk::Int64(0), Adesk::Int64(-1)), Acad::eOk},
      {"unsigned short from a 32-bit group", DxfItem::makeInteger(90, 65535),
       reads(static_cast<unsigned short>(0), static_cast<unsigned short>(65535)), Acad::eOk},
      {"bool from a 64-bit group", DxfItem::makeInteger(160, Adesk::Int64(1) << 40),
       reads(false, true), Acad::eOk},
      {"int from a text group", DxfItem::makeText(1, L"12"), reads(9, 9), Acad::eInvalidDxfCode},
      {"double from a text under a real code", DxfItem::makeText(40, L"x"), reads(1.5, 1.5),
       Acad::eInvalidDxfCode},
      {"short from a point group", DxfItem::makePoint(10, 1, 2, 3), reads(short(4), short(4)),
       Acad::eInvalidDxfCode},
      {"int from an id group", DxfItem::makeId(330, db->blockTableId()), reads(3, 3),
       Acad::eInvalidDxfCode},
      {"int from a huge real", DxfItem::makeReal(40, 1e300), reads(8, 8), Acad::eInvalidDxfCode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryDxfFiler filer;
    filer.append(c.item);
    // A known second group behind the one under test shows where the reader stands afterwards.
    filer.append(DxfItem::makeInteger(90, 6));
    AcadDXFIInArchive ar(filer);
    EXPECT_TRUE(c.readsAsExpected(ar));
    int next = 0;
    ar & next;
    EXPECT_EQ(next, 6) << "one group consumed";
    // In the refused rows this also shows that the successful read of next does not clear the
    // earlier status.
    EXPECT_EQ(ar.status(), c.status);
  }
}

TEST_F(DxfArchiveTest, TextsAndIdsComeOnlyFromGroupsThatHoldThem) {
  MemoryDxfFiler filer;
  filer.append(DxfItem::makeInteger(90, 5));     // no text here
  // The code promises a text, but the group holds an integer. What counts is the content, so the
  // code alone does not make the group acceptable.
  filer.append(DxfItem::makeInteger(300, 77));   // an integer under a text code
  filer.append(DxfItem::makeText(330, L"name"));  // a text under an id code
  filer.append(DxfItem::makeReal(40, 2.5));       // no id here
  filer.append(DxfItem::makeInteger(90, 6));
  std::string narrow = "kept";
  std::wstring wide = L"kept";
  AcDbSoftPointerId soft = db->namedObjectsDictionaryId();
  AcDbHardPointerId hard = db->blockTableId();
  int last = 0;
  AssertRecorder asserts;
  AcadDXFIInArchive ar(filer);
  // Five reads meet five groups in order: both texts get integers, the soft id gets a text, the
  // hard id gets a real, and last gets the 6.
  ar & narrow & wide & soft & hard & last;
  EXPECT_EQ(narrow, "kept");
  EXPECT_EQ(wide, L"kept");
  // The ids were set to real objects beforehand, so a refused read that reset them to null would
  // be seen.
  EXPECT_EQ(soft, db->namedObjectsDictionaryId());
  EXPECT_EQ(hard, db->blockTableId());
  // Each refused value still consumed its one group.
  EXPECT_EQ(last, 6);
  EXPECT_EQ(ar.status(), Acad::eInvalidDxfCode);
  // A refused group is reported through the status only; the assertion is kept for statuses the
  // host cannot put into words.
  EXPECT_TRUE(asserts.empty());
}

TEST_F(DxfArchiveTest, ReadingPastTheEndKeepsTheValuesAndTheStatus) {
  MemoryDxfFiler filer;
  filer.append(DxfItem::makeInteger(90, 3));
  int first = 0, second = 9;
  std::wstring text = L"kept";
  AcadDXFIInArchive ar(filer);
  // The single group satisfies first. The other two reads find nothing, keep their values and
  // leave the status of the failed read.
  ar & first & second & text;
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 9);
  EXPECT_EQ(text, L"kept");
  EXPECT_EQ(ar.status(), Acad::eInvalidInput);
}

TEST_F(DxfArchiveTest, ByteRangesWriteNoGroupButAreReported) {
  MemoryDxfFiler filer;
  AssertRecorder asserts;
  unsigned char bytes[2] = {1, 2};
  {
    AcadDXFIOutArchive ar(filer);
    ar & vlt::Blob(bytes, 2) & 1 & VoidPtrData{bytes, 2};
    EXPECT_EQ(ar.status(), Acad::eNotImplementedYet);
  }
  // Only the integer between the two ranges produced a group.
  ASSERT_EQ(filer.items().size(), 1u);
  EXPECT_EQ(filer.items()[0].code, 90);
  vlt::Blob blob(bytes, 2);
  int value = 0;
  AcadDXFIInArchive ar(filer);
  // Unlike a refused number or text, a byte range consumes no group on reading. This matches the
  // writer, which made none, and lets value receive the 1.
  ar & blob & value;
  EXPECT_EQ(blob, vlt::Blob(bytes, 2));
  EXPECT_EQ(value, 1);
  // Two ranges written and one read make three assertions.
  EXPECT_EQ(asserts.count("false"), 3u);
}

// Fails every 32-bit write with a status the host has no text for.
class FailingDxfFiler : public MemoryDxfFiler {
 public:
  static constexpr auto kUnknown = static_cast<Acad::ErrorStatus>(9998);
  // Does not call the base class, so the failed value appends no group. Other widths still go to
  // the working filer.
  Acad::ErrorStatus writeInt32(int, Adesk::Int32) override { return kUnknown; }
};

TEST_F(DxfArchiveTest, AStatusWithoutHostTextIsAssertedAndTheChainGoesOn) {
  FailingDxfFiler filer;
  AssertRecorder asserts;
  AcadDXFIOutArchive ar(filer);
  // 1 and 3 are 32-bit values and fail, while the short between them has its own call and
  // succeeds.
  ar & 1 & short(2) & 3;
  EXPECT_EQ(ar.status(), FailingDxfFiler::kUnknown);
  // Each failing call asserts anew, even though the status was already set by the first one.
  EXPECT_EQ(asserts.count("acadErrorStatusText(stat)"), 2u);
  ASSERT_EQ(filer.items().size(), 1u);
  EXPECT_EQ(filer.items()[0].code, 70);
}

}  // namespace
