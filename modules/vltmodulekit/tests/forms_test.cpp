// The record forms of the description through the host's filers, in both
// directions and both formats, and malformed records of each: counts beyond
// the data, missing groups, values of the wrong kind, end words that
// differ, older layouts and newer versions.
#include "filers.h"
#include "forms_fixture.h"
#include "kitfixture.h"

#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "core/textcodec.h"
#include "vltmodulekit/handrecord.h"

#include <functional>
#include <set>
#include <stdexcept>

namespace vlt::kit::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::DxfValue;
using vlt::host::MemoryDxfFiler;

class KitForms : public FilerTest {
 protected:
  void SetUp() override {
    registerFormClasses();
    installHooks();
    HookLog::reset();
    mismatches = 0;
    Hooks hooks = moduleHooks();
    hooks.endWordMismatch = [](unsigned, unsigned, const char*, const char*) { ++mismatches; };
    setModuleHooks(hooks);
  }

  static std::vector<DxfItem> baseItems() {
    AcDbObject plain;
    MemoryDxfFiler base;
    plain.AcDbObject::dxfOutFields(&base);
    return base.items();
  }
  // Reads the items of the object's own part after a base part.
  template <class T>
  static Acad::ErrorStatus readOwnDxf(T& into, const std::vector<DxfItem>& own, std::wstring* message = nullptr) {
    std::vector<DxfItem> items = baseItems();
    items.insert(items.end(), own.begin(), own.end());
    return readDxf(into, items, message);
  }
  // A record of a version that has no size: `from`'s other fields after
  // the version, type, name and flag given.
  static std::vector<std::uint8_t> olderRecord(const PositionalObject& from, Adesk::Int32 version, Adesk::Int32 type,
                                               const wchar_t* name, bool flag) {
    return record([&](BinaryDwgFiler& f) {
      f.writeInt32(version);
      f.writeInt32(type);
      f.writeString(name);
      f.writeBoolean(flag ? 1 : 0);
      f.writeInt32(0);
      f.writeBChunk(from.m_reserve.binary());
      f.writeVector2d(AcGeVector2d(1, 0));
      f.writeDouble(2.0);
      f.writePoint3d(AcGePoint3d());
      f.writeInt16(0);
      f.writeInt32(0x1234ABCD);
    });
  }
  // A part read alone at `version` from a binary record or DXF items: the
  // filer's status.
  template <class P>
  static Acad::ErrorStatus readPartOf(P& into, const std::vector<std::uint8_t>& data, int version) {
    BinaryDwgFiler in(data, {});
    return readPartDwg(into, in, version);
  }
  template <class P>
  static Acad::ErrorStatus readPartOf(P& into, const std::vector<DxfItem>& items, int version) {
    MemoryDxfFiler in;
    in.setItems(items);
    return readPartDxf(into, in, version);
  }
  // A binary record: the object's base part, then what `own` writes.
  static std::vector<std::uint8_t> record(const std::function<void(BinaryDwgFiler&)>& own) {
    AcDbObject plain;
    BinaryDwgFiler out;
    plain.AcDbObject::dwgOutFields(&out);
    own(out);
    return out.data();
  }
  static std::size_t indexOf(const std::vector<DxfItem>& items, int code, int nth = 0) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].code == code && nth-- == 0) return i;
    }
    ADD_FAILURE() << "no group " << code;
    return 0;
  }

  static void fill(PositionalObject& o) {
    o.m_type = 12;
    o.m_name = L"Last \u00e4";
    o.m_size = 2.5;
    o.m_simple = true;
    o.m_points = {{1.5, AcGePoint3d(1, 2, 3)}, {-2.0, AcGePoint3d(4, 5, 6)}};
    o.m_reserve.word = 0xA1B2C3D4u;
    o.m_dir = AcGeVector2d(0.5, -1.0);
    o.m_anchor = {9.0, AcGePoint3d(7, 8, 9)};
    o.m_marks = {3, 1, 4};
  }
  static void expectSame(const PositionalObject& want, const PositionalObject& got) {
    EXPECT_EQ(got.m_type, want.m_type);
    EXPECT_STREQ(got.m_name.GetString(), want.m_name.GetString());
    EXPECT_EQ(got.m_size, want.m_size);
    EXPECT_EQ(got.m_simple, want.m_simple);
    EXPECT_EQ(got.m_points, want.m_points);
    EXPECT_EQ(got.m_reserve.word, want.m_reserve.word);
    EXPECT_EQ(got.m_dir, want.m_dir);
    EXPECT_EQ(got.m_anchor, want.m_anchor);
    EXPECT_EQ(got.m_marks, want.m_marks);
  }

  static inline int mismatches = 0;
};

// ---------------------------------------------------------------------------
// By position: lists, parts, chunk, plane vector, end word.

TEST_F(KitForms, ByPositionEveryFieldComesBackInBothForms) {
  PositionalObject from;
  fill(from);
  PositionalObject dwg;
  ASSERT_EQ(readDwg(dwg, dwgOf(from)), Acad::eOk);
  expectSame(from, dwg);
  PositionalObject dxf;
  ASSERT_EQ(readOwnDxf(dxf, ownItems(from)), Acad::eOk);
  expectSame(from, dxf);
  // The current version converts nothing.
  EXPECT_EQ(dwg.m_converted, 0);
  EXPECT_EQ(dxf.m_converted, 0);

  std::vector<int> codes;
  for (const DxfItem& item : ownItems(from)) codes.push_back(item.code);
  EXPECT_EQ(codes, (std::vector<int>{100, 90, 90, 1, 40, 290, 90, 40, 10, 40, 10, 310, 11, 40, 10, 70, 91, 91, 91, 90}));
  EXPECT_EQ(ownItems(from)[11].bytes.size(), 4u);
}

TEST_F(KitForms, ByPositionTakesValuesWhateverTheirCodes) {
  PositionalObject from;
  fill(from);
  std::vector<DxfItem> items = ownItems(from);
  for (std::size_t i = 1; i < items.size(); ++i) {
    if (items[i].kind == DxfValue::kInteger) items[i].code = 95;  // another integer code
    if (items[i].kind == DxfValue::kReal) items[i].code = 41;
  }
  PositionalObject got;
  ASSERT_EQ(readOwnDxf(got, items), Acad::eOk);
  expectSame(from, got);
}

