// Binary-chunk values through both filers (the host's own filer lending
// its bytes reads what a buffered read gives), the guarded open and the
// scoped opener.
#include "access_fixture.h"

#include "db/binarydwgfiler.h"
#include "db/dbdict.h"
#include "db/memorydxffiler.h"
#include "vltbase/binarychunk.h"

#include <cstdint>
#include <vector>

namespace vlt::base::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::DxfValue;
using vlt::host::MemoryDxfFiler;

// Four plain bytes, so the expected chunk length is 4 and each byte can be checked by itself.
struct Four {
  unsigned char bytes[4];
};

// The code and the kind of value are set independently, which lets a test pair a code with content
// that does not belong to it.
DxfItem binaryItem(int code, std::vector<std::uint8_t> bytes) {
  DxfItem item;
  item.code = code;
  item.kind = DxfValue::kBinary;
  item.bytes = std::move(bytes);
  return item;
}

// Writes `bytes` as a chunk into a DWG filer for reading.
void writeRaw(BinaryDwgFiler& filer, const std::vector<char>& bytes) {
  // The descriptor borrows the vector's bytes. Its length field is 16 bits wide, so test data has
  // to stay within 32767 bytes; the const_cast is there because the buffer pointer in ads_binary
  // is not const.
  ads_binary raw{static_cast<Adesk::Int16>(bytes.size()), const_cast<char*>(bytes.data())};
  ASSERT_EQ(filer.writeBChunk(raw), Acad::eOk);
  filer.rewind();
}

// A chunk's descriptor carries a pointer to the value. After copy construction and after
// assignment that pointer has to lead to the new chunk's own bytes; one copied along from a would
// still point into a.
TEST(BinaryChunk, TheDescriptorAlwaysDescribesItsOwnValue) {
  VLT_CBinaryChunk<Four> a(Four{{1, 2, 3, 4}});
  VLT_CBinaryChunk<Four> b(a);
  EXPECT_EQ(b.binary().clen, 4);
  EXPECT_EQ(b.binary().buf, reinterpret_cast<const char*>(&b.value()));
  VLT_CBinaryChunk<Four> c;
  c = a;
  EXPECT_EQ(c.binary().buf, reinterpret_cast<const char*>(&c.value()));
  EXPECT_EQ(c.value().bytes[3], 4);
}

// Every module object holds one or more chunks: a chunk takes the room of
// its value and nothing more.
TEST(BinaryChunk, AChunkHoldsItsValueAlone) {
  // The sizes leave no room for a stored descriptor, so binary() has to work out length and
  // pointer from the value when it is called.
  EXPECT_EQ(sizeof(VLT_CBinaryChunk<unsigned char>), 1u);
  EXPECT_EQ(sizeof(VLT_CBinaryChunk<Four>), sizeof(Four));
  const VLT_CBinaryChunk<unsigned char> one(5);
  const ads_binary described = one.binary();
  EXPECT_EQ(described.clen, 1);
  EXPECT_EQ(described.buf, reinterpret_cast<const char*>(&one.value()));
}

// The number of stored bytes decides what is copied. None or one leaves the value alone: a stored
// 5 over 9 9 9 9 gives 9 9 9 9. From two bytes on, the front of the value is overwritten and the
// rest kept, so 1 2 gives 1 2 9 9. Bytes beyond the size of the value are dropped, so six stored
// bytes give 1 2 3 4.
TEST(BinaryChunk, DwgReadingFollowsTheCopyRule) {
  struct Case {
    std::vector<char> stored;
    unsigned char expected[4];
  };
  // The value before each read is 9 9 9 9.
  for (const Case& c : {Case{{}, {9, 9, 9, 9}}, Case{{5}, {9, 9, 9, 9}},
                        Case{{1, 2}, {1, 2, 9, 9}}, Case{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}}}) {
    BinaryDwgFiler filer;
    writeRaw(filer, c.stored);
    VLT_CBinaryChunk<Four> chunk(Four{{9, 9, 9, 9}});
    EXPECT_EQ(vlt_dwgInBinaryChunk(chunk, &filer), Acad::eOk);
    EXPECT_EQ(std::vector<unsigned char>(chunk.value().bytes, chunk.value().bytes + 4),
              std::vector<unsigned char>(c.expected, c.expected + 4))
        << c.stored.size() << " stored bytes";
    // The length describes the value and not what was stored, so it stays 4 even after a two-byte
    // chunk.
    EXPECT_EQ(chunk.binary().clen, 4);
  }
  // A four-byte chunk into a one-byte value takes the first byte.
  BinaryDwgFiler filer;
  // The one-byte limit concerns the stored chunk, not the value: four stored bytes do reach a
  // one-byte value, which becomes 7.
  writeRaw(filer, {7, 8, 9, 10});
  VLT_CBinaryChunk<unsigned char> one(0);
  EXPECT_EQ(vlt_dwgInBinaryChunk(one, &filer), Acad::eOk);
  EXPECT_EQ(one.value(), 7);
  EXPECT_EQ(one.binary().clen, 1);
}

