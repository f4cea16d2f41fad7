// The host's DXF filer: typed writes under any group code, the result
// buffer union, reading positions, errors and the ASCII text form.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "acad/resbuf.h"
#include "core/acstring.h"
#include "db/dbdatabase.h"
#include "db/dbmain.h"
#include "db/memorydxffiler.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

using vlt::host::DxfItem;
using vlt::host::DxfValue;
using vlt::host::MemoryDxfFiler;

namespace {

// Tests a filer that holds DXF items in memory and the functions that turn such items into ASCII
// text and back. The filer tests write typed values, choose where reading starts with rewindFiler
// or setReadWindow, and take result buffers in the order written, mostly through next(), which
// also checks the status of the read. The text tests work on lists of DxfItem: dxfText makes the
// text, parseDxfText reads it in one go, and DxfTextReader goes through it by record or by item.
// Malformed text must end in an error and a message that tells what was expected.
resbuf next(MemoryDxfFiler& f) {
  resbuf rb{};
  EXPECT_EQ(f.readResBuf(&rb), Acad::eOk);
  return rb;
}

// Values written under a code of another width are kept whole: a reader
// sees the low 16 bits in rint, the low 32 in rlong and all in mnInt64.
TEST(MemoryDxfFiler, TypedWritesKeepTheirValueWhateverTheCode) {
  MemoryDxfFiler f;
  f.writeInt32(70, 100000);        // 32-bit under a 16-bit code
  f.writeInt16(90, -5);            // 16-bit under a 32-bit code
  f.writeInt32(90, 65537);         // readers take rint: 1
  f.writeBoolean(290, Adesk::kTrue);
  f.writeBool(290, false);
  f.writeUInt16(70, 65535);
  f.writeUInt8(280, 255);
  f.writeInt8(280, -1);
  f.writeUInt64(160, Adesk::UInt64(1) << 40);
  f.writeInt32(370, -3);
  f.rewindFiler();

  resbuf rb = next(f);
  EXPECT_EQ(rb.restype, 70);
  EXPECT_EQ(rb.resval.rlong, 100000);
  // 100000 is 0x186A0, so its low 16 bits are 0x86A0, which read as a signed number give -31072.
  EXPECT_EQ(rb.resval.rint, Adesk::Int16(100000 & 0xFFFF));
  rb = next(f);
  EXPECT_EQ(rb.restype, 90);
  EXPECT_EQ(rb.resval.rlong, -5);
  EXPECT_EQ(rb.resval.rint, -5);
  // The next three reads are 65537, or 0x10001, whose low half is 1, and the two booleans.
  EXPECT_EQ(next(f).resval.rint, 1);
  EXPECT_EQ(next(f).resval.rint, 1);
  EXPECT_EQ(next(f).resval.rint, 0);
  // rint is signed, so 65535 is seen there as -1; the cast back to the written type recovers the
  // value. The two 8-bit values below are compared in the same way.
  EXPECT_EQ(Adesk::UInt16(next(f).resval.rint), 65535);
  EXPECT_EQ(Adesk::UInt8(next(f).resval.rint), 255);
  EXPECT_EQ(Adesk::Int8(next(f).resval.rint), -1);
  EXPECT_EQ(next(f).resval.mnInt64, Adesk::Int64(1) << 40);
  EXPECT_EQ(next(f).resval.rint, -3);
}

// The group code decides which member of the union is read: rreal for 40, rpoint for 10, 11 and
// 210, rstring for 1 and 300, rbinary for 310 and rlname for 330 and 340.
TEST(MemoryDxfFiler, RealsPointsTextsChunksAndIds) {
  AcDbDatabase db;
  MemoryDxfFiler f(AcDb::kFileFiler, &db);
  char bytes[3] = {1, 2, 3};
  f.writeDouble(40, 0.1);
  f.writeInt32(40, 7);  // an integer under a real code reads as the real
  f.writePoint3d(10, AcGePoint3d(1, 2, 3));
  f.writePoint2d(11, AcGePoint2d(4, 5));
  f.writeVector3d(210, AcGeVector3d(0, 0, 1));
  f.writeString(1, L"Bewehrung");
  f.writeString(300, AcString(L"archive"));
  f.writeBChunk(310, ads_binary{3, bytes});
  f.writeObjectId(330, db.layerZero());
  f.writeObjectId(340, AcDbObjectId::kNull);
  f.rewindFiler();

  EXPECT_EQ(next(f).resval.rreal, 0.1);
  EXPECT_EQ(next(f).resval.rreal, 7.0);
  resbuf rb = next(f);
  EXPECT_EQ(rb.resval.rpoint[2], 3.0);
  rb = next(f);
  EXPECT_EQ(rb.resval.rpoint[1], 5.0);
  // A 2D point fills all three coordinates, with z set to 0.
  EXPECT_EQ(rb.resval.rpoint[2], 0.0);
  EXPECT_EQ(next(f).resval.rpoint[2], 1.0);
  EXPECT_STREQ(next(f).resval.rstring, L"Bewehrung");
  EXPECT_STREQ(next(f).resval.rstring, L"archive");
  rb = next(f);
  // The length has to be right before memcmp reads three bytes from the buffer.
  ASSERT_EQ(rb.resval.rbinary.clen, 3);
  EXPECT_EQ(std::memcmp(rb.resval.rbinary.buf, bytes, 3), 0);
  rb = next(f);
  AcDbObjectId id;
  EXPECT_EQ(acdbGetObjectId(id, rb.resval.rlname), Acad::eOk);
  EXPECT_EQ(id, db.layerZero());
  rb = next(f);
  // A null id is read without an error, as a name whose first element is 0.
  EXPECT_EQ(rb.resval.rlname[0], 0);
}

TEST(MemoryDxfFiler, ReadingPastTheObjectFailsWithADefinedItem) {
  MemoryDxfFiler f;
  f.writeInt16(70, 1);
  f.writeInt16(71, 2);
  // The window opens at item 0 and lets one item through, so the 71 stays out of reach although it
  // was written.
  f.setReadWindow(0, 1);
  EXPECT_FALSE(f.atEndOfObject());
  next(f);
  EXPECT_TRUE(f.atEndOfObject());
  resbuf rb{};
  // The 99 is put there to show that a failed read clears the value instead of leaving the old
  // one.
  rb.resval.rlong = 99;
  EXPECT_EQ(f.readResBuf(&rb), Acad::eInvalidInput);
  EXPECT_EQ(rb.restype, AcDb::kDxfInvalid);
  EXPECT_EQ(rb.resval.rlong, 0);
  EXPECT_TRUE(f.readPastEnd());
  EXPECT_EQ(f.filerStatus(), Acad::eInvalidInput);
}

TEST(MemoryDxfFiler, PushBackSubclassMarkersAndEmbeddedObjects) {
  MemoryDxfFiler f;
  f.writeString(100, L"VLT_CRcStyle");
  f.writeInt16(70, 3);
  f.writeEmbeddedObjectStart();
  f.writeString(1001, L"VELT_NM");
  f.rewindFiler();
  // A marker with another name is left in place, so the next call can still match it. A match
  // moves past the marker, and the read after it gives the 70.
  EXPECT_FALSE(f.atSubclassData(L"Other"));
  EXPECT_TRUE(f.atSubclassData(L"VLT_CRcStyle"));
  resbuf rb = next(f);
  EXPECT_EQ(rb.restype, 70);
  EXPECT_EQ(f.pushBackItem(), Acad::eOk);
  EXPECT_NE(f.pushBackItem(), Acad::eOk);  // once only
  EXPECT_EQ(next(f).resval.rint, 3);
  EXPECT_FALSE(f.atExtendedData());
  // This moves past the start marker when it finds it, which puts the reader at the 1001.
  // atExtendedData only looks: the item is still there for next() to read.
  EXPECT_TRUE(f.atEmbeddedObjectStart());
  EXPECT_TRUE(f.atExtendedData());
  next(f);
  EXPECT_TRUE(f.atEOF());
}

TEST(MemoryDxfFiler, SetErrorFormatsWithTheHostConventions) {
  MemoryDxfFiler f;
  // setError hands back the status it was given and keeps it in the filer, where it stays until
  // resetFilerStatus. Here %s takes a wide string.
  EXPECT_EQ(f.setError(Acad::eInvalidDxfCode, L"Error: expected object version group code %d in %s", 70, L"VLT_X"),
            Acad::eInvalidDxfCode);
  EXPECT_EQ(f.filerStatus(), Acad::eInvalidDxfCode);
  EXPECT_STREQ(f.errorMessage(), L"Error: expected object version group code 70 in VLT_X");
  f.resetFilerStatus();
  EXPECT_EQ(f.filerStatus(), Acad::eOk);
}

TEST(MemoryDxfFiler, VersionAndKind) {
  MemoryDxfFiler f(AcDb::kBagFiler);
  f.setDwgVersion(AcDb::kDHL_1012, AcDb::kMRelease0);
  AcDb::AcDbDwgVersion v{};
  AcDb::MaintenanceReleaseVersion m{};
  f.dwgVersion(v, m);
  EXPECT_EQ(v, AcDb::kDHL_1012);
  EXPECT_EQ(f.filerType(), AcDb::kBagFiler);
  EXPECT_TRUE(f.isKindOf(AcDbDxfFiler::desc()));
}

// The text form reads back to the same items, doubles exactly.
TEST(DxfText, ItemsRoundTripThroughText) {
  // The values are chosen for what text could spoil: a line break, a caret and a non-ASCII letter,
  // an integer beyond 32 bits, reals with no exact short form, a whole number that must stay a
  // real, and a point of two dimensions.
  std::vector<DxfItem> items = {
      DxfItem::makeText(0, L"XRECORD"),
      DxfItem::makeText(1, L"line one\nline ^two\u00e4"),
      DxfItem::makeInteger(70, 100000),
      DxfItem::makeInteger(160, -(Adesk::Int64(1) << 50)),
      DxfItem::makeReal(40, 0.1),
      DxfItem::makeReal(40, 1e-300),
      DxfItem::makeReal(41, 3.0),
      DxfItem::makePoint(10, 1.5, -2, 1e10),
      DxfItem::makePoint(11, 1, 2, 0, 2),
      DxfItem::makePoint(210, 0, 0, 1),
  };
  DxfItem binary;
  binary.code = 310;
  binary.kind = DxfValue::kBinary;
  binary.bytes = {0x00, 0xAB, 0xFF};
  items.push_back(binary);
  DxfItem id;
  id.code = 330;
  id.kind = DxfValue::kObjectId;
  id.handle = 0x2F;
  items.push_back(id);

  const std::string text = vlt::host::dxfText(items);
  // A line break would end the value line, so it is written as ^J, and a caret itself becomes a
  // caret and a space.
  EXPECT_NE(text.find("  1\nline one^Jline ^ two"), std::string::npos);
  std::vector<DxfItem> back;
  std::wstring message;
  ASSERT_EQ(vlt::host::parseDxfText(text, back, message), Acad::eOk) << message;
  ASSERT_EQ(back.size(), items.size());
  EXPECT_EQ(back[1].text, items[1].text);
  EXPECT_EQ(back[2].integer, 100000);
  EXPECT_EQ(back[3].integer, -(Adesk::Int64(1) << 50));
  EXPECT_EQ(back[4].real[0], 0.1);
  EXPECT_EQ(back[5].real[0], 1e-300);
  EXPECT_EQ(back[6].kind, DxfValue::kReal);
  EXPECT_EQ(back[7].real[2], 1e10);
  EXPECT_EQ(back[7].dimensions, 3);
  EXPECT_EQ(back[8].dimensions, 2);
  EXPECT_EQ(back[9].real[2], 1.0);
  // Ten items come from the list above, so the binary chunk is item 10 and the object id item 11.
  EXPECT_EQ(back[10].bytes, binary.bytes);
  EXPECT_EQ(back[11].handle, 0x2Fu);
}

// Fields that the item's kind does not use are compared too, so a value left over from an earlier
// record shows up as a difference.
bool sameItem(const DxfItem& a, const DxfItem& b) {
  return a.code == b.code && a.kind == b.kind && a.integer == b.integer && a.real[0] == b.real[0] &&
         a.real[1] == b.real[1] && a.real[2] == b.real[2] && a.dimensions == b.dimensions && a.text == b.text &&
         a.bytes == b.bytes && a.handle == b.handle;
}

// Records of changing lengths, read one after the other into the same list,
// come out as the items one by one, whatever the last record left in the
// list; the text before readThrough() is no longer looked at, so wiping it
// after each record changes nothing.
TEST(DxfText, RecordsReadInPlaceEqualTheItemsAndLeaveTheTextBehind) {
  // A record runs from one code 0 up to the next. With the chunk added below, the records hold 6,
  // 3, 5, 5 and 1 items, so the reused list has to shrink as well as keep its size.
  const std::vector<DxfItem> items = {
      DxfItem::makeText(0, L"LWPOLYLINE"),  DxfItem::makeText(8, L"a layer named at length"),
      DxfItem::makePoint(10, 1, 2, 0, 2),   DxfItem::makeReal(42, 0.25),
      DxfItem::makePoint(10, 3, 4, 0, 2),   DxfItem::makeText(1, L"x^y\\U+00E4 ü"),
      DxfItem::makeText(0, L"TEXT"),        DxfItem::makeText(1, L"W1"),
      DxfItem::makeText(0, L"CIRCLE"),      DxfItem::makePoint(10, 5, 6, 7),
      DxfItem::makeReal(40, 3),             DxfItem::makeText(1001, L"APP"),
      DxfItem::makeInteger(1070, 5),        DxfItem::makeText(0, L"LINE"),
      DxfItem::makeText(100, L"AcDbEntity"), DxfItem::makeText(100, L"AcDbLine"),
      DxfItem::makePoint(10, 0, 0, 0),      DxfItem::makePoint(11, 8, 3, 0),
      DxfItem::makeText(0, L"EOF"),
  };
  DxfItem chunk;
  chunk.code = 310;
  chunk.kind = DxfValue::kBinary;
  chunk.bytes = {1, 2, 3};
  std::vector<DxfItem> withChunk = items;
  // Index 8 is the CIRCLE, so the chunk lands before it, as the last item of the TEXT record.
  withChunk.insert(withChunk.begin() + 8, chunk);
  std::string text = vlt::host::dxfText(withChunk);
  // The items to compare with are parsed from the same text, and before the loop, since the loop
  // overwrites that text.
  std::vector<DxfItem> expected;
  std::wstring message;
  ASSERT_EQ(vlt::host::parseDxfText(text, expected, message), Acad::eOk) << message;

  vlt::host::DxfTextReader reader(text);
  std::vector<DxfItem> record;
  std::size_t at = 0;
  const char* through = text.data();
  while (reader.nextRecord(record)) {
    ASSERT_FALSE(record.empty());
    for (const DxfItem& item : record) {
      ASSERT_LT(at, expected.size());
      EXPECT_TRUE(sameItem(item, expected[at])) << "item " << at;
      ++at;
    }
    // readThrough() points into text, so text must keep its buffer while the reader is in use. The
    // position may not move back from one record to the next.
    ASSERT_GE(reader.readThrough(), through);
    through = reader.readThrough();
    std::fill(text.data(), const_cast<char*>(through), 'X');
  }
  EXPECT_FALSE(reader.failed());
  // The loop checks the items it gets; this count shows that none was left out at the end.
  EXPECT_EQ(at, expected.size());
  EXPECT_EQ(through, text.data() + text.size());
}

// With a text filter only the chosen codes get their text; every value is
// still checked, so malformed text fails as before.
TEST(DxfText, ATextFilterDecodesOnlyItsCodesAndStillChecksEveryValue) {
  const std::string text = "  0\nLINE\n  8\nWalls\n  5\n2F\n 40\n1.5\n  0\nEOF\n";
  vlt::host::DxfTextReader reader(text);
  reader.setTextFilter([](int code) { return code == 0 || code == 5; });
  std::vector<DxfItem> record;
  ASSERT_TRUE(reader.nextRecord(record));
  ASSERT_EQ(record.size(), 4u);
  // The filter lets codes 0 and 5 through. The 8 between them still takes its place in the record
  // as a text item, but with an empty string.
  EXPECT_EQ(record[0].text, L"LINE");
  EXPECT_EQ(record[1].kind, DxfValue::kText);
  EXPECT_EQ(record[1].text, L"");
  EXPECT_EQ(record[2].text, L"2F");
  EXPECT_EQ(record[3].real[0], 1.5);

  vlt::host::DxfTextReader bad("  0\nLINE\n  8\nWalls\n 40\nwide\n");
  bad.setTextFilter([](int code) { return code == 0; });
  // nextRecord returns false at the end of the text and on an error alike, so failed() is needed
  // to tell them apart.
  while (bad.nextRecord(record)) {
  }
  EXPECT_TRUE(bad.failed());
  EXPECT_NE(bad.message().find(L"line 6: a real number"), std::wstring::npos) << bad.message();
}

// Reals read to the same bits as the general parser gives them, whether
// they take the short way (few digits, a small power of ten) or not.
TEST(DxfText, RealsReadAsTheGeneralParserReadsThem) {
  // Among these, 1e22 is the largest power of ten that a double holds exactly, 9007199254740993 is
  // 2^53 + 1 and has to be rounded, and 2.2250738585072014e-308 is the smallest normal double.
  for (const char* real : {"0.5", "-0", "35.0", "5.", ".5", "-.5", "1e+05", "1E5", "00012.50", "0.1", "-1234.5678",
                           "4.541666666666667", "1e22", "1e23", "1e-22", "1.5e-300", "9007199254740992",
                           "9007199254740993", "123456789012345678901", "0.30000000000000004", "2.2250738585072014e-308"}) {
    const std::string text = std::string(" 40\n") + real + "\n";
    vlt::host::DxfTextReader reader(text);
    DxfItem item;
    ASSERT_TRUE(reader.nextItem(item)) << real << ": " << reader.message();
    double expected = 0.0;
    std::from_chars(real, real + std::strlen(real), expected);
    // The bytes are compared because == would take -0 and 0 as equal.
    EXPECT_EQ(std::memcmp(&item.real[0], &expected, sizeof expected), 0) << real << " read as " << item.real[0];
  }
}

// A malformed text and a part of the message it must lead to; the rest of the wording is left
// open.
struct BadText {
  const char* text;
  const wchar_t* says;
};

class DxfTextMalformed : public ::testing::TestWithParam<BadText> {};

TEST_P(DxfTextMalformed, IsRefusedWithTheLine) {
  std::vector<DxfItem> items;
  std::wstring message;
  EXPECT_EQ(vlt::host::parseDxfText(GetParam().text, items, message), Acad::eDxfReadFailed);
  EXPECT_NE(message.find(GetParam().says), std::wstring::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DxfTextMalformed,
    ::testing::Values(BadText{"  0\nSECTION\nabc\nx\n", L"line 3: a group code"},
                      BadText{"  0\nSECTION\n 70\n", L"no value line"},
                      BadText{" 70\n1.5\n", L"an integer"},
                      BadText{" 40\nfast\n", L"a real number"},
                      BadText{" 10\n1\n 30\n2\n", L"y coordinate"},
                      BadText{"310\nABC\n", L"odd number"},
                      BadText{"310\nZZ\n", L"non-hexadecimal"},
                      BadText{"330\n12345678901234567\n", L"a handle"},
                      BadText{"99999\nx\n", L"a group code"}));

}  // namespace