TEST_F(KitForms, ByPositionMalformedDxfEndsTheRecordAndKeepsTheMembers) {
  struct Case {
    const char* what;
    std::function<void(std::vector<DxfItem>&)> spoil;
    Acad::ErrorStatus status;
    bool sizeKept;  // the failure comes before the size
  };
  const Case cases[] = {
      {"type holds a text (wrong kind)",
       [](std::vector<DxfItem>& items) { items[2] = DxfItem::makeText(90, L"x"); }, Acad::eInvalidDxfCode, true},
      {"size holds an integer (never a real from one)",
       [](std::vector<DxfItem>& items) { items[4] = DxfItem::makeInteger(95, 3); }, Acad::eInvalidDxfCode, true},
      {"the type holds a real (never an integer from one)",
       [](std::vector<DxfItem>& items) { items[2] = DxfItem::makeReal(41, 12.0); }, Acad::eInvalidDxfCode, true},
      {"the record ends after the name (missing groups)",
       [](std::vector<DxfItem>& items) { items.resize(4); }, Acad::eInvalidInput, true},
      {"a point count beyond the groups there are",
       [](std::vector<DxfItem>& items) { items[6].integer = 1000000000; }, Acad::eInvalidDxfCode, false},
      {"a negative point count", [](std::vector<DxfItem>& items) { items[6].integer = -1; }, Acad::eInvalidInput,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PositionalObject from;
    fill(from);
    std::vector<DxfItem> items = ownItems(from);
    c.spoil(items);
    PositionalObject got;
    got.m_size = 8.0;
    got.m_dir = AcGeVector2d(3, 3);
    EXPECT_EQ(readOwnDxf(got, items), c.status);
    EXPECT_EQ(got.m_size, c.sizeKept ? 8.0 : 2.5);
    EXPECT_EQ(got.m_dir, AcGeVector2d(3, 3));
    EXPECT_EQ(got.m_converted, 0);  // a record that ended converts nothing
  }
}

TEST_F(KitForms, CountsBeyondTheDataFailWithoutMakingRoom) {
  PositionalObject got;
  got.m_points = {{1.0, AcGePoint3d()}};
  const auto data = record([](BinaryDwgFiler& f) {
    f.writeInt32(4);
    f.writeInt32(1);
    f.writeString(L"n");
    f.writeDouble(1.0);
    f.writeBoolean(0);
    f.writeInt32(0x3FFFFFFF);  // points
    f.writeDouble(1.0);
  });
  EXPECT_EQ(readDwg(got, data), Acad::eInvalidInput);
  EXPECT_TRUE(got.m_points.empty());
  EXPECT_EQ(got.m_converted, 0);
}

TEST_F(KitForms, TheComparedEndWordRefusesAnotherInBothForms) {
  PositionalObject from;
  fill(from);
  std::vector<std::uint8_t> data = dwgOf(from);
  data[data.size() - 1] ^= 0xFF;
  PositionalObject dwg;
  EXPECT_EQ(readDwg(dwg, data), Acad::eMakeMeProxy);
  std::vector<DxfItem> items = ownItems(from);
  items.back().integer = 7;
  PositionalObject dxf;
  EXPECT_EQ(readOwnDxf(dxf, items), Acad::eMakeMeProxy);
  EXPECT_EQ(mismatches, 2);
}

TEST_F(KitForms, ANewerRecordAnswersTheClassStatusAndAnOlderOneIsConverted) {
  PositionalObject from;
  fill(from);
  std::vector<DxfItem> items = ownItems(from);
  items[1].integer = 5;
  PositionalObject dxf;
  EXPECT_EQ(readOwnDxf(dxf, items), Acad::eDwgReadFailed);
  const auto newer = record([](BinaryDwgFiler& f) { f.writeInt32(5); });
  PositionalObject dwg;
  EXPECT_EQ(readDwg(dwg, newer), Acad::eDwgReadFailed);

  // Version 1: no size (its older value), converted with the stored version.
  const auto older = olderRecord(from, 1, 3, L"old", true);
  PositionalObject old;
  old.m_size = 9.0;
  ASSERT_EQ(readDwg(old, older), Acad::eOk);
  EXPECT_EQ(old.m_size, 0.5);
  EXPECT_EQ(old.m_converted, 101);
  EXPECT_STREQ(old.m_name.GetString(), L"old");
  std::vector<DxfItem> olderDxf = ownItems(from);
  olderDxf[1].integer = 2;
  PositionalObject oldDxf;
  ASSERT_EQ(readOwnDxf(oldDxf, olderDxf), Acad::eOk);
  EXPECT_EQ(oldDxf.m_converted, 102);
}

// A field filed from version 0 on is read from a record of any version,
// one below 0 too; later fields take their older values.
TEST_F(KitForms, AFieldOfEveryRecordIsReadWhateverTheStoredVersion) {
  PositionalObject from;
  fill(from);
  const auto negative = olderRecord(from, -1, 5, L"any", false);
  PositionalObject got;
  ASSERT_EQ(readDwg(got, negative), Acad::eOk);
  EXPECT_EQ(got.m_type, 5);
  EXPECT_STREQ(got.m_name.GetString(), L"any");
  EXPECT_EQ(got.m_size, 0.5);
  EXPECT_EQ(got.m_converted, 99);
}

// Lenient: a failing read keeps its member and every failing call is
// reported; the record reads on.
TEST_F(KitForms, LenientReadsKeepTheMembersOfACutRecord) {
  PositionalObject from;
  fill(from);
  std::vector<std::uint8_t> data = dwgOf(from);
  data.resize(data.size() - 30);
  PositionalObject got;
  fill(got);
  got.m_anchor = {-1.0, AcGePoint3d(-1, -1, -1)};
  got.m_marks = {};
  EXPECT_NE(readDwg(got, data), Acad::eOk);
  EXPECT_EQ(got.m_type, 12);
  EXPECT_EQ(got.m_dir, from.m_dir);
  EXPECT_EQ(got.m_anchor.value, 9.0);
  EXPECT_EQ(got.m_anchor.at, AcGePoint3d(-1, -1, -1));
  EXPECT_GT(HookLog::failedCalls, 1);
}

// ---------------------------------------------------------------------------
// By code.

TEST_F(KitForms, ByCodeTakesEachGroupByItsCodeWhereverItStands) {
  CodedObject from;
  from.m_width = 1.25;
  from.m_height = 3.5;
  from.m_label = L"Feld";
  from.m_tags = {7, 8};
  from.m_counted = {{1.0, AcGePoint3d(1, 1, 1)}};
  CodedObject same;
  ASSERT_EQ(readOwnDxf(same, ownItems(from)), Acad::eOk);
  EXPECT_EQ(same.m_width, 1.25);
  EXPECT_EQ(same.m_height, 3.5);
  EXPECT_STREQ(same.m_label.GetString(), L"Feld");
  EXPECT_EQ(same.m_tags, from.m_tags);
  EXPECT_EQ(same.m_counted, from.m_counted);

  // Unknown codes between, the version last, the tags apart; the first 40
  // is the width, the second the height.
  std::vector<DxfItem> items = {
      DxfItem::makeText(100, L"CodedObject"), DxfItem::makeInteger(91, 1), DxfItem::makeReal(40, 2.0),
      DxfItem::makeText(999, L"unknown"),     DxfItem::makeInteger(91, 2), DxfItem::makeReal(40, 4.0),
      DxfItem::makeInteger(92, 1),            DxfItem::makeReal(40, 6.0),  DxfItem::makePoint(10, 1, 2, 3),
      DxfItem::makeInteger(70, 2)};
  CodedObject got;
  got.m_tags = {99};
  got.m_label = L"kept";
  ASSERT_EQ(readOwnDxf(got, items), Acad::eOk);
  EXPECT_EQ(got.m_width, 2.0);
  EXPECT_EQ(got.m_height, 4.0);
  EXPECT_EQ(got.m_tags, (std::vector<int>{1, 2}));
  ASSERT_EQ(got.m_counted.size(), 1u);
  EXPECT_EQ(got.m_counted[0].value, 6.0);
  // Version 2 lacks the label: its older value.
  EXPECT_STREQ(got.m_label.GetString(), L"none");

  // The binary form keeps the counted tags.
  CodedObject dwg;
  ASSERT_EQ(readDwg(dwg, dwgOf(from)), Acad::eOk);
  EXPECT_EQ(dwg.m_tags, from.m_tags);
  EXPECT_EQ(dwg.m_counted, from.m_counted);
}

TEST_F(KitForms, ByCodeMalformedRecordsFail) {
  struct Case {
    const char* what;
    std::vector<DxfItem> items;
    Acad::ErrorStatus status;
  };
  const Case cases[] = {
      {"a newer version", {DxfItem::makeText(100, L"CodedObject"), DxfItem::makeInteger(70, 4)}, Acad::eMakeMeProxy},
      {"a width of the wrong kind",
       {DxfItem::makeText(100, L"CodedObject"), DxfItem::makeInteger(70, 3), DxfItem::makeText(40, L"x")},
       Acad::eInvalidInput},
      {"a count beyond the groups",
       {DxfItem::makeText(100, L"CodedObject"), DxfItem::makeInteger(70, 3), DxfItem::makeInteger(92, 5000000),
        DxfItem::makeReal(40, 1)},
       Acad::eInvalidDxfCode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CodedObject got;
    EXPECT_EQ(readOwnDxf(got, c.items), c.status);
  }
  // Without a version group the groups are read as of the current version.
  CodedObject versionless;
  ASSERT_EQ(readOwnDxf(versionless, {DxfItem::makeText(100, L"CodedObject"), DxfItem::makeReal(40, 1),
                                     DxfItem::makeText(1, L"kept")}),
            Acad::eOk);
  EXPECT_EQ(versionless.m_width, 1.0);
  EXPECT_STREQ(versionless.m_label.GetString(), L"kept") << "a field of the current version";
}

// ---------------------------------------------------------------------------
// The layout marker, the base part among the newer fields, an optional
// trailing group.

TEST_F(KitForms, TheLayoutMarkerPutsTheOlderFieldsFirst) {
  LayoutObject from;
  from.m_old = 11;
  from.m_new = 2.5;
  from.m_trailing = 9;
  BinaryDwgFiler out;
  ASSERT_EQ(from.dwgOutFields(&out), Acad::eOk);
  // The old field, the marker and the version come before the base part.
  EXPECT_EQ(out.basePartOffset(), std::optional<std::uint32_t>(12));
  LayoutObject dwg;
  ASSERT_EQ(readDwg(dwg, out.data()), Acad::eOk);
  EXPECT_EQ(dwg.m_old, 11);
  EXPECT_EQ(dwg.m_new, 2.5);
  LayoutObject dxf;
  MemoryDxfFiler dxfOut;
  ASSERT_EQ(from.dxfOutFields(&dxfOut), Acad::eOk);
  MemoryDxfFiler dxfIn;
  dxfIn.setItems(dxfOut.items());
  ASSERT_EQ(dxf.dxfInFields(&dxfIn), Acad::eOk);
  EXPECT_EQ(dxf.m_old, 11);
  EXPECT_EQ(dxf.m_trailing, 9);

  // An older record: the old field and 123456789; nothing else.
  BinaryDwgFiler older;
  older.writeInt32(4);
  older.writeInt32(123456789);
  LayoutObject old;
  old.m_new = 7.0;
  ASSERT_EQ(readDwg(old, older.data()), Acad::eOk);
  EXPECT_EQ(old.m_old, 4);
  EXPECT_EQ(old.m_new, -1.0);
  // Neither marker: a layout this class does not know, reported.
  BinaryDwgFiler unknown;
  unknown.writeInt32(4);
  unknown.writeInt32(5);
  LayoutObject none;
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(readDwg(none, unknown.data()), Acad::eMakeMeProxy);
  EXPECT_EQ(mismatches, 1);
}

TEST_F(KitForms, AnAbsentOptionalTrailingGroupKeepsTheMember) {
  LayoutObject from;
  from.m_trailing = 9;
  MemoryDxfFiler out;
  ASSERT_EQ(from.dxfOutFields(&out), Acad::eOk);
  std::vector<DxfItem> items = out.items();
  ASSERT_EQ(items.back().code, 92);
  items.pop_back();
  LayoutObject got;
  got.m_trailing = 3;
  MemoryDxfFiler in;
  in.setItems(items);
  ASSERT_EQ(got.dxfInFields(&in), Acad::eOk);
  EXPECT_EQ(got.m_trailing, 3);
}

// ---------------------------------------------------------------------------
// The version before the base part, an end word in binary only from a
// version on, an older layout's own reader, the statuses of exceptions.

// A class may answer a newer record with one status in binary and another
// in DXF, and report a wrong end word in its own words (its record's
// hooks): the module's hooks are not called then, and the record reads on.
TEST_F(KitForms, ANewerRecordAnswersEachFormsStatusAndTheEndWordIsReportedAsTheClassSays) {
  OwnStatusObject from;
  from.m_value = 17;
  from.m_bytes.v = {1, 2, 3};
  const std::vector<std::uint8_t> dwg = dwgOf(from);
  const std::vector<DxfItem> own = ownItems(from);
  ASSERT_EQ(own.size(), 5u);  // the marker, the version, the value, the size, one chunk: no end word in DXF
  OwnStatusObject::ownReports.clear();

  std::vector<std::uint8_t> newer = dwg;
  const std::size_t versionAt = record([](BinaryDwgFiler&) {}).size();
  newer[versionAt] = 2;
  std::vector<DxfItem> newerItems = own;
  newerItems[1].integer = 2;
  std::vector<std::uint8_t> otherWord = dwg;
  otherWord.back() ^= 0x01;
  OwnStatusObject got;
  EXPECT_EQ(readDwg(got, newer), Acad::eDwgReadFailed);
  EXPECT_EQ(readOwnDxf(got, newerItems), kNewerRecord);
  EXPECT_TRUE(OwnStatusObject::ownReports.empty());

  OwnStatusObject read;
  EXPECT_EQ(readDwg(read, otherWord), Acad::eOk);
  EXPECT_EQ(read.m_value, 17);
  ASSERT_EQ(OwnStatusObject::ownReports.size(), 1u);
  EXPECT_EQ(OwnStatusObject::ownReports[0].first, OwnStatusObject::kEndWord ^ 0x01000000u);
  EXPECT_EQ(OwnStatusObject::ownReports[0].second, OwnStatusObject::kEndWord);
  EXPECT_EQ(mismatches, 0);  // not through the module's hooks
  // Outside the record's filers the module's hooks are in force again.
  moduleHooks().endWordMismatch(1, 2, nullptr, nullptr);
  EXPECT_EQ(mismatches, 1);
}

// DXF records of the block ended short, with another group in place of a
// chunk, and without the class's marker (a new object, the filer's status).
TEST_F(KitForms, ABlockEndedShortAnswersItsStatusAndNoMarkerReadsAsANewObject) {
  OwnStatusObject from;
  from.m_value = 17;
  from.m_bytes.v = {1, 2, 3};
  const std::vector<DxfItem> own = ownItems(from);
  std::vector<DxfItem> noChunk(own.begin(), own.end() - 1);
  std::vector<DxfItem> otherGroup = noChunk;
  otherGroup.push_back(DxfItem::makeInteger(93, 1));
  struct Case {
    const char* what;
    std::vector<DxfItem> items;
    Acad::ErrorStatus status;
    Adesk::Int32 value;
    std::size_t bytes;
  } cases[] = {
      {"whole", own, Acad::eOk, 17, 3},
      {"ended before the chunk", noChunk, Acad::eInvalidInput, 17, 0},
      {"another group in place of the chunk", otherGroup, Acad::eInvalidDxfCode, 17, 0},
      {"no marker", {}, Acad::eOk, -1, 0},
  };
  for (const Case& c : cases) {
    OwnStatusObject got;
    got.m_value = 5;
    EXPECT_EQ(readOwnDxf(got, c.items), c.status) << c.what;
    EXPECT_EQ(got.m_value, c.value) << c.what;
    EXPECT_EQ(got.m_bytes.size(), c.bytes) << c.what;
  }
}

TEST_F(KitForms, ANewerRecordAnswersBeforeTheBasePartIsRead) {
  BinaryDwgFiler newer;
  newer.writeUInt16(4);  // and no base part after it
  EarlyVersionObject got;
  EXPECT_EQ(readDwg(got, newer.data()), Acad::eMakeMeProxy);
}

TEST_F(KitForms, AReportedEndWordReadsOnAndAnOlderLayoutHasItsReader) {
  EarlyVersionObject from;
  from.m_value = 77;
  std::vector<std::uint8_t> data = dwgOf(from);
  EarlyVersionObject same;
  ASSERT_EQ(readDwg(same, data), Acad::eOk);
  EXPECT_EQ(same.m_value, 77);
  data[data.size() - 2] ^= 0x01;
  EarlyVersionObject reported;
  EXPECT_EQ(readDwg(reported, data), Acad::eOk);
  EXPECT_EQ(mismatches, 1);
  // DXF holds no end word.
  EXPECT_EQ(ownItems(from).back().code, 71);

  AcDbObject plain;
  BinaryDwgFiler older;
  older.writeUInt16(1);
  plain.AcDbObject::dwgOutFields(&older);
  older.writeInt32(123);
  EarlyVersionObject old;
  ASSERT_EQ(readDwg(old, older.data()), Acad::eOk);
  EXPECT_EQ(old.m_value, 123);
  EXPECT_EQ(old.m_olderReads, 1);
  std::vector<DxfItem> items = ownItems(from);
  items[1].integer = 1;
  items[2] = DxfItem::makeInteger(91, 456);
  EarlyVersionObject oldDxf;
  ASSERT_EQ(readOwnDxf(oldDxf, items), Acad::eOk);
  EXPECT_EQ(oldDxf.m_value, 456);
}

TEST_F(KitForms, ExceptionsAnswerTheStatusOfTheirDirection) {
  EarlyVersionObject o;
  const std::vector<std::uint8_t> data = dwgOf(o);
  o.m_throw = true;
  BinaryDwgFiler out;
  EXPECT_EQ(o.dwgOutFields(&out), Acad::eNotApplicable);
  EXPECT_EQ(readDwg(o, data), Acad::eMakeMeProxy);
}

// ---------------------------------------------------------------------------
// Hand records: the head and the items.

TEST_F(KitForms, TheHandRecordHeadFilesBasePartAndVersion) {
  const HandRecordHead head{L"HandObject", 3, L"KitTest"};
  AcDbObject plain;
  BinaryDwgFiler out;
  ASSERT_EQ(head.dwgOut(out, [&] { return plain.AcDbObject::dwgOutFields(&out); }), Acad::eOk);
  BinaryDwgFiler in(out.data(), {});
  int version = -1;
  ASSERT_EQ(head.dwgIn(in, [&] { return plain.AcDbObject::dwgInFields(&in); }, version), Acad::eOk);
  EXPECT_EQ(version, 3);
  EXPECT_EQ(HookLog::versions, (std::vector<std::pair<int, int>>{{3, 3}}));

  MemoryDxfFiler dxf;
  ASSERT_EQ(head.dxfOut(dxf, [&] { return plain.AcDbObject::dxfOutFields(&dxf); }), Acad::eOk);
  std::vector<DxfItem> items = dxf.items();
  items.back().integer = 4;
  MemoryDxfFiler newer;
  newer.setItems(items);
  EXPECT_EQ(head.dxfIn(newer, [&] { return plain.AcDbObject::dxfInFields(&newer); }, version), Acad::eMakeMeProxy);
  items.erase(items.end() - 2);  // no subclass marker
  MemoryDxfFiler bare;
  bare.setItems(items);
  const HandRecordHead strict = HandRecordHead{L"HandObject", 3}.missingSubclass(Acad::eBadDxfSequence);
  EXPECT_EQ(strict.dxfIn(bare, [&] { return plain.AcDbObject::dxfInFields(&bare); }, version),
            Acad::eBadDxfSequence);
  bare.rewindFiler();
  bool withPart = true;
  EXPECT_EQ(head.dxfIn(bare, [&] { return plain.AcDbObject::dxfInFields(&bare); }, version, withPart), Acad::eOk);
  EXPECT_FALSE(withPart);
  MemoryDxfFiler whole;
  whole.setItems(dxf.items());
  EXPECT_EQ(head.dxfIn(whole, [&] { return plain.AcDbObject::dxfInFields(&whole); }, version, withPart), Acad::eOk);
  EXPECT_TRUE(withPart);
  // A missing version group with the record's own text.
  items = dxf.items();
  items.pop_back();
  MemoryDxfFiler noVersion;
  noVersion.setItems(items);
  const HandRecordHead own = HandRecordHead{L"HandObject", 3}.expectedText(L"\nError: expected group code %d");
  EXPECT_EQ(own.dxfIn(noVersion, [&] { return plain.AcDbObject::dxfInFields(&noVersion); }, version),
            Acad::eInvalidDxfCode);
  EXPECT_EQ(std::wstring(noVersion.errorMessage()), L"\nError: expected group code 90");
  MemoryDxfFiler again;
  again.setItems(items);
  const HandRecordHead sequence = HandRecordHead{L"HandObject", 3}.missingVersion(Acad::eBadDxfSequence);
  EXPECT_EQ(sequence.dxfIn(again, [&] { return plain.AcDbObject::dxfInFields(&again); }, version),
            Acad::eBadDxfSequence);
}

TEST_F(KitForms, HandItemsEndAtTheFirstThatFails) {
  for (DxfForm form : {DxfForm::Checked, DxfForm::ByPosition}) {
    MemoryDxfFiler in;
    in.setItems({DxfItem::makeInteger(90, 5), DxfItem::makeText(41, L"no real"), DxfItem::makeInteger(90, 6)});
    DxfItemReader items(in, form);
    Adesk::Int32 first = 0;
    double real = 1.0;
    Adesk::Int32 last = 0;
    EXPECT_TRUE(items.take({90, Item::Int32}, first));
    EXPECT_FALSE(items.take({40, Item::Double}, real));
    EXPECT_FALSE(items.take({90, Item::Int32}, last));
    EXPECT_EQ(first, 5);
    EXPECT_EQ(real, 1.0);
    EXPECT_EQ(last, 0);
    EXPECT_FALSE(items.ok());
    EXPECT_NE(items.status(), Acad::eOk);
  }
}

TEST_F(KitForms, AHandRecordEndsAtItsFirstFailingCallAndItsBoundaryStopsExceptions) {
  FirstStatus ok;
  int calls = 0;
  auto call = [&calls](Acad::ErrorStatus es) {
    ++calls;
    return es;
  };
  EXPECT_TRUE(!ok(call(Acad::eOk)) || !ok(call(Acad::eInvalidInput)) || !ok(call(Acad::eOk)));
  EXPECT_EQ(ok.status(), Acad::eInvalidInput);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(ok(Acad::eOk));  // the first failure stays
  EXPECT_EQ(ok.status(), Acad::eInvalidInput);

  BinaryDwgFiler filer;
  EXPECT_EQ(handFiler(static_cast<AcDbDwgFiler*>(nullptr), [](AcDbDwgFiler&) { return Acad::eOk; }),
            Acad::eNullFilerPointer);
  EXPECT_EQ(handFiler(static_cast<AcDbDwgFiler*>(&filer), [](AcDbDwgFiler& f) { return f.writeInt32(1); }),
            Acad::eOk);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(handFiler(static_cast<AcDbDwgFiler*>(&filer),
                        [](AcDbDwgFiler&) -> Acad::ErrorStatus { throw std::runtime_error("broken"); }),
              kCaughtException);
  }
  EXPECT_EQ(HookLog::criticalErrors, 1);  // once for the place
}

TEST_F(KitForms, AHandRecordsByteBlockGoesBothWaysAndFailsWhenItDoesNotReadWhole) {
  std::vector<std::uint8_t> block(300);
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i * 7);
  MemoryDxfFiler out;
  ASSERT_EQ(writeDxfBytes(out, 92, block.data(), block.size()), Acad::eOk);
  const std::vector<DxfItem> written = out.items();
  ASSERT_EQ(written.size(), 4u);  // the size and chunks of 127, 127 and 46 bytes
  EXPECT_EQ(written[0].integer, 300);
  EXPECT_EQ(written[3].bytes.size(), 46u);
  {
    MemoryDxfFiler in;
    in.setItems(written);
    std::vector<std::uint8_t> back{1};
    ASSERT_EQ(readDxfBytes(in, 92, back), Acad::eOk);
    EXPECT_EQ(back, block);
  }
  DxfItem bytes = written[1];
  DxfItem empty = bytes;
  empty.bytes.clear();
  struct Case {
    const char* what;
    std::vector<DxfItem> items;
    Acad::ErrorStatus status;
  };
  const std::vector<Case> cases = {
      {"an empty block", {DxfItem::makeInteger(92, 0)}, Acad::eOk},
      {"no size", {bytes}, Acad::eInvalidDxfCode},
      {"a size below zero", {DxfItem::makeInteger(92, -1), bytes}, Acad::eInvalidInput},
      {"a size beyond the chunks", {DxfItem::makeInteger(92, 200), bytes}, Acad::eInvalidDxfCode},
      {"another group for a chunk", {DxfItem::makeInteger(92, 127), DxfItem::makeInteger(90, 1)},
       Acad::eInvalidDxfCode},
      {"more bytes than the size", {DxfItem::makeInteger(92, 100), bytes}, Acad::eInvalidInput},
      {"an empty chunk", {DxfItem::makeInteger(92, 10), empty}, Acad::eInvalidInput},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryDxfFiler in;
    in.setItems(c.items);
    std::vector<std::uint8_t> back{1, 2};
    EXPECT_EQ(readDxfBytes(in, 92, back), c.status);
    EXPECT_TRUE(back.empty());
  }
}

