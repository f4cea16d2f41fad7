/*
 * Runs acutPrintf with wide formats and checks the text that arrives in a CommandLineCapture, on
 * standard output or in a sink set by the test. A capture takes the output from its construction
 * until its scope ends, so its text must be read inside that scope. The sink is shared state: a
 * test that replaces it puts the previous one back before its own locals die.
 */
#include "acad/commandline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "core/acstring.h"

using vlt::host::CommandLineCapture;

TEST(CommandLine, CaptureTakesEveryWriteAndRestoresThePreviousSink) {
  CommandLineCapture outer;
  acutPrintf(L"one ");
  {
    CommandLineCapture inner;
    // The result counts the characters written, and "2-two" has five.
    EXPECT_EQ(acutPrintf(L"%d-%s", 2, L"two"), 5);
    EXPECT_EQ(inner.text(), L"2-two");
  }
  acutPrintf(L"three");
  // The inner text is absent here: a nested capture takes its writes away from the outer one
  // instead of copying them.
  EXPECT_EQ(outer.text(), L"one three");
  ASSERT_EQ(outer.writes().size(), 2u);
  EXPECT_EQ(outer.writes()[1], L"three");
  outer.clear();
  EXPECT_TRUE(outer.text().empty());
  EXPECT_EQ(acutPrintf(nullptr), -1);
}

TEST(CommandLine, FollowsTheWindowsWidePrintfConventions) {
  struct Case {
    const wchar_t* expected;
    // The call is wrapped in a function so that it prints only once the loop below has opened its
    // capture.
    std::function<void()> print;
  } cases[] = {
      {L"[wide]", [] { acutPrintf(L"[%s]", L"wide"); }},
      {L"[wide]", [] { acutPrintf(L"[%ls]", L"wide"); }},
      {L"[narrow]", [] { acutPrintf(L"[%S]", "narrow"); }},
      {L"[narrow]", [] { acutPrintf(L"[%hs]", "narrow"); }},
      {L"[M\u00e4rz]", [] { acutPrintf(L"[%S]", "M\xe4rz"); }},  // Windows-1252
      {L"[ab  ]", [] { acutPrintf(L"[%-4s]", L"ab"); }},
      {L"[x]", [] { acutPrintf(L"[%c]", L'x'); }},
      {L"[y]", [] { acutPrintf(L"[%C]", 'y'); }},
      {L"[-5]", [] { acutPrintf(L"[%ld]", std::int32_t{-5}); }},
      {L"[4294967295]", [] { acutPrintf(L"[%lu]", std::uint32_t{4294967295u}); }},
      {L"[-1099511627776]", [] { acutPrintf(L"[%I64d]", -(std::int64_t{1} << 40)); }},
      {L"[1099511627776]", [] { acutPrintf(L"[%lld]", std::int64_t{1} << 40); }},
      {L"[ff]", [] { acutPrintf(L"[%x]", 255u); }},
      {L"[  3.14]", [] { acutPrintf(L"[%6.2f]", 3.14159); }},
      {L"[  7]", [] { acutPrintf(L"[%*d]", 3, 7); }},
      {L"[100%]", [] { acutPrintf(L"[%d%%]", 100); }},
      {L"(1.000, 2.500, -3.000)", [] { acutPrintf(L"(%.3f, %.3f, %.3f)", 1.0, 2.5, -3.0); }},
      // String objects print their text instead of travelling through "...".
      {L"[obj 2]", [] { acutPrintf(L"[%s %d]", std::wstring(L"obj"), 2); }},
      {L"[ac]", [] { acutPrintf(L"[%s]", AcString(L"ac")); }},
  };
  for (const auto& c : cases) {
    CommandLineCapture capture;
    c.print();
    EXPECT_EQ(capture.text(), c.expected);
  }
}

TEST(CommandLine, WritesUtf8ToStdoutByDefault) {
  ::testing::internal::CaptureStdout();
  acutPrintf(L"\nGr\u00f6\u00dfe %d\n", 3);
  // The literal is split before the e because a hex escape takes as many hex digits as follow, so
  // \x9f and e would otherwise merge into one escape.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "\nGr\xc3\xb6\xc3\x9f" "e 3\n");
}

TEST(CommandLine, ProgramSinkReceivesTheText) {
  std::wstring seen;
  auto previous = vlt::host::setCommandLineSink([&](std::wstring_view t) { seen += t; });
  acutPrintf(L"%s=%d", L"n", 4);
  // The lambda refers to seen, so it must be out of use before seen is destroyed.
  vlt::host::setCommandLineSink(std::move(previous));
  EXPECT_EQ(seen, L"n=4");
}
