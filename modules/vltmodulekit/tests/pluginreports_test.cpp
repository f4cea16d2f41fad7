// A plug-in record that reports in texts of its own: a newer version (or
// the notice alone), an older one and another end word each reported by the
// class in place of the kit's check, the notice and the rules of the read
// as ever.
#include "vltmodulekit/plugin.h"

#include "itemtape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlt::kit::test {
namespace {

// Runs short hand-written records through three variants of one record class and compares the
// messages heard, in order, with those expected. The class's callbacks and the module hooks push
// into the same static list, so it shows who reported and in which sequence. The fixture swaps the
// module hooks for its own and puts the former ones back after the test.
struct Heard {
  static inline std::vector<std::string> said;
};

template <int Kind>
struct OwnTexts {
  static constexpr unsigned kVersion = 3;
  static constexpr unsigned kMagic = 0x0e7d5u;
  unsigned value = 0;
  static void describe(PluginRecord<OwnTexts>& r) {
    // The variants differ here for Kind 2, where a wrong end word is reported but the load still
    // returns true.
    r.version(kVersion).endWord(kMagic, Item::UInt32, Kind == 2 ? EndCheck::Report : EndCheck::Compare);
    r.appName(L"TEST.ARX");
    if (Kind == 1) {
      // An empty callback replaces the kit's check with silence, so a newer version leaves just
      // "notice 4".
      r.reportsNewer({});
    } else {
      r.reportsNewer([](unsigned v) { Heard::said.push_back("own newer " + std::to_string(v)); });
    }
    r.reportsOlder([](unsigned v) { Heard::said.push_back("own older " + std::to_string(v)); });
    r.reportsEndWord([](unsigned w) { Heard::said.push_back("own end " + std::to_string(w)); });
    r.field(L"value", &OwnTexts::value, Item::UInt32);
  }
};

class PluginReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = moduleHooks();
    Hooks hooks;
    // The "kit " prefix would expose a kit check that fired beside the class's own report; no case
    // expects one.
    hooks.recordCheck = [](const char* condition, const char*, std::int64_t, std::int64_t) {
      Heard::said.push_back(std::string("kit ") + condition);
    };
    hooks.versionRead = [](int stored, int, const wchar_t*) { Heard::said.push_back("notice " + std::to_string(stored)); };
    setModuleHooks(hooks);
    Heard::said.clear();
  }
  // The hooks are module-wide, so leaving these in place would affect later tests.
  void TearDown() override { setModuleHooks(saved); }

  template <class P>
  static bool read(unsigned version, unsigned word) {
    Tape tape;
    tape.write(version);
    tape.write(7u);
    tape.write(word);
    P p;
    return pluginRecordOf<P>().load(p, tape);
  }
  Hooks saved;
};

TEST_F(PluginReportsTest, TheClassReportsInPlaceOfTheKit) {
  using Reported = OwnTexts<0>;
  using NoticeOnly = OwnTexts<1>;
  using EndReported = OwnTexts<2>;
  struct Case {
    const char* name;
    // A plain function pointer lets one table hold reads of different record classes.
    bool (*read)(unsigned, unsigned);
    unsigned version;
    unsigned word;
    bool reads;
    std::vector<std::string> said;
  };
  const unsigned magic = Reported::kMagic;
  // A version report comes before the notice, an end word report after it, as that word is read
  // last. A newer record gives no end word report.
  const Case cases[] = {
      {"current", &read<Reported>, 3, magic, true, {"notice 3"}},
      {"newer", &read<Reported>, 4, magic, false, {"own newer 4", "notice 4"}},
      {"newer, the notice alone", &read<NoticeOnly>, 4, magic, false, {"notice 4"}},
      {"older", &read<Reported>, 2, magic, true, {"own older 2", "notice 2"}},
      {"another end word", &read<Reported>, 3, 9, false, {"notice 3", "own end 9"}},
      {"another end word, only reported", &read<EndReported>, 3, 9, true, {"notice 3", "own end 9"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Heard::said.clear();
    EXPECT_EQ(c.read(c.version, c.word), c.reads);
    EXPECT_EQ(Heard::said, c.said);
  }
}

}  // namespace
}  // namespace vlt::kit::test