TEST_F(KitForms, ANumberAsItsOwnBytesAndAnArrayListGoBothWays) {
  ArrayObject filled;
  filled.m_word = 0x01020304;
  filled.m_points.append(AcGePoint3d(1, 2, 3));
  filled.m_points.append(AcGePoint3d(4, 5, 6));
  ArrayObject back;
  ASSERT_EQ(readDwg(back, dwgOf(filled)), Acad::eOk);
  EXPECT_EQ(back.m_word, 0x01020304);
  ASSERT_EQ(back.m_points.length(), 2);
  EXPECT_EQ(back.m_points[1], AcGePoint3d(4, 5, 6));

  const std::vector<DxfItem> own = ownItems(filled);
  ASSERT_EQ(own.size(), 6u);  // marker, version, chunk, count, two points
  EXPECT_EQ(own[2].code, 310);
  ArrayObject fromDxf;
  ASSERT_EQ(readOwnDxf(fromDxf, own), Acad::eOk);
  EXPECT_EQ(fromDxf.m_word, 0x01020304);
  EXPECT_EQ(fromDxf.m_points.length(), 2);
}

TEST_F(KitForms, MalformedRecordsFailAndKeepWhatTheyCannotRead) {
  // An empty chunk keeps the member; a count beyond the data fails.
  ArrayObject back;
  back.m_points.append(AcGePoint3d(9, 9, 9));
  EXPECT_EQ(readDwg(back, record([](BinaryDwgFiler& f) {
              f.writeUInt32(1);
              f.writeBChunk(ads_binary{0, nullptr});
              f.writeInt32(1000000);
            })),
            Acad::eInvalidInput);
  EXPECT_EQ(back.m_word, 7);
  EXPECT_EQ(back.m_points.length(), 0);

  // A missing version group and a missing group carry the record's texts.
  ArrayObject filled;
  filled.m_points.append(AcGePoint3d(1, 2, 3));
  std::vector<DxfItem> own = ownItems(filled);
  struct Case {
    std::size_t drop;
    const wchar_t* text;
  };
  for (const Case& c : {Case{1, L"\nError: expected group code 90 (version #)"},
                        Case{3, L"\nError: expected group code 90"}}) {
    std::vector<DxfItem> broken = own;
    broken.erase(broken.begin() + static_cast<long>(c.drop));
    ArrayObject read;
    std::wstring message;
    EXPECT_EQ(readOwnDxf(read, broken, &message), Acad::eInvalidDxfCode);
    EXPECT_EQ(message, c.text);
  }
  // A chunk where a number is asked for is of another kind.
  std::vector<DxfItem> wrong = own;
  wrong[3].kind = DxfValue::kBinary;
  wrong[3].bytes = {1, 2};
  ArrayObject read;
  EXPECT_NE(readOwnDxf(read, wrong), Acad::eOk);
}


