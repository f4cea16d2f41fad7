// The two record objects: their binary and DXF records, older and newer
// versions, damaged records, and every filing path of a drawing.
#include "records_fixture.h"

#include "vlt_assert/recorder.h"

#include <cstring>
#include <stdexcept>

#include "acad/commandline.h"

namespace vlt::doc::test::adbrecord_test {
namespace {

using vlt::VLT_AdbRecord;
using vlt::smartassert::testing::AssertRecorder;

// Hand-built field streams and DXF item lists go into the readers of the two record classes, and
// the bytes their writers produce are compared with literal expectations. Newer versions, wrong
// counts and throwing filers show which failures leave a record as it was and which empty it. The
// two classes differ in layout: VLT_AdbRecord has a 32-bit version and closes with kMarker, which
// is 0xABF7D542 stored low byte first, while VLT_CObjAdbRecord has a 16-bit version and no end
// word. The last two tests hand whole objects to the shared round-trip helper.
const Bytes kMarker = {0x42, 0xD5, 0xF7, 0xAB};

// Copies the bytes out, so the result outlives the record. A null pointer gives an empty vector;
// tests that care about the pointer itself check it separately.
Bytes dataOf(const VLT_AdbRecord& r) {
  const auto* p = static_cast<const std::uint8_t*>(r.getDataPtr());
  return p != nullptr ? Bytes(p, p + r.getDataSize()) : Bytes();
}

Bytes dataOf(const VLT_CObjAdbRecord& r) {
  const auto* p = static_cast<const std::uint8_t*>(r.getData());
  return p != nullptr ? Bytes(p, p + r.getLen()) : Bytes();
}

Bytes pattern(std::size_t n) {
  Bytes out(n);
  // The low byte of k * 7 + 3 repeats only after 256 steps, so chunks that are swapped or repeated
  // show up: byte 0 is 3, byte 127 is 124 (892 mod 256) and byte 254 is 245.
  for (std::size_t k = 0; k < n; ++k) out[k] = static_cast<std::uint8_t>(k * 7 + 3);
  return out;
}

TEST_F(RecordsTest, AnAdbRecordWritesVersionCountBytesAndEndMarker) {
  const VLT_AdbRecord empty;
  EXPECT_EQ(empty.getDataSize(), 0u);
  EXPECT_EQ(empty.getDataPtr(), nullptr);
  // Even without data the count and the marker are written, twelve bytes in all.
  EXPECT_EQ(fieldsOf(empty), join({le32(1), le32(0), kMarker}));

  const VLT_AdbRecord three("abc", 3);
  EXPECT_EQ(fieldsOf(three), join({le32(1), le32(3), {'a', 'b', 'c'}, kMarker}));

  // The atEnd check at the end of this round trip shows that the reader consumes the marker too;
  // stopping after the data would leave four bytes.
  BinaryDwgFiler out;
  three.dwgOutFields(&out);
  BinaryDwgFiler in(out.data(), out.references());
  VLT_AdbRecord back;
  EXPECT_EQ(back.dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(dataOf(back), (Bytes{'a', 'b', 'c'}));
  EXPECT_TRUE(in.atEnd());
}

TEST_F(RecordsTest, AnAdbRecordReadsOlderVersionsAndRefusesNewerOnes) {
  const VLT_AdbRecord shape;
  VLT_AdbRecord old;
  auto zero = recordWith(shape, [](AcDbDwgFiler& f) {
    f.writeUInt32(0);
    f.writeUInt32(2);
    f.writeBytes("xy", 2);
    f.writeUInt32(0xABF7D542u);
  });
  EXPECT_EQ(old.dwgInFields(zero.get()), Acad::eOk) << "version 0 reads as version 1";
  EXPECT_EQ(dataOf(old), (Bytes{'x', 'y'}));

  // Filled beforehand, so that a reader which clears or overwrites the data before it checks the
  // version is noticed.
  VLT_AdbRecord kept("keep", 4);
  auto two = recordWith(shape, [](AcDbDwgFiler& f) {
    f.writeUInt32(2);
    f.writeUInt32(1);
  });
  EXPECT_EQ(kept.dwgInFields(two.get()), Acad::eDwgReadFailed);
  EXPECT_EQ(dataOf(kept), (Bytes{'k', 'e', 'e', 'p'})) << "nothing after the version is read";
  // One 32-bit word follows the version, so a position four bytes before the end means that the
  // version alone was consumed.
  EXPECT_EQ(two->tell(), static_cast<Adesk::Int64>(two->data().size() - 4));

  // Apart from its version this record is complete, with count 0 and the right marker, so nothing
  // but the version can cause the refusal.
  expectNewerRecordStaysAProxy(new VLT_AdbRecord("abc", 3), [](AcDbDwgFiler& f) {
    f.writeUInt32(2);
    f.writeUInt32(0);
    f.writeUInt32(0xABF7D542u);
  });
}

TEST_F(RecordsTest, AnAdbRecordWithAnotherEndWordIsReportedAndKept) {
  AssertRecorder asserts;
  VLT_AdbRecord record;
  auto in = recordWith(record, [](AcDbDwgFiler& f) {
    f.writeUInt32(1);
    f.writeUInt32(1);
    f.writeBytes("z", 1);
    // All four bytes are present and only their value differs, so the reads succeed and just the
    // comparison fails.
    f.writeUInt32(0x12345678u);
  });
  EXPECT_EQ(record.dwgInFields(in.get()), Acad::eOk);
  EXPECT_EQ(dataOf(record), Bytes{'z'});
  // The recorder is asked for the text of the asserted expression, so renaming either operand in
  // the reader changes what this line must look for.
  EXPECT_EQ(asserts.count("marker == kEndMarker"), 1u);
}

TEST_F(RecordsTest, ByteCountsBeyondTheDataFailWithoutTakingMemory) {
  // Three bytes follow each count: 4 is one too many, and 0xFFFFFFFF is the largest count the
  // field can hold.
  for (std::uint32_t count : {4u, 1000u, 0xFFFFFFFFu}) {
    VLT_AdbRecord record;
    auto in = recordWith(record, [&](AcDbDwgFiler& f) {
      f.writeUInt32(1);
      f.writeUInt32(count);
      f.writeBytes("abc", 3);
    });
    EXPECT_NE(record.dwgInFields(in.get()), Acad::eOk) << count;

    VLT_CObjAdbRecord old;
    auto oldIn = recordWith(old, [&](AcDbDwgFiler& f) {
      f.writeInt16(0);
      // The older class stores a signed length, so 0xFFFFFFFF arrives as -1 and this loop covers a
      // negative length as well.
      f.writeInt32(static_cast<Adesk::Int32>(count));
      f.writeBytes("abc", 3);
    });
    EXPECT_NE(old.dwgInFields(oldIn.get()), Acad::eOk) << count;
    EXPECT_EQ(old.getLen(), 0) << count;
  }
}

TEST_F(RecordsTest, TheOlderRecordWritesVersionLengthAndBytesWithoutEndMarker) {
  const VLT_CObjAdbRecord empty;
  EXPECT_EQ(empty.getLen(), 0);
  EXPECT_EQ(empty.getData(), nullptr);
  // The first two zeros are the 16-bit version 0; with the length that makes six bytes.
  EXPECT_EQ(fieldsOf(empty), join({{0, 0}, le32(0)}));
  const VLT_CObjAdbRecord two("hi", 2);
  EXPECT_EQ(fieldsOf(two), join({{0, 0}, le32(2), {'h', 'i'}}));

  BinaryDwgFiler out;
  two.dwgOutFields(&out);
  BinaryDwgFiler in(out.data(), out.references());
  VLT_CObjAdbRecord back;
  EXPECT_EQ(back.dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(dataOf(back), (Bytes{'h', 'i'}));

  // Version 0 is the current one for this class, so 1 is already too new, whereas VLT_AdbRecord
  // still reads 1.
  VLT_CObjAdbRecord newer("x", 1);
  auto one = recordWith(newer, [](AcDbDwgFiler& f) {
    f.writeInt16(1);
    f.writeInt32(0);
  });
  EXPECT_EQ(newer.dwgInFields(one.get()), Acad::eDwgReadFailed);
  EXPECT_EQ(dataOf(newer), Bytes{'x'});
  expectNewerRecordStaysAProxy(new VLT_CObjAdbRecord("ab", 2), [](AcDbDwgFiler& f) {
    f.writeInt16(1);
    f.writeInt32(0);
  });
}

TEST_F(RecordsTest, SetDataKeepsTheBufferForTheSameLength) {
  VLT_CObjAdbRecord record("abcd", 4);
  // Kept as a bare address: data of equal length is copied into the existing buffer, so a pointer
  // from getData stays good across such a call.
  const void* buffer = record.getData();
  record.setData("wxyz", 4);
  EXPECT_EQ(record.getData(), buffer);
  EXPECT_EQ(dataOf(record), (Bytes{'w', 'x', 'y', 'z'}));
  // Another length is checked by size and content only; whether the address changes is left open.
  record.setData("12345678", 8);
  EXPECT_EQ(record.getLen(), 8);
  EXPECT_EQ(dataOf(record), (Bytes{'1', '2', '3', '4', '5', '6', '7', '8'}));
  record.setData(nullptr, 0);
  EXPECT_EQ(record.getLen(), 0);
  EXPECT_EQ(record.getData(), nullptr);
}

TEST_F(RecordsTest, TheTwoClassesAreUnrelatedSiblings) {
  VLT_CObjAdbRecord old;
  VLT_AdbRecord record;
  // Both classes share one DXF name, yet neither cast accepts the other class, so code that
  // handles both has to try each.
  EXPECT_EQ(VLT_AdbRecord::cast(&old), nullptr);
  EXPECT_EQ(VLT_CObjAdbRecord::cast(&record), nullptr);
  EXPECT_EQ(VLT_AdbRecord::cast(nullptr), nullptr);
  EXPECT_EQ(VLT_AdbRecord::cast(&record), &record);
  for (AcRxClass* cls : {VLT_AdbRecord::desc(), VLT_CObjAdbRecord::desc()}) {
    EXPECT_STREQ(cls->dxfName(), L"VLT_ADBRECORD");
    EXPECT_STREQ(cls->appName(), L"VLT_OE_LOADER_191");
    EXPECT_STREQ(cls->myParent()->name(), L"AcDbObject");
    EXPECT_EQ(cls->dwgVersion(), 21);
    EXPECT_EQ(cls->maintenanceVersion(), 126);
    EXPECT_EQ(cls->proxyFlags(), 0);
  }
  EXPECT_STREQ(VLT_AdbRecord::desc()->name(), L"VLT_AdbRecord");
  EXPECT_STREQ(VLT_CObjAdbRecord::desc()->name(), L"VLT_CObjAdbRecord");
}

// DXF: the marker, the version, the count and 310 chunks of up to 127 bytes.
TEST_F(RecordsTest, BothRecordsCarryTheirBytesThroughDxf) {
  // 300 bytes make chunks of 127, 127 and 46, hence the three 310 items expected below.
  const Bytes bytes = pattern(300);
  const VLT_AdbRecord record(bytes.data(), 300);
  std::vector<DxfItem> items = dxfItemsOf(record);
  std::vector<int> codes;
  for (const DxfItem& item : items) codes.push_back(item.code);
  // Compares the tail only, because items of the base class come before the marker.
  EXPECT_EQ(std::vector<int>(codes.end() - 6, codes.end()), (std::vector<int>{100, 90, 91, 310, 310, 310}));
  MemoryDxfFiler in;
  in.setItems(items);
  VLT_AdbRecord back;
  EXPECT_EQ(back.dxfInFields(&in), Acad::eOk);
  EXPECT_EQ(dataOf(back), bytes);

  // 128 is one byte more than a full chunk, so the second chunk holds a single byte.
  const VLT_CObjAdbRecord old(bytes.data(), 128);
  MemoryDxfFiler oldIn;
  oldIn.setItems(dxfItemsOf(old));
  VLT_CObjAdbRecord oldBack;
  EXPECT_EQ(oldBack.dxfInFields(&oldIn), Acad::eOk);
  EXPECT_EQ(dataOf(oldBack), Bytes(bytes.begin(), bytes.begin() + 128));
}

TEST_F(RecordsTest, DamagedOrNewerDxfRecordsFailAndOnesWithoutMarkerAreEmpty) {
  const VLT_AdbRecord record("abcdef", 6);
  const std::vector<DxfItem> good = dxfItemsOf(record);
  // Six bytes fit in one chunk, so the class's own part is exactly four items. The edits below
  // count from this index: the version is at marker + 1 and the count at marker + 2.
  const std::size_t marker = good.size() - 4;  // 100, 90, 91, one 310
  ASSERT_EQ(good[marker].code, 100);
  // Each edit works on a fresh copy of the good items, so no case inherits the damage of another.
  auto changed = [&](std::function<void(std::vector<DxfItem>&)> edit) {
    std::vector<DxfItem> items = good;
    edit(items);
    return items;
  };
  struct Case {
    const char* what;
    std::vector<DxfItem> items;
    Acad::ErrorStatus status;
    Bytes data;
  };
  // Six bytes are present throughout: a count of 7 or of 5 is refused alike, so the count must
  // match exactly. Without the count, the 310 item directly follows the version.
  const Case cases[] = {
      {"no marker: an empty record", std::vector<DxfItem>(good.begin(), good.begin() + marker), Acad::eOk, {}},
      {"a newer version", changed([&](auto& i) { i[marker + 1].integer = 2; }), Acad::eMakeMeProxy, {}},
      {"fewer bytes than counted", changed([&](auto& i) { i[marker + 2].integer = 7; }), Acad::eInvalidInput, {}},
      {"more bytes than counted", changed([&](auto& i) { i[marker + 2].integer = 5; }), Acad::eInvalidInput, {}},
      {"no count", changed([&](auto& i) { i.erase(i.begin() + static_cast<std::ptrdiff_t>(marker) + 2); }),
       Acad::eInvalidDxfCode, {}},
  };
  for (const Case& c : cases) {
    MemoryDxfFiler in;
    in.setItems(c.items);
    // The old content must be gone when the marker is missing. After a failure only the status is
    // compared, so the content is then left open.
    VLT_AdbRecord back("old", 3);
    EXPECT_EQ(back.dxfInFields(&in), c.status) << c.what;
    if (c.status == Acad::eOk) {
      EXPECT_EQ(dataOf(back), c.data) << c.what;
    }
  }

  MemoryDxfFiler oldIn;
  std::vector<DxfItem> oldItems = dxfItemsOf(VLT_CObjAdbRecord("ab", 2));
  // Cuts off marker, version, length and the single chunk, leaving the base class items.
  oldItems.resize(oldItems.size() - 4);
  oldIn.setItems(oldItems);
  VLT_CObjAdbRecord oldBack("xyz", 3);
  EXPECT_EQ(oldBack.dxfInFields(&oldIn), Acad::eOk);
  EXPECT_EQ(oldBack.getLen(), 0) << "without its marker an empty record";
}

// A filer that fails by throwing, as a damaged stream might.
class ThrowingFiler : public BinaryDwgFiler {
 public:
  using BinaryDwgFiler::BinaryDwgFiler;
  // These overrides sit on the calls that carry the version: 32 bits both ways for VLT_AdbRecord,
  // and the 16-bit read for VLT_CObjAdbRecord.
  Acad::ErrorStatus readUInt32(Adesk::UInt32*) override { throw std::runtime_error("stream gone"); }
  Acad::ErrorStatus writeUInt32(Adesk::UInt32) override { throw std::runtime_error("stream gone"); }
  Acad::ErrorStatus readInt16(Adesk::Int16*) override { throw std::runtime_error("stream gone"); }
};

TEST_F(RecordsTest, AnExceptionInAFilerIsCaughtAndToldOncePerFiler) {
  vlt::host::CommandLineCapture capture;
  // Two rounds build six filer objects, yet three messages are expected, so the memory of what was
  // told outlives the objects of a round.
  for (int round = 0; round < 2; ++round) {
    VLT_AdbRecord record("ab", 2);
    ThrowingFiler out;
    EXPECT_EQ(record.dwgOutFields(&out), Acad::eNotApplicable);
    auto in = recordWith(record, [](AcDbDwgFiler& f) { f.writeUInt32(1); });
    ThrowingFiler throwing(in->data(), in->references());
    EXPECT_EQ(record.dwgInFields(&throwing), Acad::eDwgReadFailed);
    VLT_CObjAdbRecord old;
    ThrowingFiler oldIn(in->data(), in->references());
    EXPECT_EQ(old.dwgInFields(&oldIn), Acad::eDwgReadFailed);
  }
  std::size_t told = 0;
  // The search resumes one character after the last hit; starting at the hit itself would find it
  // forever.
  for (std::size_t at = capture.text().find(L"Kritischer Fehler"); at != std::wstring::npos;
       at = capture.text().find(L"Kritischer Fehler", at + 1))
    ++told;
  EXPECT_EQ(told, 3u) << "once for each of the three filers, not again";
}

TEST_F(RecordsTest, AnAdbRecordGoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_AdbRecord> c;
  c.make = [] {
    const Bytes bytes = pattern(300);
    return new VLT_AdbRecord(bytes.data(), 300);
  };
  c.expectEqual = [](const VLT_AdbRecord& want, const VLT_AdbRecord& got) { EXPECT_EQ(dataOf(got), dataOf(want)); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(RecordsTest, AnOlderRecordGoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CObjAdbRecord> c;
  c.make = [] { return new VLT_CObjAdbRecord("general data", 12); };
  c.expectEqual = [](const VLT_CObjAdbRecord& want, const VLT_CObjAdbRecord& got) {
    EXPECT_EQ(dataOf(got), dataOf(want));
  };
  // Goes from 12 bytes to 5, so the change also alters the length and does not merely overwrite
  // the old buffer.
  c.change = [](VLT_CObjAdbRecord& r) { r.setData("other", 5); };
  vlt::kit::testing::expectRoundTrips(c);
}

}  // namespace
}  // namespace vlt::doc::test::adbrecord_test
