// Forms of records a class files alone through its own interface: the texts
// a part reports in (hooks of its own, in place of the module's), the record
// of its base class at its place, an optional value behind a flag, texts
// held in UTF-8 and a version the object holds.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/filing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vlt::kit::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// Both lists are globals, since the hooks that fill them have no fixture to reach; SetUp empties
// them before each test.
std::vector<std::string> told;        // what the part's own hooks were handed
std::vector<std::string> moduleTold;  // what the module's were handed

// Each report becomes one line of text, so a test can compare kinds, numbers and order at once: a
// stored version 3 against a current 2 gives "newer 3 2". The end word hook drops its last
// argument and puts the condition first, then the word found and the one expected.
Hooks ownReports() {
  Hooks h;
  h.failedCall = [](Acad::ErrorStatus es) { told.push_back("failed " + std::to_string(static_cast<int>(es))); };
  h.newerVersion = [](std::int64_t stored, int current) {
    told.push_back("newer " + std::to_string(stored) + " " + std::to_string(current));
  };
  h.endWordMismatch = [](unsigned found, unsigned expected, const char* condition, const char*) {
    told.push_back(std::string(condition) + " " + std::to_string(found) + " " + std::to_string(expected));
  };
  return h;
}

// A base class that files a record of its own: a tag, a negative one refused.
struct Base {
  virtual ~Base() = default;
  Adesk::Int32 tag = 0;
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const {
    f->writeInt32(tag);
    return f->filerStatus();
  }
  // Reads into a local first, so that a failed or refused read leaves tag as it was. Both ways out
  // push their own line to told, which lets a test see that the base spoke and not the part around
  // it.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) {
    Adesk::Int32 read = 0;
    if (f->readInt32(&read) != Acad::eOk) {
      told.push_back("base failed");
      return f->filerStatus();
    }
    // The filer's status is left alone here, so the returned status is all that tells the caller
    // of the refusal.
    if (read < 0) {
      told.push_back("base refused");
      return kNewerRecord;
    }
    tag = read;
    return Acad::eOk;
  }
};

constexpr std::uint32_t kEnd = 0xABCD0001u;

// Filed as version, the base's tag, the note's flag and text, the text from version 2 on, and the
// end word. The hand-written records below must follow the same order and the same gates.
struct Derived : Base {
  static constexpr int kVersion = 2;
  std::optional<std::string> note;
  std::string text;
  static void describe(Fields<Derived>& f) {
    f.reports(ownReports()).version(Item::UInt32, kVersion, {90, Item::UInt32});
    f.base<Base>(L"base");
    // With emptyIsNone a stored empty text, its flag set, reads back as no note.
    f.optionalValue(L"note", &Derived::note, Item::Bool, Item::Utf8String, {290, Item::Bool}, {1, Item::Utf8String},
                    /*emptyIsNone*/ true);
    // A version 1 record has no such text, and the member is then set to "old".
    f.field(L"text", &Derived::text, Item::Utf8String, {1, Item::Utf8String}).since(2, std::string("old"));
    f.word(L"end", EndWord{kEnd, Item::UInt32, EndCheck::Compare}.reported({"end == kEnd"}));
  }
  // Qualified, the base's record is Base's own, not these.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override { return writePart(*this, *f); }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override { return readPart(*this, *f); }
};

const char* const kNote = "Notiz \xc3\xa4";      // UTF-8
// The literal is split before the e because a hex escape takes every hex digit after it, and e
// would be read as part of \x9f.
const char* const kText = "Gr\xc3\xbc\xc3\x9f" "e";  // UTF-8

// A record of Derived written item by item.
std::vector<std::uint8_t> record(Adesk::UInt32 version, Adesk::Int32 tag, const char* note, Adesk::UInt32 end = kEnd) {
  BinaryDwgFiler f;
  f.writeUInt32(version);
  f.writeInt32(tag);
  // The flag is written in either case, the text only behind a true flag. An empty note is
  // therefore not the same as a null one: it gives a true flag and an empty text.
  f.writeBool(note != nullptr);
  if (note != nullptr) f.writeString(AcString(note, AcString::Utf8));
  if (version >= 2) f.writeString(AcString(kText, AcString::Utf8));
  f.writeUInt32(end);
  return f.data();
}

class KitOwnForms : public ::testing::Test {
 protected:
  // The module gets hooks that write to a list of their own, so a report that went past the part's
  // hooks would show up there.
  void SetUp() override {
    told.clear();
    moduleTold.clear();
    Hooks module;
    module.failedCall = [](Acad::ErrorStatus) { moduleTold.push_back("failed"); };
    module.newerVersion = [](std::int64_t, int) { moduleTold.push_back("newer"); };
    module.endWordMismatch = [](unsigned, unsigned, const char*, const char*) { moduleTold.push_back("end"); };
    setModuleHooks(module);
  }
  // The module's hooks outlast a test, so they are put back to empty ones.
  void TearDown() override { setModuleHooks(Hooks{}); }