TEST_F(KitForms, PositionalRulesTakeNumbersOfEitherKindAndRefuseOtherKinds) {
  RuledObject from;
  from.m_count = 3;
  from.m_size = 2.5;
  from.m_gate = 4;
  from.m_after = 7.0;
  RuledObject back;
  ASSERT_EQ(readDwg(back, dwgOf(from)), Acad::eOk);
  EXPECT_EQ(back.m_count, 3);
  EXPECT_EQ(back.m_after, 7.0);
  RuledObject dxf;
  ASSERT_EQ(readOwnDxf(dxf, ownItems(from)), Acad::eOk);
  EXPECT_EQ(dxf.m_size, 2.5);
  EXPECT_EQ(dxf.m_gate, 4);

  // A real where the count stands and an integer where the size stands are
  // taken; a text where a number stands is of another kind.
  std::vector<DxfItem> items = ownItems(from);
  items[2] = DxfItem::makeReal(40, 6.0);
  items[3] = DxfItem::makeInteger(90, 9);
  RuledObject either;
  ASSERT_EQ(readOwnDxf(either, items), Acad::eOk);
  EXPECT_EQ(either.m_count, 6);
  EXPECT_EQ(either.m_size, 9.0);
  items[3] = DxfItem::makeText(1, L"x");
  RuledObject wrong;
  wrong.m_size = -1.0;
  EXPECT_EQ(readOwnDxf(wrong, items), Acad::eInvalidInput);
  EXPECT_EQ(wrong.m_size, -1.0);
  EXPECT_EQ(wrong.m_after, 0.0);
}

