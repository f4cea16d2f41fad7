// An optional value behind a flag through item streams: its items, a reader
// that empties the member and keeps only a whole read, the version it is
// filed from inside a part, and its listing.
#include "vltmodulekit/fields/itemoptional.h"
#include "vltmodulekit/fields/itemlist.h"
#include "vltmodulekit/plugin.h"

#include "itemtape.h"

#include <gtest/gtest.h>

#include <boost/optional.hpp>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vlt::kit::test {
namespace {

// This part has no version of its own, so the version at the head of the holder's record decides
// whether `at` is filed: a version 1 anchor is its code alone, a version 2 anchor its code, a flag
// and, if the flag is true, a point.
struct Anchor {
  unsigned code = 0;
  boost::optional<AcGePoint3d> at;
  static void describe(Fields<Anchor>& f) {
    f.field(L"code", &Anchor::code, Item::UInt32);
    f.custom(L"at", itemOptional(&Anchor::at, Item::Point3d)).since(2);
  }
};

// The label's flag is filed as an Int32 while the size's flag stays a bool, so one record runs
// both forms of itemOptional.
struct OptionalHolder {
  static constexpr unsigned kVersion = 2;
  std::optional<double> size;
  boost::optional<std::wstring> label;
  std::deque<Anchor> anchors;
  static void describe(PluginRecord<OptionalHolder>& r) {
    r.version(kVersion).endWord(0x0b7e1u).appName(L"TEST.ARX");
    r.custom(L"size", itemOptional(&OptionalHolder::size, Item::Double));
    r.custom(L"label", itemOptional(&OptionalHolder::label, Item::String, Item::Int32));
    r.custom(L"anchors", itemList(&OptionalHolder::anchors));
  }
};

TEST(ItemOptionalTest, TheFlagThenTheValueWhenHeld) {
  const PluginRecord<OptionalHolder>& r = pluginRecordOf<OptionalHolder>();
  OptionalHolder h;
  h.size = 2.5;
  h.anchors = {{7, AcGePoint3d(1, 2, 3)}, {8, boost::none}};
  Tape tape;
  r.save(h, tape);
  // version, size flag and value, label flag (as Int32), count, the anchors, end word
  ASSERT_EQ(tape.items.size(), 11u);
  // Counting from 0: the version, true, 2.5, 0, the count 2, then 7, true and the point, then 8
  // and false, then the end word. A by-value any_cast throws on another type, so these lines check
  // each item's type as well as its value.
  EXPECT_EQ(std::any_cast<bool>(tape.items[1]), true);
  EXPECT_EQ(std::any_cast<double>(tape.items[2]), 2.5);
  EXPECT_EQ(std::any_cast<int>(tape.items[3]), 0) << "the flag in the item given";
  EXPECT_EQ(std::any_cast<bool>(tape.items[6]), true);
  EXPECT_TRUE(std::any_cast<AcGePoint3d>(tape.items[7]) == AcGePoint3d(1, 2, 3));
  EXPECT_EQ(std::any_cast<bool>(tape.items[9]), false) << "no value after a false flag";
  EXPECT_EQ(r.lines(h), (std::vector<std::wstring>{L"size: 2.5", L"label: (none)"}));

  OptionalHolder back;
  // The label's flag is 0 with no value after it, so nothing on the tape overwrites this text; it
  // goes because the reader clears the member.
  back.label = L"old";
  ASSERT_TRUE(r.load(back, tape));
  EXPECT_EQ(back.size, 2.5);
  EXPECT_FALSE(back.label.has_value()) << "emptied first";
  ASSERT_EQ(back.anchors.size(), 2u);
  EXPECT_TRUE(back.anchors[0].at == AcGePoint3d(1, 2, 3));
  EXPECT_FALSE(back.anchors[1].at.has_value());
}

TEST(ItemOptionalTest, OlderAndCutRecords) {
  const PluginRecord<OptionalHolder>& r = pluginRecordOf<OptionalHolder>();
  struct Case {
    const char* name;
    std::function<void(Tape&)> write;
    bool read;
    bool sizeHeld;
    std::size_t anchors;
  };
  const Case cases[] = {
      {"version 1: anchors without a point",
       [](Tape& t) {
         // Version, size flag, label flag, one anchor with code 5 and no flag after it, end word.
         t.write(1u); t.write(false); t.write(0); t.write(1u); t.write(5u); t.write(0x0b7e1u);
       },
       true, false, 1},
      {"a flag and no value", [](Tape& t) { t.write(2u); t.write(true); }, false, false, 0},
      {"a value of another item", [](Tape& t) { t.write(2u); t.write(true); t.write(3); }, false, false, 0},
      {"no flag", [](Tape& t) { t.write(2u); }, false, false, 0},
      {"an anchor cut after its flag",
       [](Tape& t) { t.write(2u); t.write(true); t.write(1.0); t.write(0); t.write(1u); t.write(5u); t.write(true); },
       false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tape tape;
    c.write(tape);
    OptionalHolder back;
    // A value held beforehand shows that a false flag, a missing flag and a value of the wrong
    // type all leave the member empty, not at 9.
    back.size = 9.0;
    EXPECT_EQ(r.load(back, tape), c.read);
    EXPECT_EQ(back.size.has_value(), c.sizeHeld) << "kept only from a whole read";
    // In the last case the size was read whole and stays, while the anchor that broke off is not
    // kept in the list.
    EXPECT_EQ(back.anchors.size(), c.anchors);
    for (const Anchor& a : back.anchors) EXPECT_FALSE(a.at.has_value());
  }
}

}  // namespace
}  // namespace vlt::kit::test
