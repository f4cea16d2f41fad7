// Fields whose DXF form is their binary form (dwgInChunks): the binary
// fields in place, in DXF their bytes in 310 chunks with the references
// after them under the groups of their kinds; read back from both, a field
// from a later version left as older records leave it, the first field
// that fails ending the read, a body cut short failing the DXF read with
// the record's text.
#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/fields/dwgchunks.h"
#include "vltmodulekit/filing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlt::kit::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// `first`, a body of `count`, `text` (from 2), `owner` (a hard pointer) and
// `flag`, then `last`.
struct Chunked {
  Adesk::Int32 first = 0;
  Adesk::Int32 count = 0;
  std::wstring text;
  AcDbObjectId owner;
  Adesk::Int32 flag = 0;
  Adesk::Int32 last = 0;
  static void body(Fields<Chunked>& f) {
    f.field(L"count", &Chunked::count, Item::Int32, 90);
    f.field(L"text", &Chunked::text, Item::String, 1).since(2, std::wstring(L"older"));
    f.field(L"owner", &Chunked::owner, Item::HardPointer, 340);
    f.field(L"flag", &Chunked::flag, Item::Int32, 91);
  }
  static void describe(Fields<Chunked>& f) {
    f.field(L"first", &Chunked::first, Item::Int32, 92);
    f.custom(L"body", dwgInChunks<Chunked>(&Chunked::body, L"Error: the body is malformed"));
    f.field(L"last", &Chunked::last, Item::Int32, 93);
  }
};

// A drawing with a line, the body's owner.
class KitDwgChunks : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* line = new AcDbLine();
    ASSERT_EQ(db.addAcDbObject(line_, line), Acad::eOk);
    line->close();
  }
  Chunked filled() const;
  AcDbDatabase db{true, true};
  AcDbObjectId line_;
};

Chunked KitDwgChunks::filled() const {
  Chunked c;
  c.first = 1;
  c.count = 2;
  c.text = L"a body";
  c.owner = line_;
  c.flag = 3;
  c.last = 4;
  return c;
}

TEST_F(KitDwgChunks, DxfHoldsTheBinaryBodyInChunksWithItsReferencesAfterIt) {
  const Chunked c = filled();
  BinaryDwgFiler binary(AcDb::kFileFiler, &db);
  ASSERT_EQ(writePartDwg(c, binary), Acad::eOk);
  BinaryDwgFiler body(AcDb::kFileFiler, &db);
  body.writeInt32(2);
  body.writeString(L"a body");
  body.writeHardPointerId(AcDbHardPointerId(c.owner));
  body.writeInt32(3);

  MemoryDxfFiler dxf(AcDb::kFileFiler, &db);
  ASSERT_EQ(writePartDxf(c, dxf), Acad::eOk);
  const std::vector<DxfItem>& items = dxf.items();
  ASSERT_EQ(items.size(), 4u) << "first, one chunk, the reference, last";
  EXPECT_EQ(items[0].code, 92);
  EXPECT_EQ(items[1].code, 310);
  EXPECT_EQ(items[1].bytes, body.data()) << "the binary body's bytes";
  EXPECT_EQ(items[2].code, 340) << "a hard pointer's group";
  EXPECT_EQ(items[3].code, 93);

  for (bool fromDxf : {false, true}) {
    SCOPED_TRACE(fromDxf ? "DXF" : "binary");
    Chunked back;
    if (fromDxf) {
      MemoryDxfFiler in(AcDb::kFileFiler, &db);
      in.setItems(items);
      ASSERT_EQ(readPartDxf(back, in, 2), Acad::eOk);
    } else {
      BinaryDwgFiler in(binary.data(), binary.references(), AcDb::kFileFiler, &db);
      ASSERT_EQ(readPartDwg(back, in, 2), Acad::eOk);
    }
    EXPECT_EQ(back.first, 1);
    EXPECT_EQ(back.count, 2);
    EXPECT_EQ(back.text, L"a body");
    EXPECT_EQ(back.owner, c.owner);
    EXPECT_EQ(back.flag, 3);
    EXPECT_EQ(back.last, 4);
  }
}

TEST_F(KitDwgChunks, ABodyLongerThanAChunkTakesSeveral) {
  Chunked c = filled();
  c.text.assign(300, L'x');
  MemoryDxfFiler dxf(AcDb::kFileFiler, &db);
  ASSERT_EQ(writePartDxf(c, dxf), Acad::eOk);
  std::vector<std::size_t> chunks;
  for (const DxfItem& item : dxf.items())
    if (item.code == 310) chunks.push_back(item.bytes.size());
  ASSERT_GE(chunks.size(), 3u);
  for (std::size_t i = 0; i + 1 < chunks.size(); ++i) EXPECT_EQ(chunks[i], 127u);
  Chunked back;
  MemoryDxfFiler in(AcDb::kFileFiler, &db);
  in.setItems(dxf.items());
  ASSERT_EQ(readPartDxf(back, in, 2), Acad::eOk);
  EXPECT_EQ(back.text, c.text);
  EXPECT_EQ(back.last, 4);
}

TEST_F(KitDwgChunks, AnOlderBodyLacksTheLaterFieldAndAFailedFieldEndsTheBody) {
  // Version 1: no text.
  BinaryDwgFiler older(AcDb::kFileFiler, &db);
  older.writeInt32(1);
  older.writeInt32(2);
  older.writeHardPointerId(AcDbHardPointerId(line_));
  older.writeInt32(3);
  older.writeInt32(4);
  Chunked back;
  BinaryDwgFiler in(older.data(), older.references(), AcDb::kFileFiler, &db);
  ASSERT_EQ(readPartDwg(back, in, 1), Acad::eOk);
  EXPECT_EQ(back.text, L"older");
  EXPECT_EQ(back.flag, 3);
  EXPECT_EQ(back.last, 4);

  // A body cut after its count: nothing after the failing field is read.
  BinaryDwgFiler cut;
  cut.writeInt32(1);
  cut.writeInt32(2);
  Chunked partial;
  partial.flag = 7;
  BinaryDwgFiler cutIn(cut.data(), {});
  EXPECT_NE(readPartDwg(partial, cutIn, 2), Acad::eOk);
  EXPECT_EQ(partial.count, 2);
  EXPECT_EQ(partial.flag, 7) << "not read after the text failed";
}

TEST_F(KitDwgChunks, ABodyCutShortFailsTheDxfReadWithTheRecordsText) {
  MemoryDxfFiler dxf(AcDb::kFileFiler, &db);
  ASSERT_EQ(writePartDxf(filled(), dxf), Acad::eOk);
  std::vector<DxfItem> items = dxf.items();
  items[1].bytes.resize(6);  // the count and part of the text
  MemoryDxfFiler in(AcDb::kFileFiler, &db);
  in.setItems(items);
  Chunked back;
  EXPECT_EQ(readPartDxf(back, in, 2), Acad::eInvalidInput);
  EXPECT_NE(std::wstring(in.errorMessage() != nullptr ? in.errorMessage() : L"").find(L"the body is malformed"), std::wstring::npos);
}

}  // namespace
}  // namespace vlt::kit::test