// A filer of a class of its own: it reads through the buffered calls.
class OtherFiler : public BinaryDwgFiler {
 public:
  using BinaryDwgFiler::BinaryDwgFiler;
};

// The same record is read through both filer classes, and value, status and end position have to
// agree. A change to one reading path that the other does not follow shows up here.
TEST(BinaryChunk, TheHostFilersLentBytesReadAsABufferedReadDoes) {
  struct Six {
    unsigned char bytes[6];
  };
  // The three lengths cover a chunk longer than the six-byte value, the single byte that is not
  // copied, and an empty chunk.
  for (const std::vector<char>& stored : {std::vector<char>{1, 2, 3, 4, 5, 6, 7, 8}, std::vector<char>{5},
                                          std::vector<char>{}}) {
    SCOPED_TRACE(stored.size());
    BinaryDwgFiler out;
    writeRaw(out, stored);
    const std::vector<std::uint8_t> record = out.data();
    BinaryDwgFiler lending(std::span<const std::uint8_t>(record), {});
    OtherFiler buffered(record, {});
    VLT_CBinaryChunk<Six> lent(Six{{9, 9, 9, 9, 9, 9}}), through(Six{{9, 9, 9, 9, 9, 9}});
    EXPECT_EQ(vlt_dwgInBinaryChunk(lent, &lending), Acad::eOk);
    EXPECT_EQ(vlt_dwgInBinaryChunk(through, &buffered), Acad::eOk);
    EXPECT_EQ(std::vector<unsigned char>(lent.value().bytes, lent.value().bytes + 6),
              std::vector<unsigned char>(through.value().bytes, through.value().bytes + 6));
    // Both filers must have moved past the whole chunk, even the bytes the value had no room for.
    // With eight stored and six taken, two bytes left behind would be read as the start of the
    // next field.
    EXPECT_TRUE(lending.atEnd());
    EXPECT_TRUE(buffered.atEnd());
  }
  // A chunk cut short fails as it does through the buffered calls and
  // leaves the value.
  BinaryDwgFiler out;
  writeRaw(out, {1, 2, 3, 4, 5, 6, 7, 8});
  std::vector<std::uint8_t> cut = out.data();
  // Without its last three bytes the record no longer holds the whole eight-byte chunk, although
  // five bytes would nearly fill the value. A partial copy would change the leading 9, which is
  // checked below.
  cut.resize(cut.size() - 3);
  BinaryDwgFiler lending(cut, {});
  OtherFiler buffered(cut, {});
  VLT_CBinaryChunk<Six> lent(Six{{9, 9, 9, 9, 9, 9}}), through(Six{{9, 9, 9, 9, 9, 9}});
  const Acad::ErrorStatus es = vlt_dwgInBinaryChunk(lent, &lending);
  EXPECT_NE(es, Acad::eOk);
  // The two statuses are compared with each other, so the failure code itself is not fixed here,
  // only that both paths give the same one.
  EXPECT_EQ(es, vlt_dwgInBinaryChunk(through, &buffered));
  EXPECT_EQ(lent.value().bytes[0], 9);
  EXPECT_EQ(through.value().bytes[0], 9);
}