TEST_F(KitForms, TheMarkerIsTheObjectsAndNoneInsideItsOwnersRecord) {
  RuledObject other;
  other.m_other = true;
  EXPECT_EQ(ownItems(other).front().text, L"RuledOther");
  RuledObject otherBack;
  otherBack.m_other = true;
  EXPECT_EQ(readOwnDxf(otherBack, ownItems(other)), Acad::eOk);

  RuledObject inside;
  inside.m_inside = true;
  inside.m_count = 2;
  const std::vector<DxfItem> items = dxfOf(inside);
  ASSERT_EQ(items.size(), 5u) << "no base part and no marker inside the owner's record";
  EXPECT_EQ(items.front().code, 70);
  RuledObject into;
  into.m_inside = true;
  MemoryDxfFiler in;
  in.setItems(items);
  EXPECT_EQ(into.dxfInFields(&in), Acad::eOk);
  EXPECT_EQ(into.m_count, 2);

  // A part without a marker of its own goes on after its base part's.
  RuledPart part;
  part.m_tail = L"end";
  std::vector<DxfItem> partItems = ownItems(part);
  EXPECT_EQ(std::count_if(partItems.begin(), partItems.end(), [](const DxfItem& i) { return i.code == 100; }), 1);
  RuledPart partBack;
  ASSERT_EQ(readOwnDxf(partBack, partItems), Acad::eOk);
  EXPECT_EQ(partBack.m_tail, CString(L"end"));
  RuledPart partDwg;
  ASSERT_EQ(readDwg(partDwg, dwgOf(part)), Acad::eOk);
  EXPECT_EQ(partDwg.m_tail, CString(L"end"));
}

