// Fields held by a range of versions: one that later records dropped
// (before), one held from a version up to another, and what readers of
// records without a field set, the DXF reader something of its own; spans
// of fields (heldBelow, heldIn) gated the same way; a field held while a
// condition holds; a part that refuses its owners' newer records.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "forms_fixture.h"
#include "vltmodulekit/filing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlt::kit::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// Read with its owner's version: `first` in every record, `dropped` in
// records below 3, `kind` from 2 on (older: "dwg" in binary, "dxf" in DXF),
// `ranged` in records 2 and 3, `last` in every record.
struct Ranged {
  Adesk::Int32 first = 0;
  Adesk::Int32 dropped = 0;
  std::wstring kind;
  Adesk::Int32 ranged = 0;
  Adesk::Int32 last = 0;
  // The order of these calls is the order in the record, in both formats. Writing takes no version
  // and follows the newest layout, so `dropped` and `ranged` are read but not written.
  static void describe(Fields<Ranged>& f) {
    f.field(L"first", &Ranged::first, Item::Int32, {90, Item::Int32});
    // The bound is exclusive: versions 1 and 2 hold the field. Despite its name, `olderSets` runs
    // here for newer records, 3 and up, because it covers any record without the field.
    f.field(L"dropped", &Ranged::dropped, Item::Int32, {91, Item::Int32}).before(3).olderSets([](Ranged& r) {
      r.dropped = -1;
    });
    // For a version 1 record the value given to `since` applies in binary, and the DXF setter
    // takes its place in DXF.
    f.field(L"kind", &Ranged::kind, Item::String, {1, Item::String})
        .since(2, std::wstring(L"dwg"))
        .dxfOlderSets([](Ranged& r) { r.kind = L"dxf"; });
    // Held in versions 2 and 3. The -2 serves both sides of the range, so records of versions 1
    // and 4 get it alike.
    f.field(L"ranged", &Ranged::ranged, Item::Int32, {92, Item::Int32}).since(2, -2).before(4);
    f.field(L"last", &Ranged::last, Item::Int32, {93, Item::Int32});
  }
};

// What a record of `version` holds, with each value it holds.
bool holdsDropped(int version) { return version < 3; }
bool holdsKind(int version) { return version >= 2; }
bool holdsRanged(int version) { return version >= 2 && version < 4; }

// The version is not in the bytes; the reader must be given the same one. Version 1 gives 1, 2, 4;
// version 2 gives 1, 2, "held", 3, 4; version 3 gives 1, "held", 3, 4; version 4 gives 1, "held",
// 4.
std::vector<std::uint8_t> binaryOf(int version) {
  BinaryDwgFiler f;
  f.writeInt32(1);
  if (holdsDropped(version)) f.writeInt32(2);
  if (holdsKind(version)) f.writeString(L"held");
  if (holdsRanged(version)) f.writeInt32(3);
  f.writeInt32(4);
  return f.data();
}

// The same values as groups. Version 4, for example, gives codes 90, 1 and 93.
std::vector<DxfItem> dxfOf(int version) {
  std::vector<DxfItem> items{DxfItem::makeInteger(90, 1)};
  if (holdsDropped(version)) items.push_back(DxfItem::makeInteger(91, 2));
  if (holdsKind(version)) items.push_back(DxfItem::makeText(1, L"held"));
  if (holdsRanged(version)) items.push_back(DxfItem::makeInteger(92, 3));
  items.push_back(DxfItem::makeInteger(93, 4));
  return items;
}

TEST(KitHeldVersions, EachRecordReadsTheFieldsItsVersionHoldsAndOlderValuesForTheRest) {
  // The four versions cover each layout: only `dropped` held, all fields, `kind` with `ranged`,
  // and only `kind`.
  for (int version = 1; version <= 4; ++version) {
    for (bool dxf : {false, true}) {
      SCOPED_TRACE(std::to_string(version) + (dxf ? " DXF" : " binary"));
      Ranged r;
      // Values no record or default gives, so a reader that merely skips an absent field without
      // setting it is caught.
      r.dropped = r.ranged = 99;
      r.kind = L"stale";
      Acad::ErrorStatus es = Acad::eOk;
      if (dxf) {
        MemoryDxfFiler in;
        in.setItems(dxfOf(version));
        es = readPartDxf(r, in, version);
      } else {
        BinaryDwgFiler in(binaryOf(version), {});
        es = readPartDwg(r, in, version);
      }
      ASSERT_EQ(es, Acad::eOk);
      EXPECT_EQ(r.first, 1);
      EXPECT_EQ(r.dropped, holdsDropped(version) ? 2 : -1);
      EXPECT_EQ(r.kind, holdsKind(version) ? L"held" : dxf ? L"dxf" : L"dwg");
      EXPECT_EQ(r.ranged, holdsRanged(version) ? 3 : -2) << "older and newer records alike";
      EXPECT_EQ(r.last, 4) << "the fields after them read in place";
    }
  }
}