  static Acad::ErrorStatus read(Derived& into, const std::vector<std::uint8_t>& bytes) {
    BinaryDwgFiler in(bytes, {}, AcDb::kFileFiler, nullptr);
    return into.dwgInFields(&in);
  }
};

TEST_F(KitOwnForms, TheBasesRecordAnOptionalTextAndUtf8TextsGoBothWays) {
  // The cast gives both entries one type; without it the loop's list could not be deduced from a
  // pointer and a bare nullptr.
  for (const char* note : {kNote, static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(note != nullptr ? "a note" : "no note");
    Derived d;
    d.tag = 7;
    if (note != nullptr) d.note = note;
    d.text = kText;
    BinaryDwgFiler out;
    ASSERT_EQ(d.dwgOutFields(&out), Acad::eOk);
    EXPECT_EQ(out.data(), record(2, 7, note)) << "the bytes of the record written item by item";
    Derived back;
    // The stale note shows that a false flag clears the member and does not just leave it alone.
    back.note = "stale";
    ASSERT_EQ(read(back, out.data()), Acad::eOk);
    EXPECT_EQ(back.tag, 7);
    EXPECT_EQ(back.note, d.note);
    EXPECT_EQ(back.text, kText);
  }
  Derived older;
  // Version 1 with an empty note: flag true, empty text, no second text. One record tests both
  // emptyIsNone and the default "old".
  ASSERT_EQ(read(older, record(1, 3, "")), Acad::eOk);
  EXPECT_FALSE(older.note) << "an empty text is none";
  EXPECT_EQ(older.text, "old");
  EXPECT_TRUE(told.empty());
  EXPECT_TRUE(moduleTold.empty());
}

TEST_F(KitOwnForms, APartReportsThroughItsOwnHooksAndTheBaseReportsItself) {
  // The cuts below rest on this layout: bytes 0 to 3 are the version and 4 to 7 the tag. Four
  // bytes end just before the tag, so the base fails and reports; ten bytes hold the base's record
  // whole and end within the note, so the part reports.
  const std::vector<std::uint8_t> whole = record(2, 7, kNote);
  const std::string failed = "failed " + std::to_string(static_cast<int>(Acad::eInvalidInput));
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    Acad::ErrorStatus answer;
    std::vector<std::string> told;
  } cases[] = {
      {"no version", {}, Acad::eInvalidInput, {failed}},
      {"a newer version", record(3, 7, kNote), kNewerRecord, {"newer 3 2", "failed 301"}},
      {"cut in the base's record", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 4), Acad::eInvalidInput,
       {"base failed"}},
      {"a base record refused", record(2, -1, kNote), kNewerRecord, {"base refused"}},
      {"cut in the note", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 10), Acad::eInvalidInput, {failed}},
      {"another end word", record(2, 7, kNote, kEnd ^ 0x10u), kNewerRecord,
       {"end == kEnd " + std::to_string(kEnd ^ 0x10u) + " " + std::to_string(kEnd), "failed 301"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case compares the whole list, so lines from the case before must go. The base's two
    // cases expect its own line alone: the part passes on that answer without a "failed" line.
    told.clear();
    Derived back;
    EXPECT_EQ(read(back, c.bytes), c.answer);
    EXPECT_EQ(told, c.told);
  }
  EXPECT_TRUE(moduleTold.empty()) << "the module's hooks are not handed the part's reports";
  // Outside the part, the module's hooks again.
  moduleHooks().failedCall(Acad::eInvalidInput);
  // An exact match also proves that no earlier case had left a line here.
  EXPECT_EQ(moduleTold, std::vector<std::string>{"failed"});
}

// A part whose objects keep the version they were made or read at: 2, or
// 3 once it holds flags.
struct Kept {
  static constexpr int kVersion = 3;
  unsigned long version = 2;
  Adesk::Int32 value = 0;
  std::uint32_t flags = 0;
  static void describe(Fields<Kept>& f) {
    // The version is taken from the member on writing and stored into it on reading; kVersion is
    // the newest one accepted.
    f.reports(ownReports()).versionOf(&Kept::version, Item::UInt32, kVersion, {90, Item::UInt32});
    f.field(L"value", &Kept::value, Item::Int32, {91, Item::Int32});
    // The gate follows the object's own version: at version 2 flags are neither written nor read,
    // whatever the member holds.
    f.field(L"flags", &Kept::flags, Item::UInt32, {92, Item::UInt32}).since(3);
    f.word(L"end", EndWord{kEnd, Item::UInt32, EndCheck::Compare}.reported({"end == kEnd"}));
  }
};