TEST_F(KitForms, AStepsBinaryReaderEndsTheReadWhenItAnswersFalse) {
  RuledObject from;
  from.m_gate = -1;
  from.m_after = 7.0;
  RuledObject back;
  back.m_after = 1.0;
  readDwg(back, dwgOf(from));
  EXPECT_EQ(back.m_gate, -1);
  EXPECT_EQ(back.m_after, 1.0) << "the field after the step is not read";
  // An exception: the binary reader's own status, the DXF reader's the readers'.
  RuledObject throwing;
  throwing.m_gate = RuledObject::kThrowingGate;
  RuledObject caught;
  EXPECT_EQ(readDwg(caught, dwgOf(throwing)), Acad::eDwgReadFailed);
  EXPECT_EQ(readOwnDxf(caught, ownItems(throwing)), Acad::eNotApplicable);
  // The step lists its lines among the fields.
  const std::vector<ListedField> listed = recordOf<RuledObject>().list(from);
  ASSERT_EQ(listed.size(), 5u);
  EXPECT_EQ(listed[3].name, L"gate open");
  EXPECT_EQ(listed[3].value, L"no");
}

// A part filed inside its owner's record with the owner's version.
struct OwnedPart {
  double first = 0.0;
  double second = 0.0;  // from version 2; older records derive it
  Adesk::Int32 binaryOnly = 0;
  Adesk::Int32 dxfOnly = 0;
  static void describe(Fields<OwnedPart>& f) {
    f.field(L"first", &OwnedPart::first, Item::Double, {40, Item::Double});
    f.field(L"second", &OwnedPart::second, Item::Double, {41, Item::Double})
        .sinceDerived(2, [](const OwnedPart& p) { return p.first * 2; });
    f.field(L"binary only", &OwnedPart::binaryOnly, Item::Int32, {90, Item::Int32}).binaryOnly();
    f.field(L"DXF only", &OwnedPart::dxfOnly, Item::Int32, {91, Item::Int32}).dxfOnly();
  }
};

TEST_F(KitForms, APartGoesWithItsOwnersVersionInBothForms) {
  const OwnedPart from{1.5, 4.0, 7, 8};
  BinaryDwgFiler out;
  ASSERT_EQ(writePartDwg(from, out), Acad::eOk);
  {
    OwnedPart back;
    ASSERT_EQ(readPartOf(back, out.data(), 2), Acad::eOk);
    EXPECT_EQ(back.second, 4.0);
    EXPECT_EQ(back.binaryOnly, 7);
    EXPECT_EQ(back.dxfOnly, 0);
  }
  {
    // A record of version 1: no second value.
    BinaryDwgFiler older;
    older.writeDouble(1.5);
    older.writeInt32(7);
    OwnedPart back;
    ASSERT_EQ(readPartOf(back, older.data(), 1), Acad::eOk);
    EXPECT_EQ(back.second, 3.0);
    EXPECT_EQ(back.binaryOnly, 7);
  }
  MemoryDxfFiler dxf;
  ASSERT_EQ(writePartDxf(from, dxf), Acad::eOk);
  ASSERT_EQ(dxf.items().size(), 3u);
  EXPECT_EQ(dxf.items()[2].code, 91);
  OwnedPart fromDxf;
  ASSERT_EQ(readPartOf(fromDxf, dxf.items(), 2), Acad::eOk);
  EXPECT_EQ(fromDxf.second, 4.0);
  EXPECT_EQ(fromDxf.binaryOnly, 0);
  EXPECT_EQ(fromDxf.dxfOnly, 8);

  // Binary: a record that ends early keeps the members it cannot read and
  // reports each failed call. DXF: a missing group ends the part, and a
  // record that failed before it leaves the part alone.
  BinaryDwgFiler shortRecord;
  shortRecord.writeDouble(1.5);
  OwnedPart kept{0.0, 9.0};
  EXPECT_NE(readPartOf(kept, shortRecord.data(), 2), Acad::eOk);
  EXPECT_EQ(kept.first, 1.5);
  EXPECT_EQ(kept.second, 9.0);
  EXPECT_GE(HookLog::failedCalls, 1);
  MemoryDxfFiler missing;
  missing.setItems({dxf.items()[0]});
  OwnedPart ended{0.0, 9.0};
  EXPECT_NE(readPartDxf(ended, missing, 2), Acad::eOk);
  EXPECT_EQ(ended.second, 9.0);
  OwnedPart untouched;
  MemoryDxfFiler failed;
  failed.setItems(dxf.items());
  failed.setFilerStatus(Acad::eInvalidInput);
  EXPECT_EQ(readPartDxf(untouched, failed, 2), Acad::eInvalidInput);
  EXPECT_EQ(untouched.first, 0.0);
}

// A part read by position under its owner's rules: each value from a group
// whose code holds its kind, a word read past from a group of any kind when
// the rules say so.
struct RuledPart {
  double real = 0.0;
  Adesk::Int32 count = 0;
  static void describe(Fields<RuledPart>& f) {
    f.field(L"real", &RuledPart::real, Item::Double, {40, Item::Double});
    f.field(L"count", &RuledPart::count, Item::Int16, {70, Item::Int16});
    f.word(L"end marker", {77, Item::Int32, EndCheck::Skip});
  }
};

TEST_F(KitForms, APartIsReadByPositionUnderItsOwnersRules) {
  const PositionalRules byCode{.wrongKind = Acad::eInvalidDxfCode, .kindByCode = true};
  PositionalRules anyWord = byCode;
  anyWord.wordsOfAnyKind = true;
  const auto real = DxfItem::makeReal(40, 2.5);
  const auto count = DxfItem::makeInteger(70, 3);
  struct Case {
    const char* what;
    std::vector<DxfItem> items;
    const PositionalRules& rules;
    Acad::ErrorStatus status;
    double real;
    Adesk::Int32 count;
  } cases[] = {
      {"whole", {real, count, DxfItem::makeInteger(90, 77)}, byCode, Acad::eOk, 2.5, 3},
      {"a real under another code", {DxfItem::makeReal(41, 2.5), count, DxfItem::makeInteger(90, 77)}, byCode,
       Acad::eOk, 2.5, 3},
      {"an integer for the real", {count, count, DxfItem::makeInteger(90, 77)}, byCode, Acad::eInvalidDxfCode, 9.0,
       4},
      {"a text for the count", {real, DxfItem::makeText(1, L"x"), DxfItem::makeInteger(90, 77)}, byCode,
       Acad::eInvalidDxfCode, 2.5, 4},
      {"a text for the word", {real, count, DxfItem::makeText(1, L"x")}, byCode, Acad::eInvalidDxfCode, 2.5, 3},
      {"a real for the word", {real, count, DxfItem::makeReal(40, 77.0)}, byCode, Acad::eInvalidDxfCode, 2.5, 3},
      {"a text for the word, any word taken", {real, count, DxfItem::makeText(1, L"x")}, anyWord, Acad::eOk, 2.5, 3},
      {"no word", {real, count}, anyWord, Acad::eInvalidInput, 2.5, 3},
  };
  for (const Case& c : cases) {
    MemoryDxfFiler in;
    in.setItems(c.items);
    RuledPart back{9.0, 4};
    EXPECT_EQ(readPartDxf(back, in, 1, c.rules), c.status) << c.what;
    EXPECT_EQ(back.real, c.real) << c.what;
    EXPECT_EQ(back.count, c.count) << c.what;
  }
  // A filer that failed before the part leaves it alone.
  MemoryDxfFiler failed;
  failed.setItems(cases[0].items);
  failed.setFilerStatus(Acad::eInvalidInput);
  RuledPart untouched;
  EXPECT_EQ(readPartDxf(untouched, failed, 1, anyWord), Acad::eInvalidInput);
  EXPECT_EQ(untouched.real, 0.0);
}

