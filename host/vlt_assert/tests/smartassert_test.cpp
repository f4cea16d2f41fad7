#include "vlt_assert/recorder.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace vlt::smartassert;
using vlt::smartassert::testing::AssertRecorder;

namespace {

struct SmartAssertTest : ::testing::Test {
  void SetUp() override { SmartAssert::unignore_all_levels(); }
  void TearDown() override { SmartAssert::unignore_all_levels(); }
};

enum class Colour { Red = 3, Green = 7 };

int g_evaluated = 0;
int sideEffect() {
  ++g_evaluated;
  return 42;
}

}  // namespace

TEST_F(SmartAssertTest, FailedCheckReachesHandlerWithPositionValuesAndLevel) {
  AssertRecorder asserts;
  int count = 5;
  const int limit = 3;
  const int line = __LINE__ + 1;
  VLT_ASSERT(count < limit)(count)(limit).warning("too many items");

  ASSERT_EQ(asserts.count(), 1u);
  const SmartAssertContext c = asserts.last();
  EXPECT_EQ(c.expression(), "count < limit");
  EXPECT_EQ(c.file(), __FILE__);
  EXPECT_EQ(c.line(), line);
  EXPECT_EQ(c.level(), lvl_warning);
  EXPECT_EQ(c.message(), "too many items");
  ASSERT_EQ(c.values().size(), 2u);
  EXPECT_EQ(c.values()[0], (SmartAssertContext::ValuePair{L"count", L"5"}));
  EXPECT_EQ(c.values()[1], (SmartAssertContext::ValuePair{L"limit", L"3"}));
}

TEST_F(SmartAssertTest, HoldingConditionEvaluatesNothingElse) {
  AssertRecorder asserts;
  g_evaluated = 0;
  VLT_ASSERT(1 + 1 == 2)(sideEffect()).error("never");
  EXPECT_EQ(g_evaluated, 0);
  EXPECT_TRUE(asserts.empty());

  VLT_ASSERT(1 + 1 == 3)(sideEffect());
  EXPECT_EQ(g_evaluated, 1);
  ASSERT_EQ(asserts.count(), 1u);
  EXPECT_EQ(*asserts.last().findValue(L"sideEffect()"), L"42");
  EXPECT_EQ(asserts.last().level(), kDefaultLevel);
  EXPECT_TRUE(asserts.last().message().empty());
}

TEST_F(SmartAssertTest, LongValueChainsKeepTheirOrder) {
  AssertRecorder asserts;
  int a = 1, b = 2, c = 3, d = 4, e = 5;
  VLT_ASSERT(a > e)(a)(b)(c)(d)(e);
  ASSERT_EQ(asserts.count(), 1u);
  const auto values = asserts.last().values();
  ASSERT_EQ(values.size(), 5u);
  const wchar_t* names[] = {L"a", L"b", L"c", L"d", L"e"};
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(values[i].first, names[i]);
    EXPECT_EQ(values[i].second, std::to_wstring(i + 1));
  }
}

TEST_F(SmartAssertTest, DirectInterfaceAsModulesCallIt) {
  AssertRecorder asserts;
  {
    SmartAssert check("version == 1");
    check.setFileContext("reader.cpp", 17)
        .printValue("7", "version")
        .printValue("Gr\xc3\xb6\xc3\x9f" "e", "size")
        .addValue(-12, "delta")
        .addValue("text", "narrow")
        .addValue(std::string("std"), "string")
        .addValue(std::wstring(L"wide"), "wstring")
        .addValue(Colour::Green, "colour")
        .addValue(true, "flag")
        .error("bad version");
    EXPECT_TRUE(asserts.empty()) << "reports only when destroyed";
  }
  ASSERT_EQ(asserts.count(), 1u);
  const SmartAssertContext c = asserts.last();
  EXPECT_EQ(c.expression(), "version == 1");
  EXPECT_EQ(c.file(), "reader.cpp");
  EXPECT_EQ(c.line(), 17);
  EXPECT_EQ(c.level(), lvl_error);
  EXPECT_EQ(c.message(), "bad version");
  const std::pair<const wchar_t*, const wchar_t*> expected[] = {
      {L"version", L"7"},  {L"size", L"Gr\u00f6\u00dfe"}, {L"delta", L"-12"},    {L"narrow", L"text"}, {L"string", L"std"},
      {L"wstring", L"wide"}, {L"colour", L"7"}, {L"flag", L"1"},
  };
  ASSERT_EQ(c.values().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(c.values()[i].first, expected[i].first);
    EXPECT_EQ(c.values()[i].second, expected[i].second);
  }
}

TEST_F(SmartAssertTest, MutedLevelsDoNotReport) {
  AssertRecorder asserts;
  SmartAssert::ignore_level(1);
  SmartAssert::ignore_level(0);
  EXPECT_TRUE(SmartAssert::is_level_ignored(lvl_debug));
  EXPECT_TRUE(SmartAssert::is_level_ignored(lvl_warning));
  EXPECT_FALSE(SmartAssert::is_level_ignored(lvl_error));

  struct Case {
    AssertionLevel level;
    bool reported;
  } cases[] = {{lvl_debug, false}, {lvl_warning, false}, {lvl_error, true}, {lvl_fatal, true}};
  for (const auto& [level, reported] : cases) {
    asserts.clear();
    SmartAssert("false").level(level, "m");
    EXPECT_EQ(asserts.count(), reported ? 1u : 0u) << levelName(level);
  }

  asserts.clear();
  VLT_ASSERT(false);  // default level
  EXPECT_EQ(asserts.count(), 1u);

  SmartAssert::unignore_level(lvl_warning);
  asserts.clear();
  VLT_ASSERT(false).warning("again");
  VLT_ASSERT(false).debug("still muted");
  ASSERT_EQ(asserts.count(), 1u);
  EXPECT_EQ(asserts.last().message(), "again");
}