TEST(KitHeldVersions, AFieldLaterRecordsDroppedIsNeitherWrittenNorListed) {
  // The dropped fields get real values too, which shows that the version gate keeps them out and
  // not their being empty.
  Ranged r;
  r.first = 1;
  r.dropped = 2;
  r.kind = L"held";
  r.ranged = 3;
  r.last = 4;
  BinaryDwgFiler out;
  ASSERT_EQ(writePartDwg(r, out), Acad::eOk);
  EXPECT_EQ(out.data(), binaryOf(4)) << "the current record";
  MemoryDxfFiler dxf;
  ASSERT_EQ(writePartDxf(r, dxf), Acad::eOk);
  std::vector<int> codes;
  for (const DxfItem& item : dxf.items()) codes.push_back(item.code);
  EXPECT_EQ(codes, (std::vector<int>{90, 1, 93}));
  std::vector<std::wstring> names;
  // The listing follows the same gate as the writers, so it names the three fields a current
  // record holds.
  for (const ListedField& l : partOf<Ranged>().listFields(r)) names.push_back(l.name);
  EXPECT_EQ(names, (std::vector<std::wstring>{L"first", L"kind", L"last"}));
}

// Ranged's layout with `dropped` and `ranged` described as spans of fields
// (heldBelow, heldIn) in place of single fields: the same gate.
struct Spanned {
  Adesk::Int32 first = 0;
  Adesk::Int32 dropped = 0;
  std::wstring kind;
  Adesk::Int32 ranged = 0;
  Adesk::Int32 last = 0;
  static void describe(Fields<Spanned>& f) {
    f.field(L"first", &Spanned::first, Item::Int32, {90, Item::Int32});
    // The gate and the setter sit on the span, and the field inside carries neither. Versions
    // below 3 hold it, as with `before(3)`.
    f.heldBelow(L"old", 3, [](Fields<Spanned>& old) {
       old.field(L"dropped", &Spanned::dropped, Item::Int32, {91, Item::Int32});
     }).olderSets([](Spanned& s) { s.dropped = -1; });
    f.field(L"kind", &Spanned::kind, Item::String, {1, Item::String})
        .since(2, std::wstring(L"dwg"))
        .dxfOlderSets([](Spanned& s) { s.kind = L"dxf"; });
    // The range includes its start and excludes its end: versions 2 and 3, as with `since(2)` and
    // `before(4)`.
    f.heldIn(L"span", 2, 4, [](Fields<Spanned>& held) {
       held.field(L"ranged", &Spanned::ranged, Item::Int32, {92, Item::Int32});
     }).olderSets([](Spanned& s) { s.ranged = -2; });
    f.field(L"last", &Spanned::last, Item::Int32, {93, Item::Int32});
  }
};

TEST(KitHeldVersions, ASpanOfFieldsIsHeldAndLeftAsASingleFieldOfTheSameVersions) {
  for (int version = 1; version <= 4; ++version) {
    for (bool dxf : {false, true}) {
      SCOPED_TRACE(std::to_string(version) + (dxf ? " DXF" : " binary"));
      Ranged single;
      Spanned spanned;
      // Both objects start from the same odd value, so matching results cannot come from both
      // readers leaving the fields alone: the test above pins what `Ranged` must end with.
      single.dropped = single.ranged = spanned.dropped = spanned.ranged = 99;
      Acad::ErrorStatus singleRead = Acad::eOk;
      Acad::ErrorStatus spannedRead = Acad::eOk;
      if (dxf) {
        // One filer for each object, since a read moves its filer forward.
        MemoryDxfFiler a;
        MemoryDxfFiler b;
        a.setItems(dxfOf(version));
        b.setItems(dxfOf(version));
        singleRead = readPartDxf(single, a, version);
        spannedRead = readPartDxf(spanned, b, version);
      } else {
        BinaryDwgFiler a(binaryOf(version), {});
        BinaryDwgFiler b(binaryOf(version), {});
        singleRead = readPartDwg(single, a, version);
        spannedRead = readPartDwg(spanned, b, version);
      }
      ASSERT_EQ(singleRead, Acad::eOk);
      ASSERT_EQ(spannedRead, Acad::eOk);
      EXPECT_EQ(spanned.first, single.first);
      EXPECT_EQ(spanned.dropped, single.dropped);
      EXPECT_EQ(spanned.kind, single.kind);
      EXPECT_EQ(spanned.ranged, single.ranged);
      EXPECT_EQ(spanned.last, single.last);
    }
  }
  Spanned current;
  current.first = 1;
  current.kind = L"held";
  current.last = 4;
  BinaryDwgFiler out;
  ASSERT_EQ(writePartDwg(current, out), Acad::eOk);
  EXPECT_EQ(out.data(), binaryOf(4)) << "neither span written";
}

