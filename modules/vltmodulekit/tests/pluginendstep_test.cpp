// A plug-in record's conversion of older records made between reading its
// end word and comparing it: what it is given, when it runs and that its
// reports come before the end word's.
#include "vltmodulekit/plugin.h"

#include "itemtape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vlt::kit::test {
namespace {

// The end word report and the conversion write to this one list, so the order of its entries shows
// which of them ran first.
struct EndStepHeard {
  static inline std::vector<std::string> said;
};

struct EndStepped {
  static constexpr unsigned kVersion = 4;
  static constexpr unsigned kMagic = 0x5e9du;
  int code = 0;
  static void describe(PluginRecord<EndStepped>& r) {
    r.version(kVersion).endWord(kMagic).newer(NewerRecord::ReadOn).reportsNewer({});
    r.reportsEndWord([](unsigned w) { EndStepHeard::said.push_back("end " + std::to_string(w)); });
    r.field(L"code", &EndStepped::code, Item::Int32);
    // Runs for versions below 3, so 3 itself is left alone. Turning the sign makes the conversion
    // visible in the value: a stored 7 becomes -7.
    r.olderBeforeEndCheck(3, [](EndStepped& e, int version) {
      EndStepHeard::said.push_back("converted as " + std::to_string(version));
      e.code = -e.code;
    });
  }
};

class PluginEndStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = moduleHooks();
    // Empty hooks keep those of the module out of these tests; the previous ones return in
    // TearDown.
    setModuleHooks(Hooks{});
    EndStepHeard::said.clear();
  }
  void TearDown() override { setModuleHooks(saved); }
  Hooks saved;
};

TEST_F(PluginEndStepTest, OlderRecordsAreConvertedBeforeTheEndWordIsCompared) {
  struct Case {
    const char* name;
    unsigned version;
    bool withWord;
    unsigned word;
    bool reads;
    int code;
    std::vector<std::string> said;
  };
  const unsigned magic = EndStepped::kMagic;
  // In the fourth row the record is converted first and then refused for its end word 9. A failed
  // load can therefore leave the object already changed, here with -7.
  const Case cases[] = {
      {"current", 4, true, magic, true, 7, {}},
      {"the first version converted", 3, true, magic, true, 7, {}},
      {"older", 2, true, magic, true, -7, {"converted as 2"}},
      {"older, another end word", 2, true, 9, false, -7, {"converted as 2", "end 9"}},
      {"newer, read as current", 5, true, magic, true, 7, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EndStepHeard::said.clear();
    Tape tape;
    tape.write(c.version);
    tape.write(7);
    if (c.withWord) tape.write(c.word);
    EndStepped got;
    EXPECT_EQ(pluginRecordOf<EndStepped>().load(got, tape), c.reads);
    EXPECT_EQ(got.code, c.code);
    EXPECT_EQ(EndStepHeard::said, c.said);
  }
}

// The conversion waits until the end word has been read. With none on the tape the code has
// arrived as 7, but its sign is not turned.
TEST_F(PluginEndStepTest, ARecordEndedBeforeItsEndWordIsNotConverted) {
  Tape tape;
  tape.write(2u);
  tape.write(7);
  EndStepped got;
  EXPECT_FALSE(pluginRecordOf<EndStepped>().load(got, tape));
  EXPECT_EQ(got.code, 7);
  // Looks for the conversion's entry alone, so any other report of the failed read does not affect
  // the result.
  EXPECT_EQ(std::count(EndStepHeard::said.begin(), EndStepHeard::said.end(), "converted as 2"), 0);
}

}  // namespace
}  // namespace vlt::kit::test
