// A counted list of plug-in records inside another's: each element filed
// whole by its own record (version, fields, end word), and what a reader
// keeps of a list that ends early or holds a record its reader refuses.
#include "vltmodulekit/pluginlist.h"

#include "itemtape.h"

#include <gtest/gtest.h>

#include <vector>

namespace vlt::kit::test {
namespace {

// Files a holder record to an in-memory tape and loads it back, with the tape filled either by the
// holder's own save or by hand through writeElement. On the tape stand the holder's version, the
// element count and then the elements, with no end word for the holder. Loading has to cope with
// elements of differing versions in one list, and when it fails the vector still shows how many
// elements were accepted.
struct ListedRecord {
  static constexpr unsigned kVersion = 2;
  static constexpr unsigned kMagic = 0x11e5u;
  int value = 0;
  int extra = 0;
  static void describe(PluginRecord<ListedRecord>& r) {
    r.version(kVersion).endWord(kMagic).reportsNewer({});
    r.field(L"value", &ListedRecord::value, Item::Int32);
    // An element of version 1 holds no extra and gets -1 instead, so a version 1 element of value
    // 4 loads as {4, -1}.
    r.field(L"extra", &ListedRecord::extra, Item::Int32).since(2, -1);
  }
};

struct RecordHolder {
  static constexpr unsigned kVersion = 1;
  std::vector<ListedRecord> records;
  static void describe(PluginRecord<RecordHolder>& r) {
    r.version(kVersion);
    r.custom(L"records", pluginList(&RecordHolder::records));
  }
};

// A version of 3 writes the same fields as version 2, so such an element differs from a current
// one by its version number alone.
void writeElement(Tape& tape, unsigned version, int value, unsigned word = ListedRecord::kMagic) {
  tape.write(version);
  tape.write(value);
  if (version >= 2) tape.write(value * 10);
  tape.write(word);
}

TEST(PluginListTest, EachElementIsFiledWholeByItsOwnRecord) {
  RecordHolder holder;
  holder.records = {{1, 10}, {2, 20}};
  Tape tape;
  pluginRecordOf<RecordHolder>().save(holder, tape);
  std::vector<long long> words;
  unsigned word = 0;
  int value = 0;
  tape.read(word);
  words.push_back(word);
  tape.read(word);
  words.push_back(word);
  for (int i = 0; i < 2; ++i) {
    tape.read(word);
    words.push_back(word);
    tape.read(value);
    words.push_back(value);
    tape.read(value);
    words.push_back(value);
    tape.read(word);
    words.push_back(word);
  }
  // The holder's version 1 and the count 2 come first, then version 2, value, extra and end word
  // for both elements.
  EXPECT_EQ(words, (std::vector<long long>{1, 2, 2, 1, 10, ListedRecord::kMagic, 2, 2, 20, ListedRecord::kMagic}));
  EXPECT_EQ(tape.status(), Acad::eOk);
  // Back to the start, so that load begins at the holder's version.
  tape.next = 0;

  RecordHolder back;
  // A leftover element shows that loading replaces the list: appending would give three records.
  back.records = {{9, 9}};
  ASSERT_TRUE(pluginRecordOf<RecordHolder>().load(back, tape));
  ASSERT_EQ(back.records.size(), 2u);
  EXPECT_EQ(back.records[1].value, 2);
  EXPECT_EQ(back.records[1].extra, 20);
}

TEST(PluginListTest, ElementsAreReadAsTheirOwnVersions) {
  Tape tape;
  tape.write(RecordHolder::kVersion);
  tape.write(2u);
  writeElement(tape, 1, 4);
  writeElement(tape, 2, 5);
  RecordHolder back;
  ASSERT_TRUE(pluginRecordOf<RecordHolder>().load(back, tape));
  ASSERT_EQ(back.records.size(), 2u);
  EXPECT_EQ(back.records[0].extra, -1) << "an element of version 1";
  EXPECT_EQ(back.records[1].extra, 50);
}

TEST(PluginListTest, AListThatFailsKeepsTheElementsReadWhole) {
  struct Case {
    const char* name;
    unsigned count;
    unsigned secondWord;
    unsigned secondVersion;
    std::size_t kept;
  };
  // With a count of 5 and two elements on the tape, both stay. With a wrong end word the second
  // element is dropped although its fields were read.
  const Case cases[] = {
      {"a count beyond the data", 5, ListedRecord::kMagic, 2, 2},
      {"an element with another end word", 2, 9, 2, 1},
      {"a newer element", 2, ListedRecord::kMagic, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tape tape;
    tape.write(RecordHolder::kVersion);
    tape.write(c.count);
    writeElement(tape, 2, 1);
    writeElement(tape, c.secondVersion, 2, c.secondWord);
    RecordHolder back;
    EXPECT_FALSE(pluginRecordOf<RecordHolder>().load(back, tape));
    EXPECT_EQ(back.records.size(), c.kept);
  }
}

}  // namespace
}  // namespace vlt::kit::test
