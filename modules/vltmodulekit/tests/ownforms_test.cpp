// Forms of records a class files alone through its own interface: the texts
// a part reports in (hooks of its own, in place of the module's), the record
// of its base class at its place, an optional value behind a flag and texts
// held in UTF-8.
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

std::vector<std::string> told;        // what the part's own hooks were handed
std::vector<std::string> moduleTold;  // what the module's were handed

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
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) {
    Adesk::Int32 read = 0;
    if (f->readInt32(&read) != Acad::eOk) {
      told.push_back("base failed");
      return f->filerStatus();
    }
    if (read < 0) {
      told.push_back("base refused");
      return kNewerRecord;
    }
    tag = read;
    return Acad::eOk;
  }
};

constexpr std::uint32_t kEnd = 0xABCD0001u;

struct Derived : Base {
  static constexpr int kVersion = 2;
  std::optional<std::string> note;
  std::string text;
  static void describe(Fields<Derived>& f) {
    f.reports(ownReports()).version(Item::UInt32, kVersion, {90, Item::UInt32});
    f.base<Base>(L"base");
    f.optionalValue(L"note", &Derived::note, Item::Bool, Item::Utf8String, {290, Item::Bool}, {1, Item::Utf8String},
                    /*emptyIsNone*/ true);
    f.field(L"text", &Derived::text, Item::Utf8String, {1, Item::Utf8String}).since(2, std::string("old"));
    f.word(L"end", EndWord{kEnd, Item::UInt32, EndCheck::Compare}.reported({"end == kEnd"}));
  }
  // Qualified, the base's record is Base's own, not these.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override { return writePart(*this, *f); }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override { return readPart(*this, *f); }
};

const char* const kNote = "Notiz \xc3\xa4";      // UTF-8
const char* const kText = "Gr\xc3\xbc\xc3\x9f" "e";  // UTF-8

// A record of Derived written item by item.
std::vector<std::uint8_t> record(Adesk::UInt32 version, Adesk::Int32 tag, const char* note, Adesk::UInt32 end = kEnd) {
  BinaryDwgFiler f;
  f.writeUInt32(version);
  f.writeInt32(tag);
  f.writeBool(note != nullptr);
  if (note != nullptr) f.writeString(AcString(note, AcString::Utf8));
  if (version >= 2) f.writeString(AcString(kText, AcString::Utf8));
  f.writeUInt32(end);
  return f.data();
}

class KitOwnForms : public ::testing::Test {
 protected:
  void SetUp() override {
    told.clear();
    moduleTold.clear();
    Hooks module;
    module.failedCall = [](Acad::ErrorStatus) { moduleTold.push_back("failed"); };
    module.newerVersion = [](std::int64_t, int) { moduleTold.push_back("newer"); };
    module.endWordMismatch = [](unsigned, unsigned, const char*, const char*) { moduleTold.push_back("end"); };
    setModuleHooks(module);
  }
  void TearDown() override { setModuleHooks(Hooks{}); }

  static Acad::ErrorStatus read(Derived& into, const std::vector<std::uint8_t>& bytes) {
    BinaryDwgFiler in(bytes, {}, AcDb::kFileFiler, nullptr);
    return into.dwgInFields(&in);
  }
};

TEST_F(KitOwnForms, TheBasesRecordAnOptionalTextAndUtf8TextsGoBothWays) {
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
    back.note = "stale";
    ASSERT_EQ(read(back, out.data()), Acad::eOk);
    EXPECT_EQ(back.tag, 7);
    EXPECT_EQ(back.note, d.note);
    EXPECT_EQ(back.text, kText);
  }
  Derived older;
  ASSERT_EQ(read(older, record(1, 3, "")), Acad::eOk);
  EXPECT_FALSE(older.note) << "an empty text is none";
  EXPECT_EQ(older.text, "old");
  EXPECT_TRUE(told.empty());
  EXPECT_TRUE(moduleTold.empty());
}

TEST_F(KitOwnForms, APartReportsThroughItsOwnHooksAndTheBaseReportsItself) {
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
    told.clear();
    Derived back;
    EXPECT_EQ(read(back, c.bytes), c.answer);
    EXPECT_EQ(told, c.told);
  }
  EXPECT_TRUE(moduleTold.empty()) << "the module's hooks are not handed the part's reports";
  // Outside the part, the module's hooks again.
  moduleHooks().failedCall(Acad::eInvalidInput);
  EXPECT_EQ(moduleTold, std::vector<std::string>{"failed"});
}

// The optional value and UTF-8 texts in DXF.
struct Texts {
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
    ASSERT_EQ(items.size(), held ? 3u : 2u);
    EXPECT_EQ(items[0].code, 290);
    if (held) {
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