// Items older records held and later ones dropped (numbers and texts): read
// over from their first version up to the one that dropped them, never
// written.
struct DroppingPart {
  double real = 0.0;
  Adesk::Int32 last = 0;
  static void describe(Fields<DroppingPart>& f) {
    f.field(L"real", &DroppingPart::real, Item::Double, {40, Item::Double});
    f.dropped(L"old word", Item::Int16, {70, Item::Int16}, 3, 2);
    f.dropped(L"old text", Item::String, {1, Item::String}, 3, 2);
    f.field(L"last", &DroppingPart::last, Item::Int32, {90, Item::Int32});
  }
};

TEST_F(KitForms, DroppedItemsAreReadOverInTheRecordsThatHoldThem) {
  const DroppingPart from{1.5, 9};
  BinaryDwgFiler out;
  ASSERT_EQ(writePartDwg(from, out), Acad::eOk);
  BinaryDwgFiler plain;
  plain.writeDouble(1.5);
  plain.writeInt32(9);
  EXPECT_EQ(out.data(), plain.data());
  MemoryDxfFiler dxf;
  ASSERT_EQ(writePartDxf(from, dxf), Acad::eOk);
  EXPECT_EQ(dxf.items().size(), 2u);
  BinaryDwgFiler holding;
  holding.writeDouble(1.5);
  holding.writeInt16(4);
  holding.writeString(L"old");
  holding.writeInt32(9);
  const PositionalRules rules{.wrongKind = Acad::eInvalidDxfCode, .kindByCode = true};
  // Version 1 and 3 records lack the word, version 2 holds it.
  for (int version : {1, 2, 3}) {
    DroppingPart back;
    ASSERT_EQ(readPartOf(back, version == 2 ? holding.data() : plain.data(), version), Acad::eOk) << version;
    EXPECT_EQ(back.last, 9) << version;
    std::vector<DxfItem> items = dxf.items();
    if (version == 2) {
      items.insert(items.begin() + 1, DxfItem::makeText(1, L"any"));
      items.insert(items.begin() + 2, DxfItem::makeText(1, L"old"));
    }
    DroppingPart fromDxf;
    MemoryDxfFiler in;
    in.setItems(items);
    ASSERT_EQ(readPartDxf(fromDxf, in, version, rules), Acad::eOk) << version;
    EXPECT_EQ(fromDxf.last, 9) << version;
  }
}

// A part's own version with an oldest one read: a stored version below it
// is refused as a newer one is, before the version notice.
struct AgedPart {
  double real = 0.0;
  static void describe(Fields<AgedPart>& f) {
    f.version(Item::Int32, 3, {90, Item::Int32}, L"KitTest", 2);
    f.field(L"real", &AgedPart::real, Item::Double, {40, Item::Double});
  }
};

TEST_F(KitForms, APartVersionBelowTheOldestReadIsRefused) {
  const struct {
    int stored;
    Acad::ErrorStatus answer;
  } cases[] = {{1, kNewerRecord}, {2, Acad::eOk}, {3, Acad::eOk}, {4, kNewerRecord}};
  for (const auto& c : cases) {
    HookLog::reset();
    BinaryDwgFiler dwg;
    dwg.writeInt32(c.stored);
    dwg.writeDouble(1.5);
    AgedPart back;
    EXPECT_EQ(readPartOf(back, dwg.data(), 0), c.answer) << c.stored;
    EXPECT_EQ(back.real, c.answer == Acad::eOk ? 1.5 : 0.0) << c.stored;
    EXPECT_EQ(HookLog::versions.size(), c.answer == Acad::eOk ? 1u : 0u) << c.stored;
    AgedPart fromDxf;
    EXPECT_EQ(readPartOf(fromDxf, {DxfItem::makeInteger(90, c.stored), DxfItem::makeReal(40, 1.5)}, 0), c.answer)
        << c.stored;
  }
}

// Step objects of one format: a step of both formats filed at another place
// in each (binaryOnly, dxfOnly, listed once), a step with the binary
// directions only and one with the DXF directions only.
struct SplitPart {
  double real = 0.0;
  Adesk::Int32 tag = 0;
  Adesk::Int32 marker = 0;  // what the binary marker word read
  CString note;             // DXF only
  struct Real {
    void dwgOut(const SplitPart& p, AcDbDwgFiler& f) const { f.writeDouble(p.real); }
    void dwgIn(SplitPart& p, AcDbDwgFiler& f, int) const { f.readDouble(&p.real); }
    void dxfOut(const SplitPart& p, AcDbDxfFiler& f) const { f.writeDouble(40, p.real); }
    bool dxfIn(SplitPart& p, AcDbDxfFiler& f, int) const { return takeGroup(f, 40, p.real); }
    std::wstring text(const SplitPart& p) const { return listingReal(p.real); }
  };
  struct Marker {
    void dwgOut(const SplitPart&, AcDbDwgFiler& f) const { f.writeInt32(0x5A5A); }
    void dwgIn(SplitPart& p, AcDbDwgFiler& f, int) const { f.readInt32(&p.marker); }
  };
  struct Note {
    void dxfOut(const SplitPart& p, AcDbDxfFiler& f) const { f.writeString(1, p.note.GetString()); }
    bool dxfIn(SplitPart& p, AcDbDxfFiler& f, int) const { return takeGroup(f, 1, p.note); }
  };
  static void describe(Fields<SplitPart>& f) {
    f.custom(L"real", Real{}).binaryOnly();
    f.field(L"tag", &SplitPart::tag, Item::Int32, {90, Item::Int32});
    f.custom(L"real", Real{}).dxfOnly().unlisted();
    f.custom(L"marker", Marker{});
    f.custom(L"note", Note{});
  }
};