// A value filed only while the flag before it is set (from version 2 on),
// cleared by readers of records without it.
struct Conditional {
  Adesk::Int32 flag = 0;
  Adesk::Int32 extra = 0;
  static void describe(Fields<Conditional>& f) {
    // Must be described before `extra`: on reading, the condition below looks at the flag just
    // read into the object.
    f.field(L"flag", &Conditional::flag, Item::Int32, {90, Item::Int32});
    // The condition is asked on writing as well as on reading. When it is false nothing is filed
    // or read, and the setter clears the value.
    f.field(L"extra", &Conditional::extra, Item::Int32, {91, Item::Int32})
        .heldWhen([](const Conditional& c, int version) { return version >= 2 && c.flag != 0; })
        .olderSets([](Conditional& c) { c.extra = 0; });
  }
};

TEST(KitHeldVersions, AFieldHeldWhileAConditionHoldsIsWrittenAndReadOnlyThen) {
  struct Case {
    Adesk::Int32 flag;
    int version;  // read as
    std::size_t items;
    Adesk::Int32 extra;  // read back
  };
  // Flag 0 files one item and reads back 0. Flag 1 files two and reads back 5. The last case files
  // the same two, but read as version 1 the condition fails, so the second is left unread and
  // `extra` becomes 0.
  for (const Case& c : {Case{0, 2, 1, 0}, Case{1, 2, 2, 5}, Case{1, 1, 2, 0}}) {
    SCOPED_TRACE(std::to_string(c.flag) + " read as " + std::to_string(c.version));
    Conditional written;
    written.flag = c.flag;
    // Set even when the flag is 0, so that only the flag can be what keeps it out of the record.
    written.extra = 5;
    BinaryDwgFiler out;
    ASSERT_EQ(writePartDwg(written, out), Acad::eOk);
    MemoryDxfFiler dxf;
    ASSERT_EQ(writePartDxf(written, dxf), Acad::eOk);
    EXPECT_EQ(dxf.items().size(), c.items);
    // Each item is a 32-bit number filed without padding: 4 bytes for one, 8 for two.
    EXPECT_EQ(out.data().size(), 4 * c.items);
    Conditional fromDwg;
    Conditional fromDxf;
    fromDwg.extra = fromDxf.extra = 99;
    BinaryDwgFiler in(out.data(), {});
    ASSERT_EQ(readPartDwg(fromDwg, in, c.version), Acad::eOk);
    MemoryDxfFiler dxfIn;
    dxfIn.setItems(dxf.items());
    ASSERT_EQ(readPartDxf(fromDxf, dxfIn, c.version), Acad::eOk);
    EXPECT_EQ(fromDwg.extra, c.extra);
    EXPECT_EQ(fromDxf.extra, c.extra);
  }
}

// A part whose owners' records above 3 hold a layout it does not know.
struct Refusing {
  // Differs from the 1 in the records read below, so an untouched value can be told from a read
  // one.
  Adesk::Int32 value = 7;
  static void describe(Fields<Refusing>& f) {
    f.field(L"value", &Refusing::value, Item::Int32, {90, Item::Int32});
    // The limit itself is still accepted: an owner of version 3 reads, one of version 4 is
    // refused.
    f.refusesOwnersAbove(3);
  }
};