namespace {
int g_calls = 0;
void countingHandler(const SmartAssertContext&) { ++g_calls; }
void throwingHandler(const SmartAssertContext&) { throw std::runtime_error("handler failed"); }
void assertingHandler(const SmartAssertContext&) { VLT_ASSERT(false && "inside handler"); }
}  // namespace

TEST_F(SmartAssertTest, RegistrationAndUnregistration) {
  g_calls = 0;
  SmartAssert::regHandlerFn(&countingHandler);
  SmartAssert::regHandlerFn(&countingHandler);  // once only
  EXPECT_TRUE(SmartAssert::isHandlerRegistered(&countingHandler));
  VLT_ASSERT(false);
  EXPECT_EQ(g_calls, 1);

  SmartAssert::unregHandlerFn(&countingHandler);
  EXPECT_FALSE(SmartAssert::isHandlerRegistered(&countingHandler));
  ::testing::internal::CaptureStderr();
  VLT_ASSERT(2 < 1);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(g_calls, 1);
  EXPECT_NE(err.find("Assertion failed: 2 < 1"), std::string::npos) << err;
  EXPECT_NE(err.find(__FILE__), std::string::npos) << err;
}

TEST_F(SmartAssertTest, FaultyHandlersNeverReachTheCaller) {
  AssertRecorder asserts;
  SmartAssert::regHandlerFn(&throwingHandler);
  SmartAssert::regHandlerFn(&assertingHandler);
  ::testing::internal::CaptureStderr();
  EXPECT_NO_THROW({ VLT_ASSERT(false)(1).fatal("fatal returns too"); });
  const std::string err = ::testing::internal::GetCapturedStderr();
  SmartAssert::unregHandlerFn(&throwingHandler);
  SmartAssert::unregHandlerFn(&assertingHandler);
  // The recorder saw the outer assertion only; the handler's own went to stderr.
  EXPECT_EQ(asserts.count(), 1u);
  EXPECT_NE(err.find("inside handler"), std::string::npos) << err;
}

TEST_F(SmartAssertTest, BehavesAsOneStatement) {
  AssertRecorder asserts;
  int branch = 0;
  for (bool outer : {true, false}) {
    if (outer)
      VLT_ASSERT(false)(outer);
    else
      branch = 2;
  }
  EXPECT_EQ(branch, 2);
  EXPECT_EQ(asserts.count(), 1u);
}

TEST_F(SmartAssertTest, RecordersNest) {
  AssertRecorder outer;
  VLT_ASSERT(false && "first");
  {
    AssertRecorder inner;
    VLT_ASSERT(false && "second");
    EXPECT_EQ(inner.count(), 1u);
  }
  VLT_ASSERT(false && "third");
  EXPECT_EQ(outer.count(), 3u);
  EXPECT_EQ(outer.count("false && \"second\""), 1u);
  EXPECT_EQ(outer.last().expression(), "false && \"third\"");
}

TEST_F(SmartAssertTest, StatusCheckReportsOnlyStatusesWithoutText) {
  AssertRecorder asserts;
  struct Case {
    Acad::ErrorStatus status;
    bool reported;
  } cases[] = {
      {Acad::eOk, false},
      {Acad::eInvalidInput, false},
      {Acad::eWasOpenForWrite, false},
      {static_cast<Acad::ErrorStatus>(9999), true},
  };
  for (const auto& [status, reported] : cases) {
    asserts.clear();
    const int line = __LINE__ + 1;
    VLT_ASSERT_STATUS(status);
    ASSERT_EQ(asserts.count(), reported ? 1u : 0u) << static_cast<int>(status);
    if (!reported) continue;
    const SmartAssertContext c = asserts.last();
    EXPECT_EQ(c.expression(), "acadErrorStatusText(stat)");
    EXPECT_EQ(c.line(), line);
    EXPECT_EQ(*c.findValue(L"stat"), L"9999");
  }
}

TEST_F(SmartAssertTest, ReportTextNamesEverything) {
  SmartAssertContext c("p != nullptr");
  c.setFileContext("a/b.cpp", 12);
  c.setLevel(lvl_warning);
  c.setMessage("no object");
  c.addValuePair(L"p", L"0");
  const std::wstring text = c.reportText();
  for (const wchar_t* part : {L"p != nullptr", L"a/b.cpp(12)", L"warning", L"no object", L"p = 0"})
    EXPECT_NE(text.find(part), std::wstring::npos) << part;
}

TEST_F(SmartAssertTest, MessageMacroKeepsTheDefaultLevel) {
  AssertRecorder asserts;
  const int n = 0;
  VLT_ASSERT_MSG(n > 0, "no items")(n);
  ASSERT_EQ(asserts.count(), 1u);
  EXPECT_EQ(asserts.last().message(), "no items");
  EXPECT_EQ(asserts.last().level(), kDefaultLevel);
  EXPECT_EQ(*asserts.last().findValue(L"n"), L"0");
}
