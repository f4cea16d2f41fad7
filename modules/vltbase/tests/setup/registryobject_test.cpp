// The drawing-stored registry object: typed values, their order, records.
#include "db/binarydwgfiler.h"
#include "acad/commandline.h"
#include "core/acstring.h"
#include "db/memorydxffiler.h"
#include "setupfixture.h"

#include <functional>
#include <stdexcept>

namespace {

using vlt::base::testing::SetupFixture;
using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;
using RegistryObject = SetupFixture;

// Gives a record that starts with what the AcDbObject base class files, so a test's body supplies
// only the registry's own part. The qualified call skips the registry's override. The returned
// filer is a fresh one over the same bytes and references, so reading begins at the front.
BinaryDwgFiler record(const std::function<void(BinaryDwgFiler&)>& body) {
  BinaryDwgFiler out;
  VLT_CRegistry blank;
  blank.AcDbObject::dwgOutFields(&out);
  body(out);
  return BinaryDwgFiler(out.data(), out.references());
}

// The DXF counterpart of record(): the base class's items alone, to which a test appends the
// registry part it wants to see refused.
std::vector<DxfItem> dxfBase() {
  MemoryDxfFiler out;
  VLT_CRegistry blank;
  blank.AcDbObject::dxfOutFields(&out);
  return out.items();
}

// A getter answers only when both the exact key and the stored type match. On failure it leaves
// the caller's variable alone, which is why each variable is preset to a value that no entry
// holds.
TEST_F(RegistryObject, ValuesAreTypedAndKeysCaseSensitive) {
  VLT_CRegistry reg;
  reg.setValue(CString(L"Width"), 5);
  int i = 0;
  EXPECT_TRUE(reg.getValue(CString(L"Width"), i));
  EXPECT_EQ(i, 5);
  double d = 7.5;
  EXPECT_FALSE(reg.getValue(CString(L"Width"), d)) << "an integer entry is no real";
  EXPECT_EQ(d, 7.5);
  CString s(L"keep");
  EXPECT_FALSE(reg.getValue(CString(L"Width"), s));
  EXPECT_STREQ(s.GetString(), L"keep");
  int j = 9;
  EXPECT_FALSE(reg.getValue(CString(L"width"), j));
  EXPECT_EQ(j, 9);

  reg.setValue(CString(L"A"), 1.5);
  // Setting an existing key with another type replaces the whole entry. The map then holds "Width"
  // and "A", and the 1.5 set before must not linger in the real field.
  reg.setValue(CString(L"A"), CString(L"x"));
  ASSERT_EQ(reg.values().size(), 2u);
  EXPECT_EQ(reg.values().at(CString(L"A")).m_nType, VLT_CRegistry::Value::kText);
  EXPECT_EQ(reg.values().at(CString(L"A")).m_dValue, 0.0) << "unused fields stay zero";
  EXPECT_TRUE(reg.getValue(CString(L"A"), s));
  EXPECT_STREQ(s.GetString(), L"x");
}

TEST_F(RegistryObject, BinaryRecordWritesEntriesInKeyOrderAndReadReplacesTheMap) {
  VLT_CRegistry reg;
  reg.setValue(CString(L"b"), 2.5);
  reg.setValue(CString(L"a"), 3);
  reg.setValue(CString(L"c"), CString(L"t"));
  reg.setValue(CString(L"B"), 1);  // upper case sorts first
  BinaryDwgFiler out;
  ASSERT_EQ(reg.dwgOutFields(&out), Acad::eOk);

  BinaryDwgFiler raw(out.data(), out.references());
  VLT_CRegistry blank;
  // The base class part is read first, through the qualified call, which leaves the filer standing
  // at the registry's version number.
  ASSERT_EQ(blank.AcDbObject::dwgInFields(&raw), Acad::eOk);
  Adesk::Int32 version = 0, count = 0;
  raw.readInt32(&version);
  raw.readInt32(&count);
  EXPECT_EQ(version, 1);
  EXPECT_EQ(count, 4);
  // Insertion order was b, a, c, B. Sorted by character code, "B" (0x42) comes before "a" (0x61),
  // so the file order doesn't depend on the order of the calls.
  const wchar_t* order[] = {L"B", L"a", L"b", L"c"};
  for (const wchar_t* key : order) {
    AcString name;
    Adesk::Int16 type = -1;
    raw.readString(name);
    raw.readInt16(&type);
    EXPECT_STREQ(name.kwszPtr(), key);
    // The type decides how the value is read: 0 a 32-bit integer, 1 a real, otherwise a string. A
    // wrong branch would shift every later read, so the marker check below also confirms the
    // entries.
    if (type == 0) {
      Adesk::Int32 v = 0;
      raw.readInt32(&v);
    } else if (type == 1) {
      double v = 0;
      raw.readDouble(&v);
    } else {
      AcString v;
      raw.readString(v);
    }
  }
  Adesk::UInt32 marker = 0;
  raw.readUInt32(&marker);
  EXPECT_EQ(marker, 0xFE4198ABu);
  EXPECT_TRUE(raw.atEnd());

  VLT_CRegistry back;
  // This entry isn't in the record. It has to be gone afterwards, as reading replaces the map and
  // doesn't merge into it.
  back.setValue(CString(L"z"), 1);
  BinaryDwgFiler in(out.data(), out.references());
  ASSERT_EQ(back.dwgInFields(&in), Acad::eOk);
  ASSERT_EQ(back.values().size(), 4u);
  EXPECT_EQ(back.values().count(CString(L"z")), 0u);
  double d = 0;
  int i = 0;
  CString s;
  EXPECT_TRUE(back.getValue(CString(L"b"), d));
  EXPECT_EQ(d, 2.5);
  EXPECT_TRUE(back.getValue(CString(L"a"), i));
  EXPECT_EQ(i, 3);
  EXPECT_TRUE(back.getValue(CString(L"c"), s));
  EXPECT_STREQ(s.GetString(), L"t");
}

TEST_F(RegistryObject, AnEmptyObjectWritesVersionCountAndMarker) {
  VLT_CRegistry reg;
  BinaryDwgFiler out;
  ASSERT_EQ(reg.dwgOutFields(&out), Acad::eOk);
  BinaryDwgFiler raw(out.data(), out.references());
  VLT_CRegistry blank;
  blank.AcDbObject::dwgInFields(&raw);
  Adesk::Int32 version = 0, count = -1;
  Adesk::UInt32 marker = 0;
  raw.readInt32(&version);
  raw.readInt32(&count);
  raw.readUInt32(&marker);
  EXPECT_EQ(version, 1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(marker, 0xFE4198ABu);
  EXPECT_TRUE(raw.atEnd());
}

TEST_F(RegistryObject, BrokenAndNewerBinaryRecords) {
  VLT_CRegistry reg;
  reg.setValue(CString(L"keep"), 1);
  // Version 2 is above the version 1 that the object writes. The read turns it down before
  // touching the map, so "keep" survives.
  BinaryDwgFiler newer = record([](BinaryDwgFiler& f) {
    f.writeInt32(2);
    f.writeInt32(0);
  });
  EXPECT_EQ(reg.dwgInFields(&newer), Acad::eMakeMeProxy);
  EXPECT_EQ(reg.values().size(), 1u) << "the map stays as it was";

  BinaryDwgFiler negative = record([](BinaryDwgFiler& f) {
    f.writeInt32(1);
    f.writeInt32(-1);
    f.writeUInt32(0xFE4198ABu);
  });
  EXPECT_NE(reg.dwgInFields(&negative), Acad::eOk) << "a negative count is a broken record";
  // Unlike the newer version, this record is refused after the old entries have been dropped, so
  // "keep" is gone.
  EXPECT_TRUE(reg.values().empty());

  // Two billion entries are announced but a single one follows. The read has to stop where the
  // data ends, and the entry read up to then stays in the map.
  BinaryDwgFiler tooMany = record([](BinaryDwgFiler& f) {
    f.writeInt32(1);
    f.writeInt32(2000000000);
    f.writeString(L"only");
    f.writeInt16(0);
    f.writeInt32(4);
  });
  EXPECT_NE(reg.dwgInFields(&tooMany), Acad::eOk) << "the count is bounded by the data";
  int v = 0;
  EXPECT_TRUE(reg.getValue(CString(L"only"), v));
  EXPECT_EQ(v, 4);

  // An unknown type reads nothing more for that entry; a repeated key keeps
  // its first value.
  BinaryDwgFiler odd = record([](BinaryDwgFiler& f) {
    // Three entries are announced: "x" of type 7 has no value and adds nothing, "k" is stored as
    // 1, and the second "k" has its 2 read but not stored. One entry remains, and the marker is
    // still found in its place.
    f.writeInt32(1);
    f.writeInt32(3);
    f.writeString(L"x");
    f.writeInt16(7);
    f.writeString(L"k");
    f.writeInt16(0);
    f.writeInt32(1);
    f.writeString(L"k");
    f.writeInt16(0);
    f.writeInt32(2);
    f.writeUInt32(0xFE4198ABu);
  });
  EXPECT_EQ(reg.dwgInFields(&odd), Acad::eOk);
  ASSERT_EQ(reg.values().size(), 1u);
  EXPECT_TRUE(reg.getValue(CString(L"k"), v));
  EXPECT_EQ(v, 1);
}

TEST_F(RegistryObject, DxfRecordRoundTripsAndRefusesWhatItCannotRead) {
  VLT_CRegistry reg;
  reg.setValue(CString(L"n"), -4);
  reg.setValue(CString(L"r"), 0.1);
  reg.setValue(CString(L"t"), CString(L"text"));
  MemoryDxfFiler out;
  ASSERT_EQ(reg.dxfOutFields(&out), Acad::eOk);
  const auto& items = out.items();
  ASSERT_GE(items.size(), 13u);
  EXPECT_EQ(items.back().code, 90);
  // As a signed 32-bit number the marker is negative, so the item's integer is cast to unsigned
  // before it is compared.
  EXPECT_EQ(static_cast<std::uint32_t>(items.back().integer), 0xFE4198ABu);

  MemoryDxfFiler in;
  in.setItems(items);
  VLT_CRegistry back;
  back.setValue(CString(L"gone"), 1);
  ASSERT_EQ(back.dxfInFields(&in), Acad::eOk);
  ASSERT_EQ(back.values().size(), 3u);
  int i = 0;
  double d = 0;
  CString s;
  EXPECT_TRUE(back.getValue(CString(L"n"), i));
  EXPECT_EQ(i, -4);
  EXPECT_TRUE(back.getValue(CString(L"r"), d));
  // 0.1 has no exact binary form, so plain equality holds only if the real passes through the
  // items without being rounded.
  EXPECT_EQ(d, 0.1);
  EXPECT_TRUE(back.getValue(CString(L"t"), s));
  EXPECT_STREQ(s.GetString(), L"text");

  std::vector<DxfItem> negative = dxfBase();
  negative.push_back(DxfItem::makeText(100, L"VLT_CREGISTRY"));
  // A negative integer directly after the subclass marker makes the read answer eMakeMeProxy.
  negative.push_back(DxfItem::makeInteger(90, -1));
  negative.push_back(DxfItem::makeInteger(90, 0));
  MemoryDxfFiler in2;
  in2.setItems(negative);
  EXPECT_EQ(back.dxfInFields(&in2), Acad::eMakeMeProxy);

  // Here the 100 group naming the class is left out, so the read ends with a sequence error. The
  // three entries of the first read are still there after both refusals.
  std::vector<DxfItem> unmarked = dxfBase();
  unmarked.push_back(DxfItem::makeInteger(90, 1));
  MemoryDxfFiler in3;
  in3.setItems(unmarked);
  EXPECT_EQ(back.dxfInFields(&in3), Acad::eBadDxfSequence);
  EXPECT_EQ(back.values().size(), 3u);
}

// A filer that fails by throwing, as a broken host filer might.
class ThrowingFiler : public BinaryDwgFiler {
 public:
  using BinaryDwgFiler::BinaryDwgFiler;
  // Reads of other types still work, so a read fails at its first 32-bit integer. The inherited
  // constructors let the filer be laid over bytes that a normal filer wrote.
  Acad::ErrorStatus readInt32(Adesk::Int32*) override { throw std::runtime_error("broken"); }
};

// The exception must not leave dwgInFields, which turns it into eNotApplicable. The loop provokes
// it twice to show that the user is told a single time. As that holds for the whole process, the
// test relies on nothing before it having set off the same message.
TEST_F(RegistryObject, AnExceptionInAFilerIsCaughtAndToldOnce) {
  vlt::host::CommandLineCapture commandLine;
  for (int i = 0; i < 2; ++i) {
    // The record itself is complete, written by a plain filer, so the throwing override is the
    // only cause of failure.
    ThrowingFiler in = [] {
      BinaryDwgFiler out;
      VLT_CRegistry blank;
      blank.dwgOutFields(&out);
      return ThrowingFiler(out.data(), out.references());
    }();
    VLT_CRegistry reg;
    EXPECT_EQ(reg.dwgInFields(&in), Acad::eNotApplicable);
  }
  const std::wstring text = commandLine.text();
  const std::size_t first = text.find(L"Kritischer Fehler in VeltCAD");
  ASSERT_NE(first, std::wstring::npos);
  // The search resumes one character after the first hit, so it would find a second message.
  EXPECT_EQ(text.find(L"Kritischer Fehler", first + 1), std::wstring::npos) << "once per filer and process";
  EXPECT_EQ(text.find(L"Kritischer Fehler in VeltCAD, speichern Sie die Zeichnung unter anderem Namen, "
                      L"starten Sie VeltCAD neu und \u00f6ffnen Sie die Datei mit 'Wiederherstellen'."),
            first)
      << "the whole message, with its o umlaut";
}

}  // namespace