TEST(KitHeldVersions, APartRefusesAnOwnersNewerVersionWithoutReadingOrFailingTheFiler) {
  for (int owner : {3, 4}) {
    SCOPED_TRACE(owner);
    const bool refused = owner > 3;
    Refusing fromDwg;
    Refusing fromDxf;
    // The 1 picks the test layout, whose first number is the part's value; the owner's version is
    // passed separately. The numbers after it stay unread.
    BinaryDwgFiler dwg(binaryOf(1), {});
    MemoryDxfFiler dxf;
    dxf.setItems(dxfOf(1));
    EXPECT_EQ(readPartDwg(fromDwg, dwg, owner), refused ? kNewerRecord : Acad::eOk);
    EXPECT_EQ(readPartDxf(fromDxf, dxf, owner), refused ? kNewerRecord : Acad::eOk);
    // The refusal is only returned. The filer stays usable, so the owner decides what becomes of
    // its record.
    EXPECT_EQ(dwg.filerStatus(), Acad::eOk);
    EXPECT_EQ(dxf.filerStatus(), Acad::eOk);
    EXPECT_EQ(fromDwg.value, refused ? 7 : 1);
    EXPECT_EQ(fromDxf.value, refused ? 7 : 1);
  }
}

// A record whose field 91 records from version 2 on no longer hold.
class HeldObject : public AcDbObject {
 public:
  KIT_TEST_DECLARE_FILERS(HeldObject);
  static constexpr int kCurrentVersion = 3;
  Adesk::Int32 m_first = 0;
  Adesk::Int32 m_old = 0;
  Adesk::Int32 m_last = 0;
};
ACRX_DXF_DEFINE_MEMBERS(HeldObject, AcDbObject, 31, 7, 0, L"KIT_HELD", L"KIT_TEST_APP")
KIT_TEST_FILERS(HeldObject)
void HeldObject::describe(Record<HeldObject>& r) {
  // Unlike the parts above, which are told their owner's version, this record files its own
  // version ahead of its fields.
  r.subclass(L"HeldObject").version(Item::UInt16, kCurrentVersion);
  r.field(L"first", &HeldObject::m_first, Item::Int32, {90, Item::Int32});
  // Only version 1 records hold the field. Later ones, the current 3 included, set it to -1 on
  // reading.
  r.field(L"old", &HeldObject::m_old, Item::Int32, {91, Item::Int32}).before(2).olderSets([](HeldObject& o) {
    o.m_old = -1;
  });
  r.field(L"last", &HeldObject::m_last, Item::Int32, {92, Item::Int32});
}

// Builds the expected bytes by hand: the base class's fields, the version, then 1, 2, 3 for
// version 1 or 1, 3 from version 2 on.
std::vector<std::uint8_t> heldRecord(Adesk::UInt16 version) {
  AcDbObject plain;
  BinaryDwgFiler f;
  plain.AcDbObject::dwgOutFields(&f);
  f.writeUInt16(version);
  f.writeInt32(1);
  if (version < 2) f.writeInt32(2);
  f.writeInt32(3);
  return f.data();
}

TEST(KitHeldVersions, ARecordWritesNoFieldItsCurrentVersionNoLongerHolds) {
  // The static runs the registration once per process, however often the test is repeated. The
  // class is initialised before the hierarchy is built, since the build takes in the classes known
  // by then.
  static const bool registered = [] {
    HeldObject::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  ASSERT_TRUE(registered);
  HeldObject o;
  o.m_first = 1;
  // A value is present, yet neither the bytes nor the groups may show it.
  o.m_old = 2;
  o.m_last = 3;
  BinaryDwgFiler out;
  ASSERT_EQ(o.dwgOutFields(&out), Acad::eOk);
  EXPECT_EQ(out.data(), heldRecord(3));
  MemoryDxfFiler dxf;
  ASSERT_EQ(o.dxfOutFields(&dxf), Acad::eOk);
  for (const DxfItem& item : dxf.items()) EXPECT_NE(item.code, 91) << "no group of the dropped field";
  for (Adesk::UInt16 version : {1, 3}) {
    SCOPED_TRACE(version);
    // A fresh object starts with `m_old` at 0, so the -1 expected for version 3 proves that the
    // setter ran.
    HeldObject back;
    BinaryDwgFiler in(heldRecord(version), {});
    ASSERT_EQ(back.dwgInFields(&in), Acad::eOk);
    EXPECT_EQ(back.m_first, 1);
    EXPECT_EQ(back.m_old, version < 2 ? 2 : -1);
    EXPECT_EQ(back.m_last, 3);
  }
}

}  // namespace
}  // namespace vlt::kit::test