std::vector<std::uint8_t> keptRecord(Adesk::UInt32 version, Adesk::Int32 value, std::uint32_t flags) {
  BinaryDwgFiler f;
  f.writeUInt32(version);
  f.writeInt32(value);
  if (version >= 3) f.writeUInt32(flags);
  f.writeUInt32(kEnd);
  return f.data();
}

TEST_F(KitOwnForms, AVersionTheObjectHoldsIsWrittenAsItsOwnAndKeptAsRead) {
  // Flags are set to 6 for both versions, so at version 2 the write has a value it must leave out.
  for (unsigned long version : {2ul, 3ul}) {
    SCOPED_TRACE(version);
    Kept k;
    k.version = version;
    k.value = -4;
    k.flags = 6;
    BinaryDwgFiler out;
    ASSERT_EQ(writePart(k, out), Acad::eOk);
    EXPECT_EQ(out.data(), keptRecord(static_cast<Adesk::UInt32>(version), -4, 6))
        << "the object's version, the fields of later versions left out";
    Kept back;
    // Neither 9 nor 1 occurs in the records, so it is plain which members the read replaced: the
    // version in both rounds, the flags at version 3 only.
    back.version = 9;
    back.flags = 1;
    BinaryDwgFiler in(out.data(), {}, AcDb::kFileFiler, nullptr);
    ASSERT_EQ(readPart(back, in), Acad::eOk);
    EXPECT_EQ(back.version, version);
    EXPECT_EQ(back.value, -4);
    EXPECT_EQ(back.flags, version >= 3 ? 6u : 1u) << "a field of a later version is not read";
  }
  Kept newer;
  // One version beyond kVersion. The member takes the stored 4 although the read is refused.
  BinaryDwgFiler in(keptRecord(4, 1, 2), {}, AcDb::kFileFiler, nullptr);
  EXPECT_EQ(readPart(newer, in), kNewerRecord);
  EXPECT_EQ(newer.version, 4u) << "the refused version is kept";
  // The list holds these two lines alone, which also shows that the good reads above reported
  // nothing.
  EXPECT_EQ(told, (std::vector<std::string>{"newer 4 3", "failed 301"}));
  // DXF: the same version group and fields.
  Kept k;
  k.value = 5;
  MemoryDxfFiler dxf;
  partOf<Kept>().writeDxf(k, dxf);
  ASSERT_EQ(dxf.items().size(), 3u) << "version, value and end word; no flags for version 2";
  EXPECT_EQ(dxf.items()[0].integer, 2);
  k.version = 3;
  MemoryDxfFiler three;
  partOf<Kept>().writeDxf(k, three);
  // Flags are still 0 here, so the fourth item shows that the version decides whether they are
  // written, not their value.
  ASSERT_EQ(three.items().size(), 4u);
  EXPECT_EQ(three.items()[0].integer, 3);
}

// The optional value and UTF-8 texts in DXF.
struct Texts {
  // No version and no end word, and emptyIsNone is not asked for, so the item counts below come
  // from the flag and the texts alone.
  std::optional<std::string> note;
  std::string text;
  static void describe(Fields<Texts>& f) {
    f.optionalValue(L"note", &Texts::note, Item::Bool, Item::Utf8String, {290, Item::Bool}, {1, Item::Utf8String});
    f.field(L"text", &Texts::text, Item::Utf8String, {2, Item::Utf8String});
  }
};

TEST_F(KitOwnForms, AnOptionalUtf8TextGoesBothWaysInDxf) {
  for (bool held : {true, false}) {
    SCOPED_TRACE(held);
    Texts t;
    if (held) t.note = kNote;
    t.text = kText;
    MemoryDxfFiler out;
    ASSERT_EQ(writePartDxf(t, out), Acad::eOk);
    const std::vector<DxfItem> items = out.items();
    // Flag, note and text when a note is held; flag and text when not. The flag comes first and
    // the text last in both, which is why the checks can use items[0] and back().
    ASSERT_EQ(items.size(), held ? 3u : 2u);
    EXPECT_EQ(items[0].code, 290);
    if (held) {
      // The member holds UTF-8 bytes, the DXF item wide characters: the two bytes c3 a4 become the
      // one character 00e4, and reading turns them back.
      EXPECT_EQ(items[1].text, L"Notiz \u00e4");
    }
    EXPECT_EQ(items.back().text, L"Gr\u00fc\u00dfe");
    MemoryDxfFiler in;
    in.setItems(items);
    Texts back;
    back.note = "stale";
    ASSERT_EQ(readPartDxf(back, in, 0), Acad::eOk);
    EXPECT_EQ(back.note, t.note);
    EXPECT_EQ(back.text, kText);
  }
}

}  // namespace
}  // namespace vlt::kit::test
