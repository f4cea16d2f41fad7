// A plug-in record whose older versions hold no base part and end with
// another word: when the base part is read, which end word is compared and
// whose report a differing one gets.
#include "vltmodulekit/plugin.h"

#include "itemtape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlt::kit::test {
namespace {

// Loads hand-written tapes of versions 1 to 5 through a record that wraps a base part, and
// compares the members and the reports collected in a static list. The version read decides both
// whether the base callback runs and which end word is expected. Saving is checked the other way
// round, by reading the words back one by one.
struct OlderBaseHeard {
  static inline std::vector<std::string> said;
};

struct OlderBased {
  static constexpr unsigned kVersion = 5;
  static constexpr unsigned kMagic = 0x0b5eu;
  static constexpr unsigned kBaseMagic = 0xba5eu;
  int base = 0;
  int code = 0;
  static void describe(PluginRecord<OlderBased>& r) {
    // EndCheck::Report lets a load succeed with a differing end word, so the cases below expect
    // true throughout.
    r.version(kVersion).endWord(kMagic, Item::UInt32, EndCheck::Report).baseSince(4);
    r.reportsEndWord([](unsigned w) { OlderBaseHeard::said.push_back("end " + std::to_string(w)); });
    // The limit is exclusive: version 4 is still compared with kMagic, version 3 with kBaseMagic.
    // A version 3 record ending in kMagic gives "older end 2910".
    r.olderEndWord(4, kBaseMagic, [](unsigned w) { OlderBaseHeard::said.push_back("older end " + std::to_string(w)); });
    r.field(L"code", &OlderBased::code, Item::Int32);
  }
};

TEST(PluginOlderBaseTest, OlderRecordsHoldNoBasePartAndEndWithTheirOwnWord) {
  struct Case {
    const char* name;
    unsigned version;
    unsigned word;
    int base;
    std::vector<std::string> said;
  };
  const Case cases[] = {
      {"current", 5, OlderBased::kMagic, 3, {}},
      {"the first version with the base", 4, OlderBased::kMagic, 3, {}},
      {"current, another word", 5, 9, 3, {"end 9"}},
      {"current, the older word", 5, OlderBased::kBaseMagic, 3, {"end " + std::to_string(OlderBased::kBaseMagic)}},
      {"older", 3, OlderBased::kBaseMagic, 0, {}},
      {"older, the current word", 3, OlderBased::kMagic, 0, {"older end " + std::to_string(OlderBased::kMagic)}},
      {"oldest, another word", 1, 9, 0, {"older end 9"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list is static and would otherwise carry reports over from the case before.
    OlderBaseHeard::said.clear();
    Tape tape;
    tape.write(c.version);
    // The tape follows baseSince(4): the base value 3 is present from version 4 on. If the
    // callback ran for version 3, it would take the 7 meant for code.
    if (c.version >= 4) tape.write(3);
    tape.write(7);
    tape.write(c.word);
    OlderBased got;
    const bool read = pluginRecordOf<OlderBased>().loadAroundBase(got, tape, [&] {
      tape.read(got.base);
      return tape.status() == Acad::eOk;
    });
    EXPECT_TRUE(read) << "a differing word is only reported";
    EXPECT_EQ(got.base, c.base);
    EXPECT_EQ(got.code, 7);
    EXPECT_EQ(OlderBaseHeard::said, c.said);
  }
}

TEST(PluginOlderBaseTest, WritersFileTheBasePartAndTheCurrentWord) {
  OlderBased o;
  o.code = 7;
  Tape tape;
  // The callback files the base value, which must land between the version and the fields.
  ASSERT_TRUE(pluginRecordOf<OlderBased>().saveAroundBase(o, tape, [&] {
    tape.write(3);
    return true;
  }));
  unsigned version = 0;
  int base = 0;
  int code = 0;
  unsigned word = 0;
  tape.read(version);
  tape.read(base);
  tape.read(code);
  tape.read(word);
  EXPECT_EQ(version, OlderBased::kVersion);
  EXPECT_EQ(base, 3);
  EXPECT_EQ(code, 7);
  EXPECT_EQ(word, OlderBased::kMagic);
}

}  // namespace
}  // namespace vlt::kit::test
