#include "acad/resbuf.h"
#include "db/binarydwgfiler.h"
#include "db/dbresitem.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using vlt::db::ResItem;
using vlt::db::ResItems;
using vlt::host::BinaryDwgFiler;

TEST(ResItems, FileAndListFormsRoundTrip) {
  resbuf* list = acutBuildList(1001, L"APP", 1000, L"text", 1070, 7, 1071, 70000, 1040, 2.5, 0);
  ResItems items;
  ASSERT_EQ(vlt::db::fromResbuf(list, items, nullptr), Acad::eOk);
  acutRelRb(list);
  ASSERT_EQ(items.size(), 5u);
  BinaryDwgFiler out(AcDb::kUndoFiler);
  ASSERT_EQ(vlt::db::writeResItems(&out, items), Acad::eOk);
  BinaryDwgFiler in(out.data(), out.references(), AcDb::kUndoFiler);
  ResItems back{ResItem{1, std::wstring(L"stale")}};
  ASSERT_EQ(vlt::db::readResItems(&in, back), Acad::eOk);
  EXPECT_EQ(back, items);
  resbuf* again = vlt::db::toResbuf(back);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->restype, 1001);
  EXPECT_EQ(again->rbnext->rbnext->rbnext->resval.rlong, 70000);
  acutRelRb(again);
}

TEST(ResItems, MalformedRecordsFailWithoutReadingOutside) {
  const std::function<void(BinaryDwgFiler&)> cases[] = {
      // A count far beyond the data.
      [](BinaryDwgFiler& f) { f.writeUInt32(0xFFFFFFFFu); },
      // A binary item claiming a gigabyte.
      [](BinaryDwgFiler& f) {
        f.writeUInt32(1);
        f.writeInt16(310);
        f.writeUInt8(7);
        f.writeUInt32(1000000000u);
      },
      // An unknown value tag.
      [](BinaryDwgFiler& f) {
        f.writeUInt32(1);
        f.writeInt16(1);
        f.writeUInt8(200);
      },
      // A number under a text code (read back by its code, it would be a pointer).
      [](BinaryDwgFiler& f) {
        f.writeUInt32(1);
        f.writeInt16(1000);
        f.writeUInt8(2);
        f.writeInt32(0xC000);
      },
      // A text under a 16-bit code, after a good item.
      [](BinaryDwgFiler& f) {
        f.writeUInt32(2);
        f.writeInt16(1001);
        f.writeUInt8(5);
        f.writeString(L"APP");
        f.writeInt16(1070);
        f.writeUInt8(5);
        f.writeString(L"7");
      },
  };
  for (const auto& make : cases) {
    BinaryDwgFiler out(AcDb::kFileFiler);
    make(out);
    BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler);
    ResItems items;
    EXPECT_NE(vlt::db::readResItems(&in, items), Acad::eOk);
    EXPECT_TRUE(items.empty());
  }
}

// The items an object keeps as groups of its own DXF data: codes that
// cannot stand there (which the DXF written of them would not read back
// as) fail, and leave no items.
TEST(ResItems, ObjectDataRefusesCodesItsDxfCannotHold) {
  const struct {
    ResItem item;
    bool xrecord;      // readable where the data runs to the end of the object
    bool subclassed;   // readable where the data ends at the next subclass marker
  } cases[] = {
      {{1, std::wstring(L"Sample")}, true, true},
      {{300, std::wstring(L"note")}, true, true},
      {{40, 2.5}, true, true},
      {{100, std::wstring(L"AcDbLayout")}, true, false},
      {{0, std::wstring(L"Sample building")}, false, false},
      {{1000, std::wstring(L"text")}, false, false},
      {{1001, std::wstring(L"APP")}, false, false},
      {{-3, ResItem::Value()}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item.code);
    for (const bool endsAtMarker : {false, true}) {
      const ResItems written{ResItem{70, Adesk::Int16(1)}, c.item};
      BinaryDwgFiler out(AcDb::kFileFiler);
      ASSERT_EQ(vlt::db::writeResItems(&out, written), Acad::eOk);
      BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler);
      ResItems items{ResItem{1, std::wstring(L"stale")}};
      const bool readable = endsAtMarker ? c.subclassed : c.xrecord;
      EXPECT_EQ(vlt::db::readObjectDataItems(&in, items, endsAtMarker) == Acad::eOk, readable) << endsAtMarker;
      EXPECT_EQ(items, readable ? written : ResItems()) << endsAtMarker;
    }
  }
}

// Extended data read from a drawing is what setXData takes: application
// parts of 1000-1071 codes. Groups of an object's own (a damaged count can
// run the list into the record's data) fail, and leave no items: written to
// DXF they would read as the object's groups or start a record of their own.
TEST(ResItems, ExtendedDataRefusesItemsThatAreNone) {
  const ResItem app{1001, std::wstring(L"APP")};
  const struct {
    const char* what;
    ResItems items;
    bool readable;
  } cases[] = {
      {"none", {}, true},
      {"an application's part", {app, {1070, Adesk::Int16(7)}, {1000, std::wstring(L"text")}}, true},
      {"the last extended-data code", {app, {1071, Adesk::Int32(9)}}, true},
      {"no application name first", {{1000, std::wstring(L"text")}, app}, false},
      {"an object's group", {app, {2, std::wstring(L"none_device")}}, false},
      {"a record start", {app, {0, std::wstring()}}, false},
      {"above the extended-data codes", {app, {1072, Adesk::Int32(1)}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BinaryDwgFiler out(AcDb::kFileFiler);
    ASSERT_EQ(vlt::db::writeResItems(&out, c.items), Acad::eOk);
    BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler);
    ResItems items{ResItem{1001, std::wstring(L"stale")}};
    EXPECT_EQ(vlt::db::readExtendedDataItems(&in, items) == Acad::eOk, c.readable);
    EXPECT_EQ(items, c.readable ? c.items : ResItems());
  }
}

}  // namespace