// Writing stores the single byte, but reading does not copy a one-byte chunk. So 42 goes out, the
// read succeeds, and the reader still holds its earlier 3. This is the existing behaviour for both
// DWG and DXF, and code that reads a one-byte value this way must not count on receiving the
// stored one.
TEST(BinaryChunk, AOneByteValueWrittenAndReadBackLeavesTheReaderAsItWas) {
  BinaryDwgFiler dwg;
  VLT_CBinaryChunk<unsigned char> written(42);
  EXPECT_EQ(vlt_dwgOutBinaryChunk(written, &dwg), Acad::eOk);
  dwg.rewind();
  VLT_CBinaryChunk<unsigned char> read(3);
  EXPECT_EQ(vlt_dwgInBinaryChunk(read, &dwg), Acad::eOk);
  EXPECT_EQ(read.value(), 3);
  EXPECT_EQ(read.binary().clen, 1);

  MemoryDxfFiler dxf;
  EXPECT_EQ(vlt_dxfOutBinaryChunk(written, &dxf), Acad::eOk);
  // The written item does hold the byte 42 under code 310, so it is the reading side that passes
  // over it.
  ASSERT_EQ(dxf.items().size(), 1u);
  EXPECT_EQ(dxf.items()[0].code, 310);
  EXPECT_EQ(dxf.items()[0].bytes, std::vector<std::uint8_t>{42});
  dxf.rewindFiler();
  EXPECT_EQ(vlt_dxfInBinaryChunk(read, &dxf), Acad::eOk);
  EXPECT_EQ(read.value(), 3);
}

// A failing status must come with an untouched value, so a caller can keep its default after a bad
// read.
TEST(BinaryChunk, AFailedDwgReadLeavesTheValue) {
  BinaryDwgFiler empty;  // nothing to read
  VLT_CBinaryChunk<Four> chunk(Four{{9, 9, 9, 9}});
  EXPECT_NE(vlt_dwgInBinaryChunk(chunk, &empty), Acad::eOk);
  EXPECT_EQ(chunk.value().bytes[0], 9);
  EXPECT_EQ(chunk.binary().clen, 4);
}

TEST(BinaryChunk, TheDxfReaderTakesOnlyABinaryItem) {
  MemoryDxfFiler filer;
  // The integer item stands first, so the first read meets the wrong kind and the second the right
  // one.
  filer.setItems({DxfItem::makeInteger(70, 5), binaryItem(310, {1, 2, 3, 4})});
  VLT_CBinaryChunk<Four> chunk(Four{{9, 9, 9, 9}});
  EXPECT_EQ(vlt_dxfInBinaryChunk(chunk, &filer), Acad::eInvalidDxfCode);
  EXPECT_EQ(chunk.value().bytes[0], 9) << "nothing taken from an integer item";
  // The refusal is reported through the return value alone; the filer keeps a good status and can
  // go on reading.
  EXPECT_EQ(filer.filerStatus(), Acad::eOk);
  // Reading the item by hand proves that it was put back, and also moves the filer on to the
  // binary item.
  resbuf item{};
  ASSERT_EQ(filer.readResBuf(&item), Acad::eOk);
  EXPECT_EQ(item.restype, 70) << "the other item is left to be read";
  EXPECT_EQ(vlt_dxfInBinaryChunk(chunk, &filer), Acad::eOk);
  EXPECT_EQ(chunk.value().bytes[3], 4);
  // With no item left the read fails, and the bytes taken by the previous read stay.
  EXPECT_NE(vlt_dxfInBinaryChunk(chunk, &filer), Acad::eOk) << "past the last item";
  EXPECT_EQ(chunk.value().bytes[3], 4);
}

// Both items carry code 310, the code the chunk writer uses, but hold an integer and a text. Going
// by the code alone would treat the integer's content or the text as a binary descriptor.
TEST(BinaryChunk, TheDxfReaderGoesByWhatTheItemHoldsNotByItsCode) {
  MemoryDxfFiler filer;
  filer.setItems({DxfItem::makeInteger(310, 0x12345678), DxfItem::makeText(310, L"text")});
  VLT_CBinaryChunk<Four> chunk(Four{{9, 9, 9, 9}});
  // A refused item stays in the filer, so without the explicit read the second round would meet
  // the integer again and not the text.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(vlt_dxfInBinaryChunk(chunk, &filer), Acad::eInvalidDxfCode) << i;
    EXPECT_EQ(chunk.value().bytes[0], 9);
    resbuf item{};
    ASSERT_EQ(filer.readResBuf(&item), Acad::eOk);  // step over it
  }
}