TEST_F(KitForms, AStepObjectOfOneFormatIsFiledInThatFormatOnly) {
  SplitPart from;
  from.real = 2.5;
  from.tag = 7;
  from.note = L"n";
  BinaryDwgFiler out;
  ASSERT_EQ(writePartDwg(from, out), Acad::eOk);
  BinaryDwgFiler expected;
  expected.writeDouble(2.5);
  expected.writeInt32(7);
  expected.writeInt32(0x5A5A);
  EXPECT_EQ(out.data(), expected.data()) << "the real first, the marker, no note";
  SplitPart back;
  ASSERT_EQ(readPartOf(back, out.data(), 1), Acad::eOk);
  EXPECT_EQ(back.real, 2.5);
  EXPECT_EQ(back.tag, 7);
  EXPECT_EQ(back.marker, 0x5A5A);
  EXPECT_EQ(back.note, CString());

  MemoryDxfFiler dxf;
  ASSERT_EQ(writePartDxf(from, dxf), Acad::eOk);
  std::vector<int> codes;
  for (const DxfItem& item : dxf.items()) codes.push_back(item.code);
  EXPECT_EQ(codes, (std::vector<int>{90, 40, 1})) << "the real after the tag, the note, no marker";
  SplitPart fromDxf;
  ASSERT_EQ(readPartOf(fromDxf, dxf.items(), 1), Acad::eOk);
  EXPECT_EQ(fromDxf.real, 2.5);
  EXPECT_EQ(fromDxf.tag, 7);
  EXPECT_EQ(fromDxf.marker, 0);
  EXPECT_EQ(fromDxf.note, CString(L"n"));

  // Listed once, where the binary record holds it; the one-format steps
  // without a text not at all.
  const std::vector<ListedField> listed = partOf<SplitPart>().listFields(from);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].name, L"real");
  EXPECT_EQ(listed[0].value, L"2.5");
  EXPECT_EQ(listed[1].name, L"tag");

  // Malformed: a binary record without its marker, a DXF record whose real
  // is a text or missing.
  BinaryDwgFiler shortRecord;
  shortRecord.writeDouble(2.5);
  shortRecord.writeInt32(7);
  SplitPart cut;
  EXPECT_NE(readPartOf(cut, shortRecord.data(), 1), Acad::eOk);
  std::vector<DxfItem> wrongKind = dxf.items();
  wrongKind[1] = DxfItem::makeText(40, L"no number");
  SplitPart wrong;
  EXPECT_EQ(readPartOf(wrong, wrongKind, 1), Acad::eInvalidInput);
  EXPECT_EQ(wrong.real, 0.0);
  SplitPart missing;
  EXPECT_EQ(readPartOf(missing, std::vector<DxfItem>{dxf.items()[0], dxf.items()[2]}, 1), Acad::eInvalidDxfCode);
  EXPECT_EQ(missing.note, CString());
}

TEST_F(KitForms, ReadByCodeAStepTakesTheGroupsOfItsCode) {
  CodedStepObject from;
  from.m_width = 2.0;
  from.m_twice = 8;
  CodedStepObject back;
  ASSERT_EQ(readDwg(back, dwgOf(from)), Acad::eOk);
  EXPECT_EQ(back.m_twice, 8);
  // The step's group first, an unknown group between, the version last.
  std::vector<DxfItem> items = ownItems(from);
  ASSERT_EQ(items.size(), 4u);
  std::vector<DxfItem> shuffled{items[0], items[3], DxfItem::makeInteger(77, 1), items[2], items[1]};
  CodedStepObject fromDxf;
  ASSERT_EQ(readOwnDxf(fromDxf, shuffled), Acad::eOk);
  EXPECT_EQ(fromDxf.m_twice, 8);
  EXPECT_EQ(fromDxf.m_width, 2.0);
  shuffled[1] = DxfItem::makeText(95, L"no number");
  CodedStepObject wrong;
  EXPECT_NE(readOwnDxf(wrong, shuffled), Acad::eOk);
}

TEST_F(KitForms, ANullFilerIsAnsweredNotFollowed) {
  RuledObject object;
  EXPECT_EQ(object.dwgOutFields(nullptr), Acad::eNullFilerPointer);
  EXPECT_EQ(object.dwgInFields(nullptr), Acad::eNullFilerPointer);
  EXPECT_EQ(object.dxfOutFields(nullptr), Acad::eNullFilerPointer);
  EXPECT_EQ(object.dxfInFields(nullptr), Acad::eNullFilerPointer);
}

// A counted list of plain values filling an ordered set: read back in
// order, a value read twice standing once, the set replaced.
struct SetHolder {
  std::set<Adesk::Int32> tags;
};

TEST_F(KitForms, ACountedListFillsAnOrderedSet) {
  Fields<SetHolder> f;
  f.list(L"tags", &SetHolder::tags, {Item::Int32, {90, Item::Int32}}, Item::Int32, {91, Item::Int32});
  SetHolder from;
  from.tags = {5, 1, 3};
  BinaryDwgFiler out;
  f.writeDwg(from, out);
  BinaryDwgFiler in(out.data(), out.references());
  SetHolder back;
  back.tags = {9};
  DwgRead read{in, 0, false};
  ASSERT_TRUE(f.readDwg(back, read));
  EXPECT_EQ(back.tags, from.tags);

  BinaryDwgFiler twice;
  twice.writeInt32(3);
  for (Adesk::Int32 v : {4, 2, 4}) twice.writeInt32(v);
  BinaryDwgFiler twiceIn(twice.data(), twice.references());
  DwgRead again{twiceIn, 0, false};
  ASSERT_TRUE(f.readDwg(back, again));
  EXPECT_EQ(back.tags, (std::set<Adesk::Int32>{2, 4}));

  MemoryDxfFiler dxf;
  f.writeDxf(from, dxf);
  ASSERT_EQ(dxf.items().size(), 4u);
  EXPECT_EQ(dxf.items()[1].integer, 1) << "in the set's order";
  MemoryDxfFiler dxfIn;
  dxfIn.setItems(dxf.items());
  SetHolder fromDxf;
  DxfRead readDxf{dxfIn, 0, DxfForm::Checked};
  ASSERT_TRUE(f.readDxf(fromDxf, readDxf, nullptr));
  EXPECT_EQ(fromDxf.tags, from.tags);
}
TEST_F(KitForms, AnEndWordBeforeTheGroupsLaterWritersAdded) {
  LaterGroupsObject from;
  from.m_small = 70000;
  from.m_late = 2.5;
  std::vector<DxfItem> items = ownItems(from);
  std::vector<int> codes;
  for (const DxfItem& item : items) codes.push_back(item.code);
  EXPECT_EQ(codes, (std::vector<int>{100, 90, 70, 90, 91, 40}));
  {
    LaterGroupsObject got;
    ASSERT_EQ(readOwnDxf(got, items), Acad::eOk);
    EXPECT_EQ(got.m_small, 70000) << "the later group replaces the 16-bit one";
    EXPECT_EQ(got.m_late, 2.5);
  }
  // Written before the later groups: the 16-bit value, the other member kept.
  std::vector<DxfItem> older(items.begin(), items.begin() + 4);
  LaterGroupsObject got;
  got.m_late = -1.0;
  ASSERT_EQ(readOwnDxf(got, older), Acad::eOk);
  EXPECT_EQ(got.m_small, static_cast<Adesk::Int16>(70000));
  EXPECT_EQ(got.m_late, -1.0);
  EXPECT_EQ(mismatches, 0);
  // Another DXF word is reported and read on; the binary one is only read.
  older[3].integer = 0;
  ASSERT_EQ(readOwnDxf(got, older), Acad::eOk);
  EXPECT_EQ(mismatches, 1);
  std::vector<std::uint8_t> data = dwgOf(from);
  data[data.size() - 1] ^= 0x11;
  LaterGroupsObject binary;
  ASSERT_EQ(readDwg(binary, data), Acad::eOk);
  EXPECT_EQ(binary.m_small, 70000);
  EXPECT_EQ(mismatches, 1);
}

}  // namespace
}  // namespace vlt::kit::test
