// Link actions: the base record in every version, display pairs, and the
// registry of link-action types.
#include "linkfixture.h"

#include "vlt_assert/recorder.h"

#include <gtest/gtest.h>

namespace vlt::test {
namespace {

using vlt::host::BinaryDwgFiler;

// Builds a record item by item, as the bytes a test expects or as its input; the writers return
// the object so that calls can be chained.
struct Words {
  BinaryDwgFiler filer;
  Words& u32(Adesk::UInt32 v) { filer.writeUInt32(v); return *this; }
  Words& i32(Adesk::Int32 v) { filer.writeInt32(v); return *this; }
  Words& text(const char* s) { filer.writeString(AcString(s)); return *this; }
  // Rewinds first, since the writes have left the position at the end.
  BinaryDwgFiler& forReading() { filer.rewind(); return filer; }
};

class LinkActions : public ::testing::Test {
 protected:
  vlt::smartassert::testing::AssertRecorder asserts;
};

TEST_F(LinkActions, ANewActionIsWrittenUnderVersionTwoAndWithFlagsUnderThree) {
  TestLink a(-3, "first");
  EXPECT_EQ(a.recordVersion(), 2u);
  BinaryDwgFiler out;
  ASSERT_EQ(a.dwgOutFields(&out), Acad::eOk);
  Words want;
  // The items in order: version, priority, name, end word.
  want.u32(2).i32(-3).text("first").u32(0x12340001);
  EXPECT_EQ(out.data(), want.filer.data());

  // Calling setFlags is what raises the version, even with the value 0, and the flags word then
  // stands before the end word.
  a.setFlags(0);
  EXPECT_EQ(a.recordVersion(), 3u);
  BinaryDwgFiler out3;
  ASSERT_EQ(a.dwgOutFields(&out3), Acad::eOk);
  Words want3;
  want3.u32(3).i32(-3).text("first").u32(0).u32(0x12340001);
  EXPECT_EQ(out3.data(), want3.filer.data());
}

TEST_F(LinkActions, ThePriorityIsTheRecordsBooleanWord) {
  BinaryDwgFiler boolean, word;
  boolean.writeBoolean(true);
  word.writeInt32(1);
  EXPECT_EQ(boolean.data(), word.data()) << "the same 32-bit item";
  // Neither value is 0 or 1, so a priority cut down to a truth value would not come back.
  for (const int priority : {5, -3}) {
    TestLink a(priority, "p");
    BinaryDwgFiler filer;
    ASSERT_EQ(a.dwgOutFields(&filer), Acad::eOk);
    filer.rewind();
    TestLink back;
    ASSERT_EQ(back.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(back.getPriority(), priority);
    EXPECT_EQ(back.getName(), "p");
  }
}

TEST_F(LinkActions, BaseRecordsOfEveryVersion) {
  struct Case {
    const char* what;
    std::function<void(Words&)> record;
    Acad::ErrorStatus status;
    int priority;
    std::string name;
    unsigned long version;
    unsigned long flags;
  };
  const std::vector<Case> cases{
      {"version 1: no name, no flags", [](Words& w) { w.u32(1).i32(7).u32(0x12340001); }, Acad::eOk, 7, "", 2, 9},
      {"version 2", [](Words& w) { w.u32(2).i32(4).text("two").u32(0x12340001); }, Acad::eOk, 4, "two", 2, 9},
      {"version 3", [](Words& w) { w.u32(3).i32(-1).text("three").u32(2).u32(0x12340001); }, Acad::eOk, -1, "three",
       3, 2},
      {"version 4: refused after the version word", [](Words& w) { w.u32(4).i32(1).text("x").u32(0).u32(0x12340001); },
       Acad::eMakeMeProxy, 5, "old", 4, 9},
      {"a wrong end word after all fields", [](Words& w) { w.u32(2).i32(8).text("n").u32(0xdeadbeef); },
       Acad::eMakeMeProxy, 8, "n", 2, 9},
      // The fields after the failed read take what the failing filer gives.
      {"a short record", [](Words& w) { w.u32(3).i32(8); }, Acad::eInvalidInput, 8, "old", 3, 0},
  };
  // Each case reads over an action with priority 5, name "old" and flags 9, so an expected 5,
  // "old" or 9 shows a field the record did not set. Version 1 empties the name, and versions 1
  // and 2 leave the flags at 9.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Words w;
    c.record(w);
    TestLink a(5, "old");
    a.setFlags(9);
    EXPECT_EQ(a.dwgInFields(&w.forReading()), c.status);
    EXPECT_EQ(a.getPriority(), c.priority);
    EXPECT_EQ(a.getName(), c.name);
    EXPECT_EQ(a.recordVersion(), c.version);
    EXPECT_EQ(a.flags(), c.flags);
  }
  // The recorder lasts for the whole test, so these are totals over the six cases: the version 4
  // record gives the first report, the wrong end word the second. The short record adds no end
  // word report.
  EXPECT_EQ(asserts.count("version <= kVersion"), 1u);
  EXPECT_EQ(asserts.count("magic == kMagic"), 1u);
  EXPECT_EQ(asserts.count("errorStatus"), 1u) << "the short record's failing read";
}

TEST_F(LinkActions, DisplayPairsArePriorityThenName) {
  TestLink a(-12, "named");
  // An entry already in the list shows that the new pairs are added behind it.
  std::deque<std::pair<std::string, std::string>> values{{"before", "x"}};
  a.getDisplayPropertyValues(values);
  EXPECT_EQ(values, (std::deque<std::pair<std::string, std::string>>{
                        {"before", "x"}, {"priority", "-12"}, {"name", "named"}}));
}

TEST_F(LinkActions, RegistryMisuseIsReportedNotRefused) {
  // The registry is one shared instance, so the test takes its keys out again.
  auto& reg = AssocActionRegistry::instance();
  reg.add("test.second", [] { return new TestLink(1); });
  // A second creator under the same id is reported and replaces the first, where ImplRegistry::add
  // keeps the first.
  reg.add("test.second", [] { return new TestLink(2); });
  EXPECT_EQ(asserts.count("!map_contains(m_actions,id)"), 1u);
  EXPECT_EQ(reg.create("test.second")->getPriority(), 2) << "the second creator";
  reg.remove("test.second");

  EXPECT_EQ(reg.create("test.none"), nullptr);
  EXPECT_EQ(asserts.count("it != m_actions.end()"), 1u);
  EXPECT_EQ(asserts.last().message(), "AssocActionRegistry: no registered creator for this id");
  reg.remove("test.none");
  EXPECT_EQ(asserts.count("it != m_actions.end()"), 2u);

  reg.add("", [] { return new TestLink(); });
  EXPECT_EQ(asserts.count("!id.empty()"), 1u);
  reg.remove("");
  // An empty creator is stored despite the report; calling it in create is what throws.
  reg.add("test.empty", {});
  EXPECT_EQ(asserts.count("fn"), 1u);
  EXPECT_THROW(reg.create("test.empty"), boost::bad_function_call);
  reg.remove("test.empty");
  reg.add("test.null", [] { return static_cast<AssocAction*>(nullptr); });
  // A null from the creator is passed on to the caller.
  EXPECT_EQ(reg.create("test.null"), nullptr);
  reg.remove("test.null");
}

}  // namespace
}  // namespace vlt::test