// With a result buffer the restype decides, in contrast to the DXF filer reader. The copy rule is
// the same: two bytes 5 6 over 9 9 9 9 give 5 6 9 9.
TEST(BinaryChunk, FromAResultBufferAlreadyRead) {
  char bytes[] = {5, 6};
  resbuf item{};
  item.restype = 310;
  item.resval.rbinary = ads_binary{2, bytes};
  VLT_CBinaryChunk<Four> chunk(Four{{9, 9, 9, 9}});
  EXPECT_EQ(vlt_binaryChunkFromResBuf(chunk, &item), Acad::eOk);
  EXPECT_EQ(chunk.value().bytes[1], 6);
  EXPECT_EQ(chunk.value().bytes[2], 9);
  // Just the restype changes while the union still holds the binary descriptor, so the refusal has
  // to come from the type. A null buffer gets a status of its own.
  item.restype = 1;  // a text item
  EXPECT_EQ(vlt_binaryChunkFromResBuf(chunk, &item), Acad::eInvalidDxfCode);
  EXPECT_EQ(vlt_binaryChunkFromResBuf(chunk, nullptr), Acad::eInvalidInput);
}

using OpenerTest = AccessTest;

TEST_F(OpenerTest, TheOpenerUnlocksOnDemandAndLocksAgainOnClose) {
  {
    // The last argument allows the opener to unlock the layer. It then remembers that layer in
    // unlockedLayer() so that closing can lock it again.
    VLT_CObjectOpener<AcDbLine> opener(lockedLine, AcDb::kForWrite, false, false, true);
    ASSERT_EQ(opener.status(), Acad::eOk);
    ASSERT_TRUE(opener);
    EXPECT_TRUE(opener->isWriteEnabled());
    EXPECT_EQ(opener.unlockedLayer(), locked);
    EXPECT_FALSE(isLocked(locked));
    opener.close();
    EXPECT_FALSE(opener);
    EXPECT_TRUE(isLocked(locked));
  }
  // The lock is checked once after the explicit close and again after the destructor, which must
  // not undo or repeat the work on an opener already closed.
  EXPECT_TRUE(isLocked(locked));
  EXPECT_TRUE(asserts.empty());

  // Without permission to unlock, the open fails with the locked-layer status, gives no object,
  // remembers no layer and leaves the lock as it was.
  VLT_CObjectOpener<AcDbLine> refused(lockedLine, AcDb::kForWrite, false, true, false);
  EXPECT_EQ(refused.status(), Acad::eOnLockedLayer);
  EXPECT_EQ(refused.get(), nullptr);
  EXPECT_TRUE(refused.unlockedLayer().isNull());
  EXPECT_TRUE(isLocked(locked));
}

TEST_F(OpenerTest, TheClassIsRequiredAndFailuresReportedUnlessQuiet) {
  {
    // The id is valid but belongs to a line, so the failure comes from the class check and not
    // from the lookup.
    VLT_CObjectOpener<AcDbDictionary> quiet(modelLine, AcDb::kForRead, false, true);
    EXPECT_EQ(quiet.status(), Acad::eNotThatKindOfClass);
    VLT_CObjectOpener<AcDbDictionary> dictionary(db->namedObjectsDictionaryId());
    EXPECT_EQ(dictionary.status(), Acad::eOk);
  }
  EXPECT_TRUE(asserts.empty()) << "the host knows these statuses";
}

TEST_F(OpenerTest, WritingDuringUndoIsReportedAndStillDone) {
  // Any command name marks undo as running; the fixture's TearDown clears it again.
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO");
  AcDbLine* line = nullptr;
  EXPECT_EQ(vlt_guardedOpenObject(line, modelLine, AcDb::kForWrite), Acad::eOk);
  ASSERT_NE(line, nullptr);
  line->close();
  // The recorder is asked for the exact text of the asserted expression, so rewording that
  // condition in the library means changing this string too.
  EXPECT_EQ(asserts.count(
                "!(VLT_DOZTransactionManager::getUndoRedoActive() && mode != AcDb::kForRead)"),
            1u);
  EXPECT_EQ(vlt_guardedOpenObject(line, modelLine, AcDb::kForRead), Acad::eOk);
  line->close();
  EXPECT_EQ(asserts.count(), 1u) << "reading is fine";
  {
    VLT_CObjectOpener<AcDbLine> opener(modelLine, AcDb::kForWrite);
    EXPECT_EQ(opener.status(), Acad::eOk);
  }
  // The opener reports through a condition of its own, worded differently from the one in the
  // guarded open function, so each can be counted apart.
  EXPECT_EQ(asserts.count(
                "!(AcDb::kForWrite == mode && VLT_DOZTransactionManager::getUndoRedoActive())"),
            1u);
}

}  // namespace
}  // namespace vlt::base::test
